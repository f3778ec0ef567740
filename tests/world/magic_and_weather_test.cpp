/*
 * Tests spellbooks, timed buffs and weather by sending server packets or calling the client's
 * actions, then reading the state they leave. Buffs involve an ability record, an icon and a timer
 * that have to agree, so the helper moves the clock and checks the timers before reading one. The
 * weather tests count particles and step the updates by hand.
 */
#include <gtest/gtest.h>

#include "data/enabled_features.h"
#include "settings/world_view_settings.h"
#include "support/core/test_world.h"
#include "world/magic/spellbook.h"

namespace {

constexpr Serial kBook = 0x40000001;

struct Magic : TestWorld, testing::Test {
    Magic() { EnterAt({100, 100, 0}); }

    /// No seconds and no entry at all remove the ability.
    static void SendAbility(int id, std::optional<int> seconds)
    {
        ByteWriter packet = BeginPacket(PacketId::AbilityUpdate).U32(kPlayer).U16(id).U16(seconds ? 1 : 0);
        if (seconds)
            packet.Zeros(12)
                .U16(*seconds)
                .Zeros(3)
                .U32(11)
                .U32(22)
                .U32(33)
                .U16(0)
                .U16(2)
                .WideUnits(u"hi", std::endian::little)
                .U16(0);
        ReceivePacket(packet);
    }

    double TimeLeftAfter(int seconds, int ability)
    {
        Advance(seconds * 1000);
        // The time left is a stored value that changes in this call, so moving the clock alone
        // wouldn't show.
        world.timers.CheckTimers(GetWallTimeSeconds());
        return world.timers.GetTimeLeft(world.timers.FindTimerForMaster(ability));
    }
};

TEST_F(Magic, BooksAndCastsFollowTheServersProtocol)
{
    CSpellbook& book = *AsSpellbook(&AddItem(kBook, 3834, {100, 100, 0}));
    // The content is a set of bits, lowest first: 5 stands for spells 1 and 3, and 0x80 in the
    // eighth byte for spell 64.
    ReceivePacket(BeginExtendedPacket(ExtendedCommand::SpellbookContent)
                      .U16(1)
                      .U32(kBook)
                      .U16(3834)
                      .U16(1)
                      .U8(5)
                      .Zeros(6)
                      .U8(0x80));
    AddContent(kBook + 1, 7981, kBook).amount = 18;
    // Until the feature flag is set, the book counts the scrolls inside it, whose amount is the
    // spell number. With the flag it uses the bits.
    EXPECT_EQ(book.GetSpellAt(0), 18);
    EXPECT_EQ(book.GetSpellAt(1), -1);
    CastSpell(18);
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("12 0007 56 '18' 00")});

    SetClientFeatureFlags(static_cast<std::uint32_t>(CharacterListFlag::ObjectProperties));
    EXPECT_EQ(book.GetSpellCount(), 3);
    EXPECT_EQ(book.GetSpellAt(2), 64);
    CastSpell(3, kBook, false);
    OpenSpellbookOfType(SpellbookType::Sword);
    EXPECT_EQ(TakeSentPackets(),
              (std::vector<Bytes>{Hex("BF 000D 001C 0001 40000001 0003"), Hex("12 0006 43 '4' 00")}));
    // The cast of spell 3 passed false, so the last spell is still 18.
    EXPECT_EQ(world.spells.lastSpell, 18);
}

TEST_F(Magic, BuffKeepsOneRecordOneIconAndOneTimer)
{
    SendAbility(1010, 30);
    // Zero seconds still gives an icon; the unknown id 999 gives none, which leaves two.
    SendAbility(1011, 0);
    SendAbility(999, 30);
    EXPECT_EQ(statusUi.buffs.size(), 2U);
    EXPECT_EQ(statusUi.buffs[1010].arguments, u"hi");
    // The value is renewed in steps of five seconds: after four it still reads 30, and one second
    // later 25.
    EXPECT_EQ(TimeLeftAfter(4, 1010), 30);
    EXPECT_EQ(TimeLeftAfter(1, 1010), 25);

    SendAbility(1010, 60);
    // Sending the ability again replaces its record and puts it last, behind 1011.
    EXPECT_EQ(world.abilities.GetRecords().back().masterId, 1010);
    EXPECT_EQ(TimeLeftAfter(5, 1010), 55);
    EXPECT_EQ(TimeLeftAfter(60, 1010), 0);
    // A timer that has run out stays at 0 until the server removes the ability.
    EXPECT_TRUE(world.timers.DoesTimerExist(1010));

    SendAbility(1010, std::nullopt);
    EXPECT_FALSE(world.timers.DoesTimerExist(1010));
    EXPECT_FALSE(statusUi.buffs.contains(1010));
    statusUi.buffs.clear();
    world.abilities.RefillBuffIcons();
    // Icons are rebuilt from the records, where 1011 alone is left.
    EXPECT_EQ(statusUi.buffs.size(), 1U);
}

struct Sky : TestWorld, testing::Test {};

TEST_F(Sky, RainStartsLightThenFollowsTheServer)
{
    SetWeather(WeatherType::Rain, 70);
    EXPECT_EQ(textUi.LastMessage(), "It begins to rain.");
    // The first rain shows 33 of the 70 drops. Asking again while it rains brings the full number,
    // with 150 cut to 100.
    EXPECT_EQ(world.weather.particles.size(), 33U);
    SetWeather(WeatherType::Rain, 150);
    EXPECT_EQ(world.weather.particles.size(), 100U);
    SetWeather(WeatherType::None, 20);
    EXPECT_TRUE(world.weather.particles.empty());

    WorldViewSettings::Get().filterWeather = true;
    SetWeather(WeatherType::Snow, 20);
    EXPECT_TRUE(world.weather.particles.empty());
}

TEST_F(Sky, SnowStaysInViewAndDiesDown)
{
    ReceivePacket(BeginPacket(PacketId::Weather).U8(0).U8(128 + 5).U8(0));
    ASSERT_EQ(world.weather.particles.size(), 10U);
    // The state is read before each update, so the snow must last through 1804 of them, and the
    // 1806th has to leave no flakes.
    for (int tick = 0; tick < 5 * 361; ++tick) {
        EXPECT_EQ(world.weather.state, WeatherType::Snow);
        UpdateWeather();
        for (const WeatherParticle& flake : world.weather.particles)
            ASSERT_TRUE(Rect::At({}, presenter.GetViewSize()).Contains(flake.position));
    }
    UpdateWeather();
    EXPECT_TRUE(world.weather.particles.empty());
}

} // namespace
