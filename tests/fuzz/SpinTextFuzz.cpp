// libFuzzer target for reading and stepping a spin field's text.
//
// Input: 9 bytes of field set-up (minimum and maximum as two 32-bit integers,
// one byte for the step direction), then the text as typed or pasted. Any
// text must give the integer it spells or the field's minimum, and a step
// from that reading must stay within the field's range (or 32 bits without
// one). The reference below knows nothing of the code under test: it checks
// the text's form by hand and converts with strtoll.
#include "app/state/SpinText.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

std::int32_t Int32At(const std::uint8_t* p)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    std::int32_t v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

// An optional sign followed by one or more decimal digits, nothing else.
bool SpellsAnInteger(const std::string& text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

std::int32_t ReferenceReading(const std::string& text, std::int32_t fieldMin)
{
    if (!SpellsAnInteger(text)) return fieldMin;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno == ERANGE || end != text.c_str() + text.size()) return fieldMin;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return fieldMin;
    return static_cast<std::int32_t>(v);
}

std::int32_t ReferenceStep(std::int32_t reading, int delta, std::int32_t lo, std::int32_t hi)
{
    long long v = static_cast<long long>(reading) + delta;
    if (lo == hi) {  // no range: the 32-bit ends
        lo = std::numeric_limits<std::int32_t>::min();
        hi = std::numeric_limits<std::int32_t>::max();
    }
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return static_cast<std::int32_t>(v);
}

[[noreturn]] void Fail(const char* what, const std::string& text, long long got, long long want)
{
    std::fprintf(stderr, "%s: text of %zu bytes \"%.80s\": got %lld, want %lld\n", what, text.size(), text.c_str(), got,
                 want);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int32_t lo = 0, hi = 0;
    int delta = 1;
    if (size >= 9) {
        lo = Int32At(data);
        hi = Int32At(data + 4);
        if (lo > hi) std::swap(lo, hi);
        delta = (data[8] & 1) ? -1 : 1;
        data += 9;
        size -= 9;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::int32_t reading = ReadSpinText(text, lo);
    const std::int32_t want = ReferenceReading(text, lo);
    if (reading != want) Fail("ReadSpinText", text, reading, want);

    const SpinRange range{lo, hi};
    const std::int32_t stepped = StepSpinValue(reading, delta, range);
    const std::int32_t wantStep = ReferenceStep(reading, delta, lo, hi);
    if (stepped != wantStep) Fail("StepSpinValue", text, stepped, wantStep);
    if (range.HasRange() && (stepped < lo || stepped > hi)) Fail("StepSpinValue out of range", text, stepped, lo);

    // What a field shows after a step reads back as the same value.
    const std::string shown = std::to_string(stepped);
    if (ReadSpinText(shown, lo) != stepped)
        Fail("ReadSpinText of a shown value", shown, ReadSpinText(shown, lo), stepped);
    return 0;
}
