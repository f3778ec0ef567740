/*
 * Wraps single sends and reads on the translation socket and notes their failures.
 */
#include "net/connection/translation_socket.h"

namespace {

bool Succeeded(TranslationSocket& translation, Transfer transfer)
{
    // A call that would block counts as a failure too. End of stream does not, so `RecvRaw` then
    // gives 0 and leaves `lastError` as it was.
    const bool failed = transfer.status == Transfer::Status::Failed || transfer.status == Transfer::Status::WouldBlock;
    if (failed)
        translation.lastError = transfer.status;
    return !failed;
}

} // namespace

bool ConnectTranslationSocket(TranslationSocket& translation, Endpoint /*server*/)
{
    translation.socket.Close();
    translation.lastError = Transfer::Status::Failed;
    return false;
}

bool SendRaw(TranslationSocket& translation, ByteSpan data)
{
    return Succeeded(translation, translation.socket.Send(data));
}

std::size_t RecvRaw(TranslationSocket& translation)
{
    const Transfer transfer = translation.socket.Receive(translation.receiveBuffer);
    return Succeeded(translation, transfer) ? transfer.count : 0;
}
