/*
 * Turns the lines of a help index into a table of topics and builds rich text from that table
 * whenever a page is asked for. Moving about means pushing small page descriptions onto a history
 * whose front is the current page; the text itself is not stored. The links written into a page
 * carry topic ids, and following one turns it back into a page description. Table, history and
 * recent topics are shared through the Help singleton. InitHelp has to run before there are topics
 * to show; until then lookups find nothing.
 */
#include "session/help/help.h"

#include <algorithm>

#include "data/cliloc.h"
#include "data/file_manager.h"
#include "data/strings.h"
#include "seam/help_ui.h"
#include "settings/config_text.h"

namespace {

constexpr std::size_t kMaxRecentTopics = 16;
constexpr std::size_t kMaxHistory = 31;
constexpr std::size_t kMaxIndexLine = 510;
constexpr MessageId kRelatedTopicsMessage = 3010007;
constexpr MessageId kNothingFoundMessage = 3010011;
constexpr std::u16string_view kRelatedLink = u"?RelatedTopics";

// The fields are parted by tabs: id, title, keywords, text, then related topics. The fields 7,
// 100, 101, 102, 8, 9 make topic 7 with title 100, keywords 101, text 102 and the related topics 8
// and 9. A leading "@" keeps the topic off the index page but not out of searches.
void ReadIndexLine(std::string_view line)
{
    if (line.starts_with('#') || line.size() > kMaxIndexLine)
        return;
    const bool listed = !line.starts_with('@');
    line.remove_prefix(listed ? 0 : 1);
    std::vector<std::uint32_t> fields;
    while (!line.empty()) {
        const std::string_view field = line.substr(0, line.find('\t'));
        fields.push_back(LeadingNumber(field));
        // The last field has no tab after it, so its size plus one would pass the end of the line,
        // which remove_prefix does not allow.
        line.remove_prefix(std::min(field.size() + 1, line.size()));
    }

    constexpr std::size_t kFixedFields = 4;
    if (fields.size() < kFixedFields)
        return;
    auto& topics = Help::Get().topics;
    // A zero among the first four fields leaves the topic's messages alone, while the related ids
    // below are still added: 7, 0, 0, 0, 10 appends topic 10 to topic 7. A line without zeros
    // replaces the whole topic, together with the related ids gathered so far.
    if (std::count(fields.begin(), fields.begin() + kFixedFields, 0) == 0)
        topics[fields[0]] = {fields[1], fields[2], fields[3], listed};
    for (std::size_t i = kFixedFields; i < fields.size(); ++i)
        topics[fields[0]].related.push_back(fields[i]);
}

// Looks up with find, because operator[] would add an empty topic for an unknown id. The pointer
// holds for as long as the topic stays in the map.
const HelpTopic* FindTopic(HelpTopicId id)
{
    const auto found = Help::Get().topics.find(id);
    return found != Help::Get().topics.end() ? &found->second : nullptr;
}

CUnicodeString Link(std::u16string_view prefix, HelpTopicId id, const CUnicodeString& text)
{
    return u"<A HREF=\"" + CUnicodeString(prefix) + IntToUniStr(id) + u"\">" + text + u"</A>";
}

CUnicodeString IndexLine(HelpTopicId id, const HelpTopic& topic)
{
    // Topics without related ones get blanks where the others have their "[+]" link.
    const CUnicodeString lead = topic.related.empty() ? u"   " : Link(kRelatedLink, id, u"[+]") + u" ";
    return lead + Link(u"?", id, GetClilocString(topic.title)) + u"<BR>";
}

template <class Ids>
CUnicodeString TitleList(const Ids& ids)
{
    CUnicodeString page;
    for (const HelpTopicId id : ids) {
        // Related, recent and found ids are only numbers, so one without a topic is left out of
        // the list.
        if (const HelpTopic* topic = FindTopic(id))
            page += Link(u"?", id, GetClilocString(topic->title)) + u"<BR>";
    }
    return page;
}

CUnicodeString IndexPage()
{
    CUnicodeString page;
    // The map is ordered by id, and so is the index page.
    for (const auto& [id, topic] : Help::Get().topics) {
        if (topic.listed)
            page += IndexLine(id, topic);
    }
    return page;
}

CUnicodeString TopicPage(HelpTopicId id, const HelpTopic& topic)
{
    CUnicodeString page = u"<U>" + ToUpper(GetClilocString(topic.title)) + u"</U>";
    if (!topic.related.empty())
        page += u" " + Link(kRelatedLink, id, GetClilocString(kRelatedTopicsMessage));
    return page + u"<BR>" + GetClilocString(topic.text);
}

CUnicodeString RelatedPage(HelpTopicId id, const HelpTopic& topic)
{
    CUnicodeString page = Link(u"?", id, ToUpper(GetClilocString(topic.title))) + u"<BR>";
    for (const HelpTopicId other : topic.related) {
        if (const HelpTopic* related = FindTopic(other))
            page += IndexLine(other, *related);
    }
    return page;
}

CUnicodeString SearchPage(const CUnicodeString& words)
{
    if (words.empty())
        return {};
    const std::vector<HelpTopicId> found = SearchHelpTopics(words);
    return found.empty() ? GetClilocString(kNothingFoundMessage) : TitleList(found);
}

// Expects the word in lower case, as SearchHelpTopics passes it. It matches parts of words too:
// "art" is found in "start".
bool Mentions(const HelpTopic& topic, std::u16string_view word)
{
    const auto holds = [word](MessageId message) {
        return ToLower(GetClilocString(message, true)).find(word) != CUnicodeString::npos;
    };
    return holds(topic.title) || holds(topic.keywords) || holds(topic.text);
}

template <class T>
void PushNewest(std::deque<T>& list, T entry, std::size_t limit)
{
    list.push_front(std::move(entry));
    if (list.size() > limit)
        list.pop_back();
}

} // namespace

