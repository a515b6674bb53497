// A fresh offscreen context with the program's creation steps run, and a
// fresh demonstration state, for each picture test. Every test fails on an
// OpenGL error, looked for after each Frame() and at the end of the test,
// and on a modelview or projection stack not at depth 1 after a frame.
#pragma once

#include "app/state/DemoState.h"
#include "render/Frame.h"
#include "support/Projection.h"
#include "tools/offscreen/OffscreenGL.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct RGB {
    int r, g, b;
    bool operator==(const RGB&) const = default;
};
std::ostream& operator<<(std::ostream& os, const RGB& c);

class GLFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Client area of the frames (at most 1920 x 1080).
    int width = 1200;
    int height = 600;
    FrameInputs inputs;  // Speed 1, values 0, sizes filled by Frame()

    // One frame of FormPaint at width x height, then the picture is read.
    void Frame();
    // One tick of the clock followed by a frame, as the timer does.
    void Tick();
    // Selects an example as its menu would: values reset, then the item.
    void Select(ExampleItem item);

    // The pixel at window coordinates (x from the left, y from the bottom),
    // from the picture of the last Frame().
    RGB PixelAt(int x, int y) const;
    RGB PixelAt(const testmath::WindowPoint& p) const;
    // How many pixels of the rectangle (lower-left x, y, w, h) match pred.
    template <class Pred>
    int Count(int x, int y, int w, int h, Pred pred) const
    {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (i >= 0 && j >= 0 && i < width && j < height && pred(PixelAt(i, j))) ++n;
        return n;
    }

    // No GL error since the last check, and both matrix stacks at depth 1.
    void ExpectCleanGLState() const;

    // While one lives, OpenGL errors fail nothing; they are cleared when it
    // ends. For a test that provokes errors on purpose.
    class AllowGLErrors {
    public:
        explicit AllowGLErrors(GLFixture& f);
        ~AllowGLErrors();
        AllowGLErrors(const AllowGLErrors&) = delete;
        AllowGLErrors& operator=(const AllowGLErrors&) = delete;

    private:
        GLFixture& fixture;
    };

    testmath::Mat4 FrameProjection() const;  // the frame's own projection

    // With WG_DUMP_DIR set, writes the last picture there as NAME.ppm, to
    // look at when a picture test fails.
    void Dump(const std::string& name) const;

    std::unique_ptr<OffscreenGL> gl;
    std::vector<std::uint8_t> picture;  // top row first, RGB

private:
    // Fails the test on any pending OpenGL error (unless allowed) and, with
    // stacks set, on a matrix stack not at depth 1.
    void CheckGL(const char* when, bool stacks);
    int errorsAllowed = 0;
};

// A cleared white picture of w x h pixels with one unit per pixel, origin at
// the lower left, lighting off and the colour black: for drawing tools alone.
void PixelSpace(int w, int h);

// GL state queries.
bool Enabled(unsigned cap);
std::array<float, 4> GetFloat4(unsigned pname);
float GetFloat(unsigned pname);
int GetInt(unsigned pname);
std::array<float, 4> Material(unsigned face, unsigned pname);
std::array<float, 4> LightParam(unsigned light, unsigned pname);

// The background colour of every frame but the solar system's.
inline constexpr RGB kBackground{255, 255, 230};

// Plain colours as the unlit faces and axes show them.
inline constexpr RGB kBlack{0, 0, 0};
inline constexpr RGB kRed{255, 0, 0};
inline constexpr RGB kGreen{0, 255, 0};
inline constexpr RGB kBlue{0, 0, 255};
inline constexpr RGB kYellow{255, 255, 0};
inline constexpr RGB kCyan{0, 255, 255};
inline constexpr RGB kMagenta{255, 0, 255};

// Dark enough to be black text or lines; the pure colours of the axis triad.
inline bool IsBlack(RGB c) { return c.r < 60 && c.g < 60 && c.b < 60; }
inline bool IsAxisRed(RGB c) { return c.r > 200 && c.g < 60 && c.b < 60; }
inline bool IsAxisGreen(RGB c) { return c.g > 200 && c.r < 60 && c.b < 60; }
inline bool IsAxisBlue(RGB c) { return c.b > 200 && c.r < 60 && c.g < 60; }
