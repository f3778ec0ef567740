/*
 * Checks that a display wrapper passes a picture on to the device only while it has a pixel to
 * show; a fake device logs the changed flag of each picture that reaches it.
 */
#include <gtest/gtest.h>

#include "client3d/shell/visible_buffers.h"
#include "pixels/surface.h"

namespace {

struct ShownLog : InterfaceDisplay {
    void Show(const ShownBuffer& shown) override { changes.push_back(shown.changed); }
    void Forget(const CElement&) override {}
    std::vector<bool> changes;
};

} // namespace

TEST(VisibleBuffers, AWhollyTransparentPictureIsKeptOffTheDeviceUntilItShowsSomething)
{
    ShownLog device;
    VisibleBuffersOnly display(device);
    PixelBuffer pixels({4, 3});
    // Only an address is wanted as the key: a PixelBuffer is no CElement, so nothing may be read
    // through this pointer.
    const auto* owner = reinterpret_cast<const CElement*>(&pixels);
    const auto show = [&](bool changed) { display.Show({owner, pixels.View(), changed}); };

    show(true);
    show(false);
    EXPECT_TRUE(device.changes.empty());
    // Once drawn into, it is shown, and loaded again only when it changes.
    *pixels.View().Address({3, 2}) = kWhite;
    show(true);
    show(false);
    EXPECT_EQ(device.changes, (std::vector<bool>{true, false}));
    *pixels.View().Address({3, 2}) = kTransparent;
    show(true);
    EXPECT_EQ(device.changes.size(), 2U);
}
