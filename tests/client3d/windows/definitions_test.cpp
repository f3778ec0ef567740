/*
 * Checks the sample's interface definitions against the code that builds windows from them. Every
 * definition must build, the windows of the base set must contain the element ids listed here, and
 * each definition named by another must exist. The last test builds one message box and checks
 * where it and its buttons end up. A new base window needs a row in the table to be covered.
 */
#include <gtest/gtest.h>

#include <map>

#include "client3d/ui/interface_defs.h"
#include "client3d/windows/interface_gump.h"
#include "support3d/interface_fixture.h"

namespace {

// One row of the table: a definition's name and the ids that must be found somewhere below its
// window. An empty list asks only that the definition exists and builds.
struct Expected {
    const char16_t* name;
    std::vector<int> ids;
};

/// What each window of the base set asks of its definition.
const Expected kBaseSet[] = {
    {u"loginmenu", {}},
    {u"vscrollbar", {10033, 10034, 120002}},
    {u"hscrollbar", {10033, 10034, 120002}},
    {u"resizerleft", {}},
    {u"resizertop", {}},
    {u"resizerright", {}},
    {u"resizerbottom", {}},
    {u"cool1", {30008}},
    {u"cool2", {30008}},
    {u"cool3", {30008}},
    {u"comboface", {40005}},
    {u"combodropdown", {110003}},
    {u"MessageBoxBase", {140402}},
    {u"MessageBoxOk", {140402, 10013}},
    {u"MessageBoxCancel", {140402, 10013}},
    {u"LoginFailureMessageBoxOk", {140402, 10013}},
    {u"MessageBoxYN", {140402, 10011, 10012}},
    {u"MessageBoxOkCancel", {140402, 10013, 10014}},
    {u"MessageBoxTextEntry", {140401, 140402, 10013, 10014}},
    {u"stackgump", {140400, 10013, 10014}},
    {u"tooltip", {152251}},
    {u"barkgump", {30010}},
    {u"itempropgump", {30010, 30022}},
    {u"accountlogin", {30005, 30006, 10020}},
    {u"charselection", {10021, 10066, 10019, 30024, 40009}},
    {u"chardeletion", {10065}},
    {u"shardselection", {30011, 110002, 10019, 10020, 10022, 10023, 10024, 10025}},
    {u"shardbuttonunpressed", {30008, 30025, 30026}},
    {u"shardbuttonpressed", {30008, 30025, 30026}},
    {u"shardbuttonhighlight", {30008, 30025, 30026}},
    {u"popupmenugump", {}},
    {u"popupmenuitemgump", {152400}},
    {u"tradegump", {70002, 70003, 140100, 140101, 140102, 140103}},
    {u"profile", {30015, 30016, 30017}},
    {u"itemproperties_aticon", {1605001, 1605002}},
    {u"itemproperties_alwaysup", {1605001, 1605002, 1605004}},
    {u"itemproperties_mouse", {1605001, 1605002}},
    {u"itemproperties_singleclick", {1605001, 1605002}},
    {u"shopbuy", {140007, 140008, 140009, 140011, 10013, 10014}},
    {u"shopsell", {140007, 140008, 140009, 10013, 10014}},
    {u"shopitemavail", {140001, 140003, 140004, 140005, 140006}},
    {u"shopitemavailsmall", {140001, 140003, 140004, 140005}},
    {u"shopitemcart", {140002, 140003, 140004, 140006}},
    {u"contexthelp", {152301, 152302, 152303, 152306, 152308, 152309}},
    {u"helpgump", {152201, 152202, 152203}},
    {u"coursegump", {140500, 140501}},
    {u"partychat", {}},
    {u"container9", {70001}},
    {u"retrocontainer9", {70001}},
};

} // namespace

struct SampleDefinitions : InterfaceFixture, testing::Test {};

TEST_F(SampleDefinitions, EveryDefinitionBuildsAndHoldsTheIdsItsWindowAsksFor)
{
    const auto& all = state.definitions.All();
    // Guards against a sample that was loaded in part or not at all, with which the loop below
    // would pass without testing much.
    ASSERT_GE(all.size(), std::size(kBaseSet));
    for (const InterfaceDefinition& definition : all) {
        auto* gump = CElement::Adopt(nullptr, std::make_unique<CInterfaceGump>());
        // Here each definition is built on its own, and the name in the message tells which one
        // failed, as the loop goes on.
        EXPECT_TRUE(BuildFromInterfaceDef(gump, definition.name, 0, BuildFlag::kNoAttach))
            << UniStrToUtf8(definition.name);
        CloseElement(gump);
    }
    for (const Expected& expected : kBaseSet) {
        SCOPED_TRACE(UniStrToUtf8(expected.name));
        // Told apart from a failed build, so a missing definition is reported as such, with its
        // name from the trace.
        ASSERT_NE(state.definitions.Find(expected.name), nullptr);
        auto* gump = OpenOnDesktop<CInterfaceGump>();
        ASSERT_TRUE(BuildFromInterfaceDef(gump, expected.name, 0, 0));
        // The search goes through all descendants, so an id may sit at any depth of the window.
        for (const int id : expected.ids)
            EXPECT_NE(gump->FindDescendantById(id), nullptr) << id;
        CloseElement(gump);
    }
    // The many windows built above are only closed so far; this frees them before the test ends.
    FreeClosedElements();
}

