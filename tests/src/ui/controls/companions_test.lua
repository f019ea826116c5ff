local cjson = require "cjson"
local UI = dofile(Testing.SourcePath("tests/engine/ui/screen.lua"))

local function Child(object, path) return object.transform:Find(path).object end

Test("listed objects are found by name and index, past twins and empty entries", function()
    local object = Build { components = { { type = "UIComponent", opearateObjs = { "A", cjson.null, "B/A" } } },
        children = { { name = "A" }, { name = "B", children = { { name = "A", components = { { type = "Image" } } } } } } }
    ExpectLog("列表内包含名字为:A的同名的对象！", 1)
    local list, first, twin = object:GetComponent("UIComponent"), Child(object, "A"), Child(object, "B/A")
    ExpectEqual({ list:GetGameObject("A"), list:GetComponent("A", "Transform") }, { first, first.transform })
    ExpectEqual(list:GetComponents("Image"), { [3] = twin:GetComponent("Image") })
    for index = -1, 3 do list:SetActiveByIndex(false, index) end
    ExpectLog("无效的序号", 2)
    list:SetActive("A", true)
    ExpectEqual({ first.activeSelf, twin.activeSelf }, { true, false })
    assert(list:GetComponent("C", "Image") == nil)
    ExpectLog("列表内不存在名字为:C的对象！", 1)
end)

Test("a two-state button swaps its looks, and captions labels of both kinds", function()
    local function Look(name, class)
        return { name = name, components = { { type = "Image" } }, children = { { name = "TextName", components = { { type = class } } } } }
    end
    local object = UI.Put(0, 0, 50, 50, { { type = "Button" },
        { type = "BtnSelect", normalGo = "Off", selectGo = "On", _changeTargetGrapic = true, _onDisableIsClearBtnEvent = true } },
        { Look("Off", "RichText"), Look("On", "Text") })
    local choice, button, on = object:GetComponent("BtnSelect"), object:GetComponent("Button"), Child(object, "On")
    local heard, record = Recorder()
    choice.onValueChanged:Add(record)
    choice.Select, choice.text = true, "剑"
    ExpectEqual({ choice.Select, Child(object, "Off").activeSelf, button.targetGraphic }, { true, false, on:GetComponent("Image") })
    ExpectEqual({ choice.text, Child(on, "TextName"):GetComponent("Text").text }, { "剑", "剑" })
    choice.selectGo = nil
    choice.Select = false
    ExpectEqual({ choice.Select, on.activeSelf, choice.text }, { false, true })

    button.onClick:Add(function() record("click") end)
    UI.Tap(5, 5)
    choice.enabled = false
    UI.Tap(5, 5)
    ExpectEqual(heard, { true, false, "click" })
end)

Test("a selected image is recoloured and marked; a toggle is heard inverted", function()
    local object = UI.Put(0, 0, 50, 50, { { type = "Image" }, { type = "SelectTool", _goSelect = "Mark" } }, { { name = "Mark", active = false } })
    for _, case in ipairs { { true, Color(0.5, 0.5, 0.5) }, { false, Color.white } } do
        object:GetComponent("SelectTool").Select = case[1]
        ExpectEqual({ Child(object, "Mark").activeSelf, object:GetComponent("Image").color }, case)
    end
    local heard, record = Recorder()
    UI.Put(0, 0, 50, 50, { { type = "Image" }, { type = "Toggle", isOn = false }, { type = "ToggleTool" } })
        :GetComponent("ToggleTool").onValueChangedReverse:Add(record)
    UI.Tap(5, 5)
    UI.Tap(5, 5)
    ExpectEqual(heard, { false, true })
end)

Test("an input's placeholder follows focus and content until the tool is destroyed", function()
    local object = UI.Put(0, 0, 99, 30,
        { { type = "RichInputField" }, { type = "TMPInputTool", showFollowInputGo = { "Clear" }, hidePlaceholderOnSelect = true } },
        { { name = "Text Area", children = { { name = "Placeholder" } } }, { name = "Clear" } })
    local field, placeholder, clear = object:GetComponent("RichInputField"), Child(object, "Text Area/Placeholder"), Child(object, "Clear")
    for i, case in ipairs {
        { function() field:Activate() end, false, false },
        { function() field.text = "a" end, false, true },
        { function() field.text = "" end, true, false },
        { function() field:Deactivate() end, true, false },
        { function() SceneObject.Destroy(object:GetComponent("TMPInputTool")) end, true, false },
        { function() field:Activate() end, true, false },
        { function() field.text = "a" end, true, false },
        { function() field:Deactivate() end, true, false },
    } do
        case[1]()
        Routine.WaitFrames(1)
        ExpectEqual({ placeholder.activeSelf, clear.activeSelf }, { case[2], case[3] }, i)
    end
end)

