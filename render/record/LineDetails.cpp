#include "LineDetails.h"

#include "render/record/CallListing.h"

namespace {

const Matrix4& ModeMatrix(const RecordedCall& call, GLenum mode)
{
    return mode == GL_PROJECTION ? call.projection : call.modelview;
}

}  // namespace

const Matrix4& MatrixAfter(const RecordedCall& call) { return ModeMatrix(call, call.matrixMode); }

Matrix4 MatrixBefore(const CallRecord& record, std::size_t index)
{
    if (index == 0 || index > record.Calls().size()) return IdentityMatrix();
    return ModeMatrix(record.Calls()[index - 1], record.Calls()[index].matrixMode);
}

int DetailRow(const CallRecord& record, int row)
{
    const int count = static_cast<int>(record.Calls().size());
    return row >= 0 && row < count ? row : count - 1;
}

std::string LineHeading(const CallRecord& record, int row)
{
    const int count = static_cast<int>(record.Calls().size());
    if (count == 0) return "Noch kein Bild aufgezeichnet";
    if (row < 0 || row >= count) return "In Kraft am Ende des Bildes";
    const auto index = static_cast<std::size_t>(row);
    const std::string line = ListingLine(record.Calls()[index]);
    return "In Kraft bei Zeile " + std::to_string(ListingNumber(index)) + ": " + line.substr(line.find_first_not_of(' '));
}

OwnMatrixCaptions OwnCaptions(const RecordedCall& call)
{
    return {"Matrix davor (" + GLEnumName(call.matrixMode) + ")", "× eigene Matrix des Aufrufs", "= Matrix danach"};
}

std::string MatrixText(const Matrix4& m)
{
    std::string out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const std::string cell = MatrixCell(m, r, c);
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
    if (row == shown) {
        if (const std::optional<Matrix4> own = OwnMatrix(call)) {
            const std::string mode = GLEnumName(call.matrixMode);
            out += "\nMatrix davor (" + mode + "):\n" + MatrixText(MatrixBefore(record, index));
            out += LoadsMatrix(call.kind) ? "Geladene Matrix des Aufrufs:\n" : "Eigene Matrix des Aufrufs:\n";
            out += MatrixText(*own);
            out += LoadsMatrix(call.kind) ? "Matrix danach = geladene Matrix\n" : "Matrix danach = davor × eigene:\n";
            out += MatrixText(MatrixAfter(call));
        }
    }
    out += "\nModelview-Matrix:\n" + MatrixText(call.modelview);
    out += "Projektionsmatrix:\n" + MatrixText(call.projection);
    out += ViewportText(call) + "\n";
    out += "\nZustand:\n" + StateInForceText(call.state);
    return out;
}

std::string CopyText(const std::string& heading, const CallRecord& record, int row, const CallChanges* changes)
{
    return heading + "\n" + PlainListingText(record, changes) + "\n" + LineDetailsText(record, row);
}

namespace {

std::string OnOff(bool on) { return on ? "ein" : "aus"; }

}  // namespace

std::string StateInForceText(const StateInForce& s)
{
    std::string lights;
    for (int i = 0; i < StateInForce::kLights; ++i)
        if (s.lights[i]) lights += (lights.empty() ? "" : ", ") + std::string("GL_LIGHT") + std::to_string(i);
    std::string out = "Beleuchtung (GL_LIGHTING): " + OnOff(s.lighting);
    out += ", Lichter: " + (lights.empty() ? std::string("keines") : lights) + "\n";
    out += "Face-Culling (GL_CULL_FACE): " + OnOff(s.cullFace) + "\n";
    out += "Polygonmodus: vorne " + GLEnumName(s.polygonFront) + ", hinten " + GLEnumName(s.polygonBack) + "\n";
    out += "Linienbreite: " + Decimals(s.lineWidth, 2) + "\n";
    out += "Punktgröße: " + Decimals(s.pointSize, 2) + "\n";
    out += "Tiefentest (GL_DEPTH_TEST): " + OnOff(s.depthTest) + "\n";
    return out;
}
