/*
 * Builds the modal-style questions and notices from layout definitions and turns button presses
 * and right clicks into calls of plain function pointers. While a layout is built, OnChildAdded
 * picks out the message text or entry field by id; later Notify compares the sender's id with the
 * box's buttons and runs the first or second action with the box itself. An action may read the
 * answer from the box, or SubmitMessageBox can pass it on to the box's target. The Open functions
 * at the end create the boxes on the desktop.
 */
#include "client3d/windows/login/message_boxes.h"

#include "client3d/ui/callbacks.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/login/account_login.h"
#include "data/cliloc.h"
#include "pixels/html/html_writer.h"
#include "seam/shell_ui.h"
#include "world/objects/target_mode.h"

namespace {

constexpr std::size_t kMaxValueMessage = 52;
constexpr std::uint32_t kEntryFlags = TextFlag::kEditable | TextFlag::kPlainText | TextFlag::kSingleLine;

} // namespace

// Leaves the layout unbuilt. While a base constructor runs, virtual calls do not reach a derived
// class, so a class with its own OnChildAdded has to start the build from its own constructor
// body.
CInterfaceMessageBox::CInterfaceMessageBox(Deferred)
{
    description = "interface empty message box";
}

CInterfaceMessageBox::CInterfaceMessageBox(std::u16string_view message, std::u16string_view layout, int buildFlags)
    : CInterfaceMessageBox(Deferred{})
{
    Construct(message, layout, buildFlags);
    description = "message box : not buttons, no right click close";
}

void CInterfaceMessageBox::Construct(std::u16string_view message, std::u16string_view layout, int buildFlags)
{
    // Watched through a weak handle because building may end the box; if it did, this method
    // touches nothing more of it.
    WeakHandle<CElement> self = this;
    if (!layout.empty())
        BuildFromInterfaceDef(this, CUnicodeString(layout), 0, buildFlags);
    if (!self)
        return;
    // The text element was captured by OnChildAdded during the build. A layout without one simply
    // shows no message.
    if (CElement* shown = textElement.Get())
        shown->SetDisplayText(message);
    SetContainer(nullptr);
}

void CInterfaceMessageBox::OnChildAdded(CElement* child)
{
    // Both the id and the type must match. If a layout has several such children, the last one
    // added gets the message.
    if (child->id == BoxId::kMessageText && child->Is<CTextArea>())
        textElement = child;
    CInterfaceGump::OnChildAdded(child);
}

bool CInterfaceMessageBox::OnRightClick(int /*px*/, int /*py*/)
{
    return false;
}

bool CInterfaceMessageBox::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    // The boxes' other notifications go to the element base, not to the gump's resize and minimize handling.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): not the gump's resize and minimize handling
    return CElement::Notify(sender, message, from);
}

bool CInterfaceMessageBox::IsPressed(const CElement* sender, const CElementValue& message, int buttonId)
{
    // The value must stand at its maximum: 1 of 1 from the right button is a press, 0 of 1 is not
    // and goes on to the base.
    return sender != nullptr && sender->id == buttonId && message.value == message.max;
}

bool CInterfaceMessageBox::Run(BoxAction action)
{
    if (action == nullptr)
        return false;
    // The action may close the box, so callers do nothing but return a result after this.
    action(this);
    return true;
}

CInterfaceOkBox::CInterfaceOkBox(std::u16string_view message, BoxAction action, std::u16string_view layout,
                                 int buildFlags)
    : CInterfaceMessageBox(Deferred{})
{
    Construct(message, layout, buildFlags);
    description = "interface ok message box";
    // Set after the build, so a press arriving during it would find no action and Run would do
    // nothing.
    firstAction = action;
}

bool CInterfaceOkBox::OnRightClick(int /*px*/, int /*py*/)
{
    // A notice has one answer, so a right click gives the same one as the OK button.
    Run(firstAction);
    return true;
}

bool CInterfaceOkBox::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (IsPressed(sender, message, ElementId::kOk)) {
        // The press counts as handled even when there is no action to run.
        Run(firstAction);
        return true;
    }
    return CInterfaceMessageBox::Notify(sender, message, from);
}

// The button ids are stored before the layout is built, so Notify already has the right ones to
// compare with. Yes/no and OK/cancel boxes differ just in these ids and their description.
CInterfaceTwoButtonBox::CInterfaceTwoButtonBox(std::u16string_view message, BoxAction first, BoxAction second,
                                               std::u16string_view layout, int buildFlags, int firstButton,
                                               int secondButton)
    : CInterfaceMessageBox(Deferred{}), firstButton_(firstButton), secondButton_(secondButton)
{
    Construct(message, layout, buildFlags);
    firstAction = first;
    secondAction = second;
}

