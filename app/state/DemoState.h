// The demonstration state: the module-level variables through which the
// controls, the animation clock, the frame and the example scenes talk to each
// other, and the state side of the control handlers. Plain C++, no toolkit.
#pragma once

#include "app/state/Examples.h"

#include <GL/glu.h>
#include <cstdint>

struct TMoonDir {
    long double Cos = 0;
    long double Sin = 0;
};

// Values a frame works out for its own drawing and leaves behind until the
// next frame works them out again; nothing outside the frame sets them.
struct TFrameScratch {
    std::int32_t ViewportBox[4] = {0, 0, 0, 0};  // the viewport the frame set
    double OrthoBox[6] = {0, 0, 0, 0, 0, 0};     // the box of the last parallel projection
    TMoonDir MoonDir;                            // the moon's tilt axis in 5.23
};

struct TDemoState {
    // What the user chose through the menu and the controls.
    std::int8_t CurrentExample = 0;
    bool MotionEnabled = true;
    bool AxisSelected = true;
    float RotationAxisX = 0, RotationAxisY = 0, RotationAxisZ = 0;
    bool Perspective = true;
    bool ShowAxes = false;
    // The spin fields' readings, taken over by every frame.
    std::int32_t Speed = 1;
    std::int32_t Value1 = 0, Value2 = 0, Value3 = 0;
    // The animation clock.
    float RotationAngle = 0;
    float SpinCounter = 0;
    float SwingAngle = 0;
    bool SwingUp = false;
    // The robot's drawing style.
    std::int32_t QuadricStyle = GLU_FILL;
    std::uint8_t RobotWireByte = 0;
    // OpenGL objects kept for the whole run.
    GLUquadric* SphereQuadric = nullptr;
    GLUquadric* CylinderQuadric = nullptr;
    GLUquadric* DiskQuadric = nullptr;
    std::uint32_t SmallFontBase = 0;
    std::uint32_t LargeFontBase = 0;
    // The device pixel ratio the fonts, the line width and the point size
    // are made for.
    double FontPixelRatio = 1.0;

    TFrameScratch Scratch;
};

// The one instance, alive for the whole run.
extern TDemoState DemoState;

namespace state {

// Steps 1 to 4 of the tick: advances RotationAngle, SpinCounter, SwingAngle.
// The caller paints the window afterwards.
void Timer1Timer(TDemoState& s);

// Movement radio group: index 0 to 4.
void RadioGroup1Click(TDemoState& s, int itemIndex);

// Projection radio group: index 0 perspective, 1 parallel.
void RadioGroup2Click(TDemoState& s, int itemIndex);

// Axes check box: inverts ShowAxes and returns the state the box must show.
bool CheckBox1Click(TDemoState& s);

// Motion check box: inverts MotionEnabled.
void CheckBox2Click(TDemoState& s);

// Example selection by menu item.
void Fall1Click(TDemoState& s, ExampleItem sender);

// Example id that a menu item selects.
constexpr std::int8_t ExampleId(ExampleItem item) { return Example(item).Id; }

// The top-level menu an example item hangs in.
constexpr ExampleMenu MenuOf(ExampleItem item) { return Example(item).Menu; }

// Values that opening a top-level example menu writes to Wert1..Wert3.
ValueReset FallBisValues(ExampleMenu menu);

// The creation steps that reset the motion (after the font lists are built)
// and the robot and clock counters (as the last step).
void ResetMotion(TDemoState& s);
void ResetCounters(TDemoState& s);

}  // namespace state
