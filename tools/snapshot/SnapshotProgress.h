// The progress line of long runs of the snapshot tool: on standard error, only
// when that is a terminal and the ticks and frames will take more than about
// a second; cleared when the work ends or is interrupted.
#pragma once

#include <chrono>
#include <string>

// What the line says and when, apart from any terminal. Times are seconds
// since the work began; the ticks come first, then the frames.
class ProgressEstimate {
public:
    ProgressEstimate(long long ticks, long long frames);

    // One more tick or frame done at time `now`.
    void Step(double now);

    long long Done() const { return done_; }
    long long Total() const { return ticks_ + frames_; }

    // Seconds still to go: the ticks left at the ticks' pace so far and the
    // frames left at the frames' pace (at the ticks' pace until a frame is
    // done). Negative while nothing is done.
    double SecondsLeft() const;

    // Whether the work, judged once a quarter of a second has passed, takes
    // more than about a second in all and has a noticeable part still to go.
    bool WorthShowing(double now) const;

private:
    long long ticks_;
    long long frames_;
    long long done_ = 0;
    double tickTime_ = 0;   // seconds spent on the ticks done
    double frameTime_ = 0;  // seconds spent on the frames done
    double last_ = 0;
};

// "7 s", "3 min 05 s", "2 h 07 min", "1157 d 09 h"; at least one second.
std::string FormatDuration(double seconds);

// "1234 of 5020 frames (24.5 %), about 5 s left"; the percentage is rounded
// down, so that 100.0 means all done.
std::string ProgressLine(long long done, long long total, double secondsLeft);

// The line on standard error.
class SnapshotProgress {
public:
    SnapshotProgress(long long ticks, long long frames);
    ~SnapshotProgress();
    SnapshotProgress(const SnapshotProgress&) = delete;
    SnapshotProgress& operator=(const SnapshotProgress&) = delete;

    // One tick or frame done.
    void Step();
    // Clears the line, if one is shown; nothing is shown after this.
    void Finish();

private:
    double Now() const;
    void Draw();

    ProgressEstimate estimate_;
    std::chrono::steady_clock::time_point start_;
    bool terminal_;
    bool shown_ = false;
    double lastDraw_ = 0;
};
