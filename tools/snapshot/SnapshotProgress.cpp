/*
 * Times the work step by step, predicts what is left and redraws one status line in place on
 * standard error. Each finished tick or frame goes to the estimate, which holds the line back
 * until the run proves long enough; after that, redraws come at least 0.2 s apart. Drawing and the
 * signal handler share lineLength, the width now on screen, so that either can blank it. The
 * handlers go in just before the first line is drawn, and finishing, which destruction also does,
 * puts the previous ones back.
 */
#include "SnapshotProgress.h"

#include "ToolMessage.h"

#include <sys/ioctl.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>

ProgressEstimate::ProgressEstimate(long long ticks, long long frames)
    : ticks_(std::max(0LL, ticks)),
      frames_(std::max(0LL, frames))
{}

void ProgressEstimate::Step(double now)
{
    const double spent = now - last_;
    last_ = now;
    // done_ still excludes this step: with ticks_ = 2, steps one and two count as ticks and step
    // three as a frame.
    if (done_ < ticks_)
        tickTime_ += spent;
    else
        frameTime_ += spent;
    ++done_;
}

double ProgressEstimate::SecondsLeft() const
{
    if (done_ == 0) return -1;
    const long long ticksDone = std::min(done_, ticks_);
    const long long framesDone = done_ - ticksDone;
    // Since done_ is not 0 here, at least one kind has been done, so neither pace divides by zero.
    // With 4 of 10 ticks done in 2 s and 5 frames to come, both paces are 0.5 s and 5.5 s are
    // left.
    const double framePace = framesDone > 0 ? frameTime_ / framesDone : tickTime_ / ticksDone;
    const double tickPace = ticksDone > 0 ? tickTime_ / ticksDone : framePace;
    return (ticks_ - ticksDone) * tickPace + (frames_ - framesDone) * framePace;
}

bool ProgressEstimate::WorthShowing(double now) const
{
    if (now < 0.25 || done_ == 0) return false;
    const double left = SecondsLeft();
    return now + left > 1.0 && left > 0.25;
}

std::string FormatDuration(double seconds)
{
    // Rounding up comes before choosing the unit, so 59.2 becomes 60 and prints as "1 min 00 s",
    // not "60 s".
    const long long s = std::max(1LL, static_cast<long long>(std::ceil(seconds)));
    char text[64];
    if (s < 60)
        std::snprintf(text, sizeof text, "%lld s", s);
    else if (s < 3600)
        std::snprintf(text, sizeof text, "%lld min %02lld s", s / 60, s % 60);
    else if (s < 86400)
        std::snprintf(text, sizeof text, "%lld h %02lld min", s / 3600, s % 3600 / 60);
    else
        std::snprintf(text, sizeof text, "%lld d %02lld h", s / 86400, s % 86400 / 3600);
    return text;
}

std::string ProgressLine(long long done, long long total, double secondsLeft)
{
    // Integer tenths of a percent: 1234 of 5020 gives 245, shown as 24.5. A total of 0 counts as
    // complete instead of being divided by.
    const long long permille = total > 0 ? done * 1000 / total : 1000;
    const std::string percent = std::to_string(permille / 10) + '.' + std::to_string(permille % 10);
    return Message("tool.progress",
                   {std::to_string(done), std::to_string(total), percent, FormatDuration(secondsLeft)});
}

namespace {

// What a signal handler needs to clear the line: its length, and blanks.
volatile std::sig_atomic_t lineLength = 0;
char blanks[512];
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGQUIT};
struct sigaction previous[std::size(kSignals)];
bool handlersInstalled = false;

void ClearLine()
{
    const int length = lineLength;
    const int n = std::min<int>(length, static_cast<int>(sizeof blanks));
    // This also runs inside the signal handler, so it uses plain write and a ready-made buffer,
    // with no stdio or allocation.
    ssize_t unused = write(STDERR_FILENO, "\r", 1);
    unused = write(STDERR_FILENO, blanks, n);
    unused = write(STDERR_FILENO, "\r", 1);
    (void)unused;
    lineLength = 0;
}

void RestoreHandlers()
{
    if (!handlersInstalled) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous[i], nullptr);
    handlersInstalled = false;
}

// Ctrl-C and the like: the line goes, then the signal does what it did before.
void OnSignal(int sig)
{
    ClearLine();
    // The old action must be back before raise, or the signal would come here again. It is blocked
    // while this handler runs, so it takes effect on return.
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (kSignals[i] == sig) sigaction(sig, &previous[i], nullptr);
    raise(sig);
}

void InstallHandlers()
{
    // Filled before any handler is installed, because a signal may need the blanks at once.
    std::memset(blanks, ' ', sizeof blanks);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        // A signal the caller ignores (nohup, a background job) stays ignored.
        if (previous[i].sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        sigaction(kSignals[i], &action, nullptr);
    }
    handlersInstalled = true;
}

int TerminalWidth()
{
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 1) return size.ws_col;
    return 80;
}

}  // namespace

SnapshotProgress::SnapshotProgress(long long ticks, long long frames)
    : estimate_(ticks, frames),
      start_(std::chrono::steady_clock::now()),
      terminal_(isatty(STDERR_FILENO) == 1)
{}

SnapshotProgress::~SnapshotProgress() { Finish(); }

double SnapshotProgress::Now() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SnapshotProgress::Step()
{
    if (!terminal_) return;
    const double now = Now();
    estimate_.Step(now);
    if (!shown_) {
        if (!estimate_.WorthShowing(now)) return;
        shown_ = true;
        InstallHandlers();
    } else if (now - lastDraw_ < 0.2) {
        return;
    }
    lastDraw_ = now;
    Draw();
}

void SnapshotProgress::Draw()
{
    std::string line = ProgressLine(estimate_.Done(), estimate_.Total(), estimate_.SecondsLeft());
    // Never wider than the terminal: a wrapped line could not be redrawn in place.
    const std::size_t width = std::min<std::size_t>(TerminalWidth() - 1, sizeof blanks);
    if (line.size() > width) line.resize(width);
    const std::size_t before = static_cast<std::size_t>(lineLength);
    std::string text = "\r" + line;
    // Blanks cover the tail of a longer previous line: 50 characters followed by 47 add 3.
    if (before > line.size()) text.append(before - line.size(), ' ');
    lineLength = static_cast<std::sig_atomic_t>(line.size());
    ssize_t unused = write(STDERR_FILENO, text.data(), text.size());
    (void)unused;
}

void SnapshotProgress::Finish()
{
    if (shown_) {
        ClearLine();
        RestoreHandlers();
    }
    shown_ = false;
    // Makes later steps return at once, so no handler is installed again.
    terminal_ = false;
}
