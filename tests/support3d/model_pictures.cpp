/*
 * Rasterizes recorded draws in software into a 5-5-5 picture, and sets up a model manager together
 * with the renderer state it relies on. RasterizeDraws takes the draws in their recorded order: it
 * projects the lit vertices, fills the triangles against one depth buffer and writes to a
 * floating-point colour buffer, with Sample fetching the texels. The order matters because the
 * shadow blends darken whatever earlier draws left. Colours are reduced to 5 bits only at the end,
 * so repeated blends do not pile up rounding.
 */
#include "support3d/model_pictures.h"

#include <algorithm>
#include <cmath>

#include "client3d/scene/model_node.h"
#include "platform/files.h"
#include "support/files/sample_folder.h"
#include "support/pixels/screenshot.h"

namespace {

struct Rgb {
    float r = 0, g = 0, b = 0, a = 1;
};

Rgb FromArgb(std::uint32_t c)
{
    // Alpha sits in the top byte and each channel is scaled to 0..1, so 0xFF262626 gives 38 / 255,
    // about 0.149, for each colour and 1 for alpha.
    return {static_cast<float>((c >> 16) & 0xFF) / 255.0F, static_cast<float>((c >> 8) & 0xFF) / 255.0F,
            static_cast<float>(c & 0xFF) / 255.0F, static_cast<float>(c >> 24) / 255.0F};
}

// A vertex after projection: x and y in picture pixels with y downwards, z as the depth to
// compare, and the normal in world space for the lighting.
struct Clipped {
    float x, y, z;
    Vector3 normal;
    float u, v;
};

/// The texel (A8R8G8B8) of a recorded texture at (u, v), wrapped; white for no texture.
std::uint32_t Sample(const DeviceTexture* texture, float u, float v)
{
    const auto* recorded = dynamic_cast<const RecordedTexture*>(texture);
    if (recorded == nullptr) {
        return 0xFFFFFFFF;
    }
    const Size size = recorded->GetSize();
    // The remainder of a negative number is negative in C++, hence the added width and second
    // remainder. With a width of 64, u = -0.25 gives -16 and then 48; u = 1.25 gives 80 and then
    // 16.
    const int x = ((static_cast<int>(std::floor(u * size.width)) % size.width) + size.width) % size.width;
    const int y = ((static_cast<int>(std::floor(v * size.height)) % size.height) + size.height) % size.height;
    const std::uint32_t t = recorded->TexelAt(x, y);
    // Scales so that the largest value of any bit width becomes 255: for 5 bits, 31 gives 255 and
    // 16 gives 131.
    const auto widen = [](std::uint32_t value, int bits) { return value * 255 / ((1U << bits) - 1); };
    std::uint32_t a = 255, r = 0, g = 0, b = 0;
    switch (recorded->GetFormat()) {
    case PixelFormat::Argb1555:
        a = (t & 0x8000) != 0 ? 255 : 0;
        r = widen((t >> 10) & 31, 5), g = widen((t >> 5) & 31, 5), b = widen(t & 31, 5);
        break;
    case PixelFormat::Argb4444:
        a = widen((t >> 12) & 15, 4), r = widen((t >> 8) & 15, 4), g = widen((t >> 4) & 15, 4), b = widen(t & 15, 4);
        break;
    case PixelFormat::Rgb565:
        r = widen((t >> 11) & 31, 5), g = widen((t >> 5) & 63, 6), b = widen(t & 31, 5);
        break;
    default:
        // Texels of the remaining formats are passed on unchanged and so read as A8R8G8B8.
        return t;
    }
    return a << 24 | r << 16 | g << 8 | b;
}

} // namespace

// Each shared object is made, and owned here, only when Find reports none. Members are destroyed
// in reverse order, so the manager goes first, while the textures, the states and the `reports`
// list that its callback writes to still exist.
SampleModels::SampleModels(RenderDevice& device, const std::string& folder)
    : cache(RenderStateCache::Find() == nullptr ? std::make_unique<RenderStateCache>() : nullptr),
      renderer(RendererState::Find() == nullptr ? std::make_unique<RendererState>() : nullptr),
      textures(CTextureManager::Find() == nullptr ? std::make_unique<CTextureManager>() : nullptr),
      manager(ModelFileAccess{folder.empty() ? SampleDataFolder() : folder,
                              {},
                              [this](const std::string& text) { reports.push_back(text); },
                              [](HueId) { return DeviceColor{0xFFFFFFFF}; },
                              {},
                              {},
                              {},
                              {},
                              {}})
{
    // Done for a cache that already existed too, which from here on points at this device.
    RenderStateCache::Get().device = &device;
    RenderStateCache::Get().deviceReady = true;
}

