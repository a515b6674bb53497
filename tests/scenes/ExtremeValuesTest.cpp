// Every example at the ends of what its inputs can hold: each value field at
// the 32-bit extremes and around zero, the speed at its extremes over
// thousands of ticks, and the turning angle near 2^24, near 2^55 and at the
// largest finite floats. Nothing may crash, raise a GL error or unbalance a
// matrix stack; in the sanitizer build any undefined behaviour (a float
// turned into an integer out of range included) ends the test with a report.
#include "support/ExampleNames.h"
#include "support/GLFixture.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kFieldValues[] = {kMin32, -1, 0, 1, kMax32};

// Angles where single precision stops holding every whole number (2^24),
// where a product with 3 still fits a 64-bit integer (2^55) and beyond it, and
// the largest finite floats.
const float kAngles[] = {
    16777215.0f,           // 2^24 - 1
    16777216.0f,           // 2^24
    16777218.0f,           // 2^24 + 2
    -16777216.0f,          // -2^24
    36028797018963968.0f,  // 2^55
    36028801313931264.0f,  // 2^55 + 2^32
    -36028797018963968.0f,
    3.0e18f,                 // three times it still below 2^63
    3.1e18f,                 // three times it beyond 2^63
    9223372036854775808.0f,  // 2^63
    -9223372036854775808.0f,
    FLT_MAX,
    -FLT_MAX,
};

// One step of the clock worked out in exact integer arithmetic: every angle
// the clock can hold below 2^62 is a whole number, the sum with the speed is
// exact in 64 bits, and the conversion to float rounds to nearest, ties to
// even.
float ExactTick(float angle, std::int32_t speed)
{
    const auto whole = static_cast<std::int64_t>(angle);
    return static_cast<float>(whole + speed);
}

}  // namespace

class ExtremeValues : public GLFixture, public ::testing::WithParamInterface<ExampleItem> {
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        state::RadioGroup1Click(DemoState, 4);  // turning about all three axes
    }

    // A frame as the clock's tick paints it, without reading the picture
    // back: these tests look at the GL state, not at pixels.
    void Draw()
    {
        inputs.ClientWidth = width;
        inputs.ClientHeight = height;
        inputs.OuterWidth = width;
        FormPaint(DemoState, inputs, *gl);
        glFinish();
    }

    // Draws a frame in both projections, with and without the axis triad,
    // and checks the GL state after each.
    void FramesAllWays(const std::string& what)
    {
        for (int projection = 0; projection < 2; ++projection) {
            state::RadioGroup2Click(DemoState, projection);
            for (int axes = 0; axes < 2; ++axes) {
                SCOPED_TRACE(what + (projection ? ", parallel" : ", perspective") + (axes ? ", axes" : ""));
                if (DemoState.ShowAxes != (axes == 1)) state::CheckBox1Click(DemoState);
                Draw();
                ExpectCleanGLState();
            }
        }
    }

    // A plain frame with no example: the picture must be whole again, since
    // a frame loads its own projection and camera.
    void ExpectRecovered()
    {
        if (DemoState.ShowAxes) state::CheckBox1Click(DemoState);
        state::RadioGroup2Click(DemoState, 0);
        DemoState.CurrentExample = 0;
        Frame();
        ExpectCleanGLState();
        EXPECT_EQ(PixelAt(width / 2, height / 4), kBackground);
        // The title at (-7, 10, 0) under the frame's camera: black glyph
        // pixels just right of and above its anchor.
        const auto anchor =
            testmath::Project(-7, 10, 0, FrameProjection(), testmath::FrameCamera(), {0, 0, width, height});
        const int black = Count(static_cast<int>(anchor.x), static_cast<int>(anchor.y), 250, 20, [](RGB c) {
            return c == RGB{0, 0, 0};
        });
        EXPECT_GT(black, 20) << "the title is missing after the extremes";
    }
};

TEST_P(ExtremeValues, EachValueFieldAtItsExtremes)
{
    Select(GetParam());
    std::int32_t* fields[3] = {&inputs.Value1, &inputs.Value2, &inputs.Value3};
    for (int field = 0; field < 3; ++field) {
        for (std::int32_t v : kFieldValues) {
            Select(GetParam());
            *fields[field] = v;
            // A few ticks so that the angle and the robot's counters move.
            for (int t = 0; t < 3; ++t) {
                state::Timer1Timer(DemoState);
                Draw();
                ExpectCleanGLState();
            }
            FramesAllWays("Value" + std::to_string(field + 1) + " = " + std::to_string(v));
        }
    }
    for (std::int32_t v : kFieldValues) {
        inputs.Value1 = inputs.Value2 = inputs.Value3 = v;
        FramesAllWays("all values = " + std::to_string(v));
    }
    ExpectRecovered();
}

