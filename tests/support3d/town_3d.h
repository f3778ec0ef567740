// The sample town under the 3D view, drawn through the recording device, with fakes for the windows and no server.
#pragma once

#include "client3d/scene/scene_context.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/scene/world/world_3d.h"
#include "client3d/scene/world/world_presenter_3d.h"
#include "client3d/scene/world/world_textures.h"
#include "sample_data/catalog.h"
#include "support/core/test_world.h"
#include "support3d/device_fixture.h"

/// Made before the core, as a program's presenter is. The world is drawn through the recording device unless another
/// is given.
struct With3DPresenter {
    explicit With3DPresenter(RenderDevice* drawOn) : target(drawOn != nullptr ? *drawOn : renderer.device)
    {
        renderer.cache.device = &target;
    }

    DeviceFixture renderer{{1024, 768}};
    RecordingDevice& device = renderer.device;
    RenderDevice& target;
    CWorldTextureTables textures{target};
    WorldPresenter3D presenter;
};

/// The player on the square, by day, in an 800 x 600 view.
struct Town3D : With3DPresenter, TestCore {
    explicit Town3D(RenderDevice* drawOn = nullptr);

    CItem& Drop(GraphicId graphic, TilePos position, std::uint16_t amount = 1);
    CMobile& Spawn(BodyId body, TilePos position, int direction);
    /// Builds and draws one frame; gives the number of nodes that it attached.
    int Frame();
    /// The quad of an object's view, after a frame.
    const CTexturedQuadNode* QuadOf(CDrawable& object) const;
    /// A point of the view on which the object's picture stands.
    Point ViewPointOf(CDrawable& object) const;

    /// What the night multiplies the picture with.
    std::unique_ptr<DeviceTexture> white = MakeWhiteTexture(target);
    std::unique_ptr<DeviceTexture> lightPool = LoadMapsPicture(target, "LightPool_wNoise1.tga", PixelFormat::Argb8888);
    CGameView3D view{{textures, white.get(), lightPool.get()}, {1024, 768}};
    SceneContext context{target};
    Serial lastSerial = 100;
    bool plansLoaded = false;
};
