/*
 * Reads, writes and removes files through POSIX calls, and takes paths apart as plain text.
 * Writing goes through PartialFile: it opens a temporary file in the target's folder, Append fills
 * it, and Commit renames it over the target. A descriptor_ of -1 marks a PartialFile as finished,
 * which Append, Commit and the destructor all check. Paths with a NUL are refused before they
 * reach the system.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr std::string_view kTemporaryExtension = ".mirelake-partial";

// The default argument is evaluated at the call, so errno is taken before building the message can
// change it.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
    throw Error("cannot {} {}: {}", action, path, std::generic_category().message(code));
}

// The system would end the path at a NUL, and so reach another file than the one named.
bool HasNul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

// Gives 0 when there is nothing to examine, which matches no file type. Links are followed.
mode_t FileType(const std::string& path) {
    struct stat status {};
    return !HasNul(path) && ::stat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

struct Descriptor {
    int number;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
};

}  // namespace

bool FileExists(const std::string& path) { return FileType(path) == S_IFREG; }

bool FolderExists(const std::string& path) { return FileType(path) == S_IFDIR; }

std::string ReadFile(const std::string& path) {
    if (HasNul(path)) Fail("read", path, EINVAL);
    // Without O_NONBLOCK, opening a pipe would wait for ever.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat status {};
    if (file.number < 0 || ::fstat(file.number, &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) throw Error("cannot read {}: not a plain file", path);

    // The spare byte lets the read that finds the end happen without growing: a 10-byte file fills
    // 10 of 11, then a read into the last byte returns 0. It also keeps the doubling below from
    // starting at zero, for files that report no size or grow meanwhile.
    std::string content(size_t(status.st_size) + 1, '\0');
    for (size_t size = 0;;) {
        if (size == content.size()) content.resize(size * 2);
        const ssize_t count = ::read(file.number, content.data() + size, content.size() - size);
        // A read broken off by a signal changes nothing and is tried again.
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) size += size_t(count);
        if (count == 0) {
            content.resize(size);
            return content;
        }
    }
}

void WriteFile(const std::string& path, std::string_view content) {
    PartialFile file(path);
    // If this throws, the destructor of file removes the temporary one and the target stays as it
    // was.
    file.Append(content);
    file.Commit();
}

PartialFile::PartialFile(std::string path) : path_(std::move(path)) {
    if (HasNul(path_)) Fail("write", path_, EINVAL);
    static std::atomic<unsigned> serial;
    const std::string folder = path_.substr(0, path_.size() - FileName(path_).size());
    // "save/a.txt" gives a name like "save/.4711-0.mirelake-partial". The same folder means the
    // same file system, which rename needs; process id and serial keep concurrent writers apart.
    temporary_ = fmt::format("{}.{}-{}{}", folder, ::getpid(), serial++, kTemporaryExtension);
    descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor_ < 0) Fail("write", path_);
}

PartialFile::~PartialFile() {
    // Already -1 after Commit, whether it succeeded or not, as Commit does its own cleaning up.
    if (descriptor_ < 0) return;
    ::close(descriptor_);
    ::unlink(temporary_.c_str());
}

void PartialFile::Append(std::string_view bytes) {
    if (descriptor_ < 0) throw Error("cannot write {}: it is closed", path_);
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail("write", path_);
        // A write may take only part of the bytes; the rest goes in the next round.
        if (count > 0) bytes.remove_prefix(size_t(count)), size_ += count;
    }
}

void PartialFile::Commit() {
    if (descriptor_ < 0) throw Error("cannot write {}: it is closed", path_);
    // Given up before anything can fail, so that the destructor cannot close the same number
    // twice, and later calls throw.
    const int descriptor = std::exchange(descriptor_, -1);
    const bool written = ::fsync(descriptor) == 0;
    // Saved because close may overwrite it.
    const int code = errno;
    ::close(descriptor);
    if (!written || ::rename(temporary_.c_str(), path_.c_str()) != 0) {
        // Read before unlink: when the sync succeeded, the failure is rename's and errno still
        // holds it.
        const int reason = written ? errno : code;
        ::unlink(temporary_.c_str());
        Fail("write", path_, reason);
    }

    // The new name must be on disk too, before a caller records that the file is there.
    const std::string folder = path_.substr(0, path_.size() - FileName(path_).size());
    const Descriptor parent{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (parent.number >= 0) ::fsync(parent.number);
}

void RemoveTemporaryFiles(const std::string& folder) {
    std::error_code error;
    // Goes by the extension alone, so it must not run while a PartialFile is being written below
    // the folder. An error, such as a missing folder, ends the walk quietly.
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().native().ends_with(kTemporaryExtension)) ::unlink(entry->path().c_str());
    }
}

void RemoveFile(const std::string& path) {
    if (HasNul(path)) Fail("delete", path, EINVAL);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void MakeFolders(const std::string& path) {
    if (HasNul(path)) Fail("create", path, EINVAL);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("create", path, error.value());
}

bool StaysInsideFolder(std::string_view path) {
    // With backslashes turned and a slash at both ends, one search finds ".." anywhere: "a\.."
    // becomes "/a/../", while "a..b" passes.
    const std::string slashed = '/' + ReplaceAll(path, "\\", "/") + '/';
    // An empty path becomes "//" and would look absolute, so it is let through first.
    return !HasNul(path) && (path.empty() || slashed[1] != '/') && slashed.find("/../") == std::string::npos;
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view ParentFolder(std::string_view path) {
    const size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

std::string_view Extension(std::string_view path) {
    // Only the name is searched, so the point in "maps.d/town" does not count. A name such as
    // ".profile" is all extension.
    const std::string_view name = FileName(path);
    const size_t point = name.rfind('.');
    return point == std::string_view::npos ? std::string_view() : name.substr(point);
}

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - Extension(path).size());
}

}  // namespace engine
