// An open book. A click on an upper corner turns a page, a double click goes to that end of the book.
#pragma once

#include <array>

#include "client2d/ui/window_gump.h"
#include "world/documents/book.h"

class CWritingArea;
class InputControl;

class CBookGump : public CWindowGump {
public:
    explicit CBookGump(const BookHeader& header);

    void SetHeader(const BookHeader& header);
    void SetPage(int number, std::span<const std::u16string> lines);

    void OnEnter() override;
    void OnEscape() override { OnEnter(); }
    void OnTab() override;

protected:
    void Paint(Surface canvas) override;
    void OnClick(Point at) override { TurnAt(at, 2); }
    void OnDoubleClick(Point at) override { TurnAt(at, book_.Header().pageCount + 1); }
    void OnClose() override { book_.Shut(); }

private:
    InputControl& AddTitleField(const Rect& area, std::size_t maxLength);
    void PaintTitlePage(Surface canvas) const;
    void TurnAt(Point at, int pages);
    void ShowSpread();
    void FollowCursor();

    Book book_;
    std::array<CWritingArea*, 2> sides_{}; ///< Left and right.
    InputControl* title_ = nullptr;        ///< Both only in a writable book.
    InputControl* author_ = nullptr;
};
