// The in-game help: the topics of helpindx.dat, the pages made of them as rich text, and where the player has been.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "base/ids.h"
#include "base/singleton.h"
#include "base/text.h"

using HelpTopicId = std::uint32_t;

struct HelpTopic {
    MessageId title = 0;
    MessageId keywords = 0;
    MessageId text = 0;
    bool listed = true; ///< On the index page.
    std::vector<HelpTopicId> related;
};

enum class HelpPageKind { Index, Topic, Related, Search };

struct HelpPage {
    HelpPageKind kind = HelpPageKind::Index;
    HelpTopicId topic = 0;
    CUnicodeString words; ///< Of a search.
};

struct Help : Singleton<Help> {
    std::map<HelpTopicId, HelpTopic> topics;
    std::deque<HelpPage> history;   ///< Newest first.
    std::deque<HelpTopicId> recent; ///< Newest first, each once.
};

/// Reads the topics and starts the history at the index. Without the file there are none.
void InitHelp();

/// Makes the topic the current page and tells the interface; topic 0 does nothing.
void ShowHelpTopic(HelpTopicId topic, bool force);
void PushHelpPage(HelpPage page);
/// Pushes the page that a link of our own pages names: "?RelatedTopics7", "?Index" or "?7". False for any other.
bool FollowHelpLink(std::u16string_view link);

CUnicodeString BuildHelpPage(const HelpPage& page);
CUnicodeString BuildCurrentHelpPage();
CUnicodeString BuildRecentTopicsPage();
/// Drops the newest page and gives the one before it; the index when there is none.
CUnicodeString GoBackInHelp();

/// The topics that hold any of the words: those of the first word, then the new ones of the second, and so on.
std::vector<HelpTopicId> SearchHelpTopics(std::u16string_view words);
