// The interface definition file and the builder that lays elements out from its named definitions.
//
// The file is UTF-16LE text of definitions: "#name", body lines, "#enddef". A body line is a keyword and its
// arguments; the keywords live in a registry, so that each library adds the ones whose classes it owns. Lines hold at
// most 255 characters and a definition at most 256 lines: the rest is dropped. A nested build ("include",
// "interface") of a definition that is being built already fails, and so does one deeper than 16 or past the
// budget of one outermost build.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "client3d/ui/element.h"

/// Pending flags of a build: which of the element's x, y, width and height "rect" keeps, and no top-level attach.
namespace BuildFlag {
constexpr int kKeepX = 1;
constexpr int kKeepY = 2;
constexpr int kKeepWidth = 4;
constexpr int kKeepHeight = 8;
constexpr int kNoAttach = 16;
constexpr int kKeepAll = 31;
} // namespace BuildFlag

struct InterfaceDefinition {
    CUnicodeString name;
    std::vector<CUnicodeString> lines;
};

/// The definition cache and the file it is read from.
class InterfaceDefinitions {
public:
    static constexpr int kMaxLineLength = 255;
    static constexpr int kMaxLines = 256;
    static constexpr int kMaxBuildDepth = 16;
    /// Builds nested inside one outermost build; a file whose definitions include each other widely stops there.
    static constexpr int kMaxNestedBuilds = 2000;

    /// Replaces the lines of an equal name (case ignored), or adds the definition.
    void Store(std::u16string_view name, std::vector<CUnicodeString> lines);
    const InterfaceDefinition* Find(std::u16string_view name) const;
    const std::vector<InterfaceDefinition>& All() const { return records_; }
    void Clear() { records_.clear(); }

    int buildDepth = 0;
    int nestedBuilds = 0;
    /// The definitions being built now, outermost first: one of them met again is a cycle.
    std::vector<CUnicodeString> building;

private:
    std::vector<InterfaceDefinition> records_;
};

/// The lines of a UTF-16LE file by its rules: a low byte of 10 ends a line, 13 ends its text, a high byte of 0x80 or
/// more ends the line too. Lines are cut to `kMaxLineLength`.
std::vector<CUnicodeString> SplitInterfaceDefLines(ByteSpan bytes);
/// Every definition of the text into the cache; a later one of the same name replaces an earlier one.
void ParseInterfaceDefs(ByteSpan bytes, InterfaceDefinitions& cache);
/// Every definition of the named data file into the cache; nothing when it cannot be read.
void ReadAllInterfaceDefs(std::string_view fileName);
/// One definition, the lines of all its occurrences in the file, falling back to "intrface.def".
bool ReadInterfaceDef(std::string_view fileName, std::u16string_view name);

/// A definition argument scanner: each read takes the next space-separated token, and the first mismatch ends the
/// scan, after which every read gives 0 or an empty text.
class DefScanner {
public:
    explicit DefScanner(std::u16string_view line) : rest_(line) {}
    std::u16string_view Keyword();
    int Int();
    CUnicodeString Token();
    /// Tokens left on the line, counted without taking them.
    int Remaining() const;

private:
    std::u16string_view Next();
    std::u16string_view rest_;
    bool failed_ = false;
};

/// What a keyword's handler works with while the lines of one definition are applied.
struct BuildContext {
    CElement* element = nullptr; ///< E, the element being built.
    Serial serial = 0;
    int pendingFlags = 0;
    CElement* last = nullptr; ///< The element made by an earlier line.
    CElement* made = nullptr; ///< The element this line made, if any.
    int fontColor = 1;
    HueId hue = 0;
    HueId partialHue = 0;
    bool subscribeStatus = false;

    /// An expression argument with E as reference.
    int Expr(std::u16string_view expression) const;
    /// Hands a made element to E, runs the id steps, and makes it the next line's last element. Null when it closed
    /// as it was attached.
    template <class T>
    T* Attach(std::unique_ptr<T> child)
    {
        T* typed = child.get();
        return AttachElement(std::move(child)) != nullptr ? typed : nullptr;
    }
    CElement* AttachElement(std::unique_ptr<CElement> child);
    /// The same for an element that the tree holds already, which moves to E.
    CElement* Move(CElement* placed);
    /// The id steps for a child that has just been placed in E.
    CElement* TakePlaced(CElement* child);
    /// The callback for the id and kind, or the default submit callback.
    UiCallback Callback(int elementId, int kind) const;
    /// Fills a list or combo box that this line made with what its id stands for (the skills, a tab of the
    /// options, the gestures, a book's spells); other ids and none fill nothing.
    void FillList(CElement* list) const;
};

