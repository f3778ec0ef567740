/*
 * Receives and sends zero-ended lines of text over a socket that is polled and never waited for.
 * `Poll` checks for failure, then reads, flushes and hands complete lines to `onLine`, while an
 * unfinished line stays in `input_` for a later poll. On an error the socket is closed before
 * `onError` runs, so the handler finds it closed.
 */
#include "net/staff_chat_socket.h"

#include "base/byte_writer.h"
#include "base/report.h"
#include "net/session_state.h"

namespace {

constexpr const char* kNotOpen = "dunno, select with invalid socket";

} // namespace

CGMSSock::CGMSSock()
{
    ReportMessage("CGMSSock::CGMSSock(): begin.\n");
}

void CGMSSock::Close()
{
    CStatSock::Close();
    // Otherwise half a line from the old connection would be joined to the start of the next one.
    input_.clear();
}

void CGMSSock::Poll()
{
    if (!IsOpen()) {
        HandleError(kNotOpen);
        return;
    }

    SocketWatch watch = MakeWatch();
    WaitForSockets({&watch, 1}, 0);
    if (watch.failed) {
        Close();
        HandleError("exception state on socket");
        return;
    }
    if (watch.readable && !Receive()) {
        Close();
        HandleError("Exiting due to closed connection.");
        return;
    }
    if (watch.writable)
        Flush();
    SplitLines();
}

bool CGMSSock::Flush()
{
    if (!IsOpen()) {
        HandleError(kNotOpen);
        return false;
    }
    if (!SendOutput()) {
        Close();
        HandleError("socket error in send");
    }
    return HasPendingOutput();
}

std::size_t CGMSSock::QueueText(std::u16string_view text)
{
    return AppendOutput(ByteWriter().WideUnits(text, std::endian::little).U16(0).Data()).size();
}

bool CGMSSock::Receive()
{
    const std::size_t held = input_.size();
    input_.resize(kReceiveBufferSize);
    const std::optional<std::size_t> count = ReceiveInto(std::span(input_).subspan(held));
    // Shrinks the buffer to the bytes really held; on failure only the earlier ones remain.
    input_.resize(held + count.value_or(0));
    return count.has_value();
}

void CGMSSock::SplitLines()
{
    std::vector<std::u16string> lines;
    std::u16string line;
    std::size_t consumed = 0;
    for (ByteReader units(input_); units.Remaining() >= sizeof(char16_t);) {
        if (const char16_t unit = units.U16(); unit != 0) {
            line += unit;
            continue;
        }
        if (!line.empty())
            lines.push_back(std::exchange(line, {}));
        // Moves only past a zero unit. After "Hi", a zero and "Y", six bytes are consumed and the
        // two of "Y" stay.
        consumed = units.Offset();
    }
    input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(consumed));

    // The handlers run after `input_` is settled, so one that calls `Close` cannot disturb the
    // parsing.
    for (const std::u16string& complete : lines) {
        if (onLine)
            onLine(complete);
    }
}

void CGMSSock::HandleError(const char* /*problem*/)
{
    if (onError && !SessionState::Get().shuttingDown)
        onError();
}
