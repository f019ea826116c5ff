#pragma once

#include <optional>
#include <vector>

#include "engine/base/values/convert.h"

namespace engine {

/// How a curve runs between keys that give no slopes: straight, level at each key, or holding the earlier key's value.
enum class CurveShape { Linear, Smooth, Step };
ENGINE_ENUM(CurveShape, Linear, Smooth, Step)

/// A number that changes with time, through keys. Before the first key and after the last it keeps their values.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        std::optional<float> slopeIn = {}, slopeOut = {};  ///< Change of value for each unit of time.
    };

    Curve() = default;
    /// The keys may come in any order. Two at one time make a jump.
    explicit Curve(std::vector<Key> keys, CurveShape shape = CurveShape::Linear);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    bool IsEmpty() const { return keys_.empty(); }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    void Describe(Fields& fields);

private:
    std::vector<Key> keys_;
    CurveShape shape_ = CurveShape::Linear;
};

}  // namespace engine
