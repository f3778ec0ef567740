// The popup help: one small window with the server's help text for the object under the mouse. The player can make
// it stay where it last stood, and can switch it off.
#pragma once

#include <vector>

#include "base/singleton.h"
#include "client3d/ui/decorations.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/interface_gump.h"

struct InterfaceRegistry;

namespace PopupHelpId {
constexpr int kGump = 152200;
constexpr int kText = 152201;
constexpr int kSticky = 152202;
constexpr int kEnabled = 152203;
/// The button that rolls the credits.
constexpr int kCreditsButton = 10032;
} // namespace PopupHelpId

/// The texts of the help windows, so that the sample tables can be checked for each.
namespace HelpText {
constexpr MessageId kTitle = 3010000;
constexpr MessageId kBack = 3010002;
constexpr MessageId kIndex = 3010003;
constexpr MessageId kRecent = 3010004;
constexpr MessageId kSearch = 3010005;
} // namespace HelpText

class CInterfacePopupHelp : public CInterfaceGump {
public:
    CInterfacePopupHelp();

    void OnChildAdded(CElement* child) override;
    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void OnClosing() override;

    WeakHandle<CElement> textElement;
};

/// What outlives one popup: the open one, the object it was asked for, and where the last one stood.
struct PopupHelpState : Singleton<PopupHelpState> {
    WeakHandle<CInterfacePopupHelp> current;
    Serial lastSerial = 0;
    Point savedPosition;

    // The object of the world that the mouse rests on, and whether its help has been asked for.
    Serial resting = 0;
    Point restingAt;
    Ticks restingSince = 0;
    bool asked = false;
};

/// Once a frame: when the mouse has rested on an object of the world for the help's delay, asks the server for that
/// object's help, once.
void StepPopupHelpRequest();

/// Packet 0xB7: shows the text when the object under the mouse is the one it was sent for. Nothing for serial 0 or
/// for the object of the previous call.
void ShowObjectPopupHelp(std::u16string_view text, Serial serial);
/// The server's answer: shown as above, and only while popup help is switched on. The popup itself never asks.
void ShowAnsweredPopupHelp(std::u16string_view text, Serial serial);
/// Opens the popup at the mouse, or at its saved place when it is sticky; a persistent one that is open keeps its text.
void ShowPopupHelp3D(std::u16string_view text);

void RegisterPopupHelp(InterfaceRegistry& registry);
