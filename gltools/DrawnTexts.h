// The texts a frame draws with PrintText, in their order, collected while a
// collection is set: the browser page says with them what its picture shows
// (its text alternative). Without a collection PrintText only tests a
// pointer; nothing is kept and nothing allocated.
#pragma once

#include <string>
#include <vector>

using DrawnTexts = std::vector<std::string>;  // Latin-1, as drawn

// The collection the texts drawn now are added to, or none.
extern DrawnTexts* CollectedTexts;

// Collects the texts drawn while it lives into `texts`, emptied first.
class CollectTexts {
public:
    explicit CollectTexts(DrawnTexts& texts) : previous_(CollectedTexts)
    {
        texts.clear();
        CollectedTexts = &texts;
    }
    ~CollectTexts() { CollectedTexts = previous_; }
    CollectTexts(const CollectTexts&) = delete;
    CollectTexts& operator=(const CollectTexts&) = delete;

private:
    DrawnTexts* previous_;
};
