/*
 * Checks how the client picks its language and turns message numbers and string tables into text.
 * The fixture writes a language list, an English message file and a German one with a single
 * message. InitLocalization chooses from its argument or the locale, and later lookups use that
 * choice, with English filling the gaps. The tests without the fixture parse chunked files
 * straight from memory.
 */
#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "base/report.h"
#include "data/iff.h"
#include "sample_data/formats/text_files.h"
#include "support/data/small_data.h"

namespace {

struct Localization : testing::Test, SmallData {
    Localization()
    {
        folder.Write(
            "Language/LangCode.iff",
            EncodeLanguages({{"DEU", 7, "Deutsch", "Germany"}, {"ENU", 5, "American", ""}, {"FRA", '?', "", ""}}));
        // The German file lacks messages 2 and 500001, so those must come from here. Message 2 is
        // longer than the 4080 characters that a lookup returns.
        folder.Write("cliloc.enu", EncodeMessages({{1, "one"}, {2, std::string(5000, 'x')}, {500001, "sword"}}));
        folder.Write("cliloc.deu", EncodeMessages({{1, "f\xC3\xBCr"}}));
    }
};

} // namespace

TEST(Iff, WalksNestedBlocksAndSkipsPadding)
{
    // Three bytes are an odd length, so a padding byte follows the chunk and must be skipped
    // before SIZE is found.
    const Bytes name = EncodeIffChunk("NAME", AsBytes({"ab\0", 3}));
    const Bytes file =
        EncodeIffForm("DATA", ByteWriter().Append(name).Append(EncodeIffChunk("SIZE", Bytes{0, 0, 1, 2})).Data());
    Iff iff(file, "test");

    EXPECT_FALSE(iff.exitForm());
    EXPECT_FALSE(iff.enterForm(MakeIffTag("LANG")));
    ASSERT_TRUE(iff.enterForm(kAnyIffTag));
    // The wildcard opens a form but not a chunk, and the refusal leaves the reader where it was.
    EXPECT_FALSE(iff.enterChunk(kAnyIffTag));
    ASSERT_TRUE(iff.enterChunk(MakeIffTag("NAME")));
    // Four bytes are asked for and three are left: the result is 0 and nothing is consumed, so the
    // string can still be read.
    EXPECT_EQ(iff.readInt32(std::endian::big), 0) << "reads end with the chunk";
    EXPECT_EQ(iff.readString(), "ab");
    iff.exitChunk();
    ASSERT_TRUE(iff.enterChunk(MakeIffTag("SIZE")));
    EXPECT_EQ(iff.readInt32(std::endian::big), 258);
    iff.exitChunk();
    EXPECT_TRUE(iff.atEnd());
}

TEST_F(Localization, TheLocaleChoosesAndEnglishFillsTheGaps)
{
    const ScopedVariable german("LC_ALL", "de_AT.UTF-8");
    InitLocalization("");

    EXPECT_EQ(GetLanguageName(), "Deutsch");
    EXPECT_EQ(GetLanguageIndex(), LanguageIndex::German);
    EXPECT_EQ(std::tuple(GetLanguageId(), GetLanguageId("FRA"), GetLanguageId("xyz")), std::tuple(7, 0, 101));
    EXPECT_EQ(GetClilocString(1), u"f\u00FCr");
    EXPECT_EQ(GetClilocString(2).size(), 4080U);
    EXPECT_EQ(GetClilocString(500001), u"sword");
    EXPECT_EQ(GetClilocString(3), u"Error (MegaCliloc) : StringId Not Found : 3");
    EXPECT_EQ(GetClilocString(3, true), u"");
}

TEST_F(Localization, TheSettingBeatsTheLocaleAndAnUnknownCodeMeansEnglish)
{
    const ScopedVariable german("LC_ALL", "de_DE");
    // The first three letters count, in either case. FRA has no message file here, yet it stays
    // chosen.
    InitLocalization("FRAnce");
    EXPECT_EQ(GetLanguageCode(), "fra");
    DetectUserLanguage("xyz");
    EXPECT_EQ(GetLanguageCode(), "enu");
    EXPECT_EQ(GetLanguageName(), "English");
}

