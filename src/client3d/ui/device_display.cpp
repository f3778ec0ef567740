/*
 * Draws the elements' buffers as textured quads on the current render device. Show finds or loads
 * the owner's texture, places a quad over the part of the picture that has pixels, cuts it to the
 * clip, turns it and draws it. It relies on the render states that BeginFrame sets, so that call
 * comes first in a frame, and ShowScene repeats it after rendering a 3D view. Textures are cached
 * under the owner's address, so an owner has to be forgotten before its address can be used by
 * another element.
 */
#include "client3d/ui/device_display.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "client3d/device/render_states.h"
#include "client3d/scene/scene_context.h"
#include "platform/clock.h"

namespace {

constexpr std::uint16_t kOpaque = 0x8000;

/// Loads the pixels; whether every one of them is opaque. Only the texels that differ from what the texture held
/// are sent again, unless `whole`.
bool Upload(DeviceTexture& texture, Surface pixels, bool whole)
{
    const LockedPixels locked = texture.Lock();
    // A failed lock reports the picture as not opaque, so it is drawn with blending.
    if (locked.bits == nullptr)
        return false;
    bool opaque = true;
    const Rect area = pixels.Clip();
    Rect changed;
    for (int row = 0; row < area.Height() && row < locked.size.height; ++row) {
        // The pitch counts bytes, so the row is found through a byte pointer before the cast to
        // 16-bit texels.
        auto* out = reinterpret_cast<std::uint16_t*>(static_cast<std::uint8_t*>(locked.bits) + row * locked.pitch);
        const Pixel* in = pixels.Address({area.left, area.top + row});
        const int columns = std::min(area.Width(), locked.size.width);
        int first = columns, last = -1;
        for (int column = 0; column < columns; ++column) {
            opaque = opaque && in[column] != 0;
            // Zero stays fully transparent and other pixels get the alpha bit: 0x1234 is stored as
            // 0x9234.
            const auto texel = in[column] == 0 ? std::uint16_t{0} : static_cast<std::uint16_t>(in[column] | kOpaque);
            if (out[column] != texel) {
                first = std::min(first, column);
                last = column;
                out[column] = texel;
            }
        }
        // Right and bottom are exclusive. Changes in columns 5 to 7 of row 3 and column 2 of row 9
        // join into {2, 3, 8, 10}.
        if (last >= first)
            changed = changed.Union({first, row, last + 1, row + 1});
    }
    // A new texture is sent whole, since texels that happen to match its starting contents would
    // be missing from `changed`.
    if (whole)
        texture.Unlock();
    else
        texture.UnlockArea(changed);
    return opaque;
}

/// The smallest rectangle that holds every pixel that is not transparent; empty when there is none.
Rect DrawnArea(Surface pixels)
{
    const Rect area = pixels.Clip();
    Rect drawn;
    for (int row = area.top; row < area.bottom; ++row) {
        const Pixel* line = pixels.Address({area.left, row});
        const int width = area.Width();
        int first = 0;
        while (first < width && line[first] == 0)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        // Needs no lower bound: the row is known to have a pixel at `first`, where the loop stops
        // at the latest.
        while (line[last] == 0)
            --last;
        drawn = drawn.Union({area.left + first, row, area.left + last + 1, row + 1});
    }
    return drawn;
}

} // namespace

void DeviceInterfaceDisplay::BeginFrame()
{
    RenderDevice* device = CurrentDevice();
    if (device == nullptr)
        return;
    SetZEnable(false);
    SetZWriteEnable(false);
    SetBlendModeAlpha();
    SetPointFiltering();
    DisableMipFilter();
    // The texture's colour, and its alpha times the quad's opacity.
    SetTextureTintAlphaDiffuseMode(0xFFFFFFFF);
    device->SetRenderState(RenderState::CullMode, static_cast<std::uint32_t>(CullMode::None));
    device->SetTextureStageState(0, StageState::Address, static_cast<std::uint32_t>(TextureAddress::Clamp));
}

const DeviceInterfaceDisplay::Loaded* DeviceInterfaceDisplay::TextureFor(RenderDevice& device, const ShownBuffer& shown)
{
    // A wholly transparent picture keeps its entry without a texture, so it is not scanned again
    // until it changes.
    const auto [at, made] = textures_.try_emplace(shown.owner);
    Loaded& loaded = at->second;
    if (made || shown.changed) {
        loaded.area = DrawnArea(shown.pixels);
        const Size size{loaded.area.Width(), loaded.area.Height()};
        // The texture is kept while the size of the drawn part stays the same, even if that part
        // has moved within the picture.
        const bool fresh = loaded.texture == nullptr || loaded.texture->GetSize() != size;
        if (fresh && loaded.texture != nullptr) {
            ForgetDeviceTexture(loaded.texture.get());
            loaded.texture = nullptr;
        }
        if (loaded.area.IsEmpty())
            return nullptr;
        if (fresh)
            loaded.texture = device.CreateTexture(size, PixelFormat::Argb1555, false);
        if (loaded.texture != nullptr)
            loaded.opaque = Upload(*loaded.texture, shown.pixels.Clipped(loaded.area), fresh);
    }
    // Also null after a failed creation, which is tried again when the owner next reports a
    // change.
    return loaded.texture != nullptr ? &loaded : nullptr;
}

