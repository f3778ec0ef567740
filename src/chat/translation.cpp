/*
 * Sends texts to a translation server and gives each reply to the callback that has waited
 * longest. The replies are matched by order alone, so the callbacks and the received lines must
 * stay in step: a callback is stored only after its request was sent, and each whole line uses up
 * one.
 */
#include "chat/translation.h"

#include <algorithm>
#include <utility>

#include "data/language.h"
#include "settings/translation_settings.h"

LanguageTranslationServer::~LanguageTranslationServer()
{
    uninstall();
}

void LanguageTranslationServer::install()
{
    if (std::exchange(installed_, true))
        return;
    const ServerAddress server = TranslationSettings::Get().translationServerIpAddress;
    ConnectTranslationSocket(connection, {server.ip, server.port});
}

void LanguageTranslationServer::uninstall()
{
    if (!std::exchange(installed_, false))
        return;
    // The callbacks and the received text go with the socket, or a reply left over from this
    // connection would be paired with a request of the next.
    connection.socket.Close();
    pending_.clear();
    received_.clear();
}

void LanguageTranslationServer::setUserLanguageCode(std::string_view code)
{
    if (!code.empty())
        userLanguage_ = code.substr(0, 3);
}

bool LanguageTranslationServer::translatesAutomatically(std::string_view language) const
{
    const TranslationSettings& settings = TranslationSettings::Get();
    return settings.translationServer && settings.translationServerAutomatic && !language.empty() &&
           !EqualsNoCase(language, userLanguage_);
}

bool LanguageTranslationServer::requestTranslation(std::u16string_view text, Callback callback)
{
    std::string request = userLanguage_ + '\t' + UniStrToUtf8(text);
    // A line break in the text would make it two requests, and the second reply would go to the
    // next callback.
    std::ranges::replace(request, '\n', ' ');
    if (!connection.socket.IsOpen() || !SendRaw(connection, AsBytes(request + '\n')))
        return false;
    pending_.push_back(std::move(callback));
    return true;
}

void LanguageTranslationServer::poll()
{
    if (pending_.empty())
        return;
    received_ += AsText(ByteSpan(connection.receiveBuffer).first(RecvRaw(connection)));
    // A line without its end stays for a later poll: if "ab", a line break and "cd" have come, the
    // first callback gets "ab" and "cd" waits.
    for (std::size_t end; !pending_.empty() && (end = received_.find('\n')) != received_.npos;) {
        const CUnicodeString translation = Utf8ToUniStr(received_.substr(0, end));
        received_.erase(0, end + 1);
        pending_.front()(translation);
        pending_.pop_front();
    }
}

void InitLanguageTranslation()
{
    LanguageTranslationServer& server = LanguageTranslationServer::Get();
    server.install();
    server.setUserLanguageCode(GetLanguageCode());
}

void PollTranslationServer()
{
    LanguageTranslationServer::Get().poll();
}
