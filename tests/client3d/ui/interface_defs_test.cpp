/*
 * Feeds short interface definitions to the parser, builds windows from them and checks the
 * elements that come out. The text is turned into UTF-16 bytes, ParseInterfaceDefs stores its
 * lines by name in the definition cache of the fixture's state, and BuildFromInterfaceDef looks
 * the name up there, so a test has to Read before it can Build. The last test works on files in a
 * folder of its own and compares reading a single name with reading a whole file.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/version.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/small_widgets.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/interface_gump.h"
#include "data/cliloc.h"
#include "settings/options.h"
#include "support/files/sample_folder.h"
#include "support3d/interface_fixture.h"

namespace {

/// UTF-8 in, the file's UTF-16LE out.
Bytes DefFile(std::string_view utf8)
{
    Bytes out;
    for (const char16_t c : Utf8ToUniStr(utf8)) {
        // The low byte goes first: '#' is U+0023 and becomes 0x23, 0x00.
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return out;
}

std::vector<CUnicodeString> Lines(std::initializer_list<const char16_t*> lines)
{
    std::vector<CUnicodeString> out;
    for (const char16_t* line : lines)
        out.emplace_back(line);
    return out;
}

} // namespace

struct DefinitionReader : InterfaceFixture, testing::Test {
    // Starts from an empty cache, so that counts and lookups see only what the test itself has
    // read.
    DefinitionReader() { cache.Clear(); }

    void Read(std::string_view utf8) { ParseInterfaceDefs(DefFile(utf8), cache); }
    // Opens an empty gump, then lays it out from the named definition and leaves the outcome in
    // built. The pointer comes back whatever the outcome, even when the build closed this gump in
    // favour of one that exists, so a test looks at built or IsClosed before it relies on the
    // layout.
    CInterfaceGump* Build(std::u16string_view name, Serial serial = 0, int flags = BuildFlag::kNoAttach)
    {
        auto* gump = OpenOnDesktop<CInterfaceGump>(serial);
        built = BuildFromInterfaceDef(gump, name, serial, flags);
        return gump;
    }

    // Refers to the cache inside the fixture's state, the same one that the build reads. As a
    // member it is bound before the constructor's body clears the cache.
    InterfaceDefinitions& cache = state.definitions;
    bool built = false;
};

TEST_F(DefinitionReader, TheFileIsReadByItsLineRules)
{
    Read("// a comment\n"
         "#First\n"
         "  rect 0 0 1 1\r ignored after a carriage return\n"
         "//\n"
         "# second line of a header inside a definition is ignored\n"
         "#ENDDEF\n"
         "body outside any definition\n"
         "  #  Second  trailing words\n"
         "one\n"
         "#enddef\n"
         "#first\n"
         "replaced\n"
         "#enddef\n"
         "#Unfinished\n"
         "dropped\n");
    // First and Second are left. First was stored twice, as names ignore case, and the later body
    // won; Unfinished met the end of the text before an #enddef. Second takes only the first word
    // after the # as its name.
    ASSERT_EQ(cache.All().size(), 2U);
    EXPECT_EQ(cache.Find(u"FIRST")->lines, Lines({u"replaced"}));
    EXPECT_EQ(cache.Find(u"second")->lines, Lines({u"one"}));
    EXPECT_EQ(cache.Find(u"unfinished"), nullptr);

    // A byte-order mark ends a line of its own; a long line is cut; a definition keeps 256 lines.
    std::string big = "\xEF\xBB\xBF#big\n" + std::string(300, 'x') + "\n";
    for (int i = 0; i < 300; ++i)
        big += "line\n";
    Read(big + "#enddef\n");
    const InterfaceDefinition* definition = cache.Find(u"big");
    ASSERT_NE(definition, nullptr);
    // 301 lines went in, the long one and 300 short ones, and those past the 256th are dropped.
    EXPECT_EQ(definition->lines.size(), 256U);
    // The line of 300 characters is cut to 255.
    EXPECT_EQ(definition->lines[0].size(), 255U);
}

TEST_F(DefinitionReader, ExpressionsSplitAtTheFirstOperatorAndReadTheReferenceTheScreenAndGumpArt)
{
    CElement reference;
    // With this reference R reads 200 and B reads 100, while L and T are 0.
    reference.width = 200;
    reference.height = 100;
    // Asked from the host instead of written as numbers, so that the sw and sh cases hold for
    // whatever size the fixture gives.
    const Size screen = Host().ScreenSize();
    struct Case {
        const char16_t* text;
        int expected;
    };
    // A sum splits at its first plus or minus and the rest is worked out before it: 10-4-3 is
    // 10-(4-3) = 9 and 10-4+3 is 10-(4+3) = 3, while brackets make (10-4)-3 = 3. Products bind
    // tighter, so 2*3+1 is 7. A division by zero and an unknown word give 0. R five times over is
    // 200 to the fifth, 320000000000, which is held at the largest int instead of wrapping round.
    const Case cases[] = {
        {u"12", 12},
        {u"-5", -5},
        {u"10-4-3", 9},
        {u"10-4+3", 3},
        {u"2*3+1", 7},
        {u"7/2", 3},
        {u"7/0", 0},
        {u"(10-4)-3", 3},
        {u"R-10", 190},
        {u"B/2", 50},
        {u"L+T", 0},
        {u"sw", screen.width},
        {u"sh/2-60", screen.height / 2 - 60},
        {u"gw1153", 64},
        {u"gh1153", 22},
        {u"gw1", 0},
        {u"x", 0},
        {u"R*R*R*R*R", 0x7FFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvalInterfaceCoord(c.text, &reference), c.expected) << UniStrToUtf8(c.text);
    EXPECT_EQ(EvalInterfaceCoord(u"R", nullptr), 0) << "without a reference R is no number";
}

TEST_F(DefinitionReader, IncludeAndInterfaceBuildNestedDefinitionsAndCyclesFail)
{
    Read("#frame\nrect 0 0 100 50\nbackground 1153 0 0 0 0\n#enddef\n"
         "#outer\ninclude frame\ninterface 77 inner 10 10 40 20\n#enddef\n"
         "#inner\ntextsimpleblank 5000 0 0 R B 0\n#enddef\n"
         "#loop\ninclude loop2\n#enddef\n#loop2\ninclude loop\n#enddef\n");
    CInterfaceGump* gump = Build(u"outer");
    ASSERT_TRUE(built);
    // The width comes from the rect line of frame, as outer has none: an include acts on the gump
    // being built, while an interface line makes a child.
    EXPECT_EQ(gump->width, 100);
    EXPECT_NE(gump->Buffer().At({5, 5}), 0) << "the included background is drawn into the element being built";
    CElement* inner = gump->FindChildById(77);
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->Is<ElementKind::Gump>());
    EXPECT_EQ(inner->width, 40) << "a nested gump keeps the size its line gave";
    ASSERT_NE(inner->FindChildById(5000), nullptr);
    // R in the inner definition reads the nested gump, 40 wide, and not the outer one, 100 wide.
    EXPECT_EQ(inner->FindChildById(5000)->width, 40);
    CloseElement(gump);

    gump = Build(u"loop");
    EXPECT_TRUE(built) << "the cycle stops at the definition met again, which alone fails";
    CloseElement(gump);

    // Wide includes cannot multiply without end.
    std::string wide = "#w0\nrect 0 0 1 1\n#enddef\n";
    // Each level includes the one below it 200 times, which fits in the 256 lines a definition
    // keeps. Followed in full, w4 would reach w0 200 to the fourth, 1600000000 times, so the depth
    // alone is no sufficient limit and the builds are counted too.
    for (int level = 1; level <= 4; ++level) {
        wide += "#w" + std::to_string(level) + "\n";
        for (int i = 0; i < 200; ++i)
            wide += "include w" + std::to_string(level - 1) + "\n";
        wide += "#enddef\n";
    }
    Read(wide);
    gump = Build(u"w4");
    CloseElement(gump);
    // The depth has to come back to 0 even when a build is cut short, or later builds would start
    // with part of their depth used up.
    EXPECT_EQ(cache.buildDepth, 0);
    EXPECT_GT(cache.nestedBuilds, InterfaceDefinitions::kMaxNestedBuilds);
}

TEST_F(DefinitionReader, KeywordsAreCaseSensitiveButRectAndActOnTheLastElement)
{
    Read("#k\n"
         "RECT 1 2 300 200\n"
         "Background 1153 0 0 0 0\n"
         "textsimpleblank 10 0 0 50 20 0\n"
         "fontnumber 5\n"
         "tooltip 1234\n"
         "tooltip 500 5 6 7 8\n"
         "settooltip 99\n"
         "vscrollbar 33 vscrollbar -1 0 0 B\n"
         "#enddef\n");
    // kKeepX holds back only the x of the rect line: x stays 0 instead of 1, while y still becomes
    // 2.
    CInterfaceGump* gump = Build(u"k", 0, BuildFlag::kNoAttach | BuildFlag::kKeepX);
    ASSERT_TRUE(built);
    EXPECT_EQ(gump->x, 0) << "kept";
    EXPECT_EQ(gump->y, 2);
    EXPECT_EQ(gump->width, 300);
    EXPECT_EQ(gump->Buffer().At({5, 5}), 0) << "\"Background\" is not a keyword";
    auto* text = static_cast<CTextElement*>(gump->FindChildById(10));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font, 1);
    // With one argument tooltip sets the number of the element made before it. With five it makes
    // a box of its own, which is why the settooltip after it does not reach this text.
    EXPECT_EQ(text->toolTipNumber, 1234);
    EXPECT_EQ(text->GetToolTipText(), GetClilocString(1234, true));
    text->toolTipNumber = 0;
    EXPECT_EQ(text->GetToolTipText(), u"") << "0 is no message";
    CElement* box = nullptr;
    for (CElement* child : gump->Children())
        if (child->description == std::string_view("element: tool tip box"))
            box = child;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->toolTipNumber, 99) << "the box became the last element";
    // The box stands at 5,6 and is 7 by 8, so its far edges are 5+7 = 12 and 6+8 = 14.
    EXPECT_EQ((Rect{box->x, box->y, box->x + box->width, box->y + box->height}), (Rect{5, 6, 12, 14}));
    CElement* bar = gump->FindChildById(33);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->x + bar->width, gump->width) << "x -1 puts the bar at the right edge";
    EXPECT_EQ(bar->y, 0);
    // The height was written as B, which reads the 200 of the gump that holds the bar.
    EXPECT_EQ(bar->height, gump->height);
    CloseElement(gump);
}

TEST_F(DefinitionReader, OutlineAndLinkColoursTakeTheColourBitAndZeroMeansNone)
{
    Read("#colours\n"
         "rect 0 0 100 100\n"
         "textarea 500 0 0 50 20 0\n"
         "textoutline 31\n"
         "linkcolor 31\n"
         "textarea 501 0 30 50 20 0\n"
         "textoutline 0\n"
         "linkcolor 0\n"
         "#enddef\n");
    CInterfaceGump* gump = Build(u"colours");
    ASSERT_TRUE(built);
    auto* coloured = static_cast<CTextArea*>(gump->FindChildById(500));
    auto* plain = static_cast<CTextArea*>(gump->FindChildById(501));
    ASSERT_NE(coloured, nullptr);
    ASSERT_NE(plain, nullptr);
    // 31 is 0x001F and becomes 0x801F with the top bit set. If 0 took the bit as well it would
    // turn into 0x8000, a colour, and could no longer stand for none.
    EXPECT_EQ(coloured->outlineColour, 0x801F);
    EXPECT_EQ(coloured->linkColour, 0x801F);
    EXPECT_EQ(plain->outlineColour, 0);
    EXPECT_EQ(plain->linkColour, 0) << "no link colour, not black";
    CloseElement(gump);
}

TEST_F(DefinitionReader, AToggleNamedAfterAnOnOffOptionShowsItsValueAndAnUnknownOneShowsOn)
{
    // Off, so that a value read from the option differs from the on that an unknown name shows.
    SetOnOffOption("Sound", false);
    Read("#o\n"
         "rect 0 0 100 40\n"
         "toggle 140210 0 0 210 211 210 211 210 211 0 0 _ _\n"
         "setparam Sound\n"
         "toggle 140210 20 0 210 211 210 211 210 211 0 0 _ _\n"
         "setparam NoSuchOption\n"
         "toggle 7 40 0 210 211 210 211 210 211 0 0 _ _\n"
         "setparam Sound\n"
         "#enddef\n");
    CInterfaceGump* gump = Build(u"o");
    ASSERT_TRUE(built);
    // Two of the toggles share the id 140210, so a lookup by id could not tell them apart. Their x
    // of 0, 20 and 40 does.
    std::map<int, const CElement*> byX;
    for (const CElement* child : gump->Children())
        byX[child->x] = child;
    // Must hold before the lookups below, since the index operator would add a null entry for a
    // missing x and the test would then follow it.
    ASSERT_EQ(byX.size(), 3U);
    EXPECT_EQ(byX[0]->name, u"Sound");
    EXPECT_EQ(byX[0]->GetValue(), 0);
    EXPECT_EQ(byX[20]->GetValue(), 1);
    EXPECT_EQ(byX[40]->name, u"Sound") << "any element takes the name";
    EXPECT_EQ(byX[40]->GetValue(), 0) << "only the option control reads the option";
    // Keeps the off of this test from staying behind in the options.
    SetOnOffOption("Sound", true);
    CloseElement(gump);
}

TEST_F(DefinitionReader, TheVersionTextNamesTheProgramThePatchAndTheModelLibrary)
{
    Read("#v\nrect 0 0 300 20\ntextsimple 30007 0 0 300 20 0\n#enddef\n");
    CInterfaceGump* gump = Build(u"v");
    ASSERT_TRUE(built);
    const CElement* text = gump->FindChildById(30007);
    ASSERT_NE(text, nullptr);
    const std::string shown = UniStrToUtf8(text->GetText());
    // Only the two ends are compared, so the test does not depend on which patch is named between
    // them.
    EXPECT_TRUE(shown.starts_with(GetClientVersionString() + " (Patch ")) << shown;
    EXPECT_TRUE(shown.ends_with(") Stitching")) << shown;
    CloseElement(gump);
}

TEST_F(DefinitionReader, AFixedIdBuildRaisesTheLockedGumpOfThatSerialAndNeverFindsTheGumpItself)
{
    Read("#journal\nrect 0 0 50 50\nlocked\n#enddef\n");
    // Flags of 0 leave out the kNoAttach that Build passes by default, so that this gump is bound
    // to serial 0x10 and a later build can find it.
    CInterfaceGump* first = Build(u"journal", 0x10, 0);
    ASSERT_TRUE(built);
    // No line of the definition gives an id; the build supplies this one.
    EXPECT_EQ(first->id, 60014);
    // Takes the front place, so that the raising of first below can be seen.
    auto* other = CElement::Adopt(nullptr, std::make_unique<CInterfaceGump>());
    ASSERT_EQ(state.topFront, other);

    CInterfaceGump* second = Build(u"journal", 0x10, 0);
    EXPECT_TRUE(built);
    EXPECT_TRUE(second->IsClosed()) << "the element handed in goes, to be freed after the event";
    EXPECT_EQ(state.topFront, first) << "and the one that exists comes to the front";
    EXPECT_EQ(FindExistingFixedGump(u"journal", 0x10), first);
    EXPECT_EQ(FindExistingFixedGump(u"journal", 0x11), nullptr) << "bound to another serial";

    // Rebuilding the gump from its own definition lays it out again.
    EXPECT_TRUE(BuildFromInterfaceDef(first, u"journal", 0x10, 0));
    EXPECT_FALSE(first->IsClosed());
}

TEST_F(DefinitionReader, HugeAndMissingPiecesOfArtDrawOnlyWhatReachesTheBuffer)
{
    // The first background runs from -2000000000 over 2100000000 pixels to 100000000, so it covers
    // the whole buffer although nearly all of it lies outside. Its ends still fit in a 32-bit int,
    // and a walk over the tiles from the start would take far too long.
    Read("#far\n"
         "rect 0 0 99999 99999\n"
         "sizablebackground -2000000000 -2000000000 2100000000 2100000000 9274 9274 9274 9274 9274 9274 9274 9274 9274 "
         "1\n"
         "background 9274 -2000000000 -2000000000 1 0\n"
         "sizablebackground 0 0 50 50 1 1 1 1 1 1 1 1 1 1\n"
         "background 1 0 0 1 0\n"
         "#enddef\n");
    CInterfaceGump* gump = Build(u"far");
    ASSERT_TRUE(built);
    EXPECT_EQ(gump->width, ElementBuffer::kMaxSide) << "the buffer's sides are capped";
    // The point lies outside the 50 by 50 area of the later background, so it shows what the huge
    // one drew.
    EXPECT_NE(gump->Buffer().At({100, 100}), 0);
    CloseElement(gump);
}

namespace {

// A base of its own, because bases are made before members: the folder must exist when
// InterfaceFixture is given its path, and it must outlast that fixture. It therefore stands first
// in the list of bases below.
struct OwnFolder {
    SampleFolderCopy folder;
};

struct DefinitionFiles : OwnFolder, InterfaceFixture, testing::Test {
    DefinitionFiles() : InterfaceFixture(folder.Path()) {}
};

} // namespace

TEST_F(DefinitionFiles, OneDefinitionReadAloneGathersEveryOccurrenceAndFallsBackToTheMainFile)
{
    folder.Write("extra.def", DefFile("#twice\nfirst\n#enddef\n#other\nx\n#enddef\n#TWICE\nsecond\n#enddef\n"));
    ASSERT_TRUE(ReadInterfaceDef("extra.def", u"twice"));
    ASSERT_NE(state.definitions.Find(u"twice"), nullptr);
    // Reading one name joins its two bodies, found under twice and TWICE, in the order of the
    // file.
    EXPECT_EQ(state.definitions.Find(u"twice")->lines, Lines({u"first", u"second"}));

    ReadAllInterfaceDefs("extra.def");
    EXPECT_EQ(state.definitions.Find(u"twice")->lines, Lines({u"second"})) << "the later one replaces the earlier";

    // A copy, since the Store on the next line replaces the lines in the cache.
    const std::vector<CUnicodeString> main = state.definitions.Find(u"MessageBoxOk")->lines;
    // Wrong content on purpose: the comparison can pass only if the call below really reads the
    // definition again. As extra.def does not have the name, it has to come from the main file.
    state.definitions.Store(u"MessageBoxOk", Lines({u"stale"}));
    EXPECT_TRUE(ReadInterfaceDef("extra.def", u"messageboxok"));
    EXPECT_EQ(state.definitions.Find(u"MessageBoxOk")->lines, main);
    EXPECT_FALSE(ReadInterfaceDef("extra.def", u"nowhere"));
    EXPECT_EQ(state.definitions.Find(u"nowhere"), nullptr);
    EXPECT_FALSE(ReadInterfaceDef("missing.def", u"nowhere"));
}
