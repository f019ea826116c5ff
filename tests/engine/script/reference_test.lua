-- The script reference in docs/api, read as a script writer's editor reads it, against what the running VM offers.

-- Bound by the tests' own harness, not by the host.
local harnessClasses = { Testing = true, Process = true, HttpServer = true, ContactEvents = true }

local function upvalue(f, wanted)
    for i = 1, math.huge do
        local name, value = debug.getupvalue(f, i)
        if not name then error("the layer's function has no upvalue " .. wanted) end
        if name == wanted then return value end
    end
end

--- What the VM offers each class: its object's methods, getters and setters, and its class-wide members.
local function offered()
    local objects = {}
    for _, metatable in pairs(debug.getregistry()) do
        local name = type(metatable) == "table" and rawget(metatable, "__metatable")
        if type(name) == "string" and type(rawget(metatable, "__index")) == "function" then
            objects[name] = {
                methods = upvalue(metatable.__index, "methods"),
                getters = upvalue(metatable.__index, "getters"),
                setters = upvalue(metatable.__newindex, "setters"),
            }
        end
    end
    local classes = {}
    for name, class in pairs(_G) do
        if type(class) == "table" and tostring(class) == "class " .. name and not harnessClasses[name] then
            local metatable = getmetatable(class)
            local functions = {}
            for key, member in pairs(class) do
                if type(member) == "function" then functions[key] = true end
            end
            classes[name] = {
                functions = functions,
                getters = upvalue(metatable.__index, "getters"),
                setters = upvalue(metatable.__newindex, "setters"),
                constructs = upvalue(metatable.__call, "construct") ~= nil,
                object = objects[name] or { methods = {}, getters = {}, setters = {} },
            }
        end
    end
    return classes
end

local kMarks = { ["class-wide"] = true, ["and class-wide"] = true, ["read-only"] = true }

--- The marks that the writer puts before a field's description ("read-only", ...), and the description.
local function marked(notes)
    local marks = {}
    for mark in ((notes:match("^(.-); ") or notes) .. ", "):gmatch("(.-), ") do
        if not kMarks[mark] then return {}, notes end
        marks[mark] = true
    end
    return marks, notes:match("^.-; (.*)$") or ""
end

