// The window of one of each widget, drawn by the interface on the OpenGL device in a real window.
#include <gtest/gtest.h>

#include <cstdlib>

#include "client3d/device/render_states.h"
#include "client3d/device/renderer.h"
#include "client3d/device/texture_manager.h"
#include "client3d/ui/device_display.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/text_elements.h"
#include "platform/gl/gl_fixture.h"
#include "platform/gl/gl_frame_host.h"
#include "platform/keys.h"
#include "support/files/temp_folder.h"
#include "support/pixels/screenshot.h"
#include "support3d/interface_fixture.h"
#include "support3d/widget_window.h"

namespace {

/// 5-6-5 to the 1-5-5-5 of the interface's pictures, for saving.
Pixel FromRgb565(std::uint16_t texel)
{
    // Red and blue keep their five bits and green drops its lowest of six, while 0x8000 sets the
    // top bit on every texel, black included. Full green 0x07E0 gives (0x07E0 >> 6) & 0x1F = 31,
    // so the result is 0x83E0.
    return static_cast<Pixel>(0x8000 | (texel >> 11) << 10 | ((texel >> 6) & 0x1F) << 5 | (texel & 0x1F));
}

/// What the back buffer shows where the window lies.
PixelBuffer PictureOf(const LockedPixels& frame, const CElement& window)
{
    // The pitch counts bytes, so it is halved to step through 16-bit texels. Nothing is clipped:
    // the window must lie wholly inside the locked frame, and the frame must stay locked until
    // this returns.
    PixelBuffer picture({window.width, window.height});
    for (int y = 0; y < window.height; ++y)
        for (int x = 0; x < window.width; ++x)
            picture.View().Set({x, y}, FromRgb565(static_cast<const std::uint16_t*>(
                                           frame.bits)[(window.y + y) * frame.pitch / 2 + window.x + x]));
    return picture;
}

struct InterfaceWindow : InterfaceFixture, ::testing::Test {
    /// The fixture keeps tests off the display; this one wants it.
    ScopedVariable video{"SDL_VIDEODRIVER", "x11"};
    RenderStateCache cache;
    RendererState renderer;
    CTextureManager manager;
    DeviceInterfaceDisplay shown;
    // Stays null when the test is skipped for want of a display, which TearDown allows for.
    std::unique_ptr<FrameHost> host;

    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) {
            // The helper can't leave SetUp for its caller, so the return is what keeps a host from
            // being opened.
            SkipOrFailWithoutGl("No display to open a window on");
            return;
        }
        host = OpenGlWindowHost();
        ASSERT_TRUE(StartRenderer(*host, {640, 480}, false)) << host->GetFailure();
        state.display = &shown;
    }

    void TearDown() override
    {
        // The interface goes first, while its display is still set, and the display's textures are
        // released before the renderer stops.
        ShutdownInterfaceManager();
        state.display = nullptr;
        shown.ReleaseTextures();
        if (host)
            StopRenderer(*host);
    }
};

} // namespace

TEST_F(InterfaceWindow, OneOfEachWidgetIsDrawnWhereItsPicturesSay)
{
    CInterfaceGump* window = WidgetWindow::Open();
    RenderDevice& device = *host->GetDevice();
    device.Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
    Frame();
    // Read before PresentFrame, while the back buffer still holds this drawing. `at` looks
    // straight into the locked memory, so both texels are taken before the unlock; `picture` is a
    // copy and can be saved afterwards.
    const LockedPixels frame = device.LockBackBuffer();
    const auto at = [&](Point p) { return static_cast<const std::uint16_t*>(frame.bits)[p.y * frame.pitch / 2 + p.x]; };
    const PixelBuffer picture = PictureOf(frame, *window);
    const CElement* ok = window->FindChildById(WidgetWindow::kButton);
    // Three rows below the button's top edge at half its width, the same spot that is looked up in
    // the button's own buffer below.
    const Point inOk = ok->ScreenPosition() + Point{ok->width / 2, 3};
    const std::uint16_t okTexel = at(inOk);
    const std::uint16_t outside = at({window->x + window->width + 20, window->y + 20});
    device.UnlockBackBuffer();
    PresentFrame(*host);
    SaveScreenshot("widget-window-gl", picture.View());

    EXPECT_EQ(outside, 0) << "nothing is drawn beside the window";
    // The button's picture, its 1-5-5-5 colour widened to 5-6-5, is what the screen shows there.
    const Pixel okPixel = ok->Buffer().At({ok->width / 2, 3});
    const auto expected =
        static_cast<std::uint16_t>((okPixel >> 10 & 0x1F) << 11 | (okPixel >> 5 & 0x1F) << 6 | (okPixel & 0x1F));
    // The mask drops bit 5, the lowest green bit, which a five-bit green can't supply. Green 31
    // becomes 0x07C0 here, while the screen may hold 0x07E0; masked, both are 0x07C0.
    EXPECT_EQ(okTexel & 0xFFDF, expected & 0xFFDF);
}

