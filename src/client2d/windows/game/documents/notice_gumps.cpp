/*
 * Builds two kinds of notice: a sign, whose two labels are centred as one block on its art, and a
 * parchment sheet that lists a tip line by line. Tip text is broken into lines before the rows are
 * made, and the sheet is ended only once the list has its height. A tip that can be browsed also
 * gets buttons that ask the server for a neighbouring tip and close the window.
 */
#include "client2d/windows/game/documents/notice_gumps.h"

#include "client2d/ui/pieces/pictures.h"
#include "client2d/ui/pieces/row_list.h"
#include "net/requests/text_requests.h"
#include "pixels/ascii_text.h"
#include "settings/window_settings.h"

namespace {

constexpr Point kSignPlace{100, 100};
constexpr Size kPlainSignSize{240, 140};
constexpr int kSignMargin = 28;
constexpr int kSignTextGap = 6;

constexpr std::size_t kMaxTipLines = 100;
constexpr std::size_t kMaxTipLineLength = 79;
constexpr int kTipFont = 6;
constexpr int kTipWidth = 214;

constexpr Point kTipPlace{200, 100};
constexpr int kTipWindowWidth = 276;
constexpr int kTipLineHeight = 14;
constexpr int kShownTipLines = 9;

/// Takes the next line off `text`, with the blank or the line end at which it breaks.
std::string_view TakeTipLine(std::string_view& text)
{
    // Without a line end the search gives the largest possible value, so the minimum falls back to
    // 79 characters.
    std::string_view line = text.substr(0, std::min(text.find_first_of("\r\n"), kMaxTipLineLength));
    // The character at the break stays on the line: a result of 10 keeps 11 characters. A negative
    // result leaves the line whole.
    if (const int last = FindAsciiLineBreak(kTipFont, line, kTipWidth); last >= 0)
        line = line.substr(0, last + 1);
    text.remove_prefix(line.size());
    // Drops at most one of each, in this order, so "\r\n" counts as a single line end while the
    // second of two "\n" is left to give an empty line. An empty line can only come from a leading
    // line end, which is dropped here, so each call shortens the text and the loop in
    // `BreakTipLines` ends.
    for (const char dropped : {' ', '\r', '\n'}) {
        if (text.starts_with(dropped))
            text.remove_prefix(1);
    }
    return line;
}

} // namespace

std::vector<std::string> BreakTipLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::string_view rest = text; !rest.empty() && lines.size() < kMaxTipLines;)
        lines.emplace_back(TakeTipLine(rest));
    return lines;
}

CSignGump::CSignGump(const SignText& text) : CWindowGump(kSignPlace, text.art)
{
    owner = text.sign;
    // Art without a size can't carry the labels, so a plain panel of fixed size takes its place.
    if (GetSize().IsEmpty()) {
        SetArt(kNoGumpArt);
        SetSize(kPlainSignSize);
        Add<CPanelGump>({}, kPlainSignSize, kParchmentFrameArt);
    }
    const LabelLayout layout{.width = Width() - 2 * kSignMargin, .centred = true};
    CGump& first = Add<CLabelGump>({}, text.first, kHeadingFont, layout);
    CGump& second = Add<CLabelGump>({}, text.second, kInkFont, layout);
    // The heights are known only after the labels are laid out, hence the later move. On a sign
    // 140 high, labels of 20 and 30 give (140 - 20 - 6 - 30) / 2 = 42 for the first and 42 + 20 +
    // 6 = 68 for the second.
    const int top = (Height() - first.Height() - kSignTextGap - second.Height()) / 2;
    first.MoveTo({kSignMargin, top});
    second.MoveTo({kSignMargin, top + first.Height() + kSignTextGap});
}

CTipsGump::CTipsGump(std::string_view text, bool browsable)
    : CParchmentWindow(kTipPlace, kTipWindowWidth, browsable ? u"Tip" : u"Notice")
{
    auto& list = Add<CRowListGump>({kMargin, ContentTop()}, Size{ContentWidth(), kShownTipLines * kTipLineHeight});
    for (const std::string& line : BreakTipLines(text))
        list.AddRow(kTipLineHeight).Add<CLabelGump>({}, line, GumpFont::Ascii(kTipFont));

    // `EndAt` places these from right to left, so the okay button stays rightmost whether or not
    // the others follow.
    std::vector<std::pair<ButtonArts, GumpAction>> buttons{{kOkayButtonArts, [this] { Close(); }}};
    if (browsable) {
        buttons.emplace_back(kNextTipArts, [this] { Browse(true); });
        buttons.emplace_back(kPreviousTipArts, [this] { Browse(false); });
    }
    EndAt(ContentTop() + list.Height(), buttons);
}

/// The answer opens a window of its own.
void CTipsGump::Browse(bool next)
{
    SendPacket(BuildTipRequestPacket(static_cast<std::uint16_t>(WindowSettings::Get().lastTip), next));
    Close();
}
