// What books, boards, trades, shops, pickers and maps send. Each builder's result goes to `SendPacket`.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"
#include "net/packet_buffer.h"

/// Cuts between two characters.
std::string ToUtf8AtMost(std::u16string_view text, std::size_t maxBytes);

PacketBuffer BuildBookPageRequest(Serial book, std::uint16_t page);
/// A line is cut, between two characters, to 239 bytes of UTF-8.
PacketBuffer BuildBookPageWritePacket(Serial book, std::uint16_t page, std::span<const std::u16string> lines);
PacketBuffer BuildOldBookHeaderPacket(Serial book, std::string_view title, std::string_view author);
PacketBuffer BuildBookHeaderPacket(Serial book, std::string_view title, std::string_view author);

enum class BulletinRequest : std::uint8_t { Message = 3, Summary = 4 };

PacketBuffer BuildBulletinBoardRequest(BulletinRequest request, Serial board, Serial message);
/// The subject and each line are cut, between two characters, to 254 bytes of UTF-8; at most 255 lines go out.
PacketBuffer BuildBulletinPostPacket(Serial board, Serial repliesTo, std::u16string_view subject,
                                     std::span<const std::u16string> lines);

enum class TradeAction : std::uint8_t { Cancel = 1, Accept = 2 };

PacketBuffer BuildTradeActionPacket(TradeAction action, Serial container, std::uint32_t value = 0,
                                    std::uint32_t secondValue = 0);

struct CartItem {
    Serial serial = 0;
    std::uint16_t amount = 0;
    std::uint8_t layer = 0; ///< Of the vendor's container that holds it; only for buying.
};

PacketBuffer BuildBuyItemsPacket(Serial vendor, std::uint8_t flag, std::span<const CartItem> items);
PacketBuffer BuildSellItemsPacket(Serial vendor, std::span<const CartItem> items);

/// Index 0 cancels.
PacketBuffer BuildMenuChoicePacket(Serial serial, std::uint16_t menuId, std::uint16_t index, GraphicId graphic,
                                   HueId hue);
PacketBuffer BuildHuePickerReply(Serial serial, std::uint16_t pickerId, HueId hue);

/// Where the map begins in its window.
constexpr Point kCourseMapFrame{24, 31};

enum class CoursePinAction : std::uint8_t { Append = 1, Insert, Move, Remove, Clear, ToggleEditing };

/// `at` is measured from the corner of the map window; the frame around the map is taken off here.
PacketBuffer BuildCoursePinPacket(Serial map, CoursePinAction action, std::uint8_t pinIndex, Point at);
