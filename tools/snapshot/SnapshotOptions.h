// The snapshot tool's command line.
#pragma once

#include "app/state/DemoState.h"
#include "render/record/ListedChangeText.h"

#include <optional>
#include <string>
#include <vector>

// A change of the frame's calls by a line of --explain (1-based): other
// arguments, the call left out, or the call swapped with the next line.
struct SnapshotChange : ListedChange {
    std::string given;  // the option and its value as given, for messages
};

struct SnapshotOptions {
    std::optional<ExampleItem> example;  // none: example 0
    std::string out;
    int width = 1920;
    int height = 1040;
    std::optional<int> outerWidth;  // default: width
    bool parallel = false;
    bool axes = false;
    int motion = 0;  // item of the motion radio group
    bool motionOff = false;
    int speed = 1;
    std::optional<ValueReset> values;  // default: what the example's menu sets
    std::vector<std::optional<ExampleItem>> after;
    long ticks = 0;
    int frames = 0;                       // 0: one picture in out; N: N tick frames
    int pixelRatio = 1;                   // device pixels per pixel: the PNG is size * ratio
    std::string explain;                  // the listing of the calls of the last frame, if not empty
    std::vector<SnapshotChange> changes;  // in the order given, for the frames written
};

// The largest --pixel-ratio, and the largest picture in device pixels.
constexpr int kMaxPixelRatio = 4;
constexpr int kMaxPictureSide = 8192;

// The most frames --frames writes: the numbers keep four digits.
constexpr int kMaxFrames = 9999;

// Parses argv; on a bad argument returns nothing and sets error to a one-line
// message that names the argument and what is wrong with it.
std::optional<SnapshotOptions> ParseSnapshotOptions(const std::vector<std::string>& args, std::string& error);

// "5.4" .. "5.25" to the menu item, "0" to none; false for anything else.
bool ParseExampleNumber(const std::string& text, std::optional<ExampleItem>& item);

// The file of frame `number` (1, 2, ...) of --frames: out without a ".png"
// ending, then "-0001.png".
std::string FramePath(const std::string& out, int number);

// The text of --help, with the example numbers of the table of the examples.
std::string SnapshotUsage();
