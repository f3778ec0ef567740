// The picture of anything that is a piece of static art: map statics, items and the pieces of multis.
#pragma once

#include "client2d/view/views/drawable_view.h"
#include "pixels/art.h"
#include "world/objects/tile_object.h"

class TileView : public DrawableView {
public:
    explicit TileView(const CTileObject& object) : object_(object) {}

    void UpdateScreenRect() override;
    void OnChanged(ObjectChange change) override;
    void Draw(Surface target, const SceneLook& look) const override;
    bool IsPickable(const SceneLook& look) const override;
    bool HitTest(Point point, const SceneLook& look) const override;

private:
    ArtImage GetImage() const;
    /// Whether the transparency circle fades the object.
    bool IsSeeThrough(const SceneLook& look) const;

    const CTileObject& object_;
};
