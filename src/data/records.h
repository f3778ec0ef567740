// Looks records up in the numbered data files. Any number is safe to ask for: a missing record is an empty one.
#pragma once

#include "base/ids.h"
#include "seam/data_file_store.h"

/// The art files hold the land tiles first and the statics from this art id on.
constexpr int kFirstStaticArtId = 0x4000;
/// A sound record no longer than its header has no samples.
constexpr int kSoundHeaderSize = 40;

bool IsDataFilePresent(DataFile file);

/// A lookup through `DataFile::AnimIndex` obeys `SelectNextAnimFile`.
MulRecord GetMulRecord(DataFile index, DataFile data, int number);
/// A map block or an index entry.
ByteSpan GetFixedMulRecord(DataFile file, std::uint32_t number);

MulRecord GetLandArt(int id);
MulRecord GetStaticArt(int id);
MulRecord GetGumpArt(GumpArtId id);

/// Stores a record that the server sent. Spans taken from either file before the call are dead after it.
[[nodiscard]] bool WriteMulRecord(DataFile index, DataFile data, int number, std::int32_t extra, ByteSpan record);

constexpr std::int32_t kRemoveArtMarker = -1;
/// Stores the picture at the start of `art`, or removes the record when `marker` says so. False when the id is outside
/// 0 to 0xFFFF, the picture is cut or the write fails. After true, the caller redraws whatever shows that art.
[[nodiscard]] bool WriteArtRecord(ByteSpan art, int artId, std::int32_t marker, std::int32_t extra);
