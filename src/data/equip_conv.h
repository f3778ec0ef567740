// Which animation and paperdoll picture a worn item shows on a given body, from Equipconv.def.
#pragma once

#include <map>

#include "base/ids.h"
#include "base/singleton.h"

struct EquipConvTable : Singleton<EquipConvTable> {
    struct Entry {
        int graphic = 0;
        GumpArtId gump = 0;
    };

    EquipConvTable();

    std::map<std::pair<int, int>, Entry> byBodyAndGraphic;
};

/// False when the file is missing.
bool LoadEquipConv();

/// The graphic itself when the table has no entry.
int GetEquipConvAnim(int body, int graphic);
/// The graphic's own paperdoll picture (graphic + 50000) when the table names no other.
GumpArtId GetEquipConvGump(int body, int graphic);
