// The options of `client`. The order matters: a name also matches the first row that it is the beginning of.
#include "settings/option_rows.h"
#include "settings/settings.h"
#include "settings/settings_tables.h"

namespace {

// Marks a row whose number is a hue: `FormatOptionBlock` writes it as a plain decimal number,
// while an unmarked colour goes through `FormatConfigColor`.
constexpr bool kHue = true;

using enum ConfigKey;

// A pool to draw from, not a table: a row takes effect only once its key stands in one of the two
// order lists below. The first five rows go to the ordinary options and the last four, from
// Sound8Bit on, to the restart-only ones.
constexpr OptionEntry<bool> kOwnOnOff[] = {
    {"FrameSkipping", FrameSkipping, &Settings::frameSkipping},
    {"NewbieDesktop", NewbieDesktop, &Settings::newbieDesktop},
    {"CombatMusic", CombatMusic, &Settings::combatMusic},
    {"ReduceFramerate", ReduceFramerate, &Settings::reduceFramerate},
    {"CurrentStatusGump", CurrentStatusGump, &Settings::currentStatusGump},
    {"Sound8Bit", Sound8Bit, &Settings::sound8Bit},
    {"PageFlip", PageFlip, &Settings::pageFlip},
    {"GDIFullScreen", GDIFullScreen, &Settings::gdiFullScreen},
    {"Use565", Use565, &Settings::use565},
};

// clang-format off
constexpr ConfigKey kOnOffOrder[] = {
    Sound, Music, Footsteps, AllowPathfind, HoldTabForCombat, OffsetGumps, AutoArrangeMinimized,
    AssumePlayAsGhost, UseCircleTrans, ScaleBarkTimes, FrameSkipping, NotorietyQuery, ShowIntroAnim,
    OrderCacheOnStartup, SaveJournal, JournalSaveUnicode, RememberAcctPW, GlobalQueue, FilterPWOn,
    ObscenityFilter, FullScreen, UseToolTips, PopupHelpEnabled, PopupHelpSticky, PopupHelpPersistant,
    TranslationServer, TranslationServerAutomatic, ColoredLighting, ShadedFonts, ShowIncomingNames, StatReport,
    DarkNights, AlwaysRun, NewbieDesktop, TreeCanopies, Desolation, CombatMusic, ColorOutOfRange,
    ShiftForContext, DisableMenubar, ItemPropsIcon, CollectMetrics, ObjectHandles, IgnoreGuildChat,
    IgnoreAllianceChat, ReduceFramerate, CurrentStatusGump};
// clang-format on
constexpr auto kOnOff = OrderedOptionRows<bool>(SharedOptionRows::kOnOff, kOwnOnOff, kOnOffOrder);

// These options are found under their name with a '$' added, and a change to one waits in
// `PendingOptions`. None of these keys is in `kOnOffOrder`; a key in both lists could be changed
// both at once and with a delay. The order counts here too: "U$" finds UnicodeSpeech, since it
// stands before Use565.
constexpr ConfigKey kRestartOnlyOrder[] = {Sound8Bit,     ReverseSpeakers, UnicodeSpeech,   MouseThread,    PageFlip,
                                           GDIFullScreen, Use565,          EnableMessenger, KRMessengerPing};
constexpr auto kRestartOnly = OrderedOptionRows<bool>(SharedOptionRows::kOnOff, kOwnOnOff, kRestartOnlyOrder);

// A shorter name must stand above a longer one that begins with it. If ChatColorTextBackground
// came before ChatColorText, asking for "ChatColorText" would find the background. The same holds
// for ChatColorInput and ChatColorInputBackground.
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

// A view of the shared array, neither copied nor reordered, so a row added or moved there changes
// `client` too.
constexpr std::span<const OptionEntry<int>> kNumbers = SharedOptionRows::kNumbers;

// `Defaults` sets the first two to 0 for an East Asian language, so whether their values are
// written to the file can depend on the language.
constexpr OptionEntry<int> kFonts[] = {
    {"ChatFontNumber", ConfigKey::ChatFontNumber, &Settings::chatFontNumber},
    {"BarkFontNumber", ConfigKey::BarkFontNumber, &Settings::barkFontNumber},
    {"PopupHelpTextFont", ConfigKey::PopupHelpTextFont, &Settings::popupHelpTextFont},
    {"ToolTipFont", ConfigKey::ToolTipFont, &Settings::toolTipFont},
};

// `FormatOptionBlock` writes these rows even when they have their default values. All are ints, so
// ShowBuffIconsGumpAtStartup is read and written as a number, not as on or off.
constexpr OptionEntry<int> kBuffIcons[] = {
    {"BuffIconsGumpOrientation", ConfigKey::BuffIconsGumpOrientation, &Settings::buffIconsGumpOrientation},
    {"BuffIconsGumpMinMinorAxisSize", ConfigKey::BuffIconsGumpMinMinorAxisSize,
     &Settings::buffIconsGumpMinMinorAxisSize},
    {"ShowBuffIconsGumpAtStartup", ConfigKey::ShowBuffIconsGumpAtStartup, &Settings::showBuffIconsGumpAtStartup},
};

// The rows hold pointers to members and no option values, so the table can be constexpr although
// the options are `std::string`. `SetTextOption` does extra work for the rows other than Language,
// which it recognises by their full names.
constexpr OptionEntry<std::string> kTexts[] = {
    {"FullScreenRes", ConfigKey::FullScreenRes, &Settings::fullScreenRes},
    {"GamePlayWindowSize", ConfigKey::GamePlayWindowSize, &Settings::gamePlayWindowSize},
    {"Language", ConfigKey::Language, &Settings::language},
    {"ItemPropsMode", ConfigKey::ItemPropsMode, &Settings::itemPropsMode},
};

} // namespace

// The result consists of views over the arrays above, which have static storage, so it may be
// copied and kept while the program runs.
OptionTables ClientOptionTables()
{
    // The order must be that of the members of `OptionTables`. Several tables have the same row
    // type, so swapping `kOnOff` with `kRestartOnly`, or `kColors` with `kFonts`, would still
    // compile and send names to the wrong table.
    return {kOnOff, kRestartOnly, kColors, kNumbers, kFonts, kBuffIcons, kTexts};
}
