// Where the controls over the picture stand: the four panels placed for the
// window's outer size (the left ones stacked from the bottom up, the value
// panel at the bottom right), the places of the controls inside their panels,
// and the rows of a radio group. Plain ints in logical pixels; the Qt window
// and the page both place their widgets by it.
#pragma once

#include <cstddef>

struct PanelRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const PanelRect&) const = default;
};

// The four panels over the picture.
enum class Panel { Panel1, Panel2, RadioGroup1, RadioGroup2 };
inline constexpr std::size_t kPanelCount = 4;

struct PanelLayout {
    PanelRect Panel1, Panel2, RadioGroup1, RadioGroup2;
    const PanelRect& Of(Panel p) const;
};

// The panels' places in client coordinates for a window whose outer size
// (frame, title bar and menu bar included) is outerWidth x outerHeight.
PanelLayout LayoutPanels(int outerWidth, int outerHeight);

// The places of the design, before the first layout.
PanelLayout DesignPanels();

// The controls inside the panels, each at its place in its panel.
enum class PanelControl {
    CheckBox1,  // "Koordinatenachsen ein / aus", in Panel1
    SpinEdit1,  // the speed field, in Panel1
    Label1,     // "Geschwindigkeit", in Panel1
    CheckBox2,  // "Bewegung aus / ein", in Panel1
    Caption,    // the sunken "Panel" at the top of Panel2
    Label2,     // "Value1= ", in Panel2
    Label3,     // "Value2=", in Panel2
    Label4,     // "Value3=", in Panel2
    Wert1,      // the value fields, in Panel2
    Wert2,
    Wert3,
};
inline constexpr std::size_t kPanelControlCount = 11;

struct ControlPlace {
    PanelControl Control;
    Panel In;
    // Left and top in the panel; a label sizes itself to its text (width
    // and height 0).
    PanelRect At;
};
const ControlPlace& PlaceOf(PanelControl c);

// One row of a radio group: its items share the height below the caption
// evenly, in one column.
struct RadioRow {
    int Top = 0, Height = 0;
};
RadioRow RadioRowAt(int groupHeight, int rows, int row);
inline constexpr int kRadioItemLeft = 8;    // the items' left edge in the group
inline constexpr int kRadioItemRight = 4;   // room right of the items
