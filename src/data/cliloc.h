// Turns message numbers into text in the player's language.
#pragma once

#include <span>
#include <unordered_map>

#include "base/ids.h"
#include "base/singleton.h"
#include "base/text.h"

/// Empty until `InitLocalization`. Texts are kept as UTF-8 and decoded when asked for.
class MegaCliloc : public Singleton<MegaCliloc> {
public:
    /// Adds a file's messages, replacing those of the same number. A cut file gives its whole records.
    void Load(const std::string& fileName);
    void Add(MessageId number, std::string_view utf8);
    CUnicodeString GetString(MessageId number, bool quiet) const;

private:
    std::unordered_map<MessageId, std::string> texts_;
};

/// An unknown number gives an error text that names it, or, when `quiet`, an empty text.
CUnicodeString GetClilocString(MessageId number, bool quiet = false);

struct ClilocFormat {
    bool noLookup = false; ///< An argument "#123" stays as it is instead of becoming message 123.
    bool mask = false;     ///< Obscene words in the arguments are masked.
};

/// Replaces the tokens "~1_NAME~" (an argument, from 1) and "~#123~" (a message) in `text`, the template of message
/// `number`. A bad token turns the whole text into an error line.
void FormatClilocString(CUnicodeString& text, std::span<const CUnicodeString> arguments, MessageId number,
                        ClilocFormat format = {});
/// The same with tab-separated arguments, of which 32 count. With none at all, the tokens stay.
void FormatClilocStringArgs(CUnicodeString& text, std::u16string_view arguments, MessageId number,
                            ClilocFormat format = {});

/// `GetClilocString`, then `FormatClilocStringArgs`.
CUnicodeString GetFormattedCliloc(MessageId number, std::u16string_view arguments, ClilocFormat format = {});
