// The definition cache and the registry that the windows fill: what the builder reads and what the interface's
// state holds, apart from the builder itself.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "client3d/ui/element.h"

struct BuildContext;
class DefScanner;

/// Definition names and keywords compare without regard to the case of A to Z.
bool EqualsNoCaseWide(std::u16string_view a, std::u16string_view b);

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
    std::function<std::unique_ptr<CElement>(Serial serial)> makeInterfaceGump;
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
