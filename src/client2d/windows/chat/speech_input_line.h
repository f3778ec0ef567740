// The line at the foot of the game view, which gets the keys while no window has the keyboard.
#pragma once

#include "base/singleton.h"
#include "client2d/ui/gump.h"
#include "platform/input.h"

/// Shows the line being typed and, with `FrameCounter` on, the frames per second.
class CSystemTextGump : public CGump {
public:
    CSystemTextGump();

    const CUnicodeString& Text() const { return text_; }
    /// When it is too long, its end is shown.
    void SetText(CUnicodeString text, HueId hue);
    void Update() override;

protected:
    void Paint(Surface canvas) override;
    void Draw(Surface target) override;

private:
    void CountFrameRate();

    CUnicodeString text_;
    HueId hue_ = 0;
    CUnicodeString frameRate_;
    int frames_ = 0;
    Ticks countingSince_ = 0;
};

class CSpeechInputLine : public Singleton<CSpeechInputLine> {
public:
    static constexpr std::size_t kMaxLength = 240;

    CSpeechInputLine();

    /// The arrows and the four keys between them on the number block walk, with Ctrl run. Alt with Up or Down browses
    /// the history. True when it used the key.
    bool OnKey(const KeyEvent& event);
    void OnChar(char16_t code);

    /// Whether the line begins with a marker, such as the party's.
    bool IsInEntryMode() const;
    const CUnicodeString& Text() const { return text_; }
    void SetText(CUnicodeString text);
    void UpdateDisplay();

private:
    CUnicodeString text_;
    WeakHandle<CSystemTextGump> display_;
};