// Stores the ids and builds nothing; the entry boxes start the build themselves once their limits
// and actions are in place.
CInterfaceTwoButtonBox::CInterfaceTwoButtonBox(Deferred deferred, int firstButton, int secondButton)
    : CInterfaceMessageBox(deferred), firstButton_(firstButton), secondButton_(secondButton)
{
}

bool CInterfaceTwoButtonBox::OnRightClick(int /*px*/, int /*py*/)
{
    // A right click is the way out: it gives the second answer, which is no or cancel in the boxes
    // defined here.
    Run(secondAction);
    return true;
}

bool CInterfaceTwoButtonBox::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (IsPressed(sender, message, firstButton_)) {
        Run(firstAction);
        return true;
    }
    if (IsPressed(sender, message, secondButton_)) {
        Run(secondAction);
        return true;
    }
    return CInterfaceMessageBox::Notify(sender, message, from);
}

CInterfaceYesNoBox::CInterfaceYesNoBox(std::u16string_view message, BoxAction yes, BoxAction no,
                                       std::u16string_view layout, int buildFlags)
    : CInterfaceTwoButtonBox(message, yes, no, layout, buildFlags, ElementId::kYes, ElementId::kNo)
{
    description = "interface yes/no message box";
}

CInterfaceOkCancelBox::CInterfaceOkCancelBox(std::u16string_view message, BoxAction ok, BoxAction cancel,
                                             std::u16string_view layout, int buildFlags)
    : CInterfaceTwoButtonBox(message, ok, cancel, layout, buildFlags, ElementId::kOk, ElementId::kCancel)
{
    description = "interface ok/cancel message box";
}

// limit and password_ are initialised ahead of the body because OnChildAdded reads them during the
// build. Building here, not in the base, is what lets this class's OnChildAdded see the entry
// field.
CInterfaceTextEntryBox::CInterfaceTextEntryBox(std::u16string_view message, std::u16string_view initialText,
                                               BoxAction ok, BoxAction cancel, int extraValue, int maximumLength,
                                               std::u16string_view layout, int buildFlags, bool password)
    : CInterfaceTwoButtonBox(Deferred{}, ElementId::kOk, ElementId::kCancel), limit(maximumLength), extra(extraValue),
      password_(password)
{
    firstAction = ok;
    secondAction = cancel;
    WeakHandle<CElement> self = this;
    BuildFromInterfaceDef(this, CUnicodeString(layout), 0, buildFlags);
    if (!self)
        return;
    if (CElement* shown = textElement.Get())
        shown->SetDisplayText(message);
    if (CTextArea* field = entry.Get()) {
        // Angle brackets are escaped so that the initial text appears as written and is not taken
        // for markup. The cursor then goes behind it, so typing continues the text.
        field->SetDisplayText(EscapeAngles(initialText));
        field->MoveCursorToEnd();
    }
    SetContainer(nullptr);
    description = "interface ok/cancel text entry box";
}

void CInterfaceTextEntryBox::OnChildAdded(CElement* child)
{
    // The entry needs the id and the text area type. It is kept here and not passed to the base
    // handlers; other children, the message text among them, go on as usual.
    if (auto* field = child->As<CTextArea>(); field != nullptr && child->id == BoxId::kTextEntry) {
        entry = field;
        field->SetMaxLength(limit);
        // Flags the layout already gave the field are kept, and these are added to them.
        field->SetTextFlags(field->textFlags | kEntryFlags | (password_ ? TextFlag::kPassword : 0));
        SetKeyboardFocus(field);
        return;
    }
    CInterfaceMessageBox::OnChildAdded(child);
}

CUnicodeString CInterfaceTextEntryBox::GetText() const
{
    const CTextArea* field = entry.Get();
    if (field == nullptr)
        return {};
    CUnicodeString typed = field->PlainText();
    // Cuts what exceeds the limit: 20 characters with a limit of 16 leave 16. A negative limit is
    // raised to 0 first, as it would otherwise turn into a huge unsigned size.
    if (static_cast<int>(typed.size()) > limit)
        typed.resize(static_cast<std::size_t>(std::max(limit, 0)));
    return typed;
}

std::optional<CElementValue> CInterfaceTextEntryBox::CreateValue() const
{
    return CElementValue::FromText(GetText());
}

// The message is ignored, so any wording has to come from the layout itself.
CInterfaceNumberEntryBox::CInterfaceNumberEntryBox(std::u16string_view /*message*/, BoxAction ok, BoxAction cancel,
                                                   int limitValue, int minimumValue, int maximumValue, int initial,
                                                   std::u16string_view layout, int buildFlags)
    : CInterfaceTwoButtonBox(Deferred{}, ElementId::kOk, ElementId::kCancel), limit(limitValue), minimum(minimumValue),
      maximum(maximumValue), initialValue(initial)
{
    // The actions are in place before the build; the range and initial value were set even
    // earlier, since OnChildAdded hands them to the field.
    firstAction = ok;
    secondAction = cancel;
    WeakHandle<CElement> self = this;
    if (!layout.empty())
        BuildFromInterfaceDef(this, CUnicodeString(layout), 0, buildFlags);
    if (!self)
        return;
    SetContainer(nullptr);
    description = "interface ok/cancel number entry box";
}

