#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/byte_writer.h"
#include "platform/files.h"
#include "settings/character_data.h"
#include "settings/character_names.h"
#include "settings/config_file.h"
#include "settings/desktop_file.h"
#include "settings/player_files.h"
#include "settings/settings.h"
#include "settings/settings_module.h"
#include "support/pixels/small_font_data.h"

namespace {

constexpr const char* kCopy = "Desktop/ann/Isle/Mr_ Ash_/kr.cfg";

struct SettingsFile : testing::Test, SmallFontData {
    SettingsFile() { Restart(); }

    void Restart()
    {
        module.reset();
        module.emplace().settings.clientLogin = 2;
    }

    void Load(const std::string& text)
    {
        folder.Write("kr.cfg", text);
        ASSERT_TRUE(LoadConfigFile("kr.cfg", false));
    }

    static void ChooseCharacter()
    {
        Now().acctId = "ann";
        Now().shardName = "Isle";
        Now().playerName = "Mr. Ash";
    }

    static Settings& Now() { return Settings::Get(); }

    std::optional<SettingsModule> module;
};

TEST_F(SettingsFile, ValuesTakeTheFormOfTheirKey)
{
    const struct {
        std::string text;
        bool (*holds)();
    } cases[] = {
        {"Sound = on", [] { return !Now().sound; }},
        {"Sound=off\n\rSOUND yes", [] { return Now().sound; }},
        {"Sound=\r\nUnknown=1\r\n=", [] { return Now().sound; }},
        {"IgnoreGuildChat=7", [] { return Now().ignoreGuildChat; }},
        {"AllowWindowResize=maybe", [] { return Now().allowWindowResize; }},
        {"ReduceFramerate=on\nReduceFramerate=off", [] { return Now().reduceFramerate; }},
        {"ToolTipFont=9\nToolTipPreDelay=20", [] { return Now().toolTipFont == 6 && Now().toolTipPreDelay == 100; }},
        {"BuffIconsGumpOrientation=7", [] { return Now().buffIconsGumpOrientation == 1; }},
        {"DefaultChar=3\nDefaultChar=5", [] { return Now().defaultChar == 3; }},
        {"PopupHelpEnabled=on", [] { return !Now().popupHelpEnabled && Now().popupHelpDecided; }},
        {"ChatColorText=#12", [] { return Now().chatColorText == Rgb555(2, 0, 0); }},
        {"ItemPropsMode=always up now", [] { return Now().itemPropsDisplay == ItemPropsDisplay::AlwaysUp; }},
        {"OrderCache=foo,startup", [] { return Now().orderCacheOnStartup; }},
        {"GDIFullScreen=off\nPageFlip=gdi", [] { return !Now().pageFlip && !Now().gdiFullScreen; }},
        {"GamePlayWindowSize=800x600", [] { return Now().gameWindowSize == kLargeGameWindow; }},
        {"EditServer=127.0.0.1,80",
         [] {
             return Now().editServer == ServerAddress{0x7F000001, 80};
         }},
        {"JournalSaveFile=log.txt", [] { return Journal::Get().logOptions.fileName == "log.txt"; }},
        {"AcctID=" + std::string(300, 'a'), [] { return Now().acctId.size() == 29; }},
        {"CdRomDataPath=" + std::string(300, 'a'), [] { return Now().cdRomDataPath.size() == 240; }},
        {"Password=" + EncodeStoredPassword("V ~pw="), [] { return Now().password == "V ~pw="; }},
    };
    for (const auto& [text, holds] : cases) {
        Restart();
        Load(text);
        EXPECT_TRUE(holds()) << text;
    }
}

TEST_F(SettingsFile, StartUpTakesUpToEightServersFromTheirOwnFileOnly)
{
    std::string servers = "LoginServer=10.0.0.2,4100\nLoginServer=10.0.0.2,80\n";
    for (int i = 0; i < 9; ++i)
        servers += "LoginServer=host,1\n";
    folder.Write("other.cfg", servers);
    folder.Write("kr.cfg", "LoginServer=10.0.0.1,4100\r\nLoginServerFile=other.cfg");
    Now().clientLogin = 0;
    InitGameGlobals();

    const LoginServerList& list = Now().loginServers;
    ASSERT_EQ(list.entries.size(), 8U);
    EXPECT_EQ(list.current, 0);
    EXPECT_EQ(list.entries[0].address, (ServerAddress{0x0A000002, 4100}));
    EXPECT_EQ(list.entries[1].host, "10.0.0.2,80");
    EXPECT_TRUE(folder.Read("kr.cfg").ends_with("other.cfg\r\nObscenityFilter=off\r\n"));
}

TEST_F(SettingsFile, WrittenValueReadsBackAndOtherBytesStay)
{
    const std::string longLine = std::string(400, ';') + "\n";
    const std::pair<std::string, std::string> cases[] = {
        {longLine + "lasttip 3\n\xE9\r", longLine + "LastTip=7\r\n\xE9\r"},
        {"LastTip=1\nSound=on\nLastTip=2", "LastTip=7\r\nSound=on\nLastTip=7\r\n"},
        {"Sound=on", "Sound=on\r\nLastTip=7\r\n"},
    };
    for (const auto& [before, after] : cases) {
        folder.Write("kr.cfg", before);
        WriteConfigValue(ConfigKey::LastTip, "7");
        EXPECT_EQ(folder.Read("kr.cfg"), after);
        EXPECT_EQ(ReadConfigValue(ConfigKey::LastTip), "7");
    }
}

TEST_F(SettingsFile, TextFromAServerAddsNoKeyAndLeavesNoFolder)
{
    WriteGlobalConfigValue(ConfigKey::PlayerName, "Ann\r\nEditServer=1.2.3.4,4100");
    LoadConfigFile("kr.cfg", false);
    EXPECT_FALSE(Now().HasEditServer());

    Now().acctId = "..";
    Now().shardName = "../../etc";
    EXPECT_EQ(GetCharacterFilePath("kr.cfg")->Text().find("/../"), std::string::npos);
}

TEST_F(SettingsFile, CharacterCopyStartsFromTheMainFileWithoutPasswords)
{
    Load("AcctPassword=secret\r\nPassword=secret\r\nLastTip=1\r\nFullScreen=off\r\n");
    ChooseCharacter();
    WriteConfigValue(ConfigKey::LastTip, "2");
    EXPECT_FALSE(FileExists(folder / kCopy)) << "there is no folder yet";

    MakeFolders(OwnPathOf(GetFolderOf(folder / kCopy)));
    WriteConfigValue(ConfigKey::LastTip, "3");
    WriteConfigValue(ConfigKey::AcctPassword, "again");
    EXPECT_EQ(folder.Read(kCopy), "LastTip=3\r\nFullScreen=off\r\n");
    struct stat status {};
    stat((folder / kCopy).c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600U);

    WriteConfigValue(ConfigKey::FullScreen, "on");
    WriteConfigValue(ConfigKey::NextLoginKey, "9");
    LoadConfigFile("", true);
    EXPECT_EQ(Now().lastTip, 3);
    EXPECT_FALSE(Now().fullScreen);
    EXPECT_EQ(Now().nextLoginKey, 0);
}

TEST_F(SettingsFile, ServerKeptCopyCannotNamePathsOrServers)
{
    ChooseCharacter();
    SetServerConfigMode(true);
    Now().alwaysRun = true;
    folder.Write("Desktop/common/kr.cfg",
                 "JournalSaveFile=/tmp/x\nEditServer=1.2.3.4,4100\nAcctID=eve\nDarkNights=on\n");
    LoadConfigFile("", true);
    EXPECT_TRUE(Now().darkNights);
    EXPECT_FALSE(Now().alwaysRun) << "the defaults come first";
    EXPECT_EQ(Now().journalSaveFile, "");
    EXPECT_EQ(Now().acctId, "ann");
    EXPECT_FALSE(Now().HasEditServer());
}

TEST_F(SettingsFile, OptionsSurviveARestart)
{
    Load("; mine\nsound=on\nSound=on\nAcctPassword=x\n\n\n");
    int announced = 0;
    {
        const SettingWatch watch(ConfigKey::SoundVol, [&] { announced = Now().soundVol; });
        SetIntOption("SoundVol", 17);
    }
    EXPECT_EQ(announced, 17);
    SetOnOffOption("Sou", false);
    SetOnOffOption("Sound8Bit$", true);
    EXPECT_TRUE(GetOnOffOption("Sound8Bit$") && PendingOptions::Get().restartNeeded && !Now().sound8Bit);
    SetColorOption("ChatColorText", 0x7FFF);
    SetColorOption("%GuildChatColor", 5);
    SetColorOption("%SpeechHue", 77);
    SetTextOption("GamePlayWindowSize", "800x600");
    Now().forgetPassword = true;
    SaveOptions();
    const std::string saved = folder.Read("kr.cfg");
    SaveOptions();
    EXPECT_EQ(folder.Read("kr.cfg"), saved);
    EXPECT_TRUE(saved.starts_with("; mine\r\nsound=on\r\n"));
    EXPECT_EQ(saved.find("Acct"), std::string::npos);

    Restart();
    InitGameGlobals();
    EXPECT_TRUE(!Now().sound && Now().sound8Bit);
    EXPECT_EQ(Now().soundVol, 17);
    EXPECT_EQ(Now().chatColorText, 0x7FFF);
    EXPECT_EQ(Now().guildChatColor, 5);
    EXPECT_EQ(Now().speechHue, 77);
    EXPECT_EQ(Now().fullScreenRes, "800x600");
}

TEST_F(SettingsFile, CharacterDataHasAnOldFormAndNoLaterOne)
{
    ByteWriter old;
    for (int hue = 1; hue <= 10; ++hue)
        old.U16(hue);
    folder.Write("chardata.mul", old.Data());
    Now().defaultChar = 4;
    LoadCharacterData();
    EXPECT_EQ(std::pair(Now().speechHue, Now().emoteHue), std::pair(5, 10));

    folder.Write("chardata.mul", " ver 2\n" + std::string(24, 'x'));
    LoadCharacterData();
    EXPECT_EQ(std::pair(Now().speechHue, Now().emoteHue), std::pair(52, 549));
}

TEST_F(SettingsFile, FilterListsAreCutToSizeAndACutFileKeepsItsWholeEntries)
{
    SetIgnoredPlayers(std::vector<IgnoredPlayer>(25, {std::string(40, 'n'), 7}));
    SetObsceneWords({u"darn", u"", CUnicodeString(40, u'\u0416')});
    SaveIgnoreList(FilterList::Players);
    SaveIgnoreList(FilterList::Words);
    const std::string file = folder.Read("ignore.lst");
    ASSERT_EQ(file.size(), 20U * 34);

    folder.Write("ignore.lst", file.substr(0, 100));
    SetObsceneWords({});
    LoadIgnoreLists();
    EXPECT_EQ(IgnoreList::Get().players, std::vector<IgnoredPlayer>(2, {std::string(29, 'n'), 7}));
    EXPECT_TRUE(IsIgnoredSerial(7));
    EXPECT_TRUE(ObsceneWords::Get().words == (std::vector<CUnicodeString>{u"darn", CUnicodeString(29, u'\u0416')}));
}

TEST(CharacterNames, BadFormsTitlesAndStaffNamesAreRefused)
{
    for (const char* name : {"", "-Ann", "Ann2", "Ann  Ash", "Ann\xE9", "lordly", "Ann Mage-Ash", "Ann au"})
        EXPECT_TRUE(ValidateCharacterName(name)) << name;
    for (const char* name : {"Ann", "D'Arcy-Ash", "Ann Lord", "Magenta", "Cassia"})
        EXPECT_FALSE(ValidateCharacterName(name)) << name;
}

TEST(DesktopFile, EveryCutKeepsTheWholeRecordsBeforeIt)
{
    using enum DesktopKind;
    const std::vector<DesktopRecord> records = {
        {.kind = Journal, .at = {-5, 6}, .minimized = true, .size = {200, 300}},
        {.kind = Spellbook, .at = {1, 2}, .serial = 0x40000001, .page = 3},
        {.kind = Chat, .size = {640, 480}, .open = true, .chatLogPanel = 200, .chatListWidth = 120},
        {.kind = MainWindow, .size = {800, 600}, .large = true, .windowPosition = {30, 40}},
        {.kind = SpellIcon, .number = 601},
    };
    const Bytes file = WriteDesktopRecords(1, records);
    ASSERT_EQ(file.size(), 4U + 14 + 15 + 33 + 26 + 13);
    EXPECT_EQ(ReadDesktopRecords(file), records);
    for (std::size_t size = 0; size < file.size(); ++size) {
        const auto read = ReadDesktopRecords(ByteSpan(file).first(size));
        EXPECT_TRUE(read.size() < records.size() && std::equal(read.begin(), read.end(), records.begin())) << size;
    }
}

TEST(DesktopFile, OldAndForeignRecordsAreUnderstood)
{
    ByteWriter file;
    file.U32(1).U8(19).Zeros(24).U8(8).U32(0x7FFFFFFF).U32(2).U8(4).U8(18).U8(9).Zeros(8);
    const auto read = ReadDesktopRecords(file.Data());
    ASSERT_EQ(read.size(), 1U);
    EXPECT_EQ(read[0], (DesktopRecord{.kind = DesktopKind::SpellIcon, .at = {0x3FFF, 2}, .number = 5}));
}

} // namespace
