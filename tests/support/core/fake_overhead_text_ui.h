// Keeps the texts that hang over objects, without ever letting them expire.
#pragma once

#include <map>

#include "base/text.h"
#include "seam/overhead_text_ui.h"

// Holds a list of texts per object, which grows until the core or the test removes something.
// `Over` joins an object's list into one string that is easy to compare.
struct FakeOverheadTextUi : OverheadTextUi {
    void ShowText(CTileObject& object, const OverheadText& text) override { texts[&object].push_back(text); }
    std::vector<OverheadText> GetTexts(const CTileObject& object) const override
    {
        // Looks before reading, because `at` throws for an object without texts.
        return texts.contains(&object) ? texts.at(&object) : std::vector<OverheadText>();
    }
    void RemoveText(const CTileObject& object, int index) override
    {
        // The index counts from the oldest text at 0 and must be below the number of texts held.
        texts[&object].erase(texts[&object].begin() + index);
    }
    void RemoveTexts(const CTileObject& object) override { texts.erase(&object); }
    void RemoveAllTexts() override { texts.clear(); }
    void FollowMobile(CTileObject&, bool) override {}

    /// Oldest first, separated by '|'.
    std::string Over(const CTileObject& object) const
    {
        std::string joined;
        // The texts "a" and "b" give "a|b"; no separator is written while the result is still
        // empty.
        for (const OverheadText& text : GetTexts(object))
            joined += (joined.empty() ? "" : "|") + UniStrToAscii(text.text);
        return joined;
    }

    std::map<const CTileObject*, std::vector<OverheadText>> texts;
};
