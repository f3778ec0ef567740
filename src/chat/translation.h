// The client of a translation server. No such server is known, so its connect step fails, the client stays
// unconnected and every request is refused.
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

    LanguageTranslationServer() = default;
    ~LanguageTranslationServer();

    /// Once: connects to the server of the settings. A failure is not reported; it leaves the client unconnected.
    void install();
    /// Closes the connection and forgets the requests and what has come, until the next `install`.
    void uninstall();
    bool isInstalled() const { return installed_; }
    bool isConnected() const { return connection.socket.IsOpen(); }

    /// Keeps three letters. An empty code changes nothing.
    void setUserLanguageCode(std::string_view code);
    /// The tag of the lines that come back translated.
    const std::string& userLanguageCode() const { return userLanguage_; }
    /// Whether the settings ask for text in that language to be translated as it arrives.
    bool translatesAutomatically(std::string_view language) const;
    /// False when the callback will never run.
    bool requestTranslation(std::u16string_view text, Callback callback);
    /// Hands out the replies that have come.
    void poll();

    TranslationSocket connection;

private:
    bool installed_ = false;
    std::string userLanguage_;
    std::deque<Callback> pending_;
    std::string received_;
};

/// At start-up, once the player's language is known.
void InitLanguageTranslation();
void PollTranslationServer();
