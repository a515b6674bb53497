/*
 * Turns recorded OpenGL calls into lines of text. ListedAs gives each kind a string of letters,
 * CallText walks it beside the call's arguments to write the call, and DrawnText says what it
 * draws. ListingLine joins the two behind an indent, and NumberedLine puts the number in front.
 * ListingText, MarkedLine and PlainListingText build on NumberedLine, the last two adding the
 * words of ChangeText where a note exists. Nothing is kept between calls, and records and notes
 * are only read.
 */
#include "CallListing.h"

#include "Latin1Text.h"
#include "app/state/texts/Texts.h"

#include <algorithm>

#include <GL/glu.h>

#include <cstdio>

namespace {

std::string Integer(double v)
{
    char s[32];
    std::snprintf(s, sizeof s, "%.0f", v);
    return s;
}

// Names go by value alone, and 0 reads GL_POINTS whatever the call, so the letter e in ListedAs
// belongs only where the argument really is an enum. A value not listed is shown as its decimal
// number.
std::string EnumName(double value)
{
    const auto e = static_cast<GLenum>(value);
    // The eight lights have consecutive values, so the number in the name is the distance from
    // GL_LIGHT0: GL_LIGHT0 + 1 gives GL_LIGHT1.
    if (e >= GL_LIGHT0 && e < GL_LIGHT0 + 8) return "GL_LIGHT" + std::to_string(e - GL_LIGHT0);
    switch (e) {
    case GL_MODELVIEW: return "GL_MODELVIEW";
    case GL_PROJECTION: return "GL_PROJECTION";
    case GL_TEXTURE: return "GL_TEXTURE";
    case GL_POINTS: return "GL_POINTS";
    case GL_LINES: return "GL_LINES";
    case GL_LINE_LOOP: return "GL_LINE_LOOP";
    case GL_LINE_STRIP: return "GL_LINE_STRIP";
    case GL_TRIANGLES: return "GL_TRIANGLES";
    case GL_TRIANGLE_STRIP: return "GL_TRIANGLE_STRIP";
    case GL_TRIANGLE_FAN: return "GL_TRIANGLE_FAN";
    case GL_QUADS: return "GL_QUADS";
    case GL_QUAD_STRIP: return "GL_QUAD_STRIP";
    case GL_POLYGON: return "GL_POLYGON";
    case GL_UNSIGNED_BYTE: return "GL_UNSIGNED_BYTE";
    case GL_UNSIGNED_SHORT: return "GL_UNSIGNED_SHORT";
    case GL_UNSIGNED_INT: return "GL_UNSIGNED_INT";
    case GL_LIGHTING: return "GL_LIGHTING";
    case GL_DEPTH_TEST: return "GL_DEPTH_TEST";
    case GL_CULL_FACE: return "GL_CULL_FACE";
    case GL_AUTO_NORMAL: return "GL_AUTO_NORMAL";
    case GL_NORMALIZE: return "GL_NORMALIZE";
    case GL_BLEND: return "GL_BLEND";
    case GL_LINE_STIPPLE: return "GL_LINE_STIPPLE";
    case GL_COLOR_MATERIAL: return "GL_COLOR_MATERIAL";
    case GL_AMBIENT: return "GL_AMBIENT";
    case GL_DIFFUSE: return "GL_DIFFUSE";
    case GL_SPECULAR: return "GL_SPECULAR";
    case GL_POSITION: return "GL_POSITION";
    case GL_SPOT_DIRECTION: return "GL_SPOT_DIRECTION";
    case GL_EMISSION: return "GL_EMISSION";
    case GL_SHININESS: return "GL_SHININESS";
    case GL_AMBIENT_AND_DIFFUSE: return "GL_AMBIENT_AND_DIFFUSE";
    case GL_LIGHT_MODEL_TWO_SIDE: return "GL_LIGHT_MODEL_TWO_SIDE";
    case GL_LIGHT_MODEL_LOCAL_VIEWER: return "GL_LIGHT_MODEL_LOCAL_VIEWER";
    case GL_FRONT: return "GL_FRONT";
    case GL_BACK: return "GL_BACK";
    case GL_FRONT_AND_BACK: return "GL_FRONT_AND_BACK";
    case GL_POINT: return "GL_POINT";
    case GL_LINE: return "GL_LINE";
    case GL_FILL: return "GL_FILL";
    case GL_FLAT: return "GL_FLAT";
    case GL_SMOOTH: return "GL_SMOOTH";
    case GLU_POINT: return "GLU_POINT";
    case GLU_LINE: return "GLU_LINE";
    case GLU_FILL: return "GLU_FILL";
    case GLU_SILHOUETTE: return "GLU_SILHOUETTE";
    default: return Integer(value);
    }
}

// The buffers glClear clears, joined by " | ".
std::string ClearBits(double value)
{
    const auto mask = static_cast<GLbitfield>(value);
    std::string out;
    for (const auto& [bit, name] : {std::pair<GLbitfield, const char*>{GL_COLOR_BUFFER_BIT, "GL_COLOR_BUFFER_BIT"},
                                    {GL_DEPTH_BUFFER_BIT, "GL_DEPTH_BUFFER_BIT"}})
        if (mask & bit) out += (out.empty() ? "" : " | ") + std::string(name);
    return out.empty() ? Integer(value) : out;
}

// How a kind is listed. args: one letter for each argument shown, n a number
// to two decimals, i an integer, e an enum's name, b the buffer bits of
// glClear, s the text in quotes (which is no numbered argument), v all the
// arguments left as numbers in braces (a vector passed by address). after: what follows the parentheses.
// note: what a drawing line draws; with countArg >= 0 followed by that
// argument's number and the counted thing, one or many.
struct Listed {
    const char* args;
    const char* note = "";
    int countArg = -1;
    const char* one = "";
    const char* many = "";
    const char* after = "";
};

constexpr const char* kSixteen = "nnnnnnnnnnnnnnnn";

Listed ListedAs(RecordedKind kind)
{
    using K = RecordedKind;
    switch (kind) {
    case K::MatrixMode: return {"e"};
    case K::LoadIdentity:
    case K::PushMatrix:
    case K::PopMatrix: return {""};
    case K::Translatef:
    case K::Translated:
    case K::Scalef:
    case K::Scaled: return {"nnn"};
    case K::Rotatef:
    case K::Rotated: return {"nnnn"};
    case K::MultMatrixf:
    case K::MultMatrixd:
    case K::LoadMatrixf:
    case K::LoadMatrixd: return {kSixteen};
    case K::LookAt: return {"nnnnnnnnn"};
    case K::Perspective: return {"nnnn"};
    case K::Ortho:
    case K::Frustum: return {"nnnnnn"};
    case K::Viewport: return {"iiii"};
    // Argument 1, the number of vertices, has no letter and so stays out of the parentheses;
    // countArg brings it into the note instead.
    case K::BeginEnd: return {"e", "", 1, Text("listing.drawn.vertex"), Text("listing.drawn.vertices"), " … glEnd()"};
    case K::DrawArrays:
        return {"eii", Text("listing.drawn.vertexArray"), 2, Text("listing.drawn.vertex"), Text("listing.drawn.vertices")};
    // The count is argument 1 here but 2 for DrawArrays, following the parameter order of the two
    // OpenGL functions. The index pointer of glDrawElements gets no letter.
    case K::DrawElements:
        return {"eie", Text("listing.drawn.vertexArray"), 1, Text("listing.drawn.index"), Text("listing.drawn.indices")};
    case K::SolidCube: return {"n", Text("listing.drawn.cube")};
    case K::SolidSphere: return {"nii", Text("listing.drawn.sphere")};
    case K::QuadricSphere: return {"nii", Text("listing.drawn.quadricSphere")};
    case K::Cylinder: return {"nnnii", Text("listing.drawn.cylinder")};
    case K::Disk: return {"nnii", Text("listing.drawn.disk")};
    case K::PartialDisk: return {"nniinn", Text("listing.drawn.partialDisk")};
    case K::Text: return {"snn", Text("listing.drawn.text")};
    case K::Axes: return {"nnnn", Text("listing.drawn.axes")};
    case K::ColorCube: return {"n", Text("listing.drawn.colorCube")};
    case K::Clear: return {"b"};
    case K::ClearColor: return {"nnnn"};
    case K::Enable:
    case K::Disable: return {"e"};
    case K::Lightfv:
    case K::Materialfv: return {"eev"};
    case K::LightModelf: return {"en"};
    case K::Color3f: return {"nnn"};
    case K::Color4f: return {"nnnn"};
    case K::Color4fv: return {"v"};
    case K::LineWidth:
    case K::PointSize: return {"n"};
    case K::PolygonMode: return {"ee"};
    case K::ShadeModel:
    case K::QuadricDrawStyle: return {"e"};
    }
    // Reached only by a kind without a case above; it is listed with empty parentheses and no
    // note.
    return {""};
}

}  // namespace

