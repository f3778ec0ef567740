// A spellbook in the backpack, and spells that heal, hurt and leave a buff.
#include <cstdlib>
#include <utility>

#include "net/requests/text_requests.h"
#include "sample_data/catalog.h"
#include "test_server/scene/containers.h"
#include "test_server/scene/features.h"
#include "test_server/scene/object_packets.h"
#include "test_server/scene/vitals.h"

namespace {

// Goes out with the target cursor and must come back in the answer, so OnTarget can tell its own
// cursor from another.
constexpr std::uint32_t kCursorId = 0x5BE1;
constexpr GumpArtId kSpellbookWindow = 0xFFFF;
constexpr int kManaCost = 6;
constexpr int kBuffSeconds = 90;

struct School {
    const char* book;
    GraphicId graphic;
    // The spell that bit 0 of the content mask stands for; the later bits follow in order.
    int firstSpell;
    // Must stay below 64, because OpenBook shifts a 64-bit one by it.
    int spellCount;
};

/// In the order in which the client counts them.
constexpr School kSchools[] = {
    {"a spellbook", SampleArt::kSpellbook, 1, 24},
    {"a book of death", 8787, 101, 17},
    {"a holy book", 8786, 201, 10},
    {"a book of the sword", 9100, 401, 6},
    {"a book of shadows", 9120, 501, 8},
    {"a book of nature", 11600, 601, 15},
};

/// The values are the cursor's types.
enum class Aim { None, Harmful, Beneficial };

struct Spell {
    int id;
    Aim aim;
    // Points healed or hurt for an aimed spell; for a buff it is only the text that fills in the
    // description.
    int strength;
    int buff = 0;
    MessageId buffTitle = 0; ///< The description follows it.
};

// Caster keeps pointers and references to these entries while it waits for a target or a timer, so
// they must outlive every cast.
constexpr Spell kSpells[] = {
    {4, Aim::Beneficial, 20},         {5, Aim::Harmful, 10},  {6, Aim::None, 0, 1006, 1150600},
    {7, Aim::None, 0, 1007, 1150602}, {12, Aim::Harmful, 15}, {17, Aim::None, 10, 1017, 1150604},
    {18, Aim::Harmful, 25},
};

/// The older way: each spell is an item in the book, with the spell's number as its amount.
void SendSpellsAsItems(Scene& scene, const SceneObject& book, const School& school)
{
    // Counting from what the book already holds keeps a second opening from adding the spells
    // again. The book of death first gets amounts 101 to 117; the next time `known` starts at 17
    // and nothing is added.
    for (int known = std::ssize(scene.ContentsOf(book.serial)); known < school.spellCount; ++known) {
        SceneObject spell{.name = "a spell", .graphic = SampleArt::kScroll, .parent = book.serial};
        spell.amount = school.firstSpell + known;
        scene.AddItem(std::move(spell));
    }
    scene.Send(BuildContainerContents(scene.ContentsOf(book.serial)));
}

// The window is opened first and then filled, by items or by a bit mask, depending on whether the
// scene has property lists.
void OpenBook(Scene& scene, const SceneObject& book, const School& school)
{
    scene.Send(BeginPacket(PacketId::OpenContainer).U32(book.serial).U16(kSpellbookWindow));
    if (!scene.hasPropertyLists)
        return SendSpellsAsItems(scene, book, school);

    ByteWriter spells = BeginExtendedPacket(ExtendedCommand::SpellbookContent);
    spells.U16(1).U32(book.serial).U16(book.graphic).U16(school.firstSpell);
    // Sets one bit for each spell of the school, so the book is full. Six spells give (1 << 6) - 1
    // = 0x3F.
    const std::uint64_t mask = (std::uint64_t{1} << school.spellCount) - 1;
    // The lowest byte goes first: 24 spells are sent as three bytes of 0xFF and five of zero.
    for (int byte = 0; byte < 8; ++byte)
        spells.U8(mask >> 8 * byte & 0xFF);
    scene.Send(spells);
}

// The handler keeps a reference to the school, so pass an element of kSchools and never a
// temporary. Parent and position are left to the caller.
SceneObject MakeBook(Scene& scene, const School& school)
{
    return {.name = school.book, .graphic = school.graphic, .onDoubleClick = [&scene, &school](SceneObject& book) {
                OpenBook(scene, book, school);
            }};
}

// Numbers count from 1, in the order of kSchools. Text without a number arrives as 0 and is
// ignored here. The book is recognised by its graphic alone.
void OpenCarriedBook(Scene& scene, int number)
{
    if (number < 1 || number > std::ssize(kSchools))
        return;
    for (SceneObject* item : scene.ContentsOf(GetBackpack(scene).serial)) {
        if (item->graphic == kSchools[number - 1].graphic) {
            // The client does not know the book before the backpack has been opened.
            scene.Update(*item);
            return OpenBook(scene, *item, kSchools[number - 1]);
        }
    }
    scene.Tell("You carry no such book.");
}

// An aimed spell takes two steps: Cast remembers it and sends a cursor, and OnTarget carries it
// out. A buff starts at once. Its timer holds a bare `this`, so the caster must live as long as
// the scene may run timers.
class Caster {
public:
    explicit Caster(Scene& scene) : scene_(scene) {}

