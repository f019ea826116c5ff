#pragma once

#include <cstdint>
#include <string>

#include "engine/base/random.h"
#include "engine/base/values/value.h"

namespace GameHost::Util {

// These take nil as 0, a flag as 0 or 1, a number or a decimal text, and round halves to the even neighbour. Anything
// else, and a value out of range, throws `Error`.
int Int(const engine::Value& o);
/// To two decimal places.
float Float(const engine::Value& o);
/// Logs its result.
int64_t Long(const engine::Value& o);

inline std::string ConvertLongToString(int64_t num) { return std::to_string(num); }

/// Without `max`. Scripts have it as `RandomInt`.
inline int Random(int min, int max) { return engine::Random::Int(min, max); }
inline float Random(float min, float max) { return engine::Random::Float(min, max); }

// Scripts may overwrite these.
inline engine::Vec3Int Vector3IntUp{0, 1, 0}, Vector3IntDown{0, -1, 0};
inline engine::Vec3Int Vector3IntLeft{-1, 0, 0}, Vector3IntRight{1, 0, 0};

inline engine::Vec3Int Vector3IntNew(int x, int y, int z) { return {x, y, z}; }
inline bool Vector3IntEquals(engine::Vec3Int a, engine::Vec3Int b) { return a == b; }
/// Wraps around.
inline engine::Vec3Int Vector3IntSum(engine::Vec3Int a, engine::Vec3Int b) { return glm::uvec3(a) + glm::uvec3(b); }

/// Whole milliseconds since 1970-01-01 UTC.
int64_t GetTime();
inline std::string GetTime_Str() { return std::to_string(GetTime()); }

}  // namespace GameHost::Util
