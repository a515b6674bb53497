// Starting a program and waiting for it, as the benchmark does: the stream
// read, the exit code, the environment, the time bound and the early stop.
#include "tools/common/Monotonic.h"
#include "tools/common/Spawn.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace {

// Goes through the shell so that one line of script can write to both streams, read the
// environment and choose the exit code.
SpawnResult Shell(const char* script, const SpawnOptions& options = {})
{
    return Spawn({"/bin/sh", "-c", script}, options);
}

}  // namespace

TEST(Spawn, ReadsStandardOutputAndTheExitCode)
{
    const SpawnResult r = Shell("echo hello; echo aside >&2; exit 3");
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.output, "hello\n");
    EXPECT_TRUE(r.ExitedWith(3));
    EXPECT_FALSE(r.ExitedWith(0));
}

TEST(Spawn, ReadsStandardErrorWithItsEnvironmentAndNoStandardOutput)
{
    SpawnOptions o;
    // Stream 2 is the one captured, so "out" must not show up in the result.
    o.capture = 2;
    o.discardStdout = true;
    o.environment = {{"WG_SPAWN_TEST", "42"}};
    const SpawnResult r = Shell("echo out; echo \"err $WG_SPAWN_TEST\" >&2", o);
    EXPECT_EQ(r.output, "err 42\n");
    EXPECT_TRUE(r.ExitedWith(0));
}

TEST(Spawn, StopsAChildThatTakesTooLong)
{
    SpawnOptions o;
    o.seconds = 0.3;
    const double start = MonotonicSeconds();
    // exec turns the shell's own process into sleep, so the signal hits the sleeper itself and no
    // second process keeps the output open. The bound of 10 seconds is generous for a slow machine
    // yet well below the 30 of a full sleep.
    const SpawnResult r = Shell("echo begun; exec sleep 30", o);
    EXPECT_LT(MonotonicSeconds() - start, 10.0);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.output, "begun\n");
    EXPECT_FALSE(r.ExitedWith(0));
    ASSERT_TRUE(WIFSIGNALED(r.status));
    EXPECT_EQ(WTERMSIG(r.status), SIGKILL);
}

TEST(Spawn, StopsTheChildOnceWhatItWaitsForIsRead)
{
    SpawnOptions o;
    // The line break is part of the search, so a half-read line does not count.
    o.done = [](const std::string& text) { return text.find("ready\n") != std::string::npos; };
    o.stopSignal = SIGTERM;
    const double start = MonotonicSeconds();
    const SpawnResult r = Shell("echo ready; exec sleep 30", o);
    EXPECT_LT(MonotonicSeconds() - start, 10.0);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.output, "ready\n");
    ASSERT_TRUE(WIFSIGNALED(r.status));
    EXPECT_EQ(WTERMSIG(r.status), SIGTERM);
}

TEST(Spawn, AProgramThatCannotRunExitsWith127)
{
    // A program that cannot be run still counts as started; the exit code tells of the failure.
    const SpawnResult r = Spawn({"/nonexistent/wuerfelgeometrik-program"});
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.ExitedWith(127));
}
