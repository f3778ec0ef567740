// Pictures that share a texture on the card, so that draws that differ only in their picture can go out as one.
// Each picture has a place of its own size in a page; a program that draws from a page finds the picture's nearest
// texel as the sampler would in the picture itself, and reads it at the picture's place. A page's storage is as tall
// as its shelves of places, in steps of 64 rows, and goes with its last picture. It is a buffer of texels of 8 bits a
// channel, row after row, read by a program as a texture of one row: a texel is found by its number alone, with no
// level of smaller pictures to look up for each pixel.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <epoxy/gl.h>

#include "base/geometry.h"

/// Rows of places in a page of a set width. A place goes into the shelf of the least height that holds it with
/// room beside it, or into a new shelf below the others; an empty shelf is taken and cut to the height of what
/// goes into it.
class PageShelves {
public:
    PageShelves(int width, int mostHeight) : width_(width), mostHeight_(mostHeight) {}

    /// Where a rectangle of that size goes; none where the page has no room for it.
    std::optional<Point> Add(Size size);
    /// Gives back the place at `at` of that size; the empty shelves at the bottom go.
    void Remove(Point at, Size size);
    /// The rows down to the bottom of the lowest shelf.
    int Height() const;
    bool IsEmpty() const { return used_ == 0; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        std::vector<std::pair<int, int>> taken; ///< Left and right of each place, from left to right.
    };
    static std::optional<int> RoomIn(const Shelf& shelf, int width);
    std::optional<Point> Take(std::size_t shelf, int left, Size size);

    int width_;
    int mostHeight_;
    long used_ = 0;
    std::vector<Shelf> shelves_;
};

/// Texels in a row of a page, as a paged program counts them.
inline constexpr int kPageRowTexels = 2048;

/// A picture that a page holds.
class PagedPicture {
public:
    /// Sends the texels that the page does not have yet, the picture's first texel at `at`; all of them where
    /// `everything`. The page's buffer is bound to take pixels packed into it, `kPageRowTexels` to a row, and
    /// `scratch` is a texture that the picture may fill and pack from on the active unit.
    virtual void SendToPage(Point at, bool everything, GLuint scratch) = 0;

protected:
    ~PagedPicture() = default;
};

/// Where a picture lies: its page and the place of its first texel.
struct PagePlace {
    std::size_t page = 0;
    Point at;
};

/// The pages of one device.
class TexturePages {
public:
    TexturePages() = default;
    ~TexturePages();
    TexturePages(const TexturePages&) = delete;
    TexturePages& operator=(const TexturePages&) = delete;

    /// The largest texture that the card takes, and the most texels that a texture of a buffer may have.
    void SetLargest(Size largest, long mostBufferTexels);
    /// A place for a picture of that size whose texels the card keeps as `internal`; none where no page has room.
    std::optional<PagePlace> Place(PagedPicture& picture, Size size, GLint internal);
    void Remove(const PagePlace& place, Size size);
    /// The picture has texels to send before the page is next drawn with.
    void Changed(const PagePlace& place);

    Size SizeOf(std::size_t page) const { return pages_[page]->size; }
    /// Tells the pages from each other and from textures, as long as the device lives.
    std::uint64_t SerialOf(std::size_t page) const { return pages_[page]->serial; }
    bool NeedsBind(std::size_t page) const { return !pages_[page]->changed.empty(); }
    /// Whether a page of texels kept as `internal` is there.
    bool Holds(GLint internal) const;
    /// Binds the page on the active unit as a texture of a buffer, after sending what its pictures changed.
    void Bind(std::size_t page);
    /// The context goes: the pages' names are not deleted later.
    void ContextGone() { contextAlive_ = false; }

private:
    struct Picture {
        PagedPicture* picture = nullptr;
        Point at;
    };
    struct Page {
        GLuint name = 0;
        GLuint buffer = 0;
        GLint internal = 0;
        Size size;
        PageShelves shelves;
        std::uint64_t serial = 0;
        std::vector<Picture> pictures;
        std::vector<PagedPicture*> changed;
        bool resend = false; ///< Its storage was made again: every picture sends all of its texels.
    };
    std::optional<PagePlace> PlaceIn(std::size_t page, PagedPicture& picture, Size size);
    std::size_t NewPage(GLint internal);
    /// Makes the page's storage as tall as its shelves, in steps.
    void Fit(Page& page);
    /// The rows that a page may have.
    int MostHeight() const;
    void Delete(const Page& page) const;

    bool contextAlive_ = true;
    Size largest_{1024, 1024};
    long mostBufferTexels_ = 65536;
    GLuint scratch_ = 0; ///< What pictures are packed into pages from.
    std::uint64_t nextSerial_ = std::uint64_t{1} << 63;
    std::vector<std::unique_ptr<Page>> pages_;
};
