/*
 * Draws land, tile objects, corpses and mobiles, and keeps their quads, meshes and models from
 * frame to frame. A drawable works out rect_ in world pixels, and its Draw refreshes the cached
 * nodes, places them and attaches them to the frame's view. Atlas quads point into shared
 * textures, so they are rebuilt when the textures' generation number moves. Corpses and mobiles
 * ask a factory for a model and fall back to flat animation frames without one. A mobile's change
 * notices mostly set flags, and the next Draw acts on them in a fixed order: dress, hue, seat,
 * animation, placing.
 */
#include "client3d/scene/world/object_views_3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "client3d/scene/art_ids.h"
#include "client3d/scene/model_node.h"
#include "client3d/scene/particle_effect_node.h"
#include "client3d/scene/scene_view.h"
#include "client3d/scene/world/world_geometry.h"
#include "client3d/scene/world/world_particles_3d.h"
#include "client3d/scene/world/world_textures.h"
#include "data/def_tables.h"
#include "data/equip_conv.h"
#include "data/hues.h"
#include "data/mob_types.h"
#include "data/tile_data.h"
#include "pixels/colour.h"
#include "settings/world_view_settings.h"
#include "world/animation/anim_group.h"
#include "world/animation/default_action.h"
#include "world/appearance/outfit.h"
#include "world/appearance/seats.h"
#include "world/map/land_tile.h"
#include "world/map/projection.h"
#include "world/map/reach.h"
#include "world/objects/bodies.h"
#include "world/objects/corpse.h"
#include "world/objects/direction.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/item.h"
#include "world/objects/layer.h"
#include "world/objects/mobile.h"
#include "world/objects/mobile_steps.h"
#include "world/objects/mounts.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"
#include "world/update_range.h"

namespace {

constexpr int kInvisibleLand = 2;
/// The mount's bone that the rider's seat bone is placed on.
constexpr std::string_view kMountSaddleBone = "CP_Saddle";
constexpr std::string_view kRiderSeatBone = "Bip01 Pelvis";
/// Visible, and drawn with the particles of the model that carries it.
constexpr std::uint32_t kStatusEffectFlags = 0x8000001;
constexpr int kFirstStaticArt = CWorldTextureTables::kFirstStaticArt;
/// A slope is drawn only with a real terrain texture: numbers 0 to 2 stand for none.
constexpr int kFirstTerrainTexture = 3;
constexpr float kTranslucentAlpha = 0.4F;
/// How far a figure without a model reaches around its feet, for picking.
constexpr Rect kFigureBox{-20, -70, 20, 4};

// Widens a five-bit channel to eight bits by repeating its top bits below, so that 0 stays 0 and
// 31 becomes 255, not 248; 16 gives 128 | 4 = 132. The input must lie in 0 to 31.
std::uint8_t Channel(int five)
{
    return static_cast<std::uint8_t>((five << 3) | (five >> 2));
}

/// Texture times the hue's colour, the node's opacity kept, so that translucency and shadows still show through.
constexpr std::uint32_t kHueTint = SceneFlag::kTintAlphaDiffuse;

/// Grey, while the player has asked to see where the update range ends.
bool IsOutOfRange(const CDrawable& object)
{
    return IsColorOutOfRangeOn() && !IsInUpdateRange(object);
}

/// The plain hue of a body, over which nothing shows.
HueId PlainOverrideHue(int body)
{
    constexpr HueId kHumanHue = 33770;
    return CMobTypeTable::IsHuman(body) ? kHumanHue : 0;
}

/// Water, and the one static that lies on it, go back to sharp texels after their shadow.
bool IsSharpAfterShadow(int graphic)
{
    // An entry with a single number stands for that one id.
    constexpr IdRange kSharp[] = {{6038, 6066}, {3981}};
    return IsInRanges(graphic, kSharp);
}

/// Trees, their trunks and a few tall things throw a shadow across the ground; everything else stands in none.
bool ArtCastsShadow(int artNumber, TilePoint place)
{
    // These are static art numbers without the kFirstStaticArt offset, which the caller takes off.
    constexpr IdRange kShadowCasters[] = {{2848, 2853}, {3220, 3222}, {3225}, {3274, 3304}, {3365, 3368},
                                          {3370},       {3372},       {3374}, {3376},       {3377},
                                          {3381},       {3383},       {3384}, {3473, 3499}, {4758}};
    // The one tree that stands where its shadow would fall over a wall.
    constexpr TilePoint kShadowless{1830, 2789};
    return IsInRanges(artNumber, kShadowCasters) && place != kShadowless;
}

} // namespace

// White doubles as the sign for no tint: callers compare the result with 0xFFFFFFFF before they
// set kHueTint. Otherwise the last colour of the hue's ramp is widened channel by channel, so a
// shade of 31, 16, 0 becomes 0xFFFF8400.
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
    if (!quad_ || quadArt_ != artId || generation_ != frame.textures.Generation()) {
        generation_ = frame.textures.Generation();
        CTexturedQuadNode::Cells cells;
        cells.atlasLeft = piece->rect.left;
        cells.atlasTop = piece->rect.top;
        cells.frameWidth = piece->size.width;
        cells.frameHeight = piece->size.height;
        quad_ = std::make_unique<CTexturedQuadNode>(piece->texture, cells);
        quadArt_ = artId;
    }
    // rect_ is in world pixels and the scroll turns it into screen pixels. A quad is positioned by
    // its centre, hence the half size: a corner at 100, 60 with a 44 by 44 piece gives 122, 82.
    const Point corner = Point{rect_.left, rect_.top} + offset - frame.scroll;
    quad_->position = {static_cast<float>(corner.x) + static_cast<float>(piece->size.width) / 2.0F,
                       static_cast<float>(corner.y) + static_cast<float>(piece->size.height) / 2.0F, 0.0F};
    return quad_.get();
}

// GetTileTop is the upper point of the diamond, so the box starts half a tile to its left.
void CLandTile3D::UpdateScreenRect()
{
    rect_ = Rect::At(GetTileTop(land_.Position()) - Point{kHalfTile, 0}, {kTileSize, kTileSize});
}

void CLandTile3D::Draw(WorldFrame3D& frame)
{
    DrawSprite(frame, {}, {land_.z, land_.z, land_.z, land_.z});
}

// Also serves slopes that have no terrain texture. The offset moves the picture away from rect_,
// and the heights shape only the depth mesh.
void CLandTile3D::DrawSprite(WorldFrame3D& frame, Point offset, const LandCorners& heights)
{
    const int graphic = CDefTables::Get().art.Resolve(land_.graphic);
    if (graphic != kInvisibleLand || frame.showHiddenTiles) {
        if (CTexturedQuadNode* quad = PlaceQuad(frame, graphic, offset)) {
            quad->color = frame.playerDead || IsOutOfRange(land_) ? kGreyedColor : 0xFFFFFFFF;
            // The quad outlives the frame, so last frame's tint is cleared before this frame's is
            // decided.
            quad->flags = (quad->flags & ~kHueTint) | (quad->color != 0xFFFFFFFF ? kHueTint : 0) |
                          (IsSharpAfterShadow(land_.graphic) ? SceneFlag::kPointAfterShadow : 0);
            frame.view.AttachObject(quad);
        }
    }
    // Unseen land still hides what lies beneath it.
    if (depthAt_ != heights) {
        depthAt_ = heights;
        depth_.SetCorners(BuildLandCorners({land_.x, land_.y}, heights), {}, 0);
    }
    frame.view.AttachObject(&depth_);
}

