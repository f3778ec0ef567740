#include "platform/gl/gl_texture_pages.h"

#include <algorithm>

namespace {

/// Four pictures of 512 texels across, or two of 1,024, side by side.
constexpr int kPageWidth = 2048;
constexpr int kMostPageHeight = 4096;
/// The rows by which a page's storage grows and shrinks.
constexpr int kStorageStep = 64;
/// A picture goes into a taller shelf where it leaves at most this many texels above or below it empty, or the
/// shelf is less than twice its height.
constexpr long kMostLeftEmpty = 64L * 1024;

} // namespace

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
    std::vector<std::pair<int, int>>& taken = shelves_[s].taken;
    taken.insert(std::ranges::lower_bound(taken, std::pair{left, left}), {left, left + size.width});
    used_ += static_cast<long>(size.width) * size.height;
    return Point{left, shelves_[s].top};
}

void PageShelves::Remove(Point at, Size size)
{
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
    for (const auto& page : pages_) {
        if (page && contextAlive_)
            glDeleteTextures(1, &page->name);
    }
}

void TexturePages::SetLargest(Size largest)
{
    largest_ = largest;
}

bool TexturePages::Holds(GLint internal) const
{
    return std::ranges::any_of(pages_, [&](const auto& page) { return page && page->internal == internal; });
}

std::optional<PagePlace> TexturePages::Place(PagedPicture& picture, Size size, GLint internal)
{
    if (!contextAlive_ || size.width > std::min(kPageWidth, largest_.width) ||
        size.height > std::min(kMostPageHeight, largest_.height))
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
    auto page = std::make_unique<Page>(
        Page{0,
             internal,
             {},
             PageShelves(std::min(kPageWidth, largest_.width), std::min(kMostPageHeight, largest_.height)),
             nextSerial_++,
             {},
             {},
             false});
    glGenTextures(1, &page->name);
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
    page.pictures.push_back({&picture, *at});
    page.changed.push_back(&picture);
    Fit(page);
    return PagePlace{p, *at};
}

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
            glDeleteTextures(1, &page.name);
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
    const int most = std::min(kMostPageHeight, largest_.height);
    if (!contextAlive_ || (needed <= page.size.height && needed + kStorageStep * 2 > page.size.height))
        return;
    const Size size{std::min(kPageWidth, largest_.width),
                    std::min((needed + kStorageStep - 1) / kStorageStep * kStorageStep, most)};
    page.size = size;
    glBindTexture(GL_TEXTURE_2D, page.name);
    glTexImage2D(GL_TEXTURE_2D, 0, page.internal, size.width, size.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    page.resend = true;
    page.changed.clear();
    for (const Picture& picture : page.pictures)
        page.changed.push_back(picture.picture);
}

void TexturePages::Bind(std::size_t p)
{
    Page& page = *pages_[p];
    glBindTexture(GL_TEXTURE_2D, page.name);
    for (PagedPicture* changed : page.changed) {
        const auto held =
            std::ranges::find_if(page.pictures, [&](const Picture& known) { return known.picture == changed; });
        if (held != page.pictures.end())
            changed->SendToPage(held->at, page.resend);
    }
    page.changed.clear();
    page.resend = false;
}
