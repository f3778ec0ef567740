/*
 * Builds a titled line of a categorized list from an interface definition and keeps its toggle in
 * step with the expanded flag. Children are caught as the build adds them: the title receives its
 * text and the toggle is detached.
 */
#include "client3d/windows/game/skills/category_header.h"

#include "client3d/ui/buttons.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/text_elements.h"

CCategoryLine::CCategoryLine(std::u16string_view headerTitle, int data, std::u16string_view definition)
    : title_(headerTitle), userData_(data)
{
    description = "Interface gump : tree/list category header";
    // During this constructor virtual calls stop at this class, so a derived class with its own
    // OnChildAdded passes an empty definition and builds itself.
    if (!definition.empty())
        BuildFromInterfaceDef(this, CUnicodeString(definition), 0, BuildFlag::kNoAttach);
}

void CCategoryLine::OnChildAdded(CElement* child)
{
    // Claimed children are not passed up, so the manager's hook for new children never sees them.
    if (child->id == kTitleId && child->Is<CTextArea>()) {
        child->SetDisplayText(title_);
        child->textChildMark = 1;
        return;
    }
    if (child->id == kToggleId && child->Is<CButtonBase>()) {
        child->SetDetached(true);
        child->textChildMark = 1;
        return;
    }
    CElement::OnChildAdded(child);
}

void CCategoryLine::Expand(bool expanded)
{
    expanded_ = expanded;
    for (CElement* child = FirstChild(); child != nullptr; child = child->NextSibling())
        if (child->id == kToggleId && child->Is<CButtonBase>())
            child->SetValue(expanded ? 0 : 1);
}
