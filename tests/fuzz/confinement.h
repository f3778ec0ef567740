// Keeps a fuzzed program inside its own folder and on loopback. The linker sends the system calls that lead out through
// confinement.cpp: no program is started, no name is looked up, and a write anywhere else is a finding.
#pragma once

/// The program's files may change while one exists, and then only below $TMPDIR, where all its test folders are.
class Confinement {
public:
    Confinement();
    ~Confinement();
    Confinement(const Confinement&) = delete;
    Confinement& operator=(const Confinement&) = delete;
};
