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
         "  --explain FILE       write the calls of the frame written last to FILE as UTF-8 text, as \"Kopieren\" of the\n"
         "                       window \"Transformationen\" copies them: a heading (example, ticks, projection, motion,\n"
         "                       speed, values), the numbered calls (matrix, drawing and state calls, the state calls\n"
         "                       marked \"Zustand\") and the matrices, the viewport and the state in force at the end of\n"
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
    Same("tool.language.missing",
         "--language needs de or en"),
    Same("tool.language.unknown",
         "unknown language '%s' (de or en)"),
};
// clang-format on

}  // namespace

std::span<const CatalogueText> ToolTexts() { return kTexts; }
