// The staff chat and the messenger's two windows. They show what comes over the staff connection.
#pragma once

#include "client2d/windows/chat/titled_window.h"

class CBorderedLog;
class CChatInput;
class CHtmlView;

class CGMChatWindow : public CRememberedWindow {
public:
    explicit CGMChatWindow(const CUnicodeString& chatName);

    void AddText(std::u16string_view text);

protected:
    void Layout(const Rect& inside) override;

private:
    CBorderedLog& output_;
    CChatInput& input_;
};

class CMessengerWindow : public CRememberedWindow {
public:
    CMessengerWindow();

    void ShowPage(std::u16string_view markup);

protected:
    void Layout(const Rect& inside) override;

private:
    CHtmlView& page_;
};

class CMessageListWindow : public CRememberedWindow {
public:
    CMessageListWindow();

    /// From the message store.
    void Refresh();

protected:
    void Layout(const Rect& inside) override;

private:
    CBorderedLog& list_;
};

// Each raises the window when it is open.
/// Null without a staff connection.
CGMChatWindow* OpenGMChatWindow();
/// These two do nothing while `EnableMessenger` is off.
void OpenMessengerPageWindow();
void OpenMessengerListWindow();
