/*
 * Makes the options window known to the gump registry: a factory builds it, and an opener is filed
 * under its art number. The opener reaches the factory through the window kind, so both must be
 * registered.
 */
#include "client2d/windows/desktop/desktop_module.h"

#include "client2d/ui/gump_registry.h"
#include "client2d/windows/options/options_gump.h"
#include "client2d/windows/window_kinds.h"
#include "platform/window.h"

namespace {

CGump* OpenOptions(Serial /*owner*/, GumpArtId /*art*/, const OpenGumpOptions& options)
{
    // If either picture has an empty size, a message appears and the caller gets null.
    if (GetGumpArtSize(kOptionsGumpArt).IsEmpty() || GetGumpArtSize(kOptionsGumpArt + 1).IsEmpty()) {
        ShowMessageBox("Missing ClientCfg GUMP art!", "Error");
        return nullptr;
    }
    return OpenRegisteredGump(WindowKind::Options, {.art = kOptionsGumpArt}, options.parent);
}

} // namespace

void RegisterDesktopOpeners(GumpRegistry& registry)
{
    registry.openers[kOptionsGumpArt] = OpenOptions;
    registry.singles[kOptionsGumpArt] = WindowKind::Options;
}

DesktopModule::DesktopModule()
{
    GumpRegistry& registry = GumpRegistry::Get();
    registry.factories[WindowKind::Options] = [](const GumpRequest&) { return std::make_unique<OptionsGump>(); };
    RegisterDesktopOpeners(registry);
}
