// Every setting's value. Read them where you need them: `Settings::Get().alwaysRun`.
// A field is named after its key in kr.cfg. To act when one changes, see setting_watch.h; to store one, config_file.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"

constexpr int kCharacterSlots = 6;
constexpr Size kSmallGameWindow{640, 480};
constexpr Size kLargeGameWindow{800, 600};

struct ServerAddress {
    std::uint32_t ip = 0; ///< The first number of the dotted form is the top byte.
    std::uint16_t port = 0;

    bool operator==(const ServerAddress&) const = default;
};

struct LoginServerEntry {
    std::string host; ///< "name,port" for `ResolveHostWithPort` at connection time; empty when `address` is given.
    ServerAddress address;
};

struct LoginServerList {
    static constexpr std::size_t kMaxEntries = 8;

    std::vector<LoginServerEntry> entries;
    int current = -1; ///< The login steps choose and rotate it.
};

enum class ItemPropsDisplay { AtIcon, AlwaysUp, FollowMouse, SingleClick };

/// The initial values are the defaults. Colours are 5-5-5 unless they are marked as hues.
struct SettingValues {
    // Account and character. The passwords are held decoded.
    std::string acctId;
    std::string acctLastName;
    std::string acctPassword;
    std::string playerName = "KR Player";
    std::string password;
    bool rememberAcctPw = false;
    bool globalQueue = false;
    bool autoLogIn = false;
    int nextLoginKey = 0;
    int defaultChar = 0;
    int lastServerId = 0;
    int clientLogin = 0;
    bool clientFirstLaunch = true;

    // Servers and files.
    std::string loginServerFile;
    LoginServerList loginServers;
    LoginServerList backupLoginServers;
    ServerAddress editServer; ///< See `HasEditServer`.
    ServerAddress userCentral;
    std::string cdRomDataPath;
    int cacheSize = 0;
    bool orderCacheOnStartup = false;
    bool useVerData = true;
    int houseCacheSize = 300;
    bool collectMetrics = true;
    bool runtimeDebugMsg = false;
    std::string language = "English";

    // Sound.
    bool sound = true;
    int soundVol = 255;
    bool music = true;
    int musicVol = 255;
    bool combatMusic = true;
    bool footsteps = true;
    bool sound8Bit = false;
    bool reverseSpeakers = false;

    // Display.
    bool fullScreen = false;
    std::string fullScreenRes = "640x480";
    std::string gamePlayWindowSize = "640x480"; ///< The size in use is `gameWindowSize`.
    bool allowWindowResize = true;
    bool pageFlip = true;
    bool gdiFullScreen = false;
    bool use565 = false;
    bool frameCounter = false;
    bool frameSkipping = false;
    bool reduceFramerate = false;
    bool mouseThread = true;
    bool showIntroAnim = false;

    // The view of the world.
    bool useCircleTrans = false;
    int circleTransRadius = 64;
    std::optional<Point> circleTransPos;
    bool coloredLighting = true;
    bool darkNights = false;
    bool filterWeather = false;
    bool treeCanopies = false;
    bool desolation = true;
    bool colorOutOfRange = true;
    bool censorFlesh = false;
    bool censorBlood = false;
    int censoredBloodColor = 0x03E0;
    bool omitBlood = false;
    int combatHueColor = 0;
    int highlightColorInnocent = 89; ///< This and the next five are hues.
    int highlightColorFriend = 63;
    int highlightColorCanAttack = 946;
    int highlightColorCriminal = 946;
    int highlightColorEnemy = 144;
    int highlightColorMurderer = 34;

    // Playing.
    bool allowPathfind = true;
    bool alwaysRun = false;
    bool holdTabForCombat = true;
    bool notorietyQuery = true;
    bool autoCastSpellTarget = false;
    bool assumePlayAsGhost = false;
    bool showIncomingNames = true;
    bool objectHandles = true;
    bool shiftForContext = false;
    bool statReport = true;
    int skillReportDiff = 10;
    int altKeyModNum = -1;
    int questionFlags = 0;

    // Windows.
    bool offsetGumps = true;
    bool autoArrangeMinimized = true;
    bool newbieDesktop = false;
    bool disableMenubar = false;
    bool currentStatusGump = true;
    bool showTips = true;
    int lastTip = -1;
    int currentVer = -1;
    std::string itemPropsMode = "Follow Mouse"; ///< The mode in use is `itemPropsDisplay`.
    bool itemPropsIcon = true;
    int buffIconsGumpOrientation = 2;
    int buffIconsGumpMinMinorAxisSize = 2;
    int showBuffIconsGumpAtStartup = 1;
    int profileColor1 = 0x0860;
    int profileColor2 = 0x0860;

