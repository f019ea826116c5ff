#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/service.h"

namespace engine {

/// Stored settings: integers, floats and texts by key, in a database that only its owner can read. A value that was
/// set survives a killed process. A key that holds another type reads as absent. A write that fails, as on a full disk,
/// is a warning, once until one succeeds: what was set is kept in memory, and written with the next write or save that
/// can be made, or at the end. A file that cannot be opened for writing is read as it is, if it can be.
class Settings : public Service<Settings> {
public:
    /// A damaged file is logged, put aside as `path` + ".damaged", and replaced by an empty one.
    explicit Settings(const std::string& path);
    ~Settings();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    /// Waits for the disk, so that what was set survives a loss of power too.
    void Save();

private:
    class Database;
    std::unique_ptr<Database> database_;
};

}  // namespace engine
