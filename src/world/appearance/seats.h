// Chairs, benches and stools: a human who stands on one is shown seated.
#pragma once

#include <cstdint>

#include "base/ids.h"

class CMobile;
class CTileObject;

struct Seat {
    GraphicId graphic;
    /// Bits 0 to 3 allow north, east, south and west; bit 4 seats only a mobile that has come to rest.
    std::uint8_t mask;
    std::int8_t liftFacingViewer; ///< Pixels by which the sitter is moved down when facing east or south.
    std::int8_t liftFacingAway;
    /// When not 0, the seat's near half and so many pixels more are drawn again over the sitter.
    std::uint8_t frontMargin;
};

/// Null for a graphic that is no seat.
const Seat* FindSeat(GraphicId graphic);

/// What the mobile sits on; null when it does not sit.
CTileObject* FindSeatUnder(const CMobile& mobile);

/// The way a sitter faces: the one nearest to `direction` that the seat allows.
int FindNearestAnimDirection(const Seat& seat, int direction);
