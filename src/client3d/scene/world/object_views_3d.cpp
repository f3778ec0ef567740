#include "client3d/scene/world/object_views_3d.h"

#include <cmath>
#include <numbers>

#include "client3d/scene/scene_view.h"
#include "client3d/scene/world/world_geometry.h"
#include "client3d/scene/world/world_textures.h"
#include "data/def_tables.h"
#include "data/hues.h"
#include "data/tile_data.h"
#include "pixels/colour.h"
#include "settings/settings.h"
#include "world/direction.h"
#include "world/grid/projection.h"
#include "world/map/land_tile.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/item.h"
#include "world/objects/mobile.h"
#include "world/objects/mobile_steps.h"

namespace {

constexpr int kInvisibleLand = 2;
constexpr int kFirstStaticArt = CWorldTextureTables::kFirstStaticArt;
/// A slope is drawn only with a real terrain texture: numbers 0 to 2 stand for none.
constexpr int kFirstTerrainTexture = 3;
constexpr float kTranslucentAlpha = 0.4F;
/// How far a figure without a model reaches around its feet, for picking.
constexpr Rect kFigureBox{-20, -70, 20, 4};

std::uint8_t Channel(int five)
{
    return static_cast<std::uint8_t>((five << 3) | (five >> 2));
}

bool IsOutOfRange(const CDrawable& object)
{
    return !object.IsInUpdateRange();
}

} // namespace

DeviceColor GetHueColor(HueId hue)
{
    if ((hue & kHueNumberMask) == 0)
        return 0xFFFFFFFF;
    const Pixel shade = GetHue(hue).colours.back();
    return 0xFF000000U | (Channel((shade >> 10) & 31) << 16) | (Channel((shade >> 5) & 31) << 8) | Channel(shade & 31);
}

CDrawable3D::~CDrawable3D() = default;

CTexturedQuadNode* CDrawable3D::PlaceQuad(WorldFrame3D& frame, int artId, Point offset)
{
    const AtlasPiece* piece = frame.textures.FindArt(artId);
    if (piece == nullptr && artId != kFirstStaticArt)
        piece = frame.textures.FindArt(kFirstStaticArt); // missing art draws art 0
    if (piece == nullptr)
        return nullptr;
    if (!quad_ || quadArt_ != artId) {
        CTexturedQuadNode::Cells cells;
        cells.atlasLeft = piece->rect.left;
        cells.atlasTop = piece->rect.top;
        cells.frameWidth = piece->size.width;
        cells.frameHeight = piece->size.height;
        quad_ = std::make_unique<CTexturedQuadNode>(piece->texture, cells);
        quadArt_ = artId;
    }
    const Point corner = Point{rect_.left, rect_.top} + offset - frame.scroll;
    quad_->position = {static_cast<float>(corner.x) + static_cast<float>(piece->size.width) / 2.0F,
                       static_cast<float>(corner.y) + static_cast<float>(piece->size.height) / 2.0F, 0.0F};
    return quad_.get();
}

void CLandTile3D::UpdateScreenRect()
{
    rect_ = Rect::At(GetTileTop(land_.Position()) - Point{kHalfTile, 0}, {kTileSize, kTileSize});
}

void CLandTile3D::Draw(WorldFrame3D& frame)
{
    const int graphic = CDefTables::Get().art.Resolve(land_.graphic);
    if (graphic == kInvisibleLand && !frame.showHiddenTiles)
        return;
    CTexturedQuadNode* quad = PlaceQuad(frame, graphic);
    if (quad == nullptr)
        return;
    quad->color = frame.playerDead || IsOutOfRange(land_) ? kGreyedColor : 0xFFFFFFFF;
    quad->flags = (quad->flags & ~SceneFlag::kTint) | (quad->color != 0xFFFFFFFF ? SceneFlag::kTint : 0);
    frame.view.AttachObject(quad);
}

bool CLandTile3D::HitTest(Point point) const
{
    return CWorldTextureTables::HasPixelAt(0, point - Point{rect_.left, rect_.top});
}

