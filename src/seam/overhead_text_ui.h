// The texts and the name bar that hang over an object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "base/singleton.h"

class CTileObject;

struct OverheadText {
    struct Timing {
        Ticks shownAt = 0;
        Ticks duration = 0;
    };

    std::u16string text;
    bool wide = false; ///< False: 8-bit text, widened, in an ASCII font.
    HueId hue = 0;
    int font = 3;
    bool lasting = false;    ///< Never pushed out by newer texts.
    bool overWindow = false; ///< Over the object's picture in the container or paperdoll that shows it, if one does.
    /// Set for a text that has been shown before. Such a text goes on where it was and is in the journal already.
    std::optional<Timing> timing = std::nullopt;
    /// Set for an item's description: the line under its name, which may be empty. The core keeps it with the text
    /// of an object that the server deletes and sends again, so that the description comes back as one.
    std::optional<std::u16string> descriptionLine = std::nullopt;
};

/// Statics speak too and have no serial, so these calls name the object; keep a weak handle to it.
class OverheadTextUi : public Singleton<OverheadTextUi> {
public:
    virtual ~OverheadTextUi() = default;

    /// Also enters the text in the journal, under the pending speaker; an item's description is there already.
    virtual void ShowText(CTileObject& object, const OverheadText& text) = 0;
    /// Oldest first, each with its timing.
    virtual std::vector<OverheadText> GetTexts(const CTileObject& object) const = 0;
    /// The index is that of `GetTexts`.
    virtual void RemoveText(const CTileObject& object, int index) = 0;
    virtual void RemoveTexts(const CTileObject& object) = 0;
    /// Those without an object too.
    virtual void RemoveAllTexts() = 0;

    /// Called for every mobile in every world update: its name bar follows it, and its texts too when it has moved.
    virtual void FollowMobile(CTileObject& mobile, bool moved) = 0;
};
