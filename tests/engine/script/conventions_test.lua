local resources = ResourceManager.GetInstance()

Test("a class is a global, and is in its namespace", function()
    assert(GameHost.Util == Util)
    ExpectEqual(E_DebugMode.Server_AB, 3)
    ExpectEqual(E_DebugMode.IntToEnum(2), E_DebugMode.StreamingAssets_AB)
end)

Test("misuse is an error that names class, member and place", function()
    local object = Build { name = "a" }
    local cases = {
        { "SceneObject has no member nmae", function() return object.nmae end },
        { "SceneObject has no member nmae", function() object.nmae = "b" end },
        { "SceneObject.transform is read-only", function() object.transform = nil end },
        { "GameMain.AppName is read-only", function() GameMain.AppName = "b" end },
        { "Time has no member now", function() return Time.now end },
        { "Transform cannot be constructed", function() Transform() end },
        { "SceneObject.name: a text expected, got a number", function() object.name = 1 end },
        { "SceneObject.SetActive: argument 1 (active): a boolean expected, got nil", function() object:SetActive() end },
        { "SceneObject.SetActive: self: a SceneObject expected, got a boolean", function() object.SetActive(true) end },
        { "a SceneObject expected, got a Transform", function() object.SetActive(object.transform, true) end },
        { "a SceneObject expected, got a foreign value", function() object.SetActive(io.stdout, true) end },
        { "a SceneObject expected, got a foreign value", function() object.SetActive(newproxy(), true) end },
        { "a finite number expected", function() object.transform.position = Vec3(0 / 0, 0, 0) end },
        { "is not between", function() object.transform:GetChild(2 ^ 40) end },
        { "7 is no value of E_DebugMode", function() GameMain.DebugMode = 7 end },
        { "SceneObject.Destroy: no form of it takes (a text)", function() SceneObject.Destroy("a") end },
        { "there is no component class \"Nothing\"", function() object:AddComponent("Nothing") end },
    }
    for _, case in ipairs(cases) do
        ExpectError(case[1], case[2])
        ExpectError("conventions_test.lua:", case[2])
    end
end)

Test("an object is always the same value, and null once destroyed", function()
    local object = SceneObject("short-lived")
    local transform, names = object.transform, { [object] = "known" }
    collectgarbage()
    ExpectEqual(names[SceneObject.Find("short-lived")], "known")

    SceneObject.Destroy(object)
    assert(not IsNull(object), "it lasts until the frame ends")
    Routine.WaitFrames(1)
    assert(IsNull(object) and IsNull(transform) and IsNull(nil) and not IsNull(0))
    assert(SceneObject.op_Equality(object, nil))
    ExpectError("the Transform was destroyed", function() return transform.position end)
    ExpectEqual(tostring(object), "SceneObject (destroyed)")
end)

