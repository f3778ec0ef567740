/*
 * Builds a temporary folder from the sample data, with links for the big record files and real
 * copies for the rest. Changing a linked file in place would change the shared sample, which is
 * why `Detach` exists.
 */
#include "support/files/sample_folder.h"

#include <filesystem>

#include "sample_data/formats/output_file.h"

namespace {

/// Over again when a signal interrupts it, as the fuzzers' timer does to a long copy.
void Copy(const std::filesystem::path& source, const std::filesystem::path& target,
          std::filesystem::copy_options options = {})
{
    std::error_code error;
    do {
        // A try that was interrupted may leave part of the target behind; without overwriting, the
        // next try would fail on it.
        std::filesystem::copy(source, target, options | std::filesystem::copy_options::overwrite_existing, error);
    } while (error == std::errc::interrupted);
    if (error)
        throw std::filesystem::filesystem_error("cannot copy", source, target, error);
}

} // namespace

std::string SampleDataFolder()
{
    return SAMPLE_FOLDER;
}

SampleFolderCopy::SampleFolderCopy()
{
    for (const auto& entry : std::filesystem::directory_iterator(SampleDataFolder())) {
        const std::filesystem::path& source = entry.path();
        const std::string target = folder_ / source.filename().string();
        // The comparison is exact, so a name ending in .MUL would be copied.
        if (source.extension() == ".mul" || source.extension() == ".idx")
            std::filesystem::create_symlink(source, target);
        else
            Copy(source, target, std::filesystem::copy_options::recursive);
    }
}

void SampleFolderCopy::Detach(std::string_view name) const
{
    // The link has to go first, or the copy's target would still lead to its own source.
    Remove(name);
    Copy(std::filesystem::path(SampleDataFolder()) / name, folder_ / name);
}

void SampleFolderCopy::Write(std::string_view name, ByteSpan content) const
{
    WriteOutputFile(folder_ / name, content);
}

void SampleFolderCopy::Remove(std::string_view name) const
{
    // Removes a link itself and not what it points to; a missing name is no error.
    std::filesystem::remove_all(folder_ / name);
}
