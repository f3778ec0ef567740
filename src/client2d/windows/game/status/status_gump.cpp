/*
 * Shows a mobile's status as a full sheet or, minimized, as a small bar with gauges. `SetStatus`
 * and `TakeVitals` fill `status_` and mark the window as outdated, and `Update` then replaces the
 * whole `face_`. The name field belongs to the window and not to the face, so a rebuild spares the
 * text being typed. Bars that are dropped beside each other snap together and share a nonzero
 * `group_`, by which a drag of one moves the others.
 */
#include "client2d/windows/game/status/status_gump.h"

#include <cstdlib>
#include <utility>

#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/game/items/object_gumps.h"
#include "client2d/windows/game/status/gauge_gump.h"
#include "client2d/windows/game/status/status_sheet.h"
#include "client2d/windows/game/status/window_parts.h"
#include "client2d/windows/window_kinds.h"
#include "net/requests/world_requests.h"
#include "platform/input.h"
#include "settings/character_names.h"
#include "world/objects/target_mode.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"
#include "world/properties/item_props.h"
#include "world/world_actions.h"

namespace {

constexpr GumpArtId kWindowArt = 41000;
constexpr GumpArtId kBarArt = 41001;
constexpr GumpArtId kWarRimArt = 41002;

constexpr Point kFirstPlace{20, 60};
constexpr Point kFirstBarSlot{0, 130};
constexpr Point kNamePlace{9, 4};
constexpr int kBarInset = 9;
constexpr int kMaxNameLength = 29;
constexpr int kSnapDistance = 10;

GumpFont NameFont(const CMobile* mobile)
{
    return GumpFont::Ascii(3, mobile == nullptr ? kGhostHue : mobile->IsPlayer() ? 0 : GetNotorietyHue(mobile));
}

} // namespace

CStatusGump::CStatusGump(Serial mobile, bool minimized) : CWindowGump(kFirstPlace, kWindowArt)
{
    kind = WindowKind::Status;
    closesWithWorld = true;
    keptOnDeath = true;
    owner = mobile;
    minimizedArt = kBarArt;
    // A party member's name is known before a status arrives, even with no mobile in sight.
    if (const PartyMember* member = GetPartyMember(mobile))
        status_.name = member->name;
    // No status record has come yet, so the hits are taken from the mobile as well.
    TakeVitals(true);
    if (minimized) {
        SetMinimizedPosition(kFirstPlace);
        Minimize();
    }
}

bool CStatusGump::IsOwn() const
{
    return owner == GetPlayer().GetSerial();
}

void CStatusGump::SetStatus(const StatusRecord& status)
{
    status_ = status;
    // A short packet has no mana and stamina, which a party member's mobile may know all the same.
    TakeVitals(false);
    if (status.canRename && !IsOwn())
        EnableNameEdit();
    // While the player is typing, an arriving status must not overwrite the text.
    if (nameField_ != nullptr && !nameField_->HasFocus())
        nameField_->SetText(status.name);
}

void CStatusGump::TakeVitals(bool withHits)
{
    // With no mobile in sight the last numbers stay in `status_`.
    if (const CMobile* mobile = FindMobile(owner)) {
        if (withHits)
            status_.hits = mobile->hits;
        status_.mana = mobile->mana;
        status_.stamina = mobile->stamina;
    }
    Refresh();
}

void CStatusGump::TakeFreeBarSlot()
{
    Rect slot = Rect::At(kFirstBarSlot, GetSize());
    const auto covers = [&](const CStatusGump& bar) { return &bar != this && bar.ScreenRect().Overlaps(slot); };
    // Steps down by the bar's own height until no other status window overlaps. If bars are 60
    // high and two stand in the way, the slot goes from 130 over 190 to 250.
    while (FindGumpIf<CStatusGump>(covers) != nullptr)
        slot = slot.Moved({0, Height()});
    // The bar leaves its old neighbours, so it must no longer move with them.
    group_ = 0;
    MoveTo(slot.Origin(), true);
}

void CStatusGump::Update()
{
    CWindowGump::Update();
    // The status of a mobile that comes back is asked for by the packet that brings it.
    if (const bool inSight = FindMobile(owner) != nullptr; inSight != inSight_) {
        inSight_ = inSight;
        Refresh();
    }
    // A rebuild closes the face's controls, so it waits while the mouse is held in one of them.
    // The first face doesn't wait.
    if (outdated_ && (face_ == nullptr || !IsMouseHeldWithin(*face_)))
        Rebuild();
}