// Drives the widgets through simulated input, then checks their state rather than their pixels;
// the picture is only saved for looking at.
TEST_F(InterfaceWindow, TheWindowInUseShowsTypingASelectionAScrolledListAndTheChosenStates)
{
    CInterfaceGump* window = WidgetWindow::Open();
    RenderDevice& device = *host->GetDevice();
    const auto centreOf = [](const CElement* e) { return e->ScreenPosition() + Point{e->width / 2, e->height / 2}; };
    auto* list = static_cast<CBaseList*>(window->FindChildById(WidgetWindow::kList));
    auto* area = static_cast<CTextArea*>(window->FindChildById(WidgetWindow::kTextArea));
    auto* entry = static_cast<CTextArea*>(window->FindChildById(WidgetWindow::kEntry));
    Frame();
    Click(centreOf(window->FindChildById(WidgetWindow::kToggle)));
    Click(centreOf(window->FindChildById(WidgetWindow::kRadio)));
    input.Wheel(-InterfaceInput::kWheelNotch, centreOf(list));
    Frame();
    // Comes after the wheel and a frame, so the row is picked from the list as already scrolled.
    Click(list->ScreenPosition() + Point{20, 18 + 5});
    Drag(centreOf(window->FindChildById(WidgetWindow::kHSlider)),
         window->FindChildById(WidgetWindow::kHSlider)->ScreenPosition() + Point{120, 8});
    Click(centreOf(entry));
    Type(u"Typed <here>");
    Click(centreOf(area));
    // Moves the caret to the end of the text, since the click before it put the caret somewhere in
    // the middle.
    Key(TextKey::kEnd);
    // One key a frame, as a player types: the view follows the caret once the bar has come.
    for (const char16_t typed : std::u16string_view(u" More words, typed at the end, wrap onto further rows.")) {
        Type({&typed, 1});
        Frame();
    }
    // With shift held, the ten steps left move the caret away from the selection's end, leaving
    // the last characters selected.
    state.pointer.shift = true;
    for (int i = 0; i < 10; ++i)
        Key(TextKey::kLeft);
    state.pointer.shift = false;
    Frame();
    // The frames so far were drawn over one another, so the saved picture starts again from a
    // black target and a fresh depth.
    device.Clear({}, kClearTarget | kClearDepth, 0xFF000000, 1.0F);
    Frame();
    const LockedPixels frame = device.LockBackBuffer();
    const PixelBuffer picture = PictureOf(frame, *window);
    device.UnlockBackBuffer();
    PresentFrame(*host);
    SaveScreenshot("widget-window-gl-in-use", picture.View());

    // The angle brackets must come back as typed, not be taken for markup.
    EXPECT_EQ(entry->PlainText(), u"Typed <here>");
    EXPECT_NE(area->Caret(), area->SelectionEnd());
    EXPECT_NE(area->scrollBar.Get(), nullptr) << "the longer text scrolls";
    EXPECT_GT(list->verticalOffset, 0) << "the wheel scrolled the list";
    EXPECT_GE(list->GetValue(), 0) << "a row is chosen";
    EXPECT_GT(area->scrollOffset, 0) << "the view followed the typing";
}
