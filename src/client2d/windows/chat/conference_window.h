// The conference chat window. The server opens it, in answer to `OpenChatWindow`.
#pragma once

#include "client2d/windows/chat/titled_window.h"

class CBorderedLog;
class CChatInput;
class CFramedWindow;
class CLabelGump;
class CListControl;
struct ChatLine;
struct ConferenceEntry;

class CChatWindow : public CRememberedWindow {
public:
    /// It stays, minimized.
    void OnPlayerDeath() override { Minimize(); }
    CChatWindow();

    void AddText(const ChatLine& line);
    /// Shows the current conference and its persons.
    void Refresh();

protected:
    void Layout(const Rect& inside) override;
    void OnOpened() override;
    void OnClose() override;

private:
    CListControl& OpenMenu(Point at, std::span<const CUnicodeString> labels, int background);
    void ClosePopup();
    void ToggleConferenceMenu();
    void OpenCommandMenu(const CUnicodeString& personLabel);
    void Join(const ConferenceEntry& conference);
    void AskForNewConference();
    CFramedWindow& OpenDialog(std::unique_ptr<CFramedWindow> dialog);

    CTextButtonGump& conferenceButton_;
    CLabelGump& conferenceName_;
    CBorderedLog& output_;
    CBorderedLog& persons_;
    CChatInput& input_;
    WeakHandle<CGump> popup_; ///< One menu or dialog at a time.
};

/// Raises the window when it is open, and asks the server for the chat.
void OpenChatWindow();
/// Asks for the name by which the player is known in conferences.
void OpenChatAliasPrompt();
