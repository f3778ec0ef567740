/*
 * Changes a data folder in place: one routine renames each entry to upper case and goes down into
 * it, the other rewrites the files that a caller's test picks, shorter or with altered bytes.
 */
#include "support/data/damaged_folder.h"

#include <cstdio>

#include "data/strings.h"
#include "platform/files.h"

void UpperCaseAllNames(const std::string& folder)
{
    for (const std::string& name : ListFolder(folder)) {
        const std::string upper = JoinPath(folder, UniStrToAscii(ToUpper(UniStrFromAscii(name))));
        std::rename(JoinPath(folder, name).c_str(), upper.c_str());
        // The entry already has its new name here, so the descent must use that path.
        UpperCaseAllNames(upper);
    }
}

void DamageFiles(const SampleFolderCopy& folder, Damage damage,
                 bool (*chosen)(std::string_view name, std::uint64_t size))
{
    for (const std::string& name : ListFolder(folder.Path())) {
        const std::uint64_t size = GetFileSize(folder / name).value_or(0);
        // From two bytes up both kinds of damage leave something: a size of 2 is cut to 1.
        if (size < 2 || !chosen(name, size))
            continue;
        std::string content = folder.Read(name);
        if (damage == Damage::Cut)
            content.resize(size * 2 / 3);
        // Byte 0 stays as it was; bytes 1, 8 and 15 become 4, 35 and 66.
        for (std::size_t at = 1; damage == Damage::Scrambled && at < size; at += 7)
            content[at] = static_cast<char>(at * 31 / 7);
        folder.Write(name, content);
    }
}
