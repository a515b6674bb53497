/*
 * Puts the details of one line into text, from the copies of matrices, viewport and state that
 * each recorded call carries. A row outside the record means that no line is selected; DetailRow
 * then falls back to the last line, whose copies describe the end of the frame. LineDetailsText
 * builds on that choice, and CopyText sets the heading and the whole listing before it. The record
 * is only read.
 */
#include "LineDetails.h"

#include "app/state/texts/Texts.h"
#include "render/record/CallListing.h"

namespace {

// The result refers into call and lasts no longer than that line of the record.
const Matrix4& ModeMatrix(const RecordedCall& call, GLenum mode)
{
    return mode == GL_PROJECTION ? call.projection : call.modelview;
}

}  // namespace

const Matrix4& MatrixAfter(const RecordedCall& call) { return ModeMatrix(call, call.matrixMode); }

// The line before supplies the matrix, this line the mode. The result is a copy, because the
// identity for the first line belongs to no call.
Matrix4 MatrixBefore(const CallRecord& record, std::size_t index)
{
    if (index == 0 || index > record.Calls().size()) return IdentityMatrix();
    return ModeMatrix(record.Calls()[index - 1], record.Calls()[index].matrixMode);
}

// With 5 lines, row 3 stays 3, while -1 and 5 both give 4. An empty record gives 0 - 1 = -1, which
// callers must test before they index.
int DetailRow(const CallRecord& record, int row)
{
    const int count = static_cast<int>(record.Calls().size());
    return row >= 0 && row < count ? row : count - 1;
}

std::string LineHeading(const CallRecord& record, int row)
{
    const int count = static_cast<int>(record.Calls().size());
    if (count == 0) return Text("listing.details.none");
    if (row < 0 || row >= count) return Text("listing.details.end");
    const auto index = static_cast<std::size_t>(row);
    const std::string line = ListingLine(record.Calls()[index]);
    // The indentation is cut off, as it would otherwise stand in the middle of the heading.
    return std::string(Text("listing.details.atLine")) + " " + std::to_string(ListingNumber(index)) + ": " + line.substr(line.find_first_not_of(' '));
}

OwnMatrixCaptions OwnCaptions(const RecordedCall& call)
{
    return {std::string(Text("listing.matrix.before")) + " (" + GLEnumName(call.matrixMode) + ")", Text("listing.matrix.timesOwn"),
            Text("listing.matrix.isAfter")};
}

std::string StateHeading() { return std::string(Text("listing.state")) + ":\n"; }

std::string MatrixText(const Matrix4& m)
{
    std::string out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const std::string cell = MatrixCell(m, r, c);
            // Right-aligns the cell to 10 characters: "1.000" gets 5 spaces in front. A cell of 10
            // or more still gets one, so that neighbours don't run together.
            out += std::string(cell.size() < 10 ? 10 - cell.size() : 1, ' ') + cell;
        }
        out += "\n";
    }
    return out;
}

std::string LineDetailsText(const CallRecord& record, int row)
{
    std::string out = LineHeading(record, row) + "\n";
    const int shown = DetailRow(record, row);
    if (shown < 0) return out;
    const auto index = static_cast<std::size_t>(shown);
    const RecordedCall& call = record.Calls()[index];
    // Holds only for a line really selected. With row -1 in a record of 5 lines, shown is 4, and
    // the last call's own matrix is left out because the heading speaks of the end of the frame.
    if (row == shown) {
        if (const std::optional<Matrix4> own = OwnMatrix(call)) {
            const std::string mode = GLEnumName(call.matrixMode);
            out += std::string("\n") + Text("listing.matrix.before") + " (" + mode + "):\n" + MatrixText(MatrixBefore(record, index));
            // A loading call replaces the matrix before it, so it gets captions other than those
            // of a product.
            out += std::string(LoadsMatrix(call.kind) ? Text("listing.matrix.loaded") : Text("listing.matrix.own")) + ":\n";
            out += MatrixText(*own);
            out += LoadsMatrix(call.kind) ? std::string(Text("listing.matrix.afterLoaded")) + "\n"
                                  : std::string(Text("listing.matrix.afterProduct")) + ":\n";
            out += MatrixText(MatrixAfter(call));
        }
    }
    out += std::string("\n") + Text("listing.matrix.modelview") + ":\n" + MatrixText(call.modelview);
    out += std::string(Text("listing.matrix.projection")) + ":\n" + MatrixText(call.projection);
    out += ViewportText(call) + "\n";
    out += "\n";
    out += StateHeading() + StateInForceText(call.state);
    return out;
}

std::string CopyText(const std::string& heading, const CallRecord& record, int row, const CallChanges* changes)
{
    // The newline after heading only ends its line; an empty line follows when the heading brings
    // a newline of its own.
    return heading + "\n" + PlainListingText(record, changes) + "\n" + LineDetailsText(record, row);
}

namespace {

std::string OnOff(bool on) { return on ? Text("listing.state.on") : Text("listing.state.off"); }

}  // namespace

std::string StateInForceText(const StateInForce& s)
{
    std::string lights;
    // Lights switched on are named even while lighting is off. Lights 0 and 2 give "GL_LIGHT0,
    // GL_LIGHT2"; if none is on, lights stays empty and the text for no light takes its place.
    for (int i = 0; i < StateInForce::kLights; ++i)
        if (s.lights[i]) lights += (lights.empty() ? "" : ", ") + std::string("GL_LIGHT") + std::to_string(i);
    std::string out = std::string(Text("listing.state.lighting")) + " (GL_LIGHTING): " + OnOff(s.lighting);
    out += ", " + std::string(Text("listing.state.lights")) + ": " + (lights.empty() ? Text("listing.state.noLight") : lights) + "\n";
    out += std::string(Text("listing.state.culling")) + " (GL_CULL_FACE): " + OnOff(s.cullFace) + "\n";
    // Front and back are written separately, since glPolygonMode can set them to different modes.
    out += std::string(Text("listing.state.polygonMode")) + ": " + Text("listing.state.front") + " " + GLEnumName(s.polygonFront) +
           ", " + Text("listing.state.back") + " " + GLEnumName(s.polygonBack) + "\n";
    out += std::string(Text("listing.state.lineWidth")) + ": " + Decimals(s.lineWidth, 2) + "\n";
    out += std::string(Text("listing.state.pointSize")) + ": " + Decimals(s.pointSize, 2) + "\n";
    out += std::string(Text("listing.state.depthTest")) + " (GL_DEPTH_TEST): " + OnOff(s.depthTest) + "\n";
    return out;
}
