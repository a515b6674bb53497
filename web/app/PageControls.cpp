// The page's side of the controls over the picture: where the panels and
// their controls stand for the page's size, their captions, the keyboard's
// stops, the value fields' ranges, start values, keys and leaving
// rule, and the sizes of the table of the examples. All of it is the
// program's core (app/state), as the Qt window binds to it; the page only
// asks. Texts are Latin-1 (ASCII here), as the table's.
#include "app/state/ControlCaptions.h"
#include "app/state/ControlLayout.h"
#include "app/state/ExampleChoice.h"
#include "app/state/Examples.h"
#include "app/state/MenuTexts.h"
#include "app/state/FieldKeys.h"
#include "app/state/FocusCycle.h"
#include "app/state/ValueFields.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string_view>

namespace {

template <typename T>
bool InRange(int i, T count)
{
    return i >= 0 && static_cast<std::size_t>(i) < static_cast<std::size_t>(count);
}

// A rectangle's left (0), top (1), width (2) or height (3).
int Part(const PanelRect& r, int part)
{
    switch (part) {
    case 0: return r.Left;
    case 1: return r.Top;
    case 2: return r.Width;
    case 3: return r.Height;
    default: return 0;
    }
}

const char* PanelName(Panel p)
{
    switch (p) {
    case Panel::Panel1: return "Panel1";
    case Panel::Panel2: return "Panel2";
    case Panel::RadioGroup1: return "RadioGroup1";
    case Panel::RadioGroup2: return "RadioGroup2";
    }
    return "";
}

const char* ControlName(PanelControl c)
{
    switch (c) {
    case PanelControl::CheckBox1: return "CheckBox1";
    case PanelControl::SpinEdit1: return "SpinEdit1";
    case PanelControl::Label1: return "Label1";
    case PanelControl::CheckBox2: return "CheckBox2";
    case PanelControl::Caption: return "Panel";
    case PanelControl::Label2: return "Label2";
    case PanelControl::Label3: return "Label3";
    case PanelControl::Label4: return "Label4";
    case PanelControl::Wert1: return "Wert1";
    case PanelControl::Wert2: return "Wert2";
    case PanelControl::Wert3: return "Wert3";
    }
    return "";
}

// The number of UTF-8 characters in text.
std::size_t Characters(std::string_view text)
{
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> names)
{
    for (std::string_view n : names)
        if (key == n) return true;
    return false;
}

// A key as the browser names it (KeyboardEvent.key), in the field's terms.
FieldKey BrowserKey(std::string_view key, bool ctrl, bool alt, bool meta)
{
    FieldKey k;
    k.Enter = key == "Enter";
    k.Modifier = IsOneOf(key, {"Shift", "Control", "Alt", "AltGraph", "Meta", "OS", "Super", "Hyper", "CapsLock",
                               "NumLock"});
    // The browser names a key that types a character by that character;
    // the others by a word ("Tab", "F1", "Backspace").
    const bool character = Characters(key) == 1;
    k.Text = character ? key : std::string_view();
    k.CharacterKey = character;
    k.CommandHeld = ctrl || alt || meta;
    k.EditingShortcut = (ctrl || meta) && !alt && character && key.size() == 1 &&
                        std::string_view("acvxzyACVXZY").find(key[0]) != std::string_view::npos;
    return k;
}

// The motion group (0) or the projection group (1).
const RadioGroupCaptions& Group(int group) { return group == 1 ? ProjectionGroup() : MotionGroup(); }

}  // namespace

