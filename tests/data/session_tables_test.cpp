/*
 * Checks tables that depend on the files and feature flags of a session: character slots, body
 * conversions, speech keywords, skill names and facets.
 */
#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "base/report.h"
#include "data/facets.h"
#include "data/records.h"
#include "support/data/small_data.h"

namespace {

struct SessionTables : testing::Test, SmallData {};

TEST_F(SessionTables, FeatureMaskAndListFlagsDecideTheCharacterSlots)
{
    folder.Write("entitled.def", Bytes{0x38, 0});
    LoadClientFeatureMask();
    // In 0x50 the bit 0x10 wins over 0x40 and leaves a single slot.
    for (const auto& [flags, slots] : {std::pair{0, 5}, {0x40, 6}, {0x50, 1}}) {
        SetClientFeatureFlags(flags);
        EXPECT_EQ(GetCharacterSlotCount(), slots);
    }
}

TEST_F(SessionTables, BodyGoesToTheFirstSetThatMayBeUsed)
{
    // Body 7 passes over set 1, which has no files, and the -1 of set 2, and becomes body 3 in set
    // 3.
    folder.Write("bodyconv.def", "7 1 -1 3 4 # set 1 has no files\r\n8 1 2 # 3 4\n2048 1 1 1 1\n-1 1 1 1 1");
    SetClientFeatureMask(kFeatureAnimSet1);
    ASSERT_TRUE(LoadBodyConversions());
    EXPECT_EQ(std::pair(ConvertBody(7).set, ConvertBody(7).body), std::pair(3, 3));
    EXPECT_EQ(ConvertBody(8).set, 0);
    EXPECT_EQ(ConvertBody(2048).body, 2048);
}

TEST_F(SessionTables, CutSpeechFileKeepsItsWholeRecords)
{
    // Numbers are big-endian: id 0x102, length 2, then "hi". The second record claims 65535
    // characters, has one, and is dropped.
    folder.Write("speech.mul", Bytes{1, 2, 0, 2, 'h', 'i', 0, 3, 0xFF, 0xFF, 'x'});
    LoadSpeechKeywords();
    EXPECT_EQ(data.speechKeywords.idByText, (std::map<std::string, std::uint16_t>{{"hi", 0x102}}));
}

TEST_F(SessionTables, MissingSkillTakesNoPlace)
{
    ASSERT_TRUE(
        WriteMulRecord(DataFile::SkillsIndex, DataFile::Skills, 0, 0, ByteWriter().U8(0).Text("Mining").Data()));
    // Record 1 is missing, so record 2 becomes entry 1; its first byte is the usable flag.
    ASSERT_TRUE(WriteMulRecord(DataFile::SkillsIndex, DataFile::Skills, 2, 0, AsBytes("\1Hiding")));
    LoadSkillNames();
    EXPECT_EQ(GetSkillEntry(1).name, "Hiding");
    EXPECT_TRUE(GetSkillEntry(1).usable);
    EXPECT_EQ(data.skillNames.alphabetical, (std::vector{1, 0}));
}

TEST_F(SessionTables, UnknownFacetHasANameButNoSize)
{
    EXPECT_EQ(FindFacetByName("to Dravos"), 3);
    EXPECT_EQ(GetFacetName(FindFacetByName("nowhere")), "Unknown");
    EXPECT_THROW(GetMapWidthByFacet(5), FatalError);
    EXPECT_EQ(GetMapFilePresenceMask(), 3);
}

} // namespace
