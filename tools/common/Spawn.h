// The one way the tools start a program of their own and wait for it: a
// child process with one of its output streams read into a string, bounded
// in time, and stopped once the caller has read what it waited for.
#pragma once

#include <csignal>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct SpawnOptions {
    // The child's stream that is read: 1 (standard output) or 2 (standard
    // error). The other stays the parent's, or goes to /dev/null with
    // discardStdout when standard error is read.
    int capture = 1;
    bool discardStdout = false;
    // Set in the child's environment before it starts.
    std::vector<std::pair<std::string, std::string>> environment;
    // The most time given to it, in seconds.
    double seconds = 120;
    // Reading stops once this holds for what was read so far.
    std::function<bool(const std::string&)> done;
    // Sent to the child when reading stops before the stream's end (done, or
    // out of time); then it is waited for.
    int stopSignal = SIGKILL;
};

struct SpawnResult {
    bool started = false;   // the process was made (a program that cannot run exits 127)
    bool timedOut = false;  // out of time before the stream ended or done held
    int status = 0;         // as waitpid gives it
    std::string output;     // what was read

    // Ended by itself, in time, with this exit code.
    bool ExitedWith(int code) const;
};

// Runs argv[0] (a path) with the arguments argv[1..].
SpawnResult Spawn(const std::vector<std::string>& argv, const SpawnOptions& options = {});
