/*
 * Keeps a table from path to text that EmbeddedFileEntry objects fill and EmbeddedFile searches;
 * it holds views only, so the bytes behind them must outlive it.
 */
#include "engine/base/embedded_files.h"

#include <map>

namespace engine {
namespace {

std::map<std::string_view, std::string_view>& Files() {
    // Made on first use, so entries built during static initialization find it ready in whatever
    // order they run.
    static std::map<std::string_view, std::string_view> files;
    return files;
}

}  // namespace

std::optional<std::string_view> EmbeddedFile(std::string_view path) {
    auto found = Files().find(path);
    if (found == Files().end()) return std::nullopt;
    return found->second;
}

EmbeddedFileEntry::EmbeddedFileEntry(std::string_view path, std::string_view text) { Files()[path] = text; }

}  // namespace engine
