// Texts over objects: how many may hang there, and how they outlive an object that the server deletes and re-sends.
#pragma once

#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "seam/overhead_text_ui.h"

class CItem;

struct PendingTexts : Singleton<PendingTexts> {
    struct Entry {
        Serial serial = 0;
        OverheadText text;
        int age = 0; ///< In seconds.
    };

    std::vector<Entry> entries;
};

/// Makes room first.
void ShowOverheadText(CTileObject& object, const OverheadText& text);
/// The same for an ordinary 8-bit text.
void ShowOverheadText(CTileObject& object, std::string_view text, HueId hue = 0, int font = 3);
bool HasOverheadTexts(const CTileObject& object);
/// Removes texts, oldest first, until two remain. Lasting ones stay.
void TrimOverheadTexts(CTileObject& object);
/// Removes all but the lasting texts.
void ClearOverheadTexts(CTileObject& object);

void SavePendingTexts(CItem& object);
void RestorePendingTexts(CItem& object);
/// Once per second.
void AgePendingTexts();
