local server, downloads, root = HttpServer(), ThreadNewManager.Instance, Util.DataPath

local function add(name, lv, callBack, v, from)
    local job = DownData()
    job.fileName, job.urlFile, job.saveFile = name, (from or server):Url("/" .. name), root .. name
    job.lv, job.callBack, job.assetData_P, job.assetData_V = lv, callBack, name, v or ""
    job:AddEvent()
    return job
end

local function serve(...)
    for _, name in ipairs({ ... }) do server:Script("/" .. name, { { body = name } }) end
end

local function requestsFor(name)
    local count = 0
    for _, request in ipairs(server:Requests()) do count = count + (request.path == "/" .. name and 1 or 0) end
    return count
end

local function exists(name) return ResourceManager.Instance:HasFile(root .. name) end

Test("jobs start one a frame, by level and then in order; a file that is there needs no request", function()
    local order, frames = {}, {}
    for _, job in ipairs({ { "never", 0 }, { "low", 1 }, { "a", 5 }, { "raised", 1 }, { "b", 5 }, { "top", 2 ^ 31 - 1 } }) do
        Testing.WriteFile(root .. job[1], "here")
        add(job[1], job[2], function(p) order[#order + 1], frames[#frames + 1] = p, Time.frameCount end)
    end
    add("raised", 5)
    Routine.WaitFrames(10)
    ExpectEqual(order, { "top", "a", "b", "raised", "low" })
    ExpectEqual(frames[5] - frames[1], 4)
    ExpectEqual(#server:Requests(), 0)
end)

Test("requests for one file are one download, even when raised while it runs", function()
    serve("one")
    local calls, record = Recorder()
    add("one", 1, function(p, v) record(p, v, Testing.ReadFile(root .. "one")) end, "first")
    add("one", 1, record, "second")
    WaitUntil(function() return downloads:GetDownCount() == 1 end)
    add("one", 9, record, "third")
    WaitUntil(function() return #calls > 0 end)
    Routine.WaitFrames(5)
    ExpectEqual(calls, { { "one", "first", "one" }, { "one", "first" }, { "one", "first" } })
    ExpectEqual(requestsFor("one"), 1)
end)

Test("a callback that always asks again does not hang the frame", function()
    local count = 0
    local function again()
        count = count + 1
        if count < 5 then add("one", 1, again) end
    end
    again()
    Routine.WaitFrames(2)
    assert(count < 5)
    WaitUntil(function() return count == 5 end)
end)

Test("a lost connection is tried again, and nothing but the whole body is saved", function()
    server:Script("/flaky", { { fault = "reset" }, { body = "wrong!", fault = "cut" }, { body = "right" } })
    local calls, record = Recorder()
    add("flaky", 1, record)
    WaitUntil(function()
        assert(not exists("flaky") or Testing.ReadFile(root .. "flaky") == "right")
        return #calls == 1
    end)
    ExpectLog("网络出错,重新下载:" .. server:Url("/flaky"))
end)

--- Waits for the try that runs to end and the next one to start, and gives the game seconds between the two.
local function nextTry()
    WaitUntil(function() return downloads:GetDownCount() == 0 end)
    local idleSince = Time.unscaledTime
    WaitUntil(function() return downloads:GetDownCount() > 0 end)
    return Time.unscaledTime - idleSince
end

Test("a server that is down is tried again after a wait that doubles up to half a minute", function()
    server:Script("/down", { { fault = "reset" } })
    add("down", 2)
    WaitUntil(function() return downloads:GetDownCount() > 0 end)
    local spread = false
    for try, longest in ipairs { 1, 2, 4, 8, 16, 30, 30 } do
        local wait = nextTry()
        assert(wait > longest * 0.8 - 0.05 and wait < longest + 0.05, ("wait %d was %.2f s"):format(try, wait))
        spread = spread or wait < longest - 0.05
    end
    assert(spread, "every wait was as long as it can be")
    WaitUntil(function() return downloads:GetDownCount() == 0 end)
    downloads:RemoveEvent(2)
    ExpectLog("网络出错,重新下载:" .. server:Url("/down"), 8)
end)

Test("a new manifest, or any download that succeeds, ends the waits", function()
    for _, case in ipairs { "manifest", "success" } do
        local down, name = HttpServer(), "later_" .. case
        local reset = { fault = "reset" }
        down:Script("/" .. name, { reset, reset, reset, { body = name, fault = "hold" } })
        add(name, 1, nil, nil, down)
        WaitUntil(function() return Testing.TakeLog("网络出错") == 1 end)
        ExpectNear(nextTry(), 0.9, 0.15, case)
        ExpectNear(nextTry(), 1.8, 0.25, case)
        WaitUntil(function() return downloads:GetDownCount() == 0 end)
        Routine.WaitFrames(1)
        if case == "manifest" then
            ResourceManager.Instance:SetVersionData("{}")
        else
            serve("up")
            local calls, record = Recorder()
            add("up", 1, record)
            WaitUntil(function() return #calls == 1 end)
        end
        Routine.WaitFrames(1)
        ExpectEqual(downloads:GetDownCount(), 1, case)
        down:Release()
        WaitUntil(function() return exists(name) end)
        ExpectLog("网络出错", 2)
    end
end)

Test("a job that fails or is dropped calls nothing, and frees its name", function()
    local failed, recordFailed = Recorder()
    local cases = {
        { "missing", { status = 404, body = "no" }, "下载失败 missing" },
        { "broken", { status = 500, body = "no" }, "下载失败 broken" },
        { "empty", { body = "" }, "下载失败 empty" },
        { "folder/unsaved", { body = "x" }, "cannot write" },
        { "dropped", { body = "x" } },
    }
    for _, case in ipairs(cases) do
        local name, reply, line = unpack(case)
        server:Script("/" .. name, { reply })
        add(name, 3, recordFailed)
        if line then WaitUntil(function() return Testing.TakeLog(line) > 0 end) else downloads:RemoveEvent(3) end
        assert(not exists(name), name)

        if name:find("/") then Testing.WriteFile(root .. "folder/made", "") end
        serve(name)
        local calls, record = Recorder()
        add(name, 1, record)
        WaitUntil(function() return #calls == 1 end)
    end
    ExpectEqual(failed, {})
end)

Test("the cap holds, and progress counts running and finished bytes", function()
    downloads:ResetDownValue()
    local calls, record = Recorder()
    for i = 1, 7 do
        server:Script("/slow" .. i, { { body = ("x"):rep(3072), fault = "stall" } })
        add("slow" .. i, 1, record)
    end
    WaitUntil(function() return downloads:GetDownValue() == 7.5 end)
    Routine.WaitFrames(5)
    ExpectEqual(downloads:GetDownCount(), 5)

    downloads:SetDownFileMax(0)
    server:Release()
    WaitUntil(function() return #calls == 5 end)
    ExpectEqual({ downloads:GetDownCount(), downloads:GetDownValue() }, { 0, 15 })
    downloads:SetDownFileMax(5)
    WaitUntil(function() return #calls == 7 end)
end)

Test("saves to one path finish in order, and a limit of 0 holds them", function()
    local path, calls, record = root .. "saved", Recorder()
    ResourceManager.SaveRes_SetMax(0)
    ResourceManager.SaveRes_AddSaveData(path, ("x"):rep(2 ^ 24), function() record("large") end)
    ResourceManager.SaveRes_AddSaveData(path, "\0small", function() record(Testing.ReadFile(path)) end)
    Routine.WaitFrames(3)
    assert(not exists("saved"))
    ResourceManager.SaveRes_CountMax = 1
    WaitUntil(function() return #calls == 2 end)
    ExpectEqual(calls, { "large", "\0small" })

    local task = ResourceManager.SaveRes_LocalDownload_Task(SaveResData(path, ("x"):rep(2 ^ 24)))
    ResourceManager.SaveRes_String(path, "最后")
    Routine.Wait(task)
    ExpectEqual(Testing.ReadFile(path), "最后")
    ExpectError("cannot write", ResourceManager.SaveRes_LocalDownload, SaveResData(root .. "no/folder", "x", error))
end)
