-- The calls of hostile_calls_test.cpp. For each member, each parameter in turn gets each hostile value of its type while
-- the others are sound; then come mixtures. Calls of other members of the class vary the state in between.

local values = assert(loadstring(Testing.ReadFile(Testing.SourcePath "tests/bindings/hostile_values.lua")))()
local random = math.random

-- Every shard runs with the JIT compiler eager, so that traces start and exit inside the calls as often as they can.
jit.opt.start("hotloop=1", "hotexit=1")

--- Also takes a list whose owner is gone, any use of which is an error.
local function IsNull(value)
    local ok, isNull = pcall(_G.IsNull, value)
    return not ok or isNull
end

local classes = {}
local seen = {} -- By class: objects that calls have returned or handed to callbacks.
local made = {} -- The scene objects to clear away.
local current -- The call under way, for callbacks to meddle with.
local obtain, sound, invoke

local function pick(list) return list[random(#list)] end

local function draw(list, index)
    local value = list[index or random(#list)]
    if type(value) == "function" then return (value()) end
    return value
end

local function lineage(name)
    local chain = {}
    while classes[name] do chain[#chain + 1], name = classes[name], classes[name].base end
    return chain
end

local function remember(...)
    for i = 1, select("#", ...) do
        local value = select(i, ...)
        for _, class in ipairs(type(value) == "userdata" and lineage(getmetatable(value)) or {}) do
            seen[class.name] = value
        end
    end
end

-- Objects ------------------------------------------------------------------------------------------------------------

local function load(name, class) return function() return Resources.Load(name, class) end end

local function newObject(template)
    template = template or pick { "Hero", "Hero", "List", "Model", "Actor", "Puppet" }
    local original = Resources.Load(template .. ".prefab", "SceneObject")
    local canvas = SceneObject.Find "RootUI/CanvasBase"
    local object = original and random(4) > 1 and SceneObject.Instantiate(original) or SceneObject "Hero"
    object.name = "Hero"
    if canvas and random(4) > 1 then object.transform:SetParent(canvas.transform, false) end
    made[#made + 1] = object
    return object
end

local function newBox()
    made[#made + 1] = SceneObject "Box"
    return made[#made]:AddComponent("BoxCollider").object
end

--- For the classes that cannot be had by adding a component, by a constructor or from another member.
local makers = {
    SceneObject = newObject,
    Transform = function() return newObject().transform end,
    UIRect = function() return newObject():AddComponent "UIRect" end,
    AudioClip = load("Hero.mp3", "AudioClip"),
    VideoClip = load("Hero.avi", "VideoClip"),
    TextAsset = load("Hero.json", "TextAsset"),
    Texture = function() return Texture(4, 4) end,
    Sprite = function() return Sprite(Texture(4, 4)) end,
    SpriteAtlas = load("Hero.spriteatlas", "SpriteAtlas"),
    Shader = load("Hero.shader", "Shader"),
    AssetBundle = function()
        local path = Testing.gameFolder .. "/ab_hero"
        Testing.WriteBundle(path, { Hero = "text", ["Hero.prefab"] = "{}" })
        return Testing.OpenBundle(path)
    end,
    Mesh = load("Hero.gltf", "Mesh"),
    AnimationClip = load("Hero.anim", "AnimationClip"),
    AnimatorController = load("Hero.controller", "AnimatorController"),
    SkeletonData = load("Hero_SkeletonData.asset", "SkeletonData"),
    LineRenderer = function()
        local line = newObject():AddComponent "LineRenderer"
        line.positionCount = 4
        return line
    end,
    SkeletonClip = function() return obtain("SkeletonData"):FindAnimation "Hero" end,
    ByteBuffer = function() return pick { ByteBuffer(), ByteBuffer(("\2\0\0\0"):rep(8)) } end,
    Font = function() return Font.default end,
    SdfFont = function() return SdfFont.default end,
    HostList = function() return obtain("MsgData").listLen end,
    RaycastHit = function()
        newBox()
        return Physics.Raycast(Vec3(0, 0, -5), Vec3(0, 0, 1))
    end,
    Collision = function()
        local body, _ = newBox(), newBox()
        body:AddComponent "RigidBody"
        body:AddComponent("EntityCollision").OnCollisionEnterCallback = remember
        for _ = 1, 2 do coroutine.yield(true, false) end
    end,
}

local function addComponent(name)
    -- A second one would start the game anew.
    local main = SceneObject.Find "GameMain"
    local object = main and main:GetComponent(name) and main or newObject(name:find "Scroll" and "List")
    return object:GetComponent(name) or object:AddComponent(name)
end

local function soundCall(member, overload, self)
    local arguments = { n = #overload.parameters }
    for i, parameter in ipairs(overload.parameters) do arguments[i] = sound(parameter.type) end
    return { member = member, self = self, arguments = arguments }
end

local function needsObject(member) return member.kind == "method" or member.kind == "get" or member.kind == "set" end

local depth = 0

local function make(class)
    if makers[class.name] then return makers[class.name]() end
    if class.isComponent then return addComponent(class.name) end
    if #class.heirs > 0 then return obtain(pick(class.heirs)) end
    local source = pick(#class.constructors > 0 and class.constructors or class.sources)
    invoke(soundCall(source.member, source.overload, needsObject(source.member) and obtain(source.member.class) or nil))
    return seen[class.name]
end

--- A live object of that class, or nil.
function obtain(name)
    if classes[name] and depth < 4 then
        depth = depth + 1
        local ok, object = pcall(make, classes[name])
        depth = depth - 1
        if ok and not IsNull(object) then return object end
    end
    return not IsNull(seen[name]) and seen[name] or nil
end

local function destroy(object)
    if type(object) ~= "userdata" or IsNull(object) then return end
    pcall(function()
        local holder = getmetatable(object) == "SceneObject" and object or object.object
        if holder.name == "GameMain" then return end
        holder:SetActive(random(2) == 1)
        Testing.DestroyNow(holder)
    end)
    if getmetatable(object) ~= "SceneObject" then pcall(Testing.DestroyNow, object) end
end

local function destroyed(name)
    local object = obtain(name)
    destroy(object)
    return object
end

-- Arguments ----------------------------------------------------------------------------------------------------------

local function meddling(act)
    local budget = 3
    return function(...)
        budget = budget - 1
        if budget >= 0 then return act(...) end
    end
end

local function hostileCallbacks()
    local function about(act) return function() return meddling(function() act(current) end) end end
    return {
        function() return meddling(error) end,
        function() return meddling(function() return draw(values.wrong), 0 / 0 end) end,
        about(invoke),
        about(function(call) destroy(call.self) end),
        about(function(call) for i = 1, call.arguments.n do destroy(call.arguments[i]) end end),
    }
end

local function listOf(type, count)
    local list = {}
    for _ = 1, count do list[#list + 1] = sound(type) end
    return list
end

function sound(type)
    local form, parts = type.form, type.parts
    if form == "Optional" and random(6) == 1 then return nil end
    if form == "Optional" or form == "Union" then return sound(pick(parts)) end
    if form == "Function" then return remember end
    if form == "Array" then return listOf(parts[1], pick { 1, 2, 3, 3, 4, 16 }) end -- 16 pixels in a texture of 4 x 4
    if form == "Table" then return { [sound(parts[1]) or 1] = sound(parts[2]) } end
    local class = classes[type.name]
    if class and #class.values > 0 then return pick(class.values) end
    if class then return obtain(type.name) end
    return draw((values[type.name] or values.any).sound)
end

local function hostile(type)
    local form, parts, list = type.form, type.parts, {}
    if form == "Function" then return hostileCallbacks() end
    if form == "Optional" or form == "Union" then
        for _, part in ipairs(parts) do
            for _, value in ipairs(hostile(part)) do list[#list + 1] = value end
        end
    elseif form == "Array" or form == "Table" then
        local element = parts[#parts]
        local bad = hostile(element)
        list = { function() return {} end, function() return listOf(element, 17) end }
        for index = 1, #bad do
            list[#list + 1] = function()
                local elements = form == "Array" and listOf(element, 3) or {}
                elements[form == "Array" and random(3) or sound(parts[1])] = draw(bad, index)
                return elements
            end
        end
    elseif classes[type.name] and #classes[type.name].values > 0 then
        list = { -1, 2 ^ 31 - 1, unpack(classes[type.name].values, 1, math.min(8, #classes[type.name].values)) }
    elseif classes[type.name] then
        list = {
            function() return destroyed(type.name) end,
            function() return current.self end,
            function() return current.self and select(2, pcall(function() return current.self.transform end)) end,
            function() return current.arguments[1] end,
            function() return obtain(pick { "SceneObject", "Transform", "Texture" }) end,
        }
    else
        list = (values[type.name] or values.any).hostile
    end
    return list
end

-- Calls --------------------------------------------------------------------------------------------------------------

local function show(value, nested)
    if type(value) == "string" then return (("%q"):format(value:sub(1, 24)):gsub("[^ -~]", "?")) end
    if type(value) == "userdata" then return tostring(getmetatable(value)):sub(1, 30) .. (IsNull(value) and " (destroyed)" or "") end
    if type(value) == "function" then return "function at line " .. debug.getinfo(value).linedefined end
    if type(value) ~= "table" or getmetatable(value) then return tostring(value) end
    if nested then return "{...}" end
    local parts = {}
    for key, member in pairs(value) do parts[#parts + 1] = tostring(key) .. " = " .. show(member, true) end
    return "{" .. table.concat(parts, ", ") .. "}"
end

local function perform(member, self, ...)
    local kind, name, class = member.kind, member.name, _G[member.class]
    if kind == "method" then return member.method(self, ...) end
    if kind == "function" then return (class[name])(...) end
    if kind == "new" then return class(...) end
    local holder = needsObject(member) and self or class
    if kind == "get" or kind == "classGet" then return holder[name] end
    holder[name] = ...
end

--- A list that a member returns as a Lua array must hold all its entries: one with holes loses some to `#` and `ipairs`.
local function checkArrays(member, ...)
    local function isArray(type) return type.form == "Array" or type.form == "Optional" and isArray(type.parts[1]) end
    local typed = false
    for _, overload in ipairs(member.overloads or {}) do typed = typed or isArray(overload.result) end
    for i = 1, select("#", ...) do
        local value = select(i, ...)
        if typed and type(value) == "table" and not getmetatable(value) then
            local count = 0
            for _ in pairs(value) do count = count + 1 end
            if count ~= #value then
                error(("%s.%s returned a Lua array of %d entries with holes: give it as a host list"):format(member.class,
                    member.name, count))
            end
        end
    end
end

function invoke(call)
    local member, shown = call.member, {}
    for i = 1, call.arguments.n do shown[i] = show(call.arguments[i]) end
    print((">> %s %s.%s(%s) on %s"):format(member.kind, member.class, member.name, table.concat(shown, ", "), show(call.self)))
    if member.kind == "method" and not member.method then
        member.method = select(2, pcall(function() return call.self[member.name] end))
        if type(member.method) ~= "function" then member.method = nil end
    end
    if call.inRoutine then
        -- The call may wait, so its results come later, if ever.
        local function run(...) remember(select(2, pcall(perform, ...))) end
        return pcall(Routine.Start, run, member, call.self, unpack(call.arguments, 1, call.arguments.n))
    end
    local results = { pcall(perform, member, call.self, unpack(call.arguments, 1, call.arguments.n)) }
    if results[1] then checkArrays(member, unpack(results, 2, 5)) end
    remember(unpack(results, 2, 5))
    return results[1], results[2]
end

--- Each is a function that spoils a sound call.
local function attacks(member, overload)
    local list = { function() end }
    local function add(attack) list[#list + 1] = attack end
    for i, parameter in ipairs(overload.parameters) do
        local bad = hostile(parameter.type)
        for index = 1, #bad do add(function(call) call.arguments[i] = draw(bad, index) end) end
        add(function(call) call.arguments[i] = draw(values.wrong) end)
        add(function(call) call.arguments[i] = nil end)
        add(function(call) call.arguments.n = i - 1 end)
        add(function(call)
            for k = 1, call.arguments.n do
                if random(2) == 1 then call.arguments[k] = draw(hostile(overload.parameters[k].type)) end
            end
        end)
    end
    if needsObject(member) then add(function(call) destroy(call.self) end) end
    if member.kind == "method" then add(function(call) call.self = random(2) == 1 and obtain "Texture" or draw(values.wrong) end) end
    return list
end

--- A call of another member that the object has, now and then a hostile one.
local function stir(member, self)
    local class = pick(lineage(self and getmetatable(self) or member.class))
    if random(2) == 1 then class = classes[member.class] end
    local other = pick(class.members)
    if not other or other.class == "LuaManager" or needsObject(other) and not self then return end
    local overload = pick(other.overloads)
    current = soundCall(other, overload, self)
    if random(3) == 1 then pick(attacks(other, overload))(current) end
    invoke(current)
end

--- Gives a new object what it is likely to need: its references and callbacks, and a call of its set-up methods.
local function furnish(self)
    local setUp = {}
    for _, class in ipairs(lineage(getmetatable(self))) do
        for _, member in ipairs(class.members) do
            local overload = member.overloads[1]
            local type = member.kind == "set" and overload.parameters[1].type
            local isReference = type and (type.form == "Function" or type.form == "Optional") and member.name ~= "parent"
            local setsUp = member.kind == "method" and (member.name:find "^Init" or member.name:find "^SetCall")
            if isReference then invoke(soundCall(member, overload, self)) end
            if setsUp and class.name ~= "LuaManager" then setUp[#setUp + 1] = member end
        end
    end
    for _, member in ipairs(setUp) do invoke(soundCall(member, pick(member.overloads), self)) end
end

local function newSelf(member)
    if not needsObject(member) then return nil end
    for _ = 1, 12 do
        local self = obtain(member.class)
        if self and random(3) > 1 then furnish(self) end
        if not IsNull(self) then return self end
    end
    error("no way is known to make a " .. member.class .. ": add one to `makers`")
end

--- Adds the components that a refusal names to the call's objects, or else to a new one.
local function supply(call, refusal)
    for word in tostring(refusal):gsub("^.-: .-: ", ""):gmatch "[%w_]+" do
        local wanted, given = classes[word] and classes[word].isComponent, false
        for _, object in ipairs(wanted and { call.self or false, unpack(call.arguments, 1, call.arguments.n) } or {}) do
            given = pcall(function()
                local holder = getmetatable(object) == "SceneObject" and object or object.object
                return holder:GetComponent(word) or holder:AddComponent(word)
            end) or given
        end
        if wanted and not given then obtain(word) end
    end
end

local function isIntact(call)
    for _, value in pairs { call.self, unpack(call.arguments, 1, call.arguments.n) } do
        if IsNull(value) then return false end
    end
    return true
end

--- Tries for a call that gets past all checks. Gives the last one tried, and why that was refused if it was.
local function search(member, overload, tries)
    local call, ok, refusal
    for try = 1, tries do
        call = soundCall(member, overload, try % 3 ~= 1 and not IsNull(call.self) and call.self or newSelf(member))
        current = call
        ok, refusal = invoke(call)
        if not ok then
            supply(call, refusal)
            call.inRoutine = tostring(refusal):find "Routine%.Start" ~= nil
            coroutine.yield(true, false)
            ok, refusal = invoke(call)
        end
        if ok then return call end
    end
    return call, refusal
end

local function attack(member)
    local count = 0
    for _, overload in ipairs(member.overloads) do
        local base, refusal = search(member, overload, 24)
        if refusal then print(("Always refused: %s.%s (%s)"):format(member.class, member.name, refusal)) end
        for _, spoil in ipairs(attacks(member, overload)) do
            if random(2) == 1 then stir(member, not IsNull(base.self) and base.self or nil) end
            if not isIntact(base) or random(6) == 1 then base = search(member, overload, refusal and 1 or 4) end
            local arguments = { n = base.arguments.n, unpack(base.arguments, 1, base.arguments.n) }
            local call = { member = member, self = base.self, arguments = arguments, inRoutine = base.inRoutine }
            current = call
            spoil(call)
            if random(8) == 1 then Routine.Start(invoke, call) else invoke(call) end
            count = count + 1
            coroutine.yield(true, count % 4 == 0)
        end
    end

    for _, object in ipairs(made) do SceneObject.Destroy(object) end
    made, Time.timeScale = {}, 1
    Screen.SetResolution(64, 64)
    return false, false
end

local function index(classList)
    for _, class in ipairs(classList) do
        classes[class.name], class.heirs, class.sources, class.constructors = class, {}, {}, {}
        if classes[class.base] then table.insert(classes[class.base].heirs, class.name) end
    end
    local function note(member, overload, type)
        local class, source = classes[type.name], { member = member, overload = overload }
        if class then table.insert(member.kind == "new" and class.constructors or class.sources, source) end
        for _, part in ipairs(type.parts) do note(member, overload, part) end
    end
    for _, class in ipairs(classList) do
        for _, member in ipairs(class.members) do
            for _, overload in ipairs(member.overloads) do note(member, overload, overload.result) end
        end
    end
end

-- Given the classes, and texts that some members need (addresses, files, image bytes), it gives a function that takes
-- a member. That gives one to call before each frame, which says
-- whether there is more to do, and whether the frame should be drawn.
return function(descriptions, seed, texts)
    index(descriptions)
    for _, text in ipairs(texts) do table.insert(values.string.sound, text) end
    return function(member)
        local hash = seed
        for _, byte in ipairs { (member.class .. member.name .. member.kind):byte(1, -1) } do hash = (hash * 31 + byte) % 2 ^ 31 end
        math.randomseed(hash)
        return coroutine.wrap(function() return attack(member) end)
    end
end
