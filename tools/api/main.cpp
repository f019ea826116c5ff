// Writes the script reference from the bindings.

#include <filesystem>

#include "bindings/bindings.h"
#include "engine/base/files.h"
#include "engine/script/reference.h"

// Builds the reference texts in memory from the registered bindings before it touches the folder,
// then removes stale files and writes the new ones, returning 2 for wrong usage and 1 when the
// guarded work fails.
int main(int argc, char** argv) {
    if (argc != 2) {
        engine::LogError("usage: mirelake-api FOLDER");
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = engine::Guarded("mirelake-api", [&] {
        engine::Binder binder;
        bindings::RegisterAll(binder);
        const std::map<std::string, std::string> files = engine::WriteScriptReference(binder);

        engine::MakeFolders(folder);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const bool stale = entry.path().extension() == ".lua" && !files.contains(entry.path().filename());
            // A stale file goes only if it begins with ---@meta, so other scripts kept in the
            // folder survive.
            if (stale && engine::ReadFile(entry.path()).starts_with("---@meta")) engine::RemoveFile(entry.path());
        }
        for (const auto& [name, text] : files) engine::WriteFile(folder + '/' + name, text);
    });
    return written ? 0 : 1;
}