using KeywordHandler = void (*)(BuildContext& context, DefScanner& arguments);

/// The widget kinds of the callback table.
namespace CallbackKind {
constexpr int kButton = 6;
constexpr int kDragger = 9;
constexpr int kValue = 33;
} // namespace CallbackKind

/// What the windows register so that the toolkit can build them without knowing them.
struct InterfaceRegistry {
    struct CallbackEntry {
        int id;
        int kind;
        UiCallback callback;
    };

    /// Keywords are case-sensitive; "rect" alone is looked up without regard to case.
    std::map<CUnicodeString, KeywordHandler> keywords;
    std::vector<CallbackEntry> callbacks;
    /// Fills a list or combo box made with that id.
    std::map<int, std::function<void(CElement* list, Serial serial)>> listFillers;
    /// Texts of elements with special ids, run for every text keyword.
    std::map<int, std::function<void(CElement* text, Serial serial)>> specialTexts;
    /// The initial state of toggles and radio buttons with special ids.
    std::map<int, std::function<int()>> initialStates;

    /// Help links ("?Topic12") of text areas go to the help window.
    std::function<void(CElement* text, std::u16string_view link)> helpLinks;
    std::function<CElement*(Serial serial)> makeInterfaceGump;
    std::function<std::unique_ptr<CElement>()> makeScrollBarGump;
    /// Stacks every object's overhead texts above it again.
    std::function<void()> restackBarks;
    std::function<Serial()> playerSerial;
    /// The world's side, for windows bound to objects.
    std::function<bool(Serial)> objectExists;
    std::function<void(Serial item, int amount)> beginPickUp;
    std::function<void(Serial player, CElement* element)> subscribeStatus;
    /// Runs before a mouse button's press or release at that point is delivered.
    std::function<void(Point at)> beforeButton;
    /// The element is going: whatever status it followed is let go.
    std::function<void(CElement* element)> unsubscribeStatus;
    /// While Ctrl and Shift are held, the handles of the objects in the world are shown.
    std::function<void()> showObjectHandles;
    /// While a target cursor is up, picks the object shown in a window and answers true; else false.
    std::function<bool(Serial shown)> targetShownObject;
    /// Run for each element that comes to the top of the interface, and for each that a window's layout adds.
    std::vector<std::function<void(CElement& element)>> topElementAdded;
    /// Escape in a text area lets a target cursor go.
    std::function<void()> cancelTarget;
    /// The tool tip window for the element that the mouse has rested on.
    std::function<void(CElement* element)> showToolTip;
    /// The player closes a window with the right button: what it keeps of itself for its next opening is kept.
    std::function<void(const CElement& window)> closedByPlayer;
    /// Gives the game view that width and answers the size that it then has; nothing while there is no game view.
    std::function<std::optional<Size>(int width)> resizeGameView;

    void AddKeyword(std::u16string_view name, KeywordHandler handler) { keywords[CUnicodeString(name)] = handler; }
    void AddCallback(int elementId, int kind, UiCallback callback) { callbacks.push_back({elementId, kind, callback}); }
    KeywordHandler FindKeyword(std::u16string_view name) const;
    /// The first entry for the id and kind, or none.
    UiCallback FindCallback(int elementId, int kind) const;
};

/// Lays `element` out from the named definition. Fails when the definition exists nowhere or a nested build is too
/// deep. A fixed-id name whose locked gump is already up raises that gump and closes `element`: callers that pass
/// such a name check `FindExistingFixedGump` first.
bool BuildFromInterfaceDef(CElement* element, std::u16string_view name, Serial serial, int pendingFlags);
bool ApplyInterfaceDef(CElement* element, const std::vector<CUnicodeString>& lines, int pendingFlags, Serial serial);
/// The id that a standard definition gives its gump, 0 for others.
int FixedIdOfDefinition(std::u16string_view name);
/// A top-level locked gump with the definition's fixed id and bound to the serial (when given), other than `self`.
CElement* FindExistingFixedGump(std::u16string_view name, Serial serial, const CElement* self = nullptr);

/// A coordinate expression: + - * / without precedence (the first "-" splits first), one level of parentheses,
/// L T R B of the reference, gww gwh gwN ghN sw sh. Division by zero gives 0.
int EvalInterfaceCoord(std::u16string_view expression, const CElement* reference);
/// A label argument: a number is a localized message, otherwise underscores are spaces unless it starts with one.
CUnicodeString MakeDefinitionLabel(std::u16string_view argument);
void FillSpecialText(CElement* element, Serial serial);

/// The keywords of the toolkit's own classes; the windows add theirs.
void RegisterToolkitKeywords(InterfaceRegistry& registry);