namespace {

/// A quad's corners about the element's centre, and the part of the texture that each shows.
struct QuadSpan {
    float left, top, right, bottom;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

/// The centre is the integer half that the elements count, so the corners land on whole pixels.
QuadSpan PlaceQuad(const Rect& area, const Rect& loaded)
{
    const int halfWidth = area.Width() / 2, halfHeight = area.Height() / 2;
    // A picture 5 wide at screen x 100 has its centre at 102 and a half width of 2, so its left
    // corner is -2 and lands on 100. If its drawn part starts at column 1, the corner is -1 and
    // lands on 101.
    const float originX = static_cast<float>(loaded.left - area.left - halfWidth);
    const float originY = static_cast<float>(loaded.top - area.top - halfHeight);
    return {originX, originY, originX + static_cast<float>(loaded.Width()),
            originY + static_cast<float>(loaded.Height())};
}

/// Cuts an unturned quad to the clip; false when nothing of it is left.
bool ClipQuad(QuadSpan& quad, const Rect& clip, Point centre)
{
    const QuadSpan whole = quad;
    const float w = whole.right - whole.left, h = whole.bottom - whole.top;
    const float cx = static_cast<float>(centre.x), cy = static_cast<float>(centre.y);
    // Brings the clip into the quad's own coordinates, which count from the centre.
    const float clipLeft = static_cast<float>(clip.left) - cx;
    const float clipTop = static_cast<float>(clip.top) - cy;
    const float clipRight = static_cast<float>(clip.right) - cx;
    const float clipBottom = static_cast<float>(clip.bottom) - cy;
    if (clipLeft >= quad.right || clipTop >= quad.bottom || clipRight <= quad.left || clipBottom <= quad.top)
        return false;
    // Moves an edge to the limit and its texture coordinate with it. A quad from -50 to 50 cut at
    // -25 on the left gets u0 = 25 / 100 = 0.25. Origin and size come from the uncut quad, so
    // cutting one side does not change the scale for the other.
    const auto cut = [](float& edge, float& texel, float limit, float origin, float size, bool low) {
        if ((low && limit > edge) || (!low && limit < edge)) {
            edge = limit;
            texel = (limit - origin) / size;
        }
    };
    cut(quad.left, quad.u0, clipLeft, whole.left, w, true);
    cut(quad.top, quad.v0, clipTop, whole.top, h, true);
    cut(quad.right, quad.u1, clipRight, whole.left, w, false);
    cut(quad.bottom, quad.v1, clipBottom, whole.top, h, false);
    return true;
}

std::array<ScreenVertex, 4> TurnQuad(const QuadSpan& quad, Point centre, float rotation, DeviceColor colour)
{
    // The angle is in radians; a positive one turns the x axis towards the y axis.
    const float c = std::cos(rotation), s = std::sin(rotation);
    const auto corner = [&](float px, float py, float u, float v) {
        return ScreenVertex{static_cast<float>(centre.x) + px * c - py * s,
                            static_cast<float>(centre.y) + px * s + py * c,
                            0.0F,
                            1.0F,
                            colour,
                            u,
                            v};
    };
    // Strip order: the two triangles share the diagonal from the top right to the bottom left
    // corner.
    return {corner(quad.left, quad.top, quad.u0, quad.v0), corner(quad.right, quad.top, quad.u1, quad.v0),
            corner(quad.left, quad.bottom, quad.u0, quad.v1), corner(quad.right, quad.bottom, quad.u1, quad.v1)};
}

} // namespace

void DeviceInterfaceDisplay::Show(const ShownBuffer& shown)
{
    const Rect area = shown.pixels.Clip();
    if (area.IsEmpty() || shown.owner == nullptr)
        return;
    RenderDevice* device = CurrentDevice();
    if (device == nullptr)
        return;
    const Loaded* loaded = TextureFor(*device, shown);
    if (loaded == nullptr)
        return;
    QuadSpan span = PlaceQuad(area, loaded->area);
    // The clip is applied to unturned quads; a turned one is drawn whole.
    if (shown.clip && shown.rotation == 0.0F && !ClipQuad(span, *shown.clip, shown.centre))
        return;
    // Clamping first keeps the alpha within its byte: opacity 0.5 gives 127.5, rounded to 128.
    const auto alpha = static_cast<DeviceColor>(std::lround(std::clamp(shown.opacity, 0.0F, 1.0F) * 255.0F));
    const std::array<ScreenVertex, 4> quad = TurnQuad(span, shown.centre, shown.rotation, (alpha << 24) | 0xFFFFFF);
    SetDeviceTexture(loaded->texture.get());
    // A picture with no transparent pixel, shown whole, covers what is under it: nothing to blend with.
    const bool covers = alpha == 0xFF && loaded->opaque;
    if (covers)
        SetAlphaBlendEnable(false);
    device->Draw(Primitive::TriangleStrip, std::span<const ScreenVertex>(quad));
    // The next picture may have transparent pixels, and Show expects blending to be on.
    if (covers)
        SetAlphaBlendEnable(true);
}

void DeviceInterfaceDisplay::ShowScene(CSceneView& view)
{
    RenderDevice* device = CurrentDevice();
    if (device == nullptr) {
        view.DetachAll();
        return;
    }
    SceneContext context(*device);
    context.time = GetSecondsSinceStart();
    context.tick = GetTimeMs();
    view.UpdateObjects(context);
    view.Render(context);
    // The quads after it are drawn as before it.
    BeginFrame();
}

void DeviceInterfaceDisplay::Forget(const CElement& owner)
{
    const auto found = textures_.find(&owner);
    if (found == textures_.end())
        return;
    ForgetDeviceTexture(found->second.texture.get());
    textures_.erase(found);
}

void DeviceInterfaceDisplay::ReleaseTextures()
{
    // The pointers are reported while the textures still exist; clearing the map then frees them.
    for (const auto& [owner, loaded] : textures_)
        ForgetDeviceTexture(loaded.texture.get());
    textures_.clear();
}
