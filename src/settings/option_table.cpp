// The options of `client`. The order matters: a name also matches the first row that it is the beginning of.
#include "settings/settings.h"
#include "settings/settings_tables.h"

namespace {

constexpr bool kHue = true;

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
    {"FrameSkipping", ConfigKey::FrameSkipping, &Settings::frameSkipping},
    {"NotorietyQuery", ConfigKey::NotorietyQuery, &Settings::notorietyQuery},
    {"ShowIntroAnim", ConfigKey::ShowIntroAnim, &Settings::showIntroAnim},
    {"OrderCacheOnStartup", ConfigKey::OrderCacheOnStartup, &Settings::orderCacheOnStartup},
    {"SaveJournal", ConfigKey::SaveJournal, &Settings::saveJournal},
    {"JournalSaveUnicode", ConfigKey::JournalSaveUnicode, &Settings::journalSaveUnicode},
    {"RememberAcctPW", ConfigKey::RememberAcctPW, &Settings::rememberAcctPw},
    {"GlobalQueue", ConfigKey::GlobalQueue, &Settings::globalQueue},
    {"FilterPWOn", ConfigKey::FilterPWOn, &Settings::filterPwOn},
    {"ObscenityFilter", ConfigKey::ObscenityFilter, &Settings::obscenityFilter},
    {"FullScreen", ConfigKey::FullScreen, &Settings::fullScreen},
    {"UseToolTips", ConfigKey::UseToolTips, &Settings::useToolTips},
    {"PopupHelpEnabled", ConfigKey::PopupHelpEnabled, &Settings::popupHelpEnabled},
    {"PopupHelpSticky", ConfigKey::PopupHelpSticky, &Settings::popupHelpSticky},
    {"PopupHelpPersistant", ConfigKey::PopupHelpPersistant, &Settings::popupHelpPersistant},
    {"TranslationServer", ConfigKey::TranslationServer, &Settings::translationServer},
    {"TranslationServerAutomatic", ConfigKey::TranslationServerAutomatic, &Settings::translationServerAutomatic},
    {"ColoredLighting", ConfigKey::ColoredLighting, &Settings::coloredLighting},
    {"ShadedFonts", ConfigKey::ShadedFonts, &Settings::shadedFonts},
    {"ShowIncomingNames", ConfigKey::ShowIncomingNames, &Settings::showIncomingNames},
    {"StatReport", ConfigKey::StatReport, &Settings::statReport},
    {"DarkNights", ConfigKey::DarkNights, &Settings::darkNights},
    {"AlwaysRun", ConfigKey::AlwaysRun, &Settings::alwaysRun},
    {"NewbieDesktop", ConfigKey::NewbieDesktop, &Settings::newbieDesktop},
    {"TreeCanopies", ConfigKey::TreeCanopies, &Settings::treeCanopies},
    {"Desolation", ConfigKey::Desolation, &Settings::desolation},
    {"CombatMusic", ConfigKey::CombatMusic, &Settings::combatMusic},
    {"ColorOutOfRange", ConfigKey::ColorOutOfRange, &Settings::colorOutOfRange},
    {"ShiftForContext", ConfigKey::ShiftForContext, &Settings::shiftForContext},
    {"DisableMenubar", ConfigKey::DisableMenubar, &Settings::disableMenubar},
    {"ItemPropsIcon", ConfigKey::ItemPropsIcon, &Settings::itemPropsIcon},
    {"CollectMetrics", ConfigKey::CollectMetrics, &Settings::collectMetrics},
    {"ObjectHandles", ConfigKey::ObjectHandles, &Settings::objectHandles},
    {"IgnoreGuildChat", ConfigKey::IgnoreGuildChat, &Settings::ignoreGuildChat},
    {"IgnoreAllianceChat", ConfigKey::IgnoreAllianceChat, &Settings::ignoreAllianceChat},
    {"ReduceFramerate", ConfigKey::ReduceFramerate, &Settings::reduceFramerate},
    {"CurrentStatusGump", ConfigKey::CurrentStatusGump, &Settings::currentStatusGump},
};

constexpr OptionEntry<bool> kRestartOnly[] = {
    {"Sound8Bit", ConfigKey::Sound8Bit, &Settings::sound8Bit},
    {"ReverseSpeakers", ConfigKey::ReverseSpeakers, &Settings::reverseSpeakers},
    {"UnicodeSpeech", ConfigKey::UnicodeSpeech, &Settings::unicodeSpeech},
    {"MouseThread", ConfigKey::MouseThread, &Settings::mouseThread},
    {"PageFlip", ConfigKey::PageFlip, &Settings::pageFlip},
    {"GDIFullScreen", ConfigKey::GDIFullScreen, &Settings::gdiFullScreen},
    {"Use565", ConfigKey::Use565, &Settings::use565},
    {"EnableMessenger", ConfigKey::EnableMessenger, &Settings::enableMessenger},
    {"KRMessengerPing", ConfigKey::KRMessengerPing, &Settings::krMessengerPing},
};

