// The second connection, for staff chat and pages. It carries lines of UTF-16 text, each ended by a zero unit.
#pragma once

#include <functional>

#include "base/singleton.h"
#include "net/connection/stat_sock.h"

/// No server is known for it, so it stays closed and every poll runs the error step.
class CGMSSock : public CStatSock, public Singleton<CGMSSock> {
public:
    static constexpr std::size_t kReceiveBufferSize = 0x80000;

    CGMSSock();

    /// Reports success and opens nothing.
    bool Connect(std::uint16_t /*port*/) { return true; }
    /// Leaves the object as a new one is, but for its two handlers.
    void Close() override;

    /// Once per pass of the pump, which has done the waiting already.
    void Poll();
    /// True while output remains.
    bool Flush();
    /// The number of bytes queued: 0 when the text and its zero do not fit.
    std::size_t QueueText(std::u16string_view text);

    std::function<void(const std::u16string&)> onLine;
    /// The error step: the staff chat session is over.
    std::function<void()> onError;

private:
    bool Receive();
    void SplitLines();
    void HandleError(const char* problem);

    Bytes input_;
};