Test("a dropdown loses one empty last option as it opens", function()
    local dropdown = UI.Put(0, 400, 99, 30, { { type = "Image" }, { type = "Temp_Dropdown", options = { "a", "", "" } } },
        { UI.Box(0, 0, 99, 30, { { type = "RichText" } }) }):GetComponent("Dropdown")
    UI.Tap(5, 405)
    ExpectEqual({ dropdown.options:ToTable(), dropdown.isOpen }, { { "a", "" }, true })
end)

Test("a tag follows its object across the screen", function()
    local canvas = Build { tag = "canvas", components = { { type = "Canvas" } }, children = { { name = "Tags" } } }
    local hero = Build { position = { 0, 0, 5 }, components = { { type = "UGUIFllowSprite2D", TextType = "Tag" } },
        children = { UI.Named("Tag", UI.Box(0, 0, 9, 9)) } }
    Routine.WaitFrames(2)
    hero.transform.position = Vec3(1, 2, 5)
    Routine.WaitFrames(2)
    ExpectNear(canvas.transform:Find("Tags"):GetChild(0).position, Camera.main:WorldToScreenPoint(Vec3(1, 2, 5)), 0.01)
end)

Test("a skeleton is scaled once to the screen or the panel", function()
    local function Scale(mode)
        local object = Build { scale = { 2, 2, 2 }, components = { { type = "SpineAdaptive", _fitMode = mode, bestWidth = 300, bestHigh = 400 } } }
        Routine.WaitFrames(3)
        return object.transform.localScale.z
    end
    ExpectEqual(Scale(1), 2, "without the panel")
    Build { name = "PanelRoot", children = { UI.Named("gamePanel", UI.Box(0, 0, 1080, 1080)) } }
    ExpectNear({ Scale("Prefect"), Scale(2), Scale("High"), Scale("HighWidth"), Scale(9), Scale(0) }, { 4, 3, 4, 32 / 9, 4, 4 })
end)

Test("a skeleton's animation starts again whenever it is switched on", function()
    Testing.WriteBundle(Util.AppContentPath() .. "ab_spine_flag_skeletondata", {
        ["Assets/NewRes/Spine/flag_SkeletonData.asset"] = cjson.encode { skeleton = "flag.json", atlas = "flag.atlas.txt", texture = "flag.png" },
        ["Assets/NewRes/flag.json"] = '{"bones": [{"name": "pole"}], "animations": {"wave": {"duration": 0.1}}}',
        ["Assets/NewRes/flag.atlas.txt"] = "",
        ["Assets/NewRes/flag.png"] = Testing.Png(1, 1, Color.red),
    })
    local object = Build { active = false, components = { { type = "SpineTool", _animationName = "wave" }, { type = "WorldSkeleton", loop = false } } }
    local skeleton, ends, record = object:GetComponent("WorldSkeleton"), Recorder()
    skeleton.skeletonData = ResourceManager.GetInstance():GetSkeletonDataAsset("flag")
    skeleton.onComplete:Add(record)
    for round = 1, 2 do
        object:SetActive(true)
        Routine.WaitSeconds(0.5)
        object:SetActive(false)
        ExpectEqual(#ends, round)
    end
end)

Test("with the editor flag, a template's selection shows at once", function()
    local object = UI.Put(0, 0, 9, 9, { { type = "Image" }, { type = "SelectTool", _isSelect = true, _changeColor = Color.red },
        { type = "BtnSelect", normalGo = "Off", selectGo = "On", _select = true } }, { { name = "Off" }, { name = "On", active = false } })
    ExpectEqual({ object:GetComponent("Image").color, Child(object, "Off").activeSelf, Child(object, "On").activeSelf }, { Color.red, false, true })
end)
