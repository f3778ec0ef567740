/*
 * Turns a text format of named UI layouts into live elements. The bytes of a definition file are
 * split into lines, sorted into headers, ends and bodies, and stored by name in the shared cache
 * at Interface().definitions. A build looks its name up there, reads the default file on a miss,
 * and passes the lines one by one to the keyword handlers in Interface().registry. Each handler
 * receives a DefScanner for its arguments and a BuildContext that remembers the last element made.
 * Handlers may start nested builds, so the cache also tracks the depth, count and names of the
 * builds in progress.
 */
#include "client3d/ui/interface_defs.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_state.h"
#include "data/cliloc.h"
#include "data/file_manager.h"
#include "pixels/gump_art.h"

namespace {

constexpr std::u16string_view kDefaultFile = u"intrface.def";

bool IsBlank(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

std::u16string_view SkipBlanks(std::u16string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

enum class LineKind { Empty, Comment, Header, End, Body };

// The name is set for Header and End lines only. It is a view into the classified line, so it must
// be copied to outlive that line.
struct ClassifiedLine {
    LineKind kind = LineKind::Empty;
    std::u16string_view name;
};

// Only a line with no characters at all is Empty; one made of blanks is a Body line. The "enddef"
// test ignores case and has to come before the Header result, since both kinds start with '#'.
ClassifiedLine Classify(std::u16string_view line)
{
    if (line.empty())
        return {};
    const std::u16string_view rest = SkipBlanks(line);
    if (rest.starts_with(u"//") && !SkipBlanks(rest.substr(2)).empty())
        return {LineKind::Comment, {}};
    if (rest.starts_with(u"#")) {
        std::u16string_view name = SkipBlanks(rest.substr(1));
        // The name stops at the first space, so "# journal extra" yields "journal". Without a
        // space, find() returns npos and min() keeps the whole name.
        name = name.substr(0, std::min(name.find(u' '), name.size()));
        if (EqualsNoCaseWide(name, u"enddef"))
            return {LineKind::End, name};
        return {LineKind::Header, name};
    }
    return {LineKind::Body, {}};
}

std::optional<Bytes> ReadDefFile(std::u16string_view fileName)
{
    return FileManager::readWholeFile(UniStrToAscii(fileName));
}

// Once the list holds kMaxLines, further lines are dropped and the earlier ones stay.
bool Collect(std::vector<CUnicodeString>& lines, std::u16string_view line)
{
    if (static_cast<int>(lines.size()) >= InterfaceDefinitions::kMaxLines)
        return false;
    lines.emplace_back(line);
    return true;
}

} // namespace

// Reads the bytes as little-endian 16-bit characters, two at a time; an odd last byte is ignored.
// Blank lines are kept as empty strings.
std::vector<CUnicodeString> SplitInterfaceDefLines(ByteSpan bytes)
{
    std::vector<CUnicodeString> lines;
    CUnicodeString line;
    bool textEnded = false;
    const auto end = [&] {
        lines.push_back(std::move(line));
        // A moved-from string has an unspecified value, so it is cleared before the next line is
        // gathered.
        line.clear();
        textEnded = false;
    };
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const std::uint8_t low = bytes[at];
        const std::uint8_t high = bytes[at + 1];
        // A high byte of 0x80 or more ends the line just as a newline does. A leading FF FE byte
        // order mark therefore becomes an empty first line instead of sticking to the first
        // header.
        if (low == '\n' || high >= 0x80) {
            end();
            continue;
        }
        // After a carriage return, the remaining characters are skipped until the line ends.
        // Characters beyond kMaxLineLength are dropped in the same way.
        if (low == '\r')
            textEnded = true;
        if (!textEnded && static_cast<int>(line.size()) < InterfaceDefinitions::kMaxLineLength)
            line.push_back(static_cast<char16_t>(low | high << 8));
    }
    // Keeps a last line that has no newline, without adding an empty one when the text does end in
    // a newline.
    if (!line.empty())
        end();
    return lines;
}

// Stores a definition only when its end line is reached, so one left open at the end of the bytes
// is discarded. A header inside an open definition is ignored, and body lines outside a definition
// are skipped.
void ParseInterfaceDefs(ByteSpan bytes, InterfaceDefinitions& cache)
{
    std::optional<CUnicodeString> open;
    std::vector<CUnicodeString> lines;
    for (const CUnicodeString& line : SplitInterfaceDefLines(bytes)) {
        const ClassifiedLine kind = Classify(line);
        switch (kind.kind) {
        case LineKind::Empty:
        case LineKind::Comment:
            break;
        case LineKind::Header:
            if (!open) {
                open = CUnicodeString(kind.name);
                lines.clear();
            }
            break;
        case LineKind::End:
            if (open) {
                cache.Store(*open, std::move(lines));
                lines.clear();
                open.reset();
            }
            break;
        case LineKind::Body:
            if (open)
                Collect(lines, line);
            break;
        }
    }
}

void ReadAllInterfaceDefs(std::string_view fileName)
{
    if (const auto bytes = ReadDefFile(UniStrFromAscii(fileName)))
        ParseInterfaceDefs(*bytes, Interface().definitions);
}

// Looks for one definition in the given file, then in the default file if that gave no lines.
// Returns false and stores nothing when both come up empty, so a definition without body lines
// counts as not found.
bool ReadInterfaceDef(std::string_view fileName, std::u16string_view name)
{
    const auto search = [name](std::u16string_view file, CUnicodeString& storedName) {
        std::vector<CUnicodeString> collected;
        const auto bytes = ReadDefFile(file);
        if (!bytes)
            return collected;
        bool collecting = false;
        // Unlike ParseInterfaceDefs, this keeps what it collected even if no end line follows. It
        // also scans on after the end line, so a second block of the same name appends its lines
        // to the first.
        for (const CUnicodeString& line : SplitInterfaceDefLines(*bytes)) {
            const ClassifiedLine kind = Classify(line);
            if (kind.kind == LineKind::Header && !collecting && EqualsNoCaseWide(kind.name, name)) {
                collecting = true;
                // Keeps the name as spelled in the file, which may differ in case from the
                // requested one.
                storedName = CUnicodeString(kind.name);
            } else if (kind.kind == LineKind::End) {
                collecting = false;
            } else if (kind.kind == LineKind::Body && collecting) {
                Collect(collected, line);
            }
        }
        return collected;
    };
    CUnicodeString storedName;
    const CUnicodeString file = UniStrFromAscii(fileName);
    std::vector<CUnicodeString> lines = search(file, storedName);
    if (lines.empty() && !EqualsNoCaseWide(file, kDefaultFile))
        lines = search(kDefaultFile, storedName);
    if (lines.empty())
        return false;
    Interface().definitions.Store(storedName, std::move(lines));
    return true;
}

// --- Scanning ---

std::u16string_view DefScanner::Next()
{
    if (failed_)
        return {};
    rest_ = SkipBlanks(rest_);
    if (rest_.empty()) {
        failed_ = true;
        return {};
    }
    const std::size_t end = std::min(rest_.find_first_of(u" \t"), rest_.size());
    const std::u16string_view token = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return token;
}

std::u16string_view DefScanner::Keyword()
{
    return Next();
}

// Returns 0 on failure as well as for a real zero, so only failed_ tells them apart. "-5" passes
// because a digit follows the sign; "-" and "abc" fail.
int DefScanner::Int()
{
    const std::u16string_view saved = rest_;
    const std::u16string_view token = Next();
    if (failed_)
        return 0;
    // "%d" takes an optional sign and at least one digit.
    const std::size_t digit = token.front() == '+' || token.front() == '-' ? 1 : 0;
    if (digit >= token.size() || token[digit] < '0' || token[digit] > '9') {
        failed_ = true;
        rest_ = saved;
        return 0;
    }
    return UniStrToIntAfterSpaces(token);
}

CUnicodeString DefScanner::Token()
{
    return CUnicodeString(Next());
}

// Counts the tokens left by walking a copy of the view, so nothing is consumed. A failed scanner
// reports 0 even if text is left.
int DefScanner::Remaining() const
{
    if (failed_)
        return 0;
    int count = 0;
    std::u16string_view rest = rest_;
    while (!(rest = SkipBlanks(rest)).empty()) {
        ++count;
        rest.remove_prefix(std::min(rest.find_first_of(u" \t"), rest.size()));
    }
    return count;
}

// --- Expressions ---

namespace {

// Works in 64 bits so that two 32-bit operands can't overflow, not even when multiplied; the
// caller clamps the result back to int. Division by zero gives 0, and the default case is '*'.
std::int64_t ApplyOperator(char16_t op, std::int64_t left, std::int64_t right)
{
    switch (op) {
    case u'-':
        return left - right;
    case u'+':
        return left + right;
    case u'/':
        return right == 0 ? 0 : left / right;
    default:
        return left * right;
    }
}

/// Evaluates the first bracket in place; nothing when the text has no closed bracket.
std::optional<int> EvalFirstBracket(std::u16string_view text, const CElement* reference)
{
    const std::size_t open = text.find(u'(');
    if (open == std::u16string_view::npos)
        return std::nullopt;
    const std::size_t close = text.find(u')', open);
    if (close == std::u16string_view::npos)
        return std::nullopt;
    // The value is written back as text and the whole expression evaluated again: "(10+2)*3"
    // becomes "12*3", then 36.
    const int inner = EvalInterfaceCoord(text.substr(open + 1, close - open - 1), reference);
    CUnicodeString replaced(text.substr(0, open));
    replaced += UniStrFromAscii(std::to_string(inner));
    replaced += text.substr(close + 1);
    return EvalInterfaceCoord(replaced, reference);
}

/// Splits at the first operator in the order of their precedence, lowest first.
std::optional<int> EvalOperator(std::u16string_view text, const CElement* reference)
{
    // The operator split off first is applied last, which is why '-' and '+' precede '/' and '*'.
    // With a screen 800 wide, "sw/2-100" splits at '-' into 400 and 100 and gives 300. Everything
    // after the first occurrence is evaluated as one right operand.
    for (const char16_t op : {u'-', u'+', u'/', u'*'}) {
        const std::size_t at = text.find(op);
        if (at == std::u16string_view::npos)
            continue;
        const std::int64_t left = EvalInterfaceCoord(text.substr(0, at), reference);
        const std::int64_t right = EvalInterfaceCoord(text.substr(at + 1), reference);
        return static_cast<int>(std::clamp<std::int64_t>(ApplyOperator(op, left, right), -0x7FFFFFFF, 0x7FFFFFFF));
    }
    return std::nullopt;
}

/// The reference's edges, the game view's and the screen's sizes and a picture's size; else the number itself.
int EvalTerm(std::u16string_view text, const CElement* reference)
{
    if (reference != nullptr) {
        switch (text.front()) {
        case 'L':
        case 'T':
            return 0;
        case 'R':
            return reference->width;
        case 'B':
            return reference->height;
        default:
            break;
        }
    }
    const Size screen = Host().ScreenSize();
    const Size view = Host().GameViewSize();
    // The longer names have to be tested before "gw", which would otherwise match them and take
    // the rest as a picture number.
    if (text.starts_with(u"gww"))
        return view.width;
    if (text.starts_with(u"gwh"))
        return view.height;
    if (text.starts_with(u"gw"))
        return GetGumpArtSize(UniStrToIntAfterSpaces(text.substr(2))).width;
    if (text.starts_with(u"gh"))
        return GetGumpArtSize(UniStrToIntAfterSpaces(text.substr(2))).height;
    if (text.starts_with(u"sw"))
        return screen.width;
    if (text.starts_with(u"sh"))
        return screen.height;
    return UniStrToIntAfterSpaces(text);
}

} // namespace

// Brackets have to be resolved before operators, or "(10+2)*3" would be split at the '+' inside
// the bracket. An empty operand counts as 0, which makes a leading minus work: "-3" is computed as
// 0-3. With a reference 300 wide, "R-20" gives 280.
int EvalInterfaceCoord(std::u16string_view expression, const CElement* reference)
{
    // A line holds at most 255 characters, and each step shortens the text, so the recursion is bounded.
    std::u16string_view text = expression;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (text.empty())
        return 0;
    if (const auto bracketed = EvalFirstBracket(text, reference))
        return *bracketed;
    if (const auto computed = EvalOperator(text, reference))
        return *computed;
    return EvalTerm(text, reference);
}

// A nonzero number selects a localized string; anything else, "0" included, is used as text.
// Scanner tokens can't contain blanks, so underscores stand in for them: "Max_Hits" becomes "Max
// Hits". A leading underscore leaves the text unchanged, so "_a_b" stays "_a_b".
CUnicodeString MakeDefinitionLabel(std::u16string_view argument)
{
    constexpr std::size_t kMaxLabel = 199;
    CUnicodeString label;
    if (const int number = UniStrToIntAfterSpaces(argument); number != 0)
        label = GetClilocString(static_cast<MessageId>(number), true);
    else {
        label = argument;
        if (!label.starts_with(u'_'))
            std::replace(label.begin(), label.end(), u'_', u' ');
    }
    if (label.size() > kMaxLabel)
        label.resize(kMaxLabel);
    return label;
}

// --- Building ---

int BuildContext::Expr(std::u16string_view expression) const
{
    return EvalInterfaceCoord(expression, element);
}

// Never returns null: an id and kind without a registered callback get PostSubmitToParent.
UiCallback BuildContext::Callback(int elementId, int kind) const
{
    const UiCallback found = Interface().registry.FindCallback(elementId, kind);
    return found != nullptr ? found : PostSubmitToParent;
}

void BuildContext::FillList(CElement* list) const
{
    if (list == nullptr)
        return;
    const auto& fillers = Interface().registry.listFillers;
    if (const auto found = fillers.find(list->id); found != fillers.end())
        found->second(list, serial);
}

namespace {

/// The player's value ids and the object value ids that stand for them.
constexpr std::pair<int, int> kPlayerValueIds[] = {
    {2, 5},   {3, 6},   {4, 7},   {8, 10},  {9, 11},  {14, 13},       {16, 15},
    {18, 17}, {20, 19}, {22, 21}, {24, 23}, {26, 25}, {30002, 30003}, {1000001, 1000002},
};
constexpr int kObjectValueIds[] = {5, 6, 7, 10, 11, 13, 15, 17, 19, 21, 23, 25, 30003};

} // namespace

// Hands ownership of the child to the element being built, then applies the id rules of
// TakePlaced. Use Move for a child that already exists in the tree.
CElement* BuildContext::AttachElement(std::unique_ptr<CElement> child)
{
    if (child == nullptr)
        return nullptr;
    return TakePlaced(CElement::Adopt(element, std::move(child)));
}

CElement* BuildContext::Move(CElement* child)
{
    if (child == nullptr)
        return nullptr;
    child->SetContainer(element);
    return TakePlaced(child);
}

// Applies the special ids and records the child as made, which ApplyInterfaceDef carries over to
// the following line. A closed child gives null and leaves made unchanged.
CElement* BuildContext::TakePlaced(CElement* child)
{
    if (child->IsClosed())
        return nullptr;
    if (child->id == ElementId::kDetachedOne)
        child->SetDetached(true);
    bool remapped = false;
    // A child with a player value id is registered under the player's serial and takes the
    // matching object id: 2 becomes 5. The flag requests one status subscription after the last
    // line.
    for (const auto& [player, object] : kPlayerValueIds)
        if (child->id == player) {
            remapped = true;
            child->id = object;
            const auto& playerSerial = Interface().registry.playerSerial;
            ElementRefList::Add(child, playerSerial ? playerSerial() : 0);
            subscribeStatus = true;
            break;
        }
    // A remapped child now carries an object id too, so without the flag it would be registered a
    // second time, under the build's serial.
    if (std::find(std::begin(kObjectValueIds), std::end(kObjectValueIds), child->id) != std::end(kObjectValueIds) &&
        !remapped)
        ElementRefList::Add(child, serial);
    made = child;
    return child;
}

// Matches without regard to case; 0 means the name has no fixed id.
int FixedIdOfDefinition(std::u16string_view name)
{
    constexpr std::pair<std::u16string_view, int> kFixed[] = {
        {u"statusbar", 60002},    {u"bigstatusbar", 60003},   {u"hugestatusbar", 60004}, {u"partystatusbar", 60005},
        {u"bigpaperdoll", 60006}, {u"smallpaperdoll", 60007}, {u"journal", 60014},       {u"skillgump", 60015},
    };
    for (const auto& [fixedName, fixedId] : kFixed)
        if (EqualsNoCaseWide(name, fixedName))
            return fixedId;
    return 0;
}

// Walks the top-level gumps with the name's fixed id and returns the first locked one other than
// self. A serial of 0 accepts a gump of any serial.
CElement* FindExistingFixedGump(std::u16string_view name, Serial serial, const CElement* self)
{
    const int fixed = FixedIdOfDefinition(name);
    if (fixed == 0)
        return nullptr;
    for (CElement* gump = FindTopLevelGumpById(nullptr, {fixed}); gump != nullptr;
         gump = FindTopLevelGumpById(gump, {fixed})) {
        GumpProperties* props = gump->GetGumpProperties();
        if (gump == self || props == nullptr || (props->flags & GumpProperties::kLocked) == 0)
            continue;
        if (serial != 0 && GetElementSerial(gump) != serial)
            continue;
        return gump;
    }
    return nullptr;
}

// Returns true also when a matching gump is already open. In that case the passed element has been
// closed, so callers must not assume it is still usable after success.
bool BuildFromInterfaceDef(CElement* element, std::u16string_view name, Serial serial, int pendingFlags)
{
    if (element == nullptr)
        return false;
    InterfaceDefinitions& cache = Interface().definitions;
    // A definition that includes itself, directly or through others, stops here.
    if (cache.buildDepth == 0)
        cache.nestedBuilds = 0;
    if (cache.buildDepth >= InterfaceDefinitions::kMaxBuildDepth ||
        ++cache.nestedBuilds > InterfaceDefinitions::kMaxNestedBuilds ||
        std::any_of(cache.building.begin(), cache.building.end(),
                    [name](const CUnicodeString& open) { return EqualsNoCaseWide(open, name); }))
        return false;
    const int fixed = FixedIdOfDefinition(name);
    if (CElement* existing = FindExistingFixedGump(name, serial, element)) {
        existing->BringToFront();
        CloseElement(element);
        return true;
    }
    const InterfaceDefinition* definition = cache.Find(name);
    if (definition == nullptr && ReadInterfaceDef("intrface.def", name))
        definition = cache.Find(name);
    // Set before the check for a missing definition, so the element keeps the id even if the build
    // fails there. An id already assigned is left alone.
    if (fixed != 0 && element->id == 0)
        element->id = fixed;
    if (definition == nullptr)
        return false;
    // Applying may store new definitions, which moves the cache's records: keep a copy of the lines.
    const std::vector<CUnicodeString> lines = definition->lines;
    // The depth and the open name must be undone on both outcomes, so this happens before the
    // result is checked; a leftover name would block later builds of that definition.
    ++cache.buildDepth;
    cache.building.emplace_back(name);
    const bool applied = ApplyInterfaceDef(element, lines, pendingFlags, serial);
    cache.building.pop_back();
    --cache.buildDepth;
    // The element may be gone at this point, so it is not touched again.
    if (!applied)
        return false;
    element->definitionName = name;
    if (GumpProperties* props = element->GetGumpProperties())
        props->AddAltLayout(name);
    element->Invalidate();
    return true;
}

// Runs the lines in order and skips those whose keyword has no handler. An empty line ends the
// definition. Returns false for a null element, for no lines, or when the element is closed
// midway.
bool ApplyInterfaceDef(CElement* element, const std::vector<CUnicodeString>& lines, int pendingFlags, Serial serial)
{
    if (element == nullptr || lines.empty())
        return false;
    WeakHandle<CElement> target = element;
    BuildContext context{element, serial, pendingFlags};
    const InterfaceRegistry& registry = Interface().registry;
    for (const CUnicodeString& line : lines) {
        if (line.empty())
            break;
        // Moves the previous line's element into last. A line that made nothing leaves last as it
        // was, unless that element has closed since; then it is cleared so that handlers don't
        // reach a closed element.
        if (context.made != nullptr && !context.made->IsClosed())
            context.last = context.made;
        else if (context.last != nullptr && context.last->IsClosed())
            context.last = nullptr;
        context.made = nullptr;
        DefScanner arguments(line);
        const std::u16string_view keyword = arguments.Keyword();
        if (const KeywordHandler handler = registry.FindKeyword(keyword))
            handler(context, arguments);
        // A keyword's work may close the element being built (a nested fixed-id build): stop touching it.
        if (!target)
            return false;
    }
    // Done once after all lines, however many children showed player values.
    if (context.subscribeStatus && registry.subscribeStatus)
        registry.subscribeStatus(registry.playerSerial ? registry.playerSerial() : 0, element);
    if ((pendingFlags & BuildFlag::kNoAttach) == 0)
        element->SetContainer(nullptr);
    return true;
}

// The element must not be null. An id without a registered filler leaves it as it is.
void FillSpecialText(CElement* element, Serial serial)
{
    const auto& texts = Interface().registry.specialTexts;
    if (const auto found = texts.find(element->id); found != texts.end())
        found->second(element, serial);
}
