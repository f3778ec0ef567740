#include "client3d/scene/world/game_view_3d.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "client3d/scene/particle_effect_node.h"
#include "client3d/scene/world/world_geometry.h"
#include "client3d/scene/world/world_particles_3d.h"
#include "client3d/scene/world/world_textures.h"
#include "data/cliloc.h"
#include "data/light_shapes.h"
#include "data/tile_data.h"
#include "net/packet_buffer.h"
#include "net/requests/world_requests.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "seam/commerce_ui.h"
#include "settings/game_window.h"
#include "settings/world_view_settings.h"
#include "world/housing/design_tools.h"
#include "world/housing/house_design.h"
#include "world/housing/multi_placement.h"
#include "world/map/land_tile.h"
#include "world/map/projection.h"
#include "world/object_actions.h"
#include "world/objects/environment.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/mobile_steps.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/properties/item_props.h"
#include "world/walking/path_walker.h"
#include "world/walking/walk_queue.h"
#include "world/world_actions.h"

namespace {

constexpr int kWideView = 800;
constexpr int kWheelNotch = 120;
constexpr int kLightCells = 16;
constexpr int kLightCellSide = 32;
constexpr int kLastLightId = 99;
/// A new pool's size, until the light pass sizes it by its light's shape.
constexpr float kLightPoolScale = 10.0F;
constexpr int kShutInHeight = 4;

/// How far from its cell's centre the farthest lit texel of the light pools' cells lies, with a texel and a half
/// more for the texel's own size and for filtering; 0 where that cannot be read, and the whole cells are drawn.
float LitRadiusOfLightCells(DeviceTexture* pool)
{
    constexpr int kCellsAcross = 4;
    if (pool == nullptr || pool->GetFormat() != PixelFormat::Argb8888)
        return 0.0F;
    const Size size = pool->GetSize();
    if (size.width < kCellsAcross * kLightCellSide || size.height < kCellsAcross * kLightCellSide)
        return 0.0F;
    const LockedPixels texels = pool->Lock();
    float farthest = -1.0F;
    for (int y = 0; texels.bits != nullptr && y < kCellsAcross * kLightCellSide; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(texels.bits) +
                                                                 static_cast<std::ptrdiff_t>(y) * texels.pitch);
        for (int x = 0; x < kCellsAcross * kLightCellSide; ++x) {
            if ((row[x] & 0xFFFFFF) == 0)
                continue;
            const float dx = static_cast<float>(x % kLightCellSide) + 0.5F - kLightCellSide / 2.0F;
            const float dy = static_cast<float>(y % kLightCellSide) + 0.5F - kLightCellSide / 2.0F;
            farthest = std::max(farthest, std::hypot(dx, dy));
        }
    }
    pool->Unlock();
    return farthest < 0.0F ? 0.0F : farthest + 1.5F;
}
constexpr float kVignetteScale = 0.016129032F;
constexpr int kDeathMessageFrame = 15;
constexpr int kDeathFadeFrames = 32;
constexpr int kDeathMessage = 3000065;
constexpr HueId kSystemHue = 945;
constexpr SpeechFont kSystemFont{3};

struct LightColorRow {
    std::initializer_list<IdRange> graphics;
    DeviceColor color;
};

const LightColorRow kLightColors[] = {
    {{{4012, 4012}, {2555, 2580}}, 0xFFFF7F00},
    {{{4017, 4017}, {6522, 6569}, {6571, 6582}}, 0xFF7F7F00},
    {{{5703, 5703}, {6217, 6224}, {6227, 6234}}, 0xFFBFBF00},
    {{{6587, 6587}, {7979, 7979}, {3633, 3635}}, 0xFFCC0000},
    {{{3553, 3562}, {4846, 4941}, {12394, 12955}, {13371, 13420}, {13639, 13644}, {14732, 14751}, {15911, 15930}},
     0xFFFF6619},
    {{{7885, 7890}, {14612, 14633}, {15874, 15883}}, 0xFF006600},
    {{{8148, 8148}, {3948, 3948}}, 0xFF0000CC},
    {{{3629, 3632}}, 0xFFBFBFBF},
    {{{3676, 3690}, {14662, 14692}, {14695, 14714}}, 0xFF7F7FFF},
};

constexpr float kLightStrengths[] = {0.0F,   1.061F, 1.122F, 1.183F, 1.305F, 1.427F, 1.549F, 1.671F,
                                     1.793F, 1.915F, 2.037F, 2.159F, 2.342F, 2.525F, 2.708F, 2.891F,
                                     3.074F, 3.257F, 3.44F,  3.684F, 3.928F, 4.172F, 4.416F, 4.599F,
                                     4.843F, 5.148F, 5.392F, 5.697F, 5.941F, 6.185F, 6.429F, 6.673F};