    // Tooltips and popup help. Delays are in milliseconds.
    bool useToolTips = true;
    int toolTipFont = 1;
    int toolTipPreDelay = 1000;
    int toolTipTextColor = 0x7FFF;
    bool popupHelpEnabled = true; ///< What decides whether help pops up is `popupHelpShown`.
    int popupHelpPreDelay = 1000;
    int popupHelpTextColor = 0x7FFF;
    int popupHelpTextFont = 1;
    bool popupHelpSticky = false;
    bool popupHelpPersistant = true;

    // Speech and the journal.
    bool unicodeSpeech = false;
    int spamLimit = 30;
    int barkFontNumber = 3;
    int barkTimeModifier = 100;
    bool scaleBarkTimes = true;
    bool shadedFonts = false;
    int partyMessageColor = 144; ///< A hue; the one in use is `partyMessageHue`.
    int guildChatColor = 63;     ///< A hue.
    int allianceChatColor = 89;  ///< A hue.
    bool ignoreGuildChat = false;
    bool ignoreAllianceChat = false;
    bool obscenityFilter = true;
    bool filterPwOn = false;
    std::string filterPassword;
    bool saveJournal = false;
    std::string journalSaveFile;
    bool journalSaveUnicode = false;

    // Conference chat and the messenger.
    int chatFontNumber = 3;
    int chatSpaceWidth = 6;
    bool chatAntiAlias = false;
    int chatColorInput = 0x7BDE;
    int chatColorMenuOption = 0x7FE0;
    int chatColorName = 0x3DE0;
    int chatColorText = 0x7FE0;
    int chatColorMutedName = 0x000F;
    int chatColorMutedText = 0x001F;
    int chatColorOpsName = 0x3C0F;
    int chatColorOpsText = 0x7C1F;
    int chatColorSelfName = 0x3DEF;
    int chatColorSelfText = 0x7FFF;
    int chatColorSystemMessage = 0x03E0;
    int chatColorTextBackground = 0;
    int chatColorInputBackground = 0;
    int chatColorUserListBackground = 0;
    int chatColorConferenceMenuBackground = 0x0C63;
    int chatColorCommandMenuBackground = 0x0C63;
    int chatColorDialogBackground = 0;
    bool enableMessenger = true;
    bool krMessengerPing = true;

    // The translation server.
    bool translationServer = false;
    bool translationServerAutomatic = true;
    ServerAddress translationServerIpAddress{0x7F000001, 28888};
    std::string translationServerTranslatorName;
    std::string translationServerSystranNfwMarker;
    std::string translationServerSystranTopicalGlossaries; ///< At most one character.
    std::string translationServerSystranDocumentType;      ///< At most one character.

    // Only `kretd` reads these.
    int fpsCountermeasureThreshold = 6;
    bool forceModulate = false;
    int interfaceFadeScale = 100; ///< 0 to 400.
    bool lockPaperdollAnim = false;
    bool logErrors = false;
    bool lowQualityShadows = false;
    bool lowQualityTextures = false;
    bool mipMapping = true;
    int modelBrightness = 3;
    int particleDensity = 1;
    bool retroContainers = false;
    bool screenShakeEffects = true;
    bool shadows = true;
    bool smallShopItems = false;
    bool swayingTrees = true;
    std::string textureSizes;
};

/// The values, and what follows from them or goes with them without being a key.
struct Settings : SettingValues, Singleton<Settings> {
    static constexpr int kDefaultSpeechHue = 52;
    static constexpr int kDefaultEmoteHue = 549;

    /// These four start apart from the default that a reset gives them.
    Settings()
    {
        assumePlayAsGhost = true;
        translationServer = true;
        currentStatusGump = false;
        partyMessageColor = 368;
        slotSpeechHues.fill(kDefaultSpeechHue);
        slotEmoteHues.fill(kDefaultEmoteHue);
    }

    bool HasEditServer() const { return editServer.ip != 0; }
    /// `defaultChar` as an index that is safe to use.
    int CharacterSlot() const { return std::clamp(defaultChar, 0, kCharacterSlots - 1); }

    /// The shard chosen at login. With `acctId` and `playerName` it names the character's folder.
    std::string shardName;
    /// The player chose not to have the password remembered: it is neither read from nor written to a file.
    bool forgetPassword = false;

    bool firstReadDone = false;
    bool gdiFullScreenSeen = false; ///< From then on `PageFlip` no longer decides it.
    std::size_t hostRotation = 0;   ///< Which of a host's addresses the next lookup takes.

    Size gameWindowSize = kSmallGameWindow; ///< For this and the next, see game_window.h.
    Point gameWindowOffset;
    ItemPropsDisplay itemPropsDisplay = ItemPropsDisplay::FollowMouse;
    bool popupHelpShown = false;
    bool popupHelpDecided = false; ///< By the settings file; otherwise it follows the language.

    // The hues in use, and those that chardata.mul keeps for each character slot.
    int speechHue = kDefaultSpeechHue;
    int emoteHue = 995;
    int partyMessageHue = 144;
    std::array<std::uint16_t, kCharacterSlots> slotSpeechHues{};
    std::array<std::uint16_t, kCharacterSlots> slotEmoteHues{};
};
