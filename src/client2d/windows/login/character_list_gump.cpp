/*
 * Lists the account's named characters and starts playing, deleting or creating one. Rows on the
 * screen and slots in LoginData differ: slots_ maps each filled row to its slot, and actions
 * obtain the slot through SelectedSlot before they use it. Playing with a password and deleting go
 * through a question window that hides the list and brings it back on closing. After a change to
 * LoginData, Refill must run to rebuild the mapping.
 */
#include "client2d/windows/login/character_list_gump.h"

#include "client2d/ui/controls/input_control.h"
#include "client2d/ui/controls/toggle.h"
#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/windows/login/character_questions.h"
#include "client2d/windows/login/creation/profession_gump.h"
#include "client2d/windows/login/main_menu_gump.h"
#include "data/cliloc.h"
#include "data/enabled_features.h"
#include "pixels/gump_background.h"
#include "seam/login_ui.h"
#include "session/desktop/server_config_files.h"
#include "session/login/login_choices.h"
#include "session/login/login_steps.h"
#include "settings/account_settings.h"

namespace {

constexpr ButtonArts kNewArts{5533, 5535, 5534};
constexpr ButtonArts kDeleteArts{5530, 5532, 5531};
constexpr MessageId kServerSettingsLabel = 1043323;
constexpr Pixel kServerSettingsColour = 0x7BDE;
constexpr int kEmptyRowTooltip = 100023;
constexpr int kFilledRowTooltip = 100022;

const CharacterSlot& GetCharacter(int slot)
{
    return LoginData::Get().characters.at(slot);
}

} // namespace

CLoginGump::CLoginGump()
{
    const Size corner = GetGumpArtSize(kLoginFrameArt);
    const int left = corner.width + 180;
    Add<CLabelGump>({left, corner.height + 60}, "Character Selection", kLoginHeadingFont,
                    LabelLayout{.width = 280, .centred = true});
    for (int row = 0; row < kCharacterSlots; ++row)
        AddRow(row, left);
    newButton_ = &Add<CButtonGump>({left, 395}, kNewArts, [this] { CreateNewCharacter(); });
    newButton_->tooltip = 100025;
    Add<CButtonGump>({left + 218, 395}, kDeleteArts, [this] { DeleteCharacter(); }).tooltip = 100024;
    AddNextArrow([this] { PlayCharacter(); }, 100027);
    AddBackArrow([this] { ReloginForShardList(*this); }, 100026);
    if (CServerConfigFiles::IsServerConfigMode()) {
        serverSettings_ =
            &Add<ToggleControl>({200, 420}, ToggleArts{}, CServerConfigFiles::Get().GetCharacterUsesServerConfig());
        Add<CLabelGump>({230, 420}, GetClilocString(kServerSettingsLabel), GumpFont::Unicode(1, kServerSettingsColour));
    }
    AddLoginScreenButtons(*this);
    // Needs the rows and the new button to exist already, since it writes to all of them.
    Refill();
    Select(AccountSettings::Get().CharacterSlot());
}

void CLoginGump::AddRow(int row, int left)
{
    CFramedInputControl& field = AddChoiceField(*this, {left, 150 + 40 * row}, {280, 30}, 5);
    field.Edit().centred = true;
    // Captures the row and not a slot, because the slot behind a row changes with each Refill.
    field.onPressed = [this, row] { Select(row); };
    field.onDoubleClick = [this] { OnRowDoubleClicked(); };
    rows_[row] = &field;
}

void CLoginGump::Paint(Surface canvas)
{
    const Size corner = GetGumpArtSize(kLoginFrameArt);
    DrawGumpArtFrameRect(canvas, Rect::At({160, 70}, {2 * corner.width + 320, 2 * corner.height + 300}),
                         kLoginFrameArt);
    // The label is light, and so may the frame be.
    if (serverSettings_ != nullptr)
        TileGumpArtRect(canvas, Rect::At({224, 420}, {304, 19}), kDarkTileArt);
}

