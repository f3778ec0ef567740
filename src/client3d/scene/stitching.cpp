/*
 * Parses the text of stitch definitions into entries per model number, and applies the rules they
 * carry to the layer and body-part models of a character. `Load` feeds lines to a `StitchReader`,
 * which gathers the open models and files them in `entries_` at the next heading or "#enddef". The
 * entries point at rules that `rules_` owns, so the two containers must live together.
 * `ComputeBodyParts` sets the default body parts first, then lets the rules of the worn models
 * rewrite layers and body parts in place, so the result depends on the order of the layers.
 */
#include "client3d/scene/stitching.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "world/objects/bodies.h"

namespace {

// A name's index is its bit, which ties this order to the masks in `kBodyPartTypeTable`:
// "UPPER_ARMS_TOP" and "UPPER_ARMS_BOTTOM" at 5 and 6 make 0x20 | 0x40 = 0x60. Moving a name would
// shift the regions of the types.
constexpr const char* kRegionNames[16] = {
    "HEAD",
    "FACE",
    "EARS",
    "NECK",
    "TORSO",
    "UPPER_ARMS_TOP",
    "UPPER_ARMS_BOTTOM",
    "LOWER_ARMS_TOP",
    "LOWER_ARMS_BOTTOM",
    "HANDS",
    "PELVIS",
    "UPPER_LEGS_TOP",
    "UPPER_LEGS_BOTTOM",
    "LOWER_LEGS_TOP",
    "LOWER_LEGS_BOTTOM",
    "FEET",
};

/// The ids of each body-part type.
const std::vector<std::vector<int>>& TypeIds()
{
    static const std::vector<std::vector<int>> ids = [] {
        std::vector<std::vector<int>> t = {{2005, 3005},
                                           {},
                                           {2001, 2014, 3001, 3014},
                                           {2007, 3007},
                                           {2009, 2013, 3009, 3012, 3013},
                                           {2010, 3010},
                                           {2003, 3003},
                                           {2004, 3004},
                                           {2008, 3008},
                                           {2011, 3011},
                                           {2006, 3006},
                                           {2002, 3002}};
        // Type 1 takes 32 ids of each series, 2100 to 2131 and 3100 to 3131. The list above leaves
        // an empty place for it so that the types after it keep their index.
        for (int id = 2100; id <= 2131; ++id) {
            t[1].push_back(id);
            t[1].push_back(id + 1000);
        }
        return t;
    }();
    return ids;
}

// Splits at spaces, carriage returns and newlines but not at tabs, which stay inside a token. Runs
// of separators make no empty tokens.
std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \r\n", at);
        if (start == std::string::npos) {
            break;
        }
        const std::size_t end = line.find_first_of(" \r\n", start);
        tokens.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        at = end == std::string::npos ? line.size() : end;
    }
    return tokens;
}

/// The token's number as the C library reads it: 0 when it does not start with one.
int NumberOf(const std::string& token)
{
    return static_cast<int>(std::strtol(token.c_str(), nullptr, 10));
}

/// Whether the line, after blanks, starts with `word` followed by a blank or its end, and has a word after it.
bool StartsWith(const std::string& line, const char* word, bool needsArgument = true)
{
    const auto tokens = Tokens(line);
    if (tokens.empty()) {
        return false;
    }
    const std::size_t length = std::strlen(word);
    const std::size_t start = line.find_first_not_of(" \t\r\n");
    // Tabs alone make a token but no word.
    if (start == std::string::npos || line.compare(start, length, word) != 0) {
        return false;
    }
    // The word's text may run straight into its argument, as a scanned pattern allows ("#5901").
    const std::string rest = line.substr(start + length);
    return !needsArgument || rest.find_first_not_of(" \t\r\n") != std::string::npos;
}

/// The first word after `word`, as in " # %s".
std::string WordAfter(const std::string& line, const char* word)
{
    const std::size_t start = line.find_first_not_of(" \t\r\n") + std::strlen(word);
    const auto rest = Tokens(line.substr(start));
    return rest.empty() ? std::string() : rest.front();
}

