/*
 * Rolls the credit lines up the screen on two pages stacked one above the other. Each Animate call
 * moves the pages and `position`, the screen height of the first line, by the same step. When the
 * upper page has scrolled off, it goes below the other and DrawLinesInto fills it from `position`.
 * Input only sets `finished`, and the next Animate closes the element.
 */
#include "client3d/windows/login/credits_roll.h"

#include <algorithm>
#include <cmath>

#include "pixels/unicode_text.h"
#include "platform/clock.h"
#include "session/login/credits.h"

namespace {

constexpr int kEdgeGap = 5;
constexpr int kLongestStep = 20;
constexpr int kLongStep = 19;

float NowSeconds()
{
    return static_cast<float>(GetTimeMs()) * 0.001F;
}

} // namespace

CCreditsElement::CCreditsElement(int atX, int atY, int w, int h) : CDecoration(atX, atY, 0, 0)
{
    description = "element : credits";
    width = w;
    height = h;
    CreateBuffer();
    position = static_cast<float>(height + kEdgeGap);
    auto* top = Adopt(std::make_unique<CDecorationBlank>(0, -kPageOffset, width, height));
    topPage = top;
    auto* bottom = Adopt(std::make_unique<CDecorationBlank>(0, 0, width, height));
    bottomPage = bottom;
    for (const CreditLine& line : LoadCredits().lines) {
        const ScopedUnicodeFont font;
        SelectUnicodeFont(line.style.font);
        const TextExtent extent = MeasureUnicodeLine(line.text);
        // A line that measures no height takes that of an M, so a blank line still keeps its row.
        const int lineHeight = extent.height > 0 ? extent.height : MeasureUnicodeLine(u"M").height;
        lines.push_back({line.text, line.style.colour, line.style.font, extent.width, std::max(lineHeight, 1)});
    }
    // Taken after the lines are measured, so that loading does not count towards the first step.
    lastTime = NowSeconds();
    keys.Take(this);
    SetExclusiveDrawElement(this);
    SetContainer(nullptr);
}

void CCreditsElement::Animate()
{
    if (finished) {
        CloseElement(this);
        return;
    }
    // Once every line is in a page, the roll ends when the last one has passed the top of the screen.
    finished = allDrawn && position + static_cast<float>(RollHeight()) < 0;
    if (finished) {
        CloseElement(this);
        return;
    }
    const float now = NowSeconds();
    int step = static_cast<int>((now - lastTime) * kSpeed);
    // At 60 pixels a second, 0.1 s gives 6 pixels; a frame too short for one pixel still moves
    // one, and 0.5 s gives 20 instead of 30.
    step = std::max(step, 1);
    if (step > kLongStep)
        step = kLongestStep;
    lastTime = now;
    position -= static_cast<float>(step);
    if (!std::isfinite(position))
        position = static_cast<float>(height + 40);
    CDecorationBlank* top = topPage.Get();
    CDecorationBlank* bottom = bottomPage.Get();
    if (top == nullptr || bottom == nullptr)
        return;
    top->y -= step;
    bottom->y -= step;
    // Steps rarely land exactly on the page boundary: a lower page at 5 moved by 7 is put back
    // from -2 to 0, so the equality test below holds. The starting places make this happen on the
    // first frame, which draws the first lines.
    if (top->y < -kPageOffset || bottom->y < 0) {
        top->y = -kPageOffset;
        bottom->y = 0;
    }
    if (top->y == -kPageOffset && bottom->y == 0) {
        // The page that has scrolled off comes round below and takes the next lines.
        top->y = kPageOffset;
        topPage = bottom;
        bottomPage = top;
        top->ClearBuffer();
        if (top->Buffer().IsEmpty())
            top->CreateBuffer();
        DrawLinesInto(*top);
    }
    Invalidate();
    CElement::Animate();
}

void CCreditsElement::OnClosing()
{
    keys.GiveBack(this);
    CDecoration::OnClosing();
}

int CCreditsElement::RollHeight() const
{
    return lines.empty() ? 0 : static_cast<int>(lines.size()) * lines.back().height;
}

void CCreditsElement::DrawLinesInto(CDecorationBlank& page)
{
    const ScopedUnicodeFont saved;
    std::size_t index = 0;
    for (; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const int lineY = static_cast<int>(index) * line.height + static_cast<int>(position);
        // A line cut by the previous page's bottom edge is drawn again here: with height 480 and
        // lines of 20, one at 470 lands at -10 and shows its lower half.
        if (lineY < height - line.height)
            continue;
        if (lineY > 2 * height)
            break;
        SelectUnicodeFont(line.font);
        DrawUnicodeText(page.Pixels(), {(width - line.width) / 2, lineY - kPageOffset}, line.text,
                        static_cast<Pixel>(line.colour | 0x8888));
    }
    page.drawn = false;
    page.Invalidate();
    if (lines.empty() || index + 1 >= lines.size())
        allDrawn = true;
}
