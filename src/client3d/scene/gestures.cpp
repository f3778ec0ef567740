/*
 * Maps gesture ids to localized names and back through one fixed table. Names are fetched from the
 * cliloc on each call, and a player's request goes from name to id to an extended packet.
 */
#include "client3d/scene/gestures.h"

#include <array>

#include "data/cliloc.h"
#include "net/packet_buffer.h"

namespace {

// Gesture 122 has message 0, so it has no name and can't be asked for by name.
constexpr std::array<GestureRow, 28> kGestures = {{
    {3011000, 6},   {3011001, 21},  {3011002, 32},  {3011003, 33},  {3011004, 100}, {3011006, 102}, {3011008, 104},
    {3011009, 105}, {3011011, 107}, {3011012, 108}, {3011013, 109}, {3011014, 110}, {3011015, 111}, {3011016, 112},
    {3011017, 113}, {3011018, 114}, {3011019, 115}, {3011020, 116}, {3011021, 117}, {3011023, 119}, {3011025, 121},
    {0, 122},       {3011027, 123}, {3011028, 124}, {3011029, 125}, {3011030, 126}, {3011031, 127}, {3011032, 128},
}};

CUnicodeString NameOf(const GestureRow& row)
{
    return row.message == 0 ? CUnicodeString() : GetClilocString(static_cast<MessageId>(row.message), true);
}

// Folds only a to z; accented and other letters must match exactly.
char16_t Folded(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool SameName(const CUnicodeString& a, const CUnicodeString& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Folded(a[i]) != Folded(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

CUnicodeString GetGestureName(int gesture)
{
    CUnicodeString name;
    // The loop runs on after a match, which is why the last row with the id wins.
    for (const GestureRow& row : kGestures) {
        if (row.gesture == gesture) {
            name = NameOf(row);
        }
    }
    return name;
}

int FindGestureByName(const CUnicodeString& name)
{
    for (const GestureRow& row : kGestures) {
        const CUnicodeString text = NameOf(row);
        // Without the check for empty text, an empty request would match the nameless row and play
        // gesture 122.
        if (!text.empty() && SameName(text, name)) {
            return row.gesture;
        }
    }
    return -1;
}

bool PlayGestureByName(const CUnicodeString& name)
{
    const int gesture = FindGestureByName(name);
    // The search gives -1 for no match, which must not reach the unsigned cast below.
    if (gesture < 0) {
        return false;
    }
    SendPacket(BeginExtendedPacket(ExtendedCommand::Gesture).U32(static_cast<std::uint32_t>(gesture)));
    return true;
}

std::vector<CUnicodeString> GestureListNames()
{
    std::vector<CUnicodeString> names;
    for (const GestureRow& row : kGestures) {
        if (row.message != 0 && row.gesture >= 0) {
            // The name is looked up by id, not by row, so rows that shared an id would all show
            // the last one's name.
            CUnicodeString name = GetGestureName(row.gesture);
            if (!name.empty()) {
                names.push_back(std::move(name));
            }
        }
    }
    return names;
}