void CInterfaceNumberEntryBox::OnChildAdded(CElement* child)
{
    // The id alone decides, so the field need not be a text area. One that is not still gets the
    // range and value, but no text flags, focus or cursor.
    if (child->id == BoxId::kNumberEntry) {
        entry = child;
        child->SetAll(minimum, initialValue, maximum);
        if (auto* field = child->As<CTextArea>()) {
            field->SetTextFlags(field->textFlags | kEntryFlags);
            SetKeyboardFocus(field);
            // Comes after SetAll, so that the cursor lands behind the initial number.
            field->MoveCursorToEnd();
        }
        child->Refresh();
        return;
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the number box captures no text element
    CInterfaceGump::OnChildAdded(child);
}

int CInterfaceNumberEntryBox::GetValue() const
{
    const CElement* field = entry.Get();
    // Without a field, or once it is gone, the answer is the minimum.
    return field != nullptr ? field->GetValue() : minimum;
}

// Accepts any element of the box, as the box is found through the root. Does nothing outside a
// message box or when the target is unset or gone. The box is not closed here.
void SubmitMessageBox(CElement* element)
{
    if (element == nullptr)
        return;
    CElement* root = element->GetRoot();
    auto* box = root->As<CInterfaceMessageBox>();
    if (box == nullptr)
        return;
    CElement* target = box->target.Get();
    if (target == nullptr)
        return;
    std::string message = box->FormatValueMessage();
    if (message.size() > kMaxValueMessage)
        message.resize(kMaxValueMessage);
    // Routing the message runs other code that may end the box or its target, so both are checked
    // again before the second attempt.
    WeakHandle<CElement> alive = box;
    if (!message.empty() && target->RouteMessage(box, message, nullptr))
        return;
    if (!alive || !box->target)
        return;
    // A box that offers no value submits 0. The kind is overwritten last, so that the receiver
    // sees a submission whatever CreateValue returned.
    CElementValue value = box->CreateValue().value_or(CElementValue::Range(0, 0, 0));
    value.kind = CElementValue::kSubmitted;
    box->target->Notify(box, value, nullptr);
}

namespace {

void ShowNotCompleteBox(CElement* /*element*/)
{
    // Modal until answered; the OK button and a right click both run CloseRootGump.
    OpenOkBox(u"This feature not yet complete!", CloseRootGump, u"MessageBoxOk")->MakeModal();
}

constexpr MessageId kLogoutQuestion = 3000000;

/// The target cursor goes and the layout of the windows is saved before the question, whatever the answer.
void AskLogout(CElement* /*element*/)
{
    if (IsTargetMode())
        SendTargetCancel();
    ShellUi::Get().SaveDesktop();
    // No and a right click just close the question. The lambda captures nothing because a
    // BoxAction is a plain function pointer.
    OpenYesNoBox(
        GetClilocString(kLogoutQuestion), [](CElement*) { ReturnToLogin(); }, CloseRootGump, u"MessageBoxYN");
}

} // namespace

void RegisterMessageBoxCallbacks(InterfaceRegistry& registry)
{
    registry.AddCallback(10004, CallbackKind::kButton, AskLogout);
    registry.AddCallback(10027, CallbackKind::kButton, ShowNotCompleteBox);
}

CInterfaceMessageBox* OpenMessageBox(std::u16string_view message, std::u16string_view layout, int buildFlags)
{
    return OpenOnDesktop<CInterfaceMessageBox>(message, layout, buildFlags);
}

CInterfaceOkBox* OpenOkBox(std::u16string_view message, BoxAction action, std::u16string_view layout)
{
    return OpenOnDesktop<CInterfaceOkBox>(message, action, layout);
}

CInterfaceYesNoBox* OpenYesNoBox(std::u16string_view message, BoxAction yes, BoxAction no, std::u16string_view layout)
{
    return OpenOnDesktop<CInterfaceYesNoBox>(message, yes, no, layout);
}

CInterfaceOkCancelBox* OpenOkCancelBox(std::u16string_view message, BoxAction ok, BoxAction cancel,
                                       std::u16string_view layout)
{
    return OpenOnDesktop<CInterfaceOkCancelBox>(message, ok, cancel, layout);
}

CInterfaceTextEntryBox* OpenTextEntryBox(std::u16string_view message, std::u16string_view initialText, BoxAction ok,
                                         BoxAction cancel, int maximumLength, std::u16string_view layout, bool password)
{
    // The extra value and build flags are passed as 0 just to reach the password argument behind
    // them.
    return OpenOnDesktop<CInterfaceTextEntryBox>(message, initialText, ok, cancel, 0, maximumLength, layout, 0,
                                                 password);
}
