#include "client3d/gumps/desktop/house_builder.h"

#include "client3d/ui/interface_manager.h"

CElement* FindHouseBuilder()
{
    return FindTopLevelGumpById(nullptr, {HouseBuilderId::kBuilder});
}

void KretdHouseDesigner::OpenBuilder()
{
    // The builder's window is not made yet: a customization runs without it.
}

void KretdHouseDesigner::CloseBuilder()
{
    while (CElement* builder = FindHouseBuilder())
        CloseElement(builder);
}

void KretdHouseDesigner::RefreshBuilder()
{
    if (CElement* builder = FindHouseBuilder())
        builder->Refresh();
}

void KretdHouseDesigner::OnComponentPicked(GraphicId /*graphic*/, const FoundComponent& /*found*/)
{
    // Shown by the builder's tabs once they are made.
}