extern "C" {

// ---------------------------------------------------------------- panels and their controls

EMSCRIPTEN_KEEPALIVE int wg_panel_count() { return static_cast<int>(kPanelCount); }
EMSCRIPTEN_KEEPALIVE const char* wg_panel_name(int panel)
{
    return InRange(panel, kPanelCount) ? PanelName(static_cast<Panel>(panel)) : "";
}
// A panel's left, top, width or height (part 0 .. 3) for the page's outer size.
EMSCRIPTEN_KEEPALIVE int wg_panel_place(int outerWidth, int outerHeight, int panel, int part)
{
    if (!InRange(panel, kPanelCount)) return 0;
    return Part(LayoutPanels(outerWidth, outerHeight).Of(static_cast<Panel>(panel)), part);
}

EMSCRIPTEN_KEEPALIVE int wg_control_count() { return static_cast<int>(kPanelControlCount); }
EMSCRIPTEN_KEEPALIVE const char* wg_control_name(int control)
{
    return InRange(control, kPanelControlCount) ? ControlName(static_cast<PanelControl>(control)) : "";
}
// The panel a control stands in, and its place there (part 0 .. 3; a label's
// width and height are 0: it sizes itself to its text).
EMSCRIPTEN_KEEPALIVE int wg_control_panel(int control)
{
    return InRange(control, kPanelControlCount) ? static_cast<int>(PlaceOf(static_cast<PanelControl>(control)).In)
                                                : -1;
}
EMSCRIPTEN_KEEPALIVE int wg_control_place(int control, int part)
{
    return InRange(control, kPanelControlCount) ? Part(PlaceOf(static_cast<PanelControl>(control)).At, part) : 0;
}
EMSCRIPTEN_KEEPALIVE const char* wg_control_caption(int control)
{
    return InRange(control, kPanelControlCount) ? ControlCaption(static_cast<PanelControl>(control)) : "";
}
// The check boxes' states at the start: the axes box (0), the motion box (1).
EMSCRIPTEN_KEEPALIVE int wg_check_box_start(int box) { return (box == 0 ? kAxesBoxChecked : kMotionBoxChecked) ? 1 : 0; }

// ---------------------------------------------------------------- radio groups (the motion 0, the projection 1)

EMSCRIPTEN_KEEPALIVE const char* wg_radio_title(int group) { return Group(group).Title; }
EMSCRIPTEN_KEEPALIVE int wg_radio_count(int group) { return static_cast<int>(Group(group).Items.size()); }
EMSCRIPTEN_KEEPALIVE const char* wg_radio_item(int group, int item)
{
    return InRange(item, Group(group).Items.size()) ? Group(group).Items[static_cast<std::size_t>(item)] : "";
}
// The top (part 0) or height (1) of a row of a group of that height.
EMSCRIPTEN_KEEPALIVE int wg_radio_row(int groupHeight, int rows, int row, int part)
{
    const RadioRow r = RadioRowAt(groupHeight, rows, row);
    return part == 0 ? r.Top : r.Height;
}

// ---------------------------------------------------------------- the keyboard's stops

EMSCRIPTEN_KEEPALIVE int wg_stop_count() { return static_cast<int>(kFocusStopCount); }
EMSCRIPTEN_KEEPALIVE const char* wg_stop_name(int stop)
{
    return InRange(stop, kFocusStopCount) ? FocusStopName(static_cast<FocusStop>(stop)) : "";
}

// ---------------------------------------------------------------- value fields

EMSCRIPTEN_KEEPALIVE int wg_field_count() { return static_cast<int>(kValueFieldCount); }
EMSCRIPTEN_KEEPALIVE const char* wg_field_name(int field)
{
    return InRange(field, kValueFieldCount) ? kValueFields[field].Name : "";
}
EMSCRIPTEN_KEEPALIVE int wg_field_min(int field) { return InRange(field, kValueFieldCount) ? kValueFields[field].Range.Min : 0; }
EMSCRIPTEN_KEEPALIVE int wg_field_max(int field) { return InRange(field, kValueFieldCount) ? kValueFields[field].Range.Max : 0; }
EMSCRIPTEN_KEEPALIVE int wg_field_start(int field) { return InRange(field, kValueFieldCount) ? kValueFields[field].Start : 0; }

// Whether a typed key (KeyboardEvent.key, UTF-8) may reach a field.
EMSCRIPTEN_KEEPALIVE int wg_field_accepts_key(const char* key, int ctrl, int alt, int meta, const char* decimal)
{
    return FieldAcceptsKey(BrowserKey(key, ctrl != 0, alt != 0, meta != 0), decimal) ? 1 : 0;
}

// Whether the keyboard leaving a field reading `reading` for `to` (FocusGoes:
// 0 another control, 1 another window or nothing, 2 a pop-up, 3 the menu
// bar) rewrites its text.
EMSCRIPTEN_KEEPALIVE int wg_field_rewrites_on_leaving(int field, int reading, int to)
{
    if (!InRange(field, kValueFieldCount) || to < 0 || to > 3) return 0;
    return RewritesOnLeaving(kValueFields[field].Range, reading, static_cast<FocusGoes>(to)) ? 1 : 0;
}

// Whether opening a menu writes a start value to a field (1), and the value.
EMSCRIPTEN_KEEPALIVE int wg_menu_writes(int menu, int field)
{
    if (!InRange(menu, kExampleMenuCount) || !InRange(field, kValueFieldCount)) return 0;
    return MenuStartValue(static_cast<ExampleMenu>(menu), static_cast<ValueField>(field)) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int wg_menu_start_value(int menu, int field)
{
    if (!InRange(menu, kExampleMenuCount) || !InRange(field, kValueFieldCount)) return 0;
    return MenuStartValue(static_cast<ExampleMenu>(menu), static_cast<ValueField>(field)).value_or(0);
}

// ---------------------------------------------------------------- the table of the examples' sizes

EMSCRIPTEN_KEEPALIVE int wg_example_count() { return static_cast<int>(kExampleCount); }
EMSCRIPTEN_KEEPALIVE int wg_menu_count() { return static_cast<int>(kExampleMenuCount); }
EMSCRIPTEN_KEEPALIVE const char* wg_end_title() { return EndEntryTitle(); }

}  // extern "C"