constexpr IdRange kSmallLightGraphics[] = {{15874, 15883}, {14612, 14633}};
constexpr int kSmallLight = 2;

/// A painting tool of the house designer acts on the press and along the drag, not on the click.
bool IsPaintingHouse()
{
    return IsTargetMode() && DesignTools::Find() != nullptr && DesignTools::Get().Paints();
}

bool IsIn(GraphicId graphic, std::initializer_list<IdRange> ranges)
{
    return std::ranges::any_of(ranges, [&](const IdRange& r) { return graphic >= r.first && graphic <= r.last; });
}

/// A lamp under a roof or a floor that stands more than 4 above it, south-east of it, sheds no light outside.
bool IsShutIn(const CTileObject& holder)
{
    for (const CDrawable& other : CellObjects(TilePoint{holder.x + 1, holder.y + 1})) {
        if (other.z <= holder.z + kShutInHeight || other.IsMobile() || other.IsDrawSlice() || other.IsCulled())
            continue;
        if (other.IsLand() || !TileFlags{other.GetTileFlags()}.Has(TileFlag::PassesLight))
            return true;
    }
    return false;
}

} // namespace

DeviceColor GetLightPoolColor(GraphicId graphic)
{
    for (const LightColorRow& row : kLightColors) {
        if (IsIn(graphic, row.graphics))
            return row.color;
    }
    return 0xFFFFFFFF;
}

float GetLightPoolStrength(int level)
{
    return kLightStrengths[std::clamp(level, 0, kDarkestLight)];
}

CGameView3D::CGameView3D(const Textures& textures, Size screen)
    : textures_(textures), screen_(screen), cellOrder_(BuildCellOrder(kVisibleCells3D)), light_(textures.white)
{
    // The particles of the world face this view's camera while it lives.
    WorldParticleHost().cameraMatrix = [this] { return CameraMatrix(); };
    view_.flags |= SceneFlag::kClearToBackground;
    lightPoolRadius_ = LitRadiusOfLightCells(textures.lightPool);
    SetGameViewSize(size_.width);
    // The server's level may have come before the view: on entering the world it is sent once and not again.
    if (const Environment* environment = Environment::Find())
        light_.SetLightLevel(environment->globalLight);
}

CGameView3D::~CGameView3D()
{
    WorldParticleHost().cameraMatrix = [] { return Matrix4::Identity(); };
}

Matrix4 CGameView3D::CameraMatrix() const
{
    return view_.Camera().GetMatrix();
}

void CGameView3D::SetGameViewSize(int width)
{
    width = std::max(std::min(width, screen_.width), kMinWidth);
    size_ = {width, width * 3 / 4};
    view_.ResetViewportLock();
    view_.InitViewport(corner_.x, corner_.y, size_.width, size_.height);
}

void CGameView3D::MoveTo(Point corner)
{
    corner_ = corner;
    view_.MoveViewport(corner.x, corner.y);
    // The shared world finds the mouse in the view from there.
    if (GameWindowPlacement::Find() != nullptr)
        SetGameWindowOffset(corner);
}

CDrawable3D* CGameView3D::ViewOf(CDrawable& object) const
{
    return object.View().As<CDrawable3D>();
}

void CGameView3D::FollowPlayer()
{
    const CPlayerMobile& player = GetPlayer();
    const Point feet = GetMobileAnchor(player);
    scroll_ = feet - Point{size_.width / 2, size_.height / 2 - 3};
    const Point centre = scroll_ + Point{size_.width / 2, size_.height / 2};
    view_.Camera().PlaceAt(PixelToScene(centre, 0));
}

