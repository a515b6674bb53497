// The whole-degree turns of the solar system: factor times angle rounded to
// the nearest whole number, ties to even, reduced by 360 with the sign of
// the product, for every finite angle.
#include "scenes/WholeDegrees.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

struct TurnCase {
    float angle;
    int factor;
    float expected;
    const char* why;
};

// Expected values worked out by hand; for the huge angles with
// 2^3 | 360 = 8 * 45 and 2^12 = 4096 = 1 (mod 45), so 2^n = 2^(n mod 12)
// (mod 45) and the remainder mod 8 is 0 for n >= 3.
const TurnCase kCases[] = {
    {0.0f, 1, 0.0f, "at rest"},
    {-10.0f, 1, -10.0f, "negative keeps its sign"},
    {-10.0f, 2, -20.0f, "doubled"},
    {-10.0f, 3, -30.0f, "tripled"},
    {-100.0f, 3, -300.0f, "negative product below -180"},
    {540.0f, 1, 180.0f, "beyond one turn"},
    {-359.0f, 1, -359.0f, "lowest remainder"},
    {359.0f, 1, 359.0f, "highest remainder"},
    {-360.0f, 1, 0.0f, "negative whole turn gives +0"},
    {-720.0f, 3, 0.0f, "negative whole turns tripled give +0"},
    {0.5f, 1, 0.0f, "tie to even 0"},
    {1.5f, 1, 2.0f, "tie to even 2"},
    {2.5f, 1, 2.0f, "tie to even 2 from above"},
    {-0.5f, 1, 0.0f, "negative tie to +0"},
    {359.5f, 1, 0.0f, "tie rounds to 360"},
    {-359.5f, 1, 0.0f, "negative tie rounds to -360"},
    {120.5f, 3, 2.0f, "361.5 rounds to 362, the product formed exactly"},
    {180.25f, 2, 0.0f, "360.5 rounds to 360"},
    {0.333333343f, 3, 1.0f, "product 1.00000003 rounds to 1"},
    {16777215.0f, 3, 45.0f, "largest odd integer float tripled"},
    {0x1p55f, 1, 128.0f, "2^55"},
    {0x1p55f, 2, 256.0f, "2^56"},
    {0x1p55f, 3, 24.0f, "3 * 2^55"},
    {0x1p62f, 3, 192.0f, "3 * 2^62 is beyond the 64-bit range"},
    {-0x1p63f, 1, -8.0f, "-2^63, the lowest 64-bit integer"},
    {0x1p70f, 1, 304.0f, "2^70"},
    {-0x1p70f, 1, -304.0f, "-2^70"},
    {-0x1p70f, 2, -248.0f, "-2^71"},
    {-0x1p70f, 3, -192.0f, "-3 * 2^70"},
    {0x1.000002p+100f, 1, 48.0f, "(2^23 + 1) * 2^77"},
    {0x1.000002p+100f, 3, 144.0f, "3 * (2^23 + 1) * 2^77"},
    {-0x1.000006p+113f, 1, -224.0f, "-(2^23 + 3) * 2^90"},
    {-0x1.000006p+113f, 2, -88.0f, "-(2^23 + 3) * 2^91"},
    {0x1p127f, 1, 128.0f, "2^127"},
    {-0x1p127f, 3, -24.0f, "-3 * 2^127"},
    {FLT_MAX, 1, 0.0f, "FLT_MAX = (2^24 - 1) * 2^104, a multiple of 360"},
    {FLT_MAX, 3, 0.0f, "3 * FLT_MAX, beyond the float range as a product"},
    {-FLT_MAX, 2, 0.0f, "-2 * FLT_MAX gives +0"},
};

}  // namespace

TEST(WholeDegreeTurn, RoundsAndReducesEveryFiniteAngle)
{
    for (const TurnCase& c : kCases) {
        const float r = WholeDegreeTurn(c.angle, c.factor);
        EXPECT_EQ(r, c.expected) << c.why << ": " << c.factor << " * " << c.angle;
        EXPECT_EQ(std::signbit(r), std::signbit(c.expected)) << c.why << ": sign of zero";
    }
}

// Wherever a 64-bit integer holds the rounded product, the result equals the
// truncating integer remainder of that integer.
TEST(WholeDegreeTurn, AgreesWithTheIntegerRemainderWhereThatIsDefined)
{
    for (int factor : {1, 2, 3}) {
        for (float angle = -3000.0f; angle <= 3000.0f; angle += 0.25f) {
            const long long n = std::llrint(static_cast<long double>(factor) * angle);
            ASSERT_EQ(WholeDegreeTurn(angle, factor), static_cast<float>(n % 360)) << factor << " * " << angle;
        }
        for (float angle : {1e9f, -1e9f, 123456789.0f, -0x1.fffffep+60f, 0x1.fffffep+60f}) {
            const long long n = std::llrint(static_cast<long double>(factor) * angle);
            EXPECT_EQ(WholeDegreeTurn(angle, factor), static_cast<float>(n % 360)) << factor << " * " << angle;
        }
    }
}

TEST(WholeDegreeTurn, NegativeAnglesRunFromMinus359ToZeroWithoutAJump)
{
    // Going backwards one degree at a time, each step turns one degree back
    // on the circle: -1, or +359 where -359 wraps to 0.
    float previous = WholeDegreeTurn(0.0f, 1);
    for (int a = -1; a >= -1000; --a) {
        const float r = WholeDegreeTurn(static_cast<float>(a), 1);
        EXPECT_GE(r, -359.0f);
        EXPECT_LE(r, 0.0f);
        const float step = r - previous;
        EXPECT_TRUE(step == -1.0f || step == 359.0f) << "at " << a << ": " << previous << " -> " << r;
        previous = r;
    }
}

TEST(WholeDegreeTurn, NotANumberStaysNotANumber)
{
    EXPECT_TRUE(std::isnan(WholeDegreeTurn(std::numeric_limits<float>::quiet_NaN(), 1)));
    EXPECT_TRUE(std::isnan(WholeDegreeTurn(std::numeric_limits<float>::infinity(), 2)));
}
