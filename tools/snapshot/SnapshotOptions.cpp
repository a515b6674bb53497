/*
 * Turns the snapshot tool's arguments into one options record, or into a single message about the
 * first thing wrong. The arguments are read once from left to right, each option taking its value
 * from the argument after it, and a bad one ends the reading at once. Rules that join several
 * options, such as picture size with pixel ratio or the listing's path with the pictures' names,
 * wait until the loop is over, so the order of the options does not matter to them. A --language
 * changes the language of the whole program as soon as it is read.
 */
#include "SnapshotOptions.h"

#include "LanguageOption.h"
#include "ToolMessage.h"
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
    return usage + Text("tool.usage.options") + OptionValueList(kMotionValues, " | ", " | ") +
           Message("tool.usage.more", {Text("listing.copy"), Text("listing.title"), Text("listing.state")});
}

namespace {

std::vector<std::string> Split(const std::string& text, char sep)
{
    // Empty parts are kept, so the result has one part more than there are separators: "640x"
    // gives "640" and "", and an empty text gives one empty part. Callers can therefore check the
    // number of parts first and leave an empty one to the number reader.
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
    // ReadInt writes value only when it reads a number in range, so a failure leaves the target as
    // it was. The message quotes shown, the option's whole text, and not the part that failed: for
    // "800xabc" the user sees all of it.
    switch (ReadInt(text, lo, hi, value)) {
    case IntText::Read: return true;
    case IntText::Malformed: error = Message("tool.error.malformed", {what, shown, expected}); return false;
    case IntText::OutOfRange: error = Message("tool.error.range", {what, shown, range}); return false;
    }
    return false;
}

// A picture type other than PNG, by a file name's ending.
bool OtherPictureType(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    // A name without a dot, or with its only dot in front as in ".jpg", has no ending and is
    // accepted.
    if (dot == std::string::npos || dot == 0) return false;
    std::string ending = name.substr(dot + 1);
    // tolower is undefined for negative values other than EOF, which a plain char beyond ASCII can
    // be; hence the step through unsigned char.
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
    // Made absolute first, because weakly_canonical may leave a relative name relative when
    // nothing of it exists, and two spellings of one file would then compare as different. If the
    // links cannot be followed, the absolute form has to do.
    const auto absolute = std::filesystem::absolute(p, ec).lexically_normal();
    const auto c = std::filesystem::weakly_canonical(absolute, ec);
    return ec ? absolute : c;
}

}  // namespace

bool ParseExampleNumber(const std::string& text, std::optional<ExampleItem>& item)
{
    // "0" is a valid choice that means no example: it empties item and succeeds. An unknown number
    // returns false and leaves item untouched.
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
    // "cube.png" and "cube" both give "cube-0007.png" for frame 7. A name that is nothing but
    // ".png" is kept whole, so the stem is never empty because of the cut.
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
    char digits[16];
    // Four digits are a minimum, so frame 12345 keeps all five. The largest int needs exactly the
    // 16 bytes: a dash, ten digits, ".png" and the closing zero.
    std::snprintf(digits, sizeof digits, "-%04d.png", number);
    return stem + digits;
}

