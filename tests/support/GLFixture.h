// A fresh offscreen context with the program's creation steps run, and a
// fresh demonstration state, for each picture test.
#pragma once

#include "app/DemoState.h"
#include "render/Frame.h"
#include "tools/offscreen/OffscreenGL.h"
#include "support/Projection.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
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

    testmath::Mat4 FrameProjection() const;  // the frame's own projection

    std::unique_ptr<OffscreenGL> gl;
    std::vector<std::uint8_t> picture;  // top row first, RGB
};

// GL state queries.
bool Enabled(unsigned cap);
std::array<float, 4> GetFloat4(unsigned pname);
float GetFloat(unsigned pname);
int GetInt(unsigned pname);
std::array<float, 4> Material(unsigned face, unsigned pname);
std::array<float, 4> LightParam(unsigned light, unsigned pname);

// The background colour of every frame but the solar system's.
inline constexpr RGB kBackground{255, 255, 230};
