// The party's two windows: its members, and what they have said.
#pragma once

#include "client2d/windows/chat/titled_window.h"

class CChatInput;
class CJournalPane;

class PartyGump : public CTitledWindow {
public:
    PartyGump();

    /// From the party table: only the leader's layout can add and remove members.
    void Rebuild();

protected:
    void Layout(const Rect& inside) override;

private:
    void AddMemberRow(int slot, int y);

    CGump& contents_;
};

class CPartyChatWindow : public CTitledWindow {
public:
    CPartyChatWindow();

protected:
    /// Takes the keyboard, or what is typed next would be said aloud to everyone around.
    void OnOpened() override;
    void Layout(const Rect& inside) override;

private:
    CJournalPane& pane_;
    CChatInput& input_;
};

// Each raises the window when it is open.
void OpenPartyGump();
void OpenPartyChatWindow();
