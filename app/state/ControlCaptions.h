// The texts of the controls over the picture: the two radio groups' titles
// and items, the check boxes, the labels and the panel's caption, in the
// current language (the catalogue's "control.*"), Latin-1.
#pragma once

#include "app/state/ControlLayout.h"

#include <cstddef>
#include <span>

// A radio group: its title and its items, top to bottom; the first is
// selected at the start.
struct RadioGroupCaptions {
    const char* Title;
    std::span<const char* const> Items;
};

// "Bewegungen": no motion, or turning about x, y, z or all axes (the items'
// indexes are the handler's, state::RadioGroup1Click).
const RadioGroupCaptions& MotionGroup();
// "Projektionsart": perspective (0) or parallel (1), state::RadioGroup2Click.
const RadioGroupCaptions& ProjectionGroup();
const RadioGroupCaptions& GroupCaptions(Panel group);  // RadioGroup1 or RadioGroup2

// The text a control inside a panel shows; "" for a value field.
const char* ControlCaption(PanelControl c);

// The check boxes' states at the start: the axes off, the motion on.
inline constexpr bool kAxesBoxChecked = false;
inline constexpr bool kMotionBoxChecked = true;
