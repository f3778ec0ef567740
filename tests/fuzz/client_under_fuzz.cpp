// The packet fuzzer of `client`.
#include "fuzz/fuzzed_client.h"

std::unique_ptr<FuzzedProgram> MakeFuzzedProgram()
{
    auto program = std::make_unique<ClientUnderFuzz>();
    DetachEditedFiles(program->client.folder);
    return program;
}
