/*
 * Joins the tables into one catalogue at first use and answers lookups by key from a hash map.
 * Each text is converted to Latin-1 once, in both languages, so a lookup only picks a column.
 * Returned pointers refer to literals or to the joined data, which is not changed afterwards.
 */
#include "Texts.h"

#include "TextTables.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

std::string Latin1FromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells the length; a stray continuation byte counts as 1 and becomes "?".
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + length > utf8.size()) length = utf8.size() - i;
        if (length == 1 && c < 0x80)
            out += static_cast<char>(c);
        else if (length == 2 && c <= 0xC3)
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
        else
            out += '?';
        i += length;
    }
    return out;
}

struct Entry {
    const CatalogueText* Text;
    std::string Latin1[2];  // German, English
};

struct Joined {
    std::vector<CatalogueText> All;
    std::unordered_map<std::string_view, Entry> ByKey;

    Joined()
    {
        // The vector must be complete before the map is filled, since growing it would move the
        // rows that Entry points to.
        for (auto table : {WindowTexts(), PictureTexts(), ListingTexts(), PageTexts(), ToolTexts()})
            All.insert(All.end(), table.begin(), table.end());
        ByKey.reserve(All.size());
        for (const CatalogueText& t : All)
            ByKey.emplace(t.Key, Entry{&t, {Latin1FromUtf8(t.German), Latin1FromUtf8(t.English)}});
    }
};

const Joined& Tables()
{
    // Built on the first call, and only once even when threads arrive together.
    static const Joined joined;
    return joined;
}

int Column(Language language) { return language == Language::English ? 1 : 0; }

}  // namespace

std::span<const CatalogueText> Catalogue() { return Tables().All; }

const CatalogueText* FindText(std::string_view key)
{
    const auto& byKey = Tables().ByKey;
    const auto it = byKey.find(key);
    return it == byKey.end() ? nullptr : it->second.Text;
}

const char* Text(const char* key, Language language)
{
    const CatalogueText* t = FindText(key);
    // An unknown key comes back as its own text, so callers need no null test.
    if (!t) return key;
    return language == Language::English ? t->English : t->German;
}

const char* Text(const char* key) { return Text(key, CurrentLanguage()); }

const char* Latin1(const char* key)
{
    const auto& byKey = Tables().ByKey;
    const auto it = byKey.find(key);
    if (it == byKey.end()) return key;
    return it->second.Latin1[Column(CurrentLanguage())].c_str();
}
