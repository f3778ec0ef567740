// Drawing a character model node with all it carries, and its shadow in the style of the shadow quality: a blob
// on the ground, the model flattened onto the ground along the light, or that with an offset copy behind walls.
// Every shadow goes through the fixed buffers below, so that a frame allocates nothing.
#include <algorithm>
#include <array>
#include <cmath>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "client3d/device/render_states.h"
#include "client3d/device/renderer.h"
#include "client3d/scene/model_manager.h"
#include "client3d/scene/model_node.h"
#include "world/objects/bodies.h"

namespace {

constexpr std::size_t kMaxShadowVertices = 8100;
constexpr std::size_t kMaxOffsetTriangles = 2700;
constexpr std::size_t kMaxShadowIndices = 3 * 2 * kMaxShadowVertices;
constexpr float kShearX = -0.35714287F;
constexpr float kShearZ = 1.4285715F;
constexpr float kShadowLift = 0.01F;
constexpr Vector3 kOffset{-20.0F, -16.328F, 20.0F};
constexpr DeviceColor kShadowGrey = 0x80808080;
constexpr DeviceColor kLightShadowGrey = 0x40404040;
constexpr DeviceColor kBlobTint = 0xA0A0A0A0;

std::array<LitVertex, kMaxShadowVertices> gProjected;
std::array<std::uint16_t, kMaxShadowIndices> gShadowIndices;
std::array<LitVertex, kMaxOffsetTriangles * 3> gOffsetTriangles;
std::array<LitVertex, 6> gBlob;

#if !defined(__SSE2__)
/// `point` placed by `m` as `Matrix4::TransformPoint` places it, to the bit, for a matrix whose last column is
/// (0, 0, 0, 1): the products are added in the same order, and the division by a w of 1 changes nothing.
Vector3 PlaceAffine(const std::array<float, 16>& m, Vector3 p)
{
    return {(m[0] * p.x + m[4] * p.y) + (m[8] * p.z + m[12]), (m[1] * p.x + m[5] * p.y) + (m[9] * p.z + m[13]),
            (m[2] * p.x + m[6] * p.y) + (m[10] * p.z + m[14])};
}
#endif

/// Places points by `PlaceAffine`'s arithmetic, the matrix's columns in lanes where the processor has them: the same
/// products and sums in the same order, so the same bits.
struct AffinePlacer {
#if defined(__SSE2__)
    explicit AffinePlacer(const std::array<float, 16>& m)
        : columns{_mm_loadu_ps(&m[0]), _mm_loadu_ps(&m[4]), _mm_loadu_ps(&m[8]), _mm_loadu_ps(&m[12])}
    {
    }
    Vector3 operator()(Vector3 p) const
    {
        const __m128 xy =
            _mm_add_ps(_mm_mul_ps(columns[0], _mm_set1_ps(p.x)), _mm_mul_ps(columns[1], _mm_set1_ps(p.y)));
        const __m128 zw = _mm_add_ps(_mm_mul_ps(columns[2], _mm_set1_ps(p.z)), columns[3]);
        alignas(16) std::array<float, 4> placed;
        _mm_store_ps(placed.data(), _mm_add_ps(xy, zw));
        return {placed[0], placed[1], placed[2]};
    }
    __m128 columns[4];
#else
    explicit AffinePlacer(const std::array<float, 16>& m) : matrix(m) {}
    Vector3 operator()(Vector3 p) const
    {
        return PlaceAffine(matrix, p);
    }
    const std::array<float, 16>& matrix;
#endif
};

/// The `count` vertices that `vertexAt` gives, flattened onto the ground at `groundY` into the buffer.
template <class VertexAt>
void Flatten(const Matrix4& world, float groundY, std::size_t count, VertexAt vertexAt)
{
    Matrix4 level = world;
    level(3, 1) = 0.0F;
    const auto& m = level.m;
    const bool affine = m[3] == 0.0F && m[7] == 0.0F && m[11] == 0.0F && m[15] == 1.0F;
    const AffinePlacer place(m);
    for (std::size_t i = 0; i < count; ++i) {
        LitVertex v = vertexAt(i);
        Vector3 p{v.x, v.y, v.z};
        if (p.y <= -0.15F) {
            p = {0.002F, 0.0F, 0.002F};
        }
        const Vector3 w = affine ? place(p) : level.TransformPoint(p);
        v.x = w.x + kShearX * w.y;
        v.y = groundY + kShadowLift;
        v.z = w.z + kShearZ * w.y;
        gProjected[i] = v;
    }
}

/// The state's vertices flattened onto the ground at `groundY`; the count is clipped to the buffer.
std::size_t Project(const RenderingState& state, const Matrix4& world, float groundY)
{
    const std::size_t count = std::min(state.vertices.size(), kMaxShadowVertices);
    Flatten(world, groundY, count, [&state](std::size_t i) { return state.vertices[i]; });
    return count;
}

/// Whether the state's shadow can be drawn from each place of its corners once: where its mesh knows them and all
/// its vertices fit the buffer, so that no triangle is cut.
bool FlattensByPlaces(const RenderingState& state)
{
    return !state.places.empty() && state.vertices.size() <= kMaxShadowVertices &&
           state.places.back() < state.vertices.size();
}

/// The state's places flattened onto the ground at `groundY`. The corners at one place are flattened to the same,
/// and the shadow takes nothing else of them, so its triangles on the places are those on all the corners.
std::size_t ProjectPlaces(const RenderingState& state, const Matrix4& world, float groundY)
{
    Flatten(world, groundY, state.places.size(), [&state](std::size_t i) { return state.vertices[state.places[i]]; });
    return state.places.size();
}

/// The state's triangles that lie wholly within the first `vertices`; those that reach past the cut are dropped.
std::size_t ClippedIndices(const RenderingState& state, std::size_t vertices)
{
    std::size_t out = 0;
    for (std::size_t i = 0; i + 2 < state.indices.size() && out + 3 <= gShadowIndices.size(); i += 3) {
        const auto a = state.indices[i];
        const auto b = state.indices[i + 1];
        const auto c = state.indices[i + 2];
        if (a >= vertices || b >= vertices || c >= vertices) {
            continue;
        }
        gShadowIndices[out++] = a;
        gShadowIndices[out++] = b;
        gShadowIndices[out++] = c;
    }
    return out;
}

void SetWorld(SceneContext& context, const Matrix4& world)
{
    context.Device().SetTransform(TransformKind::World, world);
}

} // namespace

