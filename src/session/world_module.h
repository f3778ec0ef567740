// Owns the state of the world. It needs the data, the settings and the session for as long as it lives.
#pragma once

#include "world/combat/target_cycling.h"
#include "world/combat/weapon_abilities.h"
#include "world/context_menu.h"
#include "world/game_clock.h"
#include "world/grid/screen_grid.h"
#include "world/housing/housing_module.h"
#include "world/magic/spellbook.h"
#include "world/map/map_state.h"
#include "world/object_actions.h"
#include "world/objects/clip_heights.h"
#include "world/objects/environment.h"
#include "world/objects/overhead_texts.h"
#include "world/objects/target_mode.h"
#include "world/objects/targeting_hooks.h"
#include "world/objects/world_hooks.h"
#include "world/objects/world_objects.h"
#include "world/party/party.h"
#include "world/player_listener.h"
#include "world/properties/item_props.h"
#include "world/properties/property_lists.h"
#include "world/status/abilities.h"
#include "world/status/skill_groups.h"
#include "world/status/skills.h"
#include "world/status/status_record.h"
#include "world/status/timers.h"
#include "world/update_range.h"
#include "world/walking/path_walker.h"
#include "world/walking/walk_queue.h"
#include "world/war_mode.h"
#include "world/weather.h"

/// Objects tell their views and the interface when they go, so a program whose presenter or windows go first
/// calls `ReleaseWorldObjects` before they do.
struct WorldModule {
    WorldModule();
    ~WorldModule();

    TargetingHooks targetingHooks;
    WorldHooks worldHooks;

    ScreenGrid grid;
    Environment environment;
    WalkState walk;
    PathWalker pathWalker;
    WorldObjects objects;
    MapState map;
    ClipHeights clipHeights;
    PlayerListener listener;
    HousingModule housing;
    PendingTexts pendingTexts;
    ObjectActions actions;
    PropertyListCache properties;
    ItemProps itemProps;
    ContextMenu contextMenu;
    StatusState status;
    Skills skills;
    SkillGroups skillGroups;
    WeaponAbilities weaponAbilities;
    TargetCycling targetCycling;
    PartyMemberTable party;
    SpellState spells;
    CTimerManager timers;
    CDataRepository abilities;
    Weather weather;
    GameClock gameClock;
    WarMode warMode;
    TargetMode targetMode;
    UpdateRange updateRange;
};
