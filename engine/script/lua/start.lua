-- The binding layer's own start script. What it returns is for vm.cpp, which keeps each entry in the registry.

local defineMathTypes, writeLine, readScript, collectBox = ...

-- Scripts may replace globals; the layer must go on working.
local error, load, next, pcall, rawset, select, setmetatable, tonumber, tostring, type =
    error, load, next, pcall, rawset, select, setmetatable, tonumber, tostring, type
local concat, format, gmatch, gsub, traceback = table.concat, string.format, string.gmatch, string.gsub, debug.traceback
local istype, globals = require("ffi").istype, _G
local band, arshift = bit.band, bit.arshift

local layer = defineMathTypes()

layer.objects = setmetatable({}, { __mode = "v" })
layer.lists = setmetatable({}, { __mode = "v" })

function layer.joinInteger(high, low) return high * 4294967296LL + low end

function layer.splitInteger(value)
    if istype(0LL, value) or istype(0ULL, value) and value < 0x8000000000000000ULL then
        value = value + 0LL
        return tonumber(arshift(value, 32)), tonumber(band(value, 0xffffffffLL))
    end
end

function layer.describeError(message)
    local printable, text = pcall(tostring, message)
    -- Not a tail call, which would leave this function's level to the failing one, and the trace without it.
    local described = traceback(printable and type(text) == "string" and text or "an error without a message", 2)
    return described
end

function layer.lookup(dottedName)
    local value = globals
    for name in gmatch(dottedName .. ".", "(.-)%.") do
        if type(value) ~= "table" then return nil end
        value = value[name]
    end
    return value
end

function print(...)
    local texts = { ... }
    for i = 1, select("#", ...) do texts[i] = tostring(texts[i]) end
    writeLine(concat(texts, "\t"))
end

-- Scripts ------------------------------------------------------------------------------------------------------------

-- Always as source text: the VM does not check bytecode, and scripts are downloaded.
local function compile(source, name) return load(source, "@" .. gsub(name, "%.lua$", "") .. ".lua", "t") end

local function loadScript(name)
    local source = readScript(name)
    if not source then return nil, format("there is no script \"%s\"", name) end
    return compile(source, name)
end

local function runChunk(chunk, failure)
    if not chunk then error(failure, 0) end
    return chunk()
end

function layer.run(name) return runChunk(loadScript(name)) end
function layer.runText(source, name) return runChunk(compile(source, name)) end

loadfile, dofile = loadScript, layer.run

package.loaders = {
    package.loaders[1], -- package.preload
    function(module)
        local name = gsub(module, "%.", "/")
        local source = readScript(name)
        if not source then return format("\n\tthere is no script \"%s\"", name) end
        local chunk, failure = compile(source, name)
        return chunk or error(failure, 0)
    end,
}

-- Classes ------------------------------------------------------------------------------------------------------------

local classes, inheritable = {}, {}
local isNull -- HostObject's, which scripts know as the global IsNull

local function unknown(className, key) return format("%s has no member %s", className, tostring(key)) end

local function unwritable(className, key, known)
    return known and format("%s.%s is read-only", className, key) or unknown(className, key)
end

-- `__index` is a Lua function over plain tables, so that compiled traces find a member without a call into C.
local function objectMetatable(name, methods, getters, setters)
    local getElement, setElement = methods.__get, methods.__set
    return {
        __index = function(object, key)
            local method = methods[key]
            if method then return method end
            local getter = getters[key]
            if getter then return getter(object) end
            if getElement and type(key) == "number" then return (getElement(object, key)) end
            error(unknown(name, key), 2)
        end,
        __newindex = function(object, key, value)
            local setter = setters[key]
            if setter then
                setter(object, value)
            elseif setElement and type(key) == "number" then
                setElement(object, key, value)
            else
                error(unwritable(name, key, getters[key] or methods[key]), 2)
            end
        end,
        __len = methods.__len,
        __tostring = function(object)
            if isNull(object) then return name .. " (destroyed)" end
            return getters.name and format("%s (%s)", name, getters.name(object)) or format("%s: %p", name, object)
        end,
        __gc = collectBox,
        __metatable = name,
    }
end

local function classMetatable(name, getters, setters, construct)
    return {
        __index = function(_, key)
            local getter = getters[key]
            if getter then return getter() end
            error(unknown(name, key), 2)
        end,
        __newindex = function(_, key, value)
            local setter = setters[key]
            if not setter then error(unwritable(name, key, getters[key]), 2) end
            setter(value)
        end,
        __call = function(_, ...)
            if not construct then error(name .. " cannot be constructed", 2) end
            return (construct(...))
        end,
        __tostring = function() return "class " .. name end,
    }
end

function layer.defineClass(name, space, baseName, methods, getters, setters, functions, classGetters, classSetters, made)
    local members = { methods, getters, setters, functions, classGetters, classSetters }
    for kind, inherited in next, inheritable[baseName] or {} do
        for key, member in next, inherited do members[kind][key] = members[kind][key] or member end
    end
    inheritable[name] = members

    -- Taken out of the root class before any other inherits it.
    if name == "HostObject" then
        isNull, functions.IsNull = functions.IsNull, nil
        rawset(globals, "IsNull", isNull)
    end

    local class = { __name = name }
    for key, member in next, functions do class[key] = member end
    classes[name] = setmetatable(class, classMetatable(name, classGetters, classSetters, made.new))
    rawset(globals, name, class)
    if space ~= "" then
        local scope = globals
        for part in gmatch(space, "[^.]+") do
            scope[part] = scope[part] or {}
            scope = scope[part]
        end
        scope[name] = class
    end
    return objectMetatable(name, methods, getters, setters)
end

function layer.classTable(name)
    classes[name] = classes[name] or setmetatable({ __name = name }, classMetatable(name, {}, {}))
    return classes[name]
end

return layer
