// The pictures of statics and items, drawn straight from their records. Reads end with the record, writes with the
// target.
#pragma once

#include "pixels/pixel_op.h"

/// A view of a run-length art record. It is false, and has no size, when the record is missing or lacks its row table.
class ArtImage {
public:
    ArtImage() = default;
    explicit ArtImage(ByteSpan record);

    explicit operator bool() const { return words_.Count() != 0; }
    Size GetSize() const { return size_; }

    /// Calls `visit(column, run)` for each run of a row from 0 to height - 1, left to right, while it answers true.
    template <class Visitor>
    void ForEachRun(int row, Visitor visit) const
    {
        const std::ptrdiff_t end = words_.Count();
        std::ptrdiff_t pixels = kHeaderWords + size_.height + words_[kHeaderWords + row] + 2;
        for (int column = 0; pixels <= end;) {
            const int count = words_[pixels - 1];
            if (count == 0 || pixels + count > end)
                return;
            column += words_[pixels - 2];
            if (!visit(column, words_.Part(pixels, count)))
                return;
            pixels += count + 2;
            column += count;
        }
    }

    /// Calls `draw(at, run)` for the parts of the runs that lie in `clip` when the top left corner is at `origin`.
    template <class Drawer>
    void ForEachVisibleRun(Point origin, const Rect& clip, Drawer draw) const
    {
        const Rect visible = clip.Intersect(Rect::At(origin, size_)).Moved(-origin);
        if (visible.IsEmpty())
            return;
        for (int row = visible.top; row < visible.bottom; ++row) {
            ForEachRun(row, [&](int column, PixelRun run) {
                const int first = std::max(column, visible.left);
                const int end = std::min(column + run.Count(), visible.right);
                if (first < end)
                    draw(origin + Point{first, row}, run.Part(first - column, end - first));
                return end < visible.right;
            });
        }
    }

private:
    static constexpr int kHeaderWords = 4;

    PixelRun words_;
    Size size_;
};

/// The picture of a static graphic, counted from 0. Any number is safe.
ArtImage GetArtImage(int graphic);

/// Transparent outside the picture and between its runs.
Pixel GetArtPixel(const ArtImage& image, Point at);

/// Draws the picture with its top left corner at `at`. To clip further, pass `target.Clipped(area)`.
void BlitArt(Surface target, Point at, const ArtImage& image, const PixelOp& op);
