// Layer III, with what it carries from one frame to the next.
#pragma once

#include "audio/mpeg/layer3_hybrid.h"
#include "audio/mpeg/synthesis.h"

class Layer3Decoder {
public:
    /// Decodes the rest of a frame, from after its header and CRC up to the bit `frameEnd`, into interleaved PCM.
    void DecodeLayer3(const FrameHeader& header, BitStream& stream, std::size_t frameEnd, std::int16_t* pcm);

private:
    void ReadSpectrum(const FrameHeader& header, int granuleIndex, int channel, Spectrum& spectrum);
    std::int16_t* Synthesize(const FrameHeader& header, int granuleIndex, const Spectrum (&spectra)[2],
                             std::int16_t* pcm);

    MainDataReservoir reservoir_;
    Layer3SideInfo sideInfo_;
    Layer3ScaleFactors scaleFactors_[2];
    HybridFilter hybrids_[2];
    FixedSynthesis synthesis_;
};
