// The kinds of window that the families have rules for, and the art numbers that open them. Any other question about
// a window's type is `CGump::As`.
#pragma once

#include "client2d/ui/gump.h"
#include "client2d/windows/window_kinds.h"
#include "seam/object_windows_ui.h"

namespace WindowKind {

inline constexpr GumpKind Bark{1};          ///< Overhead text. Its `owner` is the object that it hangs over.
inline constexpr GumpKind EquipmentInfo{2}; ///< A bark that describes an item and takes clicks.
inline constexpr GumpKind Bill{3};
inline constexpr GumpKind Book{4}; ///< Spellbooks too.
inline constexpr GumpKind BuffIcons{5};
inline constexpr GumpKind CharacterCreation{6};
inline constexpr GumpKind CombatAbilityBook{7};
inline constexpr GumpKind ConferenceChat{8};
inline constexpr GumpKind Container{9};
inline constexpr GumpKind ContextHelp{10};
inline constexpr GumpKind Course{11};
inline constexpr GumpKind GameView{12}; ///< The world, and the strips around it.
inline constexpr GumpKind HuePicker{13};
inline constexpr GumpKind ItemProperties{14};
inline constexpr GumpKind Journal{15};
inline constexpr GumpKind Mahjong{16};
inline constexpr GumpKind MenuBar{17};
inline constexpr GumpKind NameBar{18};
inline constexpr GumpKind Options{19};
inline constexpr GumpKind Paperdoll{20};
inline constexpr GumpKind Party{21};
inline constexpr GumpKind PartyChat{22};
inline constexpr GumpKind Profile{23};
inline constexpr GumpKind Radar{24};
inline constexpr GumpKind ServerGump{25};
inline constexpr GumpKind Shop{26};
inline constexpr GumpKind Skills{27};
inline constexpr GumpKind Stack{28}; ///< The amount picker.
inline constexpr GumpKind Status{29};
inline constexpr GumpKind Trade{30};

} // namespace WindowKind

// The numbers that stand for a window in `OpenGumpByArt`.
constexpr GumpArtId kJournalGumpArt = 7;
constexpr GumpArtId kStatusGumpArt = 8;
constexpr GumpArtId kPaperdollGumpArt = 10;
constexpr GumpArtId kShopGumpArt = kShopWindow;
constexpr GumpArtId kStackGumpArt = 49;
constexpr GumpArtId kOptionsGumpArt = 5000;
constexpr GumpArtId kSmallRadarGumpArt = kSmallRadarWindow;
constexpr GumpArtId kLargeRadarGumpArt = kLargeRadarWindow;
constexpr GumpArtId kCombatAbilityBookGumpArt = 11010;

constexpr bool IsBark(GumpKind kind)
{
    return kind == WindowKind::Bark || kind == WindowKind::EquipmentInfo;
}