void CGameView3D::BuildFrame()
{
    if (WorldObjects::Find() == nullptr || !WorldObjects::Get().player)
        return;
    if (deathCountdown_ > 0)
        return;
    FollowPlayer();
    CPlayerMobile& player = GetPlayer();
    WorldFrame3D frame{view_, textures_.world, scroll_};
    frame.highlightedItem = highlightedItem_;
    // A mobile under the mouse shows its standing while the player aims or fights.
    frame.highlightedMobile = IsTargetMode() || player.warMode ? pointedMobile_ : 0;
    if (const auto& last = TargetMode::Get().lastTarget)
        frame.lastTarget = last->serial;
    if (const CommerceUi* commerce = CommerceUi::Find())
        frame.buyVendor = commerce->GetOpenBuyVendor();
    frame.showHiddenTiles = showHiddenTiles;
    frame.playerDead = player.IsDead();
    if (vignette_ && frame.playerDead)
        vignetteSawDeath_ = true;
    else if (vignette_ && vignetteSawDeath_)
        ReleaseDeathVignette(); // resurrected
    frame.playerZ = player.z;
    frame.circle = PlaceSeeThroughCircle();
    const Ticks now = GetTimeMs();
    frame.seconds = lastFrameAt_ ? static_cast<float>(now - *lastFrameAt_) / 1000.0F : 0.0F;
    lastFrameAt_ = now;

    // A multi that the player is about to place stands at the tile under the mouse for this frame only.
    if (CMultiPlacement* placement = CMultiPlacement::Find())
        placement->ShowAtCursor();

    const Rect visible = Rect::At(scroll_, size_);
    const GridCell start = ScreenGrid::Get().startCell;
    for (const CellOffset offset : cellOrder_) {
        for (CDrawable& object : CellObjects(start.Moved(offset))) {
            if (object.IsCulled())
                continue;
            CDrawable3D* picture = ViewOf(object);
            if (picture != nullptr && (object.IsMobile() || picture->GetScreenRect().Overlaps(visible)))
                picture->Draw(frame);
        }
    }
    effects_.Draw(frame);
    if (vignette_) {
        vignette_->position = {static_cast<float>(size_.width) / 2.0F, static_cast<float>(size_.height) / 2.0F, 0.0F};
        vignette_->scale = static_cast<float>(size_.width) * kVignetteScale;
        view_.AttachObject(vignette_.get());
    }
    textures_.world.Upload();
    // The light pools take the whole level that the darkness has reached.
    darkness_ =
        static_cast<int>(light_.Apply(&view_, Environment::Get().personalLight, frame.playerDead, lightOptions));
    DrawLightPools(frame);
}

std::optional<SeeThroughCircle> CGameView3D::PlaceSeeThroughCircle() const
{
    constexpr int kSmallestRadius = 2;
    constexpr int kLargestRadius = 256;
    const WorldViewSettings& look = WorldViewSettings::Get();
    if (!look.useCircleTrans || (CHouseDesign::Find() != nullptr && CHouseDesign::Get().IsActive()))
        return std::nullopt;
    const Point wanted = look.circleTransPos.value_or(Point{size_.width / 2, size_.height / 2 - 5});
    const Point centre{std::clamp(wanted.x, 0, size_.width - 1), std::clamp(wanted.y, 0, size_.height - 1)};
    return SeeThroughCircle{centre + scroll_, std::clamp(look.circleTransRadius, kSmallestRadius, kLargestRadius)};
}

void CGameView3D::DrawLightPools(WorldFrame3D& frame)
{
    std::size_t used = 0;
    if (textures_.lightPool == nullptr || darkness_ == 0)
        return;
    for (CTileObject& source : WorldObjects::Get().lightSources) {
        const CItem* item = source.IsDynamic() ? static_cast<const CItem*>(&source) : nullptr;
        CTileObject* holder = item != nullptr && item->GetParent() != nullptr ? item->GetParent() : &source;
        if (holder->IsCulled() || !holder->IsPlaced() || IsShutIn(*holder))
            continue;
        int lightId = source.IsInWorld() ? source.direction : source.GetTileData().quality;
        if (IsIn(source.graphic, {kSmallLightGraphics[0], kSmallLightGraphics[1]}))
            lightId = kSmallLight;
        if (lightId > kLastLightId)
            continue;
        Point at;
        if (holder->IsMobile())
            at = GetMobileAnchor(static_cast<const CMobile&>(*holder)) - scroll_;
        else
            at = GetTileTop(holder->Position()) + Point{0, 43} - scroll_;
        if (used == lightQuads_.size()) {
            CTexturedQuadNode::Cells cells{.frameCount = kLightCells,
                                           .columns = 4,
                                           .rows = 4,
                                           .frameWidth = kLightCellSide,
                                           .frameHeight = kLightCellSide};
            auto quad = std::make_unique<CTexturedQuadNode>(textures_.lightPool, cells);
            quad->flags = (quad->flags & ~SceneFlag::kBlendAlpha) | SceneFlag::kBlendBrighten |
                          SceneFlag::kRandomFrame | SceneFlag::kAnimated;
            quad->frameInterval = 0.125F;
            quad->SetFrame(4);
            quad->scale = kLightPoolScale;
            quad->litRadius = lightPoolRadius_;
            lightQuads_.push_back(std::move(quad));
        }
        CTexturedQuadNode& quad = *lightQuads_[used++];
        // The pool grows by whole cells of the light's shape.
        const int cells = GetLightShape(lightId).size.width / kLightCellSide;
        quad.scale = static_cast<float>(cells);
        quad.position = {static_cast<float>(at.x), static_cast<float>(at.y), 0.0F};
        quad.color = GetLightPoolColor(source.graphic);
        quad.repeatCount = GetLightPoolStrength(darkness_);
        frame.view.AttachObject(&quad);
    }
}

