// Every question or notice put in front of the player: OK, yes/no, OK/cancel, text entry, number entry and a box
// without buttons. Their looks are definitions; their answers go to plain actions that receive the box.
#pragma once

#include <functional>

#include "client3d/ui/text_elements.h"
#include "client3d/windows/interface_gump.h"

class CInterfaceMessageBox;
/// Run with the box; reads the answer from it and usually closes it.
using BoxAction = void (*)(CElement* box);

namespace BoxId {
constexpr int kNumberEntry = 140400;
constexpr int kTextEntry = 140401;
constexpr int kMessageText = 140402;
} // namespace BoxId

class CInterfaceMessageBox : public CInterfaceGump {
public:
    /// The buttonless box ("please wait"): right clicks do nothing; the program closes it.
    CInterfaceMessageBox(std::u16string_view message, std::u16string_view layout, int buildFlags);

    void OnChildAdded(CElement* child) override;
    std::optional<CElementValue> CreateValue() const override { return CElementValue::Range(0, 0, 0); }
    bool OnRightClick(int px, int py) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

    /// The element that gets the answer through `SubmitMessageBox`.
    WeakHandle<CElement> target;
    WeakHandle<CElement> textElement;
    BoxAction firstAction = nullptr;
    BoxAction secondAction = nullptr;

protected:
    struct Deferred {};
    /// For the entry boxes, which build their layout themselves.
    explicit CInterfaceMessageBox(Deferred);
    void Construct(std::u16string_view message, std::u16string_view layout, int buildFlags);
    /// A button press: the notification comes from a child with the id, at its maximum.
    static bool IsPressed(const CElement* sender, const CElementValue& message, int buttonId);
    /// Runs an action unless it is none; true when it ran.
    bool Run(BoxAction action);
};

class CInterfaceOkBox : public CInterfaceMessageBox {
public:
    CInterfaceOkBox(std::u16string_view message, BoxAction action, std::u16string_view layout, int buildFlags = 0);
    bool OnRightClick(int px, int py) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
};

/// Two buttons: the first runs the first action, the second and a right click the second.
class CInterfaceTwoButtonBox : public CInterfaceMessageBox {
public:
    bool OnRightClick(int px, int py) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;

protected:
    CInterfaceTwoButtonBox(std::u16string_view message, BoxAction first, BoxAction second, std::u16string_view layout,
                           int buildFlags, int firstButton, int secondButton);
    explicit CInterfaceTwoButtonBox(Deferred deferred, int firstButton, int secondButton);

    int firstButton_;
    int secondButton_;
};

class CInterfaceYesNoBox : public CInterfaceTwoButtonBox {
public:
    CInterfaceYesNoBox(std::u16string_view message, BoxAction yes, BoxAction no, std::u16string_view layout,
                       int buildFlags = 0);
};

class CInterfaceOkCancelBox : public CInterfaceTwoButtonBox {
public:
    CInterfaceOkCancelBox(std::u16string_view message, BoxAction ok, BoxAction cancel, std::u16string_view layout,
                          int buildFlags = 0);
};

class CInterfaceTextEntryBox : public CInterfaceTwoButtonBox {
public:
    /// `password` shows the entry as stars.
    CInterfaceTextEntryBox(std::u16string_view message, std::u16string_view initialText, BoxAction ok, BoxAction cancel,
                           int extraValue, int maximumLength, std::u16string_view layout, int buildFlags = 0,
                           bool password = false);
    void OnChildAdded(CElement* child) override;
    /// The entry's text as typed, at most the maximum length.
    CUnicodeString GetText() const override;
    std::optional<CElementValue> CreateValue() const override;

    int limit = 0;
    int extra = 0;
    WeakHandle<CTextArea> entry;

private:
    bool password_ = false;
};

class CInterfaceNumberEntryBox : public CInterfaceTwoButtonBox {
public:
    CInterfaceNumberEntryBox(std::u16string_view message, BoxAction ok, BoxAction cancel, int limitValue, int minimum,
                             int maximum, int initial, std::u16string_view layout, int buildFlags = 0);
    void OnChildAdded(CElement* child) override;
    int GetValue() const override;
    std::optional<CElementValue> CreateValue() const override { return CElementValue::Range(0, GetValue(), 0); }

    int limit = 0;
    int minimum = 0;
    int maximum = 0;
    int initialValue = 0;
    WeakHandle<CElement> entry;
};

// The one place where each kind of box is made; a box places itself on the screen as it is built.
CInterfaceMessageBox* OpenMessageBox(std::u16string_view message, std::u16string_view layout, int buildFlags = 0);
CInterfaceOkBox* OpenOkBox(std::u16string_view message, BoxAction action, std::u16string_view layout);
CInterfaceYesNoBox* OpenYesNoBox(std::u16string_view message, BoxAction yes, BoxAction no, std::u16string_view layout);
CInterfaceOkCancelBox* OpenOkCancelBox(std::u16string_view message, BoxAction ok, BoxAction cancel,
                                       std::u16string_view layout);
CInterfaceTextEntryBox* OpenTextEntryBox(std::u16string_view message, std::u16string_view initialText, BoxAction ok,
                                         BoxAction cancel, int maximumLength, std::u16string_view layout,
                                         bool password = false);

/// Sends the box's answer to its target: the value message when the target takes it, else a value of kind 2.
void SubmitMessageBox(CElement* box);

/// The buttons of the callback table that answer with a box.
void RegisterMessageBoxCallbacks(InterfaceRegistry& registry);