std::string Decimals(double v, int places)
{
    char s[64];
    std::snprintf(s, sizeof s, "%.*f", places, v);
    // -0.004 to two places prints "-0.00", which holds nothing but minus, zeros and point, and
    // becomes "0.00"; -0.01 has a 1 in it and keeps its sign.
    const std::string text = s;
    // A tiny negative number shows as 0, not as "-0.00".
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') return text.substr(1);
    return text;
}

std::string CallText(const RecordedCall& call)
{
    const Listed listed = ListedAs(call.kind);
    std::string out = std::string(FunctionName(call.kind)) + "(";
    // Counts the arguments used, apart from the letters: s uses none, v takes all that are left.
    // For eev with GL_LIGHT1, GL_POSITION, 0, 0, 1, 0 the two e take the first two arguments and v
    // writes {0.00, 0.00, 1.00, 0.00}.
    int i = 0;
    for (const char* k = listed.args; *k; ++k) {
        std::string shown;
        if (*k == 's') {
            shown = "\"";
            shown += Utf8FromLatin1(call.text);
            shown += "\"";
        } else if (*k == 'v') {
            shown = "{";
            for (; i < call.argCount; ++i) shown += (shown.size() > 1 ? ", " : "") + Decimals(call.args[i], 2);
            shown += "}";
        } else {
            // A call with fewer arguments than letters ends here, before the comma is added, so no
            // comma is left hanging and nothing past argCount is shown.
            if (i >= call.argCount) break;
            const double v = call.args[i++];
            shown = *k == 'i'   ? Integer(v)
                    : *k == 'e' ? EnumName(v)
                    : *k == 'b' ? ClearBits(v)
                                : Decimals(v, 2);
        }
        if (k != listed.args) out += ", ";
        out += shown;
    }
    return out + ")" + listed.after;
}

