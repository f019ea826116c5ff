-- Prints what the host makes of fixed inputs, each value in a form that shows all its bits, so that one build's output
-- can be compared with another's: the phones' processor must give what the desktop gives. Each line begins "= ".
-- DESCRIPTORS names the descriptor set of values.proto.
local socket = require "socket.core"
local pb = require "pb"
local char = string.char

local function hex(bytes) return (bytes:gsub(".", function(c) return ("%02x"):format(c:byte()) end)) end
local function shown(value)
    if type(value) == "number" then return ("%.17g"):format(value) end
    if type(value) == "string" then return value:find("^[%w%p]*$") and value or "0x" .. hex(value) end
    if type(value) == "table" then
        local parts = {}
        for i, each in ipairs(value) do parts[i] = shown(each) end
        return "{" .. table.concat(parts, " ") .. "}"
    end
    return tostring(value)
end
local function put(label, ...)
    local parts = { "=", label }
    for i = 1, select("#", ...) do parts[#parts + 1] = shown((select(i, ...))) end
    print(table.concat(parts, " "))
end

local every = {}
for i = 0, 255 do every[#every + 1] = char(i) end
every = table.concat(every)

local function digests()
    for _, text in ipairs { "", "abc", "\0\255\128é", every } do put("md5", Util.md5(text), Util.GetMD5(text)) end
    local path = os.tmpname()
    local file = assert(io.open(path, "wb"))
    file:write(every:rep(300))
    file:close()
    put("md5file", Util.md5file(path))
    os.remove(path)
    put("BaseToString", Util.BaseToString("[AP+Aw6nkuK0=]"))
    put("StringCharSort", Util.StringCharSort("zéa中😀b\127"))
end

local function byteBuffer()
    local writer = ByteBuffer()
    local values = {
        { "Byte", 200 }, { "Short", 65534 }, { "Int", -2 }, { "Int", 2 ^ 31 - 1 }, { "Long", 0x7000000000000001LL },
        { "Long", -3LL }, { "Float", 0.1 }, { "Float", -1e-40 }, { "Double", 0.1 }, { "Double", -1 / math.huge },
        { "Double", 2 ^ -1074 }, { "String", "中é" }, { "Bytes", "\0\255\128" },
    }
    for _, value in ipairs(values) do writer["Write" .. value[1]](writer, value[2]) end
    local bytes = writer:ToBytes()
    put("ByteBuffer", bytes)
    local reader = ByteBuffer(bytes)
    for _, value in ipairs(values) do
        local read = reader["Read" .. value[1]](reader)
        put("Read" .. value[1], type(read) == "cdata" and tostring(read) or read)
    end
end

local config = require "MessageConfig"

-- Frames pass without waiting under --step, so the limit is real time: a loaded machine makes them quicker than a peer.
local gettime = require("socket.core").gettime

local function waitUntil(condition)
    local deadline = gettime() + 30
    while gettime() < deadline do
        if condition() then return end
        Routine.WaitFrames(1)
    end
    error("waited in vain")
end

local function codec()
    local net = SceneObject("net"):AddComponent("NetWork")
    local listener = assert(socket.tcp())
    assert(listener:bind("127.0.0.1", 0) and listener:listen())
    net:Connect("127.0.0.1", tonumber((select(2, listener:getsockname()))))
    listener:settimeout(30)
    local peer = assert(listener:accept())
    listener:close()
    peer:settimeout(30)
    waitUntil(function() return net:GetState() == E_NetState.Open end)

    for _, case in ipairs {
        { { 1, 12, 2, 4, 5, 6 }, "12||5||abc" },
        { { 1, 0, 3, 2, 4, 0, 5, 2, 5, 1 }, "12||4||你€||xyz||" },
        { { 1, 0, 6, 8, 5, 300 }, "12||-2||a" },
        { { 1, 0, 11, 2, 11, 2, 1, 1, 11, 0, 2, 4, 1, 1 }, "12||1||2||3||4||5" },
        { { 1, 0, 12, 4 }, "12||" },
        { { 1, 0, 2, 4, 2, 4 }, "12||-2147483648||2147483647" },
    } do
        net:Init_Config(config {}, config { [12] = case[1] })
        net:SendMsg(case[2], "||")
        Routine.WaitFrames(1) -- Sent in the frame.
        local head = assert(peer:receive(4))
        put("sent", head .. assert(peer:receive(head:byte(1) + 256 * head:byte(2) - 4)))
    end
    peer:close()

    local function i32(n) return char(n % 256, math.floor(n / 256) % 256, math.floor(n / 65536) % 256, math.floor(n / 16777216) % 256) end
    for _, case in ipairs {
        { { 2, 5, 3, 2, 6, 8 }, i32(-2) .. "x\255\255" .. i32(-7) .. i32(9) },
        { { 1, 1, 4, 0, 5, 9 }, "\4é\0\0" .. "\196\227\170\161a\255\0\0\0" },
        { { 9, 0, 2, 4, 1, 1 }, "\3\0\1\0\1" .. i32(5) .. i32(6) .. "\7" },
        { { 13, 0, 11, 2, 1, 1, 1, 1 }, i32(2) .. "\1\2\3\4\5" },
        { { 2, 4, 3, 2, 1, 1 }, "\128\0\0\128\255\128\200" },
    } do
        net:Init_Config(config { [40] = { 1, 1, unpack(case[1]) } }, config {})
        net:UnpackMsg_Ex("\0\0\40" .. case[2])
        Routine.WaitFrames(1)
        for _, message in ipairs(net.cacheMsgList:ToTable()) do put("received", message) end
        net.cacheMsgList:Clear()
    end
end

local function buffers()
    local file = assert(io.open(assert(os.getenv("DESCRIPTORS")), "rb"))
    assert(pb.load(file:read("*a")))
    file:close()
    -- Bytes in field order, whatever order a processor's string hashes give the table; 64-bit values exactly.
    pb.option("encode_order")
    pb.option("int64_as_string")
    local sample = {
        text = "中é\0", small = -2147483648, large = -9007199254740993LL, huge = 18446744073709551615ULL, real = 0.1,
        single = 0.1, raw = "\0\255\128", kind = "LARGE", list = { -1, 0, 2147483647 }, table = { a = -1 },
        word = 4294967295, signed_word = -2LL,
    }
    local bytes = assert(pb.encode("values.Sample", sample))
    put("pb", bytes)
    local back = assert(pb.decode("values.Sample", bytes))
    for _, name in ipairs { "text", "small", "large", "huge", "real", "single", "raw", "kind", "word", "signed_word" } do
        local value = back[name]
        put("pb." .. name, value)
    end
    put("pb.list", back.list)
    put("pb.table", tostring(back.table.a))
end

local function geodesy()
    for _, point in ipairs { { 30, 104 }, { 39.9087, 116.3975 }, { 22.2783, 114.1747 }, { 0.8293, 137.8347 }, { -33.8688, 151.2093 } } do
        local lat, lon = point[1], point[2]
        put("WGS84ToGCJ02", GPSUtil.WGS84ToGCJ02(lat, lon))
        put("GCJ02ToWGS84", GPSUtil.GCJ02ToWGS84(lat, lon))
        put("GCJ02ToWGS84Exact", GPSUtil.GCJ02ToWGS84Exact(lat, lon))
        put("GCJ02ToBD09", GPSUtil.GCJ02ToBD09(lat, lon))
        put("BD09ToGCJ02", GPSUtil.BD09ToGCJ02(lat, lon))
        put("WGS84ToBD09", GPSUtil.WGS84ToBD09(lat, lon))
        put("BD09ToWGS84", GPSUtil.BD09ToWGS84(lat, lon))
        put("Distance", GPSUtil.Distance(lat, lon, 31.2304, 121.4737))
    end
end

--- Hot enough to be compiled, so that the machine code does the same sums as the interpreter.
local function compiled()
    local whole, real, text = 0, 0, {}
    for i = 1, 2000 do
        whole = (whole * 31 + bit.bxor(i, bit.rshift(whole, 3))) % 2147483647
        real = real + math.sqrt(i) / i - math.floor(real / 7)
        local lat, lon = GPSUtil.WGS84ToGCJ02(30 + i / 1e4, 104 - i / 1e4)
        text[#text + 1] = ("%.17g %.17g"):format(lat, lon)
    end
    put("compiled", jit.status(), whole, real, Util.md5(table.concat(text, "\n")))
end

Routine.Start(function()
    local played, failure = pcall(function()
        digests()
        byteBuffer()
        codec()
        buffers()
        geodesy()
        compiled()
        put("done")
    end)
    if not played then print("error: " .. tostring(failure)) end
    App.Quit(played and 0 or 1)
end)
