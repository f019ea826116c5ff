/*
 * Sets a location, a heading and a camera feed from Lua and reads them back through the device,
 * first with the sensors off and then started. The rejected calls come in between, so they must
 * leave the earlier values alone.
 */
#include "engine/device/device.h"

#include "tests/harness/host_test.h"

namespace {

using DeviceTest = harness::HostTest;

TEST_F(DeviceTest, ScriptsStandInForSensorsThatHaveBeenStarted) {
    harness::Write(game / "feed.png", "");
    Start();
    engine::Device& device = engine::Device::Get();
    Lua("Device.SetLocation(31.25, 121.5) Device.SetHeading(-90) Device.SetCameraFeed('feed.png')");
    for (const char* bad :
         {"Device.SetLocation(91, 0)", "Device.SetHeading(1 / 0)", "Device.SetCameraFeed('absent')"}) {
        EXPECT_THROW(Lua(bad), engine::Error) << bad;
    }
    EXPECT_EQ(device.LastLocation().latitude, 0);
    EXPECT_EQ(device.Compass().trueHeading, 0);

    device.StartLocation();
    device.EnableCompass();
    EXPECT_EQ(device.LastLocation().latitude, 31.25);
    // Headings wrap into a full turn: -90 + 360 = 270.
    EXPECT_EQ(device.Compass().trueHeading, 270);
    EXPECT_EQ(device.CameraFeed(), game / "feed.png");
}

}  // namespace
