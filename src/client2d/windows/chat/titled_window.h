// The frame that the journal, party and chat windows share: a title, buttons to minimize and close, a grip to resize.
#pragma once

#include "client2d/ui/controls/button.h"
#include "client2d/ui/window_gump.h"
#include "client2d/windows/desktop/desktop_window.h"

class CLabelGump;
class CPanelGump;

constexpr ButtonArts kWideButtonArts{23030, 23032, 23031};
constexpr ButtonArts kNarrowButtonArts{23033, 23035, 23034};
constexpr GumpArtId kDarkFieldFrame = 23100;

/// What each window shows while it is minimized.
enum ChatIconArt : GumpArtId { kJournalIcon = 23020, kConferenceIcon, kPartyChatIcon, kStaffChatIcon, kMessengerIcon };

/// Its children are laid out by the first `Resize`.
class CTitledWindow : public CWindowGump {
public:
    /// Never below its smallest size. Lays the children out anew.
    void Resize(Size size);
    /// Its size while it is not minimized.
    Size FullSize() const { return fullSize_; }
    void SetTitle(CUnicodeString title);

protected:
    /// Without an icon it can be neither minimized nor resized.
    CTitledWindow(CUnicodeString title, Size smallest, GumpArtId icon = kNoGumpArt);

    /// Places the children within the frame.
    virtual void Layout(const Rect& inside) = 0;
    /// As `DescribePlace`, with the size that it is restored to.
    DesktopRecord Describe(DesktopKind desktopKind) const;
    static CTextButtonGump& AddButton(CGump& parent, Point at, ButtonArts arts, CUnicodeString label,
                                      GumpAction action);

private:
    Size smallest_;
    Size fullSize_;
    CPanelGump& frame_;
    CLabelGump& title_;
    std::vector<CGump*> buttons_; ///< From the right.
    CGump* grip_ = nullptr;
};

/// A window that opens where it was last closed, also in a later game.
class CRememberedWindow : public CTitledWindow, public DesktopWindow {
public:
    std::optional<DesktopRecord> SaveToDesktop() const override;

protected:
    CRememberedWindow(DesktopKind desktopKind, CUnicodeString title, Size smallest, GumpArtId icon);

    void OnOpened() override;
    void OnClose() override;

private:
    DesktopKind desktopKind_;
};
