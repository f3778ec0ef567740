// Makes the elements of a server's window out of its layout.
#pragma once

#include "client2d/windows/server/generic_gump.h"
#include "net/gump_layout.h"

class GenericGumpBuilder {
public:
    GenericGumpBuilder(CGenericGump& gump, const std::vector<CUnicodeString>& lines);

    void Apply(const LayoutCommand& command);

private:
    using Element = GenericGumpElement;

    /// Nothing for a command that is not an element.
    std::optional<Element> MakeElement(const LayoutCommand& command) const;
    Element MakeText(Element::Kind kind, const Rect& area, int hue, int line) const;
    /// Null when the element was dropped.
    Element* Place(Element element);
    bool IsFull() const { return elementsLeft_ == 0 || pixelsLeft_ < 0; }
    void BeginGroup(int number);
    void AddHtml(const LayoutCommand& command);
    std::u16string_view Line(int index) const;

    CGenericGump& gump_;
    const std::vector<CUnicodeString>& lines_;
    int page_ = 0;
    Element* group_; ///< Null while the current group does not exist.
    Element* last_ = nullptr;
    int elementsLeft_;
    std::int64_t pixelsLeft_;
};
