#include "fuzz/fuzzed_name.h"

extern const char* const kFuzzedName = FUZZED_NAME;
