/*
 * Keeps a list usable while one of its entries is on loan to the face. Operations that change the
 * list follow one order: `PutShownBack` returns the entry to its index, the drop-down's list does
 * the work, and `ShowSelected` takes the selected entry out again. The read-only queries leave the
 * entry where it is and work from `shownIndex` instead. User input arrives in `Notify`, from the
 * toggle or from inside the drop-down, and ends in `Open` or `CloseDropDown`. Since the drop-down
 * is a window of its own, `Animate` moves it along with the box.
 */
#include "client3d/windows/options/combo_box.h"

#include "client3d/ui/buttons.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"

namespace {

constexpr int kFaceBuildFlags = 0x13;
constexpr int kDropDownBuildFlags = 31;

/// A message from the list or the drop-down that a choice is made: "closed" or "closeextension".
bool SaysClose(const CElementValue& message)
{
    return std::u16string_view(message.text).starts_with(u"close");
}

// Walks up the parents from `element`; `root` counts as inside itself, and a null `element` gives
// false.
bool IsInside(const CElement* element, const CElement* root)
{
    for (const CElement* e = element; e != nullptr; e = e->Parent())
        if (e == root)
            return true;
    return false;
}

void ComboBoxKeyword(BuildContext& context, DefScanner& arguments)
{
    const int elementId = arguments.Int();
    // The tokens are read in declarations of their own because the order in which call arguments
    // are evaluated is unspecified, and each read moves the scanner on to the next field.
    const CUnicodeString xs = arguments.Token(), ys = arguments.Token(), hs = arguments.Token();
    const CUnicodeString face = arguments.Token(), list = arguments.Token();
    context.FillList(
        context.Attach(std::make_unique<CComboBox>(elementId, context.Expr(xs), context.Expr(ys), context.Expr(hs),
                                                   face, list, context.Callback(elementId, CallbackKind::kValue))));
}

} // namespace

CComboBox::CComboBox(int elementId, int atX, int atY, int dropDownHeight, std::u16string_view faceDefinition,
                     std::u16string_view listDefinition, UiCallback choice)
    : CBaseList(elementId, atX, atY, 0, 0, 0, {}, {}, nullptr, nullptr), dropHeight(dropDownHeight)
{
    description = "element: combo box";
    BuildFromInterfaceDef(this, faceDefinition, 0, kFaceBuildFlags);
    // Set after the build, so that the caller's position and id hold over whatever the face
    // definition put there.
    x = atX;
    y = atY;
    id = elementId;
    faceHeight = height;
    callback = choice;
    auto down = std::make_unique<CInterfaceComboList>(this);
    down->width = down->initialWidth = width;
    down->height = dropHeight;
    down->CreateBuffer();
    BuildFromInterfaceDef(down.get(), listDefinition, 0, kDropDownBuildFlags);
    down->id = 0;
    // Adopted without a parent, so the drop-down is a top-level window and the destructor has to
    // close it.
    dropDown = Adopt(nullptr, std::move(down));
    if (CBaseList* list = DropDownList()) {
        if (auto* dropped = list->As<CComboBoxList>())
            dropped->owner = this;
        const int before = GetValue();
        HideDropDown();
        PutShownBack();
        list->SetValue(-1);
        ShowSelected();
        if (GetValue() != before && callback != nullptr)
            callback(this);
    }
    RegisterReference(0);
}

CComboBox::~CComboBox()
{
    if (CInterfaceComboList* down = dropDown.Get())
        CloseElement(down);
}

CBaseList* CComboBox::DropDownList() const
{
    const CInterfaceComboList* down = dropDown.Get();
    return down != nullptr ? down->list.Get() : nullptr;
}

// Moves the list's selected entry into the face. Does nothing if an entry is there already or none
// is selected, so a second call changes nothing.
void CComboBox::ShowSelected()
{
    CBaseList* list = DropDownList();
    if (selectedItem || list == nullptr)
        return;
    CElement* item = list->selectedItem.Get();
    if (item == nullptr)
        return;
    // The index is kept because `PutShownBack` needs it to restore the entry, and `GetValue`
    // answers with it meanwhile.
    shownIndex = list->RemoveItem(item, false, true);
    // Centred in the face: with a width of 120 and an entry 100 wide, x is 10. An entry wider than
    // the face gets a negative x.
    item->x = (width - item->width) / 2;
    item->y = (faceHeight - item->height) / 2;
    selectedItem = item;
    item->SetContainer(this);
}

