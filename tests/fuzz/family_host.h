// What receives the packets of the family fuzzer: the core with recording fakes, or one program's interface over it.
#pragma once

#include <memory>

#include "base/byte_reader.h"
#include "base/geometry.h"
#include "support/files/sample_folder.h"

class FamilyHost {
public:
    virtual ~FamilyHost() = default;

    /// As the game server sends it: whole, from its id on.
    virtual void Receive(ByteSpan packet) = 0;
    /// The loop's work between packets: the world's logic, and the windows' tick and drawing where there are windows.
    virtual void Pass() = 0;
    /// After each input: the windows that it opened close, so that every input starts on the same screen and a frame's
    /// cost does not grow with the inputs before it.
    virtual void CloseWindows() {}
    /// How many inputs a core takes before it is made afresh, which bounds what they can pile up.
    virtual int InputsPerCore() const = 0;
};

/// Where each host puts the player: in the sample town, among the test server's objects.
constexpr TilePos kFuzzedHome{1060, 1060, 0};

/// The sample data, with its own copies of the files that an edit server may patch. A base of each host, made first.
struct EditableFolder {
    EditableFolder();

    SampleFolderCopy folder;
};

/// Each host's own file makes it, logged in and in the world.
std::unique_ptr<FamilyHost> MakeFamilyHost();
