/*
 * Gives each kind of texture its own way to build a surface, from a file, a picture in memory,
 * gump art, an owner's pixels or other textures blended together. Binding asks for the loaded
 * surface, which runs Load when there is none, and Load hands its result to TakeSurface. Unload
 * drops only the surface, so the next use builds it again from what the object remembers. Each
 * texture also reports its making and its end to the watcher, when one is set.
 */
#include "client3d/device/textures.h"

#include <cstdio>
#include <vector>

#include "client3d/device/render_states.h"
#include "client3d/device/surface_pixels.h"
#include "data/client_paths.h"
#include "data/hue_fractions.h"
#include "pixels/gump_art.h"
#include "pixels/image_files.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace {

// The alpha bit of a 1-5-5-5 texel; on its own it is opaque black.
constexpr Pixel kOpaqueBit = 0x8000;
constexpr char kMapsFolder[] = "models\\maps\\";
constexpr char kMissingTexture[] = "missing.tga";

// May be null. The callers then act as if mip mapping were on and low quality off.
const RenderStateCache* Options()
{
    return RenderStateCache::Find();
}

/// Drawn texels become opaque; transparent ones stay 0.
void CopyOpaqueRow(Pixel* destination, PixelRun source, PixelOp::Operands&)
{
    // 0x001F becomes 0x801F. A texel of 0 is skipped rather than written, so it stays transparent
    // only because CGumpTexture::Load passes a zeroed buffer.
    for (int i = 0; i < source.Count(); ++i)
        if (const Pixel pixel = source[i]; pixel != 0)
            destination[i] = pixel | kOpaqueBit;
}

// Left, top, right and bottom of each layer, the last two exclusive, in texels of a 256 x 256
// picture. They are not scaled to the size of the texture. The index is the layer number, so the
// order must not change.
constexpr std::array<Rect, CLayeredTexture::kLayers> kLayerRegions = {{
    {0, 0, 256, 256},     {0, 0, 256, 256},     {0, 0, 256, 256},     {94, 162, 136, 256},  {33, 195, 94, 256},
    {136, 137, 193, 256}, {33, 137, 94, 195},   {193, 137, 227, 187}, {248, 0, 256, 27},    {248, 27, 256, 54},
    {94, 137, 121, 162},  {227, 137, 256, 199}, {150, 122, 248, 137}, {0, 0, 94, 137},      {248, 54, 256, 95},
    {248, 95, 256, 137},  {227, 199, 256, 256}, {150, 0, 248, 122},   {121, 137, 136, 162}, {0, 137, 33, 256},
    {94, 0, 150, 63},     {0, 0, 256, 256},     {150, 0, 248, 122},   {193, 187, 227, 256}, {94, 63, 150, 137},
}};

// This layer is composed three times, into its own region and into those of layers 3 and 4.
constexpr int kTripleLayer = 24;
constexpr int kTripleRegions[] = {24, 3, 4};

} // namespace

// CTexture

TextureWatcher& TheTextureWatcher()
{
    static TextureWatcher watcher;
    return watcher;
}

CTexture::CTexture(PixelFormat format) : lastUse_(GetTimeMs()), format_(format)
{
    // The derived part does not exist yet at this point, so the callback may keep the pointer but
    // must not use the texture. The same holds for `gone` in the destructor, where the derived
    // part has been destroyed already.
    if (const TextureWatcher& watcher = TheTextureWatcher(); watcher.made)
        watcher.made(this);
}

CTexture::~CTexture()
{
    if (const TextureWatcher& watcher = TheTextureWatcher(); watcher.gone)
        watcher.gone(this);
}

CTextureSurface* CTexture::GetLoadedSurface()
{
    // A load that fails leaves no surface, so it is tried again on every call, and callers have to
    // expect null.
    if (GetSurface() == nullptr)
        Load();
    return GetSurface();
}

void CTexture::Bind()
{
    CTextureSurface* surface = GetLoadedSurface();
    // A tiled surface has no single texture and therefore binds null.
    SetDeviceTexture(surface != nullptr ? surface->GetSingle() : nullptr);
}

void CTexture::Unload()
{
    surface_.reset();
}

