/*
 * Checks the spellbooks, the weapon ability book, the skill list and the icons that can be dragged
 * out of them, by feeding packets and mouse input straight into the client's interface. A test
 * first sets up the client's state, such as a book's contents or a macro, then opens a window and
 * draws a frame before it clicks or drags. What the windows do is read back from their elements
 * and from the packets the client would have sent. Those packets pile up until TakeSentPackets
 * empties them, so leftovers are dropped before an action whose packets are counted. Time passes
 * only as the tests let it, which matters wherever one element is used twice.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "client3d/ui/lists.h"
#include "client3d/windows/game/combat/ability_book.h"
#include "client3d/windows/game/magic/icons.h"
#include "client3d/windows/game/magic/spellbook_gumps.h"
#include "client3d/windows/game/skills/skill_windows.h"
#include "data/enabled_features.h"
#include "data/language.h"
#include "net/packet_id.h"
#include "net/packet_reader.h"
#include "pixels/surface.h"
#include "session/macros/macro.h"
#include "session/macros/macro_runner.h"
#include "support/pixels/screenshot.h"
#include "support3d/interface_fixture.h"
#include "world/combat/weapon_abilities.h"
#include "world/magic/spellbook.h"
#include "world/objects/player_mobile.h"
#include "world/objects/world_objects.h"

namespace {

// Serials from 0x4000'0000 up belong to items. The tests share this one serial, so a test that
// needs another kind of book deletes the old one first.
constexpr Serial kBook = 0x4000'0300;

struct MagicWindows : InterfaceFixture, testing::Test {
    SkillDisplay skillDisplay;
    MacroRunner runner; ///< Remembers the last skill used.

    MagicWindows()
    {
        // Several tests compare English texts such as "Moth Wing" and "Bare Hands", so the
        // language is fixed here.
        InitLocalization("enu");
        RegisterIcons(state.registry);
        RegisterSpellbooks(state.registry);
        RegisterAbilityBook(state.registry);
        RegisterSkillWindows(state.registry);
        EnterAt({100, 100, 0});
        SetClientFeatureFlags(static_cast<std::uint32_t>(CharacterListFlag::ObjectProperties));
    }

    /// A book of that graphic holding the spells of the mask, which counts from the school's first spell.
    void GiveBook(GraphicId graphic, int firstSpell, std::uint64_t mask)
    {
        AddItem(kBook, graphic, {100, 101, 0});
        ByteWriter content = BeginExtendedPacket(ExtendedCommand::SpellbookContent);
        content.U16(1).U32(kBook).U16(graphic).U16(firstSpell);
        // The mask goes out lowest byte first, and bit b of byte n stands for firstSpell + 8 * n +
        // b. With first spell 1, the mask 0x01'01'01 gives the spells 1, 9 and 17. The shift binds
        // tighter than the &, so each round cuts out one byte.
        for (int byte = 0; byte < 8; ++byte)
            content.U8(mask >> 8 * byte & 0xFF);
        ReceivePacket(content);
        // Drops whatever the client sent in reply, so that a test sees only the packets of its own
        // actions.
        TakeSentPackets();
    }

    // A missing list gives an empty result just as an empty list does, so expecting no spells does
    // not prove that the list is there. The rows are cast unchecked: call this only with the id of
    // a list of spells.
    static std::vector<int> SpellsListed(const CElement* book, int listId)
    {
        std::vector<int> spells;
        if (const auto* list = dynamic_cast<const CBaseList*>(book->FindDescendantById(listId)))
            for (CElement* row : list->Items())
                spells.push_back(static_cast<CSpellPageGump*>(row)->spellId);
        return spells;
    }

    // The counterpart for the ability book, with the same rule: a missing list reads as empty, and
    // the rows must be ability rows.
    static std::vector<int> AbilitiesListed(const CElement* book, int listId)
    {
        std::vector<int> abilities;
        if (const auto* list = dynamic_cast<const CBaseList*>(book->FindDescendantById(listId)))
            for (CElement* row : list->Items())
                abilities.push_back(static_cast<CWeaponAbilityPageGump*>(row)->ability);
        return abilities;
    }

    // Both clicks come without any time between them, so they count as one double click. The point
    // is local to the element and must lie on a part that takes the mouse.
    void DoubleClick(const CElement& element, Point local = {6, 6})
    {
        const Point at = element.ScreenPosition() + local;
        input.MouseMove(at);
        for (int n = 0; n < 2; ++n) {
            input.ButtonDown(MouseButton::Left, at);
            input.ButtonUp(MouseButton::Left, at);
        }
        Frame();
    }

    // Looks at top-level elements only. An icon on a book's page or in a slot is a child of
    // something else and is not counted, which is how the tests tell a floating copy from one that
    // sits in place.
    static std::vector<CIconBase*> FloatingIcons()
    {
        std::vector<CIconBase*> icons;
        for (CElement* top = Interface().topFront; top != nullptr; top = top->NextSibling())
            if (!top->IsClosed() && top->Is<CIconBase>())
                icons.push_back(static_cast<CIconBase*>(top));
        return icons;
    }

    static std::string Text(const CElement* element) { return UniStrToUtf8(element->GetText()); }

    // Draws just this element and its children into a picture of the element's size. The leading
    // :: on the call inside picks the free function, which this member's name would otherwise
    // hide.
    static void SaveScreenshot(std::string_view name, CElement& element)
    {
        const PixelBuffer picture({element.width, element.height});
        element.BlitTreeInto(picture.View(), {});
        ::SaveScreenshot(name, picture.View());
    }

    /// The ability that a typed command arms, 0 for none; -1 for another packet.
    static int ArmedCommand(const Bytes& packet)
    {
        PacketReader reader(packet);
        if (reader.Id() != PacketId::TypedCommand)
            return -1;
        reader.Skip(4); // the player
        if (reader.U16() != kArmAbilityCommand)
            return -1;
        reader.Skip(1); // the argument is a number
        return static_cast<int>(reader.U32());
    }
};

} // namespace

TEST_F(MagicWindows, AMageryBookListsItsSpellsByCircleAndARowTurnsToTheSpellsPage)
{
    // One spell in each of the first three circles: 1, 9 and 17.
    GiveBook(3834, 1, 0x01'01'01);
    CInterfaceSpellbookGump* book = OpenInterfaceSpellbookGump(kBook);
    ASSERT_NE(book, nullptr);
    Frame();
    EXPECT_EQ(book->definitionName, u"spellbook");
    EXPECT_EQ(book->id, 60009);
    // Eight index pages come first and then a page for each spell held, 8 + 3 = 11. Pages count
    // from 0, so the spells stand on pages 8 to 10 and page 11 is past the end.
    EXPECT_EQ(book->pageCount, 11);
    EXPECT_EQ(book->GetSpellAtPage(8), 1);
    EXPECT_EQ(book->GetSpellAtPage(10), 17);
    EXPECT_EQ(book->GetSpellAtPage(11), -1);
    EXPECT_EQ(GetElementSerial(book), kBook);
    EXPECT_EQ(SpellsListed(book, 140605), std::vector<int>{1});
    EXPECT_EQ(SpellsListed(book, 140606), std::vector<int>{9});
    // A spread shows two index pages, so the third circle comes into view only at page 2.
    book->GoToPage(2);
    EXPECT_EQ(SpellsListed(book, 140607), std::vector<int>{17});
    book->GoToPage(0);
    Frame();
    SaveScreenshot("kretd-spellbook-index", *book);

    const auto* list = dynamic_cast<const CBaseList*>(book->FindDescendantById(140606));
    ASSERT_NE(list, nullptr);
    DoubleClick(*list->Items().front());
    // The row is spell 9, which stands on page 9. A spread begins at an even page, so the book
    // opens at 8.
    EXPECT_EQ(book->spread, 8);
    // Spell 1 on the left, spell 9 on the right.
    const CElement* page = book->rightPage.Get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Text(page->FindDescendantById(140613)), UniStrToUtf8(GetSpellDisplayName(9)));
    EXPECT_EQ(Text(page->FindDescendantById(140614)), "Moth Wing");
    EXPECT_EQ(page->FindDescendantById(140618)->GetValue(), 6);
    const CElement* icon = page->FindDescendantById(IconId::kSpellIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, u"9");
    Frame();
    SaveScreenshot("kretd-spellbook-page", *book);
}

TEST_F(MagicWindows, EachSchoolOpensItsOwnWindowAndTheBookFollowsItsContents)
{
    // What differs between the schools: the book's graphic, the number of its first spell, the
    // window's id and definition, and how many index pages precede the spells.
    struct School {
        GraphicId graphic;
        int firstSpell;
        int windowId;
        const char16_t* definition;
        int indexPages;
    };
    for (const School school : {School{3643, 1, 60009, u"spellbook", 8},
                                {8787, 101, 1605980, u"necrospellbook", 4},
                                {8786, 201, 1605990, u"chivalryspellbook", 2},
                                {9100, 401, 1606010, u"bushidospellbook", 2},
                                {9120, 501, 1606020, u"ninjaspellbook", 2},
                                {11600, 601, 1606030, u"spellweavingspellbook", 2}}) {
        GiveBook(school.graphic, school.firstSpell, 0b11);
        CInterfaceSpellbookGump* book = OpenInterfaceSpellbookGump(kBook);
        ASSERT_NE(book, nullptr) << school.graphic;
        EXPECT_EQ(book->id, school.windowId);
        EXPECT_EQ(book->definitionName, school.definition);
        // The mask 0b11 holds two spells, so two pages follow the index: a book with four index
        // pages has six in all.
        EXPECT_EQ(book->pageCount, school.indexPages + 2);
        EXPECT_EQ(SpellsListed(book, 140605), (std::vector<int>{school.firstSpell, school.firstSpell + 1}));
        CloseElement(book);
        // The next round uses the same serial with another graphic, so the object has to go first.
        ReceivePacket(BeginPacket(PacketId::DeleteObject).U32(kBook));
        Frame();
    }
    // An object that is no book opens nothing.
    AddItem(kBook, 3600, {100, 101, 0});
    EXPECT_EQ(OpenInterfaceSpellbookGump(kBook), nullptr);
    ReceivePacket(BeginPacket(PacketId::DeleteObject).U32(kBook));

    // The server adds a spell: the open window counts it and lists it.
    GiveBook(8786, 201, 0b1);
    ShowSpellbook(kBook);
    CInterfaceSpellbookGump* book = FindSpellbookGump(kBook);
    ASSERT_NE(book, nullptr);
    // Sends the contents again without adding the item anew. Bits 0 and 5 are set, which gives 201
    // and 206. The first was there before, so the window has to grow by one page, from 3 to 4.
    ReceivePacket(BeginExtendedPacket(ExtendedCommand::SpellbookContent)
                      .U16(1)
                      .U32(kBook)
                      .U16(8786)
                      .U16(201)
                      .U8(0b10'0001)
                      .Zeros(7));
    RefreshSpellbookGumps();
    EXPECT_EQ(book->pageCount, 4);
    EXPECT_EQ(SpellsListed(book, 140605), std::vector<int>{201});
    EXPECT_EQ(SpellsListed(book, 140606), std::vector<int>{206});
    ShowSpellbook(kBook);
    // Showing a book whose window is open must give that window and not a second one.
    EXPECT_EQ(FindSpellbookGump(kBook), book);

    // The window keeps only the book's serial: once the book is gone it shows its index pages and nothing more.
    WeakHandle<CElement> open = book;
    ReceivePacket(BeginPacket(PacketId::DeleteObject).U32(kBook));
    book->Refresh();
    EXPECT_EQ(book->pageCount, 2);
    EXPECT_EQ(book->GetSpellAtPage(2), -1);
    EXPECT_TRUE(SpellsListed(book, 140605).empty());
    EXPECT_TRUE(open);
}

TEST_F(MagicWindows, AChivalryPageShowsItsTithingAndTheCastButtonCastsUnlessThePlayerIsDead)
{
    // Bits 7 and 9 give the spells 208 and 210. They follow the two index pages, so the spread at
    // page 2 has 208 on the left and 210 on the right.
    GiveBook(8786, 201, 0b10'1000'0000);
    CInterfaceSpellbookGump* book = OpenInterfaceSpellbookGump(kBook);
    book->GoToPage(2);
    for (const auto& [side, tithing] : {std::pair{book->leftPage.Get(), 30}, {book->rightPage.Get(), 15}}) {
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(side->FindDescendantById(140617)->GetValue(), tithing);
    }
    Frame();
    CElement* cast = book->leftPage.Get()->FindDescendantById(10063);
    ASSERT_NE(cast, nullptr);
    GetPlayer().SetDead(true);
    // A dead player's click sends nothing and puts a message over the player instead.
    Click(cast->ScreenPosition() + Point{cast->width / 2, cast->height / 2});
    EXPECT_TRUE(TakeSentPackets().empty());
    EXPECT_EQ(overhead.Over(GetPlayer()), "I am dead and cannot do that.");

    GetPlayer().SetDead(false);
    Click(cast->ScreenPosition() + Point{cast->width / 2, cast->height / 2});
    // The command byte, the length 9, the subcommand 001C, the value 2, and then the spell: 00D0
    // is 208.
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("BF 0009 001C 0002 00D0")});
    EXPECT_EQ(SpellState::Get().lastSpell, 208);
}

TEST_F(MagicWindows, TheAbilitiesBookListsThirteenAbilitiesASpreadAndTurnsToEach)
{
    CWeaponAbilitiesBook* book = OpenWeaponAbilitiesBook();
    EXPECT_EQ(OpenWeaponAbilitiesBook(), book);
    Frame();
    EXPECT_EQ(book->spread, 0);
    // Nine on the left and four on the right make thirteen, so the second spread goes on with 14.
    EXPECT_EQ(AbilitiesListed(book, 1606202), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(AbilitiesListed(book, 1606203), (std::vector<int>{10, 11, 12, 13}));
    SaveScreenshot("kretd-ability-book-index", *book);

    const auto* list = dynamic_cast<const CBaseList*>(book->FindDescendantById(1606202));
    DoubleClick(*list->Items().front());
    // Ability n has the spread that starts at page 2 * n + 2, after four index pages: the first
    // opens at 4, the fifth at 12.
    EXPECT_EQ(book->spread, 4);
    const CElement* right = book->rightPage.Get();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(static_cast<const CWeaponAbilityPageGump*>(right)->ability, 1);

    book->GoToPage(2);
    EXPECT_EQ(AbilitiesListed(book, 1606202), (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(AbilitiesListed(book, 1606203), (std::vector<int>{23, 24, 25, 26}));

    // Fists carry the fifth; its pages exist as those of 27 to 29 do, which no index lists.
    book->GoToPage(2 * 5 + 2);
    ASSERT_NE(book->rightPage.Get(), nullptr);
    EXPECT_NE(Text(book->rightPage.Get()->FindDescendantById(1606404)).find("Bare Hands"), std::string::npos);
    EXPECT_NE(book->leftPage.Get()->FindDescendantById(1606403)->toolTipNumber, 0);
    Frame();
    SaveScreenshot("kretd-ability-book-page", *book);
    // Page 60. Both sides of a spread belong to one ability, so the left page can be asked as well
    // as the right.
    book->GoToPage(2 * 29 + 2);
    EXPECT_EQ(static_cast<const CWeaponAbilityPageGump*>(book->leftPage.Get())->ability, 29);
}

TEST_F(MagicWindows, ASpellIconDraggedOutOfAPageStaysThereAndTheCopyCastsAndGoesOnARightClick)
{
    GiveBook(3834, 1, 0b1000);
    CInterfaceSpellbookGump* book = OpenInterfaceSpellbookGump(kBook);
    // Bit 3 is spell 4. As the only spell held it stands on page 8, right behind the eight index
    // pages.
    book->GoToPage(8);
    Frame();
    CElement* inBook = book->leftPage.Get()->FindDescendantById(IconId::kSpellIcon);
    ASSERT_NE(inBook, nullptr);
    const Point from = inBook->ScreenPosition() + Point{22, 22};
    Drag(from, {600, 40});
    ASSERT_EQ(FloatingIcons().size(), 1U);
    CIconBase* icon = FloatingIcons().front();
    EXPECT_TRUE(icon->Is<CSpellIcon>());
    EXPECT_EQ(icon->name, u"4");
    // Still the same element as before the drag, so what floats is a copy.
    EXPECT_EQ(book->leftPage.Get()->FindDescendantById(IconId::kSpellIcon), inBook);
    // The icon keeps the grabbed point, 22 pixels in, under the pointer, give or take a few
    // pixels.
    EXPECT_LT(std::abs(icon->x + 22 - 600), 4);
    EXPECT_EQ(icon->GetToolTipText(), GetSpellDisplayName(4));

    DoubleClick(*icon, {22, 22});
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("BF 0009 001C 0002 0004")});
    // Reports spell 4 as active without any packet. The icon shows it by its hue.
    ApplySpellState(4, 1);
    Frame();
    EXPECT_EQ(static_cast<CBookIcon*>(icon)->GetStateHue(), 33);
    Click(icon->ScreenPosition() + Point{22, 22}, MouseButton::Right);
    EXPECT_TRUE(FloatingIcons().empty());
}

TEST_F(MagicWindows, AnArmedAbilityIconIsHuedAndUsingItAgainDisarmsIt)
{
    // The last argument chooses the ability the icon follows: true for the primary, false for the
    // secondary.
    auto* primary = OpenOnDesktop<CWeaponAbilityIcon>(100, 100, true);
    auto* secondary = OpenOnDesktop<CWeaponAbilityIcon>(160, 100, false);
    for (CElement* icon : {static_cast<CElement*>(primary), static_cast<CElement*>(secondary)})
        icon->SetContainer(nullptr);
    // Bare hands, the weapon of the test's player.
    UpdateWeaponAbilities();
    Frame();
    EXPECT_EQ(primary->Number(), GetPrimaryAbility());
    EXPECT_EQ(secondary->Number(), GetSecondaryAbility());
    EXPECT_NE(primary->Number(), secondary->Number());

    DoubleClick(*primary, {22, 22});
    EXPECT_EQ(WeaponAbilities::Get().armed, primary->Number());
    EXPECT_EQ(primary->GetStateHue(), 33);
    EXPECT_EQ(secondary->GetStateHue(), 0);
    const Packets armed = TakeSentPackets();
    ASSERT_EQ(armed.size(), 1U);
    EXPECT_EQ(ArmedCommand(armed[0]), primary->Number());

    // Time passes between the two uses, so that the second double click stands on its own.
    Wait(1000);
    DoubleClick(*primary, {22, 22});
    EXPECT_EQ(WeaponAbilities::Get().armed, 0);
    EXPECT_EQ(primary->GetStateHue(), 0);
    const Packets disarmed = TakeSentPackets();
    ASSERT_EQ(disarmed.size(), 1U);
    // Disarming sends the same command with ability 0. ArmedCommand gives -1 for other packets, so
    // 0 here really is the command.
    EXPECT_EQ(ArmedCommand(disarmed[0]), 0);
}

TEST_F(MagicWindows, ASkillLineDraggedFarOutOfTheListBecomesAnIconThatUsesTheSkill)
{
    CInterfaceSkillGump* skills = OpenInterfaceSkillGump();
    Frame();
    CInterfaceSkillLine* usable = nullptr;
    CInterfaceSkillLine* passive = nullptr;
    const auto* list = dynamic_cast<const CBaseList*>(skills->FindDescendantById(SkillId::kList));
    for (CElement* item : list->Items())
        if (auto* line = dynamic_cast<CInterfaceSkillLine*>(item)) {
            // A reference to one of the two pointers, so that the lines below fill the right one.
            // Only the first line of each kind is kept.
            CInterfaceSkillLine*& kind = GetSkillEntry(line->skill).usable ? usable : passive;
            if (kind == nullptr)
                kind = line;
        }
    ASSERT_NE(usable, nullptr);
    ASSERT_NE(passive, nullptr);

    // A short way to the side keeps the line in the list.
    const Point start = usable->ScreenPosition() + Point{60, 8};
    Drag(start, start + Point{30, 0});
    EXPECT_TRUE(FloatingIcons().empty());

    // Goes 120 pixels left of the list but not beyond x 8, so that the drop stays on the screen: a
    // list at x 300 gives 180, one at 100 gives 8.
    const Point far{std::max(8, list->ScreenPosition().x - 120), start.y};
    Drag(start, far);
    ASSERT_EQ(FloatingIcons().size(), 1U);
    auto* icon = static_cast<CSkillIcon*>(FloatingIcons().front());
    EXPECT_TRUE(icon->Is<CSkillIcon>());
    EXPECT_EQ(icon->Skill(), usable->skill);
    EXPECT_EQ(Text(icon->FindDescendantById(IconId::kSkillName)), UniStrToUtf8(GetSkillDisplayName(usable->skill)));
    Frame();
    SaveScreenshot("kretd-skill-icon", *icon);
    TakeSentPackets();
    DoubleClick(*icon, {22, 22});
    EXPECT_EQ(TakeSentPackets().size(), 1U);

    // Made directly, without a drag. Adopt with no parent hands the icon to the interface as a
    // top-level element, and idle merely points to it.
    auto* idle = CElement::Adopt(nullptr, std::make_unique<CSkillIcon>(300, 300, passive->skill));
    Frame();
    Wait(1000);
    DoubleClick(*idle, {22, 22});
    // A skill that cannot be used sends nothing, even though it has an icon.
    EXPECT_TRUE(TakeSentPackets().empty());
}

TEST_F(MagicWindows, AnIconDroppedOnASlotSitsInItAndIsUsedByOneClickAndDraggedOutAsACopy)
{
    auto* slot = CElement::Adopt(nullptr, std::make_unique<CIconSlot>(400, 300, 0));
    auto* icon = CElement::Adopt(nullptr, std::make_unique<CSpellIcon>(100, 100, 5));
    Frame();
    Drag(icon->ScreenPosition() + Point{22, 22}, slot->ScreenPosition() + Point{22, 22});
    // Dropping moves the icon itself: the slot holds the same element, and it is no longer among
    // the floating ones.
    EXPECT_EQ(slot->Held(), icon);
    // In a slot the tool tip is the spell's description, while a floating icon shows the name. The
    // next check keeps two empty texts from passing as equal.
    EXPECT_EQ(icon->GetToolTipText(), GetClilocString(GetSpellDescClilocId(5)));
    EXPECT_FALSE(icon->GetToolTipText().empty());
    EXPECT_TRUE(FloatingIcons().empty());

    // One click is enough in a slot. A floating icon is used by a double click.
    Click(slot->ScreenPosition() + Point{22, 22});
    EXPECT_EQ(TakeSentPackets(), Packets{Hex("BF 0009 001C 0002 0005")});
    Drag(slot->ScreenPosition() + Point{22, 22}, {100, 100});
    // The slot keeps its icon and the drag yields a new one, as with a book's page.
    EXPECT_EQ(slot->Held(), icon);
    ASSERT_EQ(FloatingIcons().size(), 1U);
    EXPECT_EQ(FloatingIcons().front()->name, u"5");
}

TEST_F(MagicWindows, AMacroIconRunsTheMacroOnItsKeysAndDoesNothingOnceTheMacroIsGone)
{
    Macros macros;
    macros.list.push_back(
        {.key = Key::Tab, .modifiers = {.ctrl = true}, .actions = {{MacroActionType::Say, 0, u"hi"}}});
    // The icon knows its macro by key and modifiers alone. The 1 stands for Ctrl and has to agree
    // with the macro above.
    auto* icon = CElement::Adopt(
        nullptr, std::make_unique<CMacroIcon>(200, 200, u"Ctrl-Tab", static_cast<int>(Key::Tab), 1, 0, 0));
    Frame();
    EXPECT_EQ(Text(icon->FindDescendantById(IconId::kSkillName)), "Ctrl-Tab");
    icon->Use();
    EXPECT_EQ(MacroRunner::Get().remaining.size(), 1U);
    // Clears the action still waiting, since the later check for an empty list would otherwise see
    // this run's remainder.
    StopMacro();

    ASSERT_TRUE(icon->SaveToDesktop().has_value());
    EXPECT_EQ(icon->SaveToDesktop()->macroKey, (std::array<int, 4>{static_cast<int>(Key::Tab), 1, 0, 0}));
    // The macro now sits on Tab without Ctrl. The icon still asks for Ctrl and Tab, finds no macro
    // and starts nothing.
    macros.list.front().modifiers.ctrl = false;
    icon->Use();
    EXPECT_TRUE(MacroRunner::Get().remaining.empty());
    // Without a name there is nothing to carry out of a window, nor to keep.
    icon->SetMacro({}, 0, 0, 0, 0);
    EXPECT_FALSE(icon->SaveToDesktop().has_value());
}
