/*
 * Tests the panes that show the kept journal, and the lookups of weapon abilities by number. The
 * pane tests put lines into the journal first and then build a window from its definition, because
 * they check what a new pane takes over. The lookup tests need no window, only the localized
 * texts.
 */
#include <gtest/gtest.h>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/chat/bark_gumps.h"
#include "data/journal.h"
#include "data/language.h"
#include "support3d/interface_fixture.h"
#include "world/combat/weapon_abilities.h"

namespace {

struct JournalPanes : InterfaceFixture, testing::Test {
    JournalPanes()
    {
        InitLocalization("enu");
        // The journal is shared by the whole program, so lines left by an earlier test would spoil
        // the counts.
        Journal::Get().entries.clear();
    }

    // Closes and frees the windows while the fixture underneath still exists, since this body runs
    // before the destructors of the bases.
    ~JournalPanes() override
    {
        DeleteAllTopLevel();
        FreeClosedElements();
    }

    static void Keep(std::u16string_view text, SpeakerKind kind)
    {
        Journal::Get().entries.push_back({.text = CUnicodeString(text), .hue = 0x35, .kind = kind});
    }

    /// The pane of the window that the definition makes, or null.
    static const CRolloverTextArea* PaneOf(std::u16string_view definition, int paneId)
    {
        // Null stands for both failures: no window was made, or it has no rollover pane under that
        // id.
        CElement* window = CreateInterfaceGump(definition, 0, 0);
        return window != nullptr ? dynamic_cast<CRolloverTextArea*>(window->FindDescendantById(paneId)) : nullptr;
    }

    static int Count(const CRolloverTextArea& pane, std::string_view what)
    {
        const std::string text = UniStrToUtf8(pane.buffer);
        int found = 0;
        // The search goes on one character after each hit, so the loop ends once no further match
        // is left.
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++found;
        return found;
    }
};

struct WeaponAbilityLookups : InterfaceFixture, testing::Test {
    WeaponAbilityLookups() { InitLocalization("enu"); }
};

} // namespace

TEST_F(JournalPanes, ANewPaneShowsTheKeptLinesAndThePartyPaneOnlyThePartysOwn)
{
    for (const std::u16string_view said : {u"party one", u"party two", u"party three"})
        Keep(said, SpeakerKind::Party);
    for (int n = 0; n < 5; ++n)
        Keep(u"other line", n % 2 == 0 ? SpeakerKind::Speech : SpeakerKind::System);

    const CRolloverTextArea* shownParty = PaneOf(u"partychat", BarkId::kPartyPane);
    ASSERT_NE(shownParty, nullptr);
    const CRolloverTextArea& party = *shownParty;
    EXPECT_EQ(Count(party, "party "), 3);
    EXPECT_EQ(Count(party, "other line"), 0);
    // The party pane puts no colour tags around its lines, while the journal below has one for
    // each of its 3 + 5 = 8.
    EXPECT_EQ(Count(party, "<BASEFONT"), 0);

    // The journal shows every line, oldest first, each in its own colour.
    const CRolloverTextArea* shownJournal = PaneOf(u"journal", BarkId::kJournalPane);
    ASSERT_NE(shownJournal, nullptr);
    const CRolloverTextArea& journal = *shownJournal;
    EXPECT_EQ(Count(journal, "party "), 3);
    EXPECT_EQ(Count(journal, "other line"), 5);
    EXPECT_EQ(Count(journal, "<BASEFONT"), 8);
    const std::string text = UniStrToUtf8(journal.buffer);
    EXPECT_LT(text.find("party one"), text.find("other line"));
}

TEST_F(WeaponAbilityLookups, AnythingButOneToTwentyNineIsTheFirstAbilityNamedInvalid)
{
    const struct {
        int ability;
        MessageId name;
        MessageId description;
        GumpArtId icon;
        bool valid;
    } cases[] = {
        {0, 1028838, 1061692, 20992, false},  {1, 1028838, 1061693, 20992, true},   {29, 1028866, 1061721, 21020, true},
        {30, 1028838, 1061722, 20992, false}, {-4, 1028838, 1061688, 20992, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ability);
        EXPECT_EQ(GetWeaponAbilityNameNumber(c.ability), c.name);
        EXPECT_EQ(GetWeaponAbilityDescriptionNumber(c.ability), c.description);
        EXPECT_EQ(GetWeaponAbilityIcon(c.ability), c.icon);
        EXPECT_EQ(GetWeaponAbilityName(c.ability) == u"Invalid", !c.valid);
    }
    // Each word of the localized name starts with a capital.
    EXPECT_EQ(UniStrToUtf8(GetWeaponAbilityName(1)), "Armour Break");
}

TEST_F(JournalPanes, AFullPaneShowsItsNewestLines)
{
    // Forty lines are more than the pane can show at once, so it has something to scroll.
    for (int n = 0; n < 40; ++n)
        Keep(u"an older line", SpeakerKind::System);
    const CRolloverTextArea* pane = PaneOf(u"journal", BarkId::kJournalPane);
    ASSERT_NE(pane, nullptr);
    Frame();
    EXPECT_GT(pane->maxScroll, 1);
    // The newest lines stand at the end, so the pane has to begin at its lowest position.
    EXPECT_EQ(pane->scrollOffset, pane->maxScroll);
}