// Tests against art 0 whatever the tile's own graphic, so the clickable shape is the same for flat
// tiles of different graphics.
bool CLandTile3D::HitTest(Point point) const
{
    return CWorldTextureTables::HasPixelAt(0, point - Point{rect_.left, rect_.top});
}

CStretchedLandTile3D::CStretchedLandTile3D(const CStretchedLandTile& land) : CLandTile3D(land), slope_(land) {}

// The box is as wide as a flat tile, but its top and bottom come from the four corners, each
// raised by its own height. With equal heights it runs from the tile's top to 44 pixels below; a
// raised corner can stretch it upwards.
void CStretchedLandTile3D::UpdateScreenRect()
{
    // In the same order as cornerZ: top, right, bottom, left. Just the y parts are used here.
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
    // The heights may have changed with the box, so the next Draw has to build the mesh again.
    built_ = false;
}

// Chooses the terrain texture and lays it over the four corners. The mesh is left without a
// texture when none fits, which is Draw's cue to fall back to flat art. built_ is set in that case
// too, so the search is not repeated until the tile or the textures change.
void CStretchedLandTile3D::BuildMesh(WorldFrame3D& frame)
{
    built_ = true;
    generation_ = frame.textures.Generation();
    const LandTextureChoice choice =
        frame.textures.ChooseLandTexture(slope_.graphic & kLandGraphicMask, slope_.x, slope_.y);
    // The texture number is read from the land that was chosen, which need not be the tile's own
    // graphic.
    const int texture = GetLandTileData(choice.land).textureId;
    const AtlasPiece* piece = texture >= kFirstTerrainTexture ? frame.textures.FindLandTexture(choice.land) : nullptr;
    mesh_.SetTexture(piece != nullptr ? piece->texture : nullptr);
    TextureRect uv;
    if (piece != nullptr) {
        // The coordinates are fractions of the texture that holds the piece, whatever its size.
        const auto width = static_cast<float>(piece->textureSize.width);
        const auto height = static_cast<float>(piece->textureSize.height);
        // Half a texel is added to aim at texel centres: a left edge at 64 in a texture 256 wide
        // gives 64.5 / 256, about 0.252. Right comes before left and bottom before top, and that
        // order has to match the corners SetCorners receives.
        uv = {(static_cast<float>(piece->rect.right) + 0.5F) / width,
              (static_cast<float>(piece->rect.left) + 0.5F) / width,
              (static_cast<float>(piece->rect.bottom) + 0.5F) / height,
              (static_cast<float>(piece->rect.top) + 0.5F) / height};
    }
    mesh_.SetCorners(BuildLandCorners(slope_), uv, choice.rotation);
}

void CStretchedLandTile3D::Draw(WorldFrame3D& frame)
{
    if (!built_ || generation_ != frame.textures.Generation())
        BuildMesh(frame);
    if (mesh_.GetTexture() == nullptr) {
        // Without a terrain texture the slope shows as flat art at its first corner, over its own depth.
        const Point top = GetTileTop({slope_.x, slope_.y, slope_.cornerZ[0]});
        // PlaceQuad adds the corner of rect_, so it is taken off here; what remains is the spot of
        // a flat tile at the first corner's height.
        DrawSprite(frame, top - Point{kHalfTile + rect_.left, rect_.top}, slope_.cornerZ);
        return;
    }
    mesh_.color = frame.playerDead || IsOutOfRange(land_) ? kGreyedColor : 0xFFFFFFFF;
    frame.view.AttachObject(&mesh_);
}

// Drawing, the screen box and hit testing all take their art from here, so what is clicked matches
// what is seen. An object without art, or one seen before the world textures exist, still gets a
// usable number.
int CTileObject3D::GetArtId() const
{
    const std::optional<GraphicId> art = object_.GetArtGraphic();
    if (!art)
        return kFirstStaticArt;
    if (object_.IsFlesh() && WorldViewSettings::Get().censorFlesh)
        return kFirstStaticArt + kCensoredFleshGraphic;
    const CWorldTextureTables* textures = CWorldTextureTables::Find();
    return textures != nullptr ? textures->ChooseArtVariant(kFirstStaticArt + *art, object_.x, object_.y)
                               : kFirstStaticArt + *art;
}

// The box stands on the bottom of the tile and takes the size of the art. Without art it falls
// back to one plain tile, so that the object still has a place on the screen.
void CTileObject3D::UpdateScreenRect()
{
    const AtlasPiece* piece = nullptr;
    if (CWorldTextureTables* textures = CWorldTextureTables::Find())
        piece = textures->FindArt(GetArtId());
    if (piece == nullptr) {
        rect_ = Rect::At(GetTileTop(object_.Position()) - Point{kHalfTile, 0}, {kTileSize, kTileSize});
        return;
    }
    // A doubled stack is drawn a second time at kStackOffset, and the box grows to hold both
    // copies.
    const Point growth = object_.IsDrawnDoubled() ? kStackOffset : Point{};
    rect_ =
        StandingOn(GetTileBottom(object_.Position()), {piece->size.width + growth.x, piece->size.height + growth.y});
}

void CTileObject3D::OnChanged(ObjectChange)
{
    // An object that is not in the world has no position worth measuring.
    if (object_.IsPlaced())
        UpdateScreenRect();
}

// Clamping the centre into the rectangle gives the nearest point of it, and squared distances
// avoid a root. With radius 5 and the nearest point 3 across and 4 down, 9 + 16 = 25 still
// touches; a centre inside the rectangle is at distance 0.
bool SeeThroughCircle::Touches(const Rect& rect) const
{
    const int nearestX = std::clamp(center.x, rect.left, rect.right);
    const int nearestY = std::clamp(center.y, rect.top, rect.bottom);
    const int dx = nearestX - center.x;
    const int dy = nearestY - center.y;
    return dx * dx + dy * dy <= radius * radius;
}

// Hues in this range, both ends included, get a texture recoloured for them instead of a tint. The
// mask drops the flag bits that a hue may carry beside its number.
bool CTileObject3D::HasOwnHuedTexture(HueId hue)
{
    constexpr int kFirstRecolouring = 1152;
    constexpr int kLastRecolouring = 1177;
    const int number = hue & kHueNumberMask;
    return number >= kFirstRecolouring && number <= kLastRecolouring;
}

