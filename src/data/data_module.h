// Owns everything that is read from the data folder, in the order in which it loads.
#pragma once

#include <functional>

#include "data/anim_data.h"
#include "data/anim_files.h"
#include "data/body_conversions.h"
#include "data/cliloc.h"
#include "data/def_tables.h"
#include "data/diff_lists.h"
#include "data/enabled_features.h"
#include "data/equip_conv.h"
#include "data/file_manager.h"
#include "data/hues.h"
#include "data/journal.h"
#include "data/language.h"
#include "data/light_shapes.h"
#include "data/mapped_data_files.h"
#include "data/mob_types.h"
#include "data/obscenities.h"
#include "data/skill_names.h"
#include "data/speech_keywords.h"
#include "data/string_table.h"
#include "data/tile_data.h"

/// The localized texts depend on a setting, so the owner calls `InitLocalization` once it has that.
struct DataModule {
    using StoreFactory = std::function<std::unique_ptr<DataFileStore>()>;

    /// An empty `dataFolder` means the current directory. A missing required file is fatal.
    explicit DataModule(std::string_view dataFolder, const StoreFactory& openStore = OpenDataFiles)
        : files(dataFolder), store(openStore())
    {
    }

    FileManager files;
    Journal journal;
    ObsceneWords obsceneWords;
    HueTable hues;
    std::unique_ptr<DataFileStore> store;
    DiffLists diffLists;
    TileData tileData;
    AnimFiles animFiles;
    EnabledFeatures features;
    BodyConversions bodyConversions;
    SkillNames skillNames;
    SpeechKeywords speechKeywords;
    CDefTables defTables;
    EquipConvTable equipConv;
    AnimDataTable animData;
    LightShapes lightShapes;
    CMobTypeTable mobTypes;
    Languages languages;
    MegaCliloc cliloc;
    StringTables stringTables;
};
