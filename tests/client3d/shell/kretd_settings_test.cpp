/*
 * Checks which config keys the 3D program accepts, how their text becomes values, and how window
 * sizes and full-screen resolutions are limited. The parsing tests keep a SettingsModule alive
 * while they look up keys, and the parsed values land in the one shared Settings object. The size
 * tests need no module, since they call plain functions with tables of inputs and results.
 */
#include <gtest/gtest.h>

#include "client3d/shell/kretd_settings.h"
#include "settings/config_file.h"
#include "settings/settings_module.h"

TEST(KretdSettings, KnowsItsOwnKeysAndNotThoseOfTheTwoDimensionalProgram)
{
    const SettingsSchema schema = KretdSettingsSchema();
    const auto knows = [&schema](std::string_view name) {
        return std::ranges::any_of(schema.keys, [name](const ConfigKeyEntry& key) { return key.name == name; });
    };
    for (const char* own : {"Shadows", "MipMapping", "TextureSizes", "InterfaceFadeScale", "Sound", "AcctID"})
        EXPECT_TRUE(knows(own)) << own;
    for (std::string_view unknown : KeysUnknownToKretd())
        EXPECT_FALSE(knows(unknown)) << unknown;
    // Adding or removing an option in the schema means changing these counts too.
    EXPECT_EQ(schema.options.onOff.size(), 53U);
    EXPECT_EQ(schema.options.numbers.size(), 13U);
}

TEST(KretdSettings, ReadsItsValuesAndClampsTheFadeScale)
{
    const SettingsModule module(KretdSettingsSchema());
    Settings& settings = Settings::Get();
    // Nothing has been parsed yet, so these are the defaults.
    EXPECT_TRUE(settings.shadows);
    EXPECT_EQ(settings.fpsCountermeasureThreshold, 6);
    EXPECT_EQ(settings.modelBrightness, 3);
    const auto read = [](std::string_view name, std::string_view value) {
        // Only for keys that exist: FindConfigKey gives null for an unknown one, as the last check
        // shows.
        FindConfigKey(name)->parse(Settings::Get(), value);
    };
    read("Shadows", "off");
    read("InterfaceFadeScale", "900");
    read("TextureSizes", "256,512");
    EXPECT_FALSE(settings.shadows);
    // 900 is cut to the upper limit of 400.
    EXPECT_EQ(settings.interfaceFadeScale, 400);
    EXPECT_EQ(settings.textureSizes, "256,512");
    EXPECT_EQ(FindConfigKey("FrameSkipping"), nullptr);
}

TEST(KretdSettings, PopupHelpEnabledSaysOnOrOffWhereTheTwoDimensionalProgramTurnsItOffForAnyValue)
{
    const std::tuple<const char*, bool> cases[] = {
        {"on", true}, {"1", true}, {"true", true}, {"off", false}, {"0", false}};
    for (const auto& [value, on] : cases) {
        const SettingsModule module(KretdSettingsSchema());
        // Starting from off means that an on result can only come from the value under test.
        FindConfigKey("PopupHelpEnabled")->parse(Settings::Get(), "off");
        FindConfigKey("PopupHelpEnabled")->parse(Settings::Get(), value);
        EXPECT_EQ(Settings::Get().popupHelpEnabled, on) << value;
        EXPECT_TRUE(Settings::Get().popupHelpDecided);
    }
    // With an empty schema the key is still found, but even "on" leaves the help off.
    const SettingsModule client{SettingsSchema{}};
    FindConfigKey("PopupHelpEnabled")->parse(Settings::Get(), "on");
    EXPECT_FALSE(Settings::Get().popupHelpEnabled);
}

// The window is centred in what the screen leaves over: 640 by 480 on 1280 by 1024 gives (1280 -
// 640) / 2 = 320 and (1024 - 480) / 2 = 272. A size larger than the screen shrinks to it and
// starts at 0, 0.
TEST(KretdSettings, PlacesTheWindowInsideTheScreenAndAtLeast640By480)
{
    const std::tuple<Size, Size, Size, Point> cases[] = {
        {{600, 400}, {1280, 1024}, {640, 480}, {320, 272}},
        {{2000, 1500}, {1280, 1024}, {1280, 1024}, {0, 0}},
        {{800, 600}, {1280, 1024}, {800, 600}, {240, 212}},
    };
    for (const auto& [wanted, screen, size, position] : cases) {
        WindowPlacement placement;
        ClampWindowSize(placement, wanted, screen);
        EXPECT_EQ(placement.clientSize, size);
        EXPECT_EQ(placement.fullScreenSize, size);
        EXPECT_EQ(placement.position, position);
    }
}

TEST(KretdSettings, FullScreenResolutionIsOneOfThree)
{
    // 1024x600 still gives 1024 by 768, while an unsupported width or empty text falls back to 640
    // by 480.
    const std::pair<const char*, Size> cases[] = {
        {"800x600", {800, 600}}, {"1024x600", {1024, 768}}, {"1280x1024", {640, 480}}, {"", {640, 480}}};
    for (const auto& [text, size] : cases)
        EXPECT_EQ(ParseFullScreenResolution(text), size) << text;
}