void CGrannyModelNode::Render(SceneContext& context)
{
    if (!Has(SceneFlag::kVisible) || !sequence_) {
        return;
    }
    // A translucent model needs its material's alpha, which only lighting uses. The switch itself is turned on for
    // the draw, so that the shadows and trails, which put the lighting back as they end, put it back on.
    const bool forceLighting = opacity < 0.99F;
    bool& lighting = RenderStateCache::Get().lighting;
    const bool lightingSetting = lighting;
    if (forceLighting) {
        lighting = true;
        context.Device().SetRenderState(RenderState::Lighting, 1);
    }
    int drawn = 0;
    if (context.options.shadows && Has(SceneFlag::kCastsShadow)) {
        drawn += DrawPass(context, true);
    }
    drawn += DrawPass(context, false);
    (void)drawn;
    if (forceLighting) {
        lighting = lightingSetting;
        ApplyLightingSetting();
    }
}

int CGrannyModelNode::DrawPass(SceneContext& context, bool shadowPass)
{
    BeginPass(context, shadowPass);
    int drawn = DrawBody(context, shadowPass);
    drawn += DrawAttached(context, shadowPass);
    drawn += DrawWorn(context, shadowPass);
    EndPass();
    return drawn;
}

void CGrannyModelNode::BeginPass(SceneContext& context, bool shadowPass)
{
    // The renderer's default material, with its specular, lit up by the model brightness and faded when translucent.
    if (opacity < 1.0F) {
        SetMaterialAlpha(opacity);
    }
    SetMaterialEmissiveColor(modelBrightness);
    ApplyDefaultMaterial();

    ApplyRenderState(context);
    SetMipFilter(Has(kLinearMipFilter) ? TextureFilter::Linear : TextureFilter::None);
    EnableLinearFiltering();
    if (!shadowPass) {
        SetZEnable(true);
        SetZWriteEnable(true);
        SetBlendModeAlpha();
        SetAlphaBlendEnable(true);
    }
    SetWorld(context, GetRenderMatrix());
}