void CTexture::Dump()
{
    CTextureSurface* surface = GetLoadedSurface();
    if (surface == nullptr)
        return;
    char name[48];
    std::snprintf(name, sizeof name, "TEX-%p.BMP", static_cast<const void*>(this));
    surface->DumpToBmp(MakeClientPath(name));
}

void CTexture::SetVariantFlag(bool partialHue)
{
    if (partialHue == partialHue_)
        return;
    partialHue_ = partialHue;
    // The surface was built with the old flag; dropping it makes the next use build one with the
    // new flag.
    Unload();
}

void CTexture::TakeSurface(std::unique_ptr<CTextureSurface> surface)
{
    // A surface for which the device made nothing is thrown away, so a surface that is held has at
    // least one device texture behind it. The parameter is taken by value, which lets
    // CLayeredTexture pass its own surface_ through here.
    surface_ = surface != nullptr && surface->IsMade() ? std::move(surface) : nullptr;
}

void CTexture::TakePicture(const ArgbImage* picture)
{
    const bool mipMaps = WantsMipMaps();
    TakeSurface(picture != nullptr ? CTextureSurface::FromImage(*picture, format_, mipMaps) : nullptr);
    if (surface_ == nullptr)
        return;
    if (mipMaps)
        ApplyLod();
    // The sides are those of the surface, rounded to powers of two: a picture of 100 x 60 reports
    // 128 x 64. They have to be set before the colour key, which covers exactly this area.
    width_ = surface_->GetWidth();
    height_ = surface_->GetHeight();
    ApplyBlackColorKey();
}

bool CTexture::WantsMipMaps() const
{
    return mipMapsWanted_ && (Options() == nullptr || Options()->mipMapping);
}

void CTexture::ApplyLod()
{
    // Level 1 is half the size each way, so a 256 x 256 texture is drawn from 128 x 128.
    if (surface_ != nullptr)
        surface_->SetLod(Options() != nullptr && Options()->lowQualityTextures ? 1 : 0);
}

void CTexture::ApplyBlackColorKey()
{
    if (!blackColorKey_ || surface_ == nullptr)
        return;
    // The order matters: this call stores black as the key and makes it transparent, and the next
    // one makes every texel that differs from the stored key opaque.
    surface_->SetColorKeyAlpha(0, 0.0F, 0, 0, width_, height_);
    surface_->SetAlphaExceptKey(1.0F, 0, 0, width_, height_);
}

// CFileTexture

CFileTexture::CFileTexture(std::string name, PixelFormat format, bool absolutePath)
    : CTexture(format), name_(std::move(name)), absolutePath_(absolutePath)
{
    // Decided once, at construction; a file that appears later is not picked up. The cache still
    // holds the texture under the name first asked for.
    if (!FileExists(GetPath())) {
        name_ = kMissingTexture;
        absolutePath_ = false;
    }
}

CFileTexture::~CFileTexture()
{
    // Reported here and not in the base class, because name_ is gone by the time the base
    // destructor runs.
    if (const TextureWatcher& watcher = TheTextureWatcher(); watcher.nameGone)
        watcher.nameGone(name_, this);
}

std::string CFileTexture::GetPath() const
{
    return absolutePath_ ? name_ : MakeClientPath(std::string(kMapsFolder) + name_);
}

void CFileTexture::Load()
{
    if (surface_ != nullptr)
        return;
    const std::optional<ArgbImage> picture = LoadImageFile(GetPath());
    TakePicture(picture ? &*picture : nullptr);
}

int CFileTexture::GetWidth()
{
    // The sides are known only after a load, so asking for them may read the file. If the load
    // fails, the last known value is returned.
    GetLoadedSurface();
    return width_;
}

int CFileTexture::GetHeight()
{
    GetLoadedSurface();
    return height_;
}

// CPictureTexture

CPictureTexture::CPictureTexture(ArgbImage picture, PixelFormat format) : CTexture(format), picture_(std::move(picture))
{
}

void CPictureTexture::Load()
{
    // The picture is kept after loading, so the surface can be rebuilt once it has been dropped.
    if (surface_ == nullptr)
        TakePicture(&picture_);
}

// CSizedFileTexture

