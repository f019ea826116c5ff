/*
 * Answers questions about network, permissions, position and heading, and keeps the state behind
 * them. Requests to the system go through the current Java activity; where there is none,
 * permissions count as granted, starting the location succeeds and vibrating does nothing.
 * Positions and headings come in through SetLocation and SetHeading, which check them before they
 * are stored.
 */
#include "engine/device/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/files.h"
#include "engine/device/application.h"
#include "engine/device/java.h"

namespace engine {
namespace {

constexpr int64_t kVibrationMilliseconds = 500;
constexpr int kPermissionGranted = 0;

bool LeadsOutside(const ifaddrs& entry) {
    // An interface counts only when it is up and running and no loopback. One without an address
    // is passed over before its family is read.
    if (!entry.ifa_addr || (entry.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) != (IFF_UP | IFF_RUNNING)) {
        return false;
    }
    if (entry.ifa_addr->sa_family != AF_INET6) return entry.ifa_addr->sa_family == AF_INET;
    // A link-local IPv6 address reaches no further than its own link, so it is no sign of a way
    // out.
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr)->sin6_addr);
}

bool IsModem(std::string_view name) {
    constexpr std::string_view prefixes[] = {"rmnet", "v4-rmnet", "ccmni", "v4-ccmni", "pdp", "ww"};
    // Only the start has to match: rmnet0 is a modem, wlan0 is not.
    return std::any_of(std::begin(prefixes), std::end(prefixes), [&](auto prefix) { return name.starts_with(prefix); });
}

// The result is at least 0 and below 360: -30 gives 330, and -360 gives 0, because the outer fmod
// brings the sum of 360 back down.
float WrapDegrees(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + (degrees < 0 ? 360.f : 0.f), 360.f); }

}  // namespace

Reachability Device::GetReachability() const {
    if (reachability_) return *reachability_;
    ifaddrs* first = nullptr;
    // Where the system will not tell, the game had better try.
    if (getifaddrs(&first) != 0) return Reachability::ViaCarrier;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);

    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!LeadsOutside(*entry)) continue;
        // One interface that is no modem settles the answer. A modem is only noted, as a better
        // one may follow in the list.
        if (!IsModem(entry->ifa_name)) return Reachability::ViaLocalNetwork;
        best = Reachability::ViaCarrier;
    }
    return best;
}

bool Device::HasPermission(const std::string& name) const {
    const auto activity = Java::Get().CurrentActivity();
    return !activity || activity->Call<int>("checkSelfPermission", name) == kPermissionGranted;
}

void Device::RequestPermission(const std::string& name) const {
    if (const auto activity = Java::Get().CurrentActivity()) activity->Call("requestPermissions", std::vector{name}, 0);
}

void Device::Vibrate() const {
    const auto activity = Java::Get().CurrentActivity();
    if (!activity) return;
    const auto vibrator = activity->Call<Ref<JavaObject>>("getSystemService", std::string("vibrator"));
    if (vibrator) vibrator->Call("vibrate", kVibrationMilliseconds);
}

void Device::StartLocation() {
    if (locationStatus_ == LocationStatus::Initializing) return;
    const auto activity = Java::Get().CurrentActivity();
    const bool started = !activity || activity->Call<bool>("startLocation");
    locationStatus_ = started ? LocationStatus::Initializing : LocationStatus::Failed;
}

LocationStatus Device::GetLocationStatus() const {
    // StartLocation never stores Running; it is derived here from a start that succeeded and a
    // position that is present. LastLocation relies on this when it dereferences the position.
    return locationStatus_ == LocationStatus::Initializing && location_ ? LocationStatus::Running : locationStatus_;
}

GeoLocation Device::LastLocation() const {
    return GetLocationStatus() == LocationStatus::Running ? *location_ : GeoLocation();
}

void Device::SetLocation(double latitude, double longitude) {
    // The whole test is negated so that NaN, for which the comparisons are false, is refused too.
    if (!(std::abs(latitude) <= 90 && std::abs(longitude) <= 180)) {
        throw Error("latitude {} and longitude {} are not on the globe", latitude, longitude);
    }
    location_ = GeoLocation{latitude, longitude};
}

void Device::EnableCompass() {
    if (compassEnabled_) return;
    if (const auto activity = Java::Get().CurrentActivity()) activity->Call("startCompass");
    compassEnabled_ = true;
}

void Device::SetHeading(float trueHeading, float magneticHeading, float accuracy) {
    if (!std::isfinite(trueHeading) || !std::isfinite(magneticHeading)) throw Error("a heading must be finite");
    const float turn = glm::radians(magneticHeading);
    // A magnetic heading of 0 gives the vector (0, 1, 0), and one of 90 gives about (-1, 0, 0).
    compass_ = {WrapDegrees(trueHeading), WrapDegrees(magneticHeading), accuracy, {-std::sin(turn), std::cos(turn), 0}};
}

void Device::SetCameraFeed(const std::string& file) {
    const std::string path =
        file.empty() || file.starts_with('/') ? file : Application::Get().GameFolder() + '/' + file;
    // Checked before anything is stored, so a bad name leaves the old feed and its version as they
    // were. An empty name passes and clears the path.
    if (!path.empty() && !FileExists(path)) throw Error("there is no file {}", path);
    cameraFeed_ = path;
    ++cameraFeedVersion_;
}

}  // namespace engine
