// A window that the server describes in its layout language: numbered pages of pictures, buttons, switches, texts
// and entries. A reply button or a right click answers with the button, the switches that are on and the entries,
// page by page, and closes it. Windows of one kind, or of one master, open where the last of them was left.
#pragma once

#include <array>
#include <map>

#include "base/singleton.h"
#include "client3d/ui/buttons.h"
#include "client3d/ui/decorations.h"
#include "client3d/ui/small_widgets.h"
#include "client3d/windows/interface_gump.h"
#include "net/gump_layout.h"
#include "seam/server_gump_ui.h"

namespace GenericId {
constexpr int kPageButton = 140641;
constexpr int kReplyButton = 140642;
constexpr int kRadio = 140643;
constexpr int kCheckBox = 140644;
constexpr int kEntry = 140645;
constexpr int kOther = 140646;
} // namespace GenericId

constexpr int kGenericPageCount = 96;
constexpr Size kMinGenericPage{400, 400};
constexpr char16_t kBadStringNumber[] = u"ERROR: BAD STRING NUMBER";

/// Where the windows of each position key were last moved to. It lives as long as its owner, the program's windows.
struct GenericGumpPositions : Singleton<GenericGumpPositions> {
    std::map<int, Point> positions;
};
void ClearGenericGumpPositions();

/// A page passes the mouse on to the window, so that any page drags the window and a right click closes it.
class CGenericPage : public CPassiveElement {
public:
    explicit CGenericPage(Size extent);
    void OnLeftUp(int px, int py) override;
};

/// An item's picture, through which the mouse reaches what lies beneath it.
class CGenericTilePic : public CElement {
public:
    CGenericTilePic(int atX, int atY, int graphic, HueId hue);
    void OnLeftDown(int px, int py) override;
    void OnLeftUp(int px, int py) override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnLeftHold(int px, int py) override;
    bool AcceptsEvent(ElementEvent event) const override;

private:
    /// The element under the point in the parent, but this one, with the point in its own space.
    CElement* Beneath(int& px, int& py);
};

/// The whole rectangle takes the mouse, not only the button's drawn pixels.
class CGenericButton : public CSimpleButton {
public:
    CGenericButton(int elementId, int atX, int atY, GumpArtId up, GumpArtId down);
    bool HitTest(int px, int py, bool force) override;
};

class CGenericTileButton : public CGenericButton {
public:
    CGenericTileButton(int elementId, int atX, int atY, GumpArtId up, GumpArtId down, int graphic, HueId hue,
                       Point itemAt);
    void Refresh() override;

    int itemGraphic = 0;
    HueId itemHue = 0;
    Point itemOffset;
};

/// A virtue's picture: a click asks the server about the virtue, hovering names it and how far it is followed.
class VirtueGumpItem : public CDecoration {
public:
    VirtueGumpItem(int atX, int atY, GumpArtId art, HueId hue);
    void OnLeftClick(int px, int py) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    bool HitTest(int px, int py, bool force) override;
    bool AcceptsEvent(ElementEvent event) const override;
    void OnClosing() override;

    /// 1051000 onwards, or none for a picture that is no virtue.
    std::optional<MessageId> GetVirtueMessage() const;

    HueId ownHue = 0;
    WeakHandle<CElement> popup;
};

class CInterfaceGenericGump : public CInterfaceGump {
public:
    bool ClosesForHouseDesign() const override { return true; }
    explicit CInterfaceGenericGump(const ServerGump& gump);

    void MoveBy(int dx, int dy) override;
    bool OnRightClick(int px, int py) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    void CloseIfGumpId(std::uint32_t kind);
    /// Answers as if the player closed it, closes, and lets go of its pictures at once, so that a flood of windows in
    /// one read costs no more than the open ones.
    void GiveWayToNewer();
    /// To the page when it exists, else to the window itself.
    CElement* AttachToPage(std::unique_ptr<CElement> element, int page);
    /// Sends nothing for a window of serial 0.
    void WriteReply(int button) const;

    CElement* Page(int page) const;
    int CurrentPage() const { return currentPage; }

    std::array<WeakHandle<CElement>, kGenericPageCount> pages;
    Serial serial = 0;
    std::uint32_t gumpId = 0;
    int currentPage = 0;
    int positionKey = 0;

private:
    void BuildPages(const std::vector<LayoutCommand>& commands);
    void Parse(const std::vector<LayoutCommand>& commands, std::span<const CUnicodeString> lines);
    void Add(const LayoutCommand& command, std::span<const CUnicodeString> lines);
    /// False for a command that is not of its kind.
    bool ApplySetting(const LayoutCommand& command);
    bool DrawOnPage(const LayoutCommand& command) const;
    bool AddHtmlCommand(const LayoutCommand& command, std::span<const CUnicodeString> lines);
    /// Null for a command that makes no element of its own.
    std::unique_ptr<CElement> MakeElement(const LayoutCommand& command, std::span<const CUnicodeString> lines) const;
    std::unique_ptr<CElement> MakeText(const LayoutCommand& command, std::span<const CUnicodeString> lines) const;
    void AddGumpPic(const LayoutCommand& command);
    void AddHtml(const LayoutCommand& command, int background, int scrollBar, int colour, std::u16string_view words);
    void AddTooltip(const LayoutCommand& command);
    void ShowPage(int page);
    /// The page being parsed, when it exists: the static pictures are drawn into it.
    CElement* DrawingPage() const;

    int parsePage_ = 0;
    int radioGroup_ = 0;
    WeakHandle<CElement> last_;
};
