#include "fuzz/confinement.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <zlib.h>

#include "platform/socket.h"

namespace {

/// Off between inputs, when the fuzzer itself writes its corpus.
bool confined = false;

/// What the fuzzer writes to the working folder when an input fails, which it does before the confinement ends.
constexpr std::string_view kFuzzerReports[] = {"crash-", "leak-", "timeout-", "oom-", "slow-unit-"};

bool IsFuzzerReport(const std::filesystem::path& target)
{
    std::error_code error;
    const std::string name = target.filename();
    return target.parent_path() == std::filesystem::current_path(error) &&
           std::ranges::any_of(kFuzzerReports, [&name](std::string_view prefix) { return name.starts_with(prefix); });
}

/// A rename replaces a link in the last place of the path, where a write goes through it.
void CheckWrite(const char* path, bool throughLink = true)
{
    if (!confined)
        return;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::filesystem::path target =
        throughLink ? std::filesystem::weakly_canonical(absolute, error)
                    : std::filesystem::weakly_canonical(absolute.parent_path(), error) / absolute.filename();
    const std::string allowed = std::filesystem::canonical(std::filesystem::temp_directory_path()) / "";
    // A path that the system cannot follow cannot be written either.
    if (!error && !target.string().starts_with(allowed) && !IsFuzzerReport(target)) {
        std::fprintf(stderr, "A write outside the player's and the data folders: %s\n", path);
        std::abort();
    }
}

bool IsLoopback(const sockaddr* address)
{
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) == kLoopbackAddress;
}

int Refuse()
{
    errno = EPERM;
    return -1;
}

} // namespace

Confinement::Confinement()
{
    confined = true;
}

Confinement::~Confinement()
{
    confined = false;
}

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the linker chooses these names.
extern "C" {

decltype(open) __real_open;
decltype(fopen) __real_fopen;
decltype(rename) __real_rename;
decltype(connect) __real_connect;
decltype(sendto) __real_sendto;
decltype(getaddrinfo) __real_getaddrinfo;
decltype(uncompress) __real_uncompress;

int __wrap_open(const char* path, int flags, mode_t mode)
{
    if ((flags & O_ACCMODE) != O_RDONLY)
        CheckWrite(path);
    return __real_open(path, flags, mode);
}

FILE* __wrap_fopen(const char* path, const char* mode)
{
    if (std::strpbrk(mode, "wa+") != nullptr)
        CheckWrite(path);
    return __real_fopen(path, mode);
}

int __wrap_rename(const char* from, const char* to)
{
    CheckWrite(from, false);
    CheckWrite(to, false);
    return __real_rename(from, to);
}

int __wrap_connect(int socket, const sockaddr* address, socklen_t size)
{
    return IsLoopback(address) ? __real_connect(socket, address, size) : Refuse();
}

ssize_t __wrap_sendto(int socket, const void* bytes, size_t count, int flags, const sockaddr* address, socklen_t size)
{
    return IsLoopback(address) ? __real_sendto(socket, bytes, count, flags, address, size) : Refuse();
}

int __wrap_getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** found)
{
    addrinfo numeric = *hints;
    numeric.ai_flags |= AI_NUMERICHOST;
    return __real_getaddrinfo(host, service, &numeric, found);
}

pid_t __wrap_fork()
{
    return Refuse();
}

int __wrap_kill(pid_t, int)
{
    return Refuse();
}

/// Waiting for the disk would be most of the run.
int __wrap_fdatasync(int)
{
    return 0;
}

/// Hardly any mutation of packed bytes still unpacks, so those that do not are taken as what they pack.
int __wrap_uncompress(Bytef* bytes, uLongf* size, const Bytef* packed, uLong packedSize)
{
    const uLongf room = *size;
    if (__real_uncompress(bytes, size, packed, packedSize) != Z_OK) {
        *size = std::min(room, packedSize);
        std::copy_n(packed, *size, bytes);
    }
    return Z_OK;
}

} // extern "C"
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
