/*
 * Gives a window its frame, title and buttons, and puts them in place again at each change of
 * size. Resize is the centre: it limits the size, moves the buttons and the grip, then lets the
 * derived class fill the inside through Layout. The grip calls it during a drag, and a remembered
 * window calls it on opening, with the size from its desktop record. Closing writes that record
 * back.
 */
#include "client2d/windows/chat/titled_window.h"

#include "client2d/ui/gump_manager.h"
#include "client2d/ui/pieces/pictures.h"

namespace {

constexpr GumpArtId kFrameArt = 23060;
constexpr ButtonArts kMinimizeArts{23050, 23052, 23051};
constexpr ButtonArts kCloseArts{23053, 23055, 23054};
constexpr GumpArtId kGripArt = 23056;

constexpr int kBorder = 12;
constexpr int kTitleTop = 8;
constexpr int kTitleDepth = 32;
constexpr int kButtonGap = 3;
constexpr Pixel kTitleColour = Rgb555(31, 27, 16);

/// Dragged, it takes the window's lower right corner along.
class CResizeGrip : public CGump {
public:
    explicit CResizeGrip(CTitledWindow& window) : CGump({}, kGripArt), window_(window)
    {
        hitShape = HitShape::Rectangle;
    }

    void OnLButtonDown(Point at) override { grabbed_ = at; }

    void OnLButtonUp(Point at) override
    {
        // Takes in the last movement before the drag ends.
        OnMouseDrag(at);
        grabbed_.reset();
    }

    void OnMouseDrag(Point at) override
    {
        if (!grabbed_ || at == *grabbed_)
            return;
        // The grip moves along with the corner, so grabbed_ stays unchanged during the drag.
        // Grabbed at x 4 and now at x 10, the window grows by 6 and the grip is under the pointer
        // again.
        const Point by = at - *grabbed_;
        window_.Resize({window_.Width() + by.x, window_.Height() + by.y});
    }

private:
    CTitledWindow& window_;
    std::optional<Point> grabbed_;
};

} // namespace

// Leaves out the first Resize, because Layout is pure virtual here. The derived constructor or
// OnOpened has to call it.
CTitledWindow::CTitledWindow(CUnicodeString title, Size smallest, GumpArtId icon)
    : smallest_(smallest), frame_(Add<CPanelGump>({}, smallest, kFrameArt)),
      title_(Add<CLabelGump>({kBorder + 2, kTitleTop}, std::move(title), GumpFont::Unicode(1, kTitleColour)))
{
    minimizedArt = icon;
    buttons_.push_back(&Add<CButtonGump>({}, kCloseArts, [this] { Close(); }));
    if (icon == kNoGumpArt)
        return;
    buttons_.push_back(&Add<CButtonGump>({}, kMinimizeArts, [this] { Minimize(); }));
    grip_ = &Add<CResizeGrip>(*this);
}

void CTitledWindow::Resize(Size size)
{
    const Size screen = GumpManager::Get().screenSize;
    // The smallest size wins over the screen: 200 pixels of screen and a smallest width of 260
    // give 260. std::clamp would not do, as it needs a lower bound that is not above the upper
    // one.
    fullSize_ = {std::max(std::min(size.width, screen.width), smallest_.width),
                 std::max(std::min(size.height, screen.height), smallest_.height)};
    SetSize(fullSize_);
    frame_.SetSize(fullSize_);

    // Works inwards from the right: the close button comes first in buttons_ and gets the corner,
    // and the next one ends 3 pixels to the left of it.
    int right = fullSize_.width - kBorder;
    for (CGump* button : buttons_) {
        button->MoveTo({right - button->Width(), kTitleTop + 1});
        right -= button->Width() + kButtonGap;
    }
    if (grip_ != nullptr)
        grip_->MoveTo({fullSize_.width - grip_->Width(), fullSize_.height - grip_->Height()});
    // A window of 340 by 362 gives 12, 32, 328, 350, an inside of 316 by 318. It comes last, when
    // frame and size are already set.
    Layout({kBorder, kTitleDepth, fullSize_.width - kBorder, fullSize_.height - kBorder});
}

void CTitledWindow::SetTitle(CUnicodeString title)
{
    title_.SetText(std::move(title));
}

DesktopRecord CTitledWindow::Describe(DesktopKind desktopKind) const
{
    DesktopRecord record = DescribePlace(desktopKind, *this);
    record.size = fullSize_;
    return record;
}

CTextButtonGump& CTitledWindow::AddButton(CGump& parent, Point at, ButtonArts arts, CUnicodeString label,
                                          GumpAction action)
{
    auto& button = parent.Add<CTextButtonGump>(at, arts, std::move(label), std::move(action));
    button.SetLabelColour(kWhite);
    return button;
}

CRememberedWindow::CRememberedWindow(DesktopKind desktopKind, CUnicodeString title, Size smallest, GumpArtId icon)
    : CTitledWindow(std::move(title), smallest, icon), desktopKind_(desktopKind)
{
}

std::optional<DesktopRecord> CRememberedWindow::SaveToDesktop() const
{
    DesktopRecord record = Describe(desktopKind_);
    // OnClose overwrites the remembered record as a whole, so these two values are carried over
    // from it or they would be lost.
    record.chatLogPanel = GetRememberedWindow(desktopKind_).chatLogPanel;
    record.chatListWidth = GetRememberedWindow(desktopKind_).chatListWidth;
    return record;
}

void CRememberedWindow::OnOpened()
{
    const DesktopRecord& record = GetRememberedWindow(desktopKind_);
    // Does the first Layout as well, so a remembered window's constructor need not call Resize.
    Resize(record.size);
    ApplyPlace(*this, record);
    // A window that nobody has moved yet starts at the top left corner.
    if (record.at == Point{})
        KeepBelowMenuBar();
}

void CRememberedWindow::OnClose()
{
    if (std::optional<DesktopRecord> record = SaveToDesktop()) {
        // The record describes a window that is still there, so it is marked as closed by hand
        // before it is stored.
        record->open = false;
        GetRememberedWindow(desktopKind_) = *record;
    }
}
