// Small windows that ask one question or show one message. They can be dragged; no key and no right click ends them.
#pragma once

#include <string_view>

#include "client2d/ui/window_gump.h"

class CNoticeGump : public CWindowGump {
protected:
    explicit CNoticeGump(Size size);
    void OnOpened() override { Centre(); }
};

/// A modal question of at most two short lines. Either button closes it and then runs its action.
class CYesNoGump : public CNoticeGump {
public:
    CYesNoGump(std::string_view question, GumpAction okay, GumpAction cancel = {});

    const std::string& Question() const { return question_; }

protected:
    void Paint(Surface canvas) override;

private:
    std::string question_;
};

/// A message in rich text with an okay button. The other windows go on taking the mouse.
class CYesNoMessageGump : public CNoticeGump {
public:
    explicit CYesNoMessageGump(std::u16string_view message, GumpAction okay = {});
};

/// A modal message without a button, while the server takes the player's settings.
class CSaveSettingsGump : public CNoticeGump {
public:
    explicit CSaveSettingsGump(CUnicodeString message);
};

/// Does nothing while that same question is open.
void AskOnce(std::string_view question, GumpAction okay);
