/*
 * Renders one frame, then reads pixels back: the background near a corner, and enough black for
 * the title around the place its anchor projects to.
 */
#include "support/GLFixture.h"

#include <GL/gl.h>

using namespace testmath;

TEST_F(GLFixture, EmptyExampleShowsBackgroundAndTitle)
{
    Frame();
    EXPECT_EQ(PixelAt(5, 5), kBackground);
    const WindowPoint title = Project(-7, 10, 0, FramePerspective(width, height), FrameCamera(), {0, 0, width, height});
    const int black = Count(static_cast<int>(title.x), static_cast<int>(title.y) - 2, 250, 18,
                            [](RGB c) { return c == RGB{0, 0, 0}; });
    EXPECT_GT(black, 100);
    ExpectCleanGLState();
}
