/*
 * Interpolates a value over time between sorted keys. The constructor sorts, `Evaluate` relies on
 * that order for its binary search, and `Describe` converts keys to and from rows of numbers,
 * going through the constructor again so that loaded keys are sorted too.
 */
#include "engine/base/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys, CurveShape shape) : keys_(std::move(keys)), shape_(shape) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The first key strictly after `time`, so `span` is above 0 even when keys share a time, and
    // the last of those counts from that time on.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float at, const Key& key) { return at < key.time; });
    if (next == keys_.begin()) return next->value;
    const Key& from = *std::prev(next);
    if (next == keys_.end() || shape_ == CurveShape::Step) return from.value;

    // A cubic Hermite segment, which is a straight line when both slopes are the chord's.
    const float span = next->time - from.time, rise = next->value - from.value;
    const float plain = shape_ == CurveShape::Linear ? rise : 0;
    // `t` runs from 0 to 1, so slopes are scaled by `span`. For a linear rise of 10 without
    // slopes, `leave` and `arrive` are 10, the higher terms vanish, and t = 0.5 adds 5.
    const float leave = from.slopeOut ? *from.slopeOut * span : plain;
    const float arrive = next->slopeIn ? *next->slopeIn * span : plain;
    const float t = (time - from.time) / span;
    return from.value + t * (leave + t * (3 * rise - 2 * leave - arrive + t * (leave + arrive - 2 * rise)));
}

void Curve::Describe(Fields& fields) {
    std::vector<std::vector<float>> rows;
    for (const Key& key : keys_) {
        rows.push_back({key.time, key.value});
        if (key.slopeIn || key.slopeOut)
            rows.back().insert(rows.back().end(), {key.slopeIn.value_or(0), key.slopeOut.value_or(0)});
    }
    fields("keys", rows)("shape", shape_);
    if (!fields.Has("keys")) return;

    std::vector<Key> keys;
    for (const std::vector<float>& row : rows) {
        if (row.size() != 2 && row.size() != 4) throw Error("a key is [time, value] or [time, value, in, out]");
        keys.push_back(row.size() == 2 ? Key{row[0], row[1]} : Key{row[0], row[1], row[2], row[3]});
    }
    *this = Curve(std::move(keys), shape_);
}

}  // namespace engine
