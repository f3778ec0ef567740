/*
 * Maps a body and an equipment graphic to another graphic and a paperdoll gump, as listed in
 * Equipconv.def. The constructor loads the table through `Get()`, and a reload clears it first, so
 * a missing file leaves it empty.
 */
#include "data/equip_conv.h"

#include "data/file_manager.h"
#include "data/table_lines.h"

namespace {

constexpr GumpArtId kFirstPaperdollGump = 50000;
constexpr GumpArtId kGumpOfNewGraphic = -1;

EquipConvTable::Entry FindEntry(int body, int graphic)
{
    const auto& entries = EquipConvTable::Get().byBodyAndGraphic;
    const auto found = entries.find({body, graphic});
    // A pair without an entry keeps its graphic, and gump 0 makes `GetEquipConvGump` use that
    // graphic.
    return found == entries.end() ? EquipConvTable::Entry{graphic, 0} : found->second;
}

} // namespace

EquipConvTable::EquipConvTable()
{
    LoadEquipConv();
}

bool LoadEquipConv()
{
    auto& entries = EquipConvTable::Get().byBodyAndGraphic;
    entries.clear();
    const auto file = ReadDataFile("Equipconv.def");
    if (!file)
        return false;

    for (const std::string& line : SplitTableLines(*file)) {
        int body = 0;
        int graphic = 0;
        EquipConvTable::Entry entry;
        unsigned hue = 0; // A line needs one, but nothing uses it.
        // Nine characters at most keep the decimal numbers within an `int`. A later line for the
        // same pair replaces the earlier one.
        if (std::sscanf(line.c_str(), "%9d %9d %9d %9d %x", &body, &graphic, &entry.graphic, &entry.gump, &hue) == 5)
            entries[{body, graphic}] = entry;
    }
    return true;
}

int GetEquipConvAnim(int body, int graphic)
{
    return FindEntry(body, graphic).graphic;
}

GumpArtId GetEquipConvGump(int body, int graphic)
{
    const auto entry = FindEntry(body, graphic);
    if (entry.gump > 0)
        return entry.gump;
    // For graphic 400 and an entry with graphic 500, gump -1 gives 50500 and gump 0 gives 50400; a
    // gump of 1234 was already returned as it is.
    return kFirstPaperdollGump + (entry.gump == kGumpOfNewGraphic ? entry.graphic : graphic);
}