TEST_P(ExtremeValues, ExtremeSpeedsOverThousandsOfTicks)
{
    Select(GetParam());
    for (std::int32_t speed : {kMax32, -kMax32, kMin32}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        state::RadioGroup1Click(DemoState, 0);  // the angle back to 0
        state::RadioGroup1Click(DemoState, 4);
        inputs.Speed = speed;
        Draw();  // the frame hands the speed to the clock
        float expected = 0.0f;
        for (int t = 1; t <= 3000; ++t) {
            state::Timer1Timer(DemoState);
            expected = ExactTick(expected, speed);
            ASSERT_EQ(DemoState.RotationAngle, expected) << "after tick " << t;
            if (t % 100 == 0) {
                inputs.Value1 = (t / 100) % 2 ? kMax32 : kMin32;
                inputs.Value2 = (t / 100) % 3 ? -1 : kMax32;
                Draw();
                ExpectCleanGLState();
            }
        }
        // 3000 steps of about 2^31: far beyond 2^24, still below 2^43.
        EXPECT_GT(std::fabs(DemoState.RotationAngle), 6.0e12f);
    }
    ExpectRecovered();
}

TEST_P(ExtremeValues, AnglesNear2To24And2To55AndFloatMax)
{
    Select(GetParam());
    for (float angle : kAngles) {
        for (std::int32_t v : {0, kMax32, kMin32}) {
            DemoState.RotationAngle = angle;
            inputs.Value1 = inputs.Value2 = inputs.Value3 = v;
            char what[96];
            std::snprintf(what, sizeof what, "angle %.9g, values %d", static_cast<double>(angle), v);
            FramesAllWays(what);
        }
        // The clock goes on from there at both extreme speeds.
        for (std::int32_t speed : {kMax32, kMin32}) {
            DemoState.RotationAngle = angle;
            inputs.Speed = speed;
            Draw();
            for (int t = 0; t < 50; ++t) state::Timer1Timer(DemoState);
            EXPECT_TRUE(std::isfinite(DemoState.RotationAngle)) << angle << " " << speed;
            Draw();
            ExpectCleanGLState();
        }
        inputs.Speed = 1;
    }
    ExpectRecovered();
}

INSTANTIATE_TEST_SUITE_P(AllExamples, ExtremeValues, ::testing::ValuesIn(AllExampleItems()),
                         [](const auto& info) { return ShortTestName(info.param); });

// The clock alone at the ends of the float range: the sum is formed exactly
// and rounded once, so the angle never becomes infinite and never skips the
// nearest representable whole number.
TEST(ExtremeClock, OneTickAtTheEnds)
{
    struct Case {
        float angle;
        std::int32_t speed;
        float expected;
    };
    const Case cases[] = {
        // Beyond 2^24 a float steps by 2 or more; the exact sum decides.
        {16777216.0f, 1, 16777216.0f},
        {16777216.0f, 2, 16777218.0f},
        {16777216.0f, 3, 16777220.0f},  // 16777219 is a tie between ...18 and ...20: to even
        {16777218.0f, 1, 16777220.0f},  // 16777219 again: ...20 has the even significand
        {-16777216.0f, -1, -16777216.0f},
        // Above 2^55 a float steps by 2^32. 2^55 + 2^32 + 2^31 - 1 lies below
        // the midpoint; a sum rounded to double first would land on the
        // midpoint and go up to 2^55 + 2^33.
        {36028801313931264.0f, kMax32, 36028801313931264.0f},
        // Just below 2^55 the step is 2^31: 2^55 - 2^31 is a float.
        {36028797018963968.0f, kMin32, 36028797018963968.0f - 2147483648.0f},
        {FLT_MAX, kMax32, FLT_MAX},
        {FLT_MAX, kMin32, FLT_MAX},
        {-FLT_MAX, kMin32, -FLT_MAX},
        {-FLT_MAX, kMax32, -FLT_MAX},
        {0.0f, kMin32, -2147483648.0f},
        {0.0f, kMax32, 2147483648.0f},  // 2^31 - 1 is no float: the nearest is 2^31
    };
    for (const Case& c : cases) {
        TDemoState s;
        s.AxisSelected = true;
        s.MotionEnabled = true;
        s.RotationAngle = c.angle;
        s.Speed = c.speed;
        state::Timer1Timer(s);
        EXPECT_EQ(s.RotationAngle, c.expected) << "angle " << c.angle << " speed " << c.speed;
        if (std::fabs(c.angle) < 4.0e18f) {
            EXPECT_EQ(s.RotationAngle, ExactTick(c.angle, c.speed)) << c.angle;
        }
    }
}

// Thousands of ticks at the largest speed from just below the top of the
// float range never leave it.
TEST(ExtremeClock, StaysFiniteAtFloatMax)
{
    for (std::int32_t speed : {kMax32, kMin32}) {
        TDemoState s;
        s.AxisSelected = true;
        s.RotationAngle = speed > 0 ? FLT_MAX : -FLT_MAX;
        s.Speed = speed;
        for (int t = 0; t < 5000; ++t) state::Timer1Timer(s);
        EXPECT_EQ(s.RotationAngle, speed > 0 ? FLT_MAX : -FLT_MAX);
    }
}
