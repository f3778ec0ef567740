/*
 * Converts between window records and a file made of the player's serial followed by records, each
 * a kind byte, a place and the fields of that kind. The Visit templates describe this layout once;
 * a `FieldReader` fills the record through them and a `FieldWriter` emits it, so a change to a
 * field or its order affects both directions. The dialect sets which kinds are accepted. Records
 * read are normalized before they are returned, so callers do not meet the old kinds.
 */
#include "settings/desktop_file.h"

#include "base/byte_writer.h"

namespace {

constexpr int kFarthestPixel = 0x3FFF;
constexpr int kLargestWindow = 8192;
// Counted after the kind byte; the two coordinates take 8 of these bytes.
constexpr std::size_t kForeignRecordSize = 24;

/// Lets one description of the layout serve both directions.
class FieldReader {
public:
    explicit FieldReader(ByteReader& bytes) : bytes_(bytes) {}

    template <class T>
    void U8(T& field)
    {
        field = static_cast<T>(bytes_.U8());
    }
    template <class T>
    void U16(T& field)
    {
        field = static_cast<T>(bytes_.U16());
    }
    template <class T>
    void I32(T& field)
    {
        field = static_cast<T>(bytes_.I32());
    }
    // Takes four bytes but keeps the low 16 bits: 0x00010005 becomes 5. The result is never
    // negative.
    void Coordinate16(int& field) { field = static_cast<std::uint16_t>(bytes_.U32()); }

private:
    ByteReader& bytes_;
};

class FieldWriter {
public:
    explicit FieldWriter(ByteWriter& bytes) : bytes_(bytes) {}