TEST_F(SampleDefinitions, EveryDefinitionThatAnotherOneNamesExists)
{
    // Where each keyword names another definition, by the place of the name among the keyword's arguments.
    const std::map<std::u16string_view, std::vector<int>> namesAt = {
        {u"include", {0}},
        {u"setmini", {0}},
        {u"altlayout", {0}},
        {u"interface", {1}},
        {u"vscrollbar", {1}},
        {u"hscrollbar", {1}},
        {u"combobox", {4, 5}},
        {u"vlist", {6, 7}},
        {u"vgrowinglist", {6, 7}},
        {u"vgcategorizedlist", {6, 7}},
        {u"hlist", {6, 7}},
        {u"table", {8, 9}},
        {u"interfacebutton", {5, 6, 7}},
        {u"layoutbutton", {5, 6, 7}},
        {u"layoutbuttondrag", {5, 6, 7}},
        {u"interfacetoggle", {6, 7, 8, 9, 10, 11}},
        {u"layouttoggle", {6, 7, 8, 9, 10, 11}},
        {u"interfaceradiobutton", {8, 9, 10, 11, 12, 13}},
    };
    // A list without a bar of one direction says so by a name that no definition has.
    const auto isNone = [](std::u16string_view name) { return name.empty() || name == u"-" || name == u"_"; };
    ASSERT_GT(state.definitions.All().size(), 100U);
    int checked = 0;
    for (const InterfaceDefinition& definition : state.definitions.All())
        for (const CUnicodeString& line : definition.lines) {
            DefScanner scan(line);
            // The keyword has to be taken before the tokens, so that index 0 below is the first
            // argument after it. Lines with other keywords name no definition and are skipped.
            const auto found = namesAt.find(scan.Keyword());
            if (found == namesAt.end())
                continue;
            std::vector<CUnicodeString> arguments;
            while (scan.Remaining() > 0)
                arguments.push_back(scan.Token());
            for (const int at : found->second) {
                // Trailing arguments may be left out. The place is then past the end, the name
                // becomes empty and counts as none: a vlist with six arguments has no index 6 or 7
                // to look up.
                const CUnicodeString name = at < static_cast<int>(arguments.size()) ? arguments[at] : CUnicodeString();
                if (isNone(name))
                    continue;
                ++checked;
                EXPECT_NE(state.definitions.Find(name), nullptr)
                    << UniStrToUtf8(definition.name) << ": " << UniStrToUtf8(line);
            }
        }
    // If the scanner stopped finding names, the loop would pass without a single check; this count
    // prevents that.
    EXPECT_GT(checked, 100);
}

TEST_F(SampleDefinitions, AMessageBoxIsCentredOnTheScreenAndItsButtonsSitOnItsBottomEdge)
{
    auto* gump = OpenOnDesktop<CInterfaceGump>();
    ASSERT_TRUE(BuildFromInterfaceDef(gump, u"MessageBoxOkCancel", 0, 0));
    const Size screen = Host().ScreenSize();
    // 140 and 70 are half of a box of 280 by 140. On a screen 800 wide the left edge is at 400 -
    // 140 = 260.
    EXPECT_EQ(gump->x, screen.width / 2 - 140);
    EXPECT_EQ(gump->y, screen.height / 2 - 70);
    const CElement* ok = gump->FindDescendantById(10013);
    ASSERT_NE(ok, nullptr);
    // The button's lower edge keeps 16 pixels from the bottom: in a box 140 high it ends at 124.
    EXPECT_EQ(ok->y + ok->height, gump->height - 16);
    EXPECT_LT(ok->x, gump->width / 2);
    // Both checks look at the left edge, so OK starts in the left half and Cancel in the right.
    EXPECT_GT(gump->FindDescendantById(10014)->x, gump->width / 2);
    // The frame is drawn: the corner pixel is opaque.
    EXPECT_NE(gump->Buffer().At({1, 1}), 0);
    CloseElement(gump);
}
