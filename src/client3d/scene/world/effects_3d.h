// The graphical effects of the 3D view: art that flies from a source to a target, stands at a place or sits on a
// mobile, animated by its animation data. They step in the 33 ms group and are drawn by the game view.
#pragma once

#include <memory>
#include <vector>

#include "client3d/scene/textured_quad_node.h"
#include "seam/world_presenter.h"

struct WorldFrame3D;

class Effects3D {
public:
    struct Effect {
        EffectRequest request;
        int step = 0;
        int steps = 1;    ///< Of a flight; at least 1, so that a short one arrives at once.
        int lifetime = 1; ///< Steps of one that stands or sits; at least 1.
        int frame = 0;
        bool done = false;
        std::unique_ptr<CTexturedQuadNode> quad;
    };

    void Create(const EffectRequest& request);
    /// One 33 ms step: flights move, frames advance, finished effects are swept away afterwards.
    void Step();
    void Draw(WorldFrame3D& frame);
    /// The view jumped: flights lose their way.
    void EndMoving();
    /// Effects on or homing in on the mobile end.
    void ForgetMobile(Serial mobile);

    const std::vector<Effect>& List() const { return effects_; }

private:
    std::vector<Effect> effects_;
};

/// Where an end of an effect lies in world pixels: on the mobile's feet when there is one, else on the tile.
Point GetEffectEndPixel(const EffectEnd& end);
