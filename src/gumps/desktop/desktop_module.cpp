/*
 * Registers a factory that makes a new options window whatever the request contains.
 */
#include "gumps/desktop/desktop_module.h"

#include "gump/gump_registry.h"
#include "gumps/options/options_gump.h"

DesktopModule::DesktopModule()
{
    GumpRegistry::Get().factories[GumpKind::Options] = [](const GumpRequest&) {
        return std::make_unique<OptionsGump>();
    };
}
