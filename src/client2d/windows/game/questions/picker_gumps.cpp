/*
 * Shows a server's menu as a list of rows and sends the choice back when the window closes. The
 * derived constructors add the rows, then call FitToRows to size the list and place the buttons.
 * Choose stores the option and closes; Cancel closes with nothing stored. OnClose is the one place
 * that sends, so each way out gives one answer.
 */
#include "client2d/windows/game/questions/picker_gumps.h"

#include "client2d/ui/controls/toggle.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/ui/pieces/row_list.h"
#include "data/tile_data.h"
#include "net/requests/window_requests.h"

namespace {

constexpr Point kPlace{20, 30};
constexpr int kWidth = 320;
constexpr int kMaxListHeight = 260;
constexpr int kRowPadding = 4;

constexpr int kPictureColumn = 64;
constexpr int kLeastPictureRow = 32;
constexpr int kMarkColumn = 26;

/// A row at least `height` high, with the text beside a first column.
CRowGump& AddOptionRow(CRowListGump& list, int column, int height, std::string_view text)
{
    const LabelLayout layout{.width = list.RowWidth() - column};
    const int textHeight = kInkFont.MeasureWrapped(UniStrFromAscii(text), layout.width).height;
    // The text is measured first because the row must hold it wrapped: text 18 high beside a mark
    // of 32 gives a row of 40 with the padding.
    CRowGump& row = list.AddRow(std::max(height, textHeight) + 2 * kRowPadding);
    row.Add<CLabelGump>({column, (row.Height() - textHeight) / 2}, text, kInkFont, layout);
    return row;
}

} // namespace

CPickerGump::CPickerGump(PickerMenu menu)
    : CParchmentWindow(kPlace, kWidth, UniStrFromAscii(menu.title)), menu_(std::move(menu)),
      list_(Add<CRowListGump>({kMargin, ContentTop()}, Size{ContentWidth(), kMaxListHeight}))
{
}

void CPickerGump::FitToRows(const std::vector<std::pair<ButtonArts, GumpAction>>& buttons)
{
    int height = 0;
    for (int row = 0; row < list_.RowCount(); ++row)
        height += list_.Row(row).Height();
    // The list shrinks to its rows, so three rows of 40 make it 120 high, and it stops growing at
    // 260.
    list_.Resize({ContentWidth(), std::min(height, kMaxListHeight)});
    EndAt(ContentTop() + list_.Height(), buttons);
}

void CPickerGump::Choose(std::optional<int> option)
{
    choice_ = option;
    Close();
}

void CPickerGump::OnClose()
{
    const PickerOption option = choice_ ? menu_.options[*choice_] : PickerOption();
    // Options count from 1 in the answer, as 0 means that nothing was chosen: the first option is
    // sent as 1.
    const auto index = static_cast<std::uint16_t>(choice_ ? *choice_ + 1 : 0);
    SendPacket(BuildMenuChoicePacket(menu_.serial, menu_.menuId, index, option.graphic, option.hue));
}

CObjPickerGump::CObjPickerGump(const PickerMenu& menu) : CPickerGump(menu)
{
    for (int index = 0; index < std::ssize(menu.options); ++index) {
        const PickerOption& option = menu.options[index];
        auto picture = std::make_unique<CItemPictureGump>(Point{}, option.graphic, option.hue);
        const std::string& name = option.name.empty() ? GetStaticTileData(option.graphic).name : option.name;
        CRowGump& row = AddOptionRow(list_, std::max(picture->Width(), kPictureColumn),
                                     std::max(picture->Height(), kLeastPictureRow), name);
        // A picture 44 wide is centred in its column at x 10. One wider than 64 starts at 0, and
        // the text begins at its right edge.
        picture->MoveTo({std::max(kPictureColumn - picture->Width(), 0) / 2, (row.Height() - picture->Height()) / 2});
        row.Adopt(std::move(picture));
        row.onClick = [this, index] { Choose(index); };
    }
    FitToRows({{kCancelButtonArts, [this] { Close(); }}});
}

CStringPickerGump::CStringPickerGump(const PickerMenu& menu) : CPickerGump(menu)
{
    const int markHeight = GetGumpArtSize(kRadioArts.off).height;
    for (int index = 0; index < std::ssize(menu.options); ++index) {
        // Cleared in menu_ and not in the parameter, because OnClose answers from menu_.
        menu_.options[index].hue = 0; // This menu's answer carries none.
        CRowGump& row = AddOptionRow(list_, kMarkColumn, markHeight, menu.options[index].name);
        marks_.push_back(&row.Add<CPictureGump>({0, (row.Height() - markHeight) / 2}, kRadioArts.off));
        row.onClick = [this, index] { Mark(index); };
        row.onDoubleClick = [this, index] { Choose(index); };
    }
    // OK with no line marked passes an empty option, which is answered in the same way as Cancel.
    FitToRows({{kOkayButtonArts, [this] { Choose(marked_); }}, {kCancelButtonArts, [this] { Close(); }}});
}

void CStringPickerGump::Mark(int option)
{
    // The old mark goes off before the new one goes on, so a second click on the same line leaves
    // it marked.
    if (marked_)
        marks_[*marked_]->SetArt(kRadioArts.off);
    marked_ = option;
    marks_[option]->SetArt(kRadioArts.on);
}
