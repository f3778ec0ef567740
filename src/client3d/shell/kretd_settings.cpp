#include "client3d/shell/kretd_settings.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "settings/value_forms.h"

namespace {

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

constexpr ConfigKeyEntry kOwnKeys[] = {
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

// The order matters: a name also matches the first row that it is the beginning of.
constexpr OptionEntry<bool> kOnOff[] = {
    {"Sound", ConfigKey::Sound, &Settings::sound},
    {"Music", ConfigKey::Music, &Settings::music},
    {"Footsteps", ConfigKey::Footsteps, &Settings::footsteps},
    {"AllowPathfind", ConfigKey::AllowPathfind, &Settings::allowPathfind},
    {"HoldTabForCombat", ConfigKey::HoldTabForCombat, &Settings::holdTabForCombat},
    {"OffsetGumps", ConfigKey::OffsetGumps, &Settings::offsetGumps},
    {"AutoArrangeMinimized", ConfigKey::AutoArrangeMinimized, &Settings::autoArrangeMinimized},
    {"AssumePlayAsGhost", ConfigKey::AssumePlayAsGhost, &Settings::assumePlayAsGhost},
    {"UseCircleTrans", ConfigKey::UseCircleTrans, &Settings::useCircleTrans},
    {"ScaleBarkTimes", ConfigKey::ScaleBarkTimes, &Settings::scaleBarkTimes},
    {"NotorietyQuery", ConfigKey::NotorietyQuery, &Settings::notorietyQuery},
    {"ShowIntroAnim", ConfigKey::ShowIntroAnim, &Settings::showIntroAnim},
    {"OrderCacheOnStartup", ConfigKey::OrderCacheOnStartup, &Settings::orderCacheOnStartup},
    {"SaveJournal", ConfigKey::SaveJournal, &Settings::saveJournal},
    {"JournalSaveUnicode", ConfigKey::JournalSaveUnicode, &Settings::journalSaveUnicode},
    {"RememberAcctPW", ConfigKey::RememberAcctPW, &Settings::rememberAcctPw},
    {"GlobalQueue", ConfigKey::GlobalQueue, &Settings::globalQueue},
    {"FilterPWOn", ConfigKey::FilterPWOn, &Settings::filterPwOn},
    {"ObscenityFilter", ConfigKey::ObscenityFilter, &Settings::obscenityFilter},
    {"UseToolTips", ConfigKey::UseToolTips, &Settings::useToolTips},
    {"PopupHelpEnabled", ConfigKey::PopupHelpEnabled, &Settings::popupHelpEnabled},
    {"PopupHelpSticky", ConfigKey::PopupHelpSticky, &Settings::popupHelpSticky},
    {"PopupHelpPersistant", ConfigKey::PopupHelpPersistant, &Settings::popupHelpPersistant},
    {"TranslationServer", ConfigKey::TranslationServer, &Settings::translationServer},
    {"TranslationServerAutomatic", ConfigKey::TranslationServerAutomatic, &Settings::translationServerAutomatic},
    {"ShadedFonts", ConfigKey::ShadedFonts, &Settings::shadedFonts},
    {"ShowIncomingNames", ConfigKey::ShowIncomingNames, &Settings::showIncomingNames},
    {"StatReport", ConfigKey::StatReport, &Settings::statReport},
    {"DarkNights", ConfigKey::DarkNights, &Settings::darkNights},
    {"AlwaysRun", ConfigKey::AlwaysRun, &Settings::alwaysRun},
    {"TreeCanopies", ConfigKey::TreeCanopies, &Settings::treeCanopies},
    {"Desolation", ConfigKey::Desolation, &Settings::desolation},
    {"Shadows", ConfigKey::Shadows, &Settings::shadows},
    {"ColoredLighting", ConfigKey::ColoredLighting, &Settings::coloredLighting},
    {"ForceModulate", ConfigKey::ForceModulate, &Settings::forceModulate},
    {"SmallShopItems", ConfigKey::SmallShopItems, &Settings::smallShopItems},
    {"LogErrors", ConfigKey::LogErrors, &Settings::logErrors},
    {"MouseThread", ConfigKey::MouseThread, &Settings::mouseThread},
    {"ColorOutOfRange", ConfigKey::ColorOutOfRange, &Settings::colorOutOfRange},
    {"ObjectHandles", ConfigKey::ObjectHandles, &Settings::objectHandles},
    {"RetroContainers", ConfigKey::RetroContainers, &Settings::retroContainers},
    {"ShiftForContext", ConfigKey::ShiftForContext, &Settings::shiftForContext},
    {"MipMapping", ConfigKey::MipMapping, &Settings::mipMapping},
    {"LowQualityTextures", ConfigKey::LowQualityTextures, &Settings::lowQualityTextures},
    {"LowQualityShadows", ConfigKey::LowQualityShadows, &Settings::lowQualityShadows},
    {"FullScreen", ConfigKey::FullScreen, &Settings::fullScreen},
    {"DisableMenubar", ConfigKey::DisableMenubar, &Settings::disableMenubar},
    {"ItemPropsIcon", ConfigKey::ItemPropsIcon, &Settings::itemPropsIcon},
    {"SwayingTrees", ConfigKey::SwayingTrees, &Settings::swayingTrees},
    {"ScreenShakeEffects", ConfigKey::ScreenShakeEffects, &Settings::screenShakeEffects},
    {"CollectMetrics", ConfigKey::CollectMetrics, &Settings::collectMetrics},
    {"IgnoreGuildChat", ConfigKey::IgnoreGuildChat, &Settings::ignoreGuildChat},
    {"IgnoreAllianceChat", ConfigKey::IgnoreAllianceChat, &Settings::ignoreAllianceChat},
};

/// Their change waits for the options window to apply it.
constexpr OptionEntry<bool> kPending[] = {
    {"ReverseSpeakers", ConfigKey::ReverseSpeakers, &Settings::reverseSpeakers},
    {"UnicodeSpeech", ConfigKey::UnicodeSpeech, &Settings::unicodeSpeech},
    {"EnableMessenger", ConfigKey::EnableMessenger, &Settings::enableMessenger},
    {"KRMessengerPing", ConfigKey::KRMessengerPing, &Settings::krMessengerPing},
};

constexpr OptionEntry<int> kNumbers[] = {
    {"SkillReportDiff", ConfigKey::SkillReportDiff, &Settings::skillReportDiff},
    {"SoundVol", ConfigKey::SoundVol, &Settings::soundVol},
    {"MusicVol", ConfigKey::MusicVol, &Settings::musicVol},
    {"BarkTimeModifier", ConfigKey::BarkTimeModifier, &Settings::barkTimeModifier},
    {"CircleTransRadius", ConfigKey::CircleTransRadius, &Settings::circleTransRadius},
    {"ToolTipPreDelay", ConfigKey::ToolTipPreDelay, &Settings::toolTipPreDelay},
    {"PopupHelpPreDelay", ConfigKey::PopupHelpPreDelay, &Settings::popupHelpPreDelay},
    {"ParticleDensity", ConfigKey::ParticleDensity, &Settings::particleDensity},
    {"InterfaceFadeScale", ConfigKey::InterfaceFadeScale, &Settings::interfaceFadeScale},
    {"QuestionFlags", ConfigKey::QuestionFlags, &Settings::questionFlags},
    {"FPSCountermeasureThreshold", ConfigKey::FPSCountermeasureThreshold, &Settings::fpsCountermeasureThreshold},
    {"ModelBrightness", ConfigKey::ModelBrightness, &Settings::modelBrightness},
    {"HouseCacheSize", ConfigKey::HouseCacheSize, &Settings::houseCacheSize},
};

bool IsUnknownToKretd(std::string_view name)
{
    return std::ranges::any_of(kUnknownKeys, [name](std::string_view unknown) { return EqualsNoCase(unknown, name); });
}

std::vector<ConfigKeyEntry> MakeKeyTable()
{
    std::vector<ConfigKeyEntry> keys;
    for (const ConfigKeyEntry& entry : ClientConfigKeys())
        if (!IsUnknownToKretd(entry.name))
            keys.push_back(entry);
    keys.insert(keys.end(), std::begin(kOwnKeys), std::end(kOwnKeys));
    return keys;
}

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
    static const std::vector<ConfigKeyEntry> keys = MakeKeyTable();
    static const OptionTables client = ClientOptionTables();
    static const auto colors = WithoutUnknown(client.colors);
    static const auto fonts = WithoutUnknown(client.fonts);
    static const auto texts = WithoutUnknown(client.texts);
    return {keys, {kOnOff, kPending, colors, kNumbers, fonts, {}, texts}};
}

Size ClampClientSize(Size wanted, Size screen)
{
    return {std::max(kSmallestClientSize.width, std::min(wanted.width, screen.width)),
            std::max(kSmallestClientSize.height, std::min(wanted.height, screen.height))};
}

void ClampWindowSize(WindowPlacement& placement, Size wanted, Size screen)
{
    const Size size = ClampClientSize(wanted, screen);
    placement.clientSize = placement.fullScreenSize = size;
    placement.position = {(screen.width - size.width) / 2, (screen.height - size.height) / 2};
}

Size ParseFullScreenResolution(std::string_view text)
{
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
