/*
 * Stands before another InterfaceDisplay and holds back buffers without a visible pixel; all other
 * calls go straight through. The last finding for each owner is kept in blank_, so an unchanged
 * buffer is not scanned again.
 */
#include "client3d/shell/visible_buffers.h"

namespace {

bool IsBlank(Surface pixels)
{
    // An empty area counts as blank, and the first visible pixel ends the scan.
    const Rect area = pixels.Clip();
    for (int row = area.top; row < area.bottom; ++row) {
        const Pixel* line = pixels.Address({area.left, row});
        for (int column = 0; column < area.Width(); ++column)
            if (line[column] != kTransparent)
                return false;
    }
    return true;
}

} // namespace

void VisibleBuffersOnly::Show(const ShownBuffer& shown)
{
    const auto known = blank_.find(shown.owner);
    const bool wasBlank = known != blank_.end() && known->second;
    const bool blank = known == blank_.end() || shown.changed ? IsBlank(shown.pixels) : wasBlank;
    blank_[shown.owner] = blank;
    if (blank)
        return;
    // Pixels that changed while they were kept back have not reached the device yet.
    ShownBuffer passed = shown;
    passed.changed = shown.changed || wasBlank;
    shown_.Show(passed);
}

void VisibleBuffersOnly::Forget(const CElement& owner)
{
    // Erased with its owner, so that a later element at the same address is scanned afresh.
    blank_.erase(&owner);
    shown_.Forget(owner);
}
