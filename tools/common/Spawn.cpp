/*
 * Runs one program as a child process and gathers what it writes to one stream. The child puts the
 * pipe's write end on that stream before it becomes the program, while the parent reads the other
 * end until the stream ends, the caller's condition holds or the time is up. After an early stop
 * the child is sent a signal; either way it is then waited for, so its status is filled in.
 */
#include "Spawn.h"

#include "tools/common/Monotonic.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

bool SpawnResult::ExitedWith(int code) const
{
    // WEXITSTATUS means something only after WIFEXITED, so a child ended by a signal fits no code,
    // not even 0.
    return started && !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == code;
}

namespace {

// Reads fd until its end, until done(text so far) holds, or until the
// deadline (MonotonicSeconds), which sets timedOut.
std::string ReadUntil(int fd, double deadline, bool& timedOut, const std::function<bool(const std::string&)>& done)
{
    std::string text;
    timedOut = false;
    for (char buf[4096]; !(done && done(text));) {
        pollfd p{fd, POLLIN, 0};
        // Less than a millisecond left truncates to 0 and counts as out of time.
        const int left = static_cast<int>((deadline - MonotonicSeconds()) * 1000.0);
        if (left <= 0 || poll(&p, 1, left) == 0) {
            timedOut = true;
            break;
        }
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace

SpawnResult Spawn(const std::vector<std::string>& argv, const SpawnOptions& options)
{
    SpawnResult result;
    const double deadline = MonotonicSeconds() + options.seconds;
    int pipeFds[2];
    if (argv.empty() || pipe(pipeFds) != 0) return result;
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return result;
    }
    if (pid == 0) {
        dup2(pipeFds[1], options.capture);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (options.discardStdout) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, 1);
        }
        for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        std::fprintf(stderr, "cannot start %s: %s\n", args[0], std::strerror(errno));
        // _exit leaves the stdio buffers copied from the parent unflushed, so its pending output
        // does not appear twice.
        _exit(127);
    }
    result.started = true;
    // While the parent held a write end open, the pipe would never report its end.
    close(pipeFds[1]);
    result.output = ReadUntil(pipeFds[0], deadline, result.timedOut, options.done);
    close(pipeFds[0]);
    if (result.timedOut || (options.done && options.done(result.output))) kill(pid, options.stopSignal);
    while (waitpid(pid, &result.status, 0) < 0 && errno == EINTR) {}
    return result;
}
