// sample-data DIR: writes a complete data folder for the client.
#include <cstdio>

#include "base/report.h"
#include "sample_data/sample_data.h"

int main(int argc, char** argv)
{
    // argc is tested first, so argv[1] is read only when it exists. A leading '-' is refused, so
    // that "--help" prints the usage and returns 2 instead of becoming a folder's name.
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        std::fputs("usage: sample-data DIR\nWrites a data folder for the client into DIR, which must be new, empty or "
                   "made by sample-data.\n",
                   stderr);
        return 2;
    }
    try {
        PrepareSampleFolder(argv[1]);
        SampleData data;
        SampleContent::AddAll(data);
        data.Write(argv[1]);
    } catch (const FatalError& error) {
        std::fprintf(stderr, "sample-data: %s\n", error.text.c_str());
        return 1;
    }
}
