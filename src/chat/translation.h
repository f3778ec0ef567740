// The client of a translation server. No such server is known, so it never connects and every request is refused.
// A request is a line of UTF-8, the player's language and a tab before the text; the replies are lines in that order.
#pragma once

#include <deque>
#include <functional>

#include "base/singleton.h"
#include "base/text.h"
#include "net/connection/translation_socket.h"

class LanguageTranslationServer : public Singleton<LanguageTranslationServer> {
public:
    using Callback = std::function<void(const CUnicodeString& translation)>;

    /// Keeps three letters. An empty code changes nothing.
    void setUserLanguageCode(std::string_view code);
    /// Whether the settings ask for text in that language to be translated as it arrives.
    bool translatesAutomatically(std::string_view language) const;
    /// False when the callback will never run.
    bool requestTranslation(std::u16string_view text, Callback callback);
    /// Hands out the replies that have come.
    void poll();

    TranslationSocket connection;

private:
    std::string userLanguage_;
    std::deque<Callback> pending_;
    std::string received_;
};

/// At start-up, once the player's language is known.
void InitLanguageTranslation();
void PollTranslationServer();
