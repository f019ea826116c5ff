#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/base/service.h"
#include "engine/base/values/enum_names.h"

namespace engine {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };
ENGINE_ENUM(Reachability, NotReachable, ViaCarrier, ViaLocalNetwork)

/// `Initializing` lasts from the start of the service to its first reading.
enum class LocationStatus { Stopped, Initializing, Running, Failed };
ENGINE_ENUM(LocationStatus, Stopped, Initializing, Running, Failed)

/// In WGS-84 degrees.
struct GeoLocation {
    double latitude = 0, longitude = 0;
};

/// Headings are degrees clockwise from north, from 0 up to 360.
struct CompassReading {
    float trueHeading = 0, magneticHeading = 0, headingAccuracy = 0;
    Vec3 rawVector{0};  ///< Towards magnetic north, in the screen's axes.
};

/// The handset: its network, permissions, vibrator and sensors. On Android these are reached through the activity, and
/// what Java throws there is an `Error`. A desktop has no sensors, so scripts supply the readings.
class Device : public Service<Device> {
public:
    /// Judged from the network interfaces that are up, without sending anything.
    Reachability GetReachability() const;
    /// Holds instead of the interfaces, until it is set to nothing.
    void SetReachability(std::optional<Reachability> reachability) { reachability_ = reachability; }

    /// Without an activity every permission is granted.
    bool HasPermission(const std::string& name) const;
    /// Does not wait for the user's answer.
    void RequestPermission(const std::string& name) const;
    void Vibrate() const;

    /// Does nothing when it has been started.
    void StartLocation();
    LocationStatus GetLocationStatus() const;
    /// All zero unless the status is `Running`.
    GeoLocation LastLocation() const;
    /// Throws `Error` for a place that is not on the globe.
    void SetLocation(double latitude, double longitude);

    void EnableCompass();
    /// All zero until the compass is enabled.
    CompassReading Compass() const { return compassEnabled_ ? compass_ : CompassReading(); }
    /// Throws `Error` for what is not finite.
    void SetHeading(float trueHeading, float magneticHeading, float accuracy);

    /// The absolute path of the picture or video that stands for the camera; empty when there is none.
    const std::string& CameraFeed() const { return cameraFeed_; }
    /// Grows with every `SetCameraFeed`, so that a reader knows when to open the file again.
    int CameraFeedVersion() const { return cameraFeedVersion_; }
    /// A relative path begins at the game folder, and "" takes the feed away. Throws `Error` for a missing file.
    void SetCameraFeed(const std::string& file);

private:
    std::optional<Reachability> reachability_;
    LocationStatus locationStatus_ = LocationStatus::Stopped;
    std::optional<GeoLocation> location_;
    bool compassEnabled_ = false;
    CompassReading compass_;
    std::string cameraFeed_;
    int cameraFeedVersion_ = 0;
};

}  // namespace engine