std::optional<SnapshotOptions> ParseSnapshotOptions(const std::vector<std::string>& args, std::string& error)
{
    SnapshotOptions o;
    // Needed beside o.example, which is empty both before an example is given and after "0".
    bool haveExample = false;
    // Returns nullopt so that a branch can set the message and leave the function in one
    // statement.
    auto bad = [&](const std::string& message) {
        error = message;
        return std::nullopt;
    };
    constexpr int kIntMin = std::numeric_limits<int>::min(), kIntMax = std::numeric_limits<int>::max();
    const std::string anyInt = Message("tool.range.from.to", {std::to_string(kIntMin), std::to_string(kIntMax)});
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it. That is how the -5
        // in "--speed -5" becomes a value and never reaches the check for unknown options. With
        // nothing left, v stays empty.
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
            if (!value(v) || v.empty()) return bad(Message("tool.error.out.missing"));
            if (OtherPictureType(v))
                return bad(Message("tool.error.out.type", {v}));
            o.out = v;
        } else if (a == "--size") {
            if (!value(v)) return bad(Message("tool.error.size.missing"));
            const auto parts = Split(v, 'x');
            const std::string what = Text("tool.what.size"), expected = Text("tool.expected.size");
            if (parts.size() != 2) return bad(Message("tool.error.malformed", {what, v, expected}));
            // Width comes first, then height, each at least 1; the first bad one ends the reading
            // with its message already in error.
            for (int k = 0; k < 2; ++k)
                if (!ReadNumber(what, parts[k], 1, kMaxPictureSide, k == 0 ? o.width : o.height, error, v, expected,
                                Text("tool.range.size")))
                    return std::nullopt;
        } else if (a == "--outer-width") {
            int w = 0;
            if (!value(v)) return bad(Message("tool.error.needs.number", {a}));
            if (!number(Text("tool.what.outer.width"), v, 0, kIntMax, w, Text("tool.expected.number"), Text("tool.range.not.negative"))) return std::nullopt;
            o.outerWidth = w;
        } else if (a == "--motion") {
            const std::string items = OptionValueList(kMotionValues, ", ", Text("tool.list.or"));
            if (!value(v)) return bad(Message("tool.error.motion.missing", {items}));
            const LinkValueName* found = FindLinkValue(kMotionValues, v, true);
            if (!found) return bad(Message("tool.error.motion.unknown", {v, items}));
            o.motion = found->item;
        } else if (a == "--speed") {
            if (!value(v)) return bad(Message("tool.error.needs.number", {a}));
            if (!number(Text("tool.what.speed"), v, kIntMin, kIntMax, o.speed, Text("tool.expected.number"), anyInt)) return std::nullopt;
        } else if (a == "--values") {
            if (!value(v)) return bad(Message("tool.error.values.missing"));
            const auto parts = Split(v, ',');
            const std::string what = Text("tool.what.values"), expected = Text("tool.expected.values");
            if (parts.size() != 3) return bad(Message("tool.error.malformed", {what, v, expected}));
            ValueReset r{};
            // The three parts go into a local record by position, and o.values is set only once
            // all of them are good.
            int* fields[] = {&r.Wert1, &r.Wert2, &r.Wert3};
            for (int k = 0; k < 3; ++k)
                if (!ReadNumber(what, parts[k], kIntMin, kIntMax, *fields[k], error, v, expected,
                                Message("tool.range.each", {anyInt})))
                    return std::nullopt;
            o.values = r;
        } else if (a == "--after") {
            if (!value(v)) return bad(Message("tool.error.after.missing"));
            // The examples are appended in the order given, duplicates included, and a second
            // --after adds to the list instead of replacing it. A "0" goes in as an empty item.
            for (const std::string& n : Split(v, ',')) {
                std::optional<ExampleItem> item;
                if (!ParseExampleNumber(n, item)) return bad(Message("tool.error.after.unknown", {n}));
                o.after.push_back(item);
            }
        } else if (a == "--ticks") {
            if (!value(v)) return bad(Message("tool.error.needs.number", {a}));
            // The bounds are long because the reader deduces one type from both bounds and the
            // target; a plain 0 would not compile.
            if (!number(Text("tool.what.ticks"), v, 0L, std::numeric_limits<long>::max(), o.ticks, Text("tool.expected.number"),
                        Text("tool.range.not.negative")))
                return std::nullopt;
        } else if (a == "--frames") {
            if (!value(v)) return bad(Message("tool.error.needs.number", {a}));
            // The lower bound of 1 leaves a count of 0 free to mean that no series was asked for,
            // which the --explain check below relies on.
            if (!number(Text("tool.what.frames"), v, 1, kMaxFrames, o.frames, Text("tool.expected.frames"), Text("tool.range.frames")))
                return std::nullopt;
        } else if (a == "--pixel-ratio") {
            if (!value(v)) return bad(Message("tool.error.needs.number", {a}));
            if (!number(Text("tool.what.pixel.ratio"), v, 1, kMaxPixelRatio, o.pixelRatio, Text("tool.expected.pixel.ratio"),
                        Text("tool.range.pixel.ratio")))
                return std::nullopt;
        } else if (a == "--explain") {
            if (!value(v) || v.empty()) return bad(Message("tool.error.explain.missing"));
            o.explain = v;
        } else if (a == "--language") {
            // A null pointer tells ReadLanguage that the code is missing.
            if (!ReadLanguage(value(v) ? &v : nullptr, error)) return std::nullopt;
        } else if (a == "--change" || a == "--drop" || a == "--swap") {
            SnapshotChange c;
            c.kind = a == "--change" ? SnapshotChange::Change
                     : a == "--drop" ? SnapshotChange::Drop
                                     : SnapshotChange::Swap;
            if (!value(v))
                return bad(Message(c.kind == SnapshotChange::Change ? "tool.error.change.missing" : "tool.error.line.missing", {a}));
            // Keeps the option as the user typed it, for example "--drop '3'", to put in front of
            // a refusal.
            c.given = a + " '" + v + "'";
            switch (ReadListedChange(c.kind, v, c)) {
            case ListedText::Read: break;
            case ListedText::Malformed:
                return bad(Message("tool.error.change.malformed", {v}));
            case ListedText::LineMalformed: return bad(Message("tool.error.line.malformed", {v}));
            case ListedText::LineOutOfRange:
                return bad(Message("tool.error.line.range", {v, std::to_string(kIntMax)}));
            }
            // A line number below 1 can still read as a number, so it is refused here, in the
            // wording used for refused changes.
            if (c.line < 1) {
                ChangeRefusal none;
                none.row = ListingRow(c.line);
                return bad(c.given + ": " + EnglishText(none));
            }
            o.changes.push_back(c);
        } else if (!a.empty() && a[0] == '-' && a != "0") {
            return bad(Message("tool.error.option.unknown", {a}));
        } else {
            // What is left is the example's number, allowed once and in any position among the
            // options.
            if (haveExample) return bad(Message("tool.error.example.twice", {a}));
            if (!ParseExampleNumber(a, o.example)) return bad(Message("tool.error.example.unknown", {a}));
            haveExample = true;
        }
    }
    if (!haveExample) return bad(Message("tool.error.example.missing"));
    if (o.out.empty()) return bad(Message("tool.error.out.required"));
    // Dividing the limit avoids the overflow that multiplying the side could cause, and rounding
    // down changes nothing: with a limit of 10 and a ratio of 3, a side of 3 passes (9 pixels) and
    // a side of 4 does not (12).
    if (o.width > kMaxPictureSide / o.pixelRatio || o.height > kMaxPictureSide / o.pixelRatio)
        return bad(Message("tool.error.picture.size"));
    if (!o.explain.empty()) {
        // The listing never takes the place of a picture it explains.
        namespace fs = std::filesystem;
        const fs::path explain = Canonical(o.explain), out(o.out);
        const fs::path dir = Canonical(out.has_parent_path() ? out.parent_path() : fs::path("."));
        // Every file the run would write is compared: with --frames 3 and "a.png" these are
        // a-0001.png to a-0003.png, without --frames just a.png.
        for (int k = 1; k <= std::max(o.frames, 1); ++k) {
            const std::string name = o.frames > 0 ? FramePath(out.filename().string(), k) : out.filename().string();
            // The full name is resolved again, since the picture's own name may be a link to the
            // listing's file. The message shows the paths as the user gave them.
            if (explain == Canonical(dir / name))
                return bad(Message("tool.error.explain.picture", {o.explain, o.frames > 0 ? FramePath(o.out, k) : o.out}));
        }
    }
    return o;
}
