// The substitution tables: what to show or play in place of an id that this install lacks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/singleton.h"

struct DefEntry {
    std::vector<std::uint16_t> replacements;
    int value = 0; ///< The hue that goes with the substitute.
};

struct DefLine {
    std::uint16_t id = 0;
    DefEntry entry;
};

/// One .def file, with lines such as "1000 {1001, 1002} 0". The first line for an id wins.
class CDefTable {
public:
    virtual ~CDefTable() = default;

    /// None for a comment or a malformed line.
    static std::optional<DefLine> ParseLine(std::string_view line);

    /// Reads from the data folder; a missing file adds nothing.
    virtual void Load(std::string_view fileName);
    virtual void Add(std::uint16_t id, DefEntry entry);

    /// Whether the id is to be substituted.
    virtual bool Has(int id) const { return Find(id) != nullptr; }
    const DefEntry* Find(int id) const;
    /// The id itself unless it is substituted. The same seed always picks the same replacement.
    int Resolve(int id, std::uint32_t seed = 0) const;

private:
    std::unordered_map<int, DefEntry> entries_;
};

/// Keyed by art id. Skips art that exists; a substituted static keeps its partial-hue flag only if its stand-in has it.
class CArtDefTable : public CDefTable {
public:
    void Load(std::string_view fileName) override;
    void Add(std::uint16_t id, DefEntry entry) override;
};

/// Skips sounds that exist.
class CSoundDefTable : public CDefTable {
public:
    void Add(std::uint16_t id, DefEntry entry) override;
};

/// A body that an enabled extra animation set holds is not substituted.
class CBodyDefTable : public CDefTable {
public:
    bool Has(int id) const override;
};

struct CDefTables : Singleton<CDefTables> {
    /// Needs the data files and the tile data.
    CDefTables();

    CSoundDefTable sound;
    CDefTable gump;
    CDefTable anim1;
    CDefTable anim2;
    CDefTable anim3;
    CDefTable anim4;
    CArtDefTable art;
    CDefTable texterr;
    CBodyDefTable body;
    CBodyDefTable corpse;
};
