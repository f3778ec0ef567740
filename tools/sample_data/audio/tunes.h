// The sample's own tunes, as notes and as sound.
#pragma once

#include "sample_data/formats/media_files.h"

/// Eight bars in three-four time: the melody on channel 0 and broken chords on channel 1.
std::vector<RawNote> ComposeHarbourWaltz(int beatMs, int transposition = 0);

/// Plucked strings, with MIDI channel 0 to the left and 1 to the right. What would ring past `lengthMs` goes on at the
/// start, so that the result can loop.
RawSound RenderNotes(const std::vector<RawNote>& notes, int lengthMs, int rate, int channels);