    void Cast(int id)
    {
        const Spell* spell = std::ranges::find(kSpells, id, &Spell::id);
        if (spell == std::end(kSpells))
            return scene_.Tell("That spell fizzles here. Try Heal, Fireball or Bless.");
        // The order matters: an unknown spell has already returned, and a ghost is turned away
        // before SpendMana is called. The mana is gone before a target is chosen, and a fizzle
        // does not give it back.
        if (IsGhost(scene_.Player()) || !SpendMana(scene_, kManaCost))
            return scene_.Tell("You lack the strength for that.");
        if (spell->aim == Aim::None)
            return StartBuff(*spell);
        // A second aimed spell replaces one that still waits for its target.
        aimed_ = spell;
        scene_.Send(BeginPacket(PacketId::Target).U8(0).U32(kCursorId).U8(static_cast<int>(spell->aim)));
    }

    void OnTarget(PacketReader& packet)
    {
        packet.Skip(1);
        if (packet.U32() != kCursorId || aimed_ == nullptr)
            return;
        // Emptying aimed_ here lets one cast hit one target at most, even if the target turns out
        // to be no mobile.
        const Spell& spell = *std::exchange(aimed_, nullptr);
        packet.Skip(1);
        SceneObject* target = scene_.Find(packet.U32());
        if (target == nullptr || !target->IsMobile())
            return scene_.Tell("The spell fizzles.");
        ShowEffect(*target, spell.aim == Aim::Harmful);
        (spell.aim == Aim::Harmful ? Hurt : Heal)(scene_, *target, spell.strength);
    }

private:
    // A missile flies from the player to the target. Otherwise source and target are the same
    // mobile, and the sparkle stays on it.
    void ShowEffect(const SceneObject& target, bool flies)
    {
        enum { kMissile = 0, kOnMobile = 3, kSpeed = 7, kDuration = 16 };
        const SceneObject& source = flies ? scene_.Player() : target;
        ByteWriter packet = BeginPacket(PacketId::GraphicEffect).U8(flies ? kMissile : kOnMobile);
        packet.U32(source.serial).U32(target.serial).U16(flies ? SampleArt::kFireball : SampleArt::kSparkle);
        for (const TilePos at : {source.position, target.position})
            packet.U16(at.x).U16(at.y).U8(at.z);
        scene_.Send(packet.U8(kSpeed).U8(kDuration).U16(0).U8(!flies).U8(flies));
        const TilePos at = source.position;
        scene_.Send(BeginPacket(PacketId::Sound).U8(1).U16(SampleSound::kSpell).U16(0).U16(at.x).U16(at.y).U16(at.z));
    }

    // Sends the spell's state at once, but returns the buff packet unsent. StartBuff appends the
    // details to it when the buff begins; to end the buff it is sent as it is.
    ByteWriter BeginBuff(const Spell& spell, bool active)
    {
        scene_.Send(BeginExtendedPacket(ExtendedCommand::SpellState).U16(spell.id).U8(active));
        return BeginPacket(PacketId::AbilityUpdate).U32(scene_.Player().serial).U16(spell.buff).U16(active);
    }

    void StartBuff(const Spell& spell)
    {
        const CUnicodeString arguments = UniStrFromAscii(std::to_string(spell.strength));
        ByteWriter packet = BeginBuff(spell, true).Zeros(12).U16(kBuffSeconds).Zeros(3);
        packet.U32(spell.buffTitle).U32(spell.buffTitle + 1).U32(0).U16(0);
        scene_.Send(packet.U16(arguments.size()).WideUnits(arguments, std::endian::little).U16(0));
        ShowEffect(scene_.Player(), false);
        // Casting again must prolong the buff. After casts at 0 and 60 seconds, the timer at 90
        // holds 1 but finds 2 and does nothing; the one at 150 finds its own number and ends the
        // buff.
        scene_.After(kBuffSeconds * 1000, [this, &spell, casting = ++castings_[spell.id]] {
            if (casting == castings_[spell.id])
                scene_.Send(BeginBuff(spell, false));
        });
    }

    Scene& scene_;
    const Spell* aimed_ = nullptr;
    std::map<int, int> castings_; ///< By spell: only the last one ends its buff.
};

} // namespace

// Needs the player's backpack, so AddPlayer must have run.
void AddMagic(Scene& scene)
{
    SceneObject book = MakeBook(scene, kSchools[0]);
    book.parent = GetBackpack(scene).serial;
    book.position = {140, 68};
    scene.AddItem(std::move(book));
    scene.OnCommand(".spellbooks", "get the books of the other schools of magic", [&scene](std::string_view) {
        for (const School& school : std::span(kSchools).subspan(1))
            Give(scene, MakeBook(scene, school));
    });

    // The handlers share one caster, so a target finds its spell whether that was cast from a book
    // or by a text command.
    const auto caster = std::make_shared<Caster>(scene);
    scene.On(PacketId::Target, [caster](PacketReader packet) { caster->OnTarget(packet); });
    scene.On(ExtendedCommand::CastSpell, [caster](PacketReader packet) {
        constexpr int kFromBook = 1;
        if (packet.U16() == kFromBook)
            packet.Skip(4);
        caster->Cast(packet.U16());
    });
    // The text is read as a leading number. Anything else becomes 0, which no spell has, and Cast
    // answers that it fizzles.
    scene.On(PacketId::TextCommand, [&scene, caster](PacketReader packet) {
        const TextCommand command{packet.U8()};
        const int number = std::atoi(packet.Text().c_str());
        if (command == TextCommand::OpenSpellbook)
            OpenCarriedBook(scene, number);
        else if (command == TextCommand::CastByNumber || command == TextCommand::CastByName)
            caster->Cast(number);
    });
}
