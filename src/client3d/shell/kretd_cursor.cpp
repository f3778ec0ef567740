/*
 * Reads the cursor's pictures from the cursor art, picks the cursor type for a mouse point and
 * draws it as a textured quad. LoadImages has to run first on a device: it fills the pixel
 * buffers, hotspots and textures and acquires the sheet of cells. Update then turns the requested
 * type, the place of the mouse and the war state into type_, which Corner, ImageSize and Draw
 * read. ArtOffset links a type to its picture, and the same number serves as index into images_
 * and as cell number in the sheet. ReleaseImages drops what belongs to the device but keeps
 * buffers and hotspots.
 */
#include "client3d/shell/kretd_cursor.h"

#include <algorithm>
#include <span>

#include "client3d/shell/image_textures.h"
#include "client3d/shell/screen_overlays.h"
#include "data/hues.h"
#include "pixels/colour.h"
#include "pixels/gump_art.h"
#include "settings/world_view_settings.h"

namespace {

constexpr int kDirections = 8;
constexpr Pixel kHotspotMarker = 992;
/// The first 23 pictures are the first set, which war dyes.
constexpr int kFirstSetImages = 23;
constexpr int kOtherHue = 51;
constexpr int kCellSide = 64;
constexpr int kCellsAcross = 4;
constexpr DeviceColor kWarColour = 0xFF3F0000;
constexpr DeviceColor kSecondFacetColour = 0xFF323405;
constexpr DeviceColor kFullColour = 0xFFFFFFFF;
constexpr long kNearLimit = 409601;
const char* const kCellsFile = "models\\maps\\cursors.bmp";

/// The hotspot's marker along the top row and down the left column; the markers are not part of the picture.
Point TakeHotspot(Surface image)
{
    // The first marker found on each edge wins. Erasing waits until both scans are done, because
    // the corner pixel (0, 0) belongs to both edges and a marker there counts for x and for y.
    Point hotspot;
    const Rect area = image.Clip();
    for (int x = 0; x < area.right; ++x) {
        if (image.Get({x, 0}) == kHotspotMarker) {
            hotspot.x = x;
            break;
        }
    }
    for (int y = 0; y < area.bottom; ++y) {
        if (image.Get({0, y}) == kHotspotMarker) {
            hotspot.y = y;
            break;
        }
    }
    for (int x = 0; x < area.right; ++x)
        if (image.Get({x, 0}) == kHotspotMarker)
            image.Set({x, 0}, kTransparent);
    for (int y = 0; y < area.bottom; ++y)
        if (image.Get({0, y}) == kHotspotMarker)
            image.Set({0, y}, kTransparent);
    return hotspot;
}

/// Every pixel keeps only its red, as the brightness of the colour.
void Dye(Surface image, Pixel colour)
{
    for (int y = 0; y < image.Clip().bottom; ++y) {
        for (int x = 0; x < image.Clip().right; ++x) {
            // Integer division by 32 darkens slightly: red 31 with a colour channel of 20 gives 31
            // * 20 / 32 = 19.
            const int red = RedOf(image.Get({x, y}));
            if (image.Get({x, y}) != kTransparent)
                image.Set({x, y},
                          Rgb555(red * RedOf(colour) / 32, red * GreenOf(colour) / 32, red * BlueOf(colour) / 32));
        }
    }
}

// The red value is the index into the hue's colours, so red 20 takes entry 20. Red 0 is raised to
// 1, which leaves entry 0 unused. Transparent pixels stay as they are.
void HueByRed(Surface image)
{
    const Hue& hue = GetHue(kOtherHue);
    for (int y = 0; y < image.Clip().bottom; ++y) {
        for (int x = 0; x < image.Clip().right; ++x) {
            if (image.Get({x, y}) != kTransparent)
                image.Set({x, y}, hue.colours[static_cast<std::size_t>(std::max(RedOf(image.Get({x, y})), 1))]);
        }
    }
}

/// 1-5-5-5, the top bit set where the picture shows.
std::unique_ptr<DeviceTexture> MakeTexture(RenderDevice& device, const PixelBuffer& picture)
{
    // An empty picture or a failed creation gives null, which Draw takes as nothing to show.
    const Size size = picture.GetSize();
    if (size.width <= 0 || size.height <= 0)
        return nullptr;
    auto texture = device.CreateTexture(size, PixelFormat::Argb1555, false);
    if (!texture)
        return nullptr;
    const LockedPixels locked = texture->Lock();
    for (int y = 0; locked.bits != nullptr && y < size.height; ++y) {
        // The pitch counts bytes and may be larger than the row's pixels need, so the row's
        // address is worked out in bytes before the cast to 16-bit pixels.
        auto* row = reinterpret_cast<std::uint16_t*>(static_cast<std::uint8_t*>(locked.bits) + y * locked.pitch);
        for (int x = 0; x < size.width; ++x) {
            const Pixel pixel = picture.View().Get({x, y});
            row[x] = pixel == kTransparent ? 0 : static_cast<std::uint16_t>(pixel | 0x8000);
        }
    }
    texture->Unlock();
    return texture;
}

void DrawQuad(RenderDevice& device, DeviceTexture* texture, Rect at, Rect texels, DeviceColor colour)
{
    SetScreenQuadStates(device);
    // Only the pixels of the picture, sharp.
    device.SetRenderState(RenderState::AlphaTestEnable, 1);
    // A reference of 0 with Greater drops texels whose alpha is 0, which are the ones that
    // MakeTexture wrote as 0 for transparent pixels.
    device.SetRenderState(RenderState::AlphaRef, 0);
    device.SetRenderState(RenderState::AlphaFunc, static_cast<std::uint32_t>(CompareFunc::Greater));
    device.SetTextureStageState(0, StageState::MinFilter, static_cast<std::uint32_t>(TextureFilter::Point));
    device.SetTextureStageState(0, StageState::MagFilter, static_cast<std::uint32_t>(TextureFilter::Point));
    const Size size = texture->GetSize();
    // Texels become fractions of the texture's own size: x 64 in a texture 256 wide gives 0.25.
    const auto u = [&](int x) { return static_cast<float>(x) / static_cast<float>(size.width); };
    const auto v = [&](int y) { return static_cast<float>(y) / static_cast<float>(size.height); };
    // The half pixel moves the corners so that texel centres fall on pixel centres where the
    // device has these at whole coordinates. Without it, point sampling could pick the
    // neighbouring texel.
    const auto left = static_cast<float>(at.left) - 0.5F;
    const auto top = static_cast<float>(at.top) - 0.5F;
    const auto right = static_cast<float>(at.right) - 0.5F;
    const auto bottom = static_cast<float>(at.bottom) - 0.5F;
    const std::array<ScreenVertex, 4> corners{{
        {left, top, 0.0F, 1.0F, colour, u(texels.left), v(texels.top)},
        {right, top, 0.0F, 1.0F, colour, u(texels.right), v(texels.top)},
        {left, bottom, 0.0F, 1.0F, colour, u(texels.left), v(texels.bottom)},
        {right, bottom, 0.0F, 1.0F, colour, u(texels.right), v(texels.bottom)},
    }};
    device.SetTexture(0, texture);
    device.Draw(Primitive::TriangleStrip, std::span<const ScreenVertex>(corners));
    // Unbinding keeps the stage from referring to a texture that ReleaseImages may free later.
    device.SetTexture(0, nullptr);
    device.SetRenderState(RenderState::AlphaTestEnable, 0);
}

} // namespace

