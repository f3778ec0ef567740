// The owners of the documents family: books and boards, conference chat, and the windows that the server describes.
#pragma once

#include "client3d/gumps/documents/chat_windows.h"
#include "client3d/gumps/documents/document_windows.h"
#include "client3d/gumps/documents/server_gumps.h"

struct KretdDocumentFamily {
    KretdDocumentWindows documents;
    KretdChatWindows chat;
    KretdServerGumps serverGumps;
};