void CLoginGump::Refill()
{
    slots_.clear();
    // The count grows with slots_ during the loop, so it stops once the allowed number of
    // characters is listed. With names in slots 0, 2 and 3, slots_ becomes {0, 2, 3} and row 1
    // stands for slot 2.
    for (int slot = 0; slot < kCharacterSlots && GetCharacterCount() < GetCharacterSlotCount(); ++slot) {
        if (!GetCharacter(slot).name.empty())
            slots_.push_back(slot);
    }
    for (int row = 0; row < kCharacterSlots; ++row) {
        rows_[row]->visible = row < GetCharacterCount();
        // Visibility is set first because it guards slots_[row], which has no entry for an empty
        // row.
        rows_[row]->SetText(rows_[row]->visible ? GetCharacter(slots_[row]).name : "");
        rows_[row]->tooltip = rows_[row]->visible ? kFilledRowTooltip : kEmptyRowTooltip;
    }
    newButton_->visible = GetCharacterCount() < GetCharacterSlotCount();
}

void CLoginGump::Select(int row)
{
    // Takes the mark off the old row before selected_ changes. The row must be below
    // kCharacterSlots; it may be an empty one.
    rows_[selected_]->SetSelected(false);
    selected_ = row;
    rows_[selected_]->SetSelected(true);
}

std::optional<int> CLoginGump::SelectedSlot() const
{
    return selected_ < GetCharacterCount() ? std::optional(slots_[selected_]) : std::nullopt;
}

void CLoginGump::RemoveSelectedCharacter()
{
    // A blank entry has no name, so Refill skips it and later characters move up. With slots_ {0,
    // 2, 3} and row 1 selected, slot 2 is cleared and row 1 then stands for slot 3. Removing the
    // last row's character leaves the selection on an empty row.
    if (const std::optional<int> slot = SelectedSlot())
        LoginData::Get().characters[*slot] = {};
    Refill();
}

void CLoginGump::OnRowDoubleClicked()
{
    if (serverSettings_ != nullptr)
        CServerConfigFiles::Get().SetCharacterUsesServerConfig(serverSettings_->IsChecked());
    PlayCharacter();
}

void CLoginGump::Ask(CGump& question)
{
    Hide();
    // The weak handle covers a list that is gone by the time the question closes.
    question.onClosed = [self = WeakHandle(this)] {
        if (self)
            self->Show();
    };
}

void CLoginGump::PlayCharacter()
{
    const std::optional<int> slot = SelectedSlot();
    if (!slot) {
        ShowNotice("No character to login with.");
    } else if (GetCharacter(*slot).password.empty()) {
        // A character without a password skips the question; the empty text equals the stored one
        // and passes the comparison.
        ConfirmPlayCharacter(*slot, "");
    } else {
        Ask(OpenGump<CPlayCharGump>(GetCharacter(*slot).name, [self = WeakHandle(this), slot](std::string_view typed) {
            if (self)
                self->ConfirmPlayCharacter(*slot, typed);
        }));
    }
}

void CLoginGump::ConfirmPlayCharacter(int slot, std::string_view password)
{
    // The login packet has no field for it, so no server can check it.
    if (password != GetCharacter(slot).password) {
        ShowNotice("That character password is invalid.");
        return;
    }
    // The question closes before it confirms, which shows the list again, so it has to be hidden
    // once more. After a wrong password it stays visible for another try.
    Hide();
    // Gets the slot and the row separately, as the two differ when an earlier slot is empty.
    RememberCharacter(GetCharacter(slot).name, slot, selected_);
    EnterWorld(GetCharacter(slot).name, slot);
}

void CLoginGump::DeleteCharacter()
{
    const std::optional<int> slot = SelectedSlot();
    if (!slot) {
        ShowNotice("No character to delete.");
        return;
    }
    Ask(OpenGump<CDeleteCharGump>(GetCharacter(*slot).name, [self = WeakHandle(this), slot] {
        if (self)
            self->ConfirmDeleteCharacter(*slot);
    }));
}

// Only sends the request; the entry in LoginData stays until RemoveSelectedCharacter clears it.
void CLoginGump::ConfirmDeleteCharacter(int slot)
{
    Hide();
    LoginUi::Get().ShowWaiting("Deleting character... ");
    RequestCharacterDeletion(slot);
}

void CLoginGump::CreateNewCharacter()
{
    // The button is hidden when the list is full, but this method is public and so checks for
    // itself.
    if (GetCharacterCount() >= GetCharacterSlotCount()) {
        OpenWaitingGump("You already have the maximum number of characters.");
        return;
    }
    Hide();
    OpenGump<CProfessionGump>();
}

void CLoginGump::OnEscape()
{
    DisconnectToMainMenu();
}
