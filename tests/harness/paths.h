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

/// A small file system in memory, mounted on a folder of its own while this lasts. Mounting takes a privilege that a
/// test may not have: then `Refusal` says why, and there is no folder.
class SmallFileSystem {
public:
    SmallFileSystem();
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    const std::string& Refusal() const { return refusal_; }
    const std::string& Path() const { return folder_.Path(); }
    std::string operator/(const std::string& name) const { return folder_ / name; }

    /// Takes every free byte, with a file that `Free` removes.
    void Fill();
    void Free();

private:
    TemporaryFolder folder_;
    std::string refusal_;
};

/// Makes the file's folders too.
void Write(const std::string& path, const std::string& content);

}  // namespace harness
