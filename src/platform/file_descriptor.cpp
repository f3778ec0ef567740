/*
 * Closes the descriptor when its owner goes, if one is held.
 */
#include "platform/file_descriptor.h"

#include <unistd.h>

FileDescriptor::~FileDescriptor()
{
    if (IsOpen())
        close(number_);
}