std::vector<Pixel> RasterizeDraws(const std::vector<RecordedDraw>& draws, Size size)
{
    const auto count = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
    std::vector<Rgb> colour(count, Rgb{0.55F, 0.6F, 0.5F, 1});
    // Starts at the far plane, so under the ordinary test a triangle at depth 1 or beyond is not
    // drawn.
    std::vector<float> depth(count, 1.0F);

    for (const RecordedDraw& draw : draws) {
        if (draw.litVertices.empty() || draw.primitive != Primitive::TriangleList) {
            continue;
        }
        const Matrix4 toClip = draw.Transform(TransformKind::World) * draw.Transform(TransformKind::View) *
                               draw.Transform(TransformKind::Projection);
        const Matrix4& world = draw.Transform(TransformKind::World);
        // The first stage passes on its second argument, the texture factor, so the texture and
        // the lighting play no part in the colour.
        const bool flat = draw.Stage(0, StageState::ColorOp) == static_cast<std::uint32_t>(TextureOp::SelectArg2) &&
                          draw.Stage(0, StageState::ColorArg2) == static_cast<std::uint32_t>(TextureArg::Factor);
        const Rgb factor = FromArgb(draw.State(RenderState::TextureFactor));
        const bool blend = draw.State(RenderState::AlphaBlendEnable) != 0;
        const auto source = static_cast<BlendFactor>(draw.State(RenderState::SourceBlend));
        const auto dest = static_cast<BlendFactor>(draw.State(RenderState::DestBlend));
        const bool multiply = blend && source == BlendFactor::Zero && dest == BlendFactor::SourceColor;
        const bool inverseMultiply = blend && source == BlendFactor::Zero && dest == BlendFactor::InvSourceColor;
        const bool darken = blend && source == BlendFactor::Zero && dest == BlendFactor::InvSourceAlpha;
        const bool zTest = draw.State(RenderState::ZEnable) != 0;
        // The three darkening blends leave the depth alone even when the draw asks for writes, so
        // later triangles are tested against the surface below the shadow.
        const bool zWrite = draw.State(RenderState::ZWriteEnable) != 0 && !multiply && !inverseMultiply && !darken;
        // Greater lets through only what lies behind the stored depth; any other compare function
        // is handled as less.
        const bool greater = draw.State(RenderState::ZFunc) == static_cast<std::uint32_t>(CompareFunc::Greater);
        // Lit as the device lights: emissive, the ambient light, and the light's diffuse by how much a face turns
        // to it, each channel at most 1 (the grey of the red channel stands for all three).
        const bool lit = !flat && draw.State(RenderState::Lighting) != 0;
        const Vector3 light = Normalize({draw.light.direction[0], draw.light.direction[1], draw.light.direction[2]});
        const float ambient = static_cast<float>((draw.State(RenderState::Ambient) >> 16) & 0xFF) / 255.0F;
        const float base = draw.material.emissive[0] + ambient * draw.material.ambient[0] +
                           (draw.lightOn ? draw.light.ambient[0] * draw.material.ambient[0] : 0.0F);
        const float strength = draw.lightOn ? draw.light.diffuse[0] * draw.material.diffuse[0] : 0.0F;

        std::vector<Clipped> points;
        points.reserve(draw.litVertices.size());
        for (const LitVertex& v : draw.litVertices) {
            const Vector3 c = toClip.TransformPoint({v.x, v.y, v.z});
            // Maps -1..1 to the picture and turns y over: at 800 by 600, the point (0, 0.5) lands
            // on (400, 150).
            points.push_back({(c.x + 1) * 0.5F * size.width, (1 - c.y) * 0.5F * size.height, c.z,
                              Normalize(world.TransformDirection({v.nx, v.ny, v.nz})), v.u, v.v});
        }
        std::vector<std::uint16_t> order(draw.indices.begin(), draw.indices.end());
        // A draw without indices uses its vertices in sequence, three to a triangle.
        if (order.empty()) {
            for (std::size_t i = 0; i < points.size(); ++i) {
                order.push_back(static_cast<std::uint16_t>(i));
            }
        }
        for (std::size_t t = 0; t + 2 < order.size(); t += 3) {
            if (order[t] >= points.size() || order[t + 1] >= points.size() || order[t + 2] >= points.size()) {
                continue;
            }
            const Clipped& a = points[order[t]];
            const Clipped& b = points[order[t + 1]];
            const Clipped& c = points[order[t + 2]];
            // Twice the signed area. Dividing the weights by it cancels the sign, so triangles of
            // either winding are filled; a value near zero is skipped because it is the divisor.
            const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (std::fabs(area) < 1e-6F) {
                continue;
            }
            // The bounding box is cut to the picture, which keeps the buffer index in range; a
            // triangle wholly outside leaves an empty loop.
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
            const int x1 = std::min(size.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
            const int y1 = std::min(size.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
            const Vector3 n = Normalize(a.normal + b.normal + c.normal);
            // With a base of 0.3 and a strength of 0.8, a face turned fully to the light reaches
            // 1.1 and is capped at 1, while one turned away keeps 0.3.
            const float shade = lit ? std::min(1.0F, base + strength * std::max(0.0F, -Dot(n, light))) : 1.0F;
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    const float px = static_cast<float>(x) + 0.5F, py = static_cast<float>(y) + 0.5F;
                    // Weights of the corners at the pixel's centre, adding up to 1; a negative one
                    // means the centre lies outside the triangle.
                    const float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                    const float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                    const float wc = 1 - wa - wb;
                    if (wa < 0 || wb < 0 || wc < 0) {
                        continue;
                    }
                    const float z = wa * a.z + wb * b.z + wc * c.z;
                    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) +
                                           static_cast<std::size_t>(x);
                    // Equal depth fails in both directions, so of two surfaces at the same depth
                    // the one drawn first stays.
                    if (zTest && (greater ? z <= depth[at] : z >= depth[at])) {
                        continue;
                    }
                    Rgb src = flat ? factor : Rgb{1, 1, 1, 1};
                    if (!flat && draw.textures[0] != nullptr) {
                        const Rgb texel = FromArgb(
                            Sample(draw.textures[0], wa * a.u + wb * b.u + wc * c.u, wa * a.v + wb * b.v + wc * c.v));
                        src = {texel.r, texel.g, texel.b, texel.a};
                    }
                    Rgb& dst = colour[at];
                    if (darken) {
                        // A texture alpha of 0.5 with a factor alpha of 0.5 gives a share of 0.25,
                        // leaving three quarters of the colour beneath.
                        const float share = (draw.textures[0] != nullptr ? src.a : 1.0F) * factor.a;
                        dst = {dst.r * (1 - share), dst.g * (1 - share), dst.b * (1 - share), 1};
                    } else if (multiply) {
                        dst = {dst.r * src.r, dst.g * src.g, dst.b * src.b, 1};
                    } else if (inverseMultiply) {
                        // Black leaves the ground unchanged and white blackens it. The factor's
                        // alpha weakens the effect only in the flat case, as the textured tint has
                        // alpha 1.
                        const Rgb tint = flat ? src : Rgb{src.r * factor.r, src.g * factor.g, src.b * factor.b};
                        dst = {dst.r * (1 - tint.r * tint.a), dst.g * (1 - tint.g * tint.a),
                               dst.b * (1 - tint.b * tint.a)};
                    } else {
                        // Other blends are not mixed: a nearly transparent pixel is dropped before
                        // it can write depth, and the rest replace the colour outright.
                        if (blend && src.a < 0.05F) {
                            continue;
                        }
                        dst = {src.r * shade, src.g * shade, src.b * shade, 1};
                    }
                    if (zWrite) {
                        depth[at] = z;
                    }
                }
            }
        }
    }
    std::vector<Pixel> pixels(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Rounds to the nearest of 32 levels, so the ground colour 0.55, 0.6, 0.5 becomes 17, 19,
        // 16.
        const auto channel = [](float v) { return std::clamp(static_cast<int>(std::lround(v * 31)), 0, 31); };
        pixels[i] = Rgb555(channel(colour[i].r), channel(colour[i].g), channel(colour[i].b));
    }
    return pixels;
}

void SaveDrawsPicture(const std::string& name, const std::vector<RecordedDraw>& draws, Size size)
{
    std::vector<Pixel> pixels = RasterizeDraws(draws, size);
    SaveScreenshot(name, Surface(pixels.data(), size.width, {0, 0, size.width, size.height}));
}
