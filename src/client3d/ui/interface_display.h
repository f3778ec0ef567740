// Where the interface's pictures meet the 3D device: each frame, every picture that no gump collects is shown as one
// textured screen quad. The shell gives the manager a display made on the scene's quads; tests give a fake.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "client3d/scene/scene_view.h"
#include "pixels/surface.h"

class CElement;

/// One picture to show this frame.
struct ShownBuffer {
    const CElement* owner = nullptr;
    Surface pixels;
    /// The pixels differ from the last ones shown for this owner: the texture is loaded again.
    bool changed = false;
    /// The quad's centre on the screen, integer halves as the elements count.
    Point centre;
    float opacity = 1.0F;
    float rotation = 0.0F; ///< Radians.
    /// Only this part of the screen is drawn, when given.
    std::optional<Rect> clip;
};

class InterfaceDisplay {
public:
    virtual ~InterfaceDisplay() = default;

    /// Called between `BeginFrame` and `EndFrame`, back to front.
    virtual void Show(const ShownBuffer& shown) = 0;
    /// The owner's texture and quad go: it closed, or its buffer was made again.
    virtual void Forget(const CElement& owner) = 0;
    /// A view of the 3D scene drawn at this point of the back-to-front order, over what came before it: a model
    /// shown inside a window. The view forgets what was attached to it once drawn.
    virtual void ShowScene(CSceneView& view) { view.DetachAll(); }
    virtual void BeginFrame() {}
    virtual void EndFrame() {}
};
