local function Add(fields, children) return Build { name = "Aid", components = { fields }, children = children } end

Test("the frame rate is shown and logged", function()
    Add { type = "PrintFrameCount" }
    Routine.WaitFrames(52)
    ExpectLog("50.00FPS", 1)
    ExpectEqual(SceneObject.Find("FrameRate/Label"):GetComponent("Text").text, "50.00FPS")
end)

Test("the small aids log, hide and load", function()
    Screen.SetResolution(10, 10)
    local aids = Build { position = { 1, 2, 3 },
        components = { { type = "CameraMain", sceneCube = "Cube" }, { type = "SettingScreen" }, { type = "Test_GPS" },
            { type = "Test_EasyAR_Image", target = "Target" } },
        children = { { name = "Cube" }, { name = "Target", components = { { type = "ImageTargetController" } } } } }
    Routine.WaitFrames(121)
    ExpectEqual({ Screen.width, Screen.height, aids.transform:Find("Cube").object.activeSelf }, { 450, 800, false })
    ExpectLog("位置Y 2", 2)
    ExpectLog("outLat 30.63", 2)
    ExpectLog("ab_no_ab_test.jpg", 2)
end)

Test("a film has numbered frames whose background is transparent", function()
    Screen.SetResolution(90, 30)
    local sprite = Sprite(Testing.Texture(300, 100, { Color(0, 1, 0), Color(1, 0, 0, 0.5), Color(0, 0, 0, 0) }))
    sprite.pixelsPerUnit = 100
    Build {}:AddComponent("SpriteRenderer").sprite = sprite
    local folder = Testing.gameFolder .. "/film"
    local aid = Add { type = "toPng", folder = folder, frameCount = 3, cameraPosition = { 0, 0, -0.87 } }
    WaitUntil(function() return IsNull(aid) end)
    ExpectLog("Finish", 1)
    ExpectEqual(Process({ "ls", folder .. "/Aid" }):ReadAll(), "0001.png\n0002.png\n0003.png\n")
    local frame = Texture.Decode(Testing.ReadFile(folder .. "/Aid/0003.png"))
    ExpectNear({ frame:GetPixel(15, 15), frame:GetPixel(45, 15), frame:GetPixel(75, 15) },
        { Color(0, 1, 0, 1), Color(0.5, 0, 0, 0.5), Color(0, 0, 0, 0) }, 0.01)
    ExpectNear({ Time.timeScale, Time.deltaTime }, { 1, 0.05 })
end)
