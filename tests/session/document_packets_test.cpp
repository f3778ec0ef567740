/*
 * Plays server packets written as hex text into the packet handlers and checks what recording
 * windows, settings and data files hold afterwards. Most tests share a fixture whose world has the
 * player, a plain item, a message board and a course map on one tile; they send packets to those
 * serials and read the results from the recorded calls or the objects. Two further tests run on a
 * folder copy of the sample data, because patch packets change the data files themselves. Many
 * packets are cut short or claim more than they hold, to pin down what is kept of them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/records.h"
#include "net/requests/text_requests.h"
#include "pixels/pixels_module.h"
#include "platform/files.h"
#include "settings/server_settings.h"
#include "settings/window_settings.h"
#include "settings/world_view_settings.h"
#include "support/core/test_world.h"
#include "support/files/sample_folder.h"
#include "world/objects/course_map.h"
#include "world/world_actions.h"

namespace {

constexpr TilePos kHome{100, 100, 0};
constexpr Serial kThing = 0x40000001, kBoard = 0x40000002, kMap = 0x40000003;
constexpr GraphicId kThingArt = 30, kBoardArt = 31, kMapArt = 32;

// Hex reads pairs of digits as bytes, ignores the spaces between them and takes quoted letters as
// they are, so "02 'S' 00" is the three bytes 02 53 00. BeginPacket supplies what goes in front of
// the body.
void Receive(PacketId id, std::string_view body)
{
    ReceivePacket(BeginPacket(id).Append(Hex(body)));
}

struct DocumentPackets : TestWorld, testing::Test {
    // The tile flags are in place before the items exist, so an item already has its kind when it
    // is added. The thing's art gets no flag and stays a plain item.
    DocumentPackets()
    {
        Tile(kBoardArt).Set(TileFlag::Container);
        Tile(kMapArt).Set(TileFlag::CourseMap);
        EnterAt(kHome);
        AddItem(kThing, kThingArt, kHome);
        AddItem(kBoard, kBoardArt, kHome);
        AddItem(kMap, kMapArt, kHome);
    }
};

// The header claims 65535 pages and only three follow, so reading has to end with the data. Page 1
// sends 25 lines of 100 letters and keeps 20 lines of 79.
TEST_F(DocumentPackets, BookPagesAreBoundedAndACutPageIsDropped)
{
    ByteWriter packet = BeginPacket(PacketId::BookPages).U32(kThing).U16(0xFFFF).U16(1).U16(25);
    for (int line = 0; line < 25; ++line)
        packet.Text(std::string(100, 'x'));
    // Page 2 is whole, and its two-byte UTF-8 letter arrives as one character. Page 3 claims 65535
    // lines but holds one, so the entire page is left out, not stored with the line that did
    // arrive.
    ReceivePacket(packet.U16(2).U16(1).Text("é").U16(3).U16(0xFFFF).Text("cut"));
    EXPECT_EQ(documents.pages, (std::map<int, TextLines>{{1, TextLines(20, std::u16string(79, u'x'))}, {2, {u"é"}}}));
}

TEST_F(DocumentPackets, BoardTakesEmptyTextsAndAnswersForUnknownMessages)
{
    // The parent 4000FFFF is no object in this world, so the summary keeps parent 0. Of the three
    // texts only the middle one has letters, which gives " - S []" with nothing before the dash or
    // between the brackets.
    Receive(PacketId::BulletinBoard, "01 40000002 40000001 4000FFFF 00 02 'S' 00 00");
    ASSERT_EQ(documents.summaries.size(), 1U);
    EXPECT_EQ(documents.summaries[0].parent, 0U);
    EXPECT_EQ(documents.summaries[0].Line(), u" - S []");

    Receive(PacketId::BulletinBoard, "02 40000002 40000001 00 00 00 0190 0000 01 11112222 02 00 02 'a' 00");
    // The first message has an empty line and "a", and both survive. The second names a serial the
    // world doesn't have: no message is stored, yet the board still counts as answered, hence two
    // answers for one message.
    Receive(PacketId::BulletinBoard, "02 40000002 4000FFFF 00 00 00 0190 0000 00 00");
    ASSERT_EQ(documents.messages.size(), 1U);
    EXPECT_EQ(documents.messages[0].lines, (TextLines{u"", u"a"}));
    EXPECT_EQ(documents.Count("OnBoardAnswered", kBoard), 2);
}

// Of the two pins only the one sent after the second map packet is kept. It was sent at 0, 0 and
// is stored as 24, 31, so stored pins are offset from the packet's coordinates.
TEST_F(DocumentPackets, PinsNeedAnOpenMap)
{
    Receive(PacketId::CourseMap, "40000003 139C 0000 0000 0010 0010 0020 0020");
    Receive(PacketId::CoursePin, "40000003 01 00 0005 0005");
    Receive(PacketId::CourseMap, "40000003 139D 0000 0000 0010 0010 0020 0020");
    Receive(PacketId::CoursePin, "40000003 01 00 0000 0000");
    EXPECT_EQ(AsCourseMap(FindObjectBySerial(kMap))->GetPins(), (std::vector<Point>{{24, 31}}));
}

// The first entry decides the window: art 5 opens the object picker, art 0 the string picker, even
// though the second entry of that list has art 5. The last two packets claim 255 entries and 65535
// letters, which they don't hold, and open nothing.
TEST_F(DocumentPackets, QuestionsChooseTheirWindowAndCutOnesOpenNone)
{
    Receive(PacketId::Picker, "00000001 0002 01 'T' 01 0005 0000 00");
    Receive(PacketId::Picker, "00000001 0002 01 'T' 02 0000 0000 01 'a' 0005 0000 00");
    Receive(PacketId::Picker, "00000001 0002 01 'T' FF 0005 0000 00");
    Receive(PacketId::TextQuery, "00000001 0002 FFFF 'T'");
    EXPECT_EQ(questions.calls, (std::vector<std::string>{"OpenObjectPicker 1", "OpenStringPicker 2"}));

    // The text is big-endian UTF-16 running to the end of the packet, so 0048 0069 is "Hi". The
    // second text belongs to an unknown object and must not replace it.
    Receive(PacketId::PopupHelpText, "40000001 0048 0069");
    Receive(PacketId::PopupHelpText, "4000FFFF 004E");
    EXPECT_EQ(documents.objectHelp, u"Hi");
}

TEST_F(DocumentPackets, SeasonsFollowTheSettingAndTheSoundFlag)
{
    // The steps build on each other, so their order matters. Season 7 leaves spring, and season 4
    // gives desolation only with the setting on. After that "03 00" leaves desolation standing,
    // while the same season with 01 brings winter.
    const struct {
        const char* body;
        bool desolationOn;
        int season;
    } steps[] = {{"07 00", true, kSpring},
                 {"04 01", false, kSpring},
                 {"04 00", true, kDesolation},
                 {"03 00", true, kDesolation},
                 {"03 01", true, kWinter}};
    for (const auto& [body, desolationOn, season] : steps) {
        WorldViewSettings::Get().desolation = desolationOn;
        Receive(PacketId::Season, body);
        EXPECT_EQ(GetSeason(), season) << body;
        // Whatever the step does to the season, the player must still stand on the same tile and
        // the item must still be placed in the world.
        EXPECT_TRUE(GetPlayer().IsInWorld() && GetPlayer().Position() == kHome);
        const CItem* thing = FindObjectBySerial(kThing);
        EXPECT_TRUE(thing != nullptr && thing->IsPlaced()) << body;
    }
}

TEST_F(DocumentPackets, DeathClosesTheStatusWindowOfTheAttackTarget)
{
    constexpr Serial kFoe = 5;
    AddMobile(kFoe, kHome);
    // Indexing without assigning adds the entry, as with a standard map; it stands for an open
    // status window that the death has to close.
    statusUi.statuses[kFoe];
    Receive(PacketId::AttackTarget, "00000005");
    EXPECT_EQ(Environment::Get().highlights.attackTarget, kFoe);
    EXPECT_EQ(statusUi.Count("ShowAttackTarget", kFoe), 1) << "the attacked mobile's health bar opens";
    Receive(PacketId::DeathAction, "00000005 40000009 00000000");
    EXPECT_FALSE(statusUi.IsStatusShown(kFoe));
    Receive(PacketId::AttackTarget, "00000000");
    EXPECT_EQ(statusUi.Count("ShowAttackTarget", 0), 1) << "nothing to attack closes it";

    // Attacking asks for the bar at once, before the server answers.
    constexpr Serial kOther = 6;
    AddMobile(kOther, kHome).SetNotoriety(6);
    AttackMobile(*FindMobile(kOther));
    EXPECT_EQ(statusUi.Count("ShowAttackTarget", kOther), 1);
}

TEST_F(DocumentPackets, TransferLogHoldsOnlyWhatThePacketDoesAndStaysInTheDataFolder)
{
    // Wherever the client was started from.
    const std::filesystem::path before = std::filesystem::current_path();
    const TempFolder elsewhere;
    std::filesystem::current_path(elsewhere.Path());
    MegaCliloc::Get().Add(5, "a ~1_KIND~ hat");
    // The numbers around the items are little-endian: 2A000000 is transfer 42 and 16000000 says
    // that 22 bytes of properties follow for item 7. Inside those bytes the text number 5 is
    // big-endian, and its argument "red" fills the placeholder to give "a red hat". Item 8 claims
    // FFFFFFFF bytes but has two, so it is logged without a name.
    const std::string items = " FFFFFFFF 2A000000 00000000 00000000 07000000 16000000 00000005 0006 'r'00'e'00'd'00 "
                              "00000000 0000 00000000 08000000 FFFFFFFF 0000";
    // The same items under BA write no file; only BB does.
    Receive(PacketId::TransferLog, "000000BA" + items);
    EXPECT_FALSE(FileExists(smallFolder / "translog.txt"));
    Receive(PacketId::TransferLog, "000000BB" + items);
    const std::string log = ReadTextFile(smallFolder / "translog.txt").value_or("");
    // The relative path has to be tested while the other folder is still current. The old folder
    // is restored before the temporary one is removed at the end of the test, since Windows won't
    // delete a current directory.
    const bool writtenHere = FileExists("translog.txt");
    std::filesystem::current_path(before);
    EXPECT_FALSE(writtenHere);
    EXPECT_TRUE(log.ends_with("Transfer ID: 42\n" + std::string(80, '-') +
                              "\n\nItem 7 - a red hat\nTransfer Crate\n\nItem 8 - \n\n\n"))
        << log;
}

TEST_F(DocumentPackets, TransferLogKeepsOnlyItsNewestWholeRecords)
{
    const std::string path = smallFolder / "translog.txt";
    const std::string rule = std::string(80, '-') + "\n";
    std::string records;
    // Each record is a little under 1100 bytes, so about a thousand of them pass the limit of
    // 1048576 bytes and the oldest have to go.
    for (int number = 0; records.size() < 1'100'000; ++number)
        records +=
            rule + "Date: old\n" + rule + "\nItem " + std::to_string(number) + " - " + std::string(900, 'x') + "\n\n\n";
    // The second file is as oversized as the first but has no record start anywhere, so there is
    // no whole record to keep and only the new one remains.
    const struct {
        std::string before;
        bool keepsOld;
    } kCases[] = {{records, true}, {std::string(1'200'000, 'x'), false}};
    for (const auto& [before, keepsOld] : kCases) {
        ASSERT_TRUE(WritePlayerFile(OwnPathOf(path), AsBytes(before)));
        Receive(PacketId::TransferLog, "000000BB FFFFFFFF 2A000000 00000000 00000000 07000000 04000000 00000000");
        const std::string log = ReadTextFile(path).value_or("");
        EXPECT_LE(log.size(), 1U << 20);
        EXPECT_TRUE(log.starts_with(rule + "Date: ")) << log.substr(0, 200);
        EXPECT_TRUE(log.ends_with("Transfer ID: 42\n" + rule + "\nItem 7 - \n\n\n"));
        // Cuts off the new record, which begins at the last header. What is left must be an
        // unbroken tail of the earlier file; the test for emptiness is needed because every string
        // ends with an empty one.
        const std::string old = log.substr(0, log.rfind(rule + "Date: "));
        EXPECT_EQ(!old.empty() && before.ends_with(old), keepsOld);
        EXPECT_EQ(log.size() > 700'000, keepsOld);
    }
}

TEST(StaffCommand, CarriesItsTextsAsStored)
{
    // The length 0018 is the 24 bytes of the whole packet. "Al" goes as 2 bytes without a
    // terminator, while the wide texts are little-endian and count theirs: "x" takes 4 bytes and
    // the empty text 2.
    EXPECT_EQ(BuildChatTextCommandPacket("CLOSE", "Al", u"x", u"").Data(),
              Hex("12 0018 F7 'CLOSE' 00 0002 'Al' 0004 7800 0000 0002 0000"));
}

// A base class and not a member, because bases are built in the order they are listed: the folder
// must exist before TestWorld is given its path, and it outlives TestWorld on the way down.
struct WithOwnFolder {
    WithOwnFolder()
    {
        for (const char* patched :
             {"tiledata.mul", "artidx.mul", "art.mul", "multi.idx", "multi.mul", "skills.idx", "skills.mul"})
            folder.Detach(patched);
    }

    SampleFolderCopy folder;
};

struct SamplePackets : WithOwnFolder, TestWorld, testing::Test {
    SamplePackets() : TestWorld(folder.Path()) {}
    PixelsModule pixels;
};

// Kind 0 is shown and its number 7 remembered; kind 1 only has its number 8 remembered. The text
// of 9009 bytes comes through whole, with its carriage returns.
TEST_F(SamplePackets, TipsAreShownAndNoticesOnlyRemembered)
{
    const std::string text = "one\r\rtwo\r" + std::string(9000, 'i');
    for (const int kind : {0, 1})
        ReceivePacket(BeginPacket(PacketId::TipNotice).U8(kind).U32(7 + kind).U16(text.size()).Append(AsBytes(text)));
    EXPECT_EQ(WindowSettings::Get().lastTip, 7);
    EXPECT_EQ(WindowSettings::Get().currentVer, 8);
    EXPECT_EQ(documents.tips, std::vector{text});
}

TEST_F(SamplePackets, OnlyAnEditServerPatchesTheFilesAndOnlyWithWholeRecords)
{
    constexpr GraphicId kGraphic = 32;
    constexpr auto kLight = static_cast<std::uint32_t>(TileFlag::LightSource);
    EnterAt(kHome);
    const CItem& lamp = AddItem(kThing, kGraphic, kHome);
    const auto multi = [](int number) { return GetMulRecord(DataFile::MultiIndex, DataFile::Multi, number).data; };
    // The same packets are sent twice, so the edit server setting is the only difference between
    // the two runs. Multi 301 has one byte too many and is refused even in the second run. Art is
    // numbered with 4000 added for statics, so 4E75 is static E75, and FFFFFFFF as its length
    // removes it.
    const auto patch = [] {
        ReceivePacket(BeginPacket(PacketId::TileDataPatch).U32(513).U32(0).U32(kLight).Zeros(1276));
        Receive(PacketId::MultiPatch, "00000300 00000000 0102 0000 0000 0000 00000001");
        Receive(PacketId::MultiPatch, "00000301 00000000 0102 0000 0000 0000 00000001 FF");
        Receive(PacketId::SkillPatch, "C8 00000000 01 'Juggling' 00");
        Receive(PacketId::ArtPatch, "00004E75 00000000 FFFFFFFF");
    };
    patch();
    EXPECT_FALSE(lamp.IsLightSource());
    EXPECT_TRUE(multi(0x300).empty());
    EXPECT_TRUE(GetStaticArt(0xE75));

    ServerSettings::Get().editServer.ip = 1;
    patch();
    // The lamp was made before the patch, so its light must follow the changed tile data without
    // the item being added again.
    EXPECT_TRUE(lamp.IsLightSource());
    // The packet's big-endian 0102 and 00000001 are stored little-endian. The skill record of 10
    // bytes is the leading 01, eight letters and the closing zero.
    EXPECT_TRUE(std::ranges::equal(multi(0x300), Hex("0201 0000 0000 0000 01000000")));
    EXPECT_TRUE(multi(0x301).empty());
    EXPECT_EQ(GetMulRecord(DataFile::SkillsIndex, DataFile::Skills, 200).data.size(), 10U);
    EXPECT_FALSE(GetStaticArt(0xE75));
}

} // namespace
