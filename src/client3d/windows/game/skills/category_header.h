// The header of a category in a categorized list: a title and a toggle that collapses the items under it.
#pragma once

#include "client3d/windows/interface_gump.h"

/// A line of a categorized list with a title and a toggle; only a `CCategoryHeader` heads the lines after it.
class CCategoryLine : public CInterfaceGump {
public:
    static constexpr int kTitleId = 30008;
    static constexpr int kToggleId = 10061;
    static constexpr int kDeleteId = 10070;
    static constexpr int kUnlinkedId = 40006;

    /// Builds itself from the definition when one is named. It starts collapsed.
    CCategoryLine(std::u16string_view headerTitle, int data, std::u16string_view definition);

    void OnChildAdded(CElement* child) override;
    int GetUserData() const { return userData_; }
    const CUnicodeString& Title() const { return title_; }

protected:
    bool Expanded() const { return expanded_; }
    /// Sets the toggles to 1 while collapsed, 0 while expanded.
    void Expand(bool expanded);

private:
    bool expanded_ = false;
    CUnicodeString title_;
    int userData_ = 0;
};

class CCategoryHeader : public CCategoryLine, public CategoryHeader {
public:
    using CCategoryLine::CCategoryLine;

    bool IsExpanded() const override { return Expanded(); }
    void SetExpanded(bool expanded) override { Expand(expanded); }
};