CStretchedLandTile3D::CStretchedLandTile3D(const CStretchedLandTile& land) : CLandTile3D(land), slope_(land) {}

void CStretchedLandTile3D::UpdateScreenRect()
{
    constexpr Point kCornerOffsets[] = {{0, 0}, {22, 22}, {0, 44}, {-22, 22}};
    int top = INT32_MAX;
    int bottom = INT32_MIN;
    for (int corner = 0; corner < 4; ++corner) {
        const int y = GetTileTop({slope_.x, slope_.y, slope_.cornerZ[static_cast<std::size_t>(corner)]}).y +
                      kCornerOffsets[corner].y;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const Point tileTop = GetTileTop({slope_.x, slope_.y, 0});
    rect_ = {tileTop.x - kHalfTile, top, tileTop.x + kHalfTile, bottom};
    built_ = false;
}

void CStretchedLandTile3D::BuildMesh(WorldFrame3D& frame)
{
    built_ = true;
    const int texture = GetLandTileData(slope_.graphic & kLandGraphicMask).textureId;
    const AtlasPiece* piece =
        texture >= kFirstTerrainTexture ? frame.textures.FindLandTexture(slope_.graphic & kLandGraphicMask) : nullptr;
    mesh_.SetTexture(piece != nullptr ? piece->texture : nullptr);
    TextureRect uv;
    if (piece != nullptr) {
        const auto side = static_cast<float>(CWorldTextureTables::kPageSize);
        uv = {(static_cast<float>(piece->rect.right) + 0.5F) / side,
              (static_cast<float>(piece->rect.left) + 0.5F) / side,
              (static_cast<float>(piece->rect.bottom) + 0.5F) / side,
              (static_cast<float>(piece->rect.top) + 0.5F) / side};
    }
    mesh_.SetCorners(BuildLandCorners(slope_), uv, 0);
}

void CStretchedLandTile3D::Draw(WorldFrame3D& frame)
{
    if (!built_)
        BuildMesh(frame);
    if (mesh_.GetTexture() == nullptr)
        return;
    mesh_.color = frame.playerDead || IsOutOfRange(land_) ? kGreyedColor : 0xFFFFFFFF;
    frame.view.AttachObject(&mesh_);
}

int CTileObject3D::GetArtId() const
{
    const std::optional<GraphicId> art = object_.GetArtGraphic();
    if (!art)
        return kFirstStaticArt;
    if (object_.IsFlesh() && Settings::Get().censorFlesh)
        return kFirstStaticArt + kCensoredFleshGraphic;
    return kFirstStaticArt + *art;
}

void CTileObject3D::UpdateScreenRect()
{
    const AtlasPiece* piece = nullptr;
    if (CWorldTextureTables* textures = CWorldTextureTables::Find())
        piece = textures->FindArt(GetArtId());
    if (piece == nullptr) {
        rect_ = Rect::At(GetTileTop(object_.Position()) - Point{kHalfTile, 0}, {kTileSize, kTileSize});
        return;
    }
    const Point growth = object_.IsDrawnDoubled() ? kStackOffset : Point{};
    rect_ =
        StandingOn(GetTileBottom(object_.Position()), {piece->size.width + growth.x, piece->size.height + growth.y});
}

void CTileObject3D::OnChanged(ObjectChange)
{
    if (object_.IsPlaced())
        UpdateScreenRect();
}

void CTileObject3D::Draw(WorldFrame3D& frame)
{
    const TileFlags tile{object_.GetTileFlags()};
    if (tile.Has(TileFlag::Hidden) || object_.drawStyle == DrawStyle::Hidden)
        return;
    if (IsNamelessGraphic(object_.graphic) && !frame.showHiddenTiles)
        return;
    CTexturedQuadNode* quad = PlaceQuad(frame, GetArtId());
    if (quad == nullptr)
        return;

    const CItem* item = object_.IsDynamic() ? static_cast<const CItem*>(&object_) : nullptr;
    quad->flags &= ~(SceneFlag::kTint | SceneFlag::kBlendAddColor | SceneFlag::kOffsetCopy);
    quad->flags |= SceneFlag::kBlendAlpha;
    DeviceColor colour = GetHueColor(object_.displayHue);
    if (IsOutOfRange(object_) || (item != nullptr && item->IsHidden()) || frame.playerDead) {
        colour = kGreyedColor;
    } else if (item != nullptr && item->GetSerial() == frame.highlightedItem) {
        colour = kHighlightColor;
        quad->flags = (quad->flags & ~SceneFlag::kBlendAlpha) | SceneFlag::kBlendAddColor;
    }
    quad->color = colour;
    if (colour != 0xFFFFFFFF && !quad->Has(SceneFlag::kBlendAddColor))
        quad->flags |= SceneFlag::kTint;
    const bool translucent = tile.Has(TileFlag::Translucent) || object_.drawStyle == DrawStyle::Translucent;
    quad->alpha = translucent ? kTranslucentAlpha : 1.0F;
    if (object_.IsDrawnDoubled())
        quad->flags |= SceneFlag::kOffsetCopy;
    frame.view.AttachObject(quad);
}

bool CTileObject3D::HitTest(Point point) const
{
    const Point offset = point - Point{rect_.left, rect_.top};
    const int art = GetArtId();
    return CWorldTextureTables::HasPixelAt(art, offset) ||
           (object_.IsDrawnDoubled() && CWorldTextureTables::HasPixelAt(art, offset - kStackOffset));
}

CMobile3D::CMobile3D(const CMobile& mobile, const CharacterModelFactory& models) : mobile_(mobile), models_(models) {}

float CMobile3D::FacingAngle(int direction)
{
    const Point step = DirectionOffset(direction);
    const Vector3 ahead = WorldToScene(static_cast<float>(step.x), static_cast<float>(step.y), 0.0F);
    return std::atan2(ahead.x, ahead.z);
}

Point CMobile3D::GetFeet() const
{
    return GetMobileAnchor(mobile_);
}

void CMobile3D::UpdateScreenRect()
{
    rect_ = kFigureBox.Moved(GetFeet());
}

void CMobile3D::OnChanged(ObjectChange change)
{
    if (change == ObjectChange::Graphic || change == ObjectChange::Death) {
        model_.reset();
        modelTried_ = false;
    }
}

void CMobile3D::Draw(WorldFrame3D& frame)
{
    UpdateScreenRect();
    if (!modelTried_ && models_) {
        modelTried_ = true;
        model_ = models_(mobile_);
        if (model_)
            model_->flags |= SceneFlag::kVisible;
    }
    if (model_) {
        const Point feet = GetFeet();
        model_->SetPosition(PixelToScene(feet, mobile_.drawZ));
        model_->SetRotationY(FacingAngle(mobile_.direction));
        model_->color = GetHueColor(mobile_.hue);
        frame.view.AttachObject(model_.get());
        return;
    }
    // Without a model the body's statuette stands in for it.
    const GraphicId figurine = GetFigurineArtForBody(mobile_.graphic);
    CTexturedQuadNode* quad = PlaceQuad(frame, kFirstStaticArt + figurine);
    if (quad == nullptr)
        return;
    const Point feet = GetFeet() - frame.scroll;
    quad->position = {static_cast<float>(feet.x),
                      static_cast<float>(feet.y) - static_cast<float>(quad->FrameHeight()) / 2.0F, 0.0F};
    quad->color = GetHueColor(mobile_.hue);
    quad->flags = (quad->flags & ~SceneFlag::kTint) | (quad->color != 0xFFFFFFFF ? SceneFlag::kTint : 0);
    frame.view.AttachObject(quad);
}

bool CMobile3D::HitTest(Point point) const
{
    return kFigureBox.Moved(GetFeet()).Contains(point);
}

Point CMobile3D::GetTextAnchor() const
{
    return GetFeet() + Point{0, kFigureBox.top};
}
