Test("the picture follows the device every 60th frame, and the marker the compass", function()
    -- 400 by 200 units show 104 to 104.4 degrees east, and 30.2 down to 30 north.
    local view = Build {
        components = { { type = "Map", transMap = "Picture", transSelf = "Marker",
            _MapStart_J = 104, _MapStart_W = 30.2, _MapScale_J = 1000, _MapScale_W = -1000,
            _MapStart_R_J = 0.01, _MapStart_R_W = 0.02 } },
        children = {
            { name = "Picture", position = { 0, 0, 7 }, scale = { 2, 5, 1 },
                components = { { type = "UIRect", sizeDelta = { 200, 100 } } } },
            { name = "Marker", components = { { type = "UIRect" } } } } }
    local picture, marker = view.transform:Find("Picture"), view.transform:Find("Marker")
    Device.SetLocation(30.18, 103.99)
    Device.SetHeading(3)
    Routine.WaitFrames(59)
    ExpectEqual(picture.localPosition, Vec3(0, 0, 7))
    Routine.WaitFrames(1)
    ExpectNear(picture.localPosition, Vec3(200, -100, 7), 0.05, "the top left corner is under the marker")
    ExpectNear(marker.eulerAngles.z, 0)

    for _, case in ipairs { { heading = 5, turn = 355 }, { heading = 7, turn = 355 }, { heading = 9, turn = 351 } } do
        Device.SetHeading(case.heading)
        Routine.WaitFrames(60)
        ExpectNear(marker.eulerAngles.z, case.turn, 0.01, case.heading)
    end
    ExpectLog("trueHeading:  9", 1)
end)
