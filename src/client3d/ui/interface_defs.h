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
#include "client3d/ui/interface_registry.h"

/// Pending flags of a build: which of the element's x, y, width and height "rect" keeps, and no top-level attach.
namespace BuildFlag {
constexpr int kKeepX = 1;
constexpr int kKeepY = 2;
constexpr int kKeepWidth = 4;
constexpr int kKeepHeight = 8;
constexpr int kNoAttach = 16;
constexpr int kKeepAll = 31;
} // namespace BuildFlag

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
/// A scroll-bar gump built from a definition, as an element asks for one (`ElementTrees::makeScrollBar`); its
/// sliders report through `callback` under the bar's id.
std::unique_ptr<CElement> MakeScrollBarFromDefinition(int barId, std::u16string_view definition, Point at, Size size,
                                                      bool vertical, UiCallback callback);
