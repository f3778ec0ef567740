#include "client2d/windows/desktop/desktop_module.h"

#include "client2d/ui/gump_registry.h"
#include "client2d/windows/options/options_gump.h"

DesktopModule::DesktopModule()
{
    GumpRegistry::Get().factories[GumpKind::Options] = [](const GumpRequest&) {
        return std::make_unique<OptionsGump>();
    };
}
