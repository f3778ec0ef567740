// The pictures of the object windows of the 3D program that the 2D program's windows do not have.
#include "sample_data/gumps/kit.h"
#include "sample_data/sample_data.h"

namespace {

void AddItemWindowArt(SampleData& data)
{
    // The radio buttons of the string picker: off, pressed, hovered, then chosen; 9720 and 9723 are the mahjong
    // table's check boxes.
    const Paintings boxes = PaintCheckBoxes(20);
    data.AddGumps({
        {9721, boxes[0].Lit(0.8F)},
        {9722, boxes[0].Lit(1.2F)},
        {9724, boxes[1].Lit(0.8F)},
        {9725, boxes[1].Lit(1.2F)},
    });
}

const SampleContent kContent(AddItemWindowArt);

} // namespace
