// The desktop file: one record for each window that was open, or whose place is worth keeping.
#pragma once

#include <array>
#include <vector>

#include "base/byte_reader.h"
#include "base/geometry.h"
#include "base/ids.h"

/// The values are those of the file. Each kind keeps `at` and the fields named here.
enum class DesktopKind : std::uint8_t {
    Paperdoll = 0,     ///< minimized
    Status = 1,        ///< minimized
    Journal = 2,       ///< minimized, size
    Container = 3,     ///< minimized, serial
    Skills = 4,        ///< minimized, size
    Spellbook = 5,     ///< minimized, page, serial
    Options = 6,       ///< minimized
    FightingStyle = 7, ///< minimized
    OldSpellIcon = 8,  ///< Read as a `SpellIcon`.
    PopupHelp = 9,
    Chat = 10,           ///< minimized, size, panels, open
    OldMainWindow = 11,  ///< Read as a `MainWindow`.
    StaffChat = 12,      ///< minimized, size, open
    MessengerPage = 13,  ///< minimized, size, open
    MessengerList = 14,  ///< minimized, size, open
    Radar = 15,          ///< large, which the file says of art 5010
    MainWindow = 16,     ///< windowPosition, size, large (maximized); `at` is the game area's offset in the window.
    SizedContainer = 17, ///< minimized, serial, size
    End = 18,
    Foreign = 19,     ///< Another program's record; it is passed over.
    SkillIcon = 20,   ///< number
    AbilityIcon = 21, ///< number
    CombatBook = 22,  ///< minimized, page
    ItemProperties = 23,
    SpellIcon = 24, ///< number
    MenuBar = 25,   ///< minimized
    BuffIcons = 26, ///< open
    TargetStatus = 27,
};

struct DesktopRecord {
    DesktopKind kind = DesktopKind::End;
    Point at;
    bool minimized = false;
    Size size;
    Serial serial = 0;
    int page = 0;
    int number = 0; ///< Of the skill, ability or spell, as the file has it: check it before use.
    bool open = false;
    bool large = false;
    // The chat window's two panels: the log, whose size is kept as the file has it, and the list of its members.
    int chatLogPanel = 0;
    int chatListWidth = 0;
    Point windowPosition;
    /// The key of a macro icon and its Ctrl, Alt and Shift states, each as the file has it.
    std::array<int, 4> macroKey{};

    bool operator==(const DesktopRecord&) const = default;
};

/// What a program makes of the kinds that the other one writes, so that each reads the other's file without harm.
struct DesktopDialect {
    /// Kind 19 is a macro icon: x, y, then the key and its three modifier states as 32-bit values.
    bool macroIcons = false;
    /// A kind above this ends the reading.
    DesktopKind lastKind = DesktopKind::TargetStatus;
};

Bytes WriteDesktopRecords(Serial player, const std::vector<DesktopRecord>& records, DesktopDialect dialect = {});

/// The whole records before the first that is cut or unknown. Places and sizes are kept within what a screen can be.
std::vector<DesktopRecord> ReadDesktopRecords(ByteSpan file, DesktopDialect dialect = {});
