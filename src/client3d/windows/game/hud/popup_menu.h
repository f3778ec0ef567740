// The menu of an object that the server sends when asked: a column of rows at the place of the click, the rows that
// the server marks as extra behind a button, and the tool tip box beside the mouse.
#pragma once

#include "client3d/windows/interface_gump.h"
#include "world/context_menu.h"

struct InterfaceRegistry;

namespace PopupId {
constexpr int kRowText = 152400;
constexpr int kMoreEntries = 345;
constexpr int kToolTipText = 152251;
} // namespace PopupId

class CPopupMenuGump : public CInterfaceGump {
public:
    static constexpr int kMargin = 12;
    enum class Mode { Short = 1, Full = 2 };

    explicit CPopupMenuGump(Mode shown);

    bool OnRightClick(int px, int py) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    Mode mode;
    /// An entry of the server's is left for the full menu.
    bool hidesEntries = false;
    WeakHandle<CElement> list;
};

class CPopupMenuItemGump : public CInterfaceGump {
public:
    /// `textSize` is the largest of all the rows' texts.
    CPopupMenuItemGump(const ContextMenuEntry& shown, Serial serial, Size textSize);

    void OnChildAdded(CElement* child) override;
    void OnLeftClick(int px, int py) override;
    bool OnRightClick(int px, int py) override;
    bool RouteMessage(CElement* sender, std::string_view text, CElement* from) override;
    bool HitTest(int px, int py, bool force) override;

    ContextMenuEntry entry;
    Size textSize;
};

/// Both close an open menu first. They show what `ContextMenu` holds.
void OpenPopupMenu();
void OpenFullPopupMenu();
/// The entries stay for the full menu.
void ClosePopupMenu();
bool IsPopupMenuOpen();
CPopupMenuGump* GetPopupMenu();
/// At that point of the screen.
bool IsPointInPopupMenu(Point at);

class CToolTipGump : public CInterfaceGump {
public:
    static constexpr int kFirstWrapWidth = 65;
    static constexpr int kWrapStep = 16;

    CToolTipGump(std::u16string_view shown, CElement* describes);

    void OnChildAdded(CElement* child) override;
    void Animate() override;
    void Place();

    CUnicodeString text;
    WeakHandle<CElement> owner;
};

/// The text's box, as wide as it must be for the box to be more than 1.6 times as wide as high, or 65 at least.
Size MeasureToolTip(std::u16string_view text);
/// For the element under the mouse, when it has a text and tool tips are wanted; one at a time.
void ShowToolTipGump();
void CloseToolTipGump();
CToolTipGump* GetToolTipGump();

void RegisterPopupGumps(InterfaceRegistry& registry);
