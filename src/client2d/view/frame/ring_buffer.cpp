/*
 * Sizes the ring and scrolls it by moving its start, wrapped into the pixel count.
 */
#include "client2d/view/frame/ring_buffer.h"

void RingBuffer::Resize(Size size)
{
    size_ = size;
    pixels_.assign(Count(), 0);
    start_ = 0;
}

void RingBuffer::Scroll(Point by)
{
    const int moved = (start_ - by.x - by.y * size_.width) % Count();
    start_ = moved < 0 ? moved + Count() : moved;
}