void CComboBox::PutShownBack()
{
    CElement* item = selectedItem.Get();
    CBaseList* list = DropDownList();
    if (item == nullptr || list == nullptr)
        return;
    // Cleared before `Detach`, so that `OnChildRemoved` does not take this for the loss of the
    // shown entry and reset `shownIndex`, which the insertion below still needs.
    selectedItem = nullptr;
    item->Detach();
    list->InsertItem(item, shownIndex, true);
    // The entry was selected when it left, so the selection goes back with it; `ShowSelected`
    // relies on that to find it again.
    list->SetValue(shownIndex);
}

// Changes just the toggle and the window. Whether the entry returns to the face is up to the
// caller, through `ShowSelected`.
void CComboBox::HideDropDown()
{
    if (CElement* shown = toggle.Get())
        shown->SetValue(0);
    if (CInterfaceComboList* down = dropDown.Get())
        down->Hide();
}

bool CComboBox::IsOpen() const
{
    const CElement* shown = toggle.Get();
    return shown != nullptr && shown->GetValue() != 0;
}

void CComboBox::CloseDropDown()
{
    if (DropDownList() != nullptr)
        HideDropDown();
    ShowSelected();
}

void CComboBox::Open()
{
    if (CElement* shown = toggle.Get())
        shown->SetValue(1);
    if (CInterfaceComboList* down = dropDown.Get())
        down->Show();
    PutShownBack();
}

int CComboBox::GetMin() const
{
    const CBaseList* list = DropDownList();
    return list != nullptr ? list->GetMin() : 0;
}

int CComboBox::GetValue() const
{
    const CBaseList* list = DropDownList();
    if (list == nullptr)
        return 0;
    // While shown in the face, the entry keeps the place it had in the list.
    return selectedItem ? shownIndex : list->GetValue();
}

int CComboBox::GetMax() const
{
    const CBaseList* list = DropDownList();
    return list != nullptr ? list->GetMax() : 0;
}

void CComboBox::SetMin(int m)
{
    if (CBaseList* list = DropDownList()) {
        PutShownBack();
        list->SetMin(m);
        ShowSelected();
    }
}

void CComboBox::SetMax(int m)
{
    if (CBaseList* list = DropDownList()) {
        PutShownBack();
        list->SetMax(m);
        ShowSelected();
    }
}

void CComboBox::SetValue(int index)
{
    CBaseList* list = DropDownList();
    if (list == nullptr)
        return;
    HideDropDown();
    PutShownBack();
    const int before = list->GetValue();
    list->SetValue(index);
    const bool changed = list->GetValue() != before;
    ShowSelected();
    // Setting the index already chosen stays silent, and `SetValueClamped` and `SetRange` do not
    // call the callback here at all.
    if (changed && callback != nullptr)
        callback(this);
}

void CComboBox::SetValueClamped(int v)
{
    if (CBaseList* list = DropDownList()) {
        HideDropDown();
        PutShownBack();
        list->SetValueClamped(v);
        ShowSelected();
    }
}

void CComboBox::SetRange(int newMin, int v, int newMax)
{
    if (CBaseList* list = DropDownList()) {
        HideDropDown();
        PutShownBack();
        list->SetRange(newMin, v, newMax);
        ShowSelected();
    }
}

void CComboBox::Clear()
{
    if (CBaseList* list = DropDownList()) {
        // Put back first, or the shown entry would survive the clearing in the face.
        PutShownBack();
        list->Clear();
        ShowSelected();
    }
}

bool CComboBox::AddItem(CElement* item, bool relayout)
{
    CBaseList* list = DropDownList();
    if (list == nullptr)
        return false;
    PutShownBack();
    const bool added = list->AddItem(item, relayout);
    ShowSelected();
    return added;
}

bool CComboBox::InsertItem(CElement* item, int index, bool relayout)
{
    CBaseList* list = DropDownList();
    if (list == nullptr)
        return false;
    PutShownBack();
    const bool added = list->InsertItem(item, index, relayout);
    ShowSelected();
    return added;
}

int CComboBox::RemoveItem(CElement* item, bool remove, bool relayout)
{
    CBaseList* list = DropDownList();
    if (list == nullptr)
        return 0;
    // With the entry back, the shown one can be removed like the others, and the returned index
    // counts the full list.
    PutShownBack();
    const int index = list->RemoveItem(item, remove, relayout);
    ShowSelected();
    return index;
}