CSizedFileTexture::CSizedFileTexture(std::string name, Size size, PixelFormat layout, PixelFormat format,
                                     bool absolutePath)
    : CFileTexture(std::move(name), format, absolutePath), size_(size), layout_(layout)
{
    // Set from the size asked for and left alone by Load, which bypasses TakePicture; so these
    // textures get neither mip maps nor the black colour key.
    width_ = size.width;
    height_ = size.height;
}

void CSizedFileTexture::Load()
{
    if (surface_ != nullptr)
        return;
    TakeSurface(LoadSurfaceFromFileAtSize(GetPath(), size_, layout_, format_));
}

// CGumpTexture

CGumpTexture::CGumpTexture(GumpArtId art) : CTexture(PixelFormat::Argb1555), art_(art) {}

void CGumpTexture::Load()
{
    const Size size = GetGumpArtSize(art_);
    if (size.width < 1 || size.height < 1)
        return;
    // Exact sides, so art of 44 x 60 gets a texture of 44 x 60, without rounding or scaling.
    auto surface = std::make_unique<CTextureSurface>(size, PixelFormat::Argb1555, true, false);
    std::vector<Pixel> pixels(static_cast<std::size_t>(size.width * size.height));
    DrawGumpArt(Surface(pixels.data(), size.width, Rect::At({}, size)), {}, art_, PixelOp(CopyOpaqueRow, {}));
    surface->LoadFromMemory(0, 0, size.width, size.height, pixels.data(), PixelFormat::Argb1555, size.width * 2);
    width_ = size.width;
    height_ = size.height;
    TakeSurface(std::move(surface));
}

// CImageTexture

CImageTexture::CImageTexture(const ImageTextureOwner& owner) : CTexture(PixelFormat::Argb1555), owner_(owner)
{
    // Calls this class's own Load, as virtual calls in a constructor do not reach a class derived
    // from it.
    Load();
}

void CImageTexture::Load()
{
    // Asked for anew on each load, so a reload shows the owner's present pixels and disabled
    // state. Without pixels, whatever surface is there stays.
    const ElementPixels picture = owner_.GetTexturePixels();
    if (picture.pixels == nullptr || picture.size.IsEmpty())
        return;
    auto surface = std::make_unique<CTextureSurface>(picture.size, PixelFormat::Argb1555, false, false);
    surface->LoadFromMemory(0, 0, picture.size.width, picture.size.height, picture.pixels, PixelFormat::Argb1555,
                            picture.size.width * 2);
    if (owner_.ShowsDisabled())
        surface->MakeGrayscale(0, 0, picture.size.width, picture.size.height);
    // The sides of the picture, not of the surface: 100 x 50 lies in the top left of a 128 x 64
    // texture.
    width_ = picture.size.width;
    height_ = picture.size.height;
    TakeSurface(std::move(surface));
}

// CLayeredTexture

CLayeredTexture::CLayeredTexture(int width, int height) : CTexture(PixelFormat::Argb1555)
{
    width_ = width;
    height_ = height;
}

Rect CLayeredTexture::LayerRegion(int layer)
{
    return layer >= 0 && layer < kLayers ? kLayerRegions[static_cast<std::size_t>(layer)] : Rect{};
}

void CLayeredTexture::Load()
{
    surface_.reset();
    auto composed = std::make_unique<CTextureSurface>(Size{width_, height_}, PixelFormat::Argb1555, false, false);
    composed->FillRect(kOpaqueBit, 0, 0, width_, height_); // opaque black
    // Stored before the layers are drawn, because Compose draws into surface_. Layers go on in
    // ascending order, so a later one lies over an earlier one where their regions overlap.
    surface_ = std::move(composed);
    for (int layer = 0; layer < kLayers; ++layer) {
        if (layer == kTripleLayer)
            for (const int region : kTripleRegions)
                Compose(layer, region);
        else
            Compose(layer, layer);
    }
    if (WantsMipMaps()) {
        // The layers are blended on a surface without mip maps and the finished picture is then
        // copied over, which has to happen before surface_ is replaced.
        auto mipMapped = std::make_unique<CTextureSurface>(Size{width_, height_}, PixelFormat::Argb1555, false, true);
        mipMapped->CopyFrom(*surface_);
        surface_ = std::move(mipMapped);
        ApplyLod();
    }
    TakeSurface(std::move(surface_));
    dirty_ = false;
}

