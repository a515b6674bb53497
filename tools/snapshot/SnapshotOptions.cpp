#include "SnapshotOptions.h"

#include "tools/common/ParseInt.h"

#include <cstdint>
#include <cstdio>
#include <limits>

const char* const kSnapshotUsage =
    "Usage: wuerfelgeometrik-snapshot [options] EXAMPLE\n"
    "  EXAMPLE              example number as in the menu: 5.4 5.7 5.10 5.19 5.20 5.21 5.22 5.23 5.24 5.25, or 0 for "
    "none\n"
    "  --out FILE           PNG file to write (required): the client area, RGB, top row first\n"
    "  --size WxH           client area size in pixels of a 96-dpi screen (default 1920x1040)\n"
    "  --outer-width N      outer width of the main window, used for the label lines of 5.10, 5.20, 5.21 (default: W)\n"
    "  --parallel           parallel projection (default: perspective)\n"
    "  --axes               axis triad on\n"
    "  --motion M           none | x | y | z | all: the motion radio group's item (default none)\n"
    "  --motion-off         the motion check box cleared\n"
    "  --speed N            speed field (default 1)\n"
    "  --values V1,V2,V3    the three value fields (default: 1,1,1 for 5.4 and 5.7, else 0,0,0: what opening that "
    "example's menu sets)\n"
    "  --after LIST         comma-separated example numbers, each selected and drawn for one frame, in order, before "
    "EXAMPLE\n"
    "  --ticks N            clock ticks with EXAMPLE selected (default 0); each tick advances the clock and draws a "
    "frame\n"
    "  --frames N           write N successive tick frames (after --ticks) as FILE-0001.png .. FILE-NNNN.png,\n"
    "                       FILE being --out without .png; each advances the clock and draws (1 to 9999)\n"
    "  --pixel-ratio N      device pixel ratio 1 to 4 (default 1): the picture as a high-resolution screen with\n"
    "                       that ratio shows it, sharp and N times as large: the PNG is (N*W)x(N*H)\n"
    "  --explain FILE       write the calls of the frame written last (its matrix calls and what it draws, as the\n"
    "                       window \"Transformationen\" lists them) to FILE as UTF-8 text\n"
    "  --help               this text\n"
    "  --version            the version\n";

namespace {

std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

bool ParseExampleNumber(const std::string& text, std::optional<ExampleItem>& item)
{
    if (text == "0") {
        item.reset();
        return true;
    }
    const ExampleInfo* e = FindExample(text);
    if (!e) return false;
    item = e->Item;
    return true;
}

std::string FramePath(const std::string& out, int number)
{
    std::string stem = out;
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
    char digits[16];
    std::snprintf(digits, sizeof digits, "-%04d.png", number);
    return stem + digits;
}

std::optional<SnapshotOptions> ParseSnapshotOptions(const std::vector<std::string>& args, std::string& error)
{
    SnapshotOptions o;
    bool haveExample = false;
    auto bad = [&](const std::string& message) {
        error = message;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--parallel") {
            o.parallel = true;
        } else if (a == "--axes") {
            o.axes = true;
        } else if (a == "--motion-off") {
            o.motionOff = true;
        } else if (a == "--out") {
            if (!value(v) || v.empty()) return bad("--out needs a file name");
            o.out = v;
        } else if (a == "--size") {
            if (!value(v)) return bad("--size needs WxH");
            const auto parts = Split(v, 'x');
            if (parts.size() != 2 || !ParseInt(parts[0], o.width) || !ParseInt(parts[1], o.height))
                return bad("malformed size '" + v + "' (expected WxH, e.g. 1920x1040)");
            if (o.width <= 0 || o.height <= 0) return bad("the size must be positive: '" + v + "'");
            if (o.width > kMaxPictureSide || o.height > kMaxPictureSide)
                return bad("the size is at most 8192x8192: '" + v + "'");
        } else if (a == "--outer-width") {
            int w = 0;
            if (!value(v) || !ParseInt(v, w) || w < 0) return bad("malformed outer width '" + v + "'");
            o.outerWidth = w;
        } else if (a == "--motion") {
            static const char* const kItems[] = {"none", "x", "y", "z", "all"};
            if (!value(v)) return bad("--motion needs none, x, y, z or all");
            int found = -1;
            for (int k = 0; k < 5; ++k)
                if (v == kItems[k]) found = k;
            if (found < 0) return bad("unknown motion '" + v + "' (none, x, y, z or all)");
            o.motion = found;
        } else if (a == "--speed") {
            if (!value(v) || !ParseInt(v, o.speed)) return bad("malformed speed '" + v + "'");
        } else if (a == "--values") {
            if (!value(v)) return bad("--values needs V1,V2,V3");
            const auto parts = Split(v, ',');
            ValueReset r{};
            if (parts.size() != 3 || !ParseInt(parts[0], r.Wert1) || !ParseInt(parts[1], r.Wert2) ||
                !ParseInt(parts[2], r.Wert3))
                return bad("malformed values '" + v + "' (expected V1,V2,V3)");
            o.values = r;
        } else if (a == "--after") {
            if (!value(v)) return bad("--after needs a list of example numbers");
            for (const std::string& number : Split(v, ',')) {
                std::optional<ExampleItem> item;
                if (!ParseExampleNumber(number, item)) return bad("unknown example '" + number + "' in --after");
                o.after.push_back(item);
            }
        } else if (a == "--ticks") {
            if (!value(v) || !ParseInt(v, o.ticks) || o.ticks < 0) return bad("malformed tick count '" + v + "'");
        } else if (a == "--frames") {
            if (!value(v) || !ParseInt(v, o.frames) || o.frames < 1 || o.frames > kMaxFrames)
                return bad("malformed frame count '" + v + "' (1 to 9999)");
        } else if (a == "--pixel-ratio") {
            if (!value(v) || !ParseInt(v, o.pixelRatio) || o.pixelRatio < 1 || o.pixelRatio > kMaxPixelRatio)
                return bad("malformed pixel ratio '" + v + "' (1 to 4)");
        } else if (a == "--explain") {
            if (!value(v) || v.empty()) return bad("--explain needs a file name");
            o.explain = v;
        } else if (!a.empty() && a[0] == '-' && a != "0") {
            return bad("unknown option '" + a + "'");
        } else {
            if (haveExample) return bad("more than one example given: '" + a + "'");
            if (!ParseExampleNumber(a, o.example)) return bad("unknown example '" + a + "'");
            haveExample = true;
        }
    }
    if (!haveExample) return bad("no example given");
    if (o.out.empty()) return bad("--out FILE is required");
    if (o.width > kMaxPictureSide / o.pixelRatio || o.height > kMaxPictureSide / o.pixelRatio)
        return bad("the picture (size times pixel ratio) is at most 8192x8192");
    return o;
}
