// The header of a category in a categorized list: a title and a toggle that collapses the items under it.
#pragma once

#include "client3d/windows/interface_gump.h"

class CCategoryHeader : public CInterfaceGump, public CategoryHeader {
public:
    static constexpr int kTitleId = 30008;
    static constexpr int kToggleId = 10061;
    static constexpr int kDeleteId = 10070;
    static constexpr int kUnlinkedId = 40006;

    /// Builds itself from the definition when one is named. It starts collapsed.
    CCategoryHeader(std::u16string_view headerTitle, int data, std::u16string_view definition);

    void OnChildAdded(CElement* child) override;
    CategoryHeader* AsCategoryHeader() override { return this; }
    bool IsExpanded() const override { return expanded_; }
    /// Sets the toggles to 1 while collapsed, 0 while expanded.
    void SetExpanded(bool expanded) override;
    int GetUserData() const { return userData_; }
    const CUnicodeString& Title() const { return title_; }

private:
    bool expanded_ = false;
    CUnicodeString title_;
    int userData_ = 0;
};
