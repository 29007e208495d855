/*
 * Creates a uniquely named directory under the system's temporary path and deletes it again with
 * the object.
 */
#include "TemporaryDirectory.h"

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>

TemporaryDirectory::TemporaryDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zel-virtual-printer-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryDirectory::File(const std::string& name) const
{
    return path_ + "/" + name;
}
