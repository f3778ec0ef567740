// The rules of the line in which the player types: what its first character means, where Enter sends it, its history.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "base/singleton.h"
#include "base/text.h"
#include "chat/speech_type.h"
#include "net/requests/text_requests.h"

/// The last lines sent, and the player's place while browsing them.
class LineHistory {
public:
    static constexpr std::size_t kCapacity = 40;

    /// Also ends the browsing.
    void Add(std::u16string_view line);
    // Each gives the line that it has moved to, or nothing at the end of the history.
    std::optional<CUnicodeString> RecallPrevious();
    std::optional<CUnicodeString> RecallNext();

private:
    std::deque<CUnicodeString> lines_; ///< Newest first.
    std::optional<std::size_t> shown_;
};

/// The server waits for the next line as the answer to a question.
struct PendingPrompt {
    PromptId id;
    bool wide = false;
};

struct InputLine : Singleton<InputLine> {
    LineHistory history;
    std::optional<PendingPrompt> prompt;
    bool heardStaffSpeech = false; ///< From then on "[" speaks to the staff.
    /// Set by a program whose figures can gesture. Without it a grave accent is ordinary speech.
    std::function<void(std::u16string_view name)> playGesture;
};

/// What the first characters of a line ask for.
struct LineMode {
    SpeechType type = kNormalSpeech;
    std::size_t markerLength = 0; ///< The typed characters that are shown as `prefix`.
    CUnicodeString prefix;
};

LineMode ReadLineMode(std::u16string_view line);
/// Enter: answers a prompt, runs a command or speaks, and keeps the line in the history.
void SendInputLine(std::u16string_view line);
/// Answers the server's question with an empty text. False when none was asked.
bool DismissPrompt();
