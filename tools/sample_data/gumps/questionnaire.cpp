// What the test server's own window is made of.
#include "sample_data/gumps/kit.h"

namespace {

void AddQuestionnaireGumps(SampleData& data)
{
    // WithoutHover leaves two pictures, normal and pressed, so "Page 1" takes 9220 and 9221 and
    // stops short of "Page 2" at 9222. A third would collide with it.
    data.AddGumps({
        {108, PaintIcon({44, 44}, "⚖")},
        {208, PaintRadioButtons()},
        {9200, PaintFrame(Finish::Panel)},
        {9220, WithoutHover(PaintButtons({64, 22}, "Page 1"))},
        {9222, WithoutHover(PaintButtons({64, 22}, "Page 2"))},
        {9230, PaintFrame(Finish::DarkField, 4)},
        {9224, WithoutHover(PaintButtons({72, 48}, ""))},
    });
}

const SampleContent kContent(AddQuestionnaireGumps);

} // namespace
