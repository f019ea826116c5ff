-- What a test script (any tests/**/*_test.lua) is written with; see also testing_bindings.cpp.
--
-- Its cases run one after another in one host, in mode 0, each as a routine, with frames of 0.02 s. A folder with the
-- script's name, less ".lua", is copied into the game folder first. An error left in the log fails the case.

local cjson = require "cjson"
local cases, built = {}, {}

function Test(name, body) cases[#cases + 1] = { name = name, body = body } end

--- A host list compares, and shows, as its content.
local function opened(value)
    if type(value) == "userdata" and getmetatable(value) == "HostList" then return value:ToTable() end
    return value
end

local function show(value)
    value = opened(value)
    if type(value) == "string" then return ("%q"):format(value) end
    if type(value) ~= "table" or getmetatable(value) then return tostring(value) end
    local parts = {}
    for key, member in pairs(value) do parts[#parts + 1] = tostring(key) .. " = " .. show(member) end
    return "{" .. table.concat(parts, ", ") .. "}"
end

local function same(a, b, tolerance)
    a, b = opened(a), opened(b)
    if type(a) == "number" and type(b) == "number" then return a == b or math.abs(a - b) <= tolerance end
    if type(a) ~= "table" or type(b) ~= "table" then return a == b end
    for key in pairs(a) do if rawget(b, key) == nil then return false end end
    for key, member in pairs(b) do if not same(rawget(a, key), member, tolerance) then return false end end
    return true
end

local function compare(actual, expected, tolerance, label)
    if same(actual, expected, tolerance) then return end
    error(("%sexpected %s, got %s"):format(label and tostring(label) .. ": " or "", show(expected), show(actual)), 3)
end

--- Tables are compared by their content.
function ExpectEqual(actual, expected, label) compare(actual, expected, 0, label) end
function ExpectNear(actual, expected, tolerance, label) compare(actual, expected, tolerance or 1e-3, label) end

--- Each case is x, y and a colour. Looks at the screen unless a picture is given.
function ExpectPixels(cases, picture)
    picture = picture or Screen.Capture()
    for _, case in ipairs(cases) do
        ExpectNear(picture:GetPixel(case[1], case[2]), case[3], 0.02, ("pixel %d, %d"):format(case[1], case[2]))
    end
end

--- Calls `f(...)`, which must raise an error that contains `fragment`.
function ExpectError(fragment, f, ...)
    local ok, message = pcall(f, ...)
    if ok or not tostring(message):find(fragment, 1, true) then
        error(("expected an error with %q, got %s"):format(fragment, ok and "none" or show(message)), 2)
    end
end

--- Takes the lines with `fragment` out of the log. There must be `count` of them, or any if that is left out.
function ExpectLog(fragment, count)
    local found = Testing.TakeLog(fragment)
    if found ~= (count or math.max(found, 1)) then error(("%d log lines have %q"):format(found, fragment), 2) end
end

function WaitUntil(condition)
    local deadline = Testing.RealSeconds() + 45
    while not condition() do
        if Testing.RealSeconds() > deadline then error("what the test waits for did not happen", 2) end
        Routine.WaitFrames(1)
    end
end

--- Builds objects from a table in the form of a template file; they are destroyed when the case ends.
function Build(template, parent)
    built[#built + 1] = Testing.BuildFromJson((cjson.encode(template):gsub(":{}", ":[]")), parent)
    return built[#built]
end

--- Returns a list, and a function that appends its arguments to it: one as it is, several as a table, none as true.
function Recorder()
    local calls = {}
    return calls, function(...)
        local count = select("#", ...)
        if count == 1 and (...) ~= nil then calls[#calls + 1] = (...) else calls[#calls + 1] = count == 0 or { ... } end
    end
end

function RunTests()
    local failed = #cases == 0 and 1 or 0
    for _, case in ipairs(cases) do
        local ok, message = xpcall(case.body, debug.traceback)
        for _, object in ipairs(built) do SceneObject.Destroy(object) end
        built = {}
        Routine.WaitFrames(2)
        local errors = Testing.TakeErrors()
        if ok and #errors > 0 then ok, message = false, "unexpected error: " .. errors[1] end
        print(ok and "ok      " .. case.name or "FAILED  " .. case.name .. "\n" .. tostring(message))
        if not ok then failed = failed + 1 end
    end
    FailedTests = failed
end
