/*
 * Mirrors the sample data into a temporary folder, linking .mul and .idx files and copying
 * everything else, subfolders included. A linked file must be detached before it is changed in
 * place.
 */
#include "support/sample_folder.h"

#include <filesystem>

#include "sample_data/formats/output_file.h"

std::string SampleDataFolder()
{
    return SAMPLE_FOLDER;
}

SampleFolderCopy::SampleFolderCopy()
{
    for (const auto& entry : std::filesystem::directory_iterator(SampleDataFolder())) {
        const std::filesystem::path& source = entry.path();
        const std::string target = folder_ / source.filename().string();
        if (source.extension() == ".mul" || source.extension() == ".idx")
            std::filesystem::create_symlink(source, target);
        else
            std::filesystem::copy(source, target, std::filesystem::copy_options::recursive);
    }
}

void SampleFolderCopy::Detach(std::string_view name) const
{
    // `copy_file` without options fails when its target exists, so the link has to go first.
    Remove(name);
    std::filesystem::copy_file(std::filesystem::path(SampleDataFolder()) / name, folder_ / name);
}

void SampleFolderCopy::Write(std::string_view name, ByteSpan content) const
{
    WriteOutputFile(folder_ / name, content);
}

void SampleFolderCopy::Remove(std::string_view name) const
{
    // Takes away a link but not the file behind it.
    std::filesystem::remove_all(folder_ / name);
}