--- What the annotations declare: classes with their bases, fields, calls and enum values, and global functions.
local function declared()
    local classes, globals, aliases, class = {}, {}, {}, nil
    local function declare(name, base)
        classes[name] = classes[name] or { fields = {}, calls = {}, values = {}, constructs = false }
        classes[name].base = base or classes[name].base
        return classes[name]
    end
    local folder = Testing.SourcePath("docs/api")
    for file in Process({ "ls", folder }):ReadAll():gmatch("[^\n]+") do
        local lua = file ~= "math_types.lua"
        for line in Testing.ReadFile(folder .. "/" .. file):gmatch("[^\n]*") do
            local name, base = line:match("^%-%-%-@class ([%w_]+)[^:]*:? ?([%w_]*)")
            if name then
                class = declare(name, base ~= "" and base or nil)
                class.file, class.lua = file, lua
            end
            name = line:match("^%-%-%-@enum ([%w_]+)")
            if name then class = declare(name) class.enum = true end
            local key, number = line:match("^    ([%w_]+) = (%-?%d+),$")
            if key and class and class.enum then class.values[key] = tonumber(number) end
            local field, notes = line:match("^%-%-%-@field ([%w_]+) [^#]*#? ?(.*)")
            if field and class then
                local marks = marked(notes)
                class.fields[field] = {
                    classWide = marks["class-wide"] or marks["and class-wide"] or false,
                    -- "and class-wide": on objects and on the class alike.
                    onObjects = marks["and class-wide"] or not marks["class-wide"],
                    readOnly = marks["read-only"] or false,
                }
            end
            if line:match("^%-%-%-@overload fun") and class then class.constructs = true end
            local owner, separator, call = line:match("^function ([%w_]+)([.:])([%w_]+)%(")
            if owner and not call:match("^__") then declare(owner).calls[separator .. call] = true end
            local global = line:match("^function ([%w_]+)%(")
            if global then globals[global] = true end
            local space, alias, target = line:match("^([%w_.]+)%.([%w_]+) = ([%w_]+)$")
            if space then aliases[#aliases + 1] = { space .. "." .. alias, target } end
        end
    end
    return classes, globals, aliases
end

local function lookup(dotted)
    local value = _G
    for part in dotted:gmatch("[^.]+") do value = type(value) == "table" and value[part] or nil end
    return value
end

Test("every declaration is there, of its kind", function()
    local vm = offered()
    local classes, globals, aliases = declared()
    local faults = {}
    local function fault(...) faults[#faults + 1] = string.format(...) end

    for name, class in pairs(classes) do
        local there = vm[name]
        if class.lua == false then
            -- Written in Lua, as a table of functions.
            for call in pairs(class.calls) do
                if type(lookup(name .. "." .. call)) ~= "function" then fault("%s.%s is not a function", name, call) end
            end
        elseif not there then
            fault("%s is declared in %s, but there is no such class", name, class.file or "?")
        else
            if class.constructs ~= there.constructs then fault("%s constructs: declared %s", name, class.constructs) end
            for key, number in pairs(class.values) do
                if _G[name][key] ~= number then fault("%s.%s is %s, not %d", name, key, tostring(_G[name][key]), number) end
            end
            for field, kind in pairs(class.fields) do
                local function check(getters, setters, where)
                    if not getters[field] then fault("%s.%s cannot be read %s", name, field, where) end
                    if kind.readOnly == (setters[field] ~= nil) then
                        fault("%s.%s is declared %s %s", name, field,
                            kind.readOnly and "read-only, but is written" or "writable, but is read-only", where)
                    end
                end
                if kind.classWide then check(there.getters, there.setters, "on the class") end
                if kind.onObjects then check(there.object.getters, there.object.setters, "on an object") end
            end
            for call in pairs(class.calls) do
                local separator, member = call:sub(1, 1), call:sub(2)
                local found = separator == ":" and there.object.methods[member] or there.functions[member]
                if not found then fault("%s%s is declared, but is not there", name, call) end
            end
        end
    end
    for name in pairs(globals) do
        if type(_G[name]) ~= "function" then fault("the global %s is declared, but is not a function", name) end
    end
    for _, alias in ipairs(aliases) do
        if lookup(alias[1]) ~= _G[alias[2]] then fault("%s is not %s", alias[1], alias[2]) end
    end
    ExpectEqual(faults, {})
end)

Test("nothing that scripts reach is undeclared", function()
    local vm = offered()
    local classes, globals = declared()
    local faults = {}
    local function isDeclared(name, test)
        local class = classes[name]
        while class do
            if test(class) then return true end
            class = class.base and classes[class.base]
        end
        return false
    end
    for name, there in pairs(vm) do
        if not classes[name] then
            faults[#faults + 1] = "the class " .. name
        else
            local function check(members, what, test)
                for key in pairs(members) do
                    if not tostring(key):match("^__") and not isDeclared(name, function(class) return test(class, key) end) then
                        faults[#faults + 1] = string.format("%s %s of %s", what, key, name)
                    end
                end
            end
            check(there.object.methods, "the method", function(class, key) return class.calls[":" .. key] end)
            check(there.object.getters, "the field", function(class, key)
                return class.fields[key] and class.fields[key].onObjects
            end)
            check(there.functions, "the function", function(class, key)
                return class.calls["." .. key] or name == "HostObject" and globals[key]
            end)
            check(there.getters, "the class-wide field", function(class, key)
                return class.fields[key] and class.fields[key].classWide or class.enum and class.values[key]
            end)
        end
    end
    ExpectEqual(faults, {})
    ExpectEqual(type(IsNull), "function")
end)

Test("every declaration says what it does", function()
    local undescribed = {}
    local folder = Testing.SourcePath("docs/api")
    for file in Process({ "ls", folder }):ReadAll():gmatch("[^\n]+") do
        local described = false
        for line in (Testing.ReadFile(folder .. "/" .. file) .. "\n"):gmatch("(.-)\n") do
            local missing
            if line == "" then
                described = false
            elseif line:match("^%-%-%- ") then
                described = true
            elseif line:match("^%-%-%-@class ") or line:match("^%-%-%-@enum ") then
                missing = not described
            elseif line:match("^%-%-%-@field ") then
                local _, description = marked(line:match(" # (.*)$") or "")
                missing = description == ""
            elseif line:match("^%-%-%-@overload ") then
                missing = not line:find(" # ", 1, true)
            elseif line:match("^function ") then
                missing, described = not described, false
            end
            if missing then undescribed[#undescribed + 1] = file .. ": " .. line end
        end
    end
    ExpectEqual(undescribed, {})
end)
