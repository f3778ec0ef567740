// The packets in which a server describes its objects and lets them speak.
#pragma once

#include "net/packet_buffer.h"
#include "net/requests/text_requests.h"
#include "test_server/scene/scene_object.h"

PacketBuffer BuildLoginConfirm(const SceneObject& player);
PacketBuffer BuildPlayerUpdate(const SceneObject& player);

// The equipment may be empty, but must hold no null pointers.
PacketBuffer BuildMobileIncoming(const SceneObject& mobile, std::span<SceneObject* const> equipment);
PacketBuffer BuildMobileMove(const SceneObject& mobile);
// For an item on the ground: this packet names no parent, while those for worn and contained items
// do.
PacketBuffer BuildWorldItem(const SceneObject& item);
PacketBuffer BuildWornItem(const SceneObject& item);
PacketBuffer BuildContainerItem(const SceneObject& item);
// Each entry names its own parent, and an empty list gives a packet with a count of 0.
PacketBuffer BuildContainerContents(std::span<SceneObject* const> items);

PacketBuffer BuildAsciiSpeech(const SceneObject& speaker, SpeechStyle style, std::string_view text);
PacketBuffer BuildUnicodeSpeech(const SceneObject& speaker, SpeechStyle style, std::string_view languageCode,
                                std::u16string_view text);
