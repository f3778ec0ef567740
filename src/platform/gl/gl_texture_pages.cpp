/*
 * Packs pictures into shared textures on the card and sends their texels only when a page is
 * bound. TexturePages::Place asks the PageShelves of the pages with the same `internal` for a
 * rectangle, opens a new page where none has room, and queues the picture in the page's `changed`
 * list; Fit then sizes the buffer to the shelves. Changed queues a picture again, and Bind empties
 * the queue through SendToPage. Remove gives the rectangle back and drops the page with its last
 * picture. A page is known by its index in `pages_`, so emptied slots stay and are reused.
 */
#include "platform/gl/gl_texture_pages.h"

#include <algorithm>

namespace {

constexpr int kMostPageHeight = 4096;
/// The rows by which a page's storage grows and shrinks.
constexpr int kStorageStep = 64;
/// A picture goes into a taller shelf where it leaves at most this many texels above or below it empty, or the
/// shelf is less than twice its height.
constexpr long kMostLeftEmpty = 64L * 1024;

} // namespace

// Takes the first gap that is wide enough, else the end of the last place, which the caller must
// still check against the page's width. With places 0 to 100 and 150 to 200, a width of 50 gets
// 100 and a width of 60 gets 200.
std::optional<int> PageShelves::RoomIn(const Shelf& shelf, int width)
{
    int left = 0;
    for (const auto& [from, to] : shelf.taken) {
        if (from - left >= width)
            return left;
        left = to;
    }
    return left;
}

std::optional<Point> PageShelves::Add(Size size)
{
    if (size.IsEmpty() || size.width > width_ || size.height > mostHeight_)
        return std::nullopt;
    std::optional<std::size_t> best;
    int bestLeft = 0;
    for (std::size_t s = 0; s < shelves_.size(); ++s) {
        const Shelf& shelf = shelves_[s];
        // A picture of 100 by 20 would leave 44 * 100 = 4400 texels empty in a shelf of 64 rows
        // and may go there; one of 2048 by 20 would leave 90112, over the 65536 allowed, and
        // passes it by. An empty shelf is exempt, since Take cuts it down to the picture.
        const long leftEmpty = static_cast<long>(shelf.height - size.height) * size.width;
        const bool empty = shelf.taken.empty();
        if (shelf.height < size.height || (!empty && shelf.height >= 2 * size.height && leftEmpty > kMostLeftEmpty) ||
            (best && shelves_[*best].height <= shelf.height))
            continue;
        const std::optional<int> left = RoomIn(shelf, size.width);
        if (left && *left + size.width <= width_) {
            best = s;
            bestLeft = *left;
        }
    }
    if (best)
        return Take(*best, bestLeft, size);
    // The shelves lie against each other without gaps, so a new one starts at the current height.
    const int top = Height();
    if (top + size.height > mostHeight_)
        return std::nullopt;
    shelves_.push_back({top, size.height, {}});
    return Take(shelves_.size() - 1, 0, size);
}

std::optional<Point> PageShelves::Take(std::size_t s, int left, Size size)
{
    Shelf& shelf = shelves_[s];
    if (shelf.taken.empty() && shelf.height > size.height) {
        // The rest of an empty shelf stays a shelf of its own below.
        const Shelf rest{shelf.top + size.height, shelf.height - size.height, {}};
        shelf.height = size.height;
        shelves_.insert(shelves_.begin() + static_cast<std::ptrdiff_t>(s) + 1, rest);
    }
    // Looked up again, because the insertion above may have moved the shelves and left `shelf`
    // dangling.
    std::vector<std::pair<int, int>>& taken = shelves_[s].taken;
    // RoomIn walks the places from left to right, so the new one goes in at its sorted position.
    taken.insert(std::ranges::lower_bound(taken, std::pair{left, left}), {left, left + size.width});
    used_ += static_cast<long>(size.width) * size.height;
    return Point{left, shelves_[s].top};
}

void PageShelves::Remove(Point at, Size size)
{
    // A shelf has at least one row, so no two share a top, and cutting or merging does not move
    // the top of a shelf in use.
    const auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.top == at.y; });
    if (shelf == shelves_.end())
        return;
    const auto place = std::ranges::find(shelf->taken, std::pair{at.x, at.x + size.width});
    if (place == shelf->taken.end())
        return;
    shelf->taken.erase(place);
    used_ -= static_cast<long>(size.width) * size.height;
    // Empty shelves side by side are one.
    for (std::size_t s = 0; s + 1 < shelves_.size();) {
        // `s` stays after a merge, so that a third empty shelf joins as well; one pop at the end
        // is then enough.
        if (shelves_[s].taken.empty() && shelves_[s + 1].taken.empty()) {
            shelves_[s].height += shelves_[s + 1].height;
            shelves_.erase(shelves_.begin() + static_cast<std::ptrdiff_t>(s) + 1);
        } else {
            ++s;
        }
    }
    if (!shelves_.empty() && shelves_.back().taken.empty())
        shelves_.pop_back();
}

int PageShelves::Height() const
{
    return shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
}

TexturePages::~TexturePages()
{
    if (!contextAlive_)
        return;
    for (const auto& page : pages_) {
        if (page)
            Delete(*page);
    }
    if (scratch_ != 0)
        glDeleteTextures(1, &scratch_);
}

void TexturePages::Delete(const Page& page) const
{
    glDeleteTextures(1, &page.name);
    glDeleteBuffers(1, &page.buffer);
}

// Call this before the first Place: a page's shelves keep the bounds they were made with, while
// Fit uses the current ones.
void TexturePages::SetLargest(Size largest, long mostBufferTexels)
{
    largest_ = largest;
    mostBufferTexels_ = mostBufferTexels;
}

