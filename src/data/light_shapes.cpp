/*
 * Looks a light shape up through a 12-byte index entry, which holds the offset, the length and a
 * 16-bit width and height, and gives a span into the mapped picture file.
 */
#include "data/light_shapes.h"

#include "data/file_manager.h"

LightShapes::LightShapes() : index(GetDataFilePath("lightidx.mul")), images(GetDataFilePath("light.mul"))
{
    index.Map(true);
    images.Map(true);
}

LightShape GetLightShape(int number)
{
    constexpr int kEntrySize = 12;
    if (number < 0 || number >= kLightShapeCount)
        return {};
    ByteReader entry(LightShapes::Get().index.Data());
    entry.Seek(number * kEntrySize);
    ByteReader image(LightShapes::Get().images.Data());
    image.Seek(entry.U32());
    entry.Skip(4); // The length, which the size repeats.
    const Size size{entry.U16(), entry.U16()};
    const ByteSpan intensities = image.Take(std::size_t{1} * size.width * size.height);
    // Both readers are checked once, after all reads, so a cut anywhere gives the empty shape.
    return entry.Ok() && image.Ok() ? LightShape{size, intensities} : LightShape{};
}
