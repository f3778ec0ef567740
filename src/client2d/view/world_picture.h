// The picture of the world: what the program's frame needs of the renderer.
// A frame calls `ComposeFrame`, or `StepDeathFade` while that runs, and then `DrawWorld` for the areas that it shows.
#pragma once

#include <vector>

#include "base/singleton.h"
#include "client2d/view/frame/scene_look.h"
#include "client2d/view/light/light_sources.h"
#include "pixels/surface.h"

struct WorldPicture : Singleton<WorldPicture> {
    WorldPicture();

    std::vector<CellOffset> cellOrder; ///< Of the cells that can reach the view, back to front.
    int deathFadeStep = 0;             ///< 0 while no fade runs.
    bool weatherChanged = false;

    // What the last frame was painted with.
    SceneLook look;
    std::vector<Light> lights;

    // Kept between frames only for their memory.
    std::vector<Light> newLights;
    std::vector<Surface> pieces;
};

/// Paints and lights whatever has changed. False when the picture is the same as before.
bool ComposeFrame();

/// Draws the world and the weather over it, with the view's top left corner at `at`. Clip `target` to draw a part.
void DrawWorld(Surface target, Point at);

enum class DeathFadeEvent {
    None,
    Halfway,  ///< Time to say "You are dead.".
    Finished, ///< Time to answer the server. The next frame paints the whole view.
};

/// Darkens the whole view by one shade.
DeathFadeEvent StepDeathFade();
/// Stops a fade half way, unanswered: the world that it darkened has gone.
void DropDeathFade();
