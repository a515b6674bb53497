/*
 * Holds the command-line tool's help and messages as a constant table, which ToolTexts() hands out
 * as a span. Same() puts one pointer in both language columns, so the two cannot drift apart. The
 * help comes in three pieces that break off mid-sentence: the head ends in a colon, the options
 * begin with ", or 0 for none" and end after "--motion M", and the last piece goes on with a
 * colon. They only read properly in that order, with the example numbers and the motion names put
 * between them.
 */
#include "TextTables.h"

namespace {

// The snapshot tool's help and messages. The tool has always spoken English
// on its command line, whatever the language of the picture: both columns
// read the same, and --language chooses the picture's, the listing's and the
// menus' texts.

// One text for both languages.
constexpr CatalogueText Same(const char* key, const char* text) { return {key, text, text}; }

// clang-format off
constexpr CatalogueText kTexts[] = {
    Same("tool.usage.head",
         "Usage: wuerfelgeometrik-snapshot [options] EXAMPLE\n"
         "  EXAMPLE              example number as in the menu:"),
    Same("tool.usage.options",
         ", or 0 for none\n"
         "  --out FILE           PNG file to write (required): the client area, RGB, top row first; PNG only:\n"
         "                       a FILE ending in .jpg, .gif, .bmp or another picture type is refused\n"
         "  --size WxH           client area size in pixels of a 96-dpi screen (default 1920x1040)\n"
         "  --outer-width N      outer width of the main window, used for the label lines of 5.10, 5.20, 5.21 (default: W)\n"
         "  --parallel           parallel projection (default: perspective)\n"
         "  --axes               axis triad on\n"
         "  --motion M           "),
    Same("tool.usage.more",
         ": the motion radio group's item (default none)\n"
         "  --motion-off         the motion check box cleared\n"
         "  --speed N            speed field (default 1)\n"
         "  --values V1,V2,V3    the three value fields (default: 1,1,1 for 5.4 and 5.7, else 0,0,0: what opening that example's menu sets)\n"
         "  --after LIST         comma-separated example numbers, each selected and drawn for one frame, in order, before EXAMPLE\n"
         "  --ticks N            clock ticks with EXAMPLE selected (default 0); each tick advances the clock and draws a frame\n"
         "  --frames N           write N successive tick frames (after --ticks) as FILE-0001.png .. FILE-NNNN.png,\n"
         "                       FILE being --out without .png; each advances the clock and draws (1 to 9999)\n"
         "  --pixel-ratio N      device pixel ratio 1 to 4 (default 1): the picture as a high-resolution screen with\n"
         "                       that ratio shows it, sharp and N times as large: the PNG is (N*W)x(N*H)\n"
         "  --explain FILE       write the calls of the frame written last to FILE as UTF-8 text, as \"%1\" of the\n"
         "                       window \"%2\" copies them: a heading (example, ticks, projection, motion,\n"
         "                       speed, values), the numbered calls (matrix, drawing and state calls, the state calls\n"
         "                       marked \"%3\") and the matrices, the viewport and the state in force at the end of\n"
         "                       the frame\n"
         "  --change LINE:ARGS   make the call on line LINE of --explain's listing with the arguments ARGS\n"
         "                       (comma-separated numbers, as many as the call takes), e.g. --change 20:3,1.1,1.1\n"
         "  --drop LINE          leave the call on line LINE out (a glPushMatrix or glPopMatrix with its partner)\n"
         "  --swap LINE          make the calls on lines LINE and LINE+1 in the other order\n"
         "                       These take the matrix calls only (translations, rotations, scales, glLoadIdentity,\n"
         "                       glPushMatrix, glPopMatrix, gluLookAt, gluPerspective, glOrtho, glFrustum), by the\n"
         "                       lines of the frame with the changes given before them; they apply to the frames\n"
         "                       written, and --explain lists the changed calls\n"
         "  --list-examples      print the examples, one line each, tab-separated: number, id, menu index (0 for\n"
         "                       the first menu), short name, menu item and menu title (UTF-8); then exit\n"
         "  --language L         de (default) or en: the language of the picture's texts, of --explain and of\n"
         "                       --list-examples\n"
         "  --help               this text\n"
         "  --version            the version\n"),
    // Messages: %1, %2, ... stand for the values the tool puts in.
    Same("tool.language.missing", "--language needs de or en"),
    Same("tool.language.unknown", "unknown language '%1' (de or en)"),
    Same("tool.see.help", "%1 (see --help)"),
    Same("tool.error.malformed", "malformed %1 '%2' (%3)"),
    Same("tool.error.range", "%1 '%2' out of range (%3)"),
    Same("tool.error.needs.number", "%1 needs a number"),
    Same("tool.error.out.missing", "--out needs a file name"),
    Same("tool.error.out.type", "--out '%1': the tool writes PNG only (give a name ending in .png)"),
    Same("tool.error.out.required", "--out FILE is required"),
    Same("tool.error.size.missing", "--size needs WxH"),
    Same("tool.error.motion.missing", "--motion needs %1"),
    Same("tool.error.motion.unknown", "unknown motion '%1' (%2)"),
    Same("tool.error.values.missing", "--values needs V1,V2,V3"),
    Same("tool.error.after.missing", "--after needs a list of example numbers"),
    Same("tool.error.after.unknown", "unknown example '%1' in --after"),
    Same("tool.error.explain.missing", "--explain needs a file name"),
    Same("tool.error.explain.picture", "--explain '%1' names the file of a picture ('%2')"),
    Same("tool.error.change.missing", "%1 needs LINE:ARGS"),
    Same("tool.error.line.missing", "%1 needs a line number"),
    Same("tool.error.change.malformed", "malformed change '%1' (expected LINE:ARGS, e.g. 20:3,1.1,1.1)"),
    Same("tool.error.line.malformed", "malformed line '%1' (a line number of --explain)"),
    Same("tool.error.line.range", "line '%1' out of range (1 to %2)"),
    Same("tool.error.option.unknown", "unknown option '%1'"),
    Same("tool.error.example.twice", "more than one example given: '%1'"),
    Same("tool.error.example.unknown", "unknown example '%1'"),
    Same("tool.error.example.missing", "no example given"),
    Same("tool.error.picture.size", "the picture (size times pixel ratio) is at most 8192x8192"),
    Same("tool.error.cannot.write", "cannot write '%1': %2"),
    Same("tool.error.png", "the PNG could not be made"),
    // The parts of the messages about numbers.
    Same("tool.what.size", "size"),
    Same("tool.what.outer.width", "outer width"),
    Same("tool.what.speed", "speed"),
    Same("tool.what.values", "values"),
    Same("tool.what.ticks", "tick count"),
    Same("tool.what.frames", "frame count"),
    Same("tool.what.pixel.ratio", "pixel ratio"),
    Same("tool.expected.number", "a whole number"),
    Same("tool.expected.size", "expected WxH, e.g. 1920x1040"),
    Same("tool.expected.values", "expected V1,V2,V3"),
    Same("tool.expected.frames", "a whole number from 1 to 9999"),
    Same("tool.expected.pixel.ratio", "a whole number from 1 to 4"),
    Same("tool.range.from.to", "%1 to %2"),
    Same("tool.range.each", "each %1"),
    Same("tool.range.size", "1 to 8192 each way"),
    Same("tool.range.not.negative", "0 or more"),
    Same("tool.range.frames", "1 to 9999"),
    Same("tool.range.pixel.ratio", "1 to 4"),
    Same("tool.list.or", " or "),
    // The progress line: frames done, in all, the per cent, the time left.
    Same("tool.progress", "%1 of %2 frames (%3 %), about %4 left"),
};
// clang-format on

}  // namespace

// The table has static storage, so the span and the strings it points to stay valid for the whole
// run and nobody frees them. The span takes its length from the array type, so a new entry is
// counted without further change. Several limits stand in more than one entry and must be changed
// together: 1 to 9999 frames, for instance, is in the help, in "tool.expected.frames" and in
// "tool.range.frames". Placeholders are a per cent sign with a digit; the progress line also has a
// bare per cent sign after %3, which is plain text.
std::span<const CatalogueText> ToolTexts() { return kTexts; }