std::string DrawnText(const RecordedCall& call)
{
    const Listed listed = ListedAs(call.kind);
    std::string note = listed.note;
    if (listed.countArg >= 0) {
        const double n = call.args[listed.countArg];
        // No space is put between note and number, so a note text used with countArg must end with
        // its own separator. For BeginEnd, whose note is empty, 24 vertices give "24 " and the
        // plural word; a count of 1 takes the singular.
        note += Integer(n) + " " + (n == 1 ? listed.one : listed.many);
    }
    return note;
}

std::string ListingLine(const RecordedCall& call)
{
    // depth must not be negative, as the cast would turn it into a huge length. Depth 3 indents by
    // 6 spaces.
    std::string line(static_cast<std::size_t>(2 * call.depth), ' ');
    line += CallText(call);
    const std::string drawn = DrawnText(call);
    if (!drawn.empty()) line += "  — " + drawn;
    return line;
}

std::string NumberedLine(const CallRecord& record, std::size_t index)
{
    const std::size_t count = record.Calls().size();
    // Lines share the width of the last row's number, so that the calls line up: if that number is
    // 120, a 7 is printed with two spaces in front. The test for 0 keeps count - 1 from wrapping
    // around; index itself must be below count.
    const int width = static_cast<int>(std::to_string(ListingNumber(count == 0 ? 0 : count - 1)).size());
    char number[32];
    std::snprintf(number, sizeof number, "%*d  ", width, ListingNumber(index));
    return number + ListingLine(record.Calls()[index]);
}