void CGrannyModelNode::EndPass()
{
    if (opacity < 1.0F) {
        SetMaterialAlpha(1.0F);
    }
    SetMaterialEmissive(0.0F);
    ApplyDefaultMaterial();
    DisableMipFilter();
}

// What the character carries is drawn as it is: as translucent, and in the shadow pass by its shadow. A node drawn on
// its own (`ownState`) then sets its own tint and blending, as a weapon in another hue does. True when the node has
// no texture of its own, so that its states bring theirs.
bool CGrannyModelNode::BindCarried(SceneContext& context, CGrannyModelNode& node, bool shadowPass, bool ownState)
{
    node.opacity = opacity;
    CHuedTexture* texture = node.GetTexture();
    if (shadowPass) {
        return texture == nullptr;
    }
    if (texture != nullptr) {
        texture->Bind();
    }
    if (node.Has(SceneFlag::kDiffuseTint)) {
        CallDiffuseTintHook(node.color);
    } else {
        ApplyTextureModulateStates();
    }
    if (ownState) {
        node.ApplyRenderState(context);
    }
    if (opacity < 1.0F) {
        ApplyAlphaModulateStates();
    }
    return texture == nullptr;
}

int CGrannyModelNode::DrawBody(SceneContext& context, bool shadowPass)
{
    int drawn = 0;
    const bool stitchedBody = IsLivingPersonBody(modelId_) ||
                              (manager_.Access().bodyHasFlag8000 && manager_.Access().bodyHasFlag8000(modelId_));
    if (!stitchedBody || shadowQuality == ShadowQuality::Blob) {
        drawn += DrawSequence(context, BindCarried(context, *this, shadowPass, false), shadowPass);
    }
    if (!hasBodyParts_) {
        return drawn;
    }
    // Bodies marked 0x8000 dress their parts, all but the face, in their own skin.
    const auto& marked = manager_.Access().bodyHasFlag8000;
    const bool ownSkin = marked && marked(modelId_);
    for (const auto& part : bodyParts_) {
        if (!part->Has(SceneFlag::kVisible)) {
            continue;
        }
        const int id = part->modelId_;
        const bool face = (id >= 2100 && id <= 2131) || (id >= 3100 && id <= 3131);
        CGrannyModelNode& skin = ownSkin && !face ? *this : *part;
        drawn += part->DrawSequence(context, BindCarried(context, skin, shadowPass, false), shadowPass);
    }
    return drawn;
}

int CGrannyModelNode::DrawAttached(SceneContext& context, bool shadowPass)
{
    int drawn = 0;
    for (CGrannyModelNode* node : attached_) {
        if (!node->Has(SceneFlag::kVisible)) {
            continue;
        }
        const bool perState = BindCarried(context, *node, shadowPass, true);
        drawn += node->DrawSequence(context, perState, shadowPass);
        if (!shadowPass && node->trail_ && node->trail_->Has(SceneFlag::kVisible)) {
            node->trail_->ApplyRenderState(context);
            node->trail_->Render(context);
        }
    }
    return drawn;
}

