// Windows whose whole content the server describes.
#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "base/singleton.h"
#include "base/text.h"

struct ServerGump {
    Serial serial = 0;        ///< 0: it is never answered.
    std::uint32_t gumpId = 0; ///< Its kind, as the server knows it.
    Point at;
    std::string layout; ///< See net/gump_layout.h.
    std::vector<CUnicodeString> lines;
};

class ServerGumpUi : public Singleton<ServerGumpUi> {
public:
    virtual ~ServerGumpUi() = default;

    virtual void OpenServerGump(const ServerGump& gump) = 0;
    /// Every window of that kind goes, without an answer.
    virtual void CloseGenericGumpsById(std::uint32_t gumpId) = 0;
};