bool CTileObject3D::IsSeeThrough(const WorldFrame3D& frame) const
{
    // Tall statics between the player and the camera, as the flat picture fades them; water never.
    constexpr int kKneeHeight = 5;
    constexpr int kFirstWater = 6038;
    constexpr int kLastWater = 6066;
    // The height test is strict: with the player at 0, a static whose top is at 5 stays solid and
    // one at 6 fades. Without a circle in the frame nothing fades.
    return frame.circle && !object_.IsDynamic() && frame.circle->Touches(rect_) &&
           object_.z + object_.GetHeight() > frame.playerZ + kKneeHeight &&
           (object_.graphic < kFirstWater || object_.graphic > kLastWater);
}

// Draws from a texture made for this one object, which hued_ owns and quad_ points to. Returns
// null when the texture could not be made, and PlaceArtQuad then uses the plain art.
CTexturedQuadNode* CTileObject3D::PlaceHuedQuad(WorldFrame3D& frame, int artId, HueId hue)
{
    const bool partial = TileFlags{object_.GetTileFlags()}.Has(TileFlag::PartialHue);
    if (!hued_ || huedHue_ != hue || huedArt_ != artId || generation_ != frame.textures.Generation()) {
        generation_ = frame.textures.Generation();
        hued_ = frame.textures.MakeHuedArt(artId, hue, partial);
        huedHue_ = hue;
        huedArt_ = artId;
        // The old quad refers to the texture that was just replaced, so it must go before anything
        // draws it.
        quad_.reset();
        quadArt_ = -1;
    }
    if (!hued_)
        return nullptr;
    const Size size = hued_->GetSize();
    // The texture holds nothing but this art, so the cell starts at its corner and no atlas
    // position is set.
    if (!quad_) {
        CTexturedQuadNode::Cells cells;
        cells.frameWidth = size.width;
        cells.frameHeight = size.height;
        quad_ = std::make_unique<CTexturedQuadNode>(hued_.get(), cells);
        quadArt_ = artId;
    }
    const Point corner = Point{rect_.left, rect_.top} - frame.scroll;
    quad_->position = {static_cast<float>(corner.x) + static_cast<float>(size.width) / 2.0F,
                       static_cast<float>(corner.y) + static_cast<float>(size.height) / 2.0F, 0.0F};
    return quad_.get();
}

// Hidden things leave early, before a quad is made. The flags are settled first, then the colour,
// then the opacity, because SetQuadFlags wipes bits that the later steps set again.
void CTileObject3D::Draw(WorldFrame3D& frame)
{
    const TileFlags tile{object_.GetTileFlags()};
    if (tile.Has(TileFlag::Hidden) || object_.drawStyle == DrawStyle::Hidden)
        return;
    if (IsNamelessGraphic(object_.graphic) && !frame.showHiddenTiles)
        return;
    const int art = GetArtId();
    CTexturedQuadNode* quad = PlaceArtQuad(frame, art);
    if (quad == nullptr)
        return;
    SetQuadFlags(*quad, art);
    ColourQuad(frame, *quad, art, tile);
    const bool translucent = tile.Has(TileFlag::Translucent) || object_.drawStyle == DrawStyle::Translucent;
    // Written on each draw, since the quad may still hold last frame's fade.
    quad->alpha = translucent ? kTranslucentAlpha : 1.0F;
    // An object that is already translucent keeps its own opacity inside the circle.
    if (!translucent && IsSeeThrough(frame))
        quad->alpha = kSeeThroughAlpha;
    if (object_.IsDrawnDoubled())
        quad->flags |= SceneFlag::kOffsetCopy;
    frame.view.AttachObject(quad);
}

// Picks between the recoloured texture and the shared atlas. Both ways use quad_, so switching
// from one to the other must not leave the wrong quad behind.
CTexturedQuadNode* CTileObject3D::PlaceArtQuad(WorldFrame3D& frame, int art)
{
    const HueId hue = object_.displayHue;
    const bool ownTexture = HasOwnHuedTexture(hue);
    // Leaving the recoloured hue keeps the same art number, and PlaceQuad would take the old quad
    // for a match; it is dropped together with its texture.
    if (!ownTexture && hued_) {
        hued_.reset();
        quad_.reset();
        quadArt_ = -1;
    }
    CTexturedQuadNode* quad = ownTexture ? PlaceHuedQuad(frame, art, hue) : nullptr;
    return quad != nullptr ? quad : PlaceQuad(frame, art);
}

// Starts from a known state, as the quad is reused between frames. kBlendAlpha is put back here
// because a highlight takes it away.
void CTileObject3D::SetQuadFlags(CTexturedQuadNode& quad, int art) const
{
    quad.flags &= ~(kHueTint | SceneFlag::kBlendAddColor | SceneFlag::kOffsetCopy | SceneFlag::kNextCellOverlay |
                    SceneFlag::kCastsShadow | SceneFlag::kPointAfterShadow);
    quad.flags |= SceneFlag::kBlendAlpha;
    // The art number is the one really drawn, after a variant has been chosen, not the object's
    // own graphic.
    if (ArtCastsShadow(art - kFirstStaticArt, {object_.x, object_.y}))
        quad.flags |= SceneFlag::kCastsShadow;
    if (IsSharpAfterShadow(object_.graphic))
        quad.flags |= SceneFlag::kPointAfterShadow;
    quad.sway = CModelManager::IsSwayingFoliage(object_.graphic);
    if (quad.sway) {
        constexpr unsigned kSwayPhases = 1000;
        // Spreads the phase over 0 to 999 by position, so that neighbours sway out of step: 1201
        // by 1502 gives 902, and 1202 by 1502 gives 404.
        quad.swayPhase = static_cast<std::uint16_t>(static_cast<unsigned>(object_.x) *
                                                    static_cast<unsigned>(object_.y) % kSwayPhases);
    }
}

// The first case that holds wins: grey, then highlight, then the partial hue, then a plain tint.
// Must run after SetQuadFlags, which clears the flags set here.
void CTileObject3D::ColourQuad(const WorldFrame3D& frame, CTexturedQuadNode& quad, int art, const TileFlags& tile) const
{
    const CItem* item = object_.IsDynamic() ? static_cast<const CItem*>(&object_) : nullptr;
    // A recoloured texture already carries its hue, so it starts out white and is not tinted a
    // second time.
    DeviceColor colour = hued_ ? 0xFFFFFFFF : GetHueColor(object_.displayHue);
    if (IsOutOfRange(object_) || (item != nullptr && item->IsHidden()) || frame.playerDead) {
        colour = kGreyedColor;
    } else if (item != nullptr && item->GetSerial() != 0 &&
               (item->GetSerial() == frame.highlightedItem || item->GetSerial() == frame.buyVendor)) {
        colour = kHighlightColor;
        quad.flags = (quad.flags & ~SceneFlag::kBlendAlpha) | SceneFlag::kBlendAddColor;
    } else if (!hued_ && colour != 0xFFFFFFFF && tile.Has(TileFlag::PartialHue) && !object_.IsMultiPreviewPiece()) {
        // A house that is about to be placed shows wholly in its hue, so that it stands apart from the world.
        // Only the grey pixels take a partial hue: the plain art, then its grey copy tinted over it.
        const AtlasPiece* piece = frame.textures.FindArt(art);
        if (piece != nullptr && piece->partialCopy) {
            quad.secondColor = colour;
            quad.flags |= SceneFlag::kNextCellOverlay;
            // The plain art stays untinted and the colour goes to the overlay through secondColor.
            // Without a grey copy the colour is kept and tints the whole picture.
            colour = 0xFFFFFFFF;
        }
    }
    quad.color = colour;
    // An additive highlight uses its colour by itself and must not be combined with the texture
    // tint.
    if (colour != 0xFFFFFFFF && !quad.Has(SceneFlag::kBlendAddColor))
        quad.flags |= kHueTint;
}

