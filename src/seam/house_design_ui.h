// The window with which the player customizes a house. It shows `CHouseDesign` and calls it.
#pragma once

#include "base/ids.h"
#include "base/singleton.h"

struct FoundComponent;

class HouseDesignUi : public Singleton<HouseDesignUi> {
public:
    virtual ~HouseDesignUi() = default;

    virtual void OpenBuilder() = 0;
    virtual void CloseBuilder() = 0;
    /// The counts, the player's level, a level's mode or the roof height may have changed.
    virtual void RefreshBuilder() = 0;
    /// The eyedropper has found this piece in the lists.
    virtual void OnComponentPicked(GraphicId graphic, const FoundComponent& found) = 0;
};
