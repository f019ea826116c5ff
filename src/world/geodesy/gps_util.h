#pragma once

#include <string_view>
#include <tuple>

#include "engine/base/object.h"
#include "engine/device/device.h"

namespace GameHost {

/// Converts between the datums of Chinese map services: WGS-84 (the device's), GCJ-02 and BD-09. Angles are in degrees,
/// latitude first. Scripts can make an instance, which holds nothing.
struct GPSUtil final : engine::Object {
    /// Latitude and longitude.
    using Point = std::tuple<double, double>;

    // Only scripts read these.
    static inline float desiredAccuracy = 70;
    static inline engine::LocationStatus status = engine::LocationStatus::Stopped;

    /// A point on the border of the box is inside.
    static bool OutOfChina(double lat, double lon);

    static Point WGS84ToGCJ02(double lat, double lon);
    /// Off by a few millionths of a degree.
    static Point GCJ02ToWGS84(double lat, double lon);
    /// Within a millionth of a degree.
    static Point GCJ02ToWGS84Exact(double lat, double lon);
    static Point GCJ02ToBD09(double lat, double lon);
    static Point BD09ToGCJ02(double lat, double lon);
    static Point WGS84ToBD09(double lat, double lon) { return std::apply(GCJ02ToBD09, WGS84ToGCJ02(lat, lon)); }
    static Point BD09ToWGS84(double lat, double lon) { return std::apply(GCJ02ToWGS84, BD09ToGCJ02(lat, lon)); }

    /// Along the great circle, in metres.
    static double Distance(double LatA, double LonA, double LatB, double LonB);

    static bool IsLongitude(std::string_view text);
    static bool IsLatitude(std::string_view text);
};

}  // namespace GameHost
