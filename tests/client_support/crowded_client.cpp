/*
 * Logs in through the played client, sets out people through the server's scene, and opens the
 * paperdoll, the backpack and the journal. `RunFrame` then calls the shell directly, past the
 * clock and the server.
 */
#include "client_support/crowded_client.h"

#include "client2d/ui/gump_registry.h"
#include "client2d/windows/game/items/container_gump.h"
#include "client2d/windows/game/paperdoll/paperdoll_gump.h"
#include "client2d/windows/window_kinds.h"
#include "sample_data/catalog.h"
#include "seam/shell_ui.h"
#include "test_server/scene/containers.h"
#include "test_server/scene/features.h"

CrowdedClient::CrowdedClient()
{
    LogIn();
    const Appearance looks{.skinHue = SampleHue::kSkin,
                           .hairStyle = SampleArt::kShortHair,
                           .hairHue = SampleHue::kHair,
                           .shirtHue = SampleHue::kRed,
                           .pantsHue = SampleHue::kGreen};
    // Ten columns by five rows, two tiles apart: the first stands at (-9, -4), the last at (9, 4).
    // The x offsets are odd, so nobody is put on the start tile itself.
    for (int i = 0; i < 50; ++i)
        AddPerson(GetScene(), "Someone", looks, SamplePlace::kStart + TilePos{i % 10 * 2 - 9, i / 10 * 2 - 4, 0});
    Say(u".light");

    DoubleClick(PointOn(GetScene().Player().serial));
    WaitFor<CPaperdollGump>().MoveTo({530, 30});
    OpenContainer(GetScene(), GetBackpack(GetScene()));
    WaitFor<CContainerGump>().MoveTo({20, 40});
    OpenRegisteredGump(WindowKind::Journal, {})->MoveTo({10, 290});

    // Until everybody's name has faded.
    MoveMouse({430, 330});
    Wait(12'000);
}

void CrowdedClient::RunFrame()
{
    ShellUi& shell = ShellUi::Get();
    shell.ProcessMouse();
    shell.UpdateGumps();
    shell.DrawFrame();
}
