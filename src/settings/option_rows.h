// The option rows that both programs know, each written once. A program's table names its rows by key in its own
// order, taking them from here or from the rows that only it has.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

#include "settings/settings_tables.h"

namespace SharedOptionRows {

// Each row ties an option's text, its key and a pointer to member, so one row can reach the live
// `Settings` and also a set of defaults. The text is what the settings file carries before the
// equals sign, so respelling it changes which lines are recognised. The order here decides nothing
// for `client`, which lists its keys in its own order. A list that takes both TranslationServer
// and TranslationServerAutomatic must put the shorter first, because a lookup takes the first row
// that begins with the name asked for.
inline constexpr OptionEntry<bool> kOnOff[] = {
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
    {"TreeCanopies", ConfigKey::TreeCanopies, &Settings::treeCanopies},
    {"Desolation", ConfigKey::Desolation, &Settings::desolation},
    {"ColorOutOfRange", ConfigKey::ColorOutOfRange, &Settings::colorOutOfRange},
    {"ShiftForContext", ConfigKey::ShiftForContext, &Settings::shiftForContext},
    {"DisableMenubar", ConfigKey::DisableMenubar, &Settings::disableMenubar},
    {"ItemPropsIcon", ConfigKey::ItemPropsIcon, &Settings::itemPropsIcon},
    {"CollectMetrics", ConfigKey::CollectMetrics, &Settings::collectMetrics},
    {"ObjectHandles", ConfigKey::ObjectHandles, &Settings::objectHandles},
    {"IgnoreGuildChat", ConfigKey::IgnoreGuildChat, &Settings::ignoreGuildChat},
    {"IgnoreAllianceChat", ConfigKey::IgnoreAllianceChat, &Settings::ignoreAllianceChat},
    {"ReverseSpeakers", ConfigKey::ReverseSpeakers, &Settings::reverseSpeakers},
    {"UnicodeSpeech", ConfigKey::UnicodeSpeech, &Settings::unicodeSpeech},
    {"MouseThread", ConfigKey::MouseThread, &Settings::mouseThread},
    {"EnableMessenger", ConfigKey::EnableMessenger, &Settings::enableMessenger},
    {"KRMessengerPing", ConfigKey::KRMessengerPing, &Settings::krMessengerPing},
};

// `client` takes this array whole, without a key list, so the order of rows here is also the order
// of lookup and of the lines in its file. Asking for "Popup" gives PopupHelpPreDelay, and "S"
// gives SkillReportDiff rather than SoundVol, because that row comes first.
inline constexpr OptionEntry<int> kNumbers[] = {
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

} // namespace SharedOptionRows

/// The rows of `order`, each found among the program's `own` rows or else among `shared`. A key in neither stops the
/// build, since the table is made while compiling.
template <class T, std::size_t N>
constexpr std::array<OptionEntry<T>, N> OrderedOptionRows(std::span<const OptionEntry<T>> shared,
                                                          std::span<const OptionEntry<T>> own,
                                                          const ConfigKey (&order)[N])
{
    // Rows are found by index and copied, never through a pointer, so that the search stays a constant expression
    // in every build, checked ones included.
    std::array<OptionEntry<T>, N> rows{};
    // Slot i of the result belongs to order[i], so the result has exactly as many rows as the list
    // has keys. With the list {Sound, FrameSkipping}, `client` would get the first row from
    // `shared` and the second from `own`. A key listed twice gives the same row twice.
    for (std::size_t i = 0; i < N; ++i) {
        bool found = false;
        // The program's own rows are searched first, so an own row takes the place of a shared one
        // with the same key. Copying `table` copies a view, not the rows.
        for (const auto table : {own, shared})
            for (std::size_t j = 0; j < table.size() && !found; ++j)
                if (table[j].key == order[i]) {
                    rows[i] = table[j];
                    // The flag ends the inner loop and also keeps the loop over the second table
                    // from starting, so the first match stands.
                    found = true;
                }
        // Without this check the slot would silently keep its value-initialised row. Reaching a
        // throw is not allowed in a constant expression, which is what turns a missing key into a
        // compile error; a call made at run time would throw instead.
        if (!found)
            throw std::logic_error("an option table names a key that has no row");
    }
    return rows;
}