constexpr OptionEntry<int> kColors[] = {
    {"ChatColorInput", ConfigKey::ChatColorInput, &Settings::chatColorInput},
    {"ChatColorMenuOption", ConfigKey::ChatColorMenuOption, &Settings::chatColorMenuOption},
    {"ChatColorName", ConfigKey::ChatColorName, &Settings::chatColorName},
    {"ChatColorText", ConfigKey::ChatColorText, &Settings::chatColorText},
    {"ChatColorMutedName", ConfigKey::ChatColorMutedName, &Settings::chatColorMutedName},
    {"ChatColorMutedText", ConfigKey::ChatColorMutedText, &Settings::chatColorMutedText},
    {"ChatColorOpsName", ConfigKey::ChatColorOpsName, &Settings::chatColorOpsName},
    {"ChatColorOpsText", ConfigKey::ChatColorOpsText, &Settings::chatColorOpsText},
    {"ChatColorSelfName", ConfigKey::ChatColorSelfName, &Settings::chatColorSelfName},
    {"ChatColorSelfText", ConfigKey::ChatColorSelfText, &Settings::chatColorSelfText},
    {"ChatColorSystemMessage", ConfigKey::ChatColorSystemMessage, &Settings::chatColorSystemMessage},
    {"ChatColorTextBackground", ConfigKey::ChatColorTextBackground, &Settings::chatColorTextBackground},
    {"ChatColorInputBackground", ConfigKey::ChatColorInputBackground, &Settings::chatColorInputBackground},
    {"ChatColorUserListBackground", ConfigKey::ChatColorUserListBackground, &Settings::chatColorUserListBackground},
    {"ChatColorConferenceMenuBackground", ConfigKey::ChatColorConferenceMenuBackground,
     &Settings::chatColorConferenceMenuBackground},
    {"ChatColorCommandMenuBackground", ConfigKey::ChatColorCommandMenuBackground,
     &Settings::chatColorCommandMenuBackground},
    {"ChatColorDialogBackground", ConfigKey::ChatColorDialogBackground, &Settings::chatColorDialogBackground},
    {"ToolTipTextColor", ConfigKey::ToolTipTextColor, &Settings::toolTipTextColor},
    {"HighlightColorInnocent", ConfigKey::HighlightColorInnocent, &Settings::highlightColorInnocent, kHue},
    {"HighlightColorFriend", ConfigKey::HighlightColorFriend, &Settings::highlightColorFriend, kHue},
    {"HighlightColorCanAttack", ConfigKey::HighlightColorCanAttack, &Settings::highlightColorCanAttack, kHue},
    {"HighlightColorCriminal", ConfigKey::HighlightColorCriminal, &Settings::highlightColorCriminal, kHue},
    {"HighlightColorEnemy", ConfigKey::HighlightColorEnemy, &Settings::highlightColorEnemy, kHue},
    {"HighlightColorMurderer", ConfigKey::HighlightColorMurderer, &Settings::highlightColorMurderer, kHue},
    {"PopupHelpTextColor", ConfigKey::PopupHelpTextColor, &Settings::popupHelpTextColor},
    {"PartyMessageColor", ConfigKey::PartyMessageColor, &Settings::partyMessageColor, kHue},
    {"GuildChatColor", ConfigKey::GuildChatColor, &Settings::guildChatColor, kHue},
    {"AllianceChatColor", ConfigKey::AllianceChatColor, &Settings::allianceChatColor, kHue},
};

constexpr OptionEntry<int> kNumbers[] = {
    {"SkillReportDiff", ConfigKey::SkillReportDiff, &Settings::skillReportDiff},
    {"SoundVol", ConfigKey::SoundVol, &Settings::soundVol},
    {"MusicVol", ConfigKey::MusicVol, &Settings::musicVol},
    {"BarkTimeModifier", ConfigKey::BarkTimeModifier, &Settings::barkTimeModifier},
    {"CircleTransRadius", ConfigKey::CircleTransRadius, &Settings::circleTransRadius},
    {"ToolTipPreDelay", ConfigKey::ToolTipPreDelay, &Settings::toolTipPreDelay},
    {"PopupHelpPreDelay", ConfigKey::PopupHelpPreDelay, &Settings::popupHelpPreDelay},
    {"QuestionFlags", ConfigKey::QuestionFlags, &Settings::questionFlags},
    {"HouseCacheSize", ConfigKey::HouseCacheSize, &Settings::houseCacheSize},
};

constexpr OptionEntry<int> kFonts[] = {
    {"ChatFontNumber", ConfigKey::ChatFontNumber, &Settings::chatFontNumber},
    {"BarkFontNumber", ConfigKey::BarkFontNumber, &Settings::barkFontNumber},
    {"PopupHelpTextFont", ConfigKey::PopupHelpTextFont, &Settings::popupHelpTextFont},
    {"ToolTipFont", ConfigKey::ToolTipFont, &Settings::toolTipFont},
};

constexpr OptionEntry<int> kBuffIcons[] = {
    {"BuffIconsGumpOrientation", ConfigKey::BuffIconsGumpOrientation, &Settings::buffIconsGumpOrientation},
    {"BuffIconsGumpMinMinorAxisSize", ConfigKey::BuffIconsGumpMinMinorAxisSize,
     &Settings::buffIconsGumpMinMinorAxisSize},
    {"ShowBuffIconsGumpAtStartup", ConfigKey::ShowBuffIconsGumpAtStartup, &Settings::showBuffIconsGumpAtStartup},
};

constexpr OptionEntry<std::string> kTexts[] = {
    {"FullScreenRes", ConfigKey::FullScreenRes, &Settings::fullScreenRes},
    {"GamePlayWindowSize", ConfigKey::GamePlayWindowSize, &Settings::gamePlayWindowSize},
    {"Language", ConfigKey::Language, &Settings::language},
    {"ItemPropsMode", ConfigKey::ItemPropsMode, &Settings::itemPropsMode},
};

} // namespace

OptionTables ClientOptionTables()
{
    return {kOnOff, kRestartOnly, kColors, kNumbers, kFonts, kBuffIcons, kTexts};
}
