// The options window of the 3D program. It shows one setup page at a time; the lists of most pages are filled from
// the options layout table "optnkret", one option item a row, whose control writes its option as it changes. On
// closing, the window saves the options and the macros, and tells when a change needs a restart.
#pragma once

#include <array>

#include "client3d/windows/interface_gump.h"
#include "session/options/options_script.h"

class CBaseList;
struct InterfaceRegistry;

namespace OptionsId {
constexpr int kGump = 60013;
constexpr int kFirstTab = 140200; ///< To 140209: sound, help, language, chat, macros, interface, display,
                                  ///< reputation, miscellaneous, filter.
constexpr int kMacroTab = 140204;
constexpr int kFilterTab = 140209;
constexpr int kControl = 140210;
constexpr int kDefaults = 140211;
constexpr int kFirstList = 110012; ///< To 110019.
constexpr int kLastList = 110019;
} // namespace OptionsId

/// One row of an options list: the control (140210) that edits the option it is named after, and its label.
class COptionItem : public CInterfaceGump {
public:
    COptionItem();
    void OnChildAdded(CElement* child) override;

    CUnicodeString optionName;
    OptionRowKind kind = OptionRowKind::Dummy;
    WeakHandle<CElement> control;
    WeakHandle<CElement> label;
};

class CInterfaceOptionsGump : public CInterfaceGump {
public:
    static constexpr int kPageCount = 10;

    CInterfaceOptionsGump();

    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void OnClosing() override;
    std::optional<ClosableWindow> ClosableKind() const override { return ClosableWindow::Options; }

    void ShowPage(int index);
    /// The options of the page on show go back to their defaults, all but the choice lists.
    void RestoreDefaults();
    CElement* CurrentPage() const { return current_.Get(); }

private:
    void TakePage(int index, CElement* page);

    std::array<WeakHandle<CElement>, kPageCount> pages_;
    /// Each page's list of options, found when the page is made.
    std::array<WeakHandle<CBaseList>, kPageCount> pageLists_;
    WeakHandle<CElement> current_;
    WeakHandle<CBaseList> currentList_;
};

/// The rows of one options list, by the list's id; nothing for another id or without the table.
void BuildOptionsTab(CElement* list, Serial serial = 0);
/// The callback of every option control: the option named by the element takes the element's value.
void ApplyOptionElement(CElement* element);
/// Raises the options window, or opens one.
void OpenOptionsGump(CElement* element = nullptr);
void RegisterOptionsGumps(InterfaceRegistry& registry);
