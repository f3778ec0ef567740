// The 3D interface on the sample data, with its windows registered, a display that writes down what it was shown,
// and the input layer on a set clock.
#pragma once

#include <vector>

#include "client3d/ui/interface_input.h"
#include "client3d/ui/interface_manager.h"
#include "pixels/pixels_module.h"
#include "support/core/test_world.h"

/// Keeps a copy of every picture that a frame showed.
class RecordingDisplay : public InterfaceDisplay {
public:
    struct Shown {
        const CElement* owner;
        Rect area; ///< On the screen.
        bool changed;
        float opacity;
    };

    void BeginFrame() override
    {
        frame.clear();
        scenes.clear();
    }
    void Show(const ShownBuffer& shown) override;
    void Forget(const CElement& owner) override { forgotten.push_back(&owner); }
    /// The nodes of each view of the scene shown this frame, and where the frame's pictures then stood.
    void ShowScene(CSceneView& view) override;
    bool WasShown(const CElement* owner) const;

    std::vector<Shown> frame;
    std::vector<const CElement*> forgotten;
    struct Scene {
        std::vector<const CSceneNode*> nodes;
        std::size_t after; ///< How many pictures were shown before it.
    };
    std::vector<Scene> scenes;
};

struct InterfaceFixture : TestWorld {
    InterfaceFixture();
    /// On a data folder of its own, for windows that write the player's files.
    explicit InterfaceFixture(const std::string& dataFolder);
    ~InterfaceFixture();

    /// One input tick and one frame: the mouse step, the interface tick, the draw.
    void Frame();
    void MoveTo(Point at);
    void Click(Point at, MouseButton button = MouseButton::Left);
    /// Presses, moves in steps and releases, with a frame at each step.
    void Drag(Point from, Point to);
    void Type(std::u16string_view text);
    void Key(int code) { input.Key(code); }
    /// Moves the clock past the double-click time, so that a pending click is delivered at the next step.
    void Wait(Ticks duration) { clock.Advance(duration); }

    PixelsModule pixels;
    InterfaceState state;
    RecordingDisplay display;
    InterfaceInput input;
};