// A doubled stack is hit through either copy; the second is tested by moving the point back by
// kStackOffset.
bool CTileObject3D::HitTest(Point point) const
{
    const Point offset = point - Point{rect_.left, rect_.top};
    const int art = GetArtId();
    return CWorldTextureTables::HasPixelAt(art, offset) ||
           (object_.IsDrawnDoubled() && CWorldTextureTables::HasPixelAt(art, offset - kStackOffset));
}

// Adds one frame picture of a figure. Slots are filled in the order of the calls and kept between
// draws, so a figure whose parts come in the same order reuses its quads. A selection without a
// picture takes no slot.
void AnimFrameQuads::Add(WorldFrame3D& frame, const AnimSelection& selection, Point feet, int direction, HueId hue,
                         bool shadow, bool stale)
{
    // The atlases hold the first set of animation files.
    if (selection.fileSet != 0 || selection.group < 0)
        return;
    const AnimFramePiece* piece = frame.textures.FindAnimFrame(selection.group, selection.frame);
    if (piece == nullptr)
        return;
    // Growing the list may move the slots but not the quads they point to, so nodes already
    // attached to the view stay valid. The reference to the slot is taken afterwards for the same
    // reason.
    if (slots_.size() <= used_)
        slots_.resize(used_ + 1);
    Slot& slot = slots_[used_++];
    // Stale says that the textures were rebuilt, in which case the quad goes even if the piece
    // looks the same.
    if (!slot.quad || slot.piece != piece || stale) {
        CTexturedQuadNode::Cells cells;
        cells.atlasLeft = piece->piece.rect.left;
        cells.atlasTop = piece->piece.rect.top;
        cells.frameWidth = piece->piece.size.width;
        cells.frameHeight = piece->piece.size.height;
        slot.quad = std::make_unique<CTexturedQuadNode>(piece->piece.texture, cells);
        slot.piece = piece;
    }
    CTexturedQuadNode& quad = *slot.quad;
    const Size size = piece->piece.size;
    const bool mirrored = DirectionMirrored(direction);
    // Mirroring reflects the picture about the feet. With an anchor offset of -10 and a width of
    // 30 it spans -10 to 20 plainly and -20 to 10 mirrored.
    const int left = mirrored ? feet.x - size.width - piece->fromAnchor.x : feet.x + piece->fromAnchor.x;
    const int top = feet.y + piece->fromAnchor.y;
    const Rect box = Rect::At({left - feet.x, top - feet.y}, size);
    // The box is kept relative to the feet, so it can be moved to any position later. The first
    // picture starts it anew and the others widen it.
    box_ = used_ == 1 ? box : box_.Union(box);
    quad.position = {static_cast<float>(left) + static_cast<float>(size.width) / 2.0F,
                     static_cast<float>(top) + static_cast<float>(size.height) / 2.0F, 0.0F};
    quad.color = GetHueColor(hue);
    quad.flags = (quad.flags & ~(SceneFlag::kMirrored | kHueTint | SceneFlag::kCastsShadow)) | SceneFlag::kVisible |
                 (mirrored ? SceneFlag::kMirrored : 0) | (quad.color != 0xFFFFFFFF ? kHueTint : 0) |
                 (shadow ? SceneFlag::kCastsShadow : 0);
    frame.view.AttachObject(&quad);
}

CCorpse3D::CCorpse3D(const CCorpse& corpse, const CorpseModelFactory& models, const CharacterDresser& dresser)
    : CTileObject3D(corpse), corpse_(corpse), models_(models), dresser_(dresser)
{
}

// The box of the frames is relative to the foot point and is moved there. With a model, or before
// frames exist, the tile object's own box is used.
void CCorpse3D::UpdateScreenRect()
{
    if (model_ || frames_.Count() == 0)
        return CTileObject3D::UpdateScreenRect();
    rect_ = frames_.Box().Moved(GetFootPoint(corpse_.Position()));
}

bool CCorpse3D::HitTest(Point point) const
{
    // The frames cover their box; the art and the model are hit as a tile object's.
    return frames_.Count() != 0 && !model_ ? rect_.Contains(point) : CTileObject3D::HitTest(point);
}

// Lays the fallen body down first and the worn pieces over it in the order for its direction. If
// nothing at all was placed, the corpse's art is drawn instead.
void CCorpse3D::DrawFrames(WorldFrame3D& frame)
{
    // Worked out once, before generation_ is brought up to date below, so that the body and its
    // clothes are judged alike.
    const bool stale = generation_ != frame.textures.Generation();
    const Point feet = GetFootPoint(corpse_.Position()) - frame.scroll;
    const int direction = corpse_.direction;
    // A ghost hue replaces the hue of the body and of the clothes alike.
    const auto shown = [&](HueId hue) { return frame.playerDead || corpse_.IsHidden() ? kGhostHue : hue; };
    frames_.Begin();
    const int body = corpse_.GetBody();
    frames_.Add(frame, GetDeathAnimGroup(body, direction), feet, direction, shown(corpse_.hue), false, stale);
    // Without its body the corpse shows nothing of what it wore either.
    if (frames_.Placed() != 0 && CMobTypeTable::IsHuman(body)) {
        const Outfit outfit = GetOutfit(corpse_);
        for (const int layer : GetLayerDrawOrder(direction, outfit)) {
            const CItem* item = outfit[static_cast<std::size_t>(layer)];
            if (item == nullptr || IsEquipLayerHidden(layer, outfit))
                continue;
            // Clothes without an animation in the human set are left out.
            const int anim = GetTileAnimId(item);
            if (IsHumanSetAnim(anim))
                frames_.Add(frame, GetDeathAnimGroup(anim, direction), feet, direction, shown(item->hue), false, stale);
        }
    }
    frames_.End();
    if (frames_.Count() == 0)
        return CTileObject3D::Draw(frame); // the data has no fall for this body: its art stands in
    generation_ = frame.textures.Generation();
    // The frames have taken over from the art. Clearing the quad makes PlaceQuad build a fresh one
    // should the art be needed again.
    quad_.reset();
    quadArt_ = -1;
    // The box depends on the frames that were just placed.
    UpdateScreenRect();
}

// The worn nodes go first, while the model they were put on still exists.
CCorpse3D::~CCorpse3D()
{
    for (auto& node : worn_)
        node.reset();
}

