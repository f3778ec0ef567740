/*
 * Ties a folder on disk and an environment variable to the life of an object: constructors set
 * them up and destructors undo it.
 */
#include "support/files/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/files.h"

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "kestral-test-XXXXXX")
{
    // Replaces the X's inside `path_` itself, so from here on it holds the real name.
    if (mkdtemp(path_.data()) == nullptr)
        throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder()
{
    // A destructor must not throw, so a failed removal goes unreported.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::operator/(std::string_view name) const
{
    return JoinPath(path_, name);
}

void TempFolder::Write(std::string_view name, ByteSpan content) const
{
    const std::string path = *this / name;
    MakeFolders(OwnPathOf(GetFolderOf(path)));
    // The content is appended next, so an old file would otherwise stay in front of it.
    RemoveFile(OwnPathOf(path));
    if (!AppendToFile(OwnPathOf(path), content))
        throw std::runtime_error("cannot write " + path);
}

std::string TempFolder::Read(std::string_view name) const
{
    return ReadTextFile(*this / name).value_or("");
}

// Keeps just the pointer to the name, which must outlive this object.
ScopedVariable::ScopedVariable(const char* name, const std::string& value) : name_(name)
{
    // Copied before `setenv`, which may invalidate the pointer. A variable set to nothing still
    // counts as set.
    if (const char* before = std::getenv(name))
        before_ = before;
    setenv(name, value.c_str(), 1);
}

ScopedVariable::~ScopedVariable()
{
    if (before_)
        setenv(name_, before_->c_str(), 1);
    else
        unsetenv(name_);
}
