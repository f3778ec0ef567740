// The paperdoll windows: a mobile dressed in what it wears, which the player turns with the window's buttons, and
// which follows the mobile's status while it is open.
#pragma once

#include <vector>

#include "client3d/scene/model_manager.h"
#include "client3d/scene/model_node.h"
#include "client3d/scene/scene_view.h"
#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/interface_gump.h"

struct BuildContext;
class CItem;
class CMobile;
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

/// How many pixels higher a figure stands in what it wears: some models on layer 3 lift it.
int GetPaperdollLift(const EquipmentNodes& worn);

/// The models of the figures: those of the interface's models, while the program has them. Without them the figures
/// show no model.
CModelManager* GetPaperdollModels();

/// The figure of the paperdoll: the mobile's dressed model, playing what the mobile does, which the player turns
/// with the window's buttons and from which worn items are clicked, used and taken.
class CPaperdollElement : public CElement {
public:
    static constexpr float kTurnStep = 0.314159F;
    static constexpr int kTurnDegrees = 10;

    CPaperdollElement(int elementId, Serial mobile, int atX, int atY, int w, int h, std::u16string_view definition);
    ~CPaperdollElement() override;

    bool Notify(CElement* sender, const CElementValue& message, CElement* from) override;
    void OnChildAdded(CElement* child) override;
    void Refresh() override;
    void OnLeftClick(int px, int py) override;
    void OnLeftDoubleClick(int px, int py) override;
    void OnLeftDrag(int grabX, int grabY, int dx, int dy) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseMove(int px, int py, int dx, int dy) override;
    bool AcceptsEvent(ElementEvent event) const override;
    void Draw(const std::optional<Rect>& clip) override;
    bool HitTest(int px, int py, bool force) override;
    bool IsPaperdoll() const { return true; }
    void SetAllowPickUp(bool allowed) { allowForeignPickUp = allowed; }

    /// Builds the model for the mobile's body, or keeps the one it has; false without a model.
    bool RebuildModel();
    /// Puts on the model what the mobile wears. `attaching` picks the table of male bodies used when the figure is
    /// first dressed.
    void UpdateEquipment(bool attaching);
    /// A new model when the mobile's hue gives another colour than the model shows.
    void UpdateHue();
    /// The layer whose worn model is under the local point, or -1; the backpack only when asked.
    int LayerAt(Point local, bool withBackpack);
    /// Whether the model spins past the counter's limits; steps the counter back towards 0 otherwise.
    bool CheckSpin();
    /// Plays what the mobile does, or has the figure stand where the mobile sits, rides or is locked in its pose, or
    /// while the pointer is on the figure.
    void FollowMobile(const CMobile& shown);
    /// Puts the cloak on again when the action asks for another model of it.
    void RefreshCloak();

    CGrannyModelNode* Model() const { return model_.get(); }
    const EquipmentNodes& LayerModels() const { return layerModels_; }
    CSceneView& View() { return view_; }
    int CurrentAction() const { return currentAction_; }
    /// Where the model's feet stand on the screen, and how it is scaled for the screen's size.
    Point FeetOnScreen() const;
    Vector3 ViewScale() const;

    Serial mobile = 0;
    float rotation = 0.0F;
    int turnedDegrees = 0;
    int turnSteps = 0;
    bool allowForeignPickUp = false;
    bool locked = false;
    Serial hoveredSerial = 0;
    /// The pointer is over the figure.
    bool pointerInside = false;
    /// When the pointer last left it, while the idle action is still to come.
    std::optional<Ticks> leftAt;

private:
    void ReleaseModels();
    void PlaceModel();
    void PlayAction(int action, bool endless, double blend);
    CItem* ItemOnLayer(int layer) const;

    std::unique_ptr<CGrannyModelNode> model_;
    EquipmentNodes layerModels_;
    CSceneView view_{4};
    int modelBody_ = 0;
    HueId modelHue_ = 0;
    int currentAction_ = -1;
    bool tried_ = false;
};

class CInterfacePaperdollGump : public CInterfaceGump, public KretdDesktopWindow {
public:
    explicit CInterfacePaperdollGump(Serial mobile);

    void ReloadLayout(std::u16string_view layout) override;
    void OnLeftClick(int px, int py) override;
    void OnClosing() override;
    std::optional<ClosableWindow> ClosableKind() const override { return ClosableWindow::Paperdoll; }
    /// The player's own paperdoll only; the server opens it again.
    std::optional<DesktopRecord> SaveToDesktop() const override;

    Serial mobile = 0;
};

CInterfacePaperdollGump* FindPaperdollGump(Serial mobile);
/// The figures of every open paperdoll that shows this mobile, wherever in its window they stand.
std::vector<CPaperdollElement*> FindPaperdollFigures(Serial mobile);

/// The keyword "paperdoll": id, x, y, width and height, and the definition of its buttons.
void PaperdollKeyword(BuildContext& context, DefScanner& arguments);