    // The 64-bit parameter takes signed and unsigned 32-bit fields alike without changing their
    // value.
    void U8(std::int64_t field) { bytes_.U8(field); }
    void U16(std::int64_t field) { bytes_.U16(field); }
    void I32(std::int64_t field) { bytes_.U32(field); }
    // Negative places are written as 0, since the reader would turn -1 into 65535.
    void Coordinate16(int field) { bytes_.U32(std::max(field, 0)); }

private:
    ByteWriter& bytes_;
};

// `Record` is deduced as const when writing and as non-const when reading, so the same calls serve
// both. Either way the coordinate takes four bytes.
template <class Fields, class Record>
void VisitPlace(Fields& fields, Record& record)
{
    using enum DesktopKind;
    const DesktopKind kind = record.kind;
    for (auto* coordinate : {&record.at.x, &record.at.y}) {
        if (kind == Spellbook || kind == CombatBook || kind == ItemProperties)
            fields.Coordinate16(*coordinate);
        else
            fields.I32(*coordinate);
    }
}

/// Containers, the journal and the skills: the minimized byte, with the serial and the size that the kind has.
template <class Fields, class Record>
void VisitSizedWindow(Fields& fields, Record& record)
{
    using enum DesktopKind;
    // After the place a `Container` has 5 bytes, a `SizedContainer` 9, and the journal and the
    // skills 5.
    if (record.kind == Container || record.kind == SizedContainer)
        fields.I32(record.serial);
    fields.U8(record.minimized);
    if (record.kind != Container) {
        fields.U16(record.size.width);
        fields.U16(record.size.height);
    }
}

template <class Fields, class Record>
void VisitBook(Fields& fields, Record& record)
{
    // The minimized and page bytes come first; a `Spellbook` adds a serial, making 6 bytes against
    // 2 for a `CombatBook`.
    fields.U8(record.minimized);
    fields.U8(record.page);
    if (record.kind == DesktopKind::Spellbook)
        fields.I32(record.serial);
}

/// The chat window and the staff's windows, whose fields are all 32 bits wide.
template <class Fields, class Record>
void VisitChatWindow(Fields& fields, Record& record)
{
    fields.I32(record.size.width);
    fields.I32(record.size.height);
    // The two extra fields sit in the middle, so chat has 24 bytes here and the others 16.
    if (record.kind == DesktopKind::Chat) {
        fields.I32(record.chatLogPanel);
        fields.I32(record.chatListWidth);
    }
    fields.I32(record.minimized);
    fields.I32(record.open);
}

template <class Fields, class Record>
void VisitMainWindow(Fields& fields, Record& record)
{
    fields.I32(record.windowPosition.x);
    fields.I32(record.windowPosition.y);
    fields.I32(record.size.width);
    fields.I32(record.size.height);
    // The old kind lacks this byte, so its records keep the initial value of `large`.
    if (record.kind == DesktopKind::MainWindow)
        fields.U8(record.large);
}

/// The fields after the place. False for a kind that has none of its own in this table.
template <class Fields, class Record>
bool VisitKindFields(Fields& fields, Record& record)
{
    using enum DesktopKind;
    switch (record.kind) {
    case PopupHelp:
    case ItemProperties:
    case TargetStatus:
        return true;
    case Paperdoll:
    case Status:
    case Options:
    case FightingStyle:
    case MenuBar:
        fields.U8(record.minimized);
        return true;
    case Container:
    case SizedContainer:
    case Journal:
    case Skills:
        VisitSizedWindow(fields, record);
        return true;
    case Spellbook:
    case CombatBook:
        VisitBook(fields, record);
        return true;
    case Chat:
    case StaffChat:
    case MessengerPage:
    case MessengerList:
        VisitChatWindow(fields, record);
        return true;
    case OldMainWindow:
    case MainWindow:
        VisitMainWindow(fields, record);
        return true;
    default:
        // Not an error yet: `VisitFields` goes on to `VisitSmallRecord`.
        return false;
    }
}

/// The kinds whose one field follows the place.
template <class Fields, class Record>
bool VisitSmallRecord(Fields& fields, Record& record)
{
    using enum DesktopKind;
    switch (record.kind) {
    case OldSpellIcon:
    case SkillIcon:
    case AbilityIcon:
        // One byte here against four for `SpellIcon`, so the old kind must be told apart until its
        // fields are read.
        fields.U8(record.number);
        return true;
    case SpellIcon:
        fields.I32(record.number);
        return true;
    case Radar:
        fields.U8(record.large);
        return true;
    case Foreign:
        for (auto& part : record.macroKey)
            fields.I32(part);
        return true;
    case BuffIcons:
        fields.U8(record.open);
        return true;
    default:
        return false;
    }
}

/// False for a kind that ends the file.
template <class Fields, class Record>
bool VisitFields(Fields fields, Record& record, DesktopDialect dialect)
{
    // `fields` is passed by value, but its copy refers to the same stream, so the position still
    // advances for the caller.
    const DesktopKind kind = record.kind;
    if (kind > dialect.lastKind || (kind == DesktopKind::Foreign && !dialect.macroIcons))
        return false;
    VisitPlace(fields, record);
    // The second table is tried only when the first does not know the kind, so a kind belongs in
    // just one of them.
    return VisitKindFields(fields, record) || VisitSmallRecord(fields, record);
}

DesktopRecord Normalized(DesktopRecord record)
{
    if (record.kind == DesktopKind::OldSpellIcon) {
        record.kind = DesktopKind::SpellIcon;
        // Old numbers are one lower: 4 becomes 5 under the new kind.
        ++record.number;
    }
    if (record.kind == DesktopKind::OldMainWindow)
        record.kind = DesktopKind::MainWindow;
    // File values are limited before use: an x of -20000 becomes -16383, a width of 10000 becomes
    // 8192 and a negative width 0.
    for (int* place : {&record.at.x, &record.at.y, &record.windowPosition.x, &record.windowPosition.y})
        *place = std::clamp(*place, -kFarthestPixel, kFarthestPixel);
    for (int* extent : {&record.size.width, &record.size.height, &record.chatLogPanel, &record.chatListWidth})
        *extent = std::clamp(*extent, 0, kLargestWindow);
    return record;
}

} // namespace

Bytes WriteDesktopRecords(Serial player, const std::vector<DesktopRecord>& records, DesktopDialect dialect)
{
    ByteWriter writer;
    writer.U32(player);
    // The kind byte is written while the argument is built, ahead of the fields.
    for (const DesktopRecord& record : records)
        VisitFields(FieldWriter(writer.U8(static_cast<int>(record.kind))), record, dialect);
    return writer.Data();
}

std::vector<DesktopRecord> ReadDesktopRecords(ByteSpan file, DesktopDialect dialect)
{
    ByteReader reader(file);
    reader.Skip(sizeof(Serial));
    std::vector<DesktopRecord> records;
    // A foreign record that the dialect lacks has a known size and can be stepped over. Any other
    // unaccepted kind ends the loop, because the start of the next record is unknown. A record cut
    // short is dropped, and those before it are kept.
    while (reader.Ok() && !reader.AtEnd()) {
        DesktopRecord record{static_cast<DesktopKind>(reader.U8())};
        if (record.kind == DesktopKind::Foreign && !dialect.macroIcons)
            reader.Skip(kForeignRecordSize);
        else if (VisitFields(FieldReader(reader), record, dialect) && reader.Ok())
            records.push_back(Normalized(record));
        else
            break;
    }
    return records;
}
