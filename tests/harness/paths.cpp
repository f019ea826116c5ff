/*
 * Locates files by the source tree or the running executable, and ties the folders that tests
 * write in to the life of an object. A `SmallFileSystem` is mounted on a `TemporaryFolder` that it
 * owns; its destructor body runs before that member's, so the mount is detached before the folder
 * is removed.
 */
#include "tests/harness/paths.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/error.h"

namespace harness {

namespace fs = std::filesystem;

std::string SourcePath(const std::string& path) { return MIRELAKE_SOURCE_DIR "/" + path; }

std::string ProgramPath(const std::string& name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "mirelake-XXXXXX") {
    // `mkdtemp` replaces the six X's in place, so `path_` holds the real name afterwards.
    if (!mkdtemp(path_.data())) throw engine::Error("cannot create {}", path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

SmallFileSystem::SmallFileSystem() {
    if (mount("mirelake-test", folder_.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") != 0)
        refusal_ = fmt::format("mounting a file system: {}", std::strerror(errno));
}

SmallFileSystem::~SmallFileSystem() {
    // Detaching works even while a file in it is still open.
    if (refusal_.empty()) umount2(folder_.Path().c_str(), MNT_DETACH);
}

void SmallFileSystem::Fill() {
    const int file = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) throw engine::Error("cannot fill {}", Path());
    const std::string bytes(65536, 'x');
    // Blocks of 65536 bytes are written until one falls short, then of 32768, and so on down to 1,
    // which takes the last bytes too.
    for (size_t size = bytes.size(); size > 0; size /= 2) {
        while (::write(file, bytes.data(), size) == ssize_t(size)) {
        }
    }
    ::close(file);
}

void SmallFileSystem::Free() { fs::remove(folder_ / "filler"); }

void Write(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    if (!(std::ofstream(path, std::ios::binary) << content)) throw engine::Error("cannot write {}", path);
}

}  // namespace harness
