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
    // "keine Bewegung" stops and puts the angle back; the other items choose
    // the axis (x, y, z or all three) and go on from the current angle.
    if (itemIndex == 0) {
        ResetMotion(s);
        return;
    }
    static constexpr float kAxes[5][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    if (itemIndex < 1 || itemIndex > 4) return;
    s.AxisSelected = true;
    s.RotationAxisX = kAxes[itemIndex][0];
    s.RotationAxisY = kAxes[itemIndex][1];
    s.RotationAxisZ = kAxes[itemIndex][2];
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

void CheckBox2Click(TDemoState& s) { s.MotionEnabled = !s.MotionEnabled; }

void Fall1Click(TDemoState& s, ExampleItem sender) { s.CurrentExample = ExampleId(sender); }

ValueReset FallBisValues(ExampleMenu menu)
{
    for (const ExampleInfo& e : kExamples)
        if (e.Menu == menu) return e.Start;
    return {0, 0, 0};
}

void ResetMotion(TDemoState& s)
{
    s.AxisSelected = false;
    s.RotationAxisX = 0;
    s.RotationAxisY = 0;
    s.RotationAxisZ = 0;
    s.RotationAngle = 0;
}

void ResetCounters(TDemoState& s)
{
    s.RobotWireByte = 0;
    s.SpinCounter = 0;
    s.SwingAngle = 0;
}

}  // namespace state
