// The fixture for windows: the sample data, a world with recording fakes, the window system, and a player's hands.
#pragma once

#include <gtest/gtest.h>

#include "client2d/ui/gump_module.h"
#include "pixels/pixels_module.h"
#include "support/core/test_world.h"
#include "support/files/sample_folder.h"

/// Points are on the screen. Every gesture goes through the real routing and is followed by a frame.
struct TestWindows : TestWorld {
    static constexpr Pixel kBackdrop = Rgb555(6, 11, 6);

    explicit TestWindows(const std::string& dataFolder = SampleDataFolder());

    /// The mouse tick, the updates and the drawing, 33 ms apart. Closed gumps are freed here, so hold a `WeakHandle`
    /// to whatever may close.
    void RunFrames(int count = 1);
    /// Runs frames until the time has passed.
    void Wait(Ticks duration);

    void MoveMouse(Point at);
    void Press(Point at, MouseButton button = MouseButton::Left);
    void Release(Point at, MouseButton button = MouseButton::Left);
    /// Two in a row on one gump are a double click, as for a player.
    void Click(Point at, MouseButton button = MouseButton::Left);
    void Click(const CGump& gump) { Click(Middle(gump)); }
    void RightClick(const CGump& gump) { Click(Middle(gump), MouseButton::Right); }
    void DoubleClick(Point at);
    void Drag(Point from, Point to);
    /// Positive is up.
    void Wheel(Point at, int notches);
    void Type(std::u16string_view text);
    void PressKey(GumpKey key) { Type(CUnicodeString(1, key)); }

    static Point Middle(const CGump& gump) { return gump.ScreenRect().Center(); }
    /// Draws a fresh frame.
    Surface Screen();
    /// See `SaveScreenshot`.
    void Screenshot(std::string_view name);

    PixelsModule pixels;
    GumpModule gumps;
};

struct WindowTest : testing::Test, TestWindows {};

/// Every shown gump of that class inside `parent`, at any depth, in the order in which they were added.
template <class T>
std::vector<T*> ShownChildren(const CGump& parent)
{
    std::vector<T*> found;
    for (const auto& child : parent.Children()) {
        if (!child->IsShown())
            continue;
        if (T* match = dynamic_cast<T*>(child.get()))
            found.push_back(match);
        for (T* deeper : ShownChildren<T>(*child))
            found.push_back(deeper);
    }
    return found;
}

/// The first shown gump inside `parent` that has this art, such as a button. Throws when there is none.
CGump& ChildWithArt(const CGump& parent, GumpArtId art);
