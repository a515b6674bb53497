/*
 * Builds the heading as one string from a state it only reads. Labels are looked up with Text,
 * which hands out UTF-8, to match the dash spelt as UTF-8 bytes. The motion line comes from a
 * helper that settles the axis first and then whether the motion is stopped.
 */
#include "ListingHeading.h"

#include "app/state/texts/Texts.h"

namespace {

// The motion as the radio group names it. Turning freezes with "Bewegung aus".
std::string MotionText(const TDemoState& s)
{
    if (!s.AxisSelected) return Text("listing.heading.motion.none");
    std::string axis;
    // "All" needs three nonzero components; otherwise the first nonzero one in the order x, y, z
    // names the axis, so 0, 1, 0 gives y.
    if (s.RotationAxisX != 0 && s.RotationAxisY != 0 && s.RotationAxisZ != 0)
        axis = Text("listing.heading.motion.all");
    else if (s.RotationAxisX != 0)
        axis = Text("listing.heading.motion.x");
    else if (s.RotationAxisY != 0)
        axis = Text("listing.heading.motion.y");
    else if (s.RotationAxisZ != 0)
        axis = Text("listing.heading.motion.z");
    else
        axis = Text("listing.heading.motion.noAxis");
    return axis + (s.MotionEnabled ? "" : Text("listing.heading.motion.stopped"));
}

}  // namespace

std::string ListingHeading(const TDemoState& s, long ticks)
{
    const ExampleInfo* e = FindExampleById(s.CurrentExample);
    // One operand must be a std::string, because two plain C strings cannot be joined with +.
    std::string out = std::string(Text("listing.title")) + " \xe2\x80\x93 ";
    // The lookup may give null, hence the test before Number is read.
    out += e ? std::string(Text("listing.heading.example")) + " " + e->Number : std::string(Text("listing.heading.noExample"));
    out += std::string("\n") + Text("listing.heading.ticks") + ": " + std::to_string(ticks);
    out += std::string("\n") + Text("listing.heading.projection") + ": ";
    out += s.Perspective ? Text("listing.heading.perspective") : Text("listing.heading.parallel");
    out += std::string("\n") + Text("listing.heading.motion") + ": " + MotionText(s);
    out += std::string("\n") + Text("listing.heading.speed") + ": " + std::to_string(s.Speed);
    out += "\nValue1: " + std::to_string(s.Value1) + ", Value2: " + std::to_string(s.Value2) +
           ", Value3: " + std::to_string(s.Value3) + "\n";
    return out;
}
