-- Calls bound members in the ways games do. jit_modes_test.cpp runs it with the compiler off, on and eager, and
-- every run must print the same. The first line, which sets `mode`, is the test's.
if mode == "off" then jit.off() elseif mode == "eager" then jit.opt.start("hotloop=1", "hotexit=1") end

local lines = {}
local function say(...)
    local texts = {}
    for i = 1, select("#", ...) do texts[i] = tostring((select(i, ...))) end
    lines[#lines + 1] = table.concat(texts, " ")
end

local root = SceneObject("suite")
local transform = root.transform

-- Direct calls, fields and methods, in loops long enough to be compiled.
local sum = 0
for i = 1, 300 do
    transform.localPosition = Vec3(i, i % 7, -i)
    sum = sum + transform.localPosition.y
    root:SetActive(i % 5 ~= 0)
    if root.activeSelf then sum = sum + 1 end
    root.name = "suite" .. i % 3
end
say("direct", sum, root.name, transform.localPosition.x)

-- Varargs into and out of the host; more than 20 arguments.
Suite = {}
function Suite.count(...) return select("#", ...), (select(select("#", ...), ...)) end
function Suite.sum(...)
    local total = 0
    for i = 1, select("#", ...) do total = total + select(i, ...) end
    return total
end
local function forward(...) return Util.CallMethod("Suite", "count", ...) end
local counts = {}
for i = 1, 200 do
    local results = forward(i, nil, "x", i * 2)
    counts[#counts + 1] = results[1] .. ":" .. tostring(results[2])
end
say("varargs", counts[1], counts[100], counts[200])
local many = {}
for i = 1, 25 do many[i] = i end
for _ = 1, 100 do sum = Util.CallMethod("Suite", "sum", unpack(many))[1] end
say("many", sum, unpack(Util.CallMethod("Suite", "count", unpack(many, 1, 24))))

-- Errors caught by pcall and xpcall.
local caught = 0
for i = 1, 200 do
    local ok, message = pcall(root.SetActive, root, i)
    if not ok and message:find("a boolean expected", 1, true) then caught = caught + 1 end
    ok = xpcall(function() return transform:GetChild(i) end, function(m) return m end)
    if not ok then caught = caught + 1 end
end
say("errors", caught)

-- Coroutines that call the host between yields.
local co = coroutine.wrap(function()
    for i = 1, 200 do
        root:SetActive(i % 2 == 0)
        coroutine.yield(root.activeSelf and 1 or 0)
    end
end)
local actives = 0
for _ = 1, 200 do actives = actives + co() end
say("coroutine", actives)

-- Finalisers.
local finalised = 0
for _ = 1, 300 do
    local proxy = newproxy(true)
    getmetatable(proxy).__gc = function() finalised = finalised + 1 end
end
collectgarbage()
collectgarbage()
say("finalisers", finalised)

-- Callbacks that the host invokes, and routines before and after waits.
local updates = 0
Looper.Add("update", function()
    updates = updates + 1
    for i = 1, 50 do transform.localScale = Vec3(1, i, 1) end
end)
-- A long chain of routines, each waiting for the one before; they all go on in the frame in which the first ends.
local chain, ended = {}, {}
local chainStart = Time.frameCount
chain[1] = Routine.Start(function()
    Routine.WaitFrames(1)
    ended[1] = Time.frameCount - chainStart
end)
for i = 2, 100000 do
    local previous = chain[i - 1]
    chain[i] = Routine.Start(function()
        Routine.Wait(previous)
        ended[#ended + 1] = i
    end)
end

-- Waits inside functions that the VM calls from C cannot yield: errors, which leave the next plain yield as it is.
local function refuseWaits()
    local refused = 0
    for _ = 1, 100 do
        if not pcall(table.sort, { 3, 1, 2 }, function(a, b) Routine.WaitSeconds(1000) return a < b end) then
            refused = refused + 1
        end
        if not pcall(string.gsub, "ab", ".", function() Routine.WaitFrames(1000) end) then refused = refused + 1 end
    end
    local start = Time.frameCount
    coroutine.yield()
    return refused, Time.frameCount - start
end

Routine.Start(function()
    say("refused", refuseWaits())
    Routine.Wait(chain[#chain])
    local inOrder = #ended == #chain
    for i = 2, #ended do inOrder = inOrder and ended[i] == i end
    say("chain", #ended, inOrder, ended[1])
    chain, ended = nil, nil

    local steps = 0
    for round = 1, 3 do
        for i = 1, 100 do
            if i % 3 == 0 then steps = steps + root.transform.childCount + 1 else steps = steps + 2 end
            pcall(root.SetActive, root, "no")
        end
        say("routine", round, steps)
        Routine.WaitFrames(1)
    end
    say("updates", updates > 0, transform.localScale.y)
    for _, line in ipairs(lines) do print(line) end
    print("suite done")
    App.Quit(0)
end)
