// The filter page of the options window: the ignored players, the profanity filter and its word list, and the
// password that guards them. The lists and their files are the settings'; the page edits them in place.
#pragma once

#include <vector>

#include "client3d/windows/interface_gump.h"

class CBaseList;
class CDrawable;

namespace FilterId {
constexpr int kPage = 151100;
constexpr int kPasswordOn = 151101;
constexpr int kFilterOn = 151102;
constexpr int kChangePassword = 151103;
constexpr int kEditWords = 151104;
constexpr int kNewPasswordBox = 151105;
constexpr int kPassword = 151107;
constexpr int kDialog = 151110;
constexpr int kWords = 151111;
constexpr int kWordLine = 151112;
constexpr int kWordEntry = 151113;
constexpr int kPlayerLine = 151114;
constexpr int kPlayers = 151115;
constexpr int kAddPlayer = 151116;
constexpr int kRemovePlayer = 151117;
constexpr int kPlayerName = 151118;
} // namespace FilterId

class CInterfaceFilterPage : public CInterfaceGump {
public:
    CInterfaceFilterPage();

    void OnChildAdded(CElement* child) override;
    void Refresh() override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    /// Whether the password entry unlocks a change; tells the player when it does not.
    bool CheckPassword();

private:
    void FillPlayers(CBaseList& list);
    void TakePlayerList(CElement* child);

    WeakHandle<CElement> passwordEntry_;
    std::vector<WeakHandle<CBaseList>> playerLists_;
};

class CIgnorePlayerLine : public CInterfaceGump {
public:
    /// The line is bound to the player's serial, so that his name shows when the server tells it.
    CIgnorePlayerLine(Serial player, std::u16string_view playerName);
    void OnChildAdded(CElement* child) override;
    void Refresh() override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    Serial serial;
    CUnicodeString playerName;

private:
    WeakHandle<CElement> nameText_;
};

class CProfanityFilterDialog : public CInterfaceGump {
public:
    CProfanityFilterDialog();
    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

private:
    WeakHandle<CBaseList> words_;
};

class CProfanityLine : public CInterfaceGump {
public:
    static constexpr int kLongestEntry = 50;

    explicit CProfanityLine(std::u16string_view shownWord);
    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    CUnicodeString word;
};

/// The target of the add button: a mobile joins the ignore list, and the server is asked for its name.
void AddIgnoredPlayerByTarget(CDrawable& object);
