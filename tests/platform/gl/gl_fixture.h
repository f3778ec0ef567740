// A device on Mesa for the tests of the OpenGL device, and the colours of what it drew.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/frame_host.h"

/// Where the system gives no context, the test is skipped; unless KESTRAL_REQUIRE_GL is set, where it fails.
void SkipOrFailWithoutGl(const std::string& why);

/// A texel of the back buffer as 8-bit red, green and blue: 0xRRGGBB.
std::uint32_t PixelAt(RenderDevice& device, int x, int y);

/// Two triangles that cover `area`, with the whole texture stretched over them.
void DrawScreenQuad(RenderDevice& device, Rect area, DeviceColor color = 0xFFFFFFFF, float z = 0.5F);

/// A texture of `size` filled from a function of (x, y) giving 0xAARRGGBB.
std::unique_ptr<DeviceTexture> MakeTexture(RenderDevice& device, Size size, PixelFormat format,
                                           std::uint32_t (*texel)(int x, int y), bool mipMaps = false);

/// Draws light pools over every level of a background, as the frame is kept and in batches and as it comes call by
/// call, and expects the two the same to the bit; where the target can be read, each pool goes out as one draw.
void ExpectLightPoolsAsCallByCall(FrameHost& host);

/// Draws quads under a picture with transparent edges, with and without a draw after it that reads the depth
/// beneath it, kept and as they come, and expects the two frames the same to the bit; the quads that lie wholly
/// under the picture are left out unless the depth there is read after it.
void ExpectCoveredDrawsLeftOutAsCallByCall(FrameHost& host);

/// Draws pictures of textures of several sizes and formats, moved, scaled, wrapped, clamped and tested by their
/// alpha, from textures that share pages in a kept frame, and from the same texels in textures that keep their own
/// (having smaller levels) call by call, and expects the two frames the same to the bit; then again after one
/// texture's texels changed, one went and another came. The paged pictures go out in a handful of draws.
void ExpectPagedPicturesAsDrawnFromTheirOwnTextures(FrameHost& host);

class OffscreenGl : public ::testing::Test {
protected:
    void SetUp() override;

    std::unique_ptr<FrameHost> host;
    RenderDevice* device = nullptr;
    static constexpr Size kTarget{64, 64};
};
