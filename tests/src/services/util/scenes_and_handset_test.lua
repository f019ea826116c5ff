Test("a path is looked for below the first root of its name only", function()
    local first = Build { name = "Root", children = { { name = "A", children = { { name = "B" } } } } }
    Build { name = "Root", children = { { name = "Other" } } }
    first:SetActive(false)
    ExpectEqual(Util.GetSceneObj_Path("Root"), first)
    ExpectEqual(Util.GetSceneObj_Path("Root/A/B").name, "B")
    for _, path in ipairs { "Root/Other", "Root/X/B", "Root/", "/Root", "A", "" } do
        ExpectEqual(Util.GetSceneObj_Path(path), nil, path)
    end
end)

Test("the network's state, and a desktop's permissions", function()
    for state, expected in pairs { NotReachable = { false, false }, ViaCarrier = { true, false }, ViaLocalNetwork = { true, true } } do
        Device.SetReachability(Reachability[state])
        ExpectEqual({ Util.NetAvailable, Util.IsWifi }, expected, state)
    end
    assert(Util())
    Util.Vibrate()
    Util.RequestReadWritePermission()
    ExpectLog("权限已经被授予", 1)
end)

Test("SaveCameraPng writes a JPEG of what the camera sees", function()
    local object = Build { name = "Eye", components = { { type = "Camera", backgroundColor = "#ff0000" }, { type = "UHelper" } } }
    Routine.WaitFrames(2)
    local camera = object:GetComponent("Camera")
    Util.SaveCameraPng(camera)
    ExpectEqual(camera.targetTexture, nil)

    local file = Process({ "find", Util.DataPath, "-name", "*.jpg" }):ReadLine()
    assert(file:find("/%d+_%d+_%d+_%d+_%d+_%d+%.jpg$") and Testing.ReadFile(file):find("^\255\216"), file)
    local pixels = Process({ "ffmpeg", "-nostdin", "-v", "error", "-i", file, "-f", "rawvideo", "-pix_fmt", "rgb24", "-" }):ReadAll()
    ExpectEqual(#pixels, 450 * 800 * 3)
    ExpectNear({ pixels:byte(1, 3) }, { 255, 0, 0 }, 6)
end)

Test("ChangeScene replaces the scene, unless the new one is missing", function()
    local old = SceneObject("Old")
    ExpectError("Nowhere", Util.ChangeScene, "Nowhere")
    assert(Util.GetCurSceneName() == "Main" and not IsNull(old))
    Util.ChangeScene("Lake")
    assert(Util.GetCurSceneName() == "Lake" and IsNull(old) and Util.GetSceneObj_Path("Boat"))
end)