void CGameView3D::Render(SceneContext& context)
{
    view_.UpdateObjects(context);
    view_.Render(context);
    // Never picked, walked on or stacked upon.
    if (CMultiPlacement* placement = CMultiPlacement::Find())
        placement->DeleteMultiPreviewPieces();
}

CDrawable* CGameView3D::PickObjectAt(Point point, bool byRectangle) const
{
    const Point at = point + scroll_;
    const GridCell start = ScreenGrid::Get().startCell;
    CDrawable* land = nullptr;
    for (auto offset = cellOrder_.rbegin(); offset != cellOrder_.rend(); ++offset) {
        CDrawable* last = nullptr;
        for (CDrawable& object : CellObjects(start.Moved(*offset)))
            last = &object;
        for (CDrawable* object = last; object != nullptr; object = object->PrevInCell()) {
            CDrawable3D* picture = object->IsCulled() ? nullptr : ViewOf(*object);
            if (picture == nullptr || !picture->GetScreenRect().Contains(at))
                continue;
            if (picture->IsLandView()) {
                if (land == nullptr && picture->HitTest(at))
                    land = object;
                continue;
            }
            if (const auto* tile = dynamic_cast<const CTileObject*>(object);
                tile != nullptr && (tile->drawStyle == DrawStyle::Hidden || tile->drawStyle == DrawStyle::Translucent))
                continue;
            if (byRectangle || picture->HitTest(at))
                return object;
        }
    }
    return land;
}

CLandTile* CGameView3D::PickLandTileAt(Point point) const
{
    const Point at = point + scroll_;
    CLandTile* nearest = nullptr;
    int least = INT_MAX;
    for (const CellOffset offset : cellOrder_) {
        for (CDrawable& object : CellObjects(ScreenGrid::Get().startCell.Moved(offset))) {
            CDrawable3D* picture = object.IsLand() ? ViewOf(object) : nullptr;
            if (picture == nullptr || !picture->GetScreenRect().Contains(at))
                continue;
            const Point from = at - picture->GetScreenRect().Center();
            if (const int distance = std::abs(from.x) + std::abs(from.y); distance < least) {
                least = distance;
                nearest = static_cast<CLandTile*>(&object);
            }
        }
    }
    return nearest;
}

void CGameView3D::OnLeftDown()
{
    if (CMultiPlacement* placement = CMultiPlacement::Find())
        placement->Cancel();
    if (IsPaintingHouse())
        DesignTools::Get().OnTarget(nullptr);
}

void CGameView3D::OnLeftUp(Point point)
{
    if (!remembered_)
        remembered_ = PickObjectAt(point);
}

void CGameView3D::OnLeftClick(Point point)
{
    remembered_ = nullptr;
    // A painting tool was used by the press already.
    if (!IsPaintingHouse())
        OnWorldObjectClick(PickObjectAt(point));
}

void CGameView3D::OnLeftDoubleClick(Point point)
{
    CDrawable* object = PickObjectAt(point);
    const bool same = object != nullptr && object == remembered_.Get();
    remembered_ = nullptr;
    if (same && object->IsDynamic() && !IsTargetMode())
        OnWorldObjectDoubleClick(object);
    else if (!IsPaintingHouse())
        OnWorldObjectClick(object);
}

void CGameView3D::OnLeftDrag(Point point)
{
    if (IsPaintingHouse())
        DesignTools::Get().OnTarget(nullptr);
    CDrawable* object = PickObjectAt(point);
    CItem* item = object != nullptr && !object->IsMobile() ? AsItem(object) : nullptr;
    if (item == nullptr)
        return BeginDragObject(object);
    // The 3D view takes the whole stack; Shift and Alt take one, Shift alone asks.
    const KeyModifiers keys = Input::Get().modifiers;
    if (!MayPickUp(*item))
        return;
    BeginPickUp(*item, keys.shift ? (keys.alt ? 1 : 0) : std::max<int>(item->amount, 1));
}