CElement* CComboBox::RemoveItemAt(int index, bool remove, bool relayout)
{
    CBaseList* list = DropDownList();
    if (list == nullptr)
        return nullptr;
    PutShownBack();
    CElement* removed = list->RemoveItemAt(index, remove, relayout);
    ShowSelected();
    return removed;
}

int CComboBox::IndexOf(const CElement* item) const
{
    const CBaseList* list = DropDownList();
    if (list == nullptr)
        return -1;
    return item != nullptr && item == selectedItem.Get() ? shownIndex : list->IndexOf(item);
}

CElement* CComboBox::ItemAt(int index) const
{
    const CBaseList* list = DropDownList();
    if (list == nullptr)
        return nullptr;
    if (selectedItem && index == shownIndex)
        return selectedItem.Get();
    // The list is one short while an entry is shown. With A, B, C, D and B shown at index 1, the
    // list holds A, C, D: index 2 becomes 1 and gives C, while index 0 stays 0 and gives A.
    return list->ItemAt(selectedItem && index > shownIndex ? index - 1 : index);
}

int CComboBox::GetItemCount() const
{
    const CBaseList* list = DropDownList();
    return list == nullptr ? 0 : list->GetItemCount() + (selectedItem ? 1 : 0);
}

void CComboBox::Layout()
{
    if (CBaseList* list = DropDownList()) {
        PutShownBack();
        list->Layout();
        ShowSelected();
    }
}

CElement* CComboBox::FindDeepestAt(int px, int py, const CElement* exclude, bool skipBarks, bool force)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the face is searched like any element, not like a list's rows
    return CElement::FindDeepestAt(px, py, exclude, skipBarks, force);
}

// A click on a face that shows an entry reports the current choice again without opening the list;
// an empty face opens it.
void CComboBox::OnLeftClick(int /*px*/, int /*py*/)
{
    if (selectedItem) {
        if (callback != nullptr)
            callback(this);
        return;
    }
    Open();
}

void CComboBox::OnChildAdded(CElement* child)
{
    if (child->Is<CToggleBase>() && child->id == kToggleId) {
        toggle = child;
        child->textChildMark = 1;
        child->SetDetached(true);
    }
}

void CComboBox::OnChildRemoved(CElement* child)
{
    CBaseList::OnChildRemoved(child);
    if (child == selectedItem.Get()) {
        // A shown entry removed from outside leaves no place to restore, so both parts of the
        // record go together.
        selectedItem = nullptr;
        shownIndex = 0;
    }
}

bool CComboBox::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (sender != nullptr && sender == toggle.Get()) {
        if (message.value != 0)
            Open();
        else
            CloseDropDown();
        return true;
    }
    CInterfaceComboList* down = dropDown.Get();
    if (sender != nullptr && down != nullptr && IsInside(sender, down)) {
        if (SaysClose(message)) {
            // Closed before the callback, so that the callback finds the chosen entry in the face.
            // It also hears of a choice that equals the previous one.
            CloseDropDown();
            if (callback != nullptr)
                callback(this);
            return true;
        }
        CBaseList* list = DropDownList();
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the box has no bars of its own to scroll
        return CElement::Notify(list != nullptr ? list : sender, message, from);
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the same
    return CElement::Notify(sender, message, from);
}

void CComboBox::Animate()
{
    if (CInterfaceComboList* down = dropDown.Get()) {
        const Point at = ScreenPosition();
        // Moves by the difference between the window's place and the box's lower left corner. A
        // box at (100, 50) with height 20 and a window at (90, 60) give a move of (10, 10), to
        // (100, 70).
        down->MoveBy(at.x - down->x, at.y + height - down->y);
        // Directly in front of the box's own window: above it, and below the windows in front of it.
        if (CElement* window = GetRoot(); window != down && window->Parent() == nullptr)
            down->MoveInFrontOf(*window);
    }
    CElement::Animate();
}

void CComboBox::Draw(const std::optional<Rect>& clip)
{
    CInterfaceComboList* down = dropDown.Get();
    if (down != nullptr && IsOpen())
        down->Show();
    const Point at = ScreenPosition();
    // A box even partly outside the clip closes its drop-down: with a right edge of 200, a box at
    // 150 that is 60 wide reaches 210 and is closed.
    if (clip && (at.x < clip->left || at.y < clip->top || at.x + width > clip->right || at.y + height > clip->bottom))
        HideDropDown();
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the face is drawn like any element, not like a list's rows
    CElement::Draw(clip);
}

void RegisterComboBox(InterfaceRegistry& registry)
{
    registry.AddKeyword(u"combobox", ComboBoxKeyword);
}
