local canvas = SceneObject.Find("RootUI/CanvasBase").transform
local function Add(class, parent) return Build({}, parent or canvas):AddComponent(class) end

Test("a label and its backdrop are fitted to a text", function()
    local text, image = Add("Text"), Add("Image")
    Util.GetSizeToText("Mirelake", text, image, 400)
    ExpectNear(text.transform.sizeDelta.x, text.preferredWidth)
    ExpectNear(image.transform.sizeDelta, text.transform.sizeDelta + Vec2(5, 5))
    ExpectEqual(Util.GetSize(text, "Mirelake", 10).x, 10)
    Util.SetUIAnchor(image.object)
    ExpectEqual(image.transform.rect.height, canvas.rect.height)
    assert(Util.IsTouchUGUIObj(Vec3(3, 3, 0)))
    Util.SetUIWidthAndHeight(image.transform, 0, 100)
    ExpectEqual(image.transform.sizeDelta, Vec2(canvas.rect.width, 100))
end)

Test("a fitter's size comes in x for the minimum and in y for the preferred, on either axis", function()
    local object = Build({ components = { { type = "LayoutElement", minHeight = 7, preferredWidth = 30 } } }, canvas)
    local fitter = object:AddComponent("ContentSizeFitter")
    Util.SetContentSizeFitter(fitter, 0, 2)
    Util.SetContentSizeFitter(fitter, 5, 1)
    ExpectEqual(Util.GetContentSizeFitterPreferredSize(object.transform, fitter, 0), Vec2(0, 30))
    ExpectEqual(Util.GetContentSizeFitterPreferredSize(object.transform, fitter, 5), Vec2(7, 0))
    ExpectEqual(object.transform.sizeDelta, Vec2(30, 7))
end)

Test("fonts are refreshed below an object, not on it", function()
    local top = Add("Text")
    local grandchild = Add("Text", Build({}, top.transform).transform)
    grandchild.object:SetActive(false)
    GameMain.languageFont = Font.default
    Util.RefreshTextFont(top.transform)
    assert(grandchild.font == Font.default and top.font == nil)
end)

Test("placement tweens jump to their start, end exactly, and report once", function()
    for _, case in ipairs {
        { "DoLocalMoveY", "localPosition", Vec3(2, 5, 0), Vec3(2, 9, 0) },
        { "DoScale", "localScale", Vec3(5, 5, 5), Vec3(9, 9, 9) },
        { "DoScaleX", "localScale", Vec3(5, 1, 1), Vec3(9, 1, 1) },
    } do
        local transform, calls, record = Build({}).transform, Recorder()
        transform[case[2]] = Vec3(2, 3, 4)
        Util[case[1]](transform, 5, 9, 0.1, record)
        ExpectEqual(transform[case[2]], case[3], case[1])
        Routine.WaitSeconds(0.2)
        ExpectEqual({ transform[case[2]], #calls }, { case[4], 1 }, case[1])
    end
end)

Test("a group fade reports for each active element; one image's fade is stopped by the image", function()
    local root, calls, record = Add("Image"), Recorder()
    local text, hidden, single = Add("Text", root.transform), Add("Image", root.transform), Add("Image")
    hidden.object:SetActive(false)
    Util.GetTransColorChange(root.transform, 0, 0.5, 0.1, record)
    Util.ControleUIImageDoFadeLoop(single, 0.25, 1, 0.1, record)
    ExpectEqual({ text.color.a, Tweens.Kill(single) }, { 0, 1 })
    Routine.WaitSeconds(0.2)
    ExpectEqual({ #calls, root.color.a, text.color.a, hidden.color.a, single.color.a }, { 2, 0.5, 0.5, 1, 0.25 })
end)

Test("a free value waits for its delay, and reports after its last step", function()
    local calls, record = Recorder()
    Util.TweenValue(record, 10, 20, 0.2, 0.2, record)
    Routine.WaitSeconds(0.1)
    ExpectEqual(calls, {})
    Routine.WaitSeconds(0.4)
    assert(calls[1] < 13)
    ExpectEqual({ calls[#calls - 1], calls[#calls] }, { 20, true })
end)

Test("a camera path ends at the last point, turned as that is", function()
    local camera, calls, record = Build({}).transform, Recorder()
    local path = Build({ position = { 1, 0, 0 }, children = { { position = { 0, 2, 0 } }, { position = { 0, 0, 3 } } } }).transform
    Util.SetLocalRot(path:GetChild(1), 0, 40, 0)
    ExpectError("no children", Util.SetCameraPath, camera, camera, 0, 0.1, record)
    Util.SetCameraPath(camera, path, 0, 0.1, record)
    Routine.WaitSeconds(0.2)
    ExpectNear({ camera.position, camera.eulerAngles.y, #calls }, { Vec3(1, 0, 3), 40, 1 })
end)
