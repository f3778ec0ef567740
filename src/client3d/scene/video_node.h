// The video on the screen: a node that owns the one open video and, each time it is drawn, writes the frame that is
// due straight into the back buffer over black.
//
// The frame goes past the scene, so the node closes the scene around its copy and opens it again; whatever was drawn
// before it in the frame is covered, and whatever comes after it (the cursor) is drawn over the video.
#pragma once

#include <string_view>

#include "base/geometry.h"
#include "client3d/scene/transform_node.h"
#include "pixels/surface.h"

class CVideoNode : public CTransformNode {
public:
    CVideoNode() = default;
    /// Closes the video that it opened.
    ~CVideoNode() override;

    /// True when the video plays; otherwise the node is finished at once and draws nothing. The picture is `size`
    /// pixels, shown twice as large when `doubled`. Only one video can be open in the program.
    bool Open(std::string_view path, Size size, bool doubled);

    /// Nothing unless the video plays: the whole target black, the frame that is due at `destination`. The node is
    /// finished once the last frame has been shown.
    void Render(SceneContext& context) override;

    bool IsFinished() const { return finished_; }

    /// Where the picture's top left corner stands on the screen.
    Point destination;

private:
    bool open_ = false;
    bool finished_ = false;
    Size shownSize_;
    /// The frame in the interface's pixels, before it takes the back buffer's layout.
    PixelBuffer frame_;
};
