// Once an example runs, its frames take nothing from the C++ heap: whatever a
// frame needs is made once, before the first frame. Every operator new of
// the process is counted while the frames are drawn (this executable
// replaces the global operator new for it).
#include "support/ExampleNames.h"
#include "support/GLFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

class FrameAllocationTest : public GLFixture, public ::testing::WithParamInterface<ExampleItem> {};

TEST_P(FrameAllocationTest, FramesOfARunningExampleAllocateNothing)
{
    width = 1920;
    height = 1040;
    Select(GetParam());
    state::RadioGroup1Click(DemoState, 4);          // motion about all axes
    ASSERT_TRUE(state::CheckBox1Click(DemoState));  // with the axes
    // The first frames of an example set up the renderer's own state.
    for (int i = 0; i < 30; ++i) Tick();

    inputs.ClientWidth = width;
    inputs.ClientHeight = height;
    inputs.OuterWidth = width;
    allocations = 0;
    counting = true;
    for (int i = 0; i < 30; ++i) {
        state::Timer1Timer(DemoState);
        FormPaint(DemoState, inputs, *gl);
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0) << "operator new calls in 30 frames";

    // The frames were drawn: the picture is not the bare background.
    Frame();
    EXPECT_GT(Count(0, 0, width, height, [](RGB c) { return !(c == kBackground); }), 1000);
    ExpectCleanGLState();
}

INSTANTIATE_TEST_SUITE_P(AllExamples, FrameAllocationTest, ::testing::ValuesIn(AllExampleItems()),
                         [](const auto& info) { return ExampleTestName(info.param); });

}  // namespace
