#include "DemoState.h"

#include <cmath>

TDemoState DemoState;

namespace state {

void Timer1Timer(TDemoState& s)
{
    if (s.MotionEnabled && s.AxisSelected) {
        // The sum is exact in extended precision for every reachable angle;
        // nearbyint rounds ties to even in the default rounding mode.
        long double sum = static_cast<long double>(s.RotationAngle) + s.Speed;
        s.RotationAngle = static_cast<float>(std::nearbyint(sum));
    }
    s.SpinCounter += 1;
    if (s.SpinCounter >= 360) s.SpinCounter = 0;
    if (s.SwingAngle < 0) s.SwingUp = true;
    if (s.SwingAngle > 45) s.SwingUp = false;
    if (s.SwingUp)
        s.SwingAngle += 1;
    else
        s.SwingAngle -= 1;
}

void RadioGroup1Click(TDemoState& s, int itemIndex)
{
    if (itemIndex == 0) {
        s.AxisSelected = false;
        s.RotationAxisX = 0; s.RotationAxisY = 0; s.RotationAxisZ = 0;
        s.RotationAngle = 0;
    }
    if (itemIndex == 1) {
        s.AxisSelected = true;
        s.RotationAxisX = 1; s.RotationAxisY = 0; s.RotationAxisZ = 0;
    }
    if (itemIndex == 2) {
        s.AxisSelected = true;
        s.RotationAxisX = 0; s.RotationAxisY = 1; s.RotationAxisZ = 0;
    }
    if (itemIndex == 3) {
        s.AxisSelected = true;
        s.RotationAxisX = 0; s.RotationAxisY = 0; s.RotationAxisZ = 1;
    }
    if (itemIndex == 4) {
        s.AxisSelected = true;
        s.RotationAxisX = 1; s.RotationAxisY = 1; s.RotationAxisZ = 1;
    }
}

void RadioGroup2Click(TDemoState& s, int itemIndex)
{
    if (itemIndex == 0) s.Perspective = true;
    if (itemIndex == 1) s.Perspective = false;
}

bool CheckBox1Click(TDemoState& s)
{
    s.ShowAxes = !s.ShowAxes;
    return s.ShowAxes;
}

void CheckBox2Click(TDemoState& s)
{
    s.MotionEnabled = !s.MotionEnabled;
}

std::int8_t ExampleId(ExampleItem item)
{
    switch (item) {
    case ExampleItem::Fall1: return 1;
    case ExampleItem::Fall2: return 2;
    case ExampleItem::Fall11: return 11;
    case ExampleItem::Fall12: return 12;
    case ExampleItem::Fall21: return 21;
    case ExampleItem::Fall22: return 22;
    case ExampleItem::Fall31: return 31;
    case ExampleItem::Fall32: return 32;
    case ExampleItem::Fall33: return 33;
    case ExampleItem::Fall41: return 41;
    }
    return 0;
}

void Fall1Click(TDemoState& s, ExampleItem sender)
{
    s.CurrentExample = ExampleId(sender);
}

ExampleMenu MenuOf(ExampleItem item)
{
    switch (item) {
    case ExampleItem::Fall1:
    case ExampleItem::Fall2: return ExampleMenu::Fall1bis;
    case ExampleItem::Fall11:
    case ExampleItem::Fall12: return ExampleMenu::Fall11bis;
    case ExampleItem::Fall21:
    case ExampleItem::Fall22: return ExampleMenu::Fall21bis;
    case ExampleItem::Fall31:
    case ExampleItem::Fall32:
    case ExampleItem::Fall33: return ExampleMenu::Fall31bis;
    case ExampleItem::Fall41: return ExampleMenu::Fall41bis;
    }
    return ExampleMenu::Fall41bis;
}

ValueReset FallBisValues(ExampleMenu menu)
{
    if (menu == ExampleMenu::Fall1bis) return {1, 1, 1};
    return {0, 0, 0};
}

void ResetMotion(TDemoState& s)
{
    s.AxisSelected = false;
    s.RotationAxisX = 0; s.RotationAxisY = 0; s.RotationAxisZ = 0;
    s.RotationAngle = 0;
}

void ResetCounters(TDemoState& s)
{
    s.RobotWireByte = 0;
    s.SpinCounter = 0;
    s.SwingAngle = 0;
}

}  // namespace state