void CCorpse3D::Dress()
{
    // Without a maker of models the models are gone or going, and nothing is put on.
    if (!dresser_ || !models_ || !model_)
        return;
    const CCorpse& corpse = corpse_;
    // A human corpse is wrapped in the shroud of layer 22, in the hue that human corpses lie in.
    dresser_(*model_, worn_, corpse.GetBody(), PlainOverrideHue(corpse.GetBody()),
             [&corpse](int layer) -> const CItem* {
                 // Guards GetEquipment against layers that a corpse does not have; the dresser is
                 // told that nothing is there.
                 return layer >= 1 && layer <= CCorpse::kLastLayer ? corpse.GetEquipment(layer) : nullptr;
             });
}

// A new graphic drops the model and the frames and lets Draw ask the factory again, while new
// equipment is put on at once.
void CCorpse3D::OnChanged(ObjectChange change)
{
    CTileObject3D::OnChanged(change);
    if (change == ObjectChange::Graphic) {
        for (auto& node : worn_)
            node.reset();
        model_.reset();
        modelTried_ = false;
        frames_.Clear();
    } else if (change == ObjectChange::Equipment) {
        Dress();
    }
}

// Shows the corpse by its model if there is one, and by frames or art otherwise. Bodies numbered
// 1000 and up are not drawn.
void CCorpse3D::Draw(WorldFrame3D& frame)
{
    constexpr int kFirstNonBody = 1000;
    if (corpse_.GetBody() >= kFirstNonBody)
        return;
    // While the dying mobile still plays its fall, it shows the death; the corpse comes after.
    for (const CorpseLink& link : WorldObjects::Get().corpseLinks) {
        if (link.corpse == corpse_.GetSerial() && FindMobile(link.mobile) != nullptr)
            return;
    }
    // The factory is asked once; if it has no model, it is not asked again until the graphic
    // changes.
    if (!modelTried_ && models_) {
        modelTried_ = true;
        model_ = models_(corpse_);
        if (model_) {
            model_->flags |= SceneFlag::kVisible;
            Dress();
        }
    }
    if (!model_)
        return DrawFrames(frame);
    const Point feet = GetFootPoint(corpse_.Position());
    model_->SetPosition(PixelToScene(feet, corpse_.z));
    // A corpse does not turn, so its angle is set outright. The mask leaves the eight directions 0
    // to 7.
    model_->SetRotationY(CMobile3D::FacingAngle(corpse_.direction & 7));
    // A fixed box around the feet in world pixels, as the model has no picture to measure.
    rect_ = Rect{-30, -30, 30, 10}.Moved(feet);
    frame.view.AttachObject(model_.get());
}

CMobile3D::CMobile3D(const CMobile& mobile, const CharacterModelFactory& models, const CharacterDresser& dresser,
                     const MobileMovedHook& moved)
    : mobile_(mobile), models_(models), dresser_(dresser), moved_(moved), female_((mobile.flags & kFemaleFlag) != 0)
{
}

CMobile3D::~CMobile3D()
{
    DropModel();
}

// Clears what was tied to the old model, worn nodes before the model itself. The reset animator
// reports no current action, which makes Animate begin afresh, and the empty facingSet_ lets the
// next model face its way at once. statusFlag_ is kept, so that Draw can put the effect on the
// next model.
void CMobile3D::DropModel()
{
    facingSet_.reset();
    for (auto& node : worn_)
        node.reset();
    model_.reset();
    modelTried_ = false;
    dressed_ = false;
    mountAction_ = -1;
    overrideApplied_ = false;
    animator_ = {};
}

// Called from Draw when dressed_ is false, never straight from a change notice, so several changes
// between two frames cost one dressing.
void CMobile3D::Dress()
{
    dressed_ = true;
    if (!dresser_ || !models_ || !model_)
        return;
    const CMobile& mobile = mobile_;
    dresser_(*model_, worn_, GetCharacterModelBody(mobile.graphic, mobile.flags), mobile.hue,
             [&mobile](int layer) -> const CItem* { return mobile.GetEquipment(layer); });
    // What was put on shows in the hue of the moment.
    overrideApplied_ = false;
    ApplyOverrideHue();
}

namespace {

/// Lights and a few tools in the hands do not change how a character stands.
bool CountsAsHeld(const CItem* item)
{
    if (item == nullptr)
        return false;
    constexpr GraphicId kNotHeld[] = {2577, 2578, 3940, 7026, 7027, 7028, 7030, 7032, 7034, 7035, 7107, 7108};
    return std::ranges::find(kNotHeld, item->graphic) == std::end(kNotHeld);
}

int AnimationOf(const CItem* item)
{
    return item != nullptr ? GetStaticTileData(item->graphic).animId : 0;
}

// The type numbers of the table are used as they are, so they have to agree with BodyClass.
BodyClass ClassOf(int body)
{
    return static_cast<BodyClass>(CMobTypeTable::GetType(body));
}

} // namespace

bool IsFemaleModelBody(int body)
{
    constexpr int kFemaleModelBodies[] = {kWomanBody,         kWomanGhostBody,     kElfWomanBody,
                                          kElfWomanGhostBody, kWomanLookalikeBody, kFurtherWomanBodyC};
    return std::ranges::find(kFemaleModelBodies, body) != std::end(kFemaleModelBodies);
}

// Returns the animation id of another cloak model for this action, or 0 when the worn one will do.
// Female models are looked up 1000 higher, so a cloak with id 400 is asked for as 1400.
int GetCloakVariant(const CMobile& mobile, int action)
{
    const CItem* cloak = mobile.GetEquipment(kLayerCloak);
    if (cloak == nullptr)
        return 0;
    constexpr int kFemaleModels = 1000;
    const int worn = GetStaticTileData(cloak->graphic).animId + (IsFemaleModelBody(mobile.graphic) ? kFemaleModels : 0);
    PairedArtRecord record;
    const auto paired = static_cast<int>(LookupPairedArtId(record, static_cast<std::uint32_t>(worn), action));
    return paired != worn ? paired : 0;
}

// An action that is playing comes before the default for standing or moving.
int GetRequestedAction(const CMobile& mobile)
{
    return mobile.action.running ? mobile.action.action
                                 : SelectDefaultAction(mobile.graphic, mobile, mobile.running).action;
}

bool SitsOnChair3D(const CMobile& mobile)
{
    return FindSeatUnder(mobile) != nullptr;
}

bool RidesMount3D(const CMobile& mobile)
{
    return mobile.IsMounted();
}

// Takes the class from the model's body, so the result is in the model's own numbers and needs no
// translation. Animate goes the other way: it starts from the mobile's class and translates.
int SelectIdleAction(const CMobile& mobile, int modelBody, CModelManager& models)
{
    const CItem* mount = mobile.GetEquipment(kLayerMount);
    const GraphicId mountGraphic = mount != nullptr ? mount->graphic : 0;
    return SelectActionForBody({.modelClass = ClassOf(modelBody),
                                .mounted = mount != nullptr,
                                .mountGraphic = mountGraphic,
                                .mountBody = mount != nullptr ? static_cast<int>(GetMountBody(mountGraphic)) : 0,
                                .warMode = mobile.warMode,
                                .held = DescribeHeldItemsOf(mobile, models)});
}

