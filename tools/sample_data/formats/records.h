// Encodes the records of the indexed files: pictures, animations, lights, sounds, multis and skills.
#pragma once

#include "base/geometry.h"
#include "base/ids.h"
#include "sample_data/formats/indexed_file.h"

/// Pixels row by row; 0 is transparent.
struct RawPicture {
    Size size;
    std::vector<Pixel> pixels;

    static RawPicture Filled(Size size, Pixel colour)
    {
        return {size, std::vector<Pixel>(static_cast<std::size_t>(size.width) * size.height, colour)};
    }
    Pixel At(int x, int y) const { return pixels[y * size.width + x]; }
    Pixel& At(int x, int y) { return pixels[y * size.width + x]; }
};

constexpr int kStaticArtRecordBase = 0x4000; ///< In art.mul the statics follow the land tiles.
constexpr int kLandArtSide = 44;

/// Takes the diamond out of a picture of 44 x 44.
IndexedRecord EncodeLandArt(const RawPicture& picture);
IndexedRecord EncodeStaticArt(const RawPicture& picture);
IndexedRecord EncodeGumpArt(const RawPicture& picture);
/// Of 64 x 64 or 128 x 128.
IndexedRecord EncodeTexture(const RawPicture& picture);

struct RawFrame {
    RawPicture picture;
    Point anchor; ///< The point of the picture that stands on the mobile's place.
};

/// One action in one direction. The 256 commonest colours make the palette; the others take their nearest.
IndexedRecord EncodeAnimation(const std::vector<RawFrame>& frames);
/// The record number in anim.idx; the body's number tells whether it has 22, 13 or 35 actions.
int AnimationRecordNumber(BodyId body, int action, int storedDirection);

/// Intensities from 0 to 31, row by row.
IndexedRecord EncodeLight(Size size, ByteSpan intensities);

constexpr int kSoundRecordRate = 22048;
IndexedRecord EncodeSound(std::string_view name, std::span<const std::int16_t> samples);

struct RawMultiPiece {
    GraphicId graphic = 0;
    TilePos offset;
    bool visible = true;
};

/// The first piece stands for the multi item itself.
IndexedRecord EncodeMulti(const std::vector<RawMultiPiece>& pieces);

/// A flag byte, then the name and its zero.
IndexedRecord EncodeSkill(std::string_view name, bool hasAction);
