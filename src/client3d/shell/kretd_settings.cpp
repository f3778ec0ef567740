/*
 * Puts together the settings schema and works out window sizes. The schema joins `client`'s shared
 * tables, less the names listed as unknown, with this program's own rows; where both have a key,
 * the own row wins. On/off and number options are constant tables in a fixed order, while keys,
 * colours, fonts and texts are filtered once, on the first request, and kept. The size functions
 * hold no state and work from their arguments alone.
 */
#include "client3d/shell/kretd_settings.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "settings/option_rows.h"
#include "settings/value_forms.h"

namespace {

// Serves two filters: `MakeKeyTable` drops these from the keys, and `WithoutUnknown` drops them
// from the colour, font and text options.
constexpr std::string_view kUnknownKeys[] = {
    "AllowWindowResize",
    "AltKeyModNum",
    "AutoCastSpellTarget",
    "BuffIconsGumpMinMinorAxisSize",
    "BuffIconsGumpOrientation",
    "ChatAntiAlias",
    "ChatSpaceWidth",
    "CombatMusic",
    "CurrentStatusGump",
    "FrameSkipping",
    "GDIFullScreen",
    "Mouse",
    "NewbieDesktop",
    "OmitBlood",
    "PageFlip",
    "ProfileColor1",
    "ProfileColor2",
    "ShowBuffIconsGumpAtStartup",
    "Sound8Bit",
    "ToolTipFont",
    "use565",
};

/// `client` turns popup help off for any value of the key; here it says on or off.
void ParsePopupHelpEnabled(Settings& settings, std::string_view value)
{
    // Enabled and shown both take the value, so "off" clears the two together. The decided flag is
    // set either way: a line that says off is a decision too.
    settings.popupHelpEnabled = settings.popupHelpShown = SaysTrue(value);
    settings.popupHelpDecided = true;
}

/// Where a name is also in `client`'s table, this row takes the place of that one.
constexpr ConfigKeyEntry kOwnKeys[] = {
    {"PopupHelpEnabled", ConfigKey::PopupHelpEnabled, ParsePopupHelpEnabled},
    {"FPSCountermeasureThreshold", ConfigKey::FPSCountermeasureThreshold,
     Number<&Settings::fpsCountermeasureThreshold>},
    {"ForceModulate", ConfigKey::ForceModulate, OnOff<&Settings::forceModulate>},
    {"InterfaceFadeScale", ConfigKey::InterfaceFadeScale, Number<&Settings::interfaceFadeScale, 0, 400>},
    {"LockPaperdollAnim", ConfigKey::LockPaperdollAnim, OnOff<&Settings::lockPaperdollAnim>},
    {"LogErrors", ConfigKey::LogErrors, OnOff<&Settings::logErrors>},
    {"LowQualityShadows", ConfigKey::LowQualityShadows, OnOff<&Settings::lowQualityShadows>},
    {"LowQualityTextures", ConfigKey::LowQualityTextures, OnOff<&Settings::lowQualityTextures>},
    {"MipMapping", ConfigKey::MipMapping, OnOff<&Settings::mipMapping>},
    {"ModelBrightness", ConfigKey::ModelBrightness, Number<&Settings::modelBrightness>},
    {"ParticleDensity", ConfigKey::ParticleDensity, Number<&Settings::particleDensity>},
    {"RetroContainers", ConfigKey::RetroContainers, OnOff<&Settings::retroContainers>},
    {"ScreenShakeEffects", ConfigKey::ScreenShakeEffects, OnOff<&Settings::screenShakeEffects>},
    {"Shadows", ConfigKey::Shadows, OnOff<&Settings::shadows>},
    {"SmallShopItems", ConfigKey::SmallShopItems, OnOff<&Settings::smallShopItems>},
    {"SwayingTrees", ConfigKey::SwayingTrees, OnOff<&Settings::swayingTrees>},
    {"TextureSizes", ConfigKey::TextureSizes, Text<&Settings::textureSizes>},
};

using enum ConfigKey;

// The place of each row comes from `kOnOffOrder`, not from the order here. It decides what a
// shortened name means: "LowQuality" reaches LowQualityTextures, which stands there before
// LowQualityShadows. A new option needs a row here and a place in that list.
constexpr OptionEntry<bool> kOwnOnOff[] = {
    {"Shadows", Shadows, &Settings::shadows},
    {"ForceModulate", ForceModulate, &Settings::forceModulate},
    {"SmallShopItems", SmallShopItems, &Settings::smallShopItems},
    {"LogErrors", LogErrors, &Settings::logErrors},
    {"RetroContainers", RetroContainers, &Settings::retroContainers},
    {"MipMapping", MipMapping, &Settings::mipMapping},
    {"LowQualityTextures", LowQualityTextures, &Settings::lowQualityTextures},
    {"LowQualityShadows", LowQualityShadows, &Settings::lowQualityShadows},
    {"SwayingTrees", SwayingTrees, &Settings::swayingTrees},
    {"ScreenShakeEffects", ScreenShakeEffects, &Settings::screenShakeEffects},
};

// As with the on/off rows, a new number also needs its place in `kNumbersOrder`.
constexpr OptionEntry<int> kOwnNumbers[] = {
    {"ParticleDensity", ParticleDensity, &Settings::particleDensity},
    {"InterfaceFadeScale", InterfaceFadeScale, &Settings::interfaceFadeScale},
    {"FPSCountermeasureThreshold", FPSCountermeasureThreshold, &Settings::fpsCountermeasureThreshold},
    {"ModelBrightness", ModelBrightness, &Settings::modelBrightness},
};

// The order matters: a name also matches the first row that it is the beginning of.
// clang-format off
constexpr ConfigKey kOnOffOrder[] = {
    Sound, Music, Footsteps, AllowPathfind, HoldTabForCombat, OffsetGumps, AutoArrangeMinimized,
    AssumePlayAsGhost, UseCircleTrans, ScaleBarkTimes, NotorietyQuery, ShowIntroAnim, OrderCacheOnStartup,
    SaveJournal, JournalSaveUnicode, RememberAcctPW, GlobalQueue, FilterPWOn, ObscenityFilter, UseToolTips,
    PopupHelpEnabled, PopupHelpSticky, PopupHelpPersistant, TranslationServer, TranslationServerAutomatic,
    ShadedFonts, ShowIncomingNames, StatReport, DarkNights, AlwaysRun, TreeCanopies, Desolation, Shadows,
    ColoredLighting, ForceModulate, SmallShopItems, LogErrors, MouseThread, ColorOutOfRange, ObjectHandles,
    RetroContainers, ShiftForContext, MipMapping, LowQualityTextures, LowQualityShadows, FullScreen,
    DisableMenubar, ItemPropsIcon, SwayingTrees, ScreenShakeEffects, CollectMetrics, IgnoreGuildChat,
    IgnoreAllianceChat};
// clang-format on
constexpr auto kOnOff = OrderedOptionRows<bool>(SharedOptionRows::kOnOff, kOwnOnOff, kOnOffOrder);

/// Their change waits for the options window to apply it.
constexpr ConfigKey kPendingOrder[] = {ReverseSpeakers, UnicodeSpeech, EnableMessenger, KRMessengerPing};
// The own rows are left empty because all four of these come from the shared table.
constexpr auto kPending = OrderedOptionRows<bool>(SharedOptionRows::kOnOff, {}, kPendingOrder);

// clang-format off
constexpr ConfigKey kNumbersOrder[] = {
    SkillReportDiff, SoundVol, MusicVol, BarkTimeModifier, CircleTransRadius, ToolTipPreDelay,
    PopupHelpPreDelay, ParticleDensity, InterfaceFadeScale, QuestionFlags, FPSCountermeasureThreshold,
    ModelBrightness, HouseCacheSize};
// clang-format on
constexpr auto kNumbers = OrderedOptionRows<int>(SharedOptionRows::kNumbers, kOwnNumbers, kNumbersOrder);

// Compares whole names without regard to case: "mouse" is unknown through "Mouse", but
// "MouseThread" is not.
bool IsUnknownToKretd(std::string_view name)
{
    return std::ranges::any_of(kUnknownKeys, [name](std::string_view unknown) { return EqualsNoCase(unknown, name); });
}

bool IsOwnKey(std::string_view name)
{
    return std::ranges::any_of(kOwnKeys, [name](const ConfigKeyEntry& own) { return EqualsNoCase(own.name, name); });
}

// Leaves one row for each name that is both shared and own. `PopupHelpEnabled`, for one, ends up
// only with the parser above, even if the shared table has a row for it.
std::vector<ConfigKeyEntry> MakeKeyTable()
{
    std::vector<ConfigKeyEntry> keys;
    for (const ConfigKeyEntry& entry : ClientConfigKeys())
        if (!IsUnknownToKretd(entry.name) && !IsOwnKey(entry.name))
            keys.push_back(entry);
    keys.insert(keys.end(), std::begin(kOwnKeys), std::end(kOwnKeys));
    return keys;
}

// Copies the rows that remain in their old order, so a shortened name still meets them in the same
// sequence. The on/off and number tables need no such pass, since their order lists name the rows
// that are wanted.
template <class T>
std::vector<OptionEntry<T>> WithoutUnknown(std::span<const OptionEntry<T>> rows)
{
    std::vector<OptionEntry<T>> known;
    for (const OptionEntry<T>& row : rows)
        if (!IsUnknownToKretd(row.name))
            known.push_back(row);
    return known;
}

} // namespace

