#include "SnapshotOptions.h"

#include "LanguageOption.h"
#include "app/state/LinkWords.h"
#include "app/state/texts/Texts.h"
#include "render/record/ListingNumber.h"
#include "render/record/RefusalText.h"
#include "tools/common/ParseInt.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>

std::string SnapshotUsage()
{
    std::string usage = Text("tool.usage.head");
    for (const ExampleInfo& e : kExamples) {
        usage += ' ';
        usage += e.Number;
    }
    return usage + Text("tool.usage.options") + OptionValueList(kMotionValues, " | ", " | ") + Text("tool.usage.more");
}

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

// A whole number of an option from lo to hi. The message says whether the
// text is no whole number (expected: what is) or one out of range.
template <class Int>
bool ReadNumber(const std::string& what, const std::string& text, Int lo, Int hi, Int& value, std::string& error,
                const std::string& shown, const std::string& expected, const std::string& range)
{
    switch (ReadInt(text, lo, hi, value)) {
    case IntText::Read: return true;
    case IntText::Malformed: error = "malformed " + what + " '" + shown + "' (" + expected + ")"; return false;
    case IntText::OutOfRange: error = what + " '" + shown + "' out of range (" + range + ")"; return false;
    }
    return false;
}

// A picture type other than PNG, by a file name's ending.
bool OtherPictureType(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    std::string ending = name.substr(dot + 1);
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const char* const kOthers[] = {"jpg",  "jpeg", "jpe", "jfif", "gif", "bmp", "dib", "tif", "tiff", "webp",
                                          "ppm",  "pgm",  "pbm", "pnm",  "xpm", "xbm", "ico", "svg", "tga",  "heic",
                                          "heif", "avif", "jxl", "jp2",  "pcx", "psd", "exr", "hdr"};
    for (const char* other : kOthers)
        if (ending == other) return true;
    return false;
}