void CGameView3D::OnRightDoubleClick(Point point)
{
    if (CDrawable* goal = PickObjectAt(point))
        PathfindTo(goal->Position());
}

void CGameView3D::OnMouseMove(Point point)
{
    CItem* item = AsItem(PickObjectAt(point));
    highlightedItem_ = item != nullptr && !item->IsMobile() && item->IsMovable() ? item->GetSerial() : 0;
    // The player's own standing never shows over it.
    pointedMobile_ = item != nullptr && item->IsMobile() && !item->IsPlayer() ? item->GetSerial() : 0;
    BeginItemPropsHover(item != nullptr && ShowsItemProps(*item) ? item->GetSerial() : 0);
    if (CMultiPlacement* placement = CMultiPlacement::Find())
        placement->cursorOverView = true;
    if (DesignTools* tools = DesignTools::Find())
        tools->ApplyToolAtCursor();
}

void CGameView3D::OnMouseLeave()
{
    highlightedItem_ = pointedMobile_ = 0;
    BeginItemPropsHover(0);
    if (CMultiPlacement* placement = CMultiPlacement::Find())
        placement->cursorOverView = false;
}

int CGameView3D::GetWalkSector(Point point) const
{
    const int dx = point.x - size_.width / 2;
    const int dy = point.y - size_.height / 2;
    if (dx >= 1) {
        if (dy < -2 * dx)
            return 0;
        if (2 * dy < -dx)
            return 1;
        if (2 * dy < dx)
            return 2;
        if (dy < 2 * dx)
            return 3;
        return 4;
    }
    if (-2 * dx < dy)
        return 4;
    if (-dx < 2 * dy)
        return 5;
    if (dx < 2 * dy)
        return 6;
    if (2 * dx < dy)
        return 7;
    return 0;
}

void CGameView3D::WalkByMouse(Point point)
{
    // The walk driver takes the sector and turns it into a direction itself.
    WalkTowards(GetWalkSector(point));
}

void CGameView3D::OnWheel(int delta)
{
    int steps = delta / kWheelNotch;
    if (steps == 0 && delta != 0)
        steps = delta > 0 ? 1 : -1;
    ZoomStep(static_cast<float>(steps));
}

void CGameView3D::ZoomStep(float steps)
{
    if (light_.IsLightningActive())
        return;
    SetZoom(GetZoom() - steps * kZoomStep);
}

void CGameView3D::SetZoom(float zoom)
{
    const float limit = GetMaxZoom();
    view_.SetViewHeight(std::clamp(zoom, kMinZoom, limit));
    if (zoomChanged)
        zoomChanged(GetZoom(), limit);
}

float CGameView3D::GetZoom() const
{
    return view_.Camera().GetDistance();
}

float CGameView3D::GetMaxZoom() const
{
    if (size_.width > kWideView)
        return view_.GetBaseHeight() - static_cast<float>(size_.width - kWideView) * CSceneView::kBaseHeightPerPixel;
    return view_.GetBaseHeight();
}

ZoomAccess CGameView3D::Zoom()
{
    return {[this] { return GetZoom(); }, [this](float zoom) { SetZoom(zoom); }};
}

void CGameView3D::UpdateLight()
{
    light_.Update(Zoom());
}

void CGameView3D::StartLightning(int soundId)
{
    light_.StartLightning(soundId, lightOptions, Zoom());
}

void CGameView3D::CreateDeathVignette()
{
    if (deathVignette != nullptr) {
        CTexturedQuadNode::Cells cells{.frameCount = 8, .columns = 4, .rows = 2, .frameWidth = 64, .frameHeight = 64};
        vignette_ = std::make_unique<CTexturedQuadNode>(deathVignette, cells);
        vignette_->flags = (vignette_->flags & ~SceneFlag::kBlendAlpha) | SceneFlag::kBlendDarken;
    }
    vignetteSawDeath_ = false;
    deathCountdown_ = 1;
}

void CGameView3D::TickDeathVignette()
{
    if (deathCountdown_ <= 0)
        return;
    ++deathCountdown_;
    if (deathCountdown_ == kDeathMessageFrame && showCentredText)
        showCentredText(kSystemHue, kSystemFont, GetClilocString(kDeathMessage));
    if (deathCountdown_ >= kDeathFadeFrames) {
        deathCountdown_ = 0;
        SendPacket(BuildDeathScreenReply(DeathScreenReply::FadeEnded));
    }
}

void CGameView3D::ReleaseDeathVignette()
{
    vignette_.reset();
    vignetteSawDeath_ = false;
    deathCountdown_ = 0;
}