int TexturePages::MostHeight() const
{
    // The starting values give 65536 / 2048 = 32 rows, the least of 4096, 1024 and 32.
    const long rows = mostBufferTexels_ / kPageRowTexels;
    return static_cast<int>(std::min<long>({kMostPageHeight, largest_.height, rows}));
}

bool TexturePages::Holds(GLint internal) const
{
    return std::ranges::any_of(pages_, [&](const auto& page) { return page && page->internal == internal; });
}

// The page keeps the address of `picture`, so the picture must stay where it is until Remove.
// `internal` only selects the page: Fit makes the storage GL_RGBA8 whatever it is.
std::optional<PagePlace> TexturePages::Place(PagedPicture& picture, Size size, GLint internal)
{
    if (!contextAlive_ || size.width > std::min(kPageRowTexels, largest_.width) || size.height > MostHeight())
        return std::nullopt;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        if (pages_[p] && pages_[p]->internal == internal) {
            if (std::optional<PagePlace> place = PlaceIn(p, picture, size))
                return place;
        }
    }
    return PlaceIn(NewPage(internal), picture, size);
}

std::size_t TexturePages::NewPage(GLint internal)
{
    auto page = std::make_unique<Page>(Page{0,
                                            0,
                                            internal,
                                            {},
                                            PageShelves(std::min(kPageRowTexels, largest_.width), MostHeight()),
                                            nextSerial_++,
                                            {},
                                            {},
                                            false});
    glGenTextures(1, &page->name);
    glGenBuffers(1, &page->buffer);
    // Slots are never erased, so that the index in every PagePlace stays valid; the serial tells
    // the new page from the slot's earlier one.
    const auto free = std::ranges::find_if(pages_, [](const auto& held) { return held == nullptr; });
    if (free != pages_.end()) {
        *free = std::move(page);
        return static_cast<std::size_t>(free - pages_.begin());
    }
    pages_.push_back(std::move(page));
    return pages_.size() - 1;
}

std::optional<PagePlace> TexturePages::PlaceIn(std::size_t p, PagedPicture& picture, Size size)
{
    Page& page = *pages_[p];
    const std::optional<Point> at = page.shelves.Add(size);
    if (!at)
        return std::nullopt;
    // Both lists are filled before Fit, which on new storage builds `changed` again from
    // `pictures`; queued after it, the picture could be there twice.
    page.pictures.push_back({&picture, *at});
    page.changed.push_back(&picture);
    Fit(page);
    return PagePlace{p, *at};
}

// `size` must be the one given to Place, since the shelf finds the place by its left and right
// edges.
void TexturePages::Remove(const PagePlace& place, Size size)
{
    if (place.page >= pages_.size() || !pages_[place.page])
        return;
    Page& page = *pages_[place.page];
    page.shelves.Remove(place.at, size);
    const auto held = std::ranges::find_if(page.pictures, [&](const Picture& p) { return p.at == place.at; });
    if (held != page.pictures.end()) {
        std::erase(page.changed, held->picture);
        page.pictures.erase(held);
    }
    if (page.shelves.IsEmpty()) {
        if (contextAlive_)
            Delete(page);
        pages_[place.page].reset();
        return;
    }
    Fit(page);
}

void TexturePages::Changed(const PagePlace& place)
{
    Page& page = *pages_[place.page];
    const auto held = std::ranges::find_if(page.pictures, [&](const Picture& p) { return p.at == place.at; });
    if (held != page.pictures.end() && std::ranges::find(page.changed, held->picture) == page.changed.end())
        page.changed.push_back(held->picture);
}

void TexturePages::Fit(Page& page)
{
    // Made again in steps, since every picture is sent again each time, and cut down only once well over.
    const int needed = page.shelves.Height();
    // A need of 100 rows gives 128, and 129 gives 192; those 192 are cut only once 64 or fewer are
    // needed.
    if (!contextAlive_ || (needed <= page.size.height && needed + kStorageStep * 2 > page.size.height))
        return;
    const Size size{kPageRowTexels, std::min((needed + kStorageStep - 1) / kStorageStep * kStorageStep, MostHeight())};
    page.size = size;
    glBindBuffer(GL_TEXTURE_BUFFER, page.buffer);
    glBufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(size.width) * size.height * 4, nullptr, GL_STATIC_DRAW);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    // The page's texture stays bound on the active unit, so Place and Remove can change that
    // binding.
    glBindTexture(GL_TEXTURE_BUFFER, page.name);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA8, page.buffer);
    // The new storage has undefined texels, so unchanged pictures must be sent as well.
    page.resend = true;
    page.changed.clear();
    for (const Picture& picture : page.pictures)
        page.changed.push_back(picture.picture);
}

void TexturePages::Bind(std::size_t p)
{
    Page& page = *pages_[p];
    glBindTexture(GL_TEXTURE_BUFFER, page.name);
    if (page.changed.empty())
        return;
    if (scratch_ == 0)
        glGenTextures(1, &scratch_);
    // While this buffer is bound, pixels read from GL land in it. Both pack settings are put back
    // below, or later reads elsewhere would be laid out and stored as if for a page.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, page.buffer);
    glPixelStorei(GL_PACK_ROW_LENGTH, kPageRowTexels);
    for (PagedPicture* changed : page.changed) {
        const auto held =
            std::ranges::find_if(page.pictures, [&](const Picture& known) { return known.picture == changed; });
        if (held != page.pictures.end())
            changed->SendToPage(held->at, page.resend, scratch_);
    }
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    page.changed.clear();
    page.resend = false;
}
