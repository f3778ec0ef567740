#include "platform/gl/gl_fixture.h"

#include <array>
#include <cstdlib>

#include "client3d/device/texel_formats.h"
#include "platform/gl/gl_frame_host.h"

void SkipOrFailWithoutGl(const std::string& why)
{
    if (std::getenv("KESTRAL_REQUIRE_GL") != nullptr)
        FAIL() << why;
    GTEST_SKIP() << why;
}

std::uint32_t PixelAt(RenderDevice& device, int x, int y)
{
    const LockedPixels frame = device.LockBackBuffer();
    const auto* row = static_cast<const std::uint8_t*>(frame.bits) + static_cast<std::ptrdiff_t>(y) * frame.pitch;
    const std::uint32_t argb = UnpackTexel(ReadTexel(row + x * 2, PixelFormat::Rgb565), PixelFormat::Rgb565);
    device.UnlockBackBuffer();
    return argb & 0xFFFFFF;
}

void DrawScreenQuad(RenderDevice& device, Rect area, DeviceColor color, float z)
{
    const auto l = static_cast<float>(area.left);
    const auto t = static_cast<float>(area.top);
    const auto r = static_cast<float>(area.right);
    const auto b = static_cast<float>(area.bottom);
    const std::array<ScreenVertex, 4> corners = {{
        {l, t, z, 1.0F, color, 0.0F, 0.0F},
        {r, t, z, 1.0F, color, 1.0F, 0.0F},
        {r, b, z, 1.0F, color, 1.0F, 1.0F},
        {l, b, z, 1.0F, color, 0.0F, 1.0F},
    }};
    const std::array<std::uint16_t, 6> indices = {0, 1, 2, 0, 2, 3};
    device.Draw(Primitive::TriangleList, std::span<const ScreenVertex>(corners), indices);
}

std::unique_ptr<DeviceTexture> MakeTexture(RenderDevice& device, Size size, PixelFormat format,
                                           std::uint32_t (*texel)(int x, int y))
{
    auto texture = device.CreateTexture(size, format, false);
    const LockedPixels texels = texture->Lock();
    for (int y = 0; y < size.height; ++y) {
        auto* row = static_cast<std::uint8_t*>(texels.bits) + static_cast<std::ptrdiff_t>(y) * texels.pitch;
        for (int x = 0; x < size.width; ++x)
            WriteTexel(row + x * BytesPerTexel(format), PackTexel(texel(x, y), format), format);
    }
    texture->Unlock();
    return texture;
}

void OffscreenGl::SetUp()
{
    std::string failure;
    host = OpenOffscreenGlHost(kTarget, failure);
    if (!host) {
        SkipOrFailWithoutGl("No OpenGL 3.3 context: " + failure);
        return;
    }
    ASSERT_TRUE(host->StartRenderer(kTarget, false)) << host->GetFailure();
    device = host->GetDevice();
    device->Clear({}, kClearTarget | kClearDepth, 0, 1.0F);
}
