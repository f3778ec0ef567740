#include <algorithm>

#include "client3d/shell/window_families.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/windows/interface_gump.h"
#include "data/file_manager.h"
#include "fuzz/readers.h"

namespace {

constexpr std::size_t kMaxSeedSize = 6000;

/// Reads the bytes as a definition file and lays every definition out into a window of its own.
void ReadInterfaceDefinitions(std::uint32_t, ByteSpan file)
{
    InterfaceState state;
    RegisterWindowFamilies(state.registry);
    ParseInterfaceDefs(file, state.definitions);
    std::vector<CUnicodeString> names;
    for (const InterfaceDefinition& definition : state.definitions.All())
        names.push_back(definition.name);
    for (const CUnicodeString& name : names) {
        auto* gump = OpenOnDesktop<CInterfaceGump>();
        BuildFromInterfaceDef(gump, name, 0, 0);
        CloseElement(gump);
        FreeClosedElements();
    }
    ShutdownInterfaceManager();
}

} // namespace

Reader MakeInterfaceDefinitionReader()
{
    Bytes file = FileManager::readWholeFile("intrface.def").value();
    file.resize(std::min(file.size(), kMaxSeedSize));
    return {"interface definitions", ReadInterfaceDefinitions, {{0, file}}};
}