bool BodyLoopsAction(int body, int action)
{
    return IsInActionSet(ClassOf(body), ActionSet::Looping, action);
}

// Human bodies and the staff body share two models, and the status flag chooses between them.
// Other bodies are their own model.
int GetCharacterModelBody(int body, std::uint8_t statusFlags)
{
    if (!CMobTypeTable::IsHuman(body) && body != kStaffBody)
        return body;
    return (statusFlags & kFemaleFlag) != 0 ? kWomanBody : kManBody;
}

HeldItems CMobile3D::DescribeHeldItems(CModelManager& models) const
{
    return DescribeHeldItemsOf(mobile_, models);
}

EquipmentLayer WornLayer(const CItem& item)
{
    return {.present = true,
            .animation = GetStaticTileData(item.graphic).animId,
            .hue = item.hue,
            .serial = item.GetSerial(),
            .graphic = item.graphic};
}

// Gathers what the action tables need to know. Animation ids are 0 for an empty hand, and the
// grasp is looked up by animation id, not by graphic.
HeldItems DescribeHeldItemsOf(const CMobile& mobile, CModelManager& models)
{
    HeldItems held;
    const CItem* one = mobile.GetEquipment(kLayerOneHanded);
    const CItem* two = mobile.GetEquipment(kLayerTwoHanded);
    held.oneHandedAnimation = AnimationOf(one);
    held.hasTwoHanded = two != nullptr;
    held.twoHandedAnimation = AnimationOf(two);
    held.twoHandedGrasp3 = two != nullptr && models.GetModelGrasp(held.twoHandedAnimation) == 3;
    // The two-handed layer is asked first. If it holds something that does not count, such as a
    // light, the one-handed item decides instead.
    const CItem* counting = CountsAsHeld(two) ? two : CountsAsHeld(one) ? one : nullptr;
    held.holdsCountingItem = counting != nullptr;
    held.countingItemGrasp3 = counting != nullptr && models.GetModelGrasp(AnimationOf(counting)) == 3;
    return held;
}

// Turns the mobile's state into this frame's animation: the requested action, replaced by sitting,
// moved to the mount's block, translated for the model and judged by the animator. A model that is
// not a CGrannyModelNode is left alone.
void CMobile3D::Animate(float seconds)
{
    (void)seconds;
    auto* model = model_ ? model_->As<CGrannyModelNode>() : nullptr;
    if (model == nullptr)
        return;
    CGrannyModelNode& node = *model;
    CModelManager& models = node.Manager();
    const BodyClass modelClass = ClassOf(models.GetModelBody(node.GetModelId()));
    const BodyClass bodyClass = ClassOf(mobile_.graphic);
    const HeldItems held = DescribeHeldItems(models);
    const CItem* mount = mobile_.GetEquipment(kLayerMount);
    const GraphicId mountGraphic = mount != nullptr ? mount->graphic : 0;
    const int mountBody = mount != nullptr ? static_cast<int>(GetMountBody(mountGraphic)) : 0;

    int requested = GetRequestedAction(mobile_);
    // A character on a chair sits.
    constexpr int kSittingAction = 35;
    // Reads what Draw worked out shortly before. Action 35 lies outside 23 to 29, so the riding
    // step below leaves it as it is.
    if (sittingDirection_)
        requested = kSittingAction;
    if (mount != nullptr)
        requested = TranslateRidingAction(requested, mountGraphic, mountBody);
    IdleContext idleContext{.modelClass = bodyClass,
                            .mounted = mount != nullptr,
                            .mountGraphic = mountGraphic,
                            .mountBody = mountBody,
                            .warMode = mobile_.warMode,
                            .held = held};
    // The idle action is chosen for the mobile's own class and translated like the wanted one, so
    // the animator compares numbers of the same kind.
    const int idle = TranslateForModel(SelectActionForBody(idleContext), bodyClass, modelClass, held, mobile_.warMode);
    const int wanted = TranslateForModel(requested, bodyClass, modelClass, held, mobile_.warMode);
    // Holds for a new model, whose animator has not begun. Its idle pose is switched to directly,
    // as there is nothing to blend from.
    if (animator_.Current() < 0) {
        animator_.Begin(idle);
        node.SwitchAnimation(idle, kLoopForever, false);
    }
    const double now = models.GetTime();
    const AnimatorInput input{.modelClass = modelClass,
                              .wanted = wanted,
                              .idle = idle,
                              .requested = requested,
                              .isPlayer = mobile_.IsPlayer(),
                              .stepCounter = mobile_.frameCounter,
                              .stepInProgress = mobile_.stepFramesLeft > 0 || !mobile_.queuedMoves.empty() ||
                                                (mobile_.IsPlayer() && !mobile_.standing),
                              .currentDone = node.IsAnimationDone(),
                              .now = now,
                              .animationStart = node.GetAnimationStart()};
    const AnimatorCommand command = animator_.Update(input);
    if (command.start) {
        // The model's clock runs in seconds, so the pace does not follow the frame rate.
        if (command.loop)
            node.PlayAnimation(command.action, kLoopForever, false, MobileAnimator::kBlendSeconds);
        else
            node.PlayAnimationOnce(command.action, false, MobileAnimator::kBlendSeconds);
        // Comes after the animation has been started, so that the saved phase replaces the
        // ordinary start time.
        if (command.resume)
            node.SetAnimationStart(command.startTime);
        ChooseCloakVariant(node, command.action);
    }
    // Runs in each frame, not just on a new command, because dressing may have put a new mount
    // under a rider who goes on as before.
    AnimateMount(node, animator_.Current());
}

void CMobile3D::ChooseCloakVariant(CGrannyModelNode& node, int action)
{
    // The cloak is put on again when its model changes.
    if (mobile_.GetEquipment(kLayerCloak) == nullptr)
        return;
    const int variant = GetCloakVariant(mobile_, action);
    if (variant == node.layer20Override)
        return;
    // Clearing dressed_ only marks the cloak for change; the next Draw dresses the figure again
    // with the new override.
    node.layer20Override = variant;
    dressed_ = false;
}

// Keeps the mount in step with what the rider really plays, not with what was asked for. It
// restarts the mount's animation only when the action changes.
void CMobile3D::AnimateMount(CGrannyModelNode& rider, int riderAction)
{
    CGrannyModelNode* mount = worn_[kLayerMount].get();
    if (mount == nullptr) {
        mountAction_ = -1;
        return;
    }
    const int mountBody = rider.Manager().GetModelBody(mount->GetModelId());
    const int action = GetMountModelAction(ClassOf(mountBody), CMobTypeTable::HasFlag20(mountBody), riderAction);
    // A mount node that has just been made plays nothing yet, so a matching action alone is not
    // enough to leave it be.
    if (action == mountAction_ && mount->GetAnimationIndex() >= 0)
        return;
    mountAction_ = action;
    mount->PlayAnimation(action, kLoopForever, false, MobileAnimator::kBlendSeconds);
}