Test("an object or a list is one value also to finalisers that read it while the host pushes it", function()
    local names, holders = {}, {}
    for i = 1, 300 do
        names[i] = "found" .. i
        holders[i] = SceneObject(names[i]):AddComponent("NetWork")
    end
    -- The script keeps no value, so that most reads make a new userdata, in a collector that steps often.
    local function differences(read)
        local found, current, differ = {}, nil, 0
        jit.off()
        collectgarbage("setpause", 50)
        collectgarbage("setstepmul", 1000)
        for i = 1, 6000 do
            -- Its finaliser runs in a collection step, which may be the one that making a userdata takes.
            getmetatable(newproxy(true)).__gc = function() found[#found + 1] = { current, read(current) } end
            current = i % #holders + 1
            local _ = read(current)
            for _, seen in ipairs(found) do
                if seen[2] ~= read(seen[1]) then differ = differ + 1 end
            end
            found = {}
        end
        collectgarbage("setpause", 200)
        collectgarbage("setstepmul", 200)
        collectgarbage()
        jit.on()
        return differ
    end
    local objects = differences(function(i) return SceneObject.Find(names[i]) end)
    local lists = differences(function(i) return holders[i].cacheMsgList end)
    for _, holder in ipairs(holders) do SceneObject.Destroy(holder.object) end
    ExpectEqual({ objects = objects, lists = lists }, { objects = 0, lists = 0 })
end)

Test("printing an object and vector errors do not depend on globals that scripts change", function()
    local object, isNull, raise = Build({ name = "printed" }), IsNull, error
    local printed = {}
    IsNull = function() return true end
    printed[1] = select(2, pcall(tostring, object))
    IsNull = nil
    printed[2] = select(2, pcall(tostring, object))
    error = nil
    printed[3] = select(2, pcall(function() return Vec3.one + true end))
    error, IsNull = raise, isNull
    ExpectEqual(printed[1], "SceneObject (printed)")
    ExpectEqual(printed[2], "SceneObject (printed)")
    assert(printed[3]:find("conventions_test.lua:%d+: Vec3 %+: a Vec3 expected, got boolean"), printed[3])
end)

Test("a host list is live and counted from 1", function()
    local list = ResourceManager.s_configPaths
    assert(list == ResourceManager.s_configPaths)
    list:Add("b")
    list[1] = "a"
    ExpectEqual({ #list, list[1], list[2], list[3], list[0] }, { 2, "a", "b" })
    ResourceManager.s_configPaths = { "x", "y", "z" }
    ExpectEqual(list:ToTable(), { "x", "y", "z" })
    ExpectError("index 4 is outside a list of 3", function() list[4] = "w" end)
    ExpectError("element 2: a text expected", function() ResourceManager.s_configPaths = { "x", 2 } end)
    ExpectEqual(#list, 3, "a refused list changes nothing")
    list:Clear()
    ExpectEqual(#ResourceManager.s_configPaths, 0)

    local net = SceneObject("owner"):AddComponent("NetWork")
    local owned = net.cacheMsgList
    SceneObject.Destroy(net.object)
    Routine.WaitFrames(1)
    assert(IsNull(owned), "the list of a destroyed object is null")
    ExpectError("the list's object was destroyed", function() return #owned end)
end)

Test("values cross into the host and back as they are", function()
    Echo = { Back = function(...) return ... end }
    local t = {}
    local results = Util.CallMethod("Echo", "Back", "a\0b", 1.5, false, t, resources, 9007199254740993LL, -5LL)
    ExpectEqual({ #results, results[1], results[2], results[3] }, { 7, "a\0b", 1.5, false })
    assert(rawequal(results[4], t) and rawequal(results[5], resources))
    ExpectEqual(tostring(results[6]), "9007199254740993LL")
    assert(type(results[7]) == "number" and results[7] == -5)
end)

Test("a returned list that may hold nil keeps its length", function()
    local text = { { type = "Text" } }
    local object = Build { components = { { type = "UIComponent", opearateObjs = { "A", "B", "C", "D" } } },
        children = { { name = "A" }, { name = "B", components = text }, { name = "C" }, { name = "D", components = text } } }
    local labels = object:GetComponent("UIComponent"):GetComponents("Text")
    ExpectEqual({ getmetatable(labels), #labels, labels[1], labels[3] }, { "HostList", 4, nil, nil })
    ExpectEqual({ labels[2].object.name, labels[4].object.name }, { "B", "D" })

    -- A script function's results stay the plain array that `{f()}` would be.
    Echo = { Back = function(...) return ... end }
    local results = Util.CallMethod("Echo", "Back", 1, nil, 3)
    ExpectEqual({ type(results), results[1], results[3] }, { "table", 1, 3 })
    Echo = nil
end)

Test("math.huge is no limit where a member has none, and refused where a number must be finite", function()
    local object, tween, loads = Build { name = "lasting" }, nil, ResourceManager.ab_LoadABCountMax
    local waited = {}
    local unlimited = {
        function() assert(Physics.Raycast(Vec3.zero, Vec3.forward, math.huge) == nil) end,
        function() SceneObject.Destroy(object, math.huge) end,
        function() Routine.Start(function() Routine.WaitSeconds(math.huge) waited.seconds = true end) end,
        function() Routine.Start(function() Routine.WaitFrames(math.huge) waited.frames = true end) end,
        function() tween = Tweens.Value(0, 1, 0.02, function() end):SetLoops(math.huge) end,
        function() resources:SetLoadABCountMax(math.huge) end,
    }
    for i, call in ipairs(unlimited) do
        local ok, message = pcall(call)
        assert(ok, ("case %d: %s"):format(i, tostring(message)))
    end
    Routine.WaitFrames(5)
    ExpectEqual({ IsNull(object), waited, tween.isActive, ResourceManager.ab_LoadABCountMax }, { false, {}, true, 2 ^ 31 - 1 })
    tween:Kill()
    resources:SetLoadABCountMax(loads)

    local refused = {
        { "Util.SetPosition: argument 2 (x): a finite number expected, got inf", Util.SetPosition, object, math.huge, 0, 0 },
        { "Transform.GetChild: argument 1 (index):", object.transform.GetChild, object.transform, math.huge },
        { "Physics.Raycast: argument 3 (maxDistance): a finite number expected, got -inf", Physics.Raycast, Vec3.zero, Vec3.forward, -math.huge },
        { "Physics.Raycast: argument 3 (maxDistance): a finite number expected, got nan", Physics.Raycast, Vec3.zero, Vec3.forward, 0 / 0 },
        { "Routine.WaitSeconds: argument 1 (seconds): a finite number expected, got nan", Routine.WaitSeconds, 0 / 0 },
    }
    for _, case in ipairs(refused) do ExpectError(case[1], unpack(case, 2)) end
end)

Test("vectors, rotations and colours have their operators", function()
    ExpectEqual(Vec3(1, 2, 3) * 2 - Vec3.one, Vec3(1, 3, 5))
    ExpectEqual(-Vec2(1, 2) / 2, Vec2(-0.5, -1))
    ExpectNear(Quat.Euler(0, 90, 0) * Vec3.forward, Vec3.right)
    ExpectEqual(Color.Lerp(Color.black, Color.red, 0.5), Color(0.5, 0, 0, 1))
    local transform = Build { rotation = { 10, 20, 30 } }.transform
    assert(transform.rotation == Quat.Euler(10, 20, 30))
    ExpectEqual(tostring(transform.localScale + Vec3.up), "(1.00, 2.00, 1.00)")
    local wrong = {
        { "Vec3 +: a Vec3 expected, got number", function() return Vec3.one + 1 end },
        { "Vec2 *: a Vec2 or a number expected, got nil", function() return Vec2.one * nil end },
        { "Color /: a Color or a number expected, got string", function() return Color.red / "2" end },
        { "Quat *: a Quat or a number expected, got boolean", function() return true * Quat.identity end },
    }
    for _, case in ipairs(wrong) do
        ExpectError(case[1], case[2])
        ExpectError("conventions_test.lua:", case[2])
    end
end)

Test("a failing listener is logged with its traceback, and the others go on", function()
    local calls, record = Recorder()
    local function failing() error("boom") end
    Looper.Add("update", failing)
    Looper.Add("update", record)
    Routine.WaitFrames(1)
    Looper.Remove("update", failing)
    Looper.Remove("update", record)
    ExpectEqual(calls, { true })
    ExpectLog("boom\nstack traceback:", 1)
end)

Test("a callback outlives the coroutine that gave it", function()
    local calls, record = Recorder()
    local events = Build { components = { { type = "MonoEvent" } } }:GetComponent("MonoEvent")
    coroutine.wrap(function() events:SetLateUpdate(function() record(Time.frameCount) end) end)()
    collectgarbage()
    Routine.WaitFrames(2)
    assert(#calls >= 1)
end)

Test("endless recursion through the host is an error", function()
    Deep = { Go = function() Util.CallMethod("Deep", "Go") end }
    Deep.Go()
    ExpectLog("nested more than 100 deep", 1)
    local function spawn() Routine.Start(spawn) end
    spawn()
    ExpectLog("nested more than 100 deep", 1)
    ExpectEqual(Testing.TakeLog("there is no script function"), 0, "a refused call is not a missing function")
end)

Test("routines start at once and wait on the frame", function()
    local start, steps = Time.frameCount, {}
    local function note(what) steps[#steps + 1] = what .. (Time.frameCount - start) end
    local run = Routine.Start(function()
        note("first")
        Routine.WaitEndOfFrame()
        note("end")
        Routine.WaitFrames(2)
        note("frames")
        Routine.WaitSeconds(0.1)
        note("seconds")
    end)
    Routine.Wait(run)
    ExpectEqual(steps, { "first0", "end0", "frames2", "seconds7" })

    Routine.Start(function() Routine.WaitFrames(1) error("late") end)
    Routine.WaitFrames(2)
    ExpectLog("late\nstack traceback:", 1)
    ExpectError("only a function given to Routine.Start can wait", coroutine.wrap(Routine.WaitFrames))
end)

Test("a wait that the VM refuses is an error at its line, and leaves no wait behind", function()
    local messages, frames = {}, {}
    local function refused(name, call, ...)
        local ok, message = pcall(call, ...)
        messages[name] = not ok and message
    end
    local function plainYield(name)
        local start = Time.frameCount
        coroutine.yield()
        frames[name] = Time.frameCount - start
    end
    Routine.Start(function()
        refused("sort", table.sort, { 3, 1, 2 }, function(a, b) Routine.WaitSeconds(1000) return a < b end)
        refused("gsub", string.gsub, "ab", ".", function() Routine.WaitFrames(1000) end)
        plainYield("same")
    end)
    Routine.Start(function()
        refused("sort again", table.sort, { 3, 1, 2 }, function(a, b) Routine.WaitSeconds(1000) return a < b end)
    end)
    Routine.Start(function() plainYield("another") end)
    WaitUntil(function() return frames.same and frames.another end)
    ExpectEqual(frames, { same = 1, another = 1 })
    for name, message in pairs(messages) do
        assert(message and message:find("conventions_test.lua:%d+: Routine.Wait%a+: .*attempt to yield across C%-call boundary"),
            name .. ": " .. tostring(message))
    end
end)

Test("a routine that would wait for itself, even through others, is an error at the call", function()
    local outcomes, first, second, alone = {}, nil, nil, nil
    local function try(name, run) outcomes[name] = { pcall(Routine.Wait, run) } end
    alone = Routine.Start(function()
        Routine.WaitFrames(1)
        try("itself", alone)
    end)
    first = Routine.Start(function()
        Routine.WaitFrames(1)
        Routine.Wait(second)
        outcomes.first = "went on"
    end)
    second = Routine.Start(function()
        Routine.WaitFrames(2)
        try("circle", first)
    end)
    WaitUntil(function() return outcomes.itself and outcomes.circle and outcomes.first end)
    for _, name in ipairs({ "itself", "circle" }) do
        ExpectEqual(outcomes[name][1], false, name)
        assert(outcomes[name][2]:find("conventions_test.lua:%d+: Routine.Wait: a routine cannot wait for itself"),
            outcomes[name][2])
    end
end)

Test("the native modules are there", function()
    ExpectEqual(require("cjson").decode("[1]"), { 1 })
    ExpectEqual(require("cjson.safe").decode("{"), nil)
    ExpectEqual(require("lpeg").P("a"):match("a"), 2)
    ExpectEqual(require("bit").bor(1, 2), 3)
    assert(require("socket.core").gettime() > 0)
end)
