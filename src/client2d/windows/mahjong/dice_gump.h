// A row of dice that can be pushed about inside its parent.
#pragma once

#include "client2d/windows/mahjong/icon_gump.h"

class CDiceGump : public CIconGump {
public:
    /// A double click asks for a roll.
    CDiceGump(Point at, int count, GumpAction roll);

    void SetDie(int index, int value);

protected:
    void Paint(Surface canvas) override;
    void DragTo(Point to) override;
    void OnDoubleClick() override { Notify(roll_); }

private:
    std::vector<int> values_;
    GumpAction roll_;
};
