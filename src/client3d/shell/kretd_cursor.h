// The mouse cursor of the 3D program, which it draws itself over each frame. Its type follows what the interface
// asks for and where the mouse is: the pointer, the target, the text cursor, or in the world an arrow that points
// from the player to the mouse, near or far. With the option MouseThread the pictures are the cursor art, war-dyed
// and with a second set for peace; without it they are cells of "models\maps\cursors.bmp".
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "base/geometry.h"
#include "pixels/surface.h"
#include "platform/render_device.h"

class ImageTextures;

/// The octant, clockwise from 0 for up, in which the point lies from the centre of a view of that size.
int GetCursorWalkDirection(Point fromCentre);

class KretdCursor {
public:
    static constexpr int kTypes = 46;
    static constexpr int kSecondSet = 23;
    static constexpr int kImages = 39;
    static constexpr int kDecideByPlace = 0;
    static constexpr int kPointer = 17;
    static constexpr int kTarget = 19;
    static constexpr int kText = 21;
    static constexpr int kFirstArt = 24659;

    /// The state, with the pointer asked for.
    KretdCursor();
    ~KretdCursor();
    KretdCursor(const KretdCursor&) = delete;
    KretdCursor& operator=(const KretdCursor&) = delete;

    /// The pictures of the cursor art, and the cells' texture; again on each new device.
    void LoadImages(RenderDevice& device, ImageTextures& images);
    void ReleaseImages();
    void SetEnabled(bool on) { enabled_ = on; }

    /// What the interface asks for: 0 lets the place decide, else 17, 19 or 21.
    void Request(int type) { requested_ = type; }
    /// Chooses the type for the mouse point. `view` is the game view's rectangle on the screen, when there is one.
    void Update(Point mouse, const std::optional<Rect>& view, bool atWar, bool peaceSet);
    int Type() const { return type_; }
    /// Where its picture's top left corner goes for that mouse point.
    Point Corner(Point mouse) const;
    Point Hotspot(int type) const;
    /// The size of the picture drawn for the type now, from the cursor art or from the cells; empty while none is.
    Size ImageSize(bool fromArt) const;

    /// Over everything else, before the frame is presented.
    void Draw(RenderDevice& device, Point mouse, bool fromArt, bool atWar, int facet);

private:
    struct Image {
        PixelBuffer war;   ///< Dyed by the combat colour, for the first set.
        PixelBuffer other; ///< In the colours of hue 50, for facets other than the first outside war.
        Point hotspot;
        std::unique_ptr<DeviceTexture> warTexture;
        std::unique_ptr<DeviceTexture> otherTexture;
    };

    static int ArtOffset(int type);

    std::array<Image, kImages> images_;
    ImageTextures* cellSource_ = nullptr;
    DeviceTexture* cells_ = nullptr;
    int requested_ = kPointer;
    int type_ = -1;
    bool enabled_ = false;
};
