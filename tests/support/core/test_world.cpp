/*
 * Builds the core for a test and drives it without a server or a program loop. The constructor
 * registers the packet handlers and sets the tick time, `EnterAt` then puts a player in the world,
 * and the `Add` methods bring in objects through the same updates that server data takes. Time
 * stands still until `Advance` or `RunLogic` moves it.
 */
#include "support/core/test_world.h"

#include "session/handlers/handlers.h"
#include "settings/settings_module.h"
#include "world/walking/walk_driver.h"
#include "world/world_update.h"

// Defined here because `SettingsModule` is only declared in the header, and `unique_ptr` needs the
// complete type to delete it.
TestCore::~TestCore() = default;

// Members are built in the order of the header, so `smallFolder` exists before `data` asks for its
// path.
TestCore::TestCore(const std::string& dataFolder)
    : data(dataFolder.empty() ? smallFolder.Path() : dataFolder), settings(std::make_unique<SettingsModule>())
{
    RegisterCommonHandlers(net.dispatcher);
    // Moves no time, but copies the clock's present reading into the tick clock.
    Advance(0);
}

void TestCore::EnterAt(TilePos position)
{
    // Entering a second time keeps the connection that is already there.
    if (!GetGameShardConnection())
        AddShardRecord(net.network.game);
    net.session.playerSerial = kPlayer;
    net.session.loggedIn = net.session.inWorld = true;
    CPlayerMobile& player = GetPlayer();
    player.SetSerial(kPlayer);
    player.SetGraphic(kHumanBody);
    player.stamina = {100, 100};
    player.MoveTo(position);
    SetMapCenter(position);
}

CItem& TestCore::AddItem(Serial serial, GraphicId graphic, TilePos position, std::uint16_t amount)
{
    UpdateObjectFromServer({.serial = serial, .graphic = graphic, .amount = amount, .position = position});
    // The result is not checked, so the update must have created the object.
    return *FindObjectBySerial(serial);
}

CItem& TestCore::AddContent(Serial serial, GraphicId graphic, Serial container, Point position)
{
    // The amount is fixed at 1, unlike in `AddItem`.
    AddItemFromServer(
        {.serial = serial, .graphic = graphic, .amount = 1, .position = position, .container = container});
    return *FindObjectBySerial(serial);
}

CMobile& TestCore::AddMobile(Serial serial, TilePos position, BodyId body)
{
    // The body travels as the graphic, with an amount of 1; the serial and body must yield a
    // mobile, as the result is used unchecked.
    return *AsMobile(&AddItem(serial, body, position));
}

void TestCore::Advance(Ticks duration)
{
    // The clock moves first, so that the readings below are taken after the step.
    clock.Advance(duration);
    net.tickClock.tickTimeMs = GetTimeMs();
    net.tickClock.tickTimeSeconds = GetWallTimeSeconds();
}

void TestCore::RunLogic(int ticks)
{
    constexpr Ticks kLogicPeriod = 76;
    for (int tick = 0; tick < ticks; ++tick) {
        // Time advances ahead of the work, so each round sees its own tick time; three rounds move
        // the clock by 3 * 76 = 228.
        Advance(kLogicPeriod);
        StepAlongPath();
        UpdateWalking();
        UpdateWorld();
        UpdateWeather();
        ProcessPropertyRequests();
    }
}
