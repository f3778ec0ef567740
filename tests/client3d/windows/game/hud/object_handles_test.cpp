/*
 * Checks the name handles that float over objects while Ctrl and Shift are held. The fixture joins
 * a 3D town with an interface manager of its own, and each Draw sets the keys, draws the interface
 * and frees what was closed. The test walks through one life of the handles in order: absent,
 * shown, named by an answer, kept, removed, and switched off by the option. Each step relies on
 * the state the step before it left.
 */
#include <gtest/gtest.h>

#include "client3d/shell/window_families.h"
#include "client3d/windows/game/hud/object_handles.h"
#include "client3d/windows/game/items/item_family.h"
#include "client3d/windows/interface_gump.h"
#include "net/requests/world_requests.h"
#include "pixels/pixels_module.h"
#include "settings/play_settings.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "support3d/town_3d.h"
#include "world/objects/world_objects.h"

namespace {

/// The town in its 3D view, with the interface over it.
struct ObjectHandles : Town3D, testing::Test {
    ObjectHandles()
    {
        // The window families go into the registry and the display into the state before
        // InitInterfaceManager starts working with that state.
        RegisterWindowFamilies(state.registry);
        RegisterItemGumps(state.registry);
        state.display = &display;
        InitInterfaceManager();
        Frame();
        TakeSentPackets();
    }
    // Runs while state and display still exist, as members are destroyed only after this body. The
    // manager therefore never works on a display that is gone.
    ~ObjectHandles() override { ShutdownInterfaceManager(); }

    void Draw(bool keysHeld)
    {
        state.pointer.ctrl = state.pointer.shift = keysHeld;
        DrawInterface();
        // Closed elements stay linked until they are freed here, so the next count starts from a
        // clean list.
        FreeClosedElements();
    }

    static std::vector<CInterfaceObjectHandle*> Handles()
    {
        std::vector<CInterfaceObjectHandle*> handles;
        // Walks the top-level elements from the front. Closed handles are passed over, since they
        // may still be in the list until they are freed.
        for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
            if (auto* handle = dynamic_cast<CInterfaceObjectHandle*>(e); handle != nullptr && !e->IsClosed())
                handles.push_back(handle);
        return handles;
    }

    // Gives null when the object has no open handle, which the test uses as the sign for an object
    // out of sight.
    static CInterfaceObjectHandle* HandleOf(Serial serial)
    {
        for (CInterfaceObjectHandle* handle : Handles())
            if (handle->serial == serial)
                return handle;
        return nullptr;
    }

    PixelsModule pixels;
    InterfaceState state;
    RecordingDisplay display;
};

} // namespace

TEST_F(ObjectHandles, CtrlAndShiftShowAHandleOverEachObjectInSightUntilEitherIsLetGo)
{
    CItem& apple = Drop(SampleArt::kApple, {SamplePlace::kStart.x + 1, SamplePlace::kStart.y, 0});
    CMobile& passer = Spawn(kHumanBody, {SamplePlace::kStart.x + 2, SamplePlace::kStart.y + 1, 0}, 0);
    // Beyond the edge of the view, though still in the world.
    const Serial faraway =
        Drop(SampleArt::kApple, {SamplePlace::kStart.x + 14, SamplePlace::kStart.y - 14, 0}).GetSerial();
    Frame();

    Draw(false);
    EXPECT_TRUE(Handles().empty());
    Draw(true);
    EXPECT_TRUE(state.handlesShown);
    CInterfaceObjectHandle* appleHandle = HandleOf(apple.GetSerial());
    ASSERT_NE(appleHandle, nullptr);
    CInterfaceObjectHandle* passerHandle = HandleOf(passer.GetSerial());
    ASSERT_NE(passerHandle, nullptr);
    // Proves that the object still exists, so the missing handle can only come from its place.
    ASSERT_NE(FindObjectBySerial(faraway), nullptr);
    EXPECT_EQ(HandleOf(faraway), nullptr) << "out of sight";
    // Several packets may have gone out, so the request is searched for among them instead of
    // comparing the whole list.
    const Packets sent = TakeSentPackets();
    EXPECT_NE(std::ranges::find(sent, BuildNameRequestPacket(passer.GetSerial()).Data()), sent.end())
        << "a mobile's handle asks for its name";

    // Over its object, and within the game window.
    ASSERT_NE(apple.FindView(), nullptr);
    // The object's rectangle is in view coordinates. Subtracting the scroll and adding the game
    // window's corner turns it into a screen position that can be compared with the handle's.
    const Rect picture = apple.FindView()->GetScreenRect();
    const Point window = GetGameWindowScreenPos();
    const int handleMiddle = appleHandle->x + appleHandle->width / 2;
    const int pictureMiddle = window.x + (picture.left + picture.right) / 2 - view.Scroll().x;
    // Both middles are halved in whole numbers, so a small difference is allowed.
    EXPECT_NEAR(handleMiddle, pictureMiddle, 2);
    // The handle's bottom edge may reach at most one pixel below the top of the picture.
    EXPECT_LE(appleHandle->y + appleHandle->height, window.y + picture.top - view.Scroll().y + 1);

    // Takes the place of the server's answer to the name request; the handle is found by its
    // serial.
    NameObjectHandles(passer.GetSerial(), u"Tobin");
    const CElement* name = passerHandle->FindDescendantById(HandleId::kName);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), u"Tobin");

    // Only the change in the number matters, so the test need not know how many objects the town
    // shows.
    const std::size_t shown = Handles().size();
    Draw(true);
    EXPECT_EQ(Handles().size(), shown) << "held on, they are not made again";
    state.pointer.shift = false;
    Draw(false);
    EXPECT_TRUE(Handles().empty());
    EXPECT_FALSE(state.handlesShown);

    PlaySettings::Get().objectHandles = false;
    // The keys are held again, so the option alone keeps the handles away.
    Draw(true);
    EXPECT_TRUE(Handles().empty()) << "the option turns them off";
}
