#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Any thread may call these. Failures throw `Error` with the path and the system's reason.

namespace engine {

/// True for a plain file only.
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

std::string ReadFile(const std::string& path);

/// Writes a temporary file beside `path`, syncs it and renames it into place, so that the real name holds the old
/// content or the new, never a part. The folder must exist.
void WriteFile(const std::string& path, std::string_view content);

/// A file written in pieces beside `path`, which appears under that name whole, by `Commit`, or not at all: it is
/// removed when this ends uncommitted. One thread at a time. The folder must exist.
class PartialFile {
public:
    explicit PartialFile(std::string path);
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    void Append(std::string_view bytes);
    /// Syncs it and renames it into place. Once only.
    void Commit();
    int64_t Size() const { return size_; }
    /// Where it is until `Commit`.
    const std::string& TemporaryPath() const { return temporary_; }

private:
    std::string path_, temporary_;
    int descriptor_ = -1;
    int64_t size_ = 0;
};

/// Removes what a killed `WriteFile` or `PartialFile` has left in and below `folder`.
void RemoveTemporaryFiles(const std::string& folder);

/// A file that is not there is no failure.
void RemoveFile(const std::string& path);

/// Makes the folder with any missing parents.
void MakeFolders(const std::string& path);

/// Whether `path`, put behind a folder, stays inside it: it is not absolute, and has no ".." segment and no NUL.
bool StaysInsideFolder(std::string_view path);

/// What follows the last "/".
std::string_view FileName(std::string_view path);
/// What precedes the last "/"; empty when there is none.
std::string_view ParentFolder(std::string_view path);
/// From the file name's last point on, or empty.
std::string_view Extension(std::string_view path);
std::string_view WithoutExtension(std::string_view path);

}  // namespace engine
