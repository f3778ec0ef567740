// sample-data DIR: writes a complete data folder for the client.
#include <cstdio>

#include "base/report.h"
#include "sample_data/sample_data.h"

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        std::fputs("usage: sample-data DIR\nWrites a data folder for the client into DIR.\n", stderr);
        return 2;
    }
    try {
        SampleData data;
        SampleContent::AddAll(data);
        data.Write(argv[1]);
    } catch (const FatalError& error) {
        std::fprintf(stderr, "sample-data: %s\n", error.text.c_str());
        return 1;
    }
}
