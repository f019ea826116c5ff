-- Brings the installation up to date. It lives in the base bundle and needs nothing else, because the other script
-- bundles are opened once, by the first `require` that reaches them: that must come after `Updater.Run`.
--
-- Every function here waits, so call it inside a routine.

local cjson = require "cjson"

local Updater = {}

local LEVEL = 10 -- That of the first pass.
local KEPT_MANIFEST = "Updater.manifest" -- A setting: the manifest that the files on disk are known to match.

--- Seconds of real time without progress, after which the server is given up. A failed download calls nothing back.
Updater.patience = 10

local function waitFor(isDone, progress)
    local last, since = nil, os.time()
    while not isDone() do
        local now = progress and progress()
        if now ~= last then last, since = now, os.time() end
        if os.time() - since > Updater.patience then return false end
        Routine.WaitFrames(1)
    end
    return true
end

--- A text file of the resource server, or nil.
function Updater.FetchText(name)
    local url, found, text = GameMain.WebUrl .. name, false, nil
    -- Unlike a load, a size query can be waited for, so a server that is not there costs no time.
    local query = ResourceManager.GetResSize_Task(GetResData(url, function() found = true end))
    if not waitFor(function() return query.finished end) or not found then return nil end
    ResourceManager.Instance:LoadNet_Text(url, function(body) text = body end)
    waitFor(function() return text end)
    return text
end

local function savePath(manifest, file) return Util.DataPath .. (manifest.version_type or "") .. file.p end

local function staleFiles(manifest, ...)
    local stale = {}
    for _, list in ipairs({ ... }) do
        for _, file in ipairs(manifest[list] or {}) do
            local current = Settings.GetString(file.p) == file.v and ResourceManager.Instance:HasFile(savePath(manifest, file))
            if not current then stale[#stale + 1] = file end
        end
    end
    return stale
end

local function download(manifest, file)
    local job = DownData()
    job.fileName, job.assetData_P, job.assetData_V, job.lv = file.p, file.p, file.v, LEVEL
    job.urlFile, job.saveFile = ResourceManager.Instance:ABPathName(file.p), savePath(manifest, file)
    job.callBack = Settings.SetString
    Settings.DeleteKey(file.p)
    ResourceManager.Instance:DeleteFile(job.saveFile)
    job:AddEvent()
end

-- A download without a connection is tried for ever, and only one that waits its turn can be dropped.
local function abandonDownloads()
    local downloads = ThreadNewManager.Instance
    downloads:SetDownFileMax(0)
    repeat Routine.WaitFrames(1) until downloads:GetDownCount() == 0
    Routine.WaitEndOfFrame()
    downloads:RemoveEvent(LEVEL)
    downloads:SetDownFileMax(5)
end

-- The base bundle is in use, so a new one counts from the next start.
local function fetchBaseBundle(version)
    local name = ResourceManager.s_AB_Lua_Base
    if version <= math.max(Settings.GetInt(name), GameMain.s_ClientVersion) then return end
    ResourceManager.Instance:LoadRes_NetWork(name, Util.DataPath .. name, function(bytes)
        if bytes then Settings.SetInt(name, version) end
    end)
end

local function apply(text, report)
    local resources, downloads = ResourceManager.Instance, ThreadNewManager.Instance
    resources:SetVersionData(text)
    local manifest = cjson.decode(text)

    local needed, total = staleFiles(manifest, "listAsset", "listScene", "listAsset_Self_F"), 0
    for _, file in ipairs(needed) do total = total + (file.s or 0) / 1024 end
    if #needed > 0 then Settings.DeleteKey(KEPT_MANIFEST) end

    downloads:ResetDownValue()
    resources:StartLoadSelf_F()
    -- The host reads these from the writable root too, but leaves it to the scripts to fetch them.
    local others = staleFiles(manifest, "listAsset", "listScene")
    for _, file in ipairs(others) do download(manifest, file) end

    local function isDone()
        while #others > 0 and Settings.HasKey(others[#others].p) do others[#others] = nil end
        return #others == 0 and resources:isDownAB_Slef_F_Over()
    end
    local function progress()
        local received = math.min(downloads:GetDownValue(), total)
        report("downloading", received, total)
        return received
    end
    if not waitFor(isDone, progress) then
        Routine.Start(abandonDownloads)
        error("the downloads have stalled", 0)
    end

    Settings.SetString(KEPT_MANIFEST, text)
    fetchBaseBundle(manifest.lua_base or 0)
end

--- Returns true once all that the game needs to start is current; the second-priority bundles follow in the background.
--- Otherwise returns false and the reason, and the game can still start: from the last whole update, or as shipped.
---
--- `report(stage, received, total)` hears "checking", then "downloading" in each frame, with kibibytes, and at last
--- "ready" or "failed".
function Updater.Run(report)
    report("checking", 0, 0)
    local ok, reason = false, "the resource server does not answer"
    local text = Updater.FetchText("version.json")
    if text then ok, reason = pcall(apply, text, report) end
    if not ok then ResourceManager.Instance:SetVersionData(Settings.GetString(KEPT_MANIFEST, "{}")) end
    report(ok and "ready" or "failed", 0, 0)
    return ok, reason
end

return Updater
