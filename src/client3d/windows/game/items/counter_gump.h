// The resource counter beside a container's window: one line for each kind of resource that lies directly in the
// container, with its picture, its name and how many there are.
#pragma once

#include "client3d/ui/lists.h"
#include "client3d/windows/interface_gump.h"

namespace CounterId {
constexpr int kCounter = 152500;
constexpr int kRows = 152501;
constexpr int kLabel = 30008;
constexpr int kNumber = 152552;
constexpr int kImage = 152553;
} // namespace CounterId

class CInterfaceCounterRow : public CInterfaceGump {
public:
    CInterfaceCounterRow(int w, GraphicId graphic, int hue, int category, MessageId name);

    void OnChildAdded(CElement* child) override;
    void SetCount(std::int64_t count);

    GraphicId graphic = 0;
    int hue = 0;
    int category = 0;
    bool used = false;
    CUnicodeString label;

private:
    void Fill();

    // Found as the row's layout adds them.
    WeakHandle<CElement> caption_;
    WeakHandle<CElement> number_;
    WeakHandle<CElement> image_;
};

/// The label of a resource line: the name without what follows a parenthesis, colons as spaces, each word capitalized.
CUnicodeString MakeResourceLabel(std::u16string_view name);

class CInterfaceCounterGump : public CInterfaceGump {
public:
    /// -1 keeps the definition's width or height.
    CInterfaceCounterGump(Serial container, int w, int h);

    void OnChildAdded(CElement* child) override;
    /// Only while it is shown.
    void Refresh() override;
    void Show() override;
    bool ResizeTo(int w, int h) override;

    /// The lines in their order.
    std::vector<CInterfaceCounterRow*> Rows() const;
    /// The list that holds the lines, found as the layout adds it.
    CBaseList* RowList() const { return rowList_.Get(); }

    Serial containerSerial = 0;
    bool widthOnly = true;

private:
    WeakHandle<CBaseList> rowList_;
};
