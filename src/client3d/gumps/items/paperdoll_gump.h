// The paperdoll windows: a mobile dressed in what it wears, which the player turns with the window's buttons, and
// which follows the mobile's status while it is open.
#pragma once

#include "client3d/gumps/help/desktop_windows.h"
#include "client3d/gumps/interface_gump.h"

struct BuildContext;
class DefScanner;

namespace PaperdollId {
constexpr int kOwn = 60006;
constexpr int kOther = 60007;
constexpr int kTurnLeft = 140725;
constexpr int kTurnRight = 140726;
constexpr int kResetTurn = 140730;
constexpr int kLockAnimation = 140731;
constexpr int kFigure = 140720;
constexpr int kTitle = 140721;
} // namespace PaperdollId

/// The body whose model the paperdoll shows for a mobile of this body: the human bodies and a few others keep theirs,
/// every other becomes the man or the woman.
int ChoosePaperdollModelBody(int body, bool female, bool bodyTypeHasFlag10);

/// The figure of the paperdoll: how far the player turned it, and whether its animation is locked.
class CPaperdollElement : public CElement {
public:
    static constexpr float kTurnStep = 0.314159F;
    static constexpr int kTurnDegrees = 10;

    CPaperdollElement(int elementId, Serial mobile, int atX, int atY, int w, int h, std::u16string_view definition);

    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void OnChildAdded(CElement* child) override;
    void OnMouseLeave() override;
    bool AcceptsEvent(ElementEvent event) const override;
    bool IsPaperdoll() const { return true; }
    void SetAllowPickUp(bool allowed) { allowForeignPickUp = allowed; }

    Serial mobile = 0;
    float rotation = 0.0F;
    int turnedDegrees = 0;
    int turnSteps = 0;
    bool allowForeignPickUp = false;
    bool locked = false;
};

class CInterfacePaperdollGump : public CInterfaceGump, public KretdDesktopWindow {
public:
    explicit CInterfacePaperdollGump(Serial mobile);

    void ReloadLayout(std::u16string_view layout) override;
    void OnLeftClick(int px, int py) override;
    void OnClosing() override;
    bool IsPaperdollGump() const override { return true; }
    /// The player's own paperdoll only; the server opens it again.
    std::optional<DesktopRecord> SaveToDesktop() const override;

    Serial mobile = 0;
};

CInterfacePaperdollGump* FindPaperdollGump(Serial mobile);

/// The keyword "paperdoll": id, x, y, width and height, and the definition of its buttons.
void PaperdollKeyword(BuildContext& context, DefScanner& arguments);
