/*
 * Backs the counting device with textures that can really be locked and written, and with a draw
 * call that only adds to totals.
 */
#include "support3d/null_device.h"

#include <variant>
#include <vector>

namespace {

class NullTexture : public DeviceTexture {
public:
    NullTexture(Size size, PixelFormat format) : size_(size), format_(format) {}
    Size GetSize() const override { return size_; }
    PixelFormat GetFormat() const override { return format_; }
    int GetMipLevels() const override { return 1; }
    LockedPixels Lock() override
    {
        // Memory is taken at the first lock, 4 bytes per texel whatever the format: 64 by 32 takes
        // 8192. Later locks find the size unchanged, so they keep the contents and allocate
        // nothing.
        texels_.resize(static_cast<std::size_t>(size_.width * size_.height) * 4);
        return {texels_.data(), size_.width * 4, size_, format_};
    }
    void Unlock() override {}
    void SetFirstMipLevel(int) override {}

private:
    Size size_;
    PixelFormat format_;
    std::vector<std::uint8_t> texels_;
};

} // namespace

std::unique_ptr<DeviceTexture> NullDevice::CreateTexture(Size size, PixelFormat format, bool)
{
    return std::make_unique<NullTexture>(size, format);
}

void NullDevice::Draw(Primitive, VertexList list, std::span<const std::uint16_t> drawn)
{
    ++draws;
    // The visit reads the length whichever vertex type the list holds.
    vertices += static_cast<long long>(std::visit([](auto span) { return span.size(); }, list));
    indices += static_cast<long long>(drawn.size());
}
