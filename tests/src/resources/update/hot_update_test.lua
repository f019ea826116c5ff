local cjson = require "cjson"
local server, resources, root = HttpServer(), ResourceManager.Instance, Util.DataPath
local NET, SECOND = "Assets/Editor/AssetsBundle/Self_Net/", "Assets/Editor/AssetsBundle/Self_B/"
GameMain.WebUrl = server:Url("/")

local function setManifest(manifest) resources:SetVersionData(cjson.encode(manifest)) end
local function finished() return resources:isDownAB_Slef_F_Over() and resources:isDownAB_Slef_B_Over() end
local function publish(path) Testing.WriteFile(server:Files() .. "/" .. path, "new " .. path) end

local seen = 0
local function newRequests()
    local all, paths = server:Requests(), {}
    for i = seen + 1, #all do paths[#paths + 1] = all[i].path end
    seen = #all
    table.sort(paths)
    return paths
end

Test("with nothing to fetch both passes finish in the call", function()
    resources:SetVersionData('{"unknown": 1, "listAsset": [{"p": "a", "more": 2}, {"p": "a"}]}')
    resources:StartLoadSelf_F()
    assert(finished())
    ExpectLog("Slef_B 加载完毕 ", 1)
end)

Test("a rejected manifest changes nothing", function()
    setManifest({ version_type = "kept/" })
    local before = resources:GetVersionData()
    local net = '"listAsset_Self_B": [{"p": "ab_leak"}], "listAsset_Self_Net": '
    for text, fragment in pairs({
        ["{"] = "JSON",
        ["[]"] = "JSON",
        ['{"max_v": "x"}'] = "max_v",
        ["{" .. net .. '[{"p": "a"}, {"p": "a"}]}'] = "twice",
        ["{" .. net .. '[{"p": "a/../../b"}]}'] = "leaves",
        ['{"listAsset": [{"p": "/etc/x"}]}'] = "leaves",
        ['{"version_type": "../"}'] = "leaves",
        ['{"version_type": ".", "listAsset_Self_F": [{"p": "./x"}]}'] = "leaves",
    }) do
        ExpectError(fragment, resources.SetVersionData, resources, text)
    end
    assert(resources:GetVersionData() == before)
    resources:LoadRes_NetAB("leak", false, 20, error)
    Routine.WaitFrames(3)
    ExpectEqual(ThreadNewManager.Instance:GetDownValue() + ThreadNewManager.Instance:GetDownCount(), 0)
end)

