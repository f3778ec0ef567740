// What happens to objects that windows may be showing: containers, paperdolls, books, maps, shops and the held item.
#pragma once

#include "base/ids.h"
#include "base/singleton.h"
#include "base/text.h"

class CItem;

/// The number by which the server names a window, and the look of a container's window.
using ServerWindowId = std::uint16_t;

// The windows that have calls of their own, for every owner.
constexpr ServerWindowId kShopWindow = 48;
constexpr ServerWindowId kSmallRadarWindow = 5010;
constexpr ServerWindowId kLargeRadarWindow = 5011;

constexpr bool IsRadarWindow(ServerWindowId window)
{
    return window == kSmallRadarWindow || window == kLargeRadarWindow;
}

constexpr ServerWindowId RadarWindow(bool large)
{
    return large ? kLargeRadarWindow : kSmallRadarWindow;
}

/// The shop or a radar, which `ObjectWindowsUi::OpenWindowByNumber` opens through its own call.
constexpr bool HasCallOfItsOwn(ServerWindowId window)
{
    return window == kShopWindow || IsRadarWindow(window);
}

struct Paperdoll {
    Serial mobile = 0;
    std::string title;
    bool mayTake = false; ///< The player may undress this stranger.
};

struct CharacterProfile {
    Serial mobile = 0;
    std::string title;
    CUnicodeString fixedText;
    CUnicodeString text; ///< By the character's player: never markup.
};

class ObjectWindowsUi : public Singleton<ObjectWindowsUi> {
public:
    virtual ~ObjectWindowsUi() = default;

    /// Opens or raises the container's window. `look` is the number that the server chose for its picture.
    virtual void OpenContainer(Serial container, ServerWindowId look) = 0;
    /// Opens or raises the list of what the vendor sells; 0 for a vendor that the world does not hold.
    virtual void OpenShop(Serial vendor) = 0;
    virtual void OpenRadar(bool large) = 0;
    /// Opens or raises a window that the server names by its number, for the object or for none (0), at its saved
    /// place. The shop and the radar come through their own calls.
    virtual void OpenNumberedWindow(Serial owner, ServerWindowId window) = 0;
    /// The same for any number: the shop and the radar through their own calls.
    void OpenWindowByNumber(Serial owner, ServerWindowId window)
    {
        if (window == kShopWindow)
            OpenShop(owner);
        else if (IsRadarWindow(window))
            OpenRadar(window == kLargeRadarWindow);
        else
            OpenNumberedWindow(owner, window);
    }
    /// Opens the book at its saved place, or redraws it when it is open.
    virtual void OpenSpellbook(Serial book) = 0;
    // These two raise a window that is open already.
    virtual void OpenPaperdoll(const Paperdoll& paperdoll) = 0;
    virtual void ShowProfile(const CharacterProfile& profile) = 0;
    /// False when the map has no window.
    virtual bool RaiseCourseMap(Serial map) = 0;
    virtual void CloseRadar() = 0;
    virtual void CloseShop(Serial vendor) = 0;
    virtual void CloseBankContainer() = 0;
    /// Closes each container, book or other window of an item that fails `IsObjectReachable`.
    virtual void CloseUnreachableWindows() = 0;
    /// The view centre or a multi has moved: an open radar draws its map anew.
    virtual void RefreshRadar() = 0;

    /// A bulletin board asks for the summary; a shop checks its list. Contents come by the hundred, so a window only
    /// marks itself for redrawing.
    virtual void OnContentAdded(Serial container, CItem& item) = 0;
    /// The item is no longer among the contents, but still has the position that it had there.
    virtual void OnContentRemoved(Serial container, const CItem& item) = 0;
    virtual void OnEquipmentChanged(Serial mobile, int layer) = 0;
    /// The spells in some book have changed.
    virtual void OnSpellbookChanged() = 0;
    /// The server's own update of the player has been applied. A program that shows the player as a model in the
    /// paperdoll gives the model the player's new hue there.
    virtual void OnPlayerUpdated() {}

    /// The item left its place: its book, board line, message, amount picker and mahjong table go.
    virtual void OnObjectLeftWorld(Serial object) = 0;
    /// Every window of the object goes but its status window. An open trade with it is cancelled.
    virtual void OnObjectDestroyed(Serial object) = 0;
    /// Every window of the mobile goes but its status window.
    virtual void OnMobileHidden(Serial mobile) = 0;
    /// Closes the windows that a ghost cannot use, and the death screen.
    virtual void CloseWindowsOnDeath() = 0;

    /// Asks how many of the stack to pick up, with the picker's centre under the mouse.
    virtual void OpenAmountPicker(Serial stack) = 0;
    /// Puts the held item on the cursor.
    virtual void ShowHeldItem() = 0;
    virtual void HideHeldItem() = 0;

    /// Shop lists and bills that show this object are out of date.
    virtual void OnPropertyListChanged(Serial object) = 0;
    virtual bool IsListedInShop(Serial item) const = 0;
};