// Where a name leads (through links, . and ..), also for a file that does
// not exist yet.
std::filesystem::path Canonical(const std::filesystem::path& p)
{
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(p, ec).lexically_normal();
    const auto c = std::filesystem::weakly_canonical(absolute, ec);
    return ec ? absolute : c;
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
    constexpr int kIntMin = std::numeric_limits<int>::min(), kIntMax = std::numeric_limits<int>::max();
    const std::string anyInt = std::to_string(kIntMin) + " to " + std::to_string(kIntMax);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        // The option's value as a whole number from lo to hi.
        auto number = [&](const std::string& what, const std::string& v, auto lo, auto hi, auto& target,
                          const std::string& expected, const std::string& range) {
            return ReadNumber(what, v, lo, hi, target, error, v, expected, range);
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
            if (OtherPictureType(v))
                return bad("--out '" + v + "': the tool writes PNG only (give a name ending in .png)");
            o.out = v;
        } else if (a == "--size") {
            if (!value(v)) return bad("--size needs WxH");
            const auto parts = Split(v, 'x');
            const char* expected = "expected WxH, e.g. 1920x1040";
            if (parts.size() != 2) return bad("malformed size '" + v + "' (" + expected + ")");
            for (int k = 0; k < 2; ++k)
                if (!ReadNumber("size", parts[k], 1, kMaxPictureSide, k == 0 ? o.width : o.height, error, v, expected,
                                "1 to 8192 each way"))
                    return std::nullopt;
        } else if (a == "--outer-width") {
            int w = 0;
            if (!value(v)) return bad("--outer-width needs a number");
            if (!number("outer width", v, 0, kIntMax, w, "a whole number", "0 or more")) return std::nullopt;
            o.outerWidth = w;
        } else if (a == "--motion") {
            const std::string items = OptionValueList(kMotionValues, ", ", " or ");
            if (!value(v)) return bad("--motion needs " + items);
            const LinkValueName* found = FindLinkValue(kMotionValues, v, true);
            if (!found) return bad("unknown motion '" + v + "' (" + items + ")");
            o.motion = found->item;
        } else if (a == "--speed") {
            if (!value(v)) return bad("--speed needs a number");
            if (!number("speed", v, kIntMin, kIntMax, o.speed, "a whole number", anyInt)) return std::nullopt;
        } else if (a == "--values") {
            if (!value(v)) return bad("--values needs V1,V2,V3");
            const auto parts = Split(v, ',');
            const char* expected = "expected V1,V2,V3";
            if (parts.size() != 3) return bad("malformed values '" + v + "' (" + expected + ")");
            ValueReset r{};
            int* fields[] = {&r.Wert1, &r.Wert2, &r.Wert3};
            for (int k = 0; k < 3; ++k)
                if (!ReadNumber("values", parts[k], kIntMin, kIntMax, *fields[k], error, v, expected, "each " + anyInt))
                    return std::nullopt;
            o.values = r;
        } else if (a == "--after") {
            if (!value(v)) return bad("--after needs a list of example numbers");
            for (const std::string& n : Split(v, ',')) {
                std::optional<ExampleItem> item;
                if (!ParseExampleNumber(n, item)) return bad("unknown example '" + n + "' in --after");
                o.after.push_back(item);
            }
        } else if (a == "--ticks") {
            if (!value(v)) return bad("--ticks needs a number");
            if (!number("tick count", v, 0L, std::numeric_limits<long>::max(), o.ticks, "a whole number", "0 or more"))
                return std::nullopt;
        } else if (a == "--frames") {
            if (!value(v)) return bad("--frames needs a number");
            if (!number("frame count", v, 1, kMaxFrames, o.frames, "a whole number from 1 to 9999", "1 to 9999"))
                return std::nullopt;
        } else if (a == "--pixel-ratio") {
            if (!value(v)) return bad("--pixel-ratio needs a number");
            if (!number("pixel ratio", v, 1, kMaxPixelRatio, o.pixelRatio, "a whole number from 1 to 4", "1 to 4"))
                return std::nullopt;
        } else if (a == "--explain") {
            if (!value(v) || v.empty()) return bad("--explain needs a file name");
            o.explain = v;
        } else if (a == "--language") {
            if (!ReadLanguage(value(v) ? &v : nullptr, error)) return std::nullopt;
        } else if (a == "--change" || a == "--drop" || a == "--swap") {
            SnapshotChange c;
            c.kind = a == "--change" ? SnapshotChange::Change
                     : a == "--drop" ? SnapshotChange::Drop
                                     : SnapshotChange::Swap;
            if (!value(v))
                return bad(a + (c.kind == SnapshotChange::Change ? " needs LINE:ARGS" : " needs a line number"));
            c.given = a + " '" + v + "'";
            switch (ReadListedChange(c.kind, v, c)) {
            case ListedText::Read: break;
            case ListedText::Malformed:
                return bad("malformed change '" + v + "' (expected LINE:ARGS, e.g. 20:3,1.1,1.1)");
            case ListedText::LineMalformed: return bad("malformed line '" + v + "' (a line number of --explain)");
            case ListedText::LineOutOfRange:
                return bad("line '" + v + "' out of range (1 to " + std::to_string(kIntMax) + ")");
            }
            if (c.line < 1) {
                ChangeRefusal none;
                none.row = ListingRow(c.line);
                return bad(c.given + ": " + EnglishText(none));
            }
            o.changes.push_back(c);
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
    if (!o.explain.empty()) {
        // The listing never takes the place of a picture it explains.
        namespace fs = std::filesystem;
        const fs::path explain = Canonical(o.explain), out(o.out);
        const fs::path dir = Canonical(out.has_parent_path() ? out.parent_path() : fs::path("."));
        for (int k = 1; k <= std::max(o.frames, 1); ++k) {
            const std::string name = o.frames > 0 ? FramePath(out.filename().string(), k) : out.filename().string();
            if (explain == Canonical(dir / name))
                return bad("--explain '" + o.explain + "' names the file of a picture ('" +
                           (o.frames > 0 ? FramePath(o.out, k) : o.out) + "')");
        }
    }
    return o;
}
