local manager = GameMain.GetLuaManager()
local scripts = Testing.gameFolder .. "/Scripts/Lua/"

Test("start-up has set the class-wide fields", function()
    assert(GameMain.Instance == GameMain.s_Instance and manager == LuaManager.Instance)
    assert(GameMain.Instance:GetGameObj_DontRelease("GameMain") == manager.object)
    ExpectEqual(GameMain.Instance:GetGameObj_DontRelease("other"), nil)
    ExpectLog("GameMain.WebUrl  https://localhost/tesvok_res/run_android_100010/", 1)
    assert(Util.DataPath:match("[^/]/gamehost/$") and Util.DataPath == Util.DataPath)
    ExpectLog("创建游戏根目录成功", 1)
end)

Test("scripts and functions are reached by name", function()
    Testing.WriteFile(scripts .. "Modules/Shop.lua", "Shop = { Deep = { Add = function(a, b) return a + b, 'ok' end } } return 1, 2")
    ExpectEqual(manager:LuaDoFile("Modules/Shop.lua"), { 1, 2 })
    ExpectEqual(manager:CallFunction("Shop.Deep.Add", 1, 2), { 3, "ok" })
    ExpectEqual(manager:LuaCall("Shop.Deep", "Add", 2, 2), { 4, "ok" })
    assert(manager:LuaGetFunction("Shop.Deep", "Add") == Shop.Deep.Add and manager:LuaGetTable("Shop") == Shop)
    ExpectEqual({ manager:LuaGetTable("Shop.Deep.Add"), manager:LuaCall("Shop", "Deep"), Util.CallMethod("No", "Such") }, {})
    ExpectEqual(manager:CallFunction("Shop.Deep.Add"), nil)
    ExpectLog("Modules/Shop.lua:1: attempt to perform arithmetic", 1)
    ExpectError("there is no script \"Nowhere\"", manager.DoFile, manager, "Nowhere")
    ExpectLog("there is no script \"Nowhere\"\nstack traceback:", 1)
end)

Test("a call by name keeps no reference to the function", function()
    local watched = setmetatable({}, { __mode = "v" })
    Passing = { Go = function() return watched end }
    watched[1] = Passing.Go
    manager:CallFunction("Passing.Go")
    Passing = nil
    manager:LuaGC()
    ExpectEqual(watched[1], nil)
end)

Test("a behaviour script follows its component", function()
    Testing.WriteFile(scripts .. "Modules/Battle/Utils/BattleEffect.lua", [[
        BattleEffect, Steps = {}, {}
        function BattleEffect.New() return { id = "fx" } end
        for _, step in ipairs { "Awake", "Start", "Update", "OnDestroy" } do
            BattleEffect[step] = function(self, transform)
                Steps[#Steps + 1] = self.id .. step .. (transform and transform.name or "")
            end
        end]])
    local object = Build { name = "!" }
    object:AddComponent(LuaHelper.GetType("BattleLuaBehaviour"))
    Routine.WaitFrames(1)
    SceneObject.Destroy(object)
    Routine.WaitFrames(1)
    ExpectEqual(Steps, { "fxAwake!", "fxStart!", "fxUpdate", "fxOnDestroy" })
end)

Test("GetType knows the host's classes by their full names", function()
    assert(LuaHelper.GetType("GameHost.LuaManager") == LuaManager)
    ExpectEqual({ LuaHelper.GetType("LuaManager"), LuaHelper.GetType("Transform"), LuaHelper.GetType("Nothing") }, {})
end)

Test("a second manager takes its object with it", function()
    local object = SceneObject("second")
    object:AddComponent("LuaManager")
    assert(IsNull(object) and LuaManager.Instance == manager)
end)
