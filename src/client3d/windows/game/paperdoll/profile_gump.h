// The profile of a character as the server sends it, which the player may edit on his own and which goes back when
// it closes.
#pragma once

#include "client3d/windows/interface_gump.h"
#include "seam/object_windows_ui.h"

class CTextArea;

class CInterfaceProfile : public CInterfaceGump {
public:
    static constexpr int kId = 60035;
    static constexpr int kTitle = 30017;
    static constexpr int kFixedText = 30015;
    static constexpr int kProfileText = 30016;

    explicit CInterfaceProfile(const CharacterProfile& shown);

    void OnChildAdded(CElement* child) override;
    /// The player's own profile goes back as it stands.
    void OnClosing() override;

    Serial serial = 0;
    CUnicodeString title;
    CUnicodeString fixedText;
    CUnicodeString profileText;
    WeakHandle<CTextArea> profileElement;
};

/// Replaces an open profile of the same character.
CInterfaceProfile* OpenProfileGump(const CharacterProfile& profile);