// Needs the rider's position, rotation and animation for this frame, so Draw calls it after those
// are set. Without either bone the mount keeps its matrix.
void CMobile3D::PlaceMount(CGrannyModelNode& rider)
{
    CGrannyModelNode* mount = worn_[kLayerMount].get();
    if (mount == nullptr)
        return;
    const int saddle = mount->FindBone(kMountSaddleBone);
    const int seat = rider.FindBone(kRiderSeatBone);
    if (saddle < 0 || seat < 0)
        return;
    // The rider's matrix already carries the mount; only the gap between the seat and the saddle is left.
    const Vector3 gap = rider.GetBoneWorldPosition(seat) - mount->GetBoneWorldPosition(saddle);
    mount->SetMatrix(rider.GetRenderMatrix() * Matrix4::Translation(gap));
}

// Later rules override earlier ones: the plain hue, then the notoriety hue of a highlighted,
// targeted or vendor mobile, then the ghost hue. Serial 0 cannot match an unset target.
HueId CMobile3D::ChooseOverrideHue(const WorldFrame3D& frame) const
{
    const Serial serial = mobile_.GetSerial();
    HueId hue = PlainOverrideHue(mobile_.graphic);
    if (serial != 0 && (serial == frame.highlightedMobile || serial == frame.lastTarget || serial == frame.buyVendor))
        hue = GetNotorietyHue(&mobile_);
    if (mobile_.IsHidden() || mobile_.IsDead())
        hue = kGhostHue;
    return hue;
}

// Called on each draw, so it does nothing while the same hue is already on the model.
void CMobile3D::SetOverrideHue(HueId hue)
{
    if (!model_ || model_->As<CGrannyModelNode>() == nullptr || (overrideApplied_ && hue == overrideHue_))
        return;
    overrideHue_ = hue;
    overrideApplied_ = false;
    ApplyOverrideHue();
}

// Colours the model, its parts and what it wears, once until overrideApplied_ is cleared.
// Dressing, a change of hue and a new override clear it.
void CMobile3D::ApplyOverrideHue()
{
    auto* model = model_ ? model_->As<CGrannyModelNode>() : nullptr;
    if (model == nullptr || overrideApplied_)
        return;
    overrideApplied_ = true;
    CGrannyModelNode& node = *model;
    CModelManager& models = node.Manager();
    const ModelFileAccess& access = models.Access();
    const auto colourOf = [&access](HueId hue) { return access.hueColor ? access.hueColor(hue) : GetHueColor(hue); };
    const int body = mobile_.graphic;
    // With no override, or with the body's plain one, the mobile and its items show their own
    // hues; otherwise the override goes over both.
    const bool own = overrideHue_ == 0 || overrideHue_ == PlainOverrideHue(body);
    if (own) {
        models.ApplyHue(node, node.GetModelId(), CMobTypeTable::IsHuman(body), false, mobile_.hue);
    } else if (CMobTypeTable::IsHumanOrEquipment(body)) {
        models.ApplyHue(node, node.GetModelId(), true, true, overrideHue_);
    } else {
        // A creature glows in the hue: three quarters of its colour added to the texture.
        const DeviceColor colour = colourOf(overrideHue_);
        // Scales one byte in its place, multiplying before dividing: 200 becomes 150 and 255
        // becomes 191.
        const auto scaled = [colour](int shift) { return ((colour >> shift & 0xFFU) * 3 / 4) << shift; };
        node.color = 0xFF000000U | scaled(16) | scaled(8) | scaled(0);
        node.flags |= SceneFlag::kAddColor;
    }
    // The parts of the body take whatever colour the branch above left on the node.
    for (const auto& part : node.BodyParts())
        part->color = node.color;
    // Stops short of the mount's layer, so an override on the rider does not recolour the mount.
    for (int layer = 1; layer < kLayerMount; ++layer) {
        CGrannyModelNode* worn = worn_[static_cast<std::size_t>(layer)].get();
        const CItem* item = mobile_.GetEquipment(layer);
        if (worn == nullptr || layer == kLayerBackpack || item == nullptr)
            continue;
        // An item that is being dragged is skipped and keeps the colour it has.
        if (access.isDragged && access.isDragged(item->GetSerial()))
            continue;
        const HueId hue = own ? item->hue : overrideHue_;
        // Hue 0 means the colour that belongs to the model itself, not black.
        const DeviceColor colour = hue != 0 ? colourOf(hue) : models.GetModelColor(worn->GetModelId());
        // Things held in the hands are coloured on their own nodes, and on the partner mesh if
        // there is one. They are not painted into the body as clothes are.
        if (layer == kLayerOneHanded || layer == kLayerTwoHanded) {
            worn->color = colour;
            if (auto* mesh = worn->As<CMeshNode>(); mesh != nullptr && mesh->GetPartner() != nullptr)
                mesh->GetPartner()->color = colour;
            continue;
        }
        worn->SetHue(colour, hue);
        node.PaintLayer(layer, *worn, colour, hue);
    }
}

// The flag is remembered even without a model, and Draw applies it once a model exists.
void CMobile3D::SetStatusEffect3D(std::uint8_t flag)
{
    if (flag == statusFlag_)
        return;
    statusFlag_ = flag;
    if (!model_)
        return;
    if (flag == 0) {
        model_->RemoveChildByKey(EffectKey{kStatusEffect, kStatusEffectBone});
        return;
    }
    auto effect =
        std::make_unique<CParticleEffectNode>(WorldParticleHost(), kStatusEffect, model_.get(), kStatusEffectBone);
    if (!effect->HasSystems())
        return;
    effect->minimumDensity = 0.1F;
    effect->flags |= kStatusEffectFlags;
    model_->AddChild(std::move(effect));
}

// The angle is taken in scene space, so it follows however tile directions map into the scene. It
// is 0 along positive z and a quarter turn along positive x.
float CMobile3D::FacingAngle(int direction)
{
    const TilePoint step = DirectionOffset(direction);
    const Vector3 ahead = WorldToScene(static_cast<float>(step.x), static_cast<float>(step.y), 0.0F);
    return std::atan2(ahead.x, ahead.z);
}

// Turns by the shorter way, at most kTurnSpeed times the elapsed seconds. From 3.0 to -3.0 the
// remainder is about 0.28, not -6.0, so the figure passes through the half turn instead of
// swinging all the way back. A negative time counts as 0.
float CMobile3D::TurnTowards(float facing, float target, float seconds)
{
    constexpr float kSnap = 0.00001F;
    constexpr float kTurn = 2.0F * std::numbers::pi_v<float>;
    float left = std::remainder(target - facing, kTurn);
    if (std::fabs(left) <= kSnap)
        return target;
    // Once the rest fits into this frame's share, the target is returned exactly, so the angle
    // does not overshoot and swing about it.
    const float most = kTurnSpeed * std::max(seconds, 0.0F);
    if (std::fabs(left) <= most)
        return target;
    left = std::copysign(most, left);
    return std::remainder(facing + left, kTurn);
}

Point CMobile3D::GetFeet() const
{
    return GetMobileAnchor(mobile_);
}

Rect CMobile3D::FigureBox() const
{
    // A figure drawn from its frames covers what they cover; a model, the box of a standing person.
    return frames_.Box().IsEmpty() ? kFigureBox : frames_.Box();
}