std::span<const std::string_view> KeysUnknownToKretd()
{
    return kUnknownKeys;
}

SettingsSchema KretdSettingsSchema()
{
    // Static, so the tables are built on the first call and outlive every schema handed out.
    // `client` must come before the three filtered lists that read it.
    static const std::vector<ConfigKeyEntry> keys = MakeKeyTable();
    static const OptionTables client = ClientOptionTables();
    static const auto colors = WithoutUnknown(client.colors);
    static const auto fonts = WithoutUnknown(client.fonts);
    static const auto texts = WithoutUnknown(client.texts);
    // The option tables are filled by position, so their order must match the fields of
    // `OptionTables`; the empty braces give one kind no rows.
    return {keys, {kOnOff, kPending, colors, kNumbers, fonts, {}, texts}};
}

Size ClampClientSize(Size wanted, Size screen)
{
    // The smallest size is applied last and so wins over the screen. Wanting 1600 x 500 on a 1280
    // x 1024 screen gives 1280 x 480; on a screen smaller than 640 x 480 the result is still 640 x
    // 480. `std::clamp` would not allow that case, with its upper bound below its lower.
    return {std::max(kSmallestClientSize.width, std::min(wanted.width, screen.width)),
            std::max(kSmallestClientSize.height, std::min(wanted.height, screen.height))};
}

void ClampWindowSize(WindowPlacement& placement, Size wanted, Size screen)
{
    const Size size = ClampClientSize(wanted, screen);
    placement.clientSize = placement.fullScreenSize = size;
    // 800 x 600 on a 1280 x 1024 screen lands at (240, 212). When the screen is smaller than the
    // window the place turns negative: a width of 600 gives -20. The maximized flag is left alone.
    placement.position = {(screen.width - size.width) / 2, (screen.height - size.height) / 2};
}

Size ParseFullScreenResolution(std::string_view text)
{
    // Reading stops at the first character that is no digit, so "800x999" counts as 800 and the
    // height is never looked at. Text that is empty, starts with a space or holds too large a
    // number leaves the 640 in place.
    int width = 640;
    std::from_chars(text.data(), text.data() + text.size(), width);
    switch (width) {
    case 800:
        return {800, 600};
    case 1024:
        return {1024, 768};
    default:
        return {640, 480};
    }
}
