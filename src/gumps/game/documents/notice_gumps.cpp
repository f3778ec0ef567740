/*
 * Builds two kinds of notice: a sign with two centred texts, and a parchment window with lines in
 * a list above its buttons. Browsing from a tip sends a request relative to the last tip in the
 * settings and closes the window.
 */
#include "gumps/game/documents/notice_gumps.h"

#include "gump/pieces/pictures.h"
#include "gump/pieces/row_list.h"
#include "net/requests/text_requests.h"
#include "settings/settings.h"

namespace {

constexpr Point kSignPlace{100, 100};
constexpr Size kPlainSignSize{240, 140};
constexpr int kSignMargin = 28;
constexpr int kSignTextGap = 6;

constexpr Point kTipPlace{200, 100};
constexpr int kTipWindowWidth = 276;
constexpr int kTipLineHeight = 14;
constexpr int kShownTipLines = 9;

} // namespace

CSignGump::CSignGump(const SignText& text) : CWindowGump(kSignPlace, text.art)
{
    owner = text.sign;
    // Without a size from its art the sign would have no room for text, so it gets a plain
    // parchment panel of fixed size. This has to come before the labels, whose width is taken from
    // the window.
    if (GetSize().IsEmpty()) {
        SetArt(kNoGumpArt);
        SetSize(kPlainSignSize);
        Add<CPanelGump>({}, kPlainSignSize, kParchmentFrameArt);
    }
    const LabelLayout layout{.width = Width() - 2 * kSignMargin, .centred = true};
    // Both labels start at the origin because their heights are known only once the text is
    // wrapped.
    CGump& first = Add<CLabelGump>({}, text.first, kHeadingFont, layout);
    CGump& second = Add<CLabelGump>({}, text.second, kInkFont, layout);
    // Centres the two texts and their gap as one block: in a height of 140, labels of 20 and 40
    // give (140 - 20 - 6 - 40) / 2 = 37, and the second starts at 63.
    const int top = (Height() - first.Height() - kSignTextGap - second.Height()) / 2;
    first.MoveTo({kSignMargin, top});
    second.MoveTo({kSignMargin, top + first.Height() + kSignTextGap});
}

CTipsGump::CTipsGump(std::span<const std::string> lines, bool browsable)
    : CParchmentWindow(kTipPlace, kTipWindowWidth, browsable ? u"Tip" : u"Notice")
{
    auto& list = Add<CRowListGump>({kMargin, ContentTop()}, Size{ContentWidth(), kShownTipLines * kTipLineHeight});
    for (const std::string& line : lines)
        list.AddRow(kTipLineHeight).Add<CLabelGump>({}, line, GumpFont::Ascii(kTipFont));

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
    SendPacket(BuildTipRequestPacket(static_cast<std::uint16_t>(Settings::Get().lastTip), next));
    Close();
}
