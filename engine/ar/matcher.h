#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"

// What the host and its image-tracking module know of each other.

namespace engine {

/// A byte for each pixel, the top row first.
struct GreyImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

/// Where a flat image is in the camera's space, in widths of that image: its centre, with x to its right, y to its top
/// and z into it.
struct Sighting {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

/// The spots by which a picture is recognised.
class Features {
public:
    virtual ~Features() = default;

    /// Whether there are enough of them for the picture ever to be found.
    virtual bool IsDistinctive() const = 0;
    /// Looks for this picture in a frame of a camera whose focal length is so many heights of the frame.
    virtual std::optional<Sighting> FindIn(const Features& frame, float focalLength) const = 0;
};

/// Reached through `LoadModule<Matcher>()`. Any thread may use it.
class Matcher {
public:
    static constexpr const char* kModuleName = "tracking";

    virtual std::unique_ptr<Features> Detect(const GreyImage& image) const = 0;

protected:
    ~Matcher() = default;
};

}  // namespace engine
