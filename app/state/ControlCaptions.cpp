/*
 * Looks up the panel controls' texts in the catalogue for the language current at the call. The
 * two radio groups keep theirs in static slots, one per language, which Fill writes anew at each
 * call and hands out by reference. Single controls get their text straight from a switch.
 */
#include "ControlCaptions.h"

#include "texts/Texts.h"

namespace {

constexpr const char* kMotionKeys[] = {"control.motion.none", "control.motion.x", "control.motion.y",
                                       "control.motion.z", "control.motion.all"};
constexpr const char* kProjectionKeys[] = {"control.projection.perspective", "control.projection.parallel"};

// A group's captions in one language, read from the catalogue: one slot per
// language, so that a caller's reference keeps its texts.
struct GroupSlot {
    // Sized for the five motion items, the longer list; the projection group uses the first two.
    const char* Items[std::size(kMotionKeys)];
    RadioGroupCaptions Captions;
};

const RadioGroupCaptions& Fill(GroupSlot (&slots)[2], const char* titleKey, std::span<const char* const> keys)
{
    GroupSlot& slot = slots[CurrentLanguage() == Language::English ? 1 : 0];
    for (std::size_t i = 0; i < keys.size(); ++i) slot.Items[i] = Latin1(keys[i]);
    // The span points into the slot's own array, so the slot must outlive the captions; the
    // callers' static arrays see to that.
    slot.Captions = {Latin1(titleKey), std::span<const char* const>(slot.Items, keys.size())};
    return slot.Captions;
}

}  // namespace

const RadioGroupCaptions& MotionGroup()
{
    static GroupSlot slots[2];
    return Fill(slots, "control.motion", kMotionKeys);
}

const RadioGroupCaptions& ProjectionGroup()
{
    static GroupSlot slots[2];
    return Fill(slots, "control.projection", kProjectionKeys);
}

// Any panel other than RadioGroup2 gets the motion group.
const RadioGroupCaptions& GroupCaptions(Panel group) { return group == Panel::RadioGroup2 ? ProjectionGroup() : MotionGroup(); }

const char* ControlCaption(PanelControl c)
{
    switch (c) {
    case PanelControl::CheckBox1: return Latin1("control.axes");
    case PanelControl::Label1: return Latin1("control.speed");
    case PanelControl::CheckBox2: return Latin1("control.moving");
    case PanelControl::Caption: return Latin1("control.panel");
    case PanelControl::Label2: return Latin1("control.value1");
    case PanelControl::Label3: return Latin1("control.value2");
    case PanelControl::Label4: return Latin1("control.value3");
    case PanelControl::SpinEdit1:
    case PanelControl::Wert1:
    case PanelControl::Wert2:
    case PanelControl::Wert3: return "";
    }
    // Reached only by a value outside the enumeration.
    return "";
}
