// The textures of the 3D client. A texture knows where its texels come from and makes its device surface on first
// use, so that surfaces can be dropped (idle, a lost device, a changed option) and are made again when next used.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "base/ids.h"
#include "client3d/device/texture_surface.h"

class CTexture;

/// Who hears of the textures that are made and that go: the texture manager while it lives. A file texture's name
/// goes with it.
struct TextureWatcher {
    std::function<void(CTexture*)> made;
    std::function<void(CTexture*)> gone;
    std::function<void(const std::string& name, const CTexture*)> nameGone;
};

/// The watcher of the moment; its hooks are empty while none watches.
TextureWatcher& TheTextureWatcher();

class CTexture {
public:
    explicit CTexture(PixelFormat format = PixelFormat::Rgb565);
    virtual ~CTexture();
    CTexture(const CTexture&) = delete;
    CTexture& operator=(const CTexture&) = delete;

    virtual void Load() = 0;
    virtual int GetWidth() { return width_; }
    virtual int GetHeight() { return height_; }
    virtual CTextureSurface* GetSurface() { return surface_.get(); }
    virtual PixelFormat GetFormat() { return format_; }
    /// Loads when there is no surface; null when there still is none.
    virtual CTextureSurface* GetLoadedSurface();
    /// Loads, then binds the single surface on stage 0; a tiled surface, or none, binds nothing.
    virtual void Bind();
    /// Only the static-art atlas has a grey form.
    virtual void SetGreyed() {}
    virtual void ClearGreyed() {}
    virtual void Unload();
    /// Writes the surface as "TEX-address.BMP" in the client's folder.
    virtual void Dump();
    virtual void SetHue(HueId hue) { hue_ = hue; }

    /// Only grey texels take the hue. A change unloads, so that the next use rebuilds.
    void SetVariantFlag(bool partialHue);

    bool IsResident() const { return resident_; }
    void SetResident(bool resident) { resident_ = resident; }
    Ticks GetLastUse() const { return lastUse_; }
    void SetLastUse(Ticks time) { lastUse_ = time; }
    HueId GetHue() const { return hue_; }
    bool IsPartialHue() const { return partialHue_; }
    void SetBlackColorKey(bool on) { blackColorKey_ = on; }
    void SetMipMapsWanted(bool on) { mipMapsWanted_ = on; }
    bool HasSurface() const { return surface_ != nullptr; }

protected:
    /// Takes the surface, or drops one that the device could not make, so that the next use tries again.
    void TakeSurface(std::unique_ptr<CTextureSurface> surface);
    /// The surface of a picture, with the mip-maps and the colour key that the options and the texture ask for.
    void TakePicture(const ArgbImage* picture);
    /// The one mip-map switch and the low-quality option applied to a fresh surface.
    bool WantsMipMaps() const;
    void ApplyLod();
    void ApplyBlackColorKey();

    bool resident_ = false;
    Ticks lastUse_ = 0;
    int width_ = 1;
    int height_ = 1;
    PixelFormat format_;
    std::unique_ptr<CTextureSurface> surface_;
    bool blackColorKey_ = false;
    bool mipMapsWanted_ = false;
    HueId hue_ = 0;
    bool partialHue_ = false;
};

/// A picture file under "models\maps\", or at its own path. A file that is not there shows "missing.tga".
class CFileTexture : public CTexture {
public:
    CFileTexture(std::string name, PixelFormat format, bool absolutePath);
    ~CFileTexture() override;

    void Load() override;
    int GetWidth() override;
    int GetHeight() override;

    std::string GetPath() const;
    const std::string& GetName() const { return name_; }

protected:
    std::string name_;
    bool absolutePath_;
};

/// A picture that is at hand rather than in a file of its own, such as one that a model file holds. It is kept, so
/// that the surface can be made again.
class CPictureTexture : public CTexture {
public:
    CPictureTexture(ArgbImage picture, PixelFormat format);

    void Load() override;

private:
    ArgbImage picture_;
};

/// A picture file scaled to a set size through memory of a given layout; no mip-maps, no colour key.
class CSizedFileTexture : public CFileTexture {
public:
    CSizedFileTexture(std::string name, Size size, PixelFormat layout, PixelFormat format, bool absolutePath);

    void Load() override;

private:
    Size size_;
    PixelFormat layout_;
};

/// An interface picture at its exact size: drawn texels opaque, the rest transparent.
class CGumpTexture : public CTexture {
public:
    explicit CGumpTexture(GumpArtId art);

    void Load() override;
    GumpArtId GetArt() const { return art_; }

private:
    GumpArtId art_;
};

/// An element's picture: 1-5-5-5 texels, row after row.
struct ElementPixels {
    Size size;
    const Pixel* pixels = nullptr;
};

/// What an image texture shows. The interface's elements are such owners.
class ImageTextureOwner {
public:
    virtual ~ImageTextureOwner() = default;
    /// No pixels when there are none.
    virtual ElementPixels GetTexturePixels() const = 0;
    /// The owner or an element above it is disabled: the picture shows in grey.
    virtual bool ShowsDisabled() const = 0;
};

/// Loads when it is made, and again after each unload.
class CImageTexture : public CTexture {
public:
    explicit CImageTexture(const ImageTextureOwner& owner);

    void Load() override;

private:
    const ImageTextureOwner& owner_;
};

/// A skin of 25 layers, each a colour texture tinted and hued through a mask, composed into one texture.
class CLayeredTexture : public CTexture {
public:
    static constexpr int kLayers = 25;
    static constexpr DeviceColor kClearedTint = 0xFFFFFFFF;

    /// What one layer paints: its pictures (not owned), tint and hue. A cleared layer has no pictures.
    struct Layer {
        CTexture* colour = nullptr;
        CTexture* mask = nullptr;
        DeviceColor tint = kClearedTint;
        HueId hue = 0;
        bool operator==(const Layer&) const = default;
    };
    using Layers = std::array<Layer, kLayers>;

    CLayeredTexture(int width, int height);

    void Load() override;
    /// Composes first when a layer changed or nothing is loaded.
    void Bind() override;

    /// Layers outside 0 to 24 are ignored; a change marks the skin for composing.
    void SetLayer(int layer, CTexture* colour, CTexture* mask);
    void SetLayerColor(int layer, DeviceColor tint, HueId hue);
    void ResetLayerSlot(int layer);
    bool IsDirty() const { return dirty_; }

    /// Where each layer lands in a 256 x 256 skin.
    static Rect LayerRegion(int layer);

private:
    void Compose(int layer, int region);

    Layers layers_{};
    bool dirty_ = true;
};

/// A colour texture hued through a mask. Hues that do not tint textures leave it the colour texture itself.
class CHuedTexture : public CTexture {
public:
    CHuedTexture(int width, int height, CTexture* colour, CTexture* mask);

    void Load() override;
    void Bind() override;
    void Dump() override;

    /// The same size and sources, and no hue.
    std::unique_ptr<CHuedTexture> Clone() const;

private:
    CTexture* colour_;
    CTexture* mask_;
};