std::string ListingText(const CallRecord& record)
{
    std::string out;
    for (std::size_t i = 0; i < record.Calls().size(); ++i) out += NumberedLine(record, i) + "\n";
    return out;
}

std::string PassedText(const RecordedCall& call, const ChangeNote& note)
{
    // Works on a copy, so that the record goes on holding the call as made while the text shows
    // the example's arguments.
    RecordedCall passed = call;
    if (note.changed) {
        passed.argCount = note.count;
        std::copy(note.passed, note.passed + note.count, passed.args);
    }
    return CallText(passed);
}

std::string ChangeText(const RecordedCall& call, const ChangeNote& note)
{
    std::string text;
    const auto add = [&text](const std::string& what) { text += (text.empty() ? "" : ", ") + what; };
    if (note.off) add(Text("listing.mark.off"));
    // The ordinal, the place where the example makes the call, goes through ListingNumber so that
    // it reads like the numbers NumberedLine puts in front.
    if (note.moved) add(std::string(Text("listing.mark.moved")) + " " + std::to_string(ListingNumber(note.ordinal)));
    if (note.changed) add(std::string(Text("listing.mark.before")) + " " + PassedText(call, note));
    return text;
}

std::string ListingLine(const RecordedCall& call, const ChangeNote* note)
{
    return note ? ListingLine(call) + "  ← " + ChangeText(call, *note) : ListingLine(call);
}

std::string MarkedLine(const CallRecord& record, std::size_t index, const ChangeNote* note)
{
    const std::string line = NumberedLine(record, index);
    return note ? line + "  ← " + ChangeText(record.Calls()[index], *note) : line;
}

// Notes are found by row, so the record must be the one drawn last with these changes; with one
// from another frame the marks could land on the wrong lines. With changes null no line gets a
// change mark.
std::string PlainListingText(const CallRecord& record, const CallChanges* changes)
{
    std::string out;
    const std::vector<RecordedCall>& calls = record.Calls();
    for (std::size_t row = 0; row < calls.size(); ++row) {
        out += NumberedLine(record, row);
        if (calls[row].SetsState()) out += StateMark();
        if (const ChangeNote* note = changes ? changes->NoteAt(static_cast<int>(row)) : nullptr)
            out += "  ← " + ChangeText(calls[row], *note);
        out += "\n";
    }
    return out;
}

std::string StateMark() { return std::string("  — ") + Text("listing.state"); }

std::string GLEnumName(GLenum value) { return EnumName(value); }

// The sixteen numbers lie column by column, as OpenGL keeps them: row 0, column 3, the x
// translation, is m[12]. Both indices run from 0 to 3.
std::string MatrixCell(const Matrix4& m, int row, int column) { return Decimals(m[column * 4 + row], 3); }

std::string ViewportText(const RecordedCall& call)
{
    const int* v = call.viewport;
    return "Viewport: x " + std::to_string(v[0]) + ", y " + std::to_string(v[1]) + ", " + Text("listing.viewport.width") +
           " " + std::to_string(v[2]) + ", " + Text("listing.viewport.height") + " " + std::to_string(v[3]) + "\n" +
           Text("listing.viewport.matrixMode") + ": " + EnumName(call.matrixMode);
}