void CLayeredTexture::Compose(int layer, int region)
{
    const Layer& slot = layers_[static_cast<std::size_t>(layer)];
    // A layer needs both its textures; otherwise it is left out and what lies beneath shows, at
    // the bottom the opaque black.
    if (slot.colour == nullptr || slot.mask == nullptr)
        return;
    CTextureSurface* colour = slot.colour->GetLoadedSurface();
    CTextureSurface* mask = slot.mask->GetLoadedSurface();
    if (colour == nullptr || mask == nullptr)
        return;
    const Rect area = LayerRegion(region);
    // The area goes in with its own origin, so each piece keeps its place in the picture.
    BlitHued(surface_->GetSingle(), colour->GetSingle(), mask->GetSingle(),
             {slot.tint, slot.hue, true, false, true, area, area.Origin()});
}

void CLayeredTexture::Bind()
{
    // Changes to the layers only set dirty_, so several of them cost one rebuild at the next bind.
    if (dirty_ || surface_ == nullptr)
        Load();
    CTexture::Bind();
}

void CLayeredTexture::SetLayer(int layer, CTexture* colour, CTexture* mask)
{
    if (layer < 0 || layer >= kLayers)
        return;
    // Plain pointers, not owned: both textures must live until the slot is changed or reset.
    layers_[static_cast<std::size_t>(layer)].colour = colour;
    layers_[static_cast<std::size_t>(layer)].mask = mask;
    dirty_ = true;
}

void CLayeredTexture::SetLayerColor(int layer, DeviceColor tint, HueId hue)
{
    if (layer < 0 || layer >= kLayers)
        return;
    layers_[static_cast<std::size_t>(layer)].tint = tint;
    layers_[static_cast<std::size_t>(layer)].hue = hue;
    dirty_ = true;
}

void CLayeredTexture::ResetLayerSlot(int layer)
{
    if (layer < 0 || layer >= kLayers)
        return;
    layers_[static_cast<std::size_t>(layer)] = Layer{};
    dirty_ = true;
}

// CHuedTexture

CHuedTexture::CHuedTexture(int width, int height, CTexture* colour, CTexture* mask)
    : CTexture(PixelFormat::Argb1555), colour_(colour), mask_(mask)
{
    width_ = width;
    height_ = height;
}

void CHuedTexture::Load()
{
    CTextureSurface* colour = colour_ != nullptr ? colour_->GetLoadedSurface() : nullptr;
    CTextureSurface* mask = mask_ != nullptr ? mask_->GetLoadedSurface() : nullptr;
    // No surface is the normal result for a hue that does not tint; Bind then falls back to the
    // plain colour texture.
    if (!IsTextureTintHue(hue_) || colour == nullptr || mask == nullptr)
        return;
    auto surface = std::make_unique<CTextureSurface>(Size{width_, height_}, PixelFormat::Argb1555, false, false);
    BlitHued(surface->GetSingle(), colour->GetSingle(), mask->GetSingle(),
             {0xFFFFFFFF, hue_, true, partialHue_, false, Rect::At({}, {width_, height_}), {}});
    TakeSurface(std::move(surface));
}

void CHuedTexture::Bind()
{
    if (GetLoadedSurface() != nullptr) {
        CTexture::Bind();
        return;
    }
    CTextureSurface* colour = colour_ != nullptr ? colour_->GetLoadedSurface() : nullptr;
    SetDeviceTexture(colour != nullptr ? colour->GetSingle() : nullptr);
    // Stage 1 is emptied so that no texture left there takes part in drawing the plain colour.
    SetStage1Texture(nullptr);
}

void CHuedTexture::Dump()
{
    // Writes the two textures it is made from, not the blended result.
    if (colour_ != nullptr)
        colour_->Dump();
    if (mask_ != nullptr)
        mask_->Dump();
}

std::unique_ptr<CHuedTexture> CHuedTexture::Clone() const
{
    // Shares the two source textures, which are not copied. The hue, the partial hue flag and the
    // surface are not taken over, so the hue has to be set on the clone.
    return std::make_unique<CHuedTexture>(width_, height_, colour_, mask_);
}
