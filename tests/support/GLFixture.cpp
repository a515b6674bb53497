/*
 * Runs picture tests against an offscreen OpenGL context. SetUp builds the state and context,
 * Frame paints and copies the pixels into picture, and the probes and Dump read that copy, not the
 * framebuffer. A test that draws by itself must therefore refresh picture before probing. The free
 * functions act on the current context, so they need SetUp first.
 */
#include "GLFixture.h"

#include "render/RenderSetup.h"
#include "render/record/StateInForce.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>

std::ostream& operator<<(std::ostream& os, const RGB& c)
{
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

void GLFixture::SetUp()
{
    DemoState = TDemoState{};
    // The context about to be made starts from OpenGL's initial state.
    ResetStateInForce();
    gl = StartOffscreen(DemoState, 1920, 1080);
    inputs = FrameInputs{};
}

void GLFixture::TearDown()
{
    // Needs the context, so it comes before the reset; gl is still null if SetUp threw.
    if (gl) CheckGL("at the end of the test", false);
    gl.reset();
}

void GLFixture::CheckGL(const char* when, bool stacks)
{
    // Each glGetError call takes one flag, so the loop empties them all, allowed ones too, and
    // none is blamed on a later step.
    for (GLenum e; (e = glGetError()) != GL_NO_ERROR;)
        if (errorsAllowed == 0) ADD_FAILURE() << "OpenGL error 0x" << std::hex << e << std::dec << " " << when;
    if (!stacks) return;
    EXPECT_EQ(GetInt(GL_MODELVIEW_STACK_DEPTH), 1) << "modelview stack " << when;
    EXPECT_EQ(GetInt(GL_PROJECTION_STACK_DEPTH), 1) << "projection stack " << when;
}

// A count rather than a flag, so nested scopes work: errors fail again only at 0.
GLFixture::AllowGLErrors::AllowGLErrors(GLFixture& f) : fixture(f) { ++fixture.errorsAllowed; }

GLFixture::AllowGLErrors::~AllowGLErrors()
{
    while (glGetError() != GL_NO_ERROR) {}
    --fixture.errorsAllowed;
}

void GLFixture::Frame()
{
    inputs.ClientWidth = width;
    inputs.ClientHeight = height;
    // Filled only while 0, so a width the test chose stays.
    if (inputs.OuterWidth == 0) inputs.OuterWidth = width;
    FormPaint(DemoState, inputs, *gl);
    picture = gl->ReadRGB(width, height);
    CheckGL("after a frame", true);
}

void GLFixture::Tick()
{
    state::Timer1Timer(DemoState);
    Frame();
}

void GLFixture::Select(ExampleItem item) { ChooseExample(DemoState, inputs, item); }

RGB GLFixture::PixelAt(int x, int y) const
{
    EXPECT_TRUE(x >= 0 && y >= 0 && x < width && y < height) << "probe outside the picture: " << x << ", " << y;
    // EXPECT_TRUE does not return, so this guards the index; -1 equals no byte colour.
    if (x < 0 || y < 0 || x >= width || y >= height || picture.empty()) return {-1, -1, -1};
    // Flips y, as the top row is stored first: at 1200 x 600, pixel (5, 0) lies in row 599, index
    // (599 * 1200 + 5) * 3 = 2156415.
    const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 3;
    return {picture[i], picture[i + 1], picture[i + 2]};
}

RGB GLFixture::PixelAt(const testmath::WindowPoint& p) const
{
    return PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
}

void GLFixture::ExpectCleanGLState() const
{
    // Ignores errorsAllowed, so a pending error fails even inside AllowGLErrors.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(GetInt(GL_MODELVIEW_STACK_DEPTH), 1);
    EXPECT_EQ(GetInt(GL_PROJECTION_STACK_DEPTH), 1);
}

testmath::Mat4 GLFixture::FrameProjection() const
{
    // Reads Perspective now, so call it before changing that setting after a frame.
    return DemoState.Perspective ? testmath::FramePerspective(width, height) : testmath::FrameOrtho(width, height);
}

void GLFixture::Dump(const std::string& name) const
{
    const char* dir = std::getenv("WG_DUMP_DIR");
    if (!dir) return;
    const std::string path = std::string(dir) + "/" + name + ".ppm";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fprintf(f, "P6 %d %d 255\n", width, height);
        std::fwrite(picture.data(), 1, picture.size(), f);
        std::fclose(f);
    }
}

void PixelSpace(int w, int h)
{
    glViewport(0, 0, w, h);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, w, 0, h, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glColor3f(0, 0, 0);
}

bool Enabled(unsigned cap) { return glIsEnabled(cap) == GL_TRUE; }

std::array<float, 4> GetFloat4(unsigned pname)
{
    std::array<float, 4> v{};
    glGetFloatv(pname, v.data());
    return v;
}

float GetFloat(unsigned pname)
{
    GLfloat v = 0;
    glGetFloatv(pname, &v);
    return v;
}

int GetInt(unsigned pname)
{
    GLint v = 0;
    // Only for single-valued names: GL_POLYGON_MODE, for one, writes two integers.
    glGetIntegerv(pname, &v);
    return v;
}

std::array<float, 4> Material(unsigned face, unsigned pname)
{
    std::array<float, 4> v{};
    glGetMaterialfv(face, pname, v.data());
    return v;
}

std::array<float, 4> LightParam(unsigned light, unsigned pname)
{
    std::array<float, 4> v{};
    glGetLightfv(light, pname, v.data());
    return v;
}