/// The numbers that follow the first token, up to the first that is not a non-zero number.
std::vector<int> NumbersAfterFirst(const std::vector<std::string>& tokens, std::size_t limit)
{
    std::vector<int> ids;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        // Words read as 0, so for "replace 3005 3100 with 4000" the list ends at "with" and holds
        // 3005 and 3100.
        const int id = NumberOf(tokens[i]);
        if (id == 0) {
            break;
        }
        if (ids.size() < limit) {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace

// The 16 regions are shared out with no overlap, so the masks add up to 0xFFFF. A type's index
// here is also its index in `TypeIds` and `bodyPartModels`; the three must keep one order.
const std::array<BodyPartType, kBodyPartTypes> kBodyPartTypeTable = {{
    {0x1, 3005},
    {0x2, 3100},
    {0x4, 3001},
    {0x8, 3007},
    {0x10, 3009},
    {0x60, 3010},
    {0x180, 3003},
    {0x200, 3004},
    {0x400, 3008},
    {0x1800, 3011},
    {0x6000, 3006},
    {0x8000, 3002},
}};

// An unknown name gives 0, which the readers below can OR into a mask without effect.
int RegionBit(std::string_view name)
{
    for (int bit = 0; bit < 16; ++bit) {
        if (name == kRegionNames[bit]) {
            return 1 << bit;
        }
    }
    return 0;
}

bool IsBodyPartOfType(int id, int type)
{
    if (type < 0 || type >= kBodyPartTypes) {
        return false;
    }
    const auto& ids = TypeIds()[static_cast<std::size_t>(type)];
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// No id is listed under two types, so the first hit is the only one: 3012 gives 4, while 2012 is
// in no list and gives -1.
int BodyPartTypeOf(int id)
{
    for (int type = 0; type < kBodyPartTypes; ++type) {
        if (IsBodyPartOfType(id, type)) {
            return type;
        }
    }
    return -1;
}

void ReplaceRule::Apply(EquipmentLayers& layers, std::array<int, kBodyPartTypes>& bodyParts) const
{
    // Slots and parts are tested once each, so a replacement that is itself listed is not replaced
    // again by the same rule. `RemoveRule` comes through here as well, with -1 as the replacement.
    const auto listed = [&](int id) { return std::find(ids_.begin(), ids_.end(), id) != ids_.end(); };
    for (const int layer : kLayerOrder) {
        EquipmentLayer& slot = layers.layers[static_cast<std::size_t>(layer)];
        if (slot.present && listed(slot.modelId)) {
            slot.modelId = replacement_;
        }
    }
    for (int& part : bodyParts) {
        if (listed(part)) {
            part = replacement_;
        }
    }
}

void HuedReplaceRule::Apply(EquipmentLayers& layers, std::array<int, kBodyPartTypes>& bodyParts) const
{
    for (const int layer : kLayerOrder) {
        EquipmentLayer& slot = layers.layers[static_cast<std::size_t>(layer)];
        if (slot.present && ids_.contains(slot.modelId) && slot.hue != 0) {
            slot.modelId = replacement_;
        }
    }
    // Body parts have no hue of their own, so a listed one is replaced whatever the hues of the
    // layers are.
    for (int& part : bodyParts) {
        if (ids_.contains(part)) {
            part = replacement_;
        }
    }
}

namespace {

/// Reads the definitions line by line: a heading opens the models that the lines after it describe, up to the next
/// heading or "#enddef".
class StitchReader {
public:
    StitchReader(std::map<int, StitchEntry>& entries, std::vector<std::unique_ptr<StitchRule>>& rules)
        : entries_(entries), rules_(rules)
    {
    }

    void Read(const std::string& line);
    /// The open models are filed; those without a model number are dropped.
    void Close();

private:
    void ReadHeading(const std::string& line, const std::vector<std::string>& tokens);
    void ReadCovers(const std::vector<std::string>& tokens);
    void ReadCoveredBy(const std::vector<std::string>& tokens);
    void ReadReplace(const std::string& line, const std::vector<std::string>& tokens);
    void ReadHuedReplace(const std::vector<std::string>& tokens);
    /// The rule applies to every open model.
    void AddRule(std::unique_ptr<StitchRule> rule);

    // Both containers belong to the `Stitching` being loaded; the reader borrows them and must not
    // outlive it.
    std::map<int, StitchEntry>& entries_;
    std::vector<std::unique_ptr<StitchRule>>& rules_;
    // Stays filled from line to line until `Close`. While it is empty, lines other than headings
    // change no entry.
    std::vector<StitchEntry> open_;
};

void StitchReader::Read(const std::string& line)
{
    const auto tokens = Tokens(line);
    // A bare "//" is a comment too, so that test asks for no argument, while the keywords below do
    // need one.
    if (tokens.empty() || StartsWith(line, "//", false) || StartsWith(line, "ver")) {
        return;
    }
    // Keywords are compared as prefixes, so one that began another would catch its lines. "covers"
    // and "coveredBy" part at the sixth letter, so either may be tested first.
    if (StartsWith(line, "#")) {
        ReadHeading(line, tokens);
    } else if (StartsWith(line, "covers")) {
        ReadCovers(tokens);
    } else if (StartsWith(line, "coveredBy")) {
        ReadCoveredBy(tokens);
    } else if (StartsWith(line, "replace")) {
        ReadReplace(line, tokens);
    } else if (StartsWith(line, "remove")) {
        AddRule(std::make_unique<RemoveRule>(NumbersAfterFirst(tokens, Stitching::kMaxDefinitionIds)));
    } else if (StartsWith(line, "whenhuedreplacewith")) {
        ReadHuedReplace(tokens);
    }
}

void StitchReader::Close()
{
    for (StitchEntry& entry : open_) {
        if (entry.modelId >= 1) {
            // `emplace` keeps what is already there: when a model number is defined twice, the
            // first definition stands and the later entry is discarded, though its rules remain in
            // `rules_`.
            entries_.emplace(entry.modelId, std::move(entry));
        }
    }
    open_.clear();
}

void StitchReader::ReadHeading(const std::string& line, const std::vector<std::string>& tokens)
{
    const std::string word = WordAfter(line, "#");
    if (word == "enddef") {
        Close();
    } else if (NumberOf(word) != 0) {
        // A new heading also files the definition before it, so "#enddef" may be left out between
        // two definitions. A heading that is neither a number nor "enddef" leaves the open models
        // as they are.
        Close();
        for (std::size_t i = 1; i < tokens.size(); ++i) {
            if (open_.size() < Stitching::kMaxDefinitionIds) {
                // A later token that is no number opens a model 0, which collects lines like the
                // others until `Close` drops it.
                open_.push_back({0, -1, {}, NumberOf(tokens[i])});
            }
        }
    }
}

void StitchReader::ReadCovers(const std::vector<std::string>& tokens)
{
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        // "covers HEAD NECK" adds 1 and then 8 to each open model, which makes 9.
        const int bit = RegionBit(tokens[i]);
        for (StitchEntry& entry : open_) {
            entry.covers |= bit;
        }
    }
}

void StitchReader::ReadCoveredBy(const std::vector<std::string>& tokens)
{
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const int bit = RegionBit(tokens[i]);
        for (StitchEntry& entry : open_) {
            // -1 has all bits set, so adding a region to it would change nothing. The first name
            // clears it to 0; an unknown name does so too and then adds no bit.
            if (entry.coveredBy == -1) {
                entry.coveredBy = 0;
            }
            entry.coveredBy |= bit;
        }
    }
}

void StitchReader::ReadReplace(const std::string& line, const std::vector<std::string>& tokens)
{
    const auto with = std::find(tokens.begin(), tokens.end(), "with");
    if (line.find("with") == std::string::npos) {
        return;
    }
    // A rule without a number after "with" would replace with nothing known: it is left out.
    if (with != tokens.end() && with + 1 != tokens.end() && NumberOf(*(with + 1)) != 0) {
        AddRule(std::make_unique<ReplaceRule>(NumbersAfterFirst(tokens, Stitching::kMaxDefinitionIds),
                                              NumberOf(*(with + 1))));
    }
}

void StitchReader::ReadHuedReplace(const std::vector<std::string>& tokens)
{
    const int replacement = tokens.size() > 1 ? NumberOf(tokens[1]) : 0;
    if (replacement == 0) {
        return;
    }
    // The ids are the open models themselves without the replacement: under "# 100 101", the line
    // "whenhuedreplacewith 101" makes a rule that changes only 100, though both models carry it.
    std::set<int> ids;
    for (const StitchEntry& entry : open_) {
        if (entry.modelId != replacement) {
            ids.insert(entry.modelId);
        }
    }
    AddRule(std::make_unique<HuedReplaceRule>(replacement, std::move(ids)));
}

void StitchReader::AddRule(std::unique_ptr<StitchRule> rule)
{
    // Entries take plain pointers before ownership moves into `rules_`. The rule stays at its
    // address when that vector grows, so the pointers hold as long as the rule is kept there.
    for (StitchEntry& entry : open_) {
        entry.rules.push_back(rule.get());
    }
    rules_.push_back(std::move(rule));
}

} // namespace

void Stitching::Load(std::string_view text)
{
    // One reader serves the whole text because open models carry over from line to line. A second
    // `Load` adds to the entries of the first, and the earlier ones win on equal numbers.
    StitchReader reader(entries_, rules_);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Lines are read 254 characters at a time; the rest of a longer one reads as a line of its own.
        const std::size_t take = std::min<std::size_t>(end - at, 254);
        reader.Read(std::string(text.substr(at, take)));
        // The newline is skipped only once the line is used up: 300 characters read as 254 and
        // then 46, while exactly 254 leave no empty rest.
        at = take < end - at ? at + take : end + 1;
    }
}

