local function With(component, template)
    template = template or {}
    template.components = { component }
    return Build(template).transform
end

local function Hold(key, frames)
    Input.PressKey(key)
    Routine.WaitFrames(frames)
    Input.ReleaseKey(key)
    Routine.WaitFrames(1)
end

Test("a camera keeps its offset from the player, whom a key nudges once", function()
    local root = Build { children = { { name = "Player", position = { 1, 0, 0 } },
        { position = { 1, 5, -5 }, components = { { type = "CameraFollow", player = "../Player" } } } } }.transform
    Hold(Key.W, 3)
    Hold(Key.A, 3)
    ExpectNear(root:GetChild(1).position, Vec3(0.95, 5, -4.95))
    SceneObject.Destroy(root:GetChild(0).object)
    Hold(Key.W, 3)
end)

Test("a follower reports its direction on the way, and its arrival once, however close it starts", function()
    for _, parent in ipairs { {}, { rotation = { 10, 0, 37 }, scale = { 3, 0.7, 3 } } } do
        parent.children = { { components = { { type = "FollowTarget", lerpSpeed = 25 } } } }
        local follower = Build(parent).transform:GetChild(0).object:GetComponent("FollowTarget")
        Routine.WaitFrames(2)
        follower.target = Build({}).transform
        for _, case in ipairs { { 0.05, { 0 } }, { 0.65, { 1, 1, 0 } }, { 0.35, { -1, 0 } }, { 0.350005, { 0 } } } do
            local calls, record = Recorder()
            follower.onChangeDir, follower.target.position = record, Vec3(case[1], 0, 0)
            Routine.WaitFrames(6)
            ExpectNear({ calls, follower.transform.position }, { case[2], follower.target.position }, 1e-6, case[1])
        end
    end
end)

Test("a free camera walks at its height, climbs ever faster, and looks around", function()
    local camera = With({ type = "Camera" }, { position = { 0, 2, 0 }, rotation = { 60, 90, 0 } })
    for _ = 1, 2 do Util.AddFreeMovement(camera.object:GetComponent("Camera")) end
    Util.AddFreeMovement(nil)
    Hold(Key.W, 10)
    ExpectNear(camera.position, Vec3(0.5, 2, 0))

    Input.PressKey(Key.Space)
    for frame = 1, 3 do
        Routine.WaitFrames(1)
        ExpectNear(camera.position.y, 2 + 0.05 * frame)
    end
    Input.ReleaseKey(Key.Space)

    Input.MoveAxes(5, 5)
    Routine.WaitFrames(1)
    Input.PressButton(MouseButton.Right)
    Input.MoveAxes(30, -10)
    Routine.WaitFrames(2)
    Input.ReleaseButton(MouseButton.Right)
    ExpectNear(camera.eulerAngles, Vec3(10, 30, 0), 0.01)
end)

Test("rotators turn by time, by frame and by curve", function()
    local ramp = { keys = { { 0, 0 }, { 1, 1 } } }
    local cases = {
        { { type = "Rotate" }, Vec3(0, 110, 0) },
        { { type = "Rotation", xForceDirection = 1, speedMultiplier = 2 }, Vec3(20, 90, 0) },
        { { type = "Rotation", xForceDirection = 1, worldPivote = true }, Vec3(0, 90, 10) },
        { { type = "LocalRotator", Curve = ramp, LoopLength = 2, Offset = 2.8, Axis = { 1, 0, 0 } }, Vec3(0, 90, 7.5) },
        { { type = "LocalRotator", Curve = ramp, LoopLength = 0 }, Vec3(0, 90, 0) },
    }
    for _, case in ipairs(cases) do
        local turning = With(case[1], { rotation = { 0, 90, 0 } })
        Routine.WaitFrames(10)
        ExpectNear(turning.eulerAngles, case[2], 0.01, case[1].type)
    end
end)

Test("a sorting order reaches the renderer, wherever that stands in the template", function()
    local object = Build { components = { { type = "MeshRendererOrder", Order = 4 }, { type = "MeshRenderer" } } }
    ExpectEqual(object:GetComponent("MeshRenderer").sortingOrder, 4)
end)
