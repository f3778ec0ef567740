#include "net/connection/stat_sock.h"

void CStatSock::Close()
{
    socket_.Close();
    output_.clear();
    inputEnded_ = false;
}

std::span<std::uint8_t> CStatSock::AppendOutput(ByteSpan bytes)
{
    if (output_.size() + bytes.size() > kSendBufferSize)
        return {};
    output_.insert(output_.end(), bytes.begin(), bytes.end());
    return std::span(output_).last(bytes.size());
}

bool CStatSock::SendOutput()
{
    const Transfer transfer = socket_.Send(output_);
    output_.erase(output_.begin(), output_.begin() + static_cast<std::ptrdiff_t>(transfer.count));
    sent_.throughput.Add(transfer.count);
    return transfer.status != Transfer::Status::Failed;
}

std::optional<std::size_t> CStatSock::ReceiveInto(std::span<std::uint8_t> room)
{
    // One read at a time: what a server sent before it broke off is handled before the break is seen.
    const Transfer transfer = socket_.Receive(room);
    if (transfer.status == Transfer::Status::Failed)
        return std::nullopt;

    // A login server may close right after the relay, so end of stream is not a loss.
    inputEnded_ = transfer.status == Transfer::Status::EndOfStream;
    received_.throughput.Add(transfer.count);
    return transfer.count;
}
