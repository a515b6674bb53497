// An OpenGL context on an offscreen X surface (a GLX pbuffer), with the same
// kind of pixel format as the program's window: RGBA, double-buffered where
// the server offers it, depth as close to 32 bits as there is, no stencil.
// Used by the snapshot tool, the soak run and the picture tests.
#pragma once

#include "render/Frame.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

struct OffscreenGLImpl;

class OffscreenGL : public FrameSurface {
public:
    // Opens the display named by DISPLAY and a pbuffer of maxWidth x
    // maxHeight pixels, and makes the context current; throws
    // std::runtime_error with a readable text when any step fails.
    OffscreenGL(int maxWidth, int maxHeight);
    ~OffscreenGL() override;
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    // Nothing to show offscreen: the picture stays in the draw buffer.
    void SwapBuffers() override {}

    int MaxWidth() const { return maxWidth_; }
    int MaxHeight() const { return maxHeight_; }

    // The lower-left width x height pixels of the draw buffer as RGB bytes,
    // top row first. Leaves the pixel pack state as found.
    std::vector<std::uint8_t> ReadRGB(int width, int height) const;

    // Depth bits of the chosen format.
    int DepthBits() const { return depthBits_; }

private:
    void Release();
    OffscreenGLImpl* impl_ = nullptr;
    int maxWidth_ = 0;
    int maxHeight_ = 0;
    int depthBits_ = 0;
};

// The start-up of the offscreen programs and the picture tests: a context of
// width x height made current, then the program's creation steps on s
// (StartDrawing). Throws as the constructor does.
std::unique_ptr<OffscreenGL> StartOffscreen(TDemoState& s, int width, int height, double pixelRatio = 1.0);
