// A folder of the test's own, removed with everything in it afterwards.
#pragma once

#include <optional>

#include "base/byte_reader.h"

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const;

    void Write(std::string_view name, ByteSpan content) const;
    void Write(std::string_view name, std::string_view text) const { Write(name, AsBytes(text)); }
    /// Empty when there is no such file.
    std::string Read(std::string_view name) const;

private:
    std::string path_;
};

/// Sets an environment variable for a scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

/// Keeps a test away from the real user's registry, locks, language, display and sound.
struct PrivateUser {
    TempFolder home;
    ScopedVariable config{"XDG_CONFIG_HOME", home / "config"};
    ScopedVariable runtime{"XDG_RUNTIME_DIR", home / "run"};
    ScopedVariable locale{"LC_ALL", "C"};
    ScopedVariable video{"SDL_VIDEODRIVER", "dummy"};
    ScopedVariable audio{"SDL_AUDIODRIVER", "dummy"};
};
