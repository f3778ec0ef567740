// The server's question for a line of text or a number. It answers exactly once, as it closes.
#pragma once

#include "client2d/windows/game/documents/parchment_window.h"
#include "seam/question_ui.h"

class InputControl;

class CStringQueryGump : public CParchmentWindow {
public:
    explicit CStringQueryGump(const TextQuestion& question);

    void OnEnter() override;
    void OnEscape() override;

protected:
    void OnOpened() override;
    void OnClose() override;

private:
    TextQuestion question_;
    InputControl* field_;
    bool accepted_ = false;
};
