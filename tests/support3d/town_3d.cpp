/*
 * Sets up a small world with the player in it and draws it through the 3D view. Items and mobiles
 * are added with serials from one shared counter, Frame builds and renders them, and the lookups
 * then read the picture that the frame left. QuadOf and ViewPointOf therefore belong after a
 * Frame.
 */
#include "support3d/town_3d.h"

#include "client3d/scene/world/world_traits_3d.h"
#include "net/network.h"
#include "net/shard_connection.h"
#include "platform/clock.h"
#include "support/files/sample_folder.h"
#include "world/objects/world_objects.h"
#include "world/world_update.h"

Town3D::Town3D(RenderDevice* drawOn) : With3DPresenter(drawOn), TestCore(SampleDataFolder())
{
    ApplyWorldTraits3D(traits);
    // Kept as a result for a test to check; the set-up carries on either way.
    plansLoaded = textures.Load(SampleDataFolder());
    // An existing game connection is kept, not joined by a second.
    if (GetGameShardConnection() == nullptr)
        AddShardRecord(Network::Get().game);
    SetSceneScreenSize({1024, 768});
    view.SetGameViewSize(800);
    EnterAt(SamplePlace::kStart);
    RunLogic();
}

CItem& Town3D::Drop(GraphicId graphic, TilePos position, std::uint16_t amount)
{
    // The counter starts at 100, so the first object made gets number 101, with the item bit added
    // here.
    return AddItem(kItemSerialBit | ++lastSerial, graphic, position, amount);
}

CMobile& Town3D::Spawn(BodyId body, TilePos position, int direction)
{
    UpdateObjectFromServer({.serial = ++lastSerial,
                            .graphic = body,
                            .position = position,
                            .direction = static_cast<std::uint8_t>(direction)});
    return *FindMobile(lastSerial);
}

int Town3D::Frame()
{
    context.tick = GetTimeMs(); // as the renderer stamps each frame
    view.BuildFrame();
    // Counted between building and rendering, so it is the number of nodes this build attached.
    const int attached = view.View().Count();
    view.Render(context);
    return attached;
}

const CTexturedQuadNode* Town3D::QuadOf(CDrawable& object) const
{
    return static_cast<CDrawable3D&>(object.View()).Quad();
}

Point Town3D::ViewPointOf(CDrawable& object) const
{
    const Rect rect = object.View().GetScreenRect();
    // Scans row by row from the top left and takes the first pixel that hits. Taking off the
    // scroll turns the screen point into a point of the view.
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            if (static_cast<CDrawable3D&>(object.View()).HitTest({x, y}))
                return Point{x, y} - view.Scroll();
        }
    }
    // With no hit the centre is given, which need not lie on the picture.
    return rect.Center() - view.Scroll();
}