void CStatusGump::Rebuild()
{
    outdated_ = false;
    if (face_ != nullptr)
        face_->Close();
    face_ = &AddHolder(*this, LocalRect());
    face_->minimizedMark = IsMinimized();
    if (IsMinimized()) {
        // Lets the mouse through to the window itself, which handles drags, clicks and targets.
        face_->hitShape = HitShape::None;
        BuildBar(*face_);
    } else {
        BuildStatusSheet(*face_, status_, [this] { Refresh(); });
    }
    if (nameField_ != nullptr)
        nameField_->BringToFront(true);
}

void CStatusGump::BuildBar(CGump& face)
{
    const CMobile* mobile = FindMobile(owner);
    const int width = Width() - 2 * kBarInset;
    if (mobile != nullptr && mobile->warMode)
        face.Add<CPictureGump>({0, 0}, kWarRimArt);
    // The field stands in for the label, so it only needs the font that fits the mobile now.
    if (nameField_ != nullptr)
        nameField_->Edit().font = NameFont(mobile);
    else
        face.Add<CLabelGump>(kNamePlace, status_.name, NameFont(mobile), LabelLayout{.width = width, .cut = true});

    const auto addGauge = [&](int y, int height, GaugeColour colour, Vital value) {
        // A mobile out of sight gets empty gauges, whatever numbers `status_` still holds.
        face.Add<CGaugeGump>({kBarInset, y}, Size{width, height}, colour).SetValue(mobile ? value : Vital{});
    };
    // With neither mana nor stamina known, one higher gauge takes the room of three. Its 13 pixels
    // still lie below the height at which a gauge shows numbers.
    if (status_.mana.maximum == 0 && status_.stamina.maximum == 0) {
        addGauge(28, 13, GetHealthColour(mobile), status_.hits);
        return;
    }
    addGauge(23, 9, GetHealthColour(mobile), status_.hits);
    addGauge(31, 7, GaugeColour::Blue, status_.mana);
    addGauge(37, 7, GaugeColour::Orange, status_.stamina);
}

void CStatusGump::EnableNameEdit()
{
    // Comes up with each status that allows a rename, so a second field must not be added.
    if (nameField_ != nullptr)
        return;
    const InputOptions options{.maximum = kMaxNameLength, .margin = {0, 0}};
    nameField_ = &Add<InputControl>(kNamePlace, Size{Width() - 2 * kBarInset, 20}, options);
    nameField_->minimizedMark = true;
    nameField_->opaque = false;
    nameField_->hitShape = HitShape::Rectangle;
}

void CStatusGump::OnEnter()
{
    if (nameField_ == nullptr)
        return;
    const std::string name = nameField_->Text();
    KillGumpFocus();
    // A true result means that the name is refused, and the field goes back to the last accepted
    // one.
    if (ValidateCharacterName(name)) {
        nameField_->SetText(status_.name);
        OpenWaitingGump("Unacceptable Name");
    } else if (name != status_.name) {
        // Stored without waiting for the server, so Escape now returns to the new name and a
        // second Enter sends nothing.
        status_.name = name;
        SendPacket(BuildRenamePacket(owner, name));
    }
}

void CStatusGump::OnEscape()
{
    if (nameField_ != nullptr)
        nameField_->SetText(status_.name);
    KillGumpFocus();
}

void CStatusGump::OnLButtonDown(Point at)
{
    // Kept until the release, so that a press that began as a target's answer ends as one, even if
    // target mode has changed in between.
    answersTarget_ = IsTargetMode();
    // With alt held the bar leaves its group, so the drag moves it alone.
    if (Input::Get().modifiers.alt)
        group_ = 0;
    if (!answersTarget_)
        CWindowGump::OnLButtonDown(at);
}

void CStatusGump::OnLButtonUp(Point at)
{
    if (std::exchange(answersTarget_, false)) {
        if (CMobile* mobile = FindMobile(owner))
            TargetWorldObject(*mobile);
        return;
    }
    // Takes the last stretch through the drag handler, so that the group comes along to the final
    // place.
    OnMouseDrag(at);
    CWindowGump::OnLButtonUp(at);
    if (IsMinimized() && !Input::Get().modifiers.alt)
        JoinNeighbour();
}

