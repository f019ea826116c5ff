#pragma once

#include <string>

namespace harness {

/// A file of the repository, by its path from the root.
std::string SourcePath(const std::string& path);

/// A program that was built beside the running one.
std::string ProgramPath(const std::string& name);

/// A new folder, removed with all in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_;
};

/// Makes the file's folders too.
void Write(const std::string& path, const std::string& content);

}  // namespace harness
