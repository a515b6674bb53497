#include "ListingHeading.h"

namespace {

// The motion as the radio group names it. Turning freezes with "Bewegung aus".
std::string MotionText(const TDemoState& s)
{
    if (!s.AxisSelected) return "keine Bewegung";
    std::string axis;
    if (s.RotationAxisX != 0 && s.RotationAxisY != 0 && s.RotationAxisZ != 0)
        axis = "alle Achsen";
    else if (s.RotationAxisX != 0)
        axis = "x-Achse";
    else if (s.RotationAxisY != 0)
        axis = "y-Achse";
    else if (s.RotationAxisZ != 0)
        axis = "z-Achse";
    else
        axis = "keine Achse";
    return axis + (s.MotionEnabled ? "" : " (angehalten mit \"Bewegung aus\")");
}

}  // namespace

std::string ListingHeading(const TDemoState& s, long ticks)
{
    const ExampleInfo* e = FindExampleById(s.CurrentExample);
    std::string out = "Transformationen \xe2\x80\x93 ";
    out += e ? std::string("Beispiel ") + e->Number : std::string("kein Beispiel");
    out += "\nTakte seit dem \xc3\x96" "ffnen: " + std::to_string(ticks);
    out += "\nProjektion: ";
    out += s.Perspective ? "Perspektivprojektion" : "Parallelprojektion";
    out += "\nBewegung: " + MotionText(s);
    out += "\nGeschwindigkeit: " + std::to_string(s.Speed);
    out += "\nValue1: " + std::to_string(s.Value1) + ", Value2: " + std::to_string(s.Value2) +
           ", Value3: " + std::to_string(s.Value3) + "\n";
    return out;
}