void CStatusGump::OnMouseDrag(Point at)
{
    const Point before = Position();
    CWindowGump::OnMouseDrag(at);
    // The others follow by the way this window has really gone, so a drag that doesn't move it
    // leaves them in place. From {20, 60} to {25, 58} they move by {5, -2}.
    ForEachOtherInGroup([by = Position() - before](CStatusGump& bar) { bar.MoveBy(by); });
}

void CStatusGump::OnClick(Point)
{
    if (inSight_ && !IsOwn())
        SingleClickObject(owner);
}

void CStatusGump::OnDoubleClick(Point)
{
    if (!IsOwn())
        return OnWorldObjectDoubleClick(FindMobile(owner));
    // The two forms may have different places, so the present one is carried over. The clamp
    // follows because the other form has another size.
    const Point at = Position();
    IsMinimized() ? Restore() : Minimize();
    MoveTo(at);
    ClampToScreen();
}

void CStatusGump::OnOpened()
{
    if (!IsOwn() && FindPartyMember(owner))
        TakeFreeBarSlot();
}

void CStatusGump::OnReopened()
{
    BringToFront();
    if (IsOwn())
        Restore();
    ClampToScreen();
}

void CStatusGump::OnShownAgain()
{
    OnOpened();
    CWindowGump::OnShownAgain();
}

void CStatusGump::OnMinimizedChanged()
{
    // The bar's size and form change, so its place beside its neighbours no longer holds.
    group_ = 0;
    // Builds at once, since the old face was made for the other form.
    Rebuild();
}

void CStatusGump::OnClose()
{
    if (FindMobile(owner) != nullptr)
        SendCloseStatusBar(owner);
}

std::optional<DesktopRecord> CStatusGump::SaveToDesktop() const
{
    return IsOwn() ? std::optional(DescribePlace(DesktopKind::Status, *this)) : std::nullopt;
}

void CStatusGump::ForEachOtherInGroup(const std::function<void(CStatusGump&)>& visit) const
{
    if (group_ == 0)
        return;
    ForEachGump<CStatusGump>([&](CStatusGump& bar) {
        if (&bar != this && bar.group_ == group_)
            visit(bar);
    });
}

std::optional<Rect> CStatusGump::GroupSpread() const
{
    if (group_ == 0)
        return std::nullopt;
    // Spans the corners of the group's windows and not their areas: bars at {0, 130} and {150,
    // 190} give left 0, top 130, right 150 and bottom 190.
    Rect spread = Rect::At(Position(), {});
    ForEachOtherInGroup([&spread](const CStatusGump& bar) {
        const Point at = bar.Position();
        spread = {std::min(spread.left, at.x), std::min(spread.top, at.y), std::max(spread.right, at.x),
                  std::max(spread.bottom, at.y)};
    });
    return spread;
}

void CStatusGump::JoinNeighbour()
{
    // A bar that has a group keeps it, so dropping one group beside another doesn't join the two.
    if (group_ != 0)
        return;
    int unusedGroup = 1;
    // One above the highest number in use and at least 1, since 0 means no group. With groups 1
    // and 4 it is 5.
    ForEachGump<CStatusGump>([&](const CStatusGump& bar) { unusedGroup = std::max(unusedGroup, bar.group_ + 1); });
    // Each side is an offset from the neighbour: below, above, right and left of it. The first
    // that fits wins.
    for (const Point side : {Point{0, Height()}, Point{0, -Height()}, Point{Width(), 0}, Point{-Width(), 0}}) {
        CStatusGump* neighbour = FindGumpIf<CStatusGump>([&](const CStatusGump& bar) {
            // The way from here to the exact place beside the neighbour. With bars 60 high, a
            // neighbour at {0, 130} offers {0, 190}; a bar dropped at {6, 183} has a gap of {-6,
            // 7} and snaps. For the bar itself the gap is its full height or width, which is too
            // far to match.
            const Point gap = bar.Position() + side - Position();
            return bar.IsMinimized() && std::abs(gap.x) <= kSnapDistance && std::abs(gap.y) <= kSnapDistance;
        });
        if (neighbour == nullptr)
            continue;
        MoveTo(neighbour->Position() + side);
        // A neighbour without a group starts a new one, which this bar then shares.
        if (neighbour->group_ == 0)
            neighbour->group_ = unusedGroup;
        group_ = neighbour->group_;
        return;
    }
}
