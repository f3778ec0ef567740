// One texture of the device, or a grid of 256 x 256 tiles when the picture is larger, with the work on texels that
// the 3D textures need. A surface whose device texture could not be made holds none, and its work does nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client3d/device/texel_formats.h"
#include "platform/render_device.h"

class CTextureSurface {
public:
    static constexpr int kTileSide = 256;

    /// Blank. Unless `exact`, each side is rounded up to a power of two. A side over 256 is cut into whole tiles, so
    /// an exact side that is not a multiple of 256 loses what lies past its last whole tile.
    CTextureSurface(Size size, PixelFormat format, bool exact, bool mipMaps);
    /// The picture, scaled to sides that are powers of two. Null when it cannot be made.
    static std::unique_ptr<CTextureSurface> FromImage(const ArgbImage& image, PixelFormat format, bool mipMaps);
    virtual ~CTextureSurface();
    CTextureSurface(const CTextureSurface&) = delete;
    CTextureSurface& operator=(const CTextureSurface&) = delete;

    /// Whether the device made anything.
    bool IsMade() const;
    bool IsTiled() const { return !tiles_.empty(); }
    /// The one device texture; null when tiled or not made.
    DeviceTexture* GetSingle() const { return single_.get(); }
    DeviceTexture* GetTile(int column, int row) const;
    int TilesAcross() const { return tilesAcross_; }
    int TilesDown() const { return tilesDown_; }

    int GetWidth() const { return size_.width; }
    int GetHeight() const { return size_.height; }
    Size GetRequestedSize() const { return requested_; }
    PixelFormat GetFormat() const { return format_; }
    std::uint32_t GetAlphaMask() const { return alphaMask_; }
    int GetMipLevels() const { return mipLevels_; }
    int GetTexelCount() const { return texelCount_; }

    /// Copies a rectangle of texels of the layout into the surface, at (x, y). Pieces that would land past the
    /// surface or its tiles are left out.
    void LoadFromMemory(int x, int y, int width, int height, const void* pixels, PixelFormat layout, int pitch);
    /// Level 0 of the other surface scaled into this one's; single surfaces only.
    void CopyFrom(const CTextureSurface& other);
    /// The low 16 bits of the value into a 16-bit surface, all of it into a 32-bit one. Single surfaces only.
    void FillRect(std::uint32_t value, int x, int y, int width, int height);
    /// Texels of the key colour get that alpha; on tiles every whole tile.
    void SetColorKeyAlpha(DeviceColor key, float alpha, int x, int y, int width, int height);
    /// Texels of another colour than the remembered key get that alpha.
    void SetAlphaExceptKey(float alpha, int x, int y, int width, int height);
    /// 1-5-5-5 surfaces only.
    void MakeGrayscale(int x, int y, int width, int height);
    /// The texel's address, the place held inside the surface; the single surface stays locked until `UnlockPixel`.
    /// Null for a tiled surface or one that cannot be locked.
    void* LockPixel(int x, int y);
    void UnlockPixel();
    /// Drops the largest levels of a mip-mapped surface.
    void SetLod(int firstLevel);
    /// A tiled surface writes each tile to name + "-column-row.BMP".
    bool DumpToBmp(const std::string& name) const;

private:
    void ForEachTexture(const auto& work) const;
    void ApplyKeyAlpha(DeviceTexture& texture, float alpha, bool equal, const Rect& area) const;
    void CopyPiece(DeviceTexture& texture, Point at, const std::uint8_t* from, int pitch, Size size,
                   PixelFormat layout) const;

    Size size_;
    Size requested_;
    PixelFormat format_;
    std::uint32_t alphaMask_ = 0;
    int mipLevels_ = 1;
    int texelCount_ = 0;
    std::unique_ptr<DeviceTexture> single_;
    int tilesAcross_ = 0;
    int tilesDown_ = 0;
    std::vector<std::unique_ptr<DeviceTexture>> tiles_;
    DeviceColor colorKey_ = 0;
    float keyAlpha_ = 0.0F;
    float otherAlpha_ = 1.0F;
    bool locked_ = false;
};

/// The picture in the file, scaled by the nearest texel to exactly width x height, through memory of the layout,
/// into a surface of the format. Null when the file cannot be read.
std::unique_ptr<CTextureSurface> LoadSurfaceFromFileAtSize(std::string_view path, Size size, PixelFormat layout,
                                                           PixelFormat format);
