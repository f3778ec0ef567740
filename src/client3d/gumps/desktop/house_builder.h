// The house builder of the 3D program: the window in which the owner of a customizable house picks pieces, tools
// and floors. The design itself is `CHouseDesign`'s; the window shows it and calls it.
#pragma once

#include "seam/house_design_ui.h"

class CElement;

namespace HouseBuilderId {
constexpr int kBuilder = 160000;
} // namespace HouseBuilderId

/// The open builder, or none.
CElement* FindHouseBuilder();

class KretdHouseDesigner : public HouseDesignUi {
public:
    void OpenBuilder() override;
    void CloseBuilder() override;
    void RefreshBuilder() override;
    void OnComponentPicked(GraphicId graphic, const FoundComponent& found) override;
};
