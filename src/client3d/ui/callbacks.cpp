/*
 * Turns a widget's use into effects on its surroundings: reports to its parent, closing or
 * relaying out its root gump, hiding siblings, and radio-group messages. The three Post functions
 * share one path that tries a text message first and falls back to a typed value; the two radio
 * functions share another that skips the parent and notifies matching siblings. Handlers run
 * during these calls, so an element may be gone when one returns.
 */
#include "client3d/ui/callbacks.h"

#include "client3d/ui/interface_state.h"

namespace {

constexpr std::size_t kMaxValueMessage = 52;

/// Routes the element's value message to the parent, or, when nobody takes it, notifies with a value of `kind`.
void PostToParentWithKind(CElement* element, int kind)
{
    CElement* parent = element ? element->Parent() : nullptr;
    if (parent == nullptr)
        return;
    // Taken before routing, since a raw pointer would not show that a handler destroyed the
    // element.
    WeakHandle<CElement> self = element;
    std::string message = element->FormatValueMessage();
    // Longer messages are cut to their first 52 bytes, not rejected.
    if (message.size() > kMaxValueMessage)
        message.resize(kMaxValueMessage);
    if (!message.empty() && parent->RouteMessage(element, message, nullptr))
        return;
    // The message may have closed the element or its window.
    if (!self || element->Parent() == nullptr)
        return;
    // An element without a value sends zeros, so the kind still reaches the parent.
    CElementValue value = element->CreateValue().value_or(CElementValue::Range(0, 0, 0));
    value.kind = kind;
    element->Parent()->Notify(element, value, nullptr);
}

void RadioGroup(CElement* element, int kind)
{
    if (element == nullptr)
        return;
    // The id serves as the group key below: the name "7" groups this element with the siblings
    // whose id is 7. An empty name leaves the id as it was.
    if (!element->name.empty())
        element->id = UniStrToIntAfterSpaces(element->name);
    CElement* parent = element->Parent();
    if (parent == nullptr)
        return;
    CElementValue value = element->CreateValue().value_or(CElementValue::Range(0, 0, 0));
    value.kind = kind;
    // Closed and parentage are tested at each sibling's turn, as an earlier Notify may have
    // changed them.
    for (CElement* sibling : parent->Children())
        if (sibling != element && !sibling->IsClosed() && sibling->Parent() == parent && sibling->id == element->id)
            sibling->Notify(element, value, parent);
}

} // namespace

void PostValueToParent(CElement* element)
{
    PostToParentWithKind(element, CElementValue::kChanged);
}

void PostSubmitToParent(CElement* element)
{
    PostToParentWithKind(element, CElementValue::kSubmitted);
}

void PostTabToParent(CElement* element)
{
    PostToParentWithKind(element, CElementValue::kTab);
}

void CloseRootGump(CElement* element)
{
    if (element == nullptr)
        return;
    CElement* root = element->GetRoot();
    // A root without properties counts as closable; either flag alone is enough to keep it open.
    const GumpProperties* props = root->GetGumpProperties();
    if (props != nullptr && (props->flags & (GumpProperties::kNoClose | GumpProperties::kKeepOpen)) != 0)
        return;
    CloseElement(root);
}

void ToggleElementsWithId(CElement* element)
{
    CElement* parent = element ? element->Parent() : nullptr;
    if (parent == nullptr)
        return;
    const int wanted = UniStrToIntAfterSpaces(element->name);
    // Each match flips on its own, so with one visible and one hidden sibling of the same id, a
    // press swaps them.
    for (CElement* child : parent->Children()) {
        if (child->id != wanted)
            continue;
        if (child->visible) {
            // Focus is released before hiding, so that typing does not go on into a hidden
            // element; the default focus keeps it.
            CElement* focus = Interface().keyboardFocus;
            if (focus != nullptr && focus->IsSelfOrAncestor(child) && focus != Interface().defaultKeyboardFocus)
                ReleaseKeyboardFocus(focus);
            child->Hide();
        } else {
            child->Show();
        }
    }
}

void NextAltLayoutOfRoot(CElement* element)
{
    // The gump rebuilds itself, so that a window that reloads its own way (the paperdoll) does so here too. The
    // rebuild closes the pressed button; it is freed after this event.
    if (element != nullptr)
        element->GetRoot()->NextAltLayout();
}

void RadioGroupSelect(CElement* element)
{
    RadioGroup(element, CElementValue::kRadioSelect);
}

void RadioGroupSelectOther(CElement* element)
{
    RadioGroup(element, CElementValue::kRadioSelectOther);
}

void RegisterToolkitCallbacks(InterfaceRegistry& registry)
{
    registry.AddCallback(10040, CallbackKind::kButton, CloseRootGump);
    registry.AddCallback(ElementId::kDetachedOne, CallbackKind::kButton, ToggleElementsWithId);
    registry.AddCallback(120009, CallbackKind::kValue, RadioGroupSelect);
    registry.AddCallback(120010, CallbackKind::kValue, RadioGroupSelectOther);
    registry.AddCallback(10078, CallbackKind::kButton, NextAltLayoutOfRoot);
}
