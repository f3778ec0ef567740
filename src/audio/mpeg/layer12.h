// Layers I and II. Each decodes the rest of a frame, from after its header and CRC, into interleaved PCM.
#pragma once

#include "audio/mpeg/bit_stream.h"
#include "audio/mpeg/synthesis.h"

void DecodeLayer1(const FrameHeader& header, BitStream& stream, FloatSynthesis& synthesis, std::int16_t* pcm);
void DecodeLayer2(const FrameHeader& header, BitStream& stream, FloatSynthesis& synthesis, std::int16_t* pcm);
