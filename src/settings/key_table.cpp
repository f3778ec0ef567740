// The key table of `client`, and the parsers of the keys whose values have a form of their own.
#include <cstdio>

#include "data/file_manager.h"
#include "settings/options.h"
#include "settings/server_address.h"
#include "settings/settings.h"
#include "settings/settings_tables.h"
#include "settings/value_forms.h"

namespace {

// This key carries two settings: page flipping and, through the word `gdi`, the GDI full screen.
// The second is only a fallback for a file without `GDIFullScreen`.
void ParsePageFlip(Settings& settings, std::string_view value)
{
    settings.pageFlip = SaysOn(value);
    // Once `GDIFullScreen` has been read, its answer stands. If it comes later, it overwrites what
    // is set here, so the order of the two lines does not matter. Until then a value other than
    // `gdi` sets the field to false, even after an earlier `PageFlip` line that had set it.
    if (!settings.gdiFullScreenSeen)
        settings.gdiFullScreen = EqualsNoCase(value, "gdi");
}

void ParseGdiFullScreen(Settings& settings, std::string_view value)
{
    settings.gdiFullScreen = SaysOn(value);
    // Tells `ParsePageFlip` to leave the field alone from now on. It is set whatever the value
    // says; otherwise a later `PageFlip` line with `gdi` would turn on what this key had turned
    // off.
    settings.gdiFullScreenSeen = true;
}

// Keeps the text as the file has it and the size that follows from it. The size in use is
// `gameWindowSize`, so the two must be set together, or the text and the window would disagree.
void ParseGameWindowSize(Settings& settings, std::string_view value)
{
    settings.gamePlayWindowSize = value;
    settings.gameWindowSize = GameWindowSizeOf(value);
}

// Text that names no known mode still replaces `itemPropsMode`, while `itemPropsDisplay` keeps the
// value it had. Go by the second where a valid mode is needed.
void ParseItemPropsMode(Settings& settings, std::string_view value)
{
    settings.itemPropsMode = value;
    settings.itemPropsDisplay = ItemPropsDisplayOf(value).value_or(settings.itemPropsDisplay);
}

// Text that parses as an address is used directly; only other text goes to the host lookup. What
// the lookup returns is stored as it comes, so an earlier `EditServer` value does not survive a
// later line.
void ParseEditServer(Settings& settings, std::string_view value)
{
    const auto address = ParseAddressWithPort(value);
    settings.editServer = address ? *address : ResolveHostWithPort(value);
}

// Unlike `ParseEditServer`, this takes addresses only and makes no lookup. Other text puts an
// empty `ServerAddress` in place of any earlier one.
void ParseUserCentral(Settings& settings, std::string_view value)
{
    settings.userCentral = ParseAddressWithPort(value).value_or(ServerAddress{});
}

// Text that is no address brings back the built-in default, taken from a fresh `SettingValues`,
// and not the value now in `settings`, which an earlier line may have changed.
void ParseTranslationAddress(Settings& settings, std::string_view value)
{
    settings.translationServerIpAddress =
        ParseAddressWithPort(value).value_or(SettingValues{}.translationServerIpAddress);
}

// Appends one entry per call, so repeated keys build a list in the order read, where most other
// keys overwrite. `Field` picks the list at compile time, which gives each list a plain function
// that fits the table. `StartsAtFirst` says whether the first entry becomes the current one.
template <auto Field, bool StartsAtFirst>
void AddServer(Settings& settings, std::string_view value)
{
    LoginServerList& list = settings.*Field;
    // Further servers are dropped without a message. The test is for equality, so it relies on
    // nothing having filled the list past the limit.
    if (list.entries.size() == LoginServerList::kMaxEntries)
        return;
    // An entry is given either an address or a host text, and the other part keeps its default.
    // The host is stored as written, so reading the list waits for no lookup.
    if (const auto address = ParseAddressWithPort(value))
        list.entries.push_back({.address = *address});
    else
        list.entries.push_back({.host = std::string(value)});
    // A negative `current` means that no server is chosen yet. The first login server moves it to
    // 0 and later ones leave it there, so after three servers it is still 0. The backup list
    // passes false, and its `current` is not touched here.
    if (StartsAtFirst && list.current < 0)
        list.current = 0;
}

// Reads a comma-separated list in which just the word `startup` matters. It writes the same field
// as `OrderCacheOnStartup`, so of these two keys the one read last decides.
void ParseOrderCache(Settings& settings, std::string_view value)
{
    // Cleared first because the loop can only turn it on. Without this, a line that lacks the word
    // would leave an earlier true in place.
    settings.orderCacheOnStartup = false;
    // `TakeToken` must shorten `value` on each pass, or the loop would not end. For
    // `login,startup,exit` the passes yield false, true, false, and `|=` keeps the true from the
    // second.
    while (!value.empty())
        settings.orderCacheOnStartup |= EqualsNoCase(TakeToken(value, ","), "startup");
}

// While `forgetPassword` is set, the stored password is passed over and `acctPassword` stays as it
// is. The flag must be set before this key is read, since nothing here clears a password already
// taken.
void ParseAccountPassword(Settings& settings, std::string_view value)
{
    if (!settings.forgetPassword)
        StoredPassword<&Settings::acctPassword>(settings, value);
}

// Keeps the low byte, so the result lies between 0 and 255: 300, which is 0x12C, becomes 0x2C, or
// 44.
void ParseNextLoginKey(Settings& settings, std::string_view value)
{
    settings.nextLoginKey = LeadingNumber(value) & 0xFF;
}

// Slots count from 0, so five can be stored. A number outside 0 to 4 is ignored rather than
// clamped: 5 leaves `defaultChar` at its earlier value.
void ParseDefaultChar(Settings& settings, std::string_view value)
{
    constexpr int kLastStoredSlot = 4;
    if (const int slot = LeadingNumber(value); slot >= 0 && slot <= kLastStoredSlot)
        settings.defaultChar = slot;
}

void ParseMouseThread(Settings& settings, std::string_view value)
{
    settings.mouseThread = SaysOn(value) || EqualsNoCase(value, "fast");
}

// A second key for the field of `MouseThread`, limited to two words. Any other value, `on`
// included, changes nothing, so it cannot undo what a `MouseThread` line has set.
void ParseMouse(Settings& settings, std::string_view value)
{
    if (EqualsNoCase(value, "slow") || EqualsNoCase(value, "fast"))
        ParseMouseThread(settings, value);
}

// Naming a file is also what turns journal saving on. The `SaveJournal` row has no parser, so no
// other key of this table sets `saveJournal`, and none sets it back to false.
void ParseJournalFile(Settings& settings, std::string_view value)
{
    settings.journalSaveFile = value;
    settings.saveJournal = true;
}

void ParseCirclePosition(Settings& settings, std::string_view value)
{
    // Filled apart from the settings, so that a value with one number, such as `100`, leaves the
    // old position whole instead of changing x alone.
    Point centre;
    // `sscanf` needs a terminated string, which a `string_view` does not promise, so the value is
    // copied; the temporary lives until the call is done. `100, 200` gives 2 and is taken, since
    // `%d` skips leading spaces. `100 ,200` gives 1 and is ignored, because the comma must follow
    // the first number directly.
    if (std::sscanf(std::string(value).c_str(), "%d,%d", &centre.x, &centre.y) == 2)
        settings.circleTransPos = centre;
}

/// The key's presence is what counts, whatever its value.
void TurnPopupHelpOff(Settings& settings, std::string_view)
{
    // `popupHelpShown` has to go off too, since it is the one that decides whether help pops up.
    settings.popupHelpEnabled = false;
    settings.popupHelpShown = false;
    settings.popupHelpDecided = true;
}

// Works the other way round from the `SaysOn` keys: whatever `SaysFalse` does not recognise means
// true, so a misspelt value does not turn the setting off.
void ParsePopupHelpPersistant(Settings& settings, std::string_view value)
{
    settings.popupHelpPersistant = !SaysFalse(value);
}

// One number fills two fields, and no range is checked here. Both are set in one statement so that
// they stay equal.
void ParsePartyHue(Settings& settings, std::string_view value)
{
    settings.partyMessageHue = settings.partyMessageColor = LeadingNumber(value);
}

// Acts on the file manager at once and keeps nothing in `Settings`, so reading the same line twice
// makes the call twice.
void AddSearchPath(Settings&, std::string_view value)
{
    FileManager::addSearchPath(value);
}

// This can only turn the messages on. `on` is the one word that counts, in any letter case; `yes`
// does nothing, and a later `off` does not clear the flag.
void ParseRuntimeDebug(Settings& settings, std::string_view value)
{
    if (EqualsNoCase(value, "on"))
        settings.runtimeDebugMsg = true;
}

// Each row joins the name in the file, its `ConfigKey`, the parser and, where needed, flags
// combined with `|`. The compiler does not check that name, key and field belong together, so
// compare all three when adding a row. The templates take the field as an argument and so yield
// plain functions; numbers after the field narrow what the parser accepts. A key needs a parser of
// its own when it sets several fields, as `PageFlip` does, or has its own rule for bad values, as
// `DefaultChar` does. A null parser means that the row itself sets no field.
constexpr ConfigKeyEntry kKeys[] = {
    {"CdRomDataPath", ConfigKey::CdRomDataPath, Text<&Settings::cdRomDataPath>},
    {"CacheSize", ConfigKey::CacheSize, Number<&Settings::cacheSize>},
    {"PlayerName", ConfigKey::PlayerName, Text<&Settings::playerName, kMaxLoginTextLength>, kNotFromServer},
    {"Password", ConfigKey::Password, StoredPassword<&Settings::password>, kLoginSecret},
    {"Sound", ConfigKey::Sound, OnOff<&Settings::sound>},
    {"SoundVol", ConfigKey::SoundVol, Number<&Settings::soundVol>},
    {"Music", ConfigKey::Music, OnOff<&Settings::music>},
    {"MusicVol", ConfigKey::MusicVol, Number<&Settings::musicVol>},
    {"ObscenityFilter", ConfigKey::ObscenityFilter, OnOff<&Settings::obscenityFilter>},
    {"ObsceneWord", ConfigKey::ObsceneWord, nullptr},
    {"FilterPassword", ConfigKey::FilterPassword, StoredPassword<&Settings::filterPassword>},
    {"PageFlip", ConfigKey::PageFlip, ParsePageFlip},
    {"GDIFullScreen", ConfigKey::GDIFullScreen, ParseGdiFullScreen},
    {"FrameCounter", ConfigKey::FrameCounter, OnOff<&Settings::frameCounter>},
    {"SavePassword", ConfigKey::SavePassword, nullptr},
    {"FullScreen", ConfigKey::FullScreen, OnOff<&Settings::fullScreen>, kOnlyFromServer},
    {"FullScreenRes", ConfigKey::FullScreenRes, Text<&Settings::fullScreenRes>},
    {"GamePlayWindowSize", ConfigKey::GamePlayWindowSize, ParseGameWindowSize, kAnnouncedOnRead},
    {"UserLanguageCodeString", ConfigKey::UserLanguageCodeString, nullptr},
    {"EditServer", ConfigKey::EditServer, ParseEditServer, kNotFromServer},
    {"UserCentral", ConfigKey::UserCentral, ParseUserCentral},
    {"ShowIntroAnim", ConfigKey::ShowIntroAnim, OnOff<&Settings::showIntroAnim>},
    {"use565", ConfigKey::Use565, OnOff<&Settings::use565>},
    {"EnableMessenger", ConfigKey::EnableMessenger, LenientOnOff<&Settings::enableMessenger>},
    {"KRMessengerPing", ConfigKey::KRMessengerPing, LenientOnOff<&Settings::krMessengerPing>},
    {"autoLogIn", ConfigKey::AutoLogIn, OnOff<&Settings::autoLogIn>},
    {"OrderCacheOnStartup", ConfigKey::OrderCacheOnStartup, OnOff<&Settings::orderCacheOnStartup>},
    {"OrderCache", ConfigKey::OrderCache, ParseOrderCache},
    {"RememberAcctPW", ConfigKey::RememberAcctPW, OnOff<&Settings::rememberAcctPw>,
     kNotInCharacterCopy | kRememberedLogin},
    {"GlobalQueue", ConfigKey::GlobalQueue, SetOnly<&Settings::globalQueue>, kNotInCharacterCopy},
    {"LoginServerFile", ConfigKey::LoginServerFile, Text<&Settings::loginServerFile>, kNotFromServer},
    {"LoginServer", ConfigKey::LoginServer, AddServer<&Settings::loginServers, true>, kServerListOnly},
    {"BackupLoginServer", ConfigKey::BackupLoginServer, AddServer<&Settings::backupLoginServers, false>,
     kServerListOnly},
    {"AcctID", ConfigKey::AcctID, Text<&Settings::acctId, kMaxLoginTextLength>, kNotFromServer},
    {"AcctLastName", ConfigKey::AcctLastName, Text<&Settings::acctLastName, kMaxLoginTextLength>},
    {"AcctPassword", ConfigKey::AcctPassword, ParseAccountPassword,
     kNotInCharacterCopy | kRememberedLogin | kLoginSecret},
    {"NextLoginKey", ConfigKey::NextLoginKey, ParseNextLoginKey, kNotInCharacterCopy},
    {"DefaultChar", ConfigKey::DefaultChar, ParseDefaultChar},
    {"MouseThread", ConfigKey::MouseThread, ParseMouseThread},
    {"Mouse", ConfigKey::Mouse, ParseMouse},
    {"UseVerData", ConfigKey::UseVerData, OnOff<&Settings::useVerData>},
    {"SaveJournal", ConfigKey::SaveJournal, nullptr},
    {"JournalSaveFile", ConfigKey::JournalSaveFile, ParseJournalFile, kAnnouncedOnRead | kNotFromServer},
    {"JournalSaveUnicode", ConfigKey::JournalSaveUnicode, OnOff<&Settings::journalSaveUnicode>, kAnnouncedOnRead},
    {"NotorietyQuery", ConfigKey::NotorietyQuery, OnOff<&Settings::notorietyQuery>},
    {"UseCircleTrans", ConfigKey::UseCircleTrans, OnOff<&Settings::useCircleTrans>},
    {"CircleTransRadius", ConfigKey::CircleTransRadius, Number<&Settings::circleTransRadius>, kAnnouncedOnRead},
    {"CircleTransPos", ConfigKey::CircleTransPos, ParseCirclePosition, kAnnouncedOnRead},
    {"FilterPWOn", ConfigKey::FilterPWOn, OnOff<&Settings::filterPwOn>},
    {"Footsteps", ConfigKey::Footsteps, OnOff<&Settings::footsteps>},
    {"ShowTips", ConfigKey::ShowTips, OnOff<&Settings::showTips>},
    {"LastTip", ConfigKey::LastTip, Number<&Settings::lastTip>},
    {"CurrentVer", ConfigKey::CurrentVer, Number<&Settings::currentVer>},
    {"BarkTimeModifier", ConfigKey::BarkTimeModifier, Number<&Settings::barkTimeModifier>},
    {"ScaleBarkTimes", ConfigKey::ScaleBarkTimes, OnOff<&Settings::scaleBarkTimes>},
    {"CombatHueColor", ConfigKey::CombatHueColor, Color<&Settings::combatHueColor>},
    {"FrameSkipping", ConfigKey::FrameSkipping, OnOff<&Settings::frameSkipping>},
    {"AllowPathfind", ConfigKey::AllowPathfind, OnOff<&Settings::allowPathfind>},
    {"HoldTabForCombat", ConfigKey::HoldTabForCombat, OnOff<&Settings::holdTabForCombat>},
    {"OffsetGumps", ConfigKey::OffsetGumps, OnOff<&Settings::offsetGumps>},
    {"AutoArrangeMinimized", ConfigKey::AutoArrangeMinimized, OnOff<&Settings::autoArrangeMinimized>},
    {"UnicodeSpeech", ConfigKey::UnicodeSpeech, OnOff<&Settings::unicodeSpeech>},
    {"AltKeyModNum", ConfigKey::AltKeyModNum, Number<&Settings::altKeyModNum>},
    {"Sound8Bit", ConfigKey::Sound8Bit, OnOff<&Settings::sound8Bit>},
    {"ReverseSpeakers", ConfigKey::ReverseSpeakers, OnOff<&Settings::reverseSpeakers>},
    {"ChatColorSelfText", ConfigKey::ChatColorSelfText, Color<&Settings::chatColorSelfText>},
    {"ChatColorSelfName", ConfigKey::ChatColorSelfName, Color<&Settings::chatColorSelfName>},
    {"ChatColorOpsText", ConfigKey::ChatColorOpsText, Color<&Settings::chatColorOpsText>},
    {"ChatColorOpsName", ConfigKey::ChatColorOpsName, Color<&Settings::chatColorOpsName>},
    {"ChatColorMutedText", ConfigKey::ChatColorMutedText, Color<&Settings::chatColorMutedText>},
    {"ChatColorMutedName", ConfigKey::ChatColorMutedName, Color<&Settings::chatColorMutedName>},
    {"ChatColorText", ConfigKey::ChatColorText, Color<&Settings::chatColorText>},
    {"ChatColorName", ConfigKey::ChatColorName, Color<&Settings::chatColorName>},
    {"ChatColorMenuOption", ConfigKey::ChatColorMenuOption, Color<&Settings::chatColorMenuOption>},
    {"ChatColorInput", ConfigKey::ChatColorInput, Color<&Settings::chatColorInput>},
    {"ChatColorSystemMessage", ConfigKey::ChatColorSystemMessage, Color<&Settings::chatColorSystemMessage>},
    {"ChatColorConferenceMenuBackground", ConfigKey::ChatColorConferenceMenuBackground,
     Color<&Settings::chatColorConferenceMenuBackground>},
    {"ChatColorCommandMenuBackground", ConfigKey::ChatColorCommandMenuBackground,
     Color<&Settings::chatColorCommandMenuBackground>},
    {"ChatColorUserListBackground", ConfigKey::ChatColorUserListBackground,
     Color<&Settings::chatColorUserListBackground>},
    {"ChatColorTextBackground", ConfigKey::ChatColorTextBackground, Color<&Settings::chatColorTextBackground>},
    {"ChatColorInputBackground", ConfigKey::ChatColorInputBackground, Color<&Settings::chatColorInputBackground>},
    {"ChatColorDialogBackground", ConfigKey::ChatColorDialogBackground, Color<&Settings::chatColorDialogBackground>},
    {"ChatFontNumber", ConfigKey::ChatFontNumber, Number<&Settings::chatFontNumber>},
    {"ChatSpaceWidth", ConfigKey::ChatSpaceWidth, Number<&Settings::chatSpaceWidth>},
    {"ChatAntiAlias", ConfigKey::ChatAntiAlias, OnOff<&Settings::chatAntiAlias>},
    {"BarkFontNumber", ConfigKey::BarkFontNumber, Number<&Settings::barkFontNumber>},
    {"ProfileColor1", ConfigKey::ProfileColor1, Color<&Settings::profileColor1>},
    {"ProfileColor2", ConfigKey::ProfileColor2, Color<&Settings::profileColor2>},
    {"HighlightColorInnocent", ConfigKey::HighlightColorInnocent, Number<&Settings::highlightColorInnocent>},
    {"HighlightColorFriend", ConfigKey::HighlightColorFriend, Number<&Settings::highlightColorFriend>},
    {"HighlightColorCanAttack", ConfigKey::HighlightColorCanAttack, Number<&Settings::highlightColorCanAttack>},
    {"HighlightColorCriminal", ConfigKey::HighlightColorCriminal, Number<&Settings::highlightColorCriminal>},
    {"HighlightColorEnemy", ConfigKey::HighlightColorEnemy, Number<&Settings::highlightColorEnemy>},
    {"HighlightColorMurderer", ConfigKey::HighlightColorMurderer, Number<&Settings::highlightColorMurderer>},
    {"AssumePlayAsGhost", ConfigKey::AssumePlayAsGhost, OnOff<&Settings::assumePlayAsGhost>},
    {"UseToolTips", ConfigKey::UseToolTips, OnOff<&Settings::useToolTips>},
    {"ToolTipFont", ConfigKey::ToolTipFont, Number<&Settings::toolTipFont, 0, 6>},
    {"ToolTipPreDelay", ConfigKey::ToolTipPreDelay, Number<&Settings::toolTipPreDelay, 100>},
    {"ToolTipTextColor", ConfigKey::ToolTipTextColor, Color<&Settings::toolTipTextColor>},
    {"PopupHelpEnabled", ConfigKey::PopupHelpEnabled, TurnPopupHelpOff},
    {"PopupHelpPreDelay", ConfigKey::PopupHelpPreDelay, Number<&Settings::popupHelpPreDelay, 100>},
    {"PopupHelpTextColor", ConfigKey::PopupHelpTextColor, Color<&Settings::popupHelpTextColor>},
    {"PopupHelpTextFont", ConfigKey::PopupHelpTextFont, Number<&Settings::popupHelpTextFont, 0, 6>},
    {"PopupHelpSticky", ConfigKey::PopupHelpSticky, LenientOnOff<&Settings::popupHelpSticky>},
    {"PopupHelpPersistant", ConfigKey::PopupHelpPersistant, ParsePopupHelpPersistant},
    {"PartyMessageColor", ConfigKey::PartyMessageColor, ParsePartyHue},
    {"CensorFlesh", ConfigKey::CensorFlesh, OnOff<&Settings::censorFlesh>},
    {"CensorBlood", ConfigKey::CensorBlood, OnOff<&Settings::censorBlood>},
    {"CensoredBloodColor", ConfigKey::CensoredBloodColor, Color<&Settings::censoredBloodColor>},
    {"OmitBlood", ConfigKey::OmitBlood, OnOff<&Settings::omitBlood>},
    {"TranslationServer", ConfigKey::TranslationServer, LenientOnOff<&Settings::translationServer>,
     kAnnouncedOnRead | kNotInCharacterCopy},
    {"TranslationServerIPAddress", ConfigKey::TranslationServerIPAddress, ParseTranslationAddress,
     kAnnouncedOnRead | kNotInCharacterCopy},
    {"TranslationServerTranslatorName", ConfigKey::TranslationServerTranslatorName,
     Text<&Settings::translationServerTranslatorName>, kAnnouncedOnRead | kNotInCharacterCopy},
    {"TranslationServerSystranNFWMarker", ConfigKey::TranslationServerSystranNFWMarker,
     Text<&Settings::translationServerSystranNfwMarker, 15>, kAnnouncedOnRead | kNotInCharacterCopy},
    {"TranslationServerSystranTopicalGlossaries", ConfigKey::TranslationServerSystranTopicalGlossaries,
     Text<&Settings::translationServerSystranTopicalGlossaries, 1>, kAnnouncedOnRead | kNotInCharacterCopy},
    {"TranslationServerSystranDocumentType", ConfigKey::TranslationServerSystranDocumentType,
     Text<&Settings::translationServerSystranDocumentType, 1>, kAnnouncedOnRead | kNotInCharacterCopy},
    {"TranslationServerAutomatic", ConfigKey::TranslationServerAutomatic,
     LenientOnOff<&Settings::translationServerAutomatic>, kAnnouncedOnRead},
    {"SpamLimit", ConfigKey::SpamLimit, Number<&Settings::spamLimit>},
    {"AllowWindowResize", ConfigKey::AllowWindowResize, ThreeWay<&Settings::allowWindowResize>},
    {"FileManagerAddSearchPath", ConfigKey::FileManagerAddSearchPath, AddSearchPath, kNotFromServer},
    {"GMHelpQueueLinesPerRequest", ConfigKey::GMHelpQueueLinesPerRequest, nullptr},
    {"GMHelpQueueMaxCharactersPerLine", ConfigKey::GMHelpQueueMaxCharactersPerLine, nullptr},
    {"ColoredLighting", ConfigKey::ColoredLighting, OnOff<&Settings::coloredLighting>},
    {"ShadedFonts", ConfigKey::ShadedFonts, OnOff<&Settings::shadedFonts>, kAnnouncedOnRead},
    {"ClientFirstLaunch", ConfigKey::ClientFirstLaunch, OnOff<&Settings::clientFirstLaunch>},
    {"SkillReportDiff", ConfigKey::SkillReportDiff, Number<&Settings::skillReportDiff, INT_MIN, 100>},
    {"ShowIncomingNames", ConfigKey::ShowIncomingNames, OnOff<&Settings::showIncomingNames>},
    {"StatReport", ConfigKey::StatReport, OnOff<&Settings::statReport>},
    {"LastServerID", ConfigKey::LastServerID, Number<&Settings::lastServerId, 0>},
    {"DarkNights", ConfigKey::DarkNights, OnOff<&Settings::darkNights>},
    {"AlwaysRun", ConfigKey::AlwaysRun, OnOff<&Settings::alwaysRun>},
    {"NewbieDesktop", ConfigKey::NewbieDesktop, OnOff<&Settings::newbieDesktop>},
    {"SaveDesktop", ConfigKey::SaveDesktop, nullptr},
    {"CancelGumpOpen", ConfigKey::CancelGumpOpen, nullptr},
    {"FilterWeather", ConfigKey::FilterWeather, OnOff<&Settings::filterWeather>},
    {"Season", ConfigKey::Season, nullptr},
    {"NumPassTries", ConfigKey::NumPassTries, nullptr, kNotInCharacterCopy | kRememberedLogin},
    {"TreeCanopies", ConfigKey::TreeCanopies, OnOff<&Settings::treeCanopies>},
    {"Desolation", ConfigKey::Desolation, OnOff<&Settings::desolation>},
    {"CombatMusic", ConfigKey::CombatMusic, OnOff<&Settings::combatMusic>},
    {"ClientLogin", ConfigKey::ClientLogin, Number<&Settings::clientLogin>},
    {"ColorOutOfRange", ConfigKey::ColorOutOfRange, OnOff<&Settings::colorOutOfRange>, kAnnouncedOnRead},
    {"RuntimeDebugMsg", ConfigKey::RuntimeDebugMsg, ParseRuntimeDebug},
    {"ShiftForContext", ConfigKey::ShiftForContext, OnOff<&Settings::shiftForContext>},
    {"QuestionFlags", ConfigKey::QuestionFlags, Number<&Settings::questionFlags>},
    {"DisableMenubar", ConfigKey::DisableMenubar, OnOff<&Settings::disableMenubar>},
    {"ItemPropsMode", ConfigKey::ItemPropsMode, ParseItemPropsMode, kAnnouncedOnRead},
    {"ItemPropsIcon", ConfigKey::ItemPropsIcon, OnOff<&Settings::itemPropsIcon>},
    {"HouseCacheSize", ConfigKey::HouseCacheSize, Number<&Settings::houseCacheSize>, kAnnouncedOnRead},
    {"CollectMetrics", ConfigKey::CollectMetrics, OnOff<&Settings::collectMetrics>},
    {"ObjectHandles", ConfigKey::ObjectHandles, OnOff<&Settings::objectHandles>},
    {"GuildChatColor", ConfigKey::GuildChatColor, Number<&Settings::guildChatColor>},
    {"IgnoreGuildChat", ConfigKey::IgnoreGuildChat, LenientOnOff<&Settings::ignoreGuildChat>},
    {"AllianceChatColor", ConfigKey::AllianceChatColor, Number<&Settings::allianceChatColor>},
    {"IgnoreAllianceChat", ConfigKey::IgnoreAllianceChat, LenientOnOff<&Settings::ignoreAllianceChat>},
    {"ReduceFramerate", ConfigKey::ReduceFramerate, SetOnly<&Settings::reduceFramerate>},
    {"AutoCastSpellTarget", ConfigKey::AutoCastSpellTarget, ThreeWay<&Settings::autoCastSpellTarget>},
    {"BuffIconsGumpOrientation", ConfigKey::BuffIconsGumpOrientation, Choice<&Settings::buffIconsGumpOrientation, 3>},
    {"BuffIconsGumpMinMinorAxisSize", ConfigKey::BuffIconsGumpMinMinorAxisSize,
     Number<&Settings::buffIconsGumpMinMinorAxisSize, 2>},
    {"ShowBuffIconsGumpAtStartup", ConfigKey::ShowBuffIconsGumpAtStartup,
     Choice<&Settings::showBuffIconsGumpAtStartup, 1>},
    {"CurrentStatusGump", ConfigKey::CurrentStatusGump, OnOff<&Settings::currentStatusGump>},
};

} // namespace

// The table has static storage, so the span stays valid for the whole run and may be kept. Its
// length comes from the array, so a new row needs no change here.
std::span<const ConfigKeyEntry> ClientConfigKeys()
{
    return kKeys;
}