// Screen y grows downwards, so 2 is right, 4 down and 6 left. The borders lie at slopes of 2 and
// 1/2, which makes the four straight sectors about 53 degrees wide and the diagonal ones about 37.
// The tests depend on their order, as each one assumes that those before it failed. For (100, 30),
// 60 < -100 fails and 60 < 100 holds, giving 2. The centre itself falls through to 0.
int GetCursorWalkDirection(Point d)
{
    if (d.x < 1) {
        if (-2 * d.x < d.y)
            return 4;
        if (-d.x < 2 * d.y)
            return 5;
        if (d.x < 2 * d.y)
            return 6;
        if (2 * d.x < d.y)
            return 7;
        return 0;
    }
    if (d.y < -2 * d.x)
        return 0;
    if (2 * d.y < -d.x)
        return 1;
    if (2 * d.y < d.x)
        return 2;
    if (d.y < 2 * d.x)
        return 3;
    return 4;
}

KretdCursor::KretdCursor() = default;

// The textures would go with their owners, but the acquired cells must be handed back. The
// ImageTextures given to LoadImages must therefore still exist here, unless ReleaseImages ran
// earlier.
KretdCursor::~KretdCursor()
{
    ReleaseImages();
}

// Needs a type of 0 or more, so callers test for -1 first. Type 10 gives 10 % 8 = 2, 17 gives 9,
// and 19 gives 19 - 8 + 1 = 12; offset 10 is passed over. In the second set, type 40 gives 23 + 9
// = 32. The highest type, 45, gives 38, the last of the kImages pictures.
int KretdCursor::ArtOffset(int type)
{
    const int set = type >= kSecondSet ? 1 : 0;
    const int n = type - set * kSecondSet;
    // The near arrows share the far ones' pictures; the pointer has two, of which the first is shown.
    const int offset = n < 2 * kDirections ? n % kDirections : n - kDirections + (n > kPointer ? 1 : 0);
    return set * kSecondSet + offset;
}

