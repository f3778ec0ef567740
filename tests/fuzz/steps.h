// An input of the packet fuzzer: what the server sends and what the player does, in order.
#pragma once

#include <memory>
#include <vector>

#include "base/byte_reader.h"
#include "platform/input.h"

class SampleFolderCopy;

/// Any bytes are a valid step: a missing field is 0.
struct Step {
    enum class Kind : std::uint8_t {
        Packet,      ///< The id and the body. The length is made to fit.
        Wait,        ///< The clock jumps by so many tenths of a second.
        Click,       ///< Window from the front, x and y in 256ths of it, right button.
        DoubleClick, ///< The same.
        Drag,        ///< Two such places.
        Key,         ///< Key and modifiers.
        Type,        ///< Characters.
        Use,         ///< The serial of an object to double-click.
        Edit,        ///< The client takes its server for an edit server from now on.
        StopLogin,   ///< As the first step of a run: how many login screens to pass.
        Count,
    };

    Kind kind = Kind::Packet;
    Bytes data;
};

using Steps = std::vector<Step>;

Steps ParseSteps(ByteSpan input);
/// Inputs can be joined end to end.
Bytes WriteSteps(const Steps& steps);

/// The packet that a packet step sends, its length made to fit; nothing for an id without a length.
Bytes FramePacket(const Step& step);
/// The step that sends this whole packet.
Step MakePacketStep(ByteSpan packet);

/// A program as the steps play it: each packet fuzzer gives its own, logged in against the test server on a set clock.
class FuzzedProgram {
public:
    /// The clock moves on by so much between the passes of a gesture.
    explicit FuzzedProgram(Ticks passTime) : passTime(passTime) {}
    virtual ~FuzzedProgram() = default;
    FuzzedProgram(const FuzzedProgram&) = delete;
    FuzzedProgram& operator=(const FuzzedProgram&) = delete;

    /// False once the program has ended or lost its server: steps then do nothing.
    virtual bool CanPlay() = 0;
    /// The password and so many of the login screens after it.
    virtual void PassLoginScreens(int count) = 0;
    /// All the way, with the first character into the world.
    virtual void EnterTheWorld() = 0;

    /// The clock jumps by so much, then the program and the server make one pass each.
    virtual void RunPass(Ticks elapsed) = 0;
    /// Passes until the time has passed.
    virtual void Wait(Ticks duration) = 0;
    /// A bare event, as the window gives it, for the next pass.
    virtual void Post(const InputEvent& event) = 0;
    /// A place in one of the windows shown, counted from the front, chosen by the step's next bytes: blind points
    /// would seldom hit a small window.
    virtual Point ReadPlace(ByteReader& step) = 0;
    /// The gestures as the program's own tests make them, each with its passes.
    virtual void MoveMouse(Point at) = 0;
    virtual void Drag(Point from, Point to) = 0;
    virtual void PressKey(Key key, KeyModifiers modifiers) = 0;
    /// As the game server sends it.
    virtual void ReceivePacket(ByteSpan packet) = 0;

    const Ticks passTime;
};

/// A new copy of the program that the packet fuzzer plays, not yet started: each fuzzer's own file makes it.
std::unique_ptr<FuzzedProgram> MakeFuzzedProgram();

/// Of the program's own files, those that an edit server may patch: each fuzzed program keeps its own copies.
void DetachEditedFiles(const SampleFolderCopy& folder);

/// Nothing happens once the program has ended or lost its server.
void PlayStep(FuzzedProgram& program, const Step& step);
