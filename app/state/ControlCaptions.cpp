#include "ControlCaptions.h"

namespace {

constexpr const char* kMotionItems[] = {"keine Bewegung", "Bewegung, x-Achse", "Bewegung, y-Achse",
                                        "Bewegung, z-Achse", "Bewegung, alle Achsen"};
constexpr const char* kProjectionItems[] = {"Perspektivprojektion", "Parallelprojektion"};

constexpr RadioGroupCaptions kMotion{"Bewegungen", kMotionItems};
constexpr RadioGroupCaptions kProjection{"Projektionsart", kProjectionItems};

}  // namespace

const RadioGroupCaptions& MotionGroup() { return kMotion; }
const RadioGroupCaptions& ProjectionGroup() { return kProjection; }
const RadioGroupCaptions& GroupCaptions(Panel group) { return group == Panel::RadioGroup2 ? kProjection : kMotion; }

const char* ControlCaption(PanelControl c)
{
    switch (c) {
    case PanelControl::CheckBox1: return "Koordinatenachsen ein / aus";
    case PanelControl::Label1: return "Geschwindigkeit";
    case PanelControl::CheckBox2: return "Bewegung aus / ein";
    case PanelControl::Caption: return "Panel";
    case PanelControl::Label2: return "Value1= ";
    case PanelControl::Label3: return "Value2=";
    case PanelControl::Label4: return "Value3=";
    case PanelControl::SpinEdit1:
    case PanelControl::Wert1:
    case PanelControl::Wert2:
    case PanelControl::Wert3: return "";
    }
    return "";
}