void KretdCursor::LoadImages(RenderDevice& device, ImageTextures& images)
{
    // Must come before cellSource_ is replaced, so that cells from an earlier load go back to the
    // source they came from.
    ReleaseImages();
    const int combat = WorldViewSettings::Get().combatHueColor;
    for (int i = 0; i < kImages; ++i) {
        Image& image = images_[static_cast<std::size_t>(i)];
        const Size size = GetGumpArtSize(static_cast<GumpArtId>(kFirstArt + i));
        // An odd width loses its last column.
        image.war = PixelBuffer({size.width & ~1, size.height});
        DrawGumpArt(image.war.View(), {}, static_cast<GumpArtId>(kFirstArt + i));
        image.hotspot = TakeHotspot(image.war.View());
        // Copied once the markers are gone but before the dye, since HueByRed needs the art's own
        // red values.
        image.other = image.war;
        HueByRed(image.other.View());
        if (i < kFirstSetImages && combat != 0)
            Dye(image.war.View(), static_cast<Pixel>(combat));
        image.warTexture = MakeTexture(device, image.war);
        image.otherTexture = MakeTexture(device, image.other);
    }
    cellSource_ = &images;
    cells_ = images.Acquire(kCellsFile);
}

void KretdCursor::ReleaseImages()
{
    for (Image& image : images_) {
        image.warTexture.reset();
        image.otherTexture.reset();
    }
    if (cells_ != nullptr && cellSource_ != nullptr)
        cellSource_->Release(cells_);
    // Cleared so that a second call, such as the destructor's, does not release the cells twice.
    cells_ = nullptr;
}

void KretdCursor::Update(Point mouse, const std::optional<Rect>& view, bool atWar, bool peaceSet)
{
    int type = requested_;
    if (type == kDecideByPlace) {
        type = kPointer;
        if (view && view->Contains(mouse)) {
            const Point d = mouse - view->Center();
            // An ellipse around the view's centre, wider than high: the mouse is near up to 213
            // pixels sideways or 160 up and down (16 * 160 * 160 = 409600). At (100, 30) the sum
            // is 104400, so direction 2 becomes the near type 10.
            const bool near = 9L * d.x * d.x + 16L * d.y * d.y < kNearLimit;
            type = GetCursorWalkDirection(d) + (near ? kDirections : 0);
        }
    }
    if (peaceSet && !atWar)
        type += kSecondSet;
    // A type out of range leaves the previous one in place, which keeps ArtOffset within the
    // pictures.
    if (type >= -1 && type < kTypes)
        type_ = type;
}

Point KretdCursor::Hotspot(int type) const
{
    return type < 0 ? Point{} : images_[static_cast<std::size_t>(ArtOffset(type))].hotspot;
}

Point KretdCursor::Corner(Point mouse) const
{
    // Puts the hotspot exactly under the mouse. The hotspot comes from the cursor art even when
    // the cells are drawn.
    return mouse - Hotspot(type_);
}

Size KretdCursor::ImageSize(bool fromArt) const
{
    if (!enabled_ || type_ < 0)
        return {};
    if (fromArt)
        return images_[static_cast<std::size_t>(ArtOffset(type_))].war.GetSize();
    return cells_ == nullptr ? Size{} : Size{kCellSide, kCellSide};
}

void KretdCursor::Draw(RenderDevice& device, Point mouse, bool fromArt, bool atWar, int facet)
{
    if (!enabled_ || type_ < 0)
        return;
    const int offset = ArtOffset(type_);
    const Point corner = Corner(mouse);
    if (fromArt) {
        const Image& image = images_[static_cast<std::size_t>(offset)];
        // The first facet uses the war texture in peace too; war uses it on any facet. The colours
        // are already in the texels, so the quad is drawn with kFullColour.
        DeviceTexture* texture = facet == 0 || atWar ? image.warTexture.get() : image.otherTexture.get();
        if (texture == nullptr)
            return;
        const Size size = image.war.GetSize();
        DrawQuad(device, texture, Rect::At(corner, size), {0, 0, size.width, size.height}, kFullColour);
        return;
    }
    if (cells_ == nullptr)
        return;
    const int cell = offset;
    // Cells run left to right, four to a row: cell 9 is column 1 of row 2, at texel (64, 128).
    const Point texel{(cell % kCellsAcross) * kCellSide, (cell / kCellsAcross) * kCellSide};
    // War goes before the facet, so the second facet's colour shows only in peace.
    const DeviceColor colour = atWar ? kWarColour : facet == 1 ? kSecondFacetColour : kFullColour;
    DrawQuad(device, cells_, Rect::At(corner, {kCellSide, kCellSide}),
             {texel.x, texel.y, texel.x + kCellSide, texel.y + kCellSide}, colour);
}
