/*
 * Once every 60 frames, slides the picture so that the device's place on it meets the marker, and
 * turns the marker if the heading has changed enough. `Start` must run first and only once: it
 * moves the start point from the corner to the centre, which `FollowLocation` counts from.
 */
#include "src/world/geodesy/map.h"

#include <cmath>

#include "engine/device/device.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_rect.h"

namespace GameHost {
namespace {

using engine::Device;
using engine::LogInfo;

constexpr int kFramesBetweenUpdates = 60;
/// Degrees. A compass is never still.
constexpr float kHeadingJitter = 3;

}  // namespace

ENGINE_COMPONENT(Map);

void Map::Describe(engine::Fields& fields) {
    fields("transMap", transMap)("transSelf", transSelf);
    fields("_MapStart_J", _MapStart_J)("_MapStart_W", _MapStart_W);
    fields("_MapScale_J", _MapScale_J)("_MapScale_W", _MapScale_W);
    fields("_MapStart_R_J", _MapStart_R_J)("_MapStart_R_W", _MapStart_R_W);
    if (_MapScale_J == 0 || _MapScale_W == 0) throw engine::Error("a map's scale cannot be 0");
}

void Map::Start() {
    const engine::Vec2 half = transMap->GetRect().Size() * transMap->GetTransform().LocalScale().x * 0.5f;
    // With the default scales, half a width of 1000 units adds 1000 / 333528.38, about 0.003
    // degrees. The latitude scale is negative, so the same sum moves the start south, down to the
    // centre.
    _MapStart_J += half.x / _MapScale_J;
    _MapStart_W += half.y / _MapScale_W;
    LogInfo("_map_W_Offest  {}", half.x);
    LogInfo("_map_H_Offest  {}", half.y);
    LogInfo("_MapStart_J  {}", _MapStart_J);
    LogInfo("_MapStart_W  {}", _MapStart_W);
    Device::Get().StartLocation();
    Device::Get().EnableCompass();
}

void Map::Update() {
    if (++frame < kFramesBetweenUpdates) return;
    frame = 0;
    FollowLocation();
    FollowCompass();
}

void Map::FollowLocation() {
    Device::Get().StartLocation();
    const engine::GeoLocation location = Device::Get().LastLocation();
    const auto longitude = float(location.longitude), latitude = float(location.latitude);

    engine::Transform& picture = transMap->GetTransform();
    // A place 0.001 degrees east of the centre gives x = 333528.38 * -0.001, about -334: the
    // picture goes left to bring it under the marker. A place to the north moves the picture down.
    const engine::Vec3 p(_MapScale_J * (_MapStart_J - (longitude + _MapStart_R_J)),
                         -_MapScale_W * (_MapStart_W - (latitude + _MapStart_R_W)), picture.LocalPosition().z);
    picture.SetLocalPosition(p);
    LogInfo("longitude  {}", longitude);
    LogInfo("latitude  {}", latitude);
    LogInfo("p.x  {}", p.x);
    LogInfo("p.y  {}", p.y);
}

void Map::FollowCompass() {
    const engine::CompassReading compass = Device::Get().Compass();
    LogInfo("rawVector:  ({}, {}, {})", compass.rawVector.x, compass.rawVector.y, compass.rawVector.z);
    LogInfo("trueHeading:  {}", compass.trueHeading);
    LogInfo("headingAccuracy:  {}", compass.headingAccuracy);
    LogInfo("magneticHeading:  {}", compass.magneticHeading);

    // Compared with the heading on show, not the last one read, so a slow turn adds up: with 10
    // shown, 13 changes nothing and 13.5 turns the marker.
    if (std::abs(tempdushu - compass.trueHeading) <= kHeadingJitter) return;
    tempdushu = compass.trueHeading;
    transSelf->GetTransform().SetEulerAngles({0, 0, -tempdushu});
}

}  // namespace GameHost