// Worn models are drawn with the skin that their textures are painted into.
int CGrannyModelNode::DrawWorn(SceneContext& context, bool shadowPass)
{
    int drawn = 0;
    for (CGrannyModelNode* node : worn_) {
        if (!node->Has(SceneFlag::kVisible)) {
            continue;
        }
        node->opacity = opacity;
        if (!shadowPass) {
            if (layered_) {
                layered_->Bind();
            } else if (CHuedTexture* texture = node->GetTexture()) {
                texture->Bind();
            }
            // Its blending is its own; its colours are those painted into the texture.
            node->ApplyRenderState(context);
            ApplyTextureModulateStates();
            if (opacity < 1.0F) {
                ApplyAlphaModulateStates();
            }
        }
        drawn += node->DrawSequence(context, !layered_ && node->GetTexture() == nullptr, shadowPass);
    }
    return drawn;
}

int CGrannyModelNode::DrawSequence(SceneContext& context, bool perStateTextures, bool shadowPass)
{
    if (!sequence_) {
        return 0;
    }
    RenderDevice& device = context.Device();
    if (shadowPass) {
        switch (shadowQuality) {
        case ShadowQuality::None:
            return 0;
        case ShadowQuality::Blob:
            DrawBlobShadow(context);
            return 1;
        case ShadowQuality::Projected:
            if (!hasBodyParts_) {
                DrawProjectedShadow(context);
            }
            return 1;
        case ShadowQuality::Offset:
            if (!hasBodyParts_) {
                DrawOffsetShadow(context);
            }
            return 1;
        }
        return 0;
    }
    if (specular_) {
        EnableSpecular();
    }
    const Matrix4& world = GetRenderMatrix();
    SetWorld(context, world);
    const auto rendering = sequence_->LockForDrawing();
    for (std::size_t m = 0; m < rendering.size(); ++m) {
        const RenderingState& state = rendering[m];
        if (perStateTextures && state.texture != nullptr && !state.texture->empty()) {
            if (CTexture* texture = LoadModelTexture(manager_.Access(), *state.texture, PixelFormat::Argb4444)) {
                texture->Bind();
            }
        }
        // Posed where the device keeps the frame's vertices, where it does, so that they are not copied there.
        const std::span<const LitVertex> vertices = sequence_->MeshVertices(
            m, sequence_->MeshMade(m) ? std::span<LitVertex>() : device.LitVerticesInPlace(state.vertices.size()));
        if (trail_ && bladeBase_ < vertices.size() && bladeTip_ < vertices.size()) {
            const LitVertex& base = vertices[bladeBase_];
            const LitVertex& tip = vertices[bladeTip_];
            trail_->AddSegment(context, world.TransformPoint({base.x, base.y, base.z}),
                               world.TransformPoint({tip.x, tip.y, tip.z}));
        }
        device.Draw(Primitive::TriangleList, vertices, state.indices);
    }
    sequence_->UnlockRendering();
    if (specular_) {
        DisableSpecular();
    }
    return static_cast<int>(rendering.size());
}

void CGrannyModelNode::DrawProjectedShadow(SceneContext& context)
{
    RenderDevice& device = context.Device();
    const DeviceColor grey = opacity < 0.99F ? kLightShadowGrey : kShadowGrey;
    SetDeviceTexture(nullptr);
    CallTintHook(grey);
    SetAlphaBlendEnable(true);
    SetZWriteEnable(false);
    // The shadow's colour is the tint alone, so its vertices need no lighting.
    device.SetRenderState(RenderState::Lighting, 0);
    const Matrix4 world = GetRenderMatrix();
    SetWorld(context, Matrix4::Identity());
    for (const RenderingState& state : sequence_->LockForRendering()) {
        if (FlattensByPlaces(state)) {
            const std::size_t vertices = ProjectPlaces(state, world, GetPosition().y);
            device.Draw(Primitive::TriangleList, std::span<const LitVertex>(gProjected.data(), vertices),
                        state.placeIndices);
            continue;
        }
        const std::size_t vertices = Project(state, world, GetPosition().y);
        const std::size_t indices = ClippedIndices(state, vertices);
        device.Draw(Primitive::TriangleList, std::span<const LitVertex>(gProjected.data(), vertices),
                    std::span<const std::uint16_t>(gShadowIndices.data(), indices));
    }
    sequence_->UnlockRendering();
    ApplyLightingSetting();
    SetZWriteEnable(true);
}

