#include "src/world/geodesy/gps_util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/strings.h"

namespace GameHost {
namespace {

using std::cos, std::sin, std::sqrt;

constexpr double PI = std::numbers::pi;
constexpr double X_PI = 52.35987755982988;

// The ellipsoid of GCJ-02 (Krasovsky 1940).
constexpr double kSemiMajorAxis = 6378245.0;
constexpr double kEccentricitySquared = 0.006693421622965943;
constexpr double kMeridianRadiusAtEquator = 6335552.717000426;

constexpr double kEarthRadius = 6.371e6;

double Radians(double degrees) { return degrees * PI / 180; }

double Waves(double a, double first, double b, double second) {
    return (a * sin(first * PI) + b * sin(second * PI)) * 2 / 3;
}

double TransformLat(double x, double y) {
    return -100 + 2 * x + 3 * y + 0.2 * y * y + 0.1 * x * y + 0.2 * sqrt(std::abs(x)) + Waves(20, 6 * x, 20, 2 * x) +
           Waves(20, y, 40, y / 3) + Waves(160, y / 12, 320, y / 30);
}

double TransformLon(double x, double y) {
    return 300 + x + 2 * y + 0.1 * x * x + 0.1 * x * y + 0.1 * sqrt(std::abs(x)) + Waves(20, 6 * x, 20, 2 * x) +
           Waves(20, x, 40, x / 3) + Waves(150, x / 12, 300, x / 30);
}

/// What GCJ-02 adds at a point.
GPSUtil::Point Delta(double lat, double lon) {
    if (GPSUtil::OutOfChina(lat, lon)) return {0, 0};
    const double r = Radians(lat), m = 1 - kEccentricitySquared * sin(r) * sin(r);
    return {TransformLat(lon - 105, lat - 35) * 180 / (kMeridianRadiusAtEquator / (m * sqrt(m)) * PI),
            TransformLon(lon - 105, lat - 35) * 180 / (kSemiMajorAxis / sqrt(m) * cos(r) * PI)};
}

/// Adds the wobble of BD-09 to a point's polar coordinates, or with a `sign` of -1 takes it off.
GPSUtil::Point Wobble(double lat, double lon, double sign) {
    const double z = sqrt(lon * lon + lat * lat) + sign * 0.00002 * sin(lat * X_PI);
    const double theta = std::atan2(lat, lon) + sign * 0.000003 * cos(lon * X_PI);
    return {z * sin(theta), z * cos(theta)};
}

bool IsWithin(std::string_view text, float limit) {
    const std::optional<float> number = engine::ParseNumber<float>(text);
    return number && std::abs(*number) <= limit;
}

}  // namespace

bool GPSUtil::OutOfChina(double lat, double lon) {
    return lat < 0.8293 || lat > 55.8271 || lon < 72.004 || lon > 137.8347;
}

GPSUtil::Point GPSUtil::WGS84ToGCJ02(double lat, double lon) {
    const auto [dLat, dLon] = Delta(lat, lon);
    return {lat + dLat, lon + dLon};
}

GPSUtil::Point GPSUtil::GCJ02ToWGS84(double lat, double lon) {
    const auto [dLat, dLon] = Delta(lat, lon);
    return {lat - dLat, lon - dLon};
}

// Halves a box around the input, and where that ends off the mark, a box around where it ended. The offset reaches
// 0.0108 degrees of longitude in the north east, beyond the first box; and while one axis is far off, the other's
// error can point the wrong way and shut the answer out of its box. Either way the next box holds it. Three boxes
// were enough at every point of a 300 x 300 grid over China.
GPSUtil::Point GPSUtil::GCJ02ToWGS84Exact(double lat, double lon) {
    constexpr int kBoxes = 4, kHalvings = 31;
    constexpr double kHalfSide = 0.01, kTolerance = 1e-6;
    double midLat = lat, midLon = lon;
    for (int box = 0; box < kBoxes; ++box) {
        double south = midLat - kHalfSide, north = midLat + kHalfSide;
        double west = midLon - kHalfSide, east = midLon + kHalfSide;
        for (int tries = 0; tries < kHalvings; ++tries) {
            midLat = (south + north) / 2, midLon = (west + east) / 2;
            const auto [gotLat, gotLon] = WGS84ToGCJ02(midLat, midLon);
            if (std::abs(gotLat - lat) < kTolerance && std::abs(gotLon - lon) < kTolerance) return {midLat, midLon};
            (gotLat > lat ? north : south) = midLat;
            (gotLon > lon ? east : west) = midLon;
        }
    }
    return {midLat, midLon};
}

GPSUtil::Point GPSUtil::GCJ02ToBD09(double lat, double lon) {
    const auto [y, x] = Wobble(lat, lon, 1);
    return {y + 0.006, x + 0.0065};
}

GPSUtil::Point GPSUtil::BD09ToGCJ02(double lat, double lon) { return Wobble(lat - 0.006, lon - 0.0065, -1); }

double GPSUtil::Distance(double LatA, double LonA, double LatB, double LonB) {
    // Rounding would put a point a few centimetres from itself.
    if (LatA == LatB && LonA == LonB) return 0;
    const double a = Radians(LatA), b = Radians(LatB);
    return std::acos(std::clamp(sin(a) * sin(b) + cos(a) * cos(b) * cos(Radians(LonA - LonB)), -1.0, 1.0)) *
           kEarthRadius;
}

bool GPSUtil::IsLongitude(std::string_view text) { return IsWithin(text, 180); }

bool GPSUtil::IsLatitude(std::string_view text) { return IsWithin(text, 90); }

}  // namespace GameHost
