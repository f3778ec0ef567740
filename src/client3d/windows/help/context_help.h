// The help window: the pages of the in-game help (the index, a topic, the recently viewed topics, search results)
// as rich text, with buttons for the index, the recent topics and going back, and a search entry. The pages and
// their history are the core's; the window only asks for them and shows them.
#pragma once

#include <vector>

#include "base/singleton.h"
#include "client3d/windows/interface_gump.h"

class CButtonBase;
class CTextArea;
struct InterfaceRegistry;

namespace HelpId {
constexpr int kIndex = 152301;
constexpr int kRecent = 152302;
constexpr int kBack = 152303;
constexpr int kSearch = 152306;
constexpr int kPageText = 152308;
constexpr int kSearchEntry = 152309;
/// The button that opens the help window, and that flashes when a topic waits in it.
constexpr int kHelpButton = 10080;
/// A button that opens the topic whose number is its name.
constexpr int kTopicButton = 10087;
} // namespace HelpId

class CInterfaceContextHelp : public CInterfaceGump {
public:
    CInterfaceContextHelp();

    void SetDisplayText(std::u16string_view text) override;
    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    bool ResizeTo(int w, int h) override;

    void ShowCurrentPage();

    WeakHandle<CTextArea> pageText;
    WeakHandle<CTextArea> searchEntry;
};

/// The help buttons of the windows, taken as their windows lay them out, so that the buttons flash without a search
/// through every window. Kept by the owner of the help windows; without one, no button flashes.
struct HelpButtons : Singleton<HelpButtons> {
    std::vector<WeakHandle<CButtonBase>> buttons;
};

/// The open help window, or none.
CInterfaceContextHelp* FindContextHelp();
/// Opens the help window on the current page, or raises the open one and shows the current page in it.
CInterfaceContextHelp* OpenContextHelp3D();
/// Stops the help button drawing attention to itself; `flash` starts it.
void ResetHelpButton();
void FlashHelpButton();
/// A help link of a rich text ("?Topic12", "?RelatedTopics3", "?Index", "?7"), followed in the text that holds it.
void FollowHelpLinkIn(CElement* text, std::u16string_view link);
/// The callbacks of the help buttons and the help links of every text area.
void RegisterContextHelp(InterfaceRegistry& registry);