Test("the passes fetch what is stale or absent, one after the other, through the version folder", function()
    local first = {}
    for name, stored in pairs({ current = "2", prefixed = "ab_2", stale = "1", absent = "2" }) do
        first[#first + 1] = { p = name, v = "2" }
        Settings.SetString(name, stored)
        if name ~= "absent" then Testing.WriteFile(root .. "v2/" .. name, "old") end
        publish("v2/" .. name)
    end
    publish("v2/second")
    setManifest({ version_type = "v2/", listAsset_Self_F = first, listAsset_Self_B = { { p = "second", v = "7" } } })
    resources:StartLoadSelf_F()
    ExpectEqual({ Settings.HasKey("stale"), resources:HasFile(root .. "v2/stale") }, { false, false })
    WaitUntil(function() return resources:isDownAB_Slef_F_Over() end)
    assert(not resources:HasFile(root .. "v2/second"))
    WaitUntil(finished)
    ExpectEqual(newRequests(), { "/v2/absent", "/v2/second", "/v2/stale" })
    ExpectEqual({ Settings.GetString("stale"), Testing.ReadFile(root .. "v2/stale") }, { "2", "new v2/stale" })
    ExpectEqual(Settings.GetString("second"), "7")
end)

Test("a pass with a failed download does not finish until it is started again", function()
    server:Script("/v3/once", { { status = 500, body = "oops" }, { body = "whole" } })
    setManifest({ version_type = "v3/", listAsset_Self_F = { { p = "once", v = "1" } } })
    resources:StartLoadSelf_F()
    WaitUntil(function() return Testing.TakeLog("下载失败 once") > 0 end)
    Routine.WaitFrames(5)
    assert(not resources:isDownAB_Slef_F_Over() and not Settings.HasKey("once"))
    resources:StartLoadSelf_F()
    WaitUntil(finished)
    ExpectEqual(Testing.ReadFile(root .. "v3/once"), "whole")
end)

Test("a pass that starts while a file is being saved leaves the file alone", function()
    publish("racing")
    setManifest({ listAsset_Self_B = { { p = "racing", v = "1" } } })
    Testing.TakeLog("Update() 77777")
    resources:StartLoadSelf_B()
    WaitUntil(function() return Testing.TakeLog("Update() 77777") > 0 end)
    repeat until resources:HasFile(root .. "racing") -- No frame passes, so the job has not called back.
    resources:StartLoadSelf_B()
    WaitUntil(finished)
    assert(resources:HasFile(root .. "racing"))
end)

Test("a bundle is fetched on demand once, and a pass can join the fetch", function()
    Testing.WriteBundle(server:Files() .. "/ab_ui_icons", { [NET .. "UI/Icons.txt"] = "icons" })
    publish("ab_both")
    setManifest({ listAsset_Self_Net = { { p = "ab_ui_icons", v = "5" } }, listAsset_Self_B = { { p = "ab_both", v = "6" } } })
    newRequests()
    local calls, record = Recorder()
    resources:LoadRes_NetAB("UI/Icons", true, 20, function(folder, bundle)
        record(bundle:LoadAsset(folder .. "UI/Icons.txt").text)
    end)
    WaitUntil(function() return #calls == 1 end)
    resources:LoadRes_NetAB("UI/Icons", false, 20, record)
    resources:LoadRes_NetAB("ab_ui_icons", false, 20, record)
    ExpectEqual(calls, { "icons", { NET } })
    ExpectEqual(Settings.GetString("ab_ui_icons"), "ab_5")

    resources:LoadRes_NetAB("Both", false, 20, record)
    resources:StartLoadSelf_B()
    WaitUntil(finished)
    ExpectEqual({ calls[3], Settings.GetString("ab_both") }, { { SECOND }, "6" })
    ExpectEqual(newRequests(), { "/ab_both", "/ab_ui_icons" })
end)

Test("a fetched file that is no bundle is fetched again at the next request", function()
    Testing.WriteFile(server:Files() .. "/ab_ui_torn", "not a bundle")
    setManifest({ listAsset_Self_Net = { { p = "ab_ui_torn", v = "1" } } })
    newRequests()
    local calls, record = Recorder()
    for round = 1, 2 do
        resources:LoadRes_NetAB("UI/Torn", true, 20, function(_, bundle) record(IsNull(bundle)) end)
        WaitUntil(function() return #calls == round end)
        ExpectLog("ab_ui_torn")
    end
    ExpectEqual({ calls[1], calls[2], Settings.HasKey("ab_ui_torn") }, { true, true, false })
    ExpectEqual(newRequests(), { "/ab_ui_torn", "/ab_ui_torn" })

    Testing.WriteBundle(server:Files() .. "/ab_ui_torn", { [NET .. "UI/Torn.txt"] = "whole" })
    resources:LoadRes_NetAB("UI/Torn", true, 20, function(folder, bundle) record(bundle:LoadAsset(folder .. "UI/Torn.txt").text) end)
    WaitUntil(function() return #calls == 3 end)
    ExpectEqual({ calls[3], Settings.GetString("ab_ui_torn") }, { "whole", "ab_1" })
end)

Test("in mode 1 the fetch reads the local folder", function()
    GameMain.DebugMode = 1
    Testing.WriteFile(Testing.gameFolder .. "/Editor/AssetsBundle/NetAndroid/ab_near", "near")
    setManifest({ listAsset_Self_Net = { { p = "ab_near", v = "1" }, { p = "ab_gone", v = "1" } } })
    local calls, record = Recorder()
    resources:LoadRes_NetAB("Gone", false, 20, error)
    resources:LoadRes_NetAB("Near", false, 20, record)
    WaitUntil(function() return #calls == 1 end)
    WaitUntil(function() return Testing.TakeLog("下载失败 ab_gone") > 0 end)
    ExpectEqual(Testing.ReadFile(root .. "ab_near"), "near")
    GameMain.DebugMode = 0
end)

Test("a download that the manifest does not describe is not kept, and is fetched again after a wait", function()
    local whole = "whole bundle"
    local digest = Util.md5(whole)
    local files = {
        -- A flipped byte, another version's file, a short body with a short length, and one longer than listed.
        { p = "damaged", v = digest:upper(), s = #whole, replies = { "whole bundlf", "older bundle", "whole", whole .. "!" } },
        { p = "unsized", v = digest, replies = { "whole bundlf" } },
        { p = "sized", v = "7", s = #whole, replies = { "whole" } },
    }
    -- The first file alone, since a download that succeeds ends the other waits.
    for _, group in ipairs({ { files[1] }, { files[2], files[3] } }) do
        local list = {}
        for _, file in ipairs(group) do
            local replies = {}
            for i, body in ipairs(file.replies) do replies[i] = { body = body } end
            replies[#replies + 1] = { body = whole }
            server:Script("/" .. file.p, replies)
            list[#list + 1] = { p = file.p, v = file.v, s = file.s }
        end
        setManifest({ listAsset_Self_F = list })
        newRequests()
        resources:StartLoadSelf_F()
        local started = Time.unscaledTime
        WaitUntil(function()
            for _, file in ipairs(group) do
                local kept = resources:HasFile(root .. file.p)
                assert(not kept or Testing.ReadFile(root .. file.p) == whole, file.p)
                assert(not Settings.HasKey(file.p) or kept, file.p)
            end
            return resources:isDownAB_Slef_F_Over()
        end)
        for _, file in ipairs(group) do ExpectEqual(Settings.GetString(file.p), file.v) end
        if #group == 1 then
            -- Waits of about 1, 2, 4 and 8 s before the last four tries.
            assert(Time.unscaledTime - started > (1 + 2 + 4 + 8) * 0.8, "the damaged file was fetched again at once")
            ExpectEqual(#newRequests(), 5)
        else
            ExpectEqual(#newRequests(), 2 + 2)
        end
    end
    ExpectLog("the download of damaged is damaged: 12 bytes with the digest " .. Util.md5("whole bundlf"), 1)
    ExpectLog("the download of damaged is damaged: 5 bytes with the digest " .. Util.md5("whole") ..
        " came, where the digest " .. digest .. " and 12 bytes were expected", 1)
    ExpectLog("the download of damaged is damaged: it is longer than the 12 bytes listed", 1)
    ExpectLog("the download of unsized is damaged", 1)
    ExpectLog("the download of sized is damaged: 5 bytes came, where 12 bytes were expected", 1)
    ExpectLog("the download of damaged is damaged: 12 bytes with the digest " .. Util.md5("older bundle"), 1)
end)

Test("the on-demand fetch and the network loads check what they save too", function()
    Testing.WriteBundle(server:Files() .. "/ab_ui_checked", { [NET .. "UI/Checked.txt"] = "checked" })
    local bundle = Testing.ReadFile(server:Files() .. "/ab_ui_checked")
    server:Script("/ab_ui_checked", { { body = "another version" }, { body = bundle } })
    server:Script("/ab_raw", { { body = "torn" }, { body = "raw" } })
    setManifest({
        listAsset_Self_Net = { { p = "ab_ui_checked", v = Util.md5(bundle) } },
        listAsset = { { p = "ab_raw", v = Util.md5("raw"), s = 3 } },
    })
    local calls, record = Recorder()
    resources:LoadRes_NetAB("UI/Checked", true, 20, function(folder, got) record(got:LoadAsset(folder .. "UI/Checked.txt").text) end)
    WaitUntil(function() return #calls == 1 end)
    ExpectEqual({ calls[1], Settings.GetString("ab_ui_checked") }, { "checked", "ab_" .. Util.md5(bundle) })
    ExpectLog("the download of ab_ui_checked is damaged", 1)

    for _, expected in ipairs({ "nothing", "raw" }) do
        resources:LoadRes_NetWork("ab_raw", root .. "ab_raw", record)
        if expected == "nothing" then
            WaitUntil(function() return Testing.TakeLog("网络加载文件失败  ab_raw: the download of ab_raw is damaged") == 1 end)
            Routine.WaitFrames(5)
            ExpectEqual({ #calls, resources:HasFile(root .. "ab_raw") }, { 1, false })
        else
            WaitUntil(function() return #calls == 2 end)
            ExpectEqual({ calls[2], Testing.ReadFile(root .. "ab_raw") }, { "raw", "raw" })
        end
    end
end)