const StitchEntry* Stitching::Find(int modelId) const
{
    const auto found = entries_.find(modelId);
    return found == entries_.end() ? nullptr : &found->second;
}

int Stitching::GetDefaultBodyPart(int type, bool series2000, bool forced, int body) const
{
    if (type < 0 || type >= kBodyPartTypes) {
        return -1;
    }
    // An unforced call keeps the current part only while it is of this type. Once a rule has put
    // -1 or a model of another type there, the default comes back.
    const int current = bodyPartModels[static_cast<std::size_t>(type)];
    if (!forced && current != 0 && IsBodyPartOfType(current, type)) {
        return current;
    }
    int id = kBodyPartTypeTable[static_cast<std::size_t>(type)].defaultId;
    // For these two bodies type 2 starts from 3014 instead of 3001. The type lists 2014 as well,
    // so taking 1000 off below still gives an id of the type.
    if (type == 2 && (body == kElfManBody || body == kElfWomanBody)) {
        id = 3014;
    }
    return series2000 ? id - 1000 : id;
}

void Stitching::ComputeBodyParts(EquipmentLayers& layers, bool series2000, int body)
{
    // Forced, so that what the rules left from an earlier call is wiped before they run again.
    // Type 1 comes from the low byte of the face number instead: 0x103 gives 3, hence 3103, or
    // 2103 in the other series.
    for (int type = 0; type < kBodyPartTypes; ++type) {
        bodyPartModels[static_cast<std::size_t>(type)] = type == 1
                                                             ? (layers.faceNumber & 0xFF) + (series2000 ? 2100 : 3100)
                                                             : GetDefaultBodyPart(type, series2000, true, body);
    }
    for (const int layer : kLayerOrder) {
        const EquipmentLayer& slot = layers.layers[static_cast<std::size_t>(layer)];
        if (!slot.present || slot.modelId == -1) {
            continue;
        }
        // The lookup uses the model as the rules of earlier layers left it, and a layer they set
        // to -1 brings in no rules. It is made once per slot: if a rule replaces this slot's own
        // model, the remaining rules of the old entry still run and those of the new model do not.
        if (const StitchEntry* entry = Find(slot.modelId)) {
            for (const StitchRule* rule : entry->rules) {
                rule->Apply(layers, bodyPartModels);
            }
        }
    }
}
