-- What ordinary scripts do to the VM with its compiler eager: traces start inside vararg functions, exit inside
-- routines after bound calls have failed, and finalisers fail while the host allocates.
jit.opt.start("hotloop=1", "hotexit=1")

local manager = LuaManager.Instance

Test("a vararg function's last argument is itself once its loop is compiled", function()
    local function last(...)
        local r
        for _ = 1, 100 do r = ... end
        return r
    end
    ExpectEqual(last(print) == print, true)
    ExpectEqual(last(42), 42)
    ExpectEqual(last(42) == last, false)

    local listener = Build({ name = "holder", components = { { type = "PEListener" } } }):GetComponent("PEListener")
    local function store(holder, name, ...)
        for _ = 1, 100 do holder[name] = ... end
    end
    local calls, record = Recorder()
    store(listener, "onClick", record)
    store(listener, "index", 42)
    ExpectEqual(listener.index, 42)
    ExpectError("a function expected", store, listener, "onClick", 42)
    listener.onClick(listener.object)
    ExpectEqual(#calls, 1)
end)

-- Each runs script code from inside a bound call that then fails, and a script catches the error.
local failingCalls = {
    ["a script that is not there"] = function() return pcall(manager.LuaDoFile, manager, "NoSuchScript") end,
    ["a script that raised"] = function() return pcall(manager.LuaDoFile, manager, "Failing") end,
}
Testing.WriteFile(Testing.gameFolder .. "/Scripts/Lua/Failing.lua", 'local x = 1 error("a failing script")')

Test("a routine goes on after bound calls that ran scripts and failed", function()
    local function branchy()
        local thirds, others = 0, 0
        for i = 1, 300 do
            if i % 3 == 0 then thirds = thirds + 1 else others = others + 1 end
        end
        return thirds * 1000 + others
    end
    for name, fail in pairs(failingCalls) do
        local results = {}
        Routine.Start(function()
            for _ = 1, 5 do
                branchy()
                for _ = 1, 20 do fail() end
                results[#results + 1] = branchy()
                Routine.WaitFrames(1)
                for _ = 1, 20 do fail() end
                results[#results + 1] = branchy()
            end
        end)
        WaitUntil(function() return #results == 10 end)
        for i = 1, 10 do ExpectEqual(results[i], 100200, name) end
    end
    Testing.TakeLog("there is no script")
    Testing.TakeLog("a failing script")
end)

Test("a failing script that a caller catches is one line to it, and its traceback is logged", function()
    Testing.WriteFile(Testing.gameFolder .. "/Scripts/Lua/Broken.lua", "local t\nreturn t.field")
    local cases = {
        { "Failing", "Failing.lua:1: a failing script", "\n\tFailing.lua:1: in main chunk" },
        { "Broken", "Broken.lua:2: attempt to index local 't' (a nil value)", "\n\tBroken.lua:2: in main chunk" },
        { "NoSuchScript", 'there is no script "NoSuchScript"', 'there is no script "NoSuchScript"\nstack traceback:' },
    }
    for _, case in ipairs(cases) do
        local script, text, traced = unpack(case)
        local ok, message = pcall(manager.LuaDoFile, manager, script)
        ExpectEqual(ok, false)
        assert(message:find("^vm_test.lua:%d+: LuaManager.LuaDoFile: " .. text:gsub("%p", "%%%0") .. "$"), message)
        ExpectLog(traced, 1)
    end
end)

Test("a failing finaliser is logged, and costs no routine its error", function()
    Module = { f = function() return 7 end }
    local function litter()
        for _ = 1, 200 do
            local proxy = newproxy(true)
            getmetatable(proxy).__gc = function() error("finaliser of the test") end
        end
    end
    collectgarbage("setpause", 50)
    local ended
    Routine.Start(function()
        litter()
        for _ = 1, 200 do
            Util.CallMethod("Module", "f")
            Routine.WaitFrames(0)
        end
        litter()
        ended = true
        error("the routine's own failure")
    end)
    WaitUntil(function() return ended end)
    collectgarbage()
    collectgarbage("setpause", 200)
    Routine.WaitFrames(1)
    ExpectLog("the routine's own failure", 1)
    ExpectLog("a finaliser failed: ")
    ExpectEqual(Testing.TakeLog("there is no script function"), 0)
    Module = nil
end)

Test("the recorder takes the metatable of an io file", function()
    local metatable
    for _ = 1, 300 do metatable = getmetatable(io.stdout) end
    ExpectEqual(type(metatable), "table")
end)

