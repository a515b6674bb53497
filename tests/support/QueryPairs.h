// An address's query split into its name and value pairs and decoded
// (%XX), as a browser hands them to the page.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

inline std::vector<std::pair<std::string, std::string>> QueryPairs(const std::string& query)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    if (query.empty()) return pairs;
    for (std::size_t start = 0;;) {
        const std::size_t amp = query.find('&', start);
        const std::string part = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const std::size_t eq = part.find('=');
        std::string value = eq == std::string::npos ? "" : part.substr(eq + 1);
        for (std::size_t i = 0; i < value.size(); ++i)
            if (value[i] == '%' && i + 2 < value.size())
                value.replace(i, 3, 1, static_cast<char>(std::strtol(value.substr(i + 1, 2).c_str(), nullptr, 16)));
        pairs.emplace_back(part.substr(0, eq), value);
        if (amp == std::string::npos) return pairs;
        start = amp + 1;
    }
}