// The hook is told only when the box really moved, and after rect_ holds the new value.
void CMobile3D::UpdateScreenRect()
{
    const Rect rect = FigureBox().Moved(GetFeet());
    if (rect == rect_)
        return;
    rect_ = rect;
    if (moved_)
        moved_(mobile_.GetSerial());
}

// Only marks or drops things; models are made, dressed and coloured again in the next Draw.
void CMobile3D::OnChanged(ObjectChange change)
{
    if (change == ObjectChange::Graphic || change == ObjectChange::Death)
        DropModel();
    else if (change == ObjectChange::Equipment)
        dressed_ = false;
    else if (change == ObjectChange::Hue)
        overrideApplied_ = false;
    else if (change == ObjectChange::Flags) {
        // A human who changes between man and woman is made anew.
        const bool female = (mobile_.flags & kFemaleFlag) != 0;
        if (std::exchange(female_, female) != female && GetCharacterModelBody(mobile_.graphic, 0) != mobile_.graphic)
            DropModel();
    }
}

// The order matters: a model is made, dressed and coloured, its seat is found for Animate to read,
// and it is placed and turned before the mount is fitted under it. Without a model the flat frames
// are drawn.
void CMobile3D::Draw(WorldFrame3D& frame)
{
    UpdateScreenRect();
    if (!modelTried_ && models_) {
        modelTried_ = true;
        model_ = models_(mobile_);
        if (model_) {
            // Some bodies are only the particles that they carry: their own model is not drawn.
            constexpr int kParticleOnlyBodies[] = {58, 164, 165};
            if (std::ranges::count(kParticleOnlyBodies, mobile_.graphic) == 0)
                model_->flags |= SceneFlag::kVisible;
            // A status that the server set before the model was made shows on it now.
            const std::uint8_t status = statusFlag_;
            // Zeroed first, or SetStatusEffect3D would see the same flag and return without adding
            // the effect.
            statusFlag_ = 0;
            SetStatusEffect3D(status);
        }
    }
    if (model_ && !dressed_)
        Dress();
    SetOverrideHue(ChooseOverrideHue(frame));
    // Looked up anew in each frame, so that a mobile that has left its chair stops sitting.
    sittingDirection_.reset();
    if (model_ && model_->As<CGrannyModelNode>() != nullptr) {
        if (const CTileObject* chair = FindSeatUnder(mobile_))
            sittingDirection_ = FindNearestAnimDirection(*FindSeat(chair->graphic), mobile_.direction & 7);
    }
    Animate(frame.seconds);
    if (model_) {
        const Point feet = GetFeet();
        model_->SetPosition(PixelToScene(feet, mobile_.drawZ));
        const float target = FacingAngle(sittingDirection_.value_or(mobile_.direction & 7));
        // The first frame of a model takes the target angle at once; after that it turns step by
        // step.
        facing_ = facingSet_ ? TurnTowards(facing_, target, frame.seconds) : target;
        facingSet_ = facing_;
        model_->SetRotationY(facing_);
        if (auto* model = model_->As<CGrannyModelNode>()) {
            PlaceMount(*model);
            // The dead show as ghosts, and the player hidden from others half so.
            constexpr float kDeadOpacity = 0.6F;
            constexpr float kHiddenPlayerOpacity = 0.45F;
            model->opacity = mobile_.IsDead()                           ? kDeadOpacity
                             : mobile_.IsPlayer() && mobile_.IsHidden() ? kHiddenPlayerOpacity
                                                                        : 1.0F;
        }
        frame.view.AttachObject(model_.get());
        return;
    }
    DrawFrames(frame);
}

// Adds one layer of the figure, be it mount, body or clothing. They share the mobile's action,
// direction and feet, which keeps them together; with no running action SelectAnimGroup gets no
// frame to follow.
void CMobile3D::AddFrame(WorldFrame3D& frame, int body, HueId hue)
{
    const std::optional<ActionFrame> playing =
        mobile_.action.running ? std::optional(ActionFrame{mobile_.action.action, mobile_.action.frame}) : std::nullopt;
    constexpr int kShadowless[] = {5, 21, 52, 81, 95, 150, 151, 221};
    // Depends on the mobile's own graphic, so its mount and clothes throw a shadow or not together
    // with it.
    const bool shadow = std::ranges::find(kShadowless, mobile_.graphic) == std::end(kShadowless);
    frames_.Add(frame, SelectAnimGroup(body, mobile_, playing), GetFeet() - frame.scroll, mobile_.direction, hue,
                shadow, generation_ != frame.textures.Generation());
}

// Draws from back to front: the mount, the body, then the clothes in the order for the direction.
// Later pictures cover earlier ones, so this order must be kept.
void CMobile3D::DrawFrames(WorldFrame3D& frame)
{
    /// On a woman, this torso piece is drawn in a shape of its own.
    constexpr int kWomansTorsoPieceAnim = 986;
    const bool ghost = mobile_.IsHidden() || mobile_.IsDead();
    const auto shown = [ghost](HueId hue) { return ghost ? kGhostHue : hue; };
    frames_.Begin();
    if (const CItem* mount = mobile_.GetEquipment(kLayerMount))
        AddFrame(frame, GetMountBody(mount->graphic), shown(mount->hue));
    const int body = GetLivingBody(mobile_.graphic);
    AddFrame(frame, body, shown(mobile_.hue));
    if (CMobTypeTable::IsHuman(body)) {
        const Outfit outfit = GetOutfit(mobile_);
        const bool shrouded = WearsDeathShroud(outfit);
        for (const int layer : GetLayerDrawOrder(mobile_.direction, outfit)) {
            const CItem* item = outfit[static_cast<std::size_t>(layer)];
            if (item == nullptr || layer == kLayerBackpack || IsEquipLayerHidden(layer, outfit))
                continue;
            // A death shroud covers the head, so hair is left out under it.
            if (shrouded && IsHairItem(item))
                continue;
            // The conversion for the body comes first, and the woman's torso is swapped on its
            // result.
            int anim = GetEquipConvAnim(body, GetTileAnimId(item));
            if (anim == kShapedTorsoAnim &&
                (body == kWomanBody || body == kElfWomanBody || body == kWomanLookalikeBody))
                anim = kWomansTorsoPieceAnim;
            AddFrame(frame, anim, shown(item->hue));
        }
    }
    frames_.End();
    // Updated after the last AddFrame, because each of them compares generation_ to decide whether
    // its quad is stale.
    generation_ = frame.textures.Generation();
    UpdateScreenRect();
}

// The whole box counts as hit, with no test of single pixels. It is taken from the feet as they
// are now and not from rect_.
bool CMobile3D::HitTest(Point point) const
{
    return FigureBox().Moved(GetFeet()).Contains(point);
}

// The top of the box is measured from the feet and is negative above them: the standing box of a
// model puts text 70 pixels up.
Point CMobile3D::GetTextAnchor() const
{
    return GetFeet() + Point{0, FigureBox().top};
}
