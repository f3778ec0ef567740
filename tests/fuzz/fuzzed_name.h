// What the fuzzer at hand feeds: a family of packets or a group of readers, given by its build.
#pragma once

extern const char* const kFuzzedName;