TEST_F(Localization, TokensTakeArgumentsAndMessages)
{
    InitLocalization("");
    data.obsceneWords.words = {u"bad"};
    // Arguments are separated by tabs and tokens count from 1: with x and y, ~2_B~ gives y. An
    // argument #N is replaced by message N. An inserted ~1_A~ is not expanded again, and an empty
    // field counts between tabs but not after the last one.
    const struct {
        CUnicodeString text;
        CUnicodeString arguments;
        CUnicodeString result;
        // Errors quote this number, and in two rows it changes the rules: 1041473 keeps #500001 as
        // plain text, and 1062613 masks bad words in the argument but not in the message.
        MessageId number = 9;
    } cases[] = {
        {u"~2_B~ and ~1_A~!", u"x\ty", u"y and x!"},
        {u"[~2_B~]~3_C~", u"x\t\tz", u"[]z"},
        {u"~1_A~ ~#500001~", u"#500001", u"sword sword"},
        {u"~1_A~", u"#500001", u"#500001", 1041473},
        {u"bad ~1_A~", u"BAD", u"bad $#&", 1062613},
        {u"~1_A~", u"~1_A~", u"~1_A~"},
        {u"100\\~", u"x", u"100\\~"},
        {u"~1_A~", u"", u"~1_A~"},
        {u"open ~1_A", u"x", u"open x"},
        {u"~2_B~", u"x\t", u"Error (TID): Token Out of Range : 2 : 9"},
        {u"end~", u"x", u"Error (TID): Token Out of Range : 0 : 9"},
        {u"~#12~", u"x", u"Error (TID): Token Out of Range : 12 : 9"},
        {u"~1_A~", u"#5", u"Error (TID): Provided Token Out of Range : 5 : 9"},
        {u"~33_A~", CUnicodeString(100, u'\t'), u"Error (TID): Token Out of Range : 33 : 9"},
    };
    // Taken by value, because formatting rewrites the text in place.
    for (auto [text, arguments, result, number] : cases) {
        FormatClilocStringArgs(text, arguments, number);
        EXPECT_EQ(UniStrToUtf8(text), UniStrToUtf8(result));
    }
}

TEST_F(Localization, TablesFallBackToEnglishAndLoadOnce)
{
    folder.Write("language/help.enu", EncodeStringTable({"help", "enu", {u"zero", u"\u20AC"}}));
    InitLocalization("deu");

    const CStringTable* table = LoadStringTable("help");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(LoadStringTable("HELP"), table);
    EXPECT_EQ(GetTableString("help", 1), u"\u20AC");
    EXPECT_EQ(table->GetString(2), nullptr);
    EXPECT_EQ(LoadStringTable("help", {.exact = true}), nullptr);
    EXPECT_THROW(LoadStringTable("none", {.required = true}), FatalError);

    // A German table now exists, but without the reload the kept English one would be returned.
    // The new table replaces it, so one stays loaded.
    folder.Write("help.deu", EncodeStringTable({"help", "deu", {u"null"}}));
    EXPECT_EQ(*LoadStringTable("help", {.reload = true})->GetString(0), u"null");
    EXPECT_EQ(data.stringTables.loaded.size(), 1U);
}

TEST(StringTable, FindsByKeyAndTimeAndSurvivesAnyDamage)
{
    // Key 71 stands in both TKEY groups, and the first one, for string 1, wins. With keys present,
    // 0 is no longer a plain index. Time 10 falls in the second span, 9 to 20, so the style comes
    // from the second entry of each list. XTRA is passed over.
    const Bytes file = EncodeStringTable({"t",
                                          "enu",
                                          {u"a", u"b"},
                                          {{"TKEY", {1, 2, 70, 71, 0, 2, 71, 72}},
                                           {"TIME", {0, 9, 9, 20}},
                                           {"COLR", {0, 0, 0, 1, 2, 3}},
                                           {"POSN", {0, 0, 4, 5}},
                                           {"FONT", {0, 6}},
                                           {"XTRA", {1}}}});
    const CStringTable table("t", file);
    EXPECT_EQ(*table.GetString(71), u"b");
    EXPECT_EQ(*table.GetString(72), u"a");
    EXPECT_EQ(table.GetString(0), nullptr);
    int index = 0;
    EXPECT_EQ(*table.GetStringForTime(10, index), u"b");
    const auto style = table.GetStyle(index);
    EXPECT_EQ(std::tie(style.position, style.colour, style.font), std::tuple(Point{4, 5}, 0x010203U, 6));
    EXPECT_EQ(table.GetStringForTime(21, index), nullptr);
    EXPECT_EQ(index, -1);

    const Bytes info =
        ByteWriter().Append(AsBytes({"enu\0", 4})).U32(1).U32(0).Append(AsBytes({"t\0", 2})).U32(0).U32(3).Data();
    const Bytes cutText =
        EncodeIffForm("DATA", EncodeIffForm("LANG", ByteWriter()
                                                        .Append(EncodeIffChunk("INFO", info))
                                                        .Append(EncodeIffChunk("TEXT", AsBytes({"a\0bc", 4})))
                                                        .Data()));
    const CStringTable cut("t", cutText);
    EXPECT_EQ(*cut.GetString(0), u"a");
    EXPECT_EQ(cut.GetString(1), nullptr) << "a string without its terminator is not kept";

    // Each shorter prefix, and each byte set to three wrong values in turn, must still load. A
    // kept string needs its terminator, so there cannot be more strings than bytes.
    for (std::size_t at = 0; at < file.size(); ++at) {
        EXPECT_LE(CStringTable("cut", ByteSpan(file).first(at)).GetCount(), 2);
        for (const std::uint8_t wrong : {0x00, 0x7F, 0xFF}) {
            Bytes damaged = file;
            damaged[at] = wrong;
            EXPECT_LE(CStringTable("damaged", damaged).GetCount(), std::ssize(file));
        }
    }
}
