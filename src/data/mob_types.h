// What kind of creature each body is, from mobtypes.txt.
#pragma once

#include <array>
#include <cstdint>

#include "base/singleton.h"

enum class MobType { Monster, SeaMonster, Animal, Human, Equipment };

/// An unlisted body has the type `Equipment`, but otherwise answers no to every question except `IsMonsterLike`.
class CMobTypeTable : public Singleton<CMobTypeTable> {
public:
    CMobTypeTable() { LoadMobTypes(); }

    /// False when the file is missing.
    static bool LoadMobTypes();

    static MobType GetType(int body) { return Find(body).type; }
    static bool IsHuman(int body) { return GetType(body) == MobType::Human; }
    static bool IsAnimal(int body) { return GetType(body) == MobType::Animal; }
    static bool IsHumanOrEquipment(int body);
    /// Also true for every body below 400.
    static bool IsMonsterLike(int body);

    /// Whether a player in this body may type the client's own commands.
    static bool MayUseCommands(int body) { return HasFlag(body, 0x10); }

    // The other flags choose a body's animation files and actions.
    static bool HasFlag1(int body) { return HasFlag(body, 0x1); }
    static bool HasFlag2(int body) { return HasFlag(body, 0x2); }
    static bool HasFlag4(int body) { return HasFlag(body, 0x4); }
    static bool HasFlag8(int body) { return HasFlag(body, 0x8); }
    static bool HasFlag20(int body) { return HasFlag(body, 0x20); }
    static bool HasFlag40(int body) { return HasFlag(body, 0x40); }
    static bool HasFlag80(int body) { return HasFlag(body, 0x80); }
    static bool HasFlag100(int body) { return HasFlag(body, 0x100); }
    static bool HasFlag200(int body) { return HasFlag(body, 0x200); }
    static bool HasFlag400(int body) { return HasFlag(body, 0x400); }
    static bool HasFlag4000(int body) { return HasFlag(body, 0x4000); }
    /// The body's parts, all but the face, are drawn in the skin of its own model.
    static bool HasFlag8000(int body) { return HasFlag(body, 0x8000); }

private:
    struct Record {
        bool listed = false;
        MobType type = MobType::Equipment;
        std::uint32_t flags = 0;
    };

    static const Record& Find(int body);
    static bool HasFlag(int body, std::uint32_t flag) { return (Find(body).flags & flag) != 0; }

    std::array<Record, 2048> records_{};
};