void InitHelp()
{
    const Bytes file = FileManager::readWholeFile("helpindx.dat").value_or(Bytes{});
    for (const std::string_view line : SplitLines(AsText(file)))
        ReadIndexLine(line);
    // A default page is the index, so the history has a current page even when the file is
    // missing.
    PushHelpPage({});
}

void ShowHelpTopic(HelpTopicId topic, bool force)
{
    if (topic == 0)
        return;
    // Pushed before the interface is told, so that the topic is already the current page by then.
    PushHelpPage({HelpPageKind::Topic, topic});
    HelpUi::Get().HelpTopicShown(force);
}

void PushHelpPage(HelpPage page)
{
    Help& help = Help::Get();
    if (page.kind == HelpPageKind::Topic) {
        // Taken out first, so that a topic seen again moves to the front instead of standing there
        // twice. The history does keep repeats.
        std::erase(help.recent, page.topic);
        PushNewest(help.recent, page.topic, kMaxRecentTopics);
    }
    PushNewest(help.history, std::move(page), kMaxHistory);
}

bool FollowHelpLink(std::u16string_view link)
{
    // The named links are tested before the plain number, because they start with "?" as well. A
    // number of 0 counts as no link.
    if (link.starts_with(kRelatedLink))
        PushHelpPage({HelpPageKind::Related, static_cast<HelpTopicId>(UniStrToInt(link.substr(kRelatedLink.size())))});
    else if (link.starts_with(u"?Index"))
        PushHelpPage({});
    else if (const HelpTopicId topic = UniStrToInt(GetAfterChar(link, u'?')); topic != 0)
        PushHelpPage({HelpPageKind::Topic, topic});
    else
        return false;
    return true;
}

CUnicodeString BuildHelpPage(const HelpPage& page)
{
    if (page.kind == HelpPageKind::Index)
        return IndexPage();
    if (page.kind == HelpPageKind::Search)
        return SearchPage(page.words);
    // Topic and related pages both need the topic itself; an unknown id gives an empty page.
    const HelpTopic* topic = FindTopic(page.topic);
    if (!topic)
        return {};
    return page.kind == HelpPageKind::Topic ? TopicPage(page.topic, *topic) : RelatedPage(page.topic, *topic);
}

CUnicodeString BuildCurrentHelpPage()
{
    return Help::Get().history.empty() ? IndexPage() : BuildHelpPage(Help::Get().history.front());
}

CUnicodeString BuildRecentTopicsPage()
{
    return TitleList(Help::Get().recent);
}

CUnicodeString GoBackInHelp()
{
    // The last entry is never dropped. With topic 7 in front of the index, the first step back
    // drops 7 and gives the index, and further steps leave the history as it is.
    if (Help::Get().history.size() < 2)
        return IndexPage();
    Help::Get().history.pop_front();
    return BuildCurrentHelpPage();
}

std::vector<HelpTopicId> SearchHelpTopics(std::u16string_view words)
{
    std::vector<HelpTopicId> found;
    const CUnicodeString lowered = ToLower(words);
    // The words are views into `lowered`, which therefore has to outlive the loop.
    for (std::u16string_view rest = lowered; !rest.empty();) {
        const std::u16string_view word = TakeToken(rest, u" \t");
        for (const auto& [id, topic] : Help::Get().topics) {
            // An empty word would be found in every text, so it is passed over. If the first word
            // is in topics 3 and 9 and the second in 2 and 9, the result is 3, 9, 2.
            if (!word.empty() && std::find(found.begin(), found.end(), id) == found.end() && Mentions(topic, word))
                found.push_back(id);
        }
    }
    return found;
}
