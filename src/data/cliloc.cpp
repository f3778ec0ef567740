/*
 * Loads numbered messages from binary files and fills tokens into them. `GetFormattedCliloc`
 * fetches a template, `FormatClilocStringArgs` splits the arguments, and `FormatClilocString`
 * walks the template, handing what stands between two '~' to `ExpandToken`. That gives an argument
 * or, through `LookUpMessage`, another message from the same table. Errors travel back in
 * `Token::error` and replace the whole text.
 */
#include "data/cliloc.h"

#include <algorithm>

#include "base/report.h"
#include "data/file_manager.h"
#include "data/obscenities.h"
#include "data/strings.h"

namespace {

constexpr std::size_t kFileHeaderSize = 6;
constexpr std::size_t kMaxTextBytes = 4080;
constexpr std::size_t kMaxArguments = 32;
constexpr int kFirstTokenMessage = 500'000;
constexpr int kLastTokenMessage = 1'999'999;

/// The arguments of these messages are written by players, so "#123" in them is only text.
constexpr MessageId kNoLookupMessages[] = {1041473, 1041509, 1041601, 1043305, 1046414, 1050045, 1060802,
                                           1060804, 1060805, 1060806, 1061112, 1061639, 1062449, 1062452,
                                           1062453, 1062454, 1062481, 1062498, 1070722, 1072305};
constexpr MessageId kMaskedMessages[] = {1062613, 1072305, 1076226};

constexpr const char* kTokenOutOfRange = "Error (TID): Token Out of Range : ";
constexpr const char* kArgumentOutOfRange = "Error (TID): Provided Token Out of Range : ";

/// What a token stands for, or what is wrong with it.
struct Token {
    CUnicodeString text;
    const char* error = nullptr;
    int offendingNumber = 0;
};

/// `reference` starts with '#'.
Token LookUpMessage(std::u16string_view reference, const char* error)
{
    const int number = UniStrToInt(reference.substr(1));
    // Both ends of the range are allowed. A number inside it that has no message is not a token
    // error: `GetClilocString` supplies its own error text, which is inserted like any other.
    if (number < kFirstTokenMessage || number > kLastTokenMessage)
        return {{}, error, number};
    return {GetClilocString(static_cast<MessageId>(number))};
}

/// `name` is what stands between the two '~'.
Token ExpandToken(std::u16string_view name, std::span<const CUnicodeString> arguments, bool noLookup)
{
    if (name.starts_with(u'#'))
        return LookUpMessage(name, kTokenOutOfRange);
    const int number = UniStrToInt(name);
    // With two arguments, 1 and 2 pass and read elements 0 and 1, while 0 and 3 are errors.
    if (number < 1 || number > std::ssize(arguments))
        return {{}, kTokenOutOfRange, number};
    const CUnicodeString& argument = arguments[static_cast<std::size_t>(number - 1)];
    return argument.starts_with(u'#') && !noLookup ? LookUpMessage(argument, kArgumentOutOfRange) : Token{argument};
}

} // namespace

void MegaCliloc::Load(const std::string& fileName)
{
    const auto file = FileManager::readWholeFile(fileName);
    if (!file) {
        ReportError("Couldn't open file (%s)!", fileName.c_str());
        return;
    }
    ByteReader reader(*file);
    reader.Skip(kFileHeaderSize);
    // A record is a 4-byte number, a skipped byte, a 2-byte length and the text. A read past the
    // end is what stops the loop, so `Ok` is tested again before `Add` to keep a cut record out.
    while (reader.Ok()) {
        const MessageId number = reader.U32();
        reader.Skip(1);
        const std::string_view text = AsText(reader.Take(reader.U16()));
        if (reader.Ok())
            Add(number, text);
    }
}

void MegaCliloc::Add(MessageId number, std::string_view utf8)
{
    // Without a NUL `find` gives `npos`, and `min` leaves the byte limit.
    texts_[number] = utf8.substr(0, std::min(utf8.find('\0'), kMaxTextBytes));
}

CUnicodeString MegaCliloc::GetString(MessageId number, bool quiet) const
{
    if (const auto found = texts_.find(number); found != texts_.end())
        return Utf8ToUniStr(found->second);
    return quiet ? u"" : u"Error (MegaCliloc) : StringId Not Found : " + IntToUniStr(static_cast<int>(number));
}

CUnicodeString GetClilocString(MessageId number, bool quiet)
{
    return MegaCliloc::Get().GetString(number, quiet);
}

void FormatClilocString(CUnicodeString& text, std::span<const CUnicodeString> arguments, MessageId number,
                        ClilocFormat format)
{
    format.noLookup |= std::ranges::count(kNoLookupMessages, number) != 0;
    format.mask |= std::ranges::count(kMaskedMessages, number) != 0;

    CUnicodeString output;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '~' after a backslash is plain text, and the backslash is copied too.
        if (text[i] != u'~' || (i > 0 && text[i - 1] == u'\\')) {
            output += text[i];
            continue;
        }
        // In "Hi ~1_N~!" the token opens at 3 and closes at 7, so the name is "1_N" and copying
        // goes on at the '!'. Without a closing '~' the token runs to the end of the text.
        const std::size_t close = std::min(text.find(u'~', i + 1), text.size());
        Token token = ExpandToken(text.substr(i + 1, close - i - 1), arguments, format.noLookup);
        if (token.error != nullptr) {
            text = UniStrFromAscii(Format("%s%d : %d", token.error, token.offendingNumber, static_cast<int>(number)));
            return;
        }
        if (format.mask)
            MaskObscenities(token.text);
        // Inserted text goes to `output`, which is not scanned, so a '~' in an argument opens no
        // token.
        output += token.text;
        i = close;
    }
    text = std::move(output);
}

void FormatClilocStringArgs(CUnicodeString& text, std::u16string_view arguments, MessageId number, ClilocFormat format)
{
    std::vector<CUnicodeString> split;
    while (!arguments.empty() && split.size() < kMaxArguments) {
        split.emplace_back(arguments.substr(0, arguments.find(u'\t')));
        // The tab goes with its argument, and `min` covers a last argument that has none. A tab at
        // the very end adds no empty argument, while one at the start does.
        arguments.remove_prefix(std::min(split.back().size() + 1, arguments.size()));
    }
    if (!split.empty())
        FormatClilocString(text, split, number, format);
}

CUnicodeString GetFormattedCliloc(MessageId number, std::u16string_view arguments, ClilocFormat format)
{
    CUnicodeString text = GetClilocString(number);
    FormatClilocStringArgs(text, arguments, number, format);
    return text;
}
