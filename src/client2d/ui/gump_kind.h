// The kinds of window that the manager has rules for. Any other question about a gump's type is `CGump::As`.
#pragma once

enum class GumpKind {
    Other,
    Bark,          ///< Overhead text. Its `owner` is the object that it hangs over.
    EquipmentInfo, ///< A bark that describes an item and takes clicks.
    Bill,
    Book, ///< Spellbooks too.
    BuffIcons,
    CharacterCreation,
    CombatAbilityBook,
    ConferenceChat,
    Container,
    ContextHelp,
    Course,
    GameView, ///< The world, and the strips around it.
    HuePicker,
    ItemProperties,
    Journal,
    Mahjong,
    MenuBar,
    NameBar,
    Options,
    Paperdoll,
    Party,
    PartyChat,
    Profile,
    Radar,
    ServerGump,
    Shop,
    Skills,
    Stack, ///< The amount picker.
    Status,
    Trade,
};

constexpr bool IsBark(GumpKind kind)
{
    return kind == GumpKind::Bark || kind == GumpKind::EquipmentInfo;
}