void CGrannyModelNode::DrawOffsetShadow(SceneContext& context)
{
    DrawProjectedShadow(context);
    RenderDevice& device = context.Device();
    // The copy behind: drawn only where something stands nearer than the ground, so a shadow falls on walls too.
    if (CHuedTexture* texture = GetTexture()) {
        texture->Bind();
    }
    CallTintHook(kShadowGrey);
    device.SetRenderState(RenderState::ZFunc, static_cast<std::uint32_t>(CompareFunc::Greater));
    SetZEnable(true);
    SetZWriteEnable(true);
    const Matrix4 world = GetRenderMatrix();
    SetWorld(context, Matrix4::Identity());
    for (const RenderingState& state : sequence_->LockForRendering()) {
        const std::size_t vertices = Project(state, world, GetPosition().y);
        std::size_t out = 0;
        for (std::size_t i = 0; i + 2 < state.indices.size() && out / 3 < kMaxOffsetTriangles; i += 3) {
            const auto a = state.indices[i];
            const auto b = state.indices[i + 1];
            const auto c = state.indices[i + 2];
            if (a >= vertices || b >= vertices || c >= vertices) {
                continue;
            }
            for (const auto index : {a, b, c}) {
                LitVertex v = gProjected[index];
                v.x += kOffset.x;
                v.y += kOffset.y;
                v.z += kOffset.z;
                gOffsetTriangles[out++] = v;
            }
        }
        device.Draw(Primitive::TriangleList, std::span<const LitVertex>(gOffsetTriangles.data(), out));
    }
    sequence_->UnlockRendering();
    device.SetRenderState(RenderState::ZFunc, static_cast<std::uint32_t>(CompareFunc::Less));
}

void CGrannyModelNode::DrawBlobShadow(SceneContext& context)
{
    if (!castsBlobShadow) {
        return;
    }
    RenderDevice& device = context.Device();
    const bool translucent = opacity < 0.99F;
    CTexture* blobTexture = manager_.GetBlobTexture();
    if (blobTexture != nullptr) {
        blobTexture->Bind();
    } else {
        SetDeviceTexture(nullptr);
    }
    if (blobTexture != nullptr) {
        SetTextureTintMode(translucent ? kLightShadowGrey : kBlobTint);
    } else {
        SetFlatColorMode(translucent ? kLightShadowGrey : kBlobTint);
    }
    SetBlendModeInvMultiply();
    SetAlphaBlendEnable(true);
    SetZEnable(false);
    SetWorld(context, Matrix4::Translation(GetPosition()));

    const SceneBounds bounds = GetBounds();
    const float e = std::min(std::fabs(bounds.max.z - bounds.min.z) / 2.0F, 0.75F);
    const float h = std::min(std::fabs(bounds.max.y - bounds.min.y) * 1.1F, 5.0F);
    const auto corner = [](float x, float z, float u, float v) {
        return LitVertex{1.5F * x - 0.5F * z, 0.0F, 1.5F * z - 0.5F * x, 0.0F, 1.0F, 0.0F, u, v};
    };
    const LitVertex a = corner(-e, h, 0, 0), b = corner(e, h, 1, 0), c = corner(-e, 0, 0, 1), d = corner(e, 0, 1, 1);
    gBlob = {a, b, c, b, d, c};
    device.Draw(Primitive::TriangleList, std::span<const LitVertex>(gBlob.data(), gBlob.size()));
    SetZEnable(true);
    ApplyLightingSetting();
}
