#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The text of a file that a folder's CMakeLists.txt lists under EMBED, by its path from the repository's root.
std::optional<std::string_view> EmbeddedFile(std::string_view path);

/// Made by the sources that the build generates.
struct EmbeddedFileEntry {
    EmbeddedFileEntry(std::string_view path, std::string_view text);
};

}  // namespace engine
