/*
 * Fills in the values and packet handlers by which this program departs from the shared core. Each
 * function writes into an object that the caller owns, and leaves untouched whatever it does not
 * name. The file traits carry callbacks as well as plain values: a failed open leads through
 * mayRetryOpen to OfferToMakeWritable, whose answer decides whether the open is tried again.
 */
#include "client3d/shell/kretd_traits.h"

#include "base/text.h"
#include "platform/files.h"
#include "platform/window.h"
#include "world/magic/spellbook.h"

namespace {

// Static storage, so the traits may refer to the table for as long as the program runs.
constexpr std::uint16_t kThunderSounds[] = {525, 544, 755, 1230};

} // namespace

void UseKretdTraits(ProgramTraits& traits)
{
    traits.windowTitle = "Kestral Online 3D";
    traits.designMessageHue = 945;
    traits.macroMessageHue = 945;
    traits.followMessageHue = 945;
    traits.announcesMessenger = true;
    traits.soundFloor = -2500;
    traits.soundFailureEnding = "  ";
    traits.substitutesSounds = false;
    traits.playsMusicAtStart = false;
    traits.picksSongByClock = false;
    traits.hasCombatMusicOption = false;
    traits.surveyClientNumber = 4;
    traits.designCommandTerminator = 7;
    traits.statusWindowsAskForStatus = true;
    traits.reportsStatChanges = false;
    traits.darkestGlobalLight = 31;
    traits.clampsDarkerLight = true;
    traits.thunderSounds = kThunderSounds;
    traits.macroFileName = "macros3d.txt";
    traits.animationPeriod = 76;
    traits.drawsEveryTick = true;
    traits.runsTimerGroup = false;
    traits.requestsPropertiesEveryTick = true;
    traits.runsFrameGroupFirst = true;
}

void UseKretdFileTraits(FileTraits& traits)
{
    traits.mapErrorCaption = "MMF Error";
    // The hook has no parameter for the question, so the real dialog is bound here; another caller
    // of OfferToMakeWritable can pass an answer of its own.
    traits.mayRetryOpen = [](std::string_view name, std::string_view path, const char* mode) {
        return OfferToMakeWritable(name, path, mode, AskYesNo);
    };
    // Each entry is taken as it stands; a missing file still gives the defaults.
    traits.repairsAnimInfo = false;
    traits.onBadArtId = [] {
        ShowMessageBox("Tried to update art less than 0 or greater then 65535.", "damn art bug");
    };
    traits.boldCharWidth = 2;
    traits.spaceHasGlyph = true;
    traits.remapsFreedFonts = true;
    traits.alwaysLogsWide = true;
    traits.slotSpeechHue = 690;
}

bool OfferToMakeWritable(std::string_view name, std::string_view path, const char* mode, const YesNoQuestion& ask)
{
    // The name is copied into a string because a string_view need not end in a null, which %s
    // relies on.
    const std::string question =
        Format("Failed to open file '%s' for mode '%s'.  Do you wish to set file writeable and try again?",
               std::string(name).c_str(), mode);
    // On a no, the file's attributes stay as they were.
    if (!ask(question, "File Open Error"))
        return false;
    MakeFileWritable(OwnPathOf(path));
    return true;
}

void UseKretdHandlers(PacketDispatcher& dispatcher)
{
    // The one byte is read and dropped; nothing in the program changes.
    dispatcher.Register(PacketId::Unused5C, [](PacketReader packet) { packet.U8(); });
    dispatcher.Register(ExtendedCommand::SpellStateAfterValues, [](PacketReader packet) {
        // The payload read here is 11 bytes: 8 passed over, 2 for the id and 1 for the state.
        packet.Skip(8);
        const int id = packet.U16();
        const std::uint8_t state = packet.U8();
        // Checked once after all the reads, so a packet that ends early changes no spell.
        if (packet.Ok())
            ApplySpellState(id, state);
    });
    // Among them the shop's purchase list, the weather, sequences and signs, which the 3D program does not show.
    constexpr std::uint8_t kUnused[] = {0x3B, 0x65, 0x7B, 0x8B, 0xC3, 0xC6, 0xC9, 0xCA, 0xCB, 0xDE, 0xDF};
    for (const std::uint8_t id : kUnused)
        dispatcher.Register(static_cast<PacketId>(id), {});
}
