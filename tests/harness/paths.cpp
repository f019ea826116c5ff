#include "tests/harness/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/error.h"

namespace harness {

namespace fs = std::filesystem;

std::string SourcePath(const std::string& path) { return MIRELAKE_SOURCE_DIR "/" + path; }

std::string ProgramPath(const std::string& name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "mirelake-XXXXXX") {
    if (!mkdtemp(path_.data())) throw engine::Error("cannot create {}", path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void Write(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    if (!(std::ofstream(path, std::ios::binary) << content)) throw engine::Error("cannot write {}", path);
}

}  // namespace harness
