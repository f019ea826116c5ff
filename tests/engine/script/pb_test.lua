local pb = require "pb"
local folder = Testing.gameFolder

--- Runs Debian's protoc in the game folder on `input`; returns its output and its exit status.
local function protoc(arguments, input)
    Testing.WriteFile(folder .. "/input", input or "")
    local process = Process { "sh", "-c", 'cd "$0" && protoc -I. ' .. arguments .. " < input", folder }
    local output = process:ReadAll()
    return output, process:Wait()
end

--- Writes a .proto file and returns its descriptor set, with what it imports.
local function compile(name, source)
    Testing.WriteFile(folder .. "/" .. name, source)
    local _, status = protoc("--include_imports -o" .. name .. ".pb " .. name)
    ExpectEqual(status, 0, name)
    local file = io.open(folder .. "/" .. name .. ".pb", "rb")
    local bytes = file:read("*a")
    file:close()
    return bytes
end

local function load(name, source)
    local bytes = compile(name, source)
    ExpectEqual({ pb.load(bytes) }, { true, #bytes + 1 })
end

--- Sets options for the length of `body`, then the defaults again.
local function with(options, body)
    for _, option in ipairs(options) do pb.option(option) end
    local ok, message = pcall(body)
    for _, option in ipairs { "enum_as_name", "int64_as_number", "auto_default_values", "no_decode_default_array",
        "no_decode_default_message", "no_encode_default_values", "no_encode_order", "disable_hooks",
        "disable_enchooks" } do
        pb.option(option)
    end
    if not ok then error(message, 0) end
end

local kinds = [[
syntax = "proto2";
package kinds;
enum Color { RED = 0; GREEN = 1; BLUE = -2; }
message Inner { optional int32 id = 1; repeated string tags = 2; optional Inner next = 3; }
message All {
  optional double f_double = 1;   optional float f_float = 2;
  optional int32 f_int32 = 3;     optional int64 f_int64 = 4;
  optional uint32 f_uint32 = 5;   optional uint64 f_uint64 = 6;
  optional sint32 f_sint32 = 7;   optional sint64 f_sint64 = 8;
  optional fixed32 f_fixed32 = 9; optional fixed64 f_fixed64 = 10;
  optional sfixed32 f_sfixed32 = 11; optional sfixed64 f_sfixed64 = 12;
  optional bool f_bool = 13;      optional string f_string = 14;
  optional bytes f_bytes = 15;    optional Color f_color = 16;
  optional Inner f_inner = 17;
  repeated int64 r_int64 = 18 [packed = true];
  repeated sint32 r_sint32 = 19;
  repeated Color r_color = 20 [packed = true];
  repeated Inner r_inner = 21;
  repeated double r_double = 22;
  map<string, Inner> m_inner = 23;
  map<int64, string> m_text = 24;
  map<uint32, Color> m_color = 25;
  oneof choice { string c_text = 26; Inner c_inner = 27; }
  extensions 100 to 200;
}
extend All { optional int32 x_level = 100; repeated string x_names = 101; }
]]

--- Random values for every kind; 64-bit ones as "#" texts, which round-trip exactly under int64_as_string.
local function randomAll(random)
    local function integer(bits, signed)
        local low, high = random(0, 0xFFFFFFFF), random(0, 2 ^ (bits - 32) - 1)
        if bits == 32 then
            local value = low
            if signed and value >= 2 ^ 31 then value = value - 2 ^ 32 end
            return value
        end
        local value = ("#0x%X%08X"):format(high, low)
        if signed and high >= 2 ^ 31 then value = ("#-0x%X"):format(2 ^ 32 - 1 - high) .. ("%08X"):format(2 ^ 32 - low) end
        return value
    end
    local function text()
        local bytes = {}
        for i = 1, random(0, 6) do bytes[i] = string.char(random(0, 255)) end
        return table.concat(bytes)
    end
    local colors = { "RED", "GREEN", "BLUE" }
    local function inner() return { id = integer(32, true), tags = { text(), text() } } end
    local value = {
        f_double = random() * 1e10 - 5e9, f_float = 0.5 * random(-1000, 1000), f_int32 = integer(32, true),
        f_int64 = integer(64, true), f_uint32 = integer(32), f_uint64 = integer(64), f_sint32 = integer(32, true),
        f_sint64 = integer(64, true), f_fixed32 = integer(32), f_fixed64 = integer(64), f_sfixed32 = integer(32, true),
        f_sfixed64 = integer(64, true), f_bool = random(0, 1) == 1, f_string = text(), f_bytes = text(),
        f_color = colors[random(1, 3)], f_inner = inner(), r_int64 = { integer(64, true), integer(64, true) },
        r_sint32 = { integer(32, true), 0 }, r_color = { colors[random(1, 3)], "GREEN" }, r_inner = { inner() },
        r_double = { random(), -0.25 }, m_inner = { [text()] = inner() }, m_text = { [integer(64, true)] = text() },
        m_color = { [integer(32)] = colors[random(1, 3)] }, x_level = integer(32, true), x_names = { text() },
    }
    if random(0, 1) == 1 then value.c_text = text() else value.c_inner = inner() end
    return value
end

--- What decoding gives back for a table that `randomAll` made: numbers that fit 32 bits come back as numbers.
local function normal(value)
    if type(value) == "table" then
        local copy = {}
        for key, member in pairs(value) do copy[normal(key)] = normal(member) end
        return copy
    end
    if type(value) == "string" and value:sub(1, 1) == "#" then
        local number = tonumber((value:gsub("^#", ""):gsub("^%-0x", "-0x")))
        if value:find("^#%-?0x") then
            local negative = value:find("^#%-")
            local digits = value:match("0x(%x+)")
            local high = tonumber(digits:sub(1, -9), 16) or 0
            local low = tonumber(digits:sub(-8), 16)
            if high == 0 then return negative and -low or low end
            return value
        end
        return number
    end
    return value
end

Test("random messages of every kind agree with protoc in both directions", function()
    load("kinds.proto", kinds)
    with({ "int64_as_hexstring" }, function()
        local random = math.random
        math.randomseed(16)
        for round = 1, 40 do
            local value = randomAll(random)
            local bytes = pb.encode("kinds.All", value)
            local text, status = protoc("--decode=kinds.All kinds.proto", bytes)
            ExpectEqual(status, 0, text)
            local again, encoded = protoc("--encode=kinds.All kinds.proto", text)
            ExpectEqual(encoded, 0, again)
            local decoded = pb.decode("kinds.All", again)
            value.choice = value.c_text and "c_text" or "c_inner"
            ExpectEqual(decoded, normal(value), round)
        end
    end)
end)

Test("values beyond 2^53, negative enums and zeros take the bytes protoc gives them", function()
    load("kinds.proto", kinds)
    local cases = {
        { { f_uint64 = "#18446744073709551615" }, "f_uint64: 18446744073709551615" },
        { { f_int64 = "#-9223372036854775808" }, "f_int64: -9223372036854775808" },
        { { f_sint64 = "#0x7FFFFFFFFFFFFFFF" }, "f_sint64: 9223372036854775807" },
        { { f_int32 = -1 }, "f_int32: -1" },
        { { f_uint32 = -1 }, "f_uint32: 4294967295" },
        { { f_color = "BLUE" }, "f_color: BLUE" },
        { { f_color = 5 }, "16: 5" }, -- protoc keeps a number that a proto2 enum lacks as an unknown field
        { { f_bool = 0 }, "f_bool: true" },
        { { f_float = 0.1 }, "f_float: 0.1" },
        { { f_double = -1 / math.huge }, "f_double: -0" },
        { { r_sint32 = { 0, -1 } }, "r_sint32: 0\nr_sint32: -1" },
        { { x_level = 3 }, "[kinds.x_level]: 3" },
    }
    for _, case in ipairs(cases) do
        local text = protoc("--decode=kinds.All kinds.proto", pb.encode("kinds.All", case[1]))
        ExpectEqual(text, case[2] .. "\n", case[2])
    end
    with({ "int64_as_string" }, function()
        ExpectEqual(pb.decode("kinds.All", protoc("--encode=kinds.All kinds.proto", "f_uint64: 18446744073709551615 " ..
            "f_int64: -3000000000 f_fixed64: 4294967295 r_color: [BLUE, GREEN]")), {
            f_uint64 = "#18446744073709551615", f_int64 = "#-3000000000", f_fixed64 = 4294967295,
            r_color = { "BLUE", "GREEN" },
        })
        ExpectEqual(pb.decode("kinds.All", pb.encode("kinds.All", { f_color = 9, r_color = { 3, "#4" } })),
            { f_color = 9, r_color = { 3, 4 } })
        -- A 10-byte -1 that the enum does not declare comes back as its 64 bits.
        ExpectEqual(pb.decode("kinds.All", "\128\1\255\255\255\255\255\255\255\255\255\1").f_color,
            "#18446744073709551615")
    end)
    with({ "enum_as_value" }, function()
        ExpectEqual(pb.decode("kinds.All", pb.encode("kinds.All", { f_color = "BLUE", r_color = { "GREEN" } })),
            { f_color = -2, r_color = { 1 } })
    end)
end)

Test("LuaJIT's 64-bit integers are taken exactly wherever integers are", function()
    load("kinds.proto", kinds)
    local cases = {
        { { f_uint64 = 0xFFFFFFFFFFFFFFFFULL }, "f_uint64: 18446744073709551615" },
        { { f_int64 = -9007199254740993LL }, "f_int64: -9007199254740993" },
        { { f_sint64 = 0x7FFFFFFFFFFFFFFFLL }, "f_sint64: 9223372036854775807" },
        { { f_fixed64 = 9007199254740993ULL }, "f_fixed64: 9007199254740993" },
        { { f_sfixed64 = -2LL }, "f_sfixed64: -2" },
        { { f_int32 = 0x1FFFFFFFFLL }, "f_int32: -1" },
        { { f_uint32 = -1LL }, "f_uint32: 4294967295" },
        { { f_color = -2LL }, "f_color: BLUE" },
        { { r_int64 = { 1LL, 2 ^ 60 + 1LL } }, "r_int64: 1\nr_int64: 1152921504606846977" },
        { { m_text = { [-3000000000LL] = "x" } }, "m_text {\n  key: -3000000000\n  value: \"x\"\n}" },
    }
    for _, case in ipairs(cases) do
        local text = protoc("--decode=kinds.All kinds.proto", pb.encode("kinds.All", case[1]))
        ExpectEqual(text, case[2] .. "\n", case[2])
    end
    -- Other cdata are no integers.
    local ffi = require "ffi"
    ExpectError("number/'#number' expected for field 'f_int64', got cdata", pb.encode, "kinds.All",
        { f_int64 = ffi.new("int32_t", 1) })
    ExpectError("number/string expected at enum field 'f_color', got cdata", pb.encode, "kinds.All",
        { f_color = ffi.new("void*") })
    ExpectEqual((select(4, pb.unpack("kinds.All", pb.pack("kinds.All", nil, nil, nil, -1LL)))), -1)
end)

Test("repeated fields are read packed or not, whatever their declaration", function()
    load("packed.proto", [[
        syntax = "proto3";
        message P3 { repeated int32 list = 1; repeated int32 loose = 2 [packed = false]; repeated string texts = 3; }
    ]])
    load("unpacked.proto", [[
        syntax = "proto2";
        message P2 { repeated int32 list = 1; repeated int32 packs = 2 [packed = true]; }
    ]])
    ExpectEqual(pb.tohex(pb.encode("P3", { list = { 1, 2, 3 } })), "0A 03 01 02 03")
    ExpectEqual(pb.tohex(pb.encode("P3", { loose = { 1, 2, 3 } })), "10 01 10 02 10 03")
    ExpectEqual(pb.encode("P3", { list = {} }), "")
    ExpectEqual(pb.tohex(pb.encode("P2", { packs = {} })), "12 00")
    ExpectEqual(pb.decode("P2", pb.encode("P3", { list = { 1, 2 }, loose = { 3 } })), { list = { 1, 2 }, packs = { 3 } })
    ExpectEqual(pb.decode("P3", pb.encode("P2", { list = { 5 }, packs = { 6, 7 } })),
        { list = { 5 }, loose = { 6, 7 }, texts = {} })
    ExpectEqual(pb.decode("P3", "\10\1\1\8\2\10\1\3").list, { 1, 2, 3 })
    with({ "encode_default_values" }, function() ExpectEqual(pb.tohex(pb.encode("P3", { list = {} })), "0A 00") end)
end)

Test("maps, oneofs and proto3 zeros", function()
    load("shapes.proto", [[
        syntax = "proto3";
        message Value { int32 value = 1; }
        message Shapes {
          map<string, int32> map = 1; map<int32, string> names = 2; map<string, Value> msg_map = 3;
          oneof body_oneof { int32 foo = 4; string body = 5; Value m3 = 6; }
          int32 zero = 7; optional int32 chosen = 8; double minus = 9; Value empty = 10;
        }
    ]])
    ExpectEqual(pb.decode("Shapes", "\10\0").map, { [""] = 0 })
    ExpectEqual(pb.decode("Shapes", "\26\0").msg_map, { [""] = { value = 0 } })
    ExpectEqual(pb.decode("Shapes", "\10\4\3\10\1\1").map, { ["\1"] = 0 })
    ExpectEqual(pb.tohex(pb.encode("Shapes", { map = { [""] = 0 } })), "0A 00")
    for _, case in ipairs { { { zero = 0 }, "" }, { { foo = 0 }, "20 00" }, { { chosen = 0 }, "40 00" }, { { empty = {} }, "52 00" } } do
        ExpectEqual(pb.tohex(pb.encode("Shapes", case[1])), case[2])
    end
    ExpectEqual(pb.tohex(pb.encode("Shapes", { minus = -1 / math.huge })), "49 00 00 00 00 00 00 00 80")
    local zeros = { zero = 0, map = {}, names = {}, msg_map = {}, minus = 0 }
    local function plus(fields)
        local all = {}
        for key, value in pairs(zeros) do all[key] = value end
        for key, value in pairs(fields) do all[key] = value end
        return all
    end
    ExpectEqual(pb.decode("Shapes", pb.encode("Shapes", { foo = 0, body_oneof = "m3", chosen = 0 })),
        plus { foo = 0, body_oneof = "foo", chosen = 0, _chosen = "chosen" })
    ExpectEqual(pb.decode("Shapes", pb.encode("Shapes", { m3 = { value = 0 } })), plus { m3 = { value = 0 }, body_oneof = "m3" })
    -- Both members are written; the last on the wire names the oneof.
    ExpectEqual(pb.decode("Shapes", "\32\1\42\1x"), plus { foo = 1, body = "x", body_oneof = "body" })
    ExpectError("string expected for field 'key', got boolean", pb.encode, "Shapes", { map = { [true] = 1 } })
    ExpectError("type mismatch for repeated field 'map' at offset 2, bytes expected for type message, got varint",
        pb.decode, "Shapes", "\8\1")
end)

Test("bad values and bytes are errors that name the field and the offset", function()
    load("kinds.proto", kinds)
    local encoding = {
        { { f_string = 1 }, "string expected for field 'f_string', got number" },
        { { f_int32 = "x" }, "number/'#number' expected for field 'f_int32', got string" },
        { { f_double = "x" }, "number/'#number' expected for field 'f_double', got string" },
        { { f_float = {} }, "number/'#number' expected for field 'f_float', got table" },
        { { f_inner = 1 }, "table expected at field 'f_inner', got number" },
        { { r_inner = true }, "table expected at field 'r_inner', got boolean" },
        { { f_color = {} }, "number/string expected at enum field 'f_color', got table" },
        { { f_color = "PINK" }, "can not encode unknown enum 'PINK' at field 'f_color'" },
    }
    for _, case in ipairs(encoding) do
        ExpectError("bad argument #2 to 'encode' (" .. case[2], function() local _ = pb.encode("kinds.All", case[1]) end)
    end
    ExpectError("bad argument #1 to 'encode' (type 'Nope' does not exists)", function() local _ = pb.encode("Nope", {}) end)
    ExpectError("type '' does not exists", pb.encode, "", {})
    ExpectError("table expected, got string", pb.encode, "kinds.All", "x")
    local circle = {}
    circle.next = circle
    ExpectError("number has no integer representation", pb.encode, "kinds.All", { f_int32 = 2 ^ 64 })
    ExpectError("stack overflow", pb.encode, "kinds.All", { r_inner = { circle } })

    local decoding = {
        { "\114\5ab", "unfinished bytes (len 5 at offset 3)" },
        { "\114\255", "invalid bytes length: 0 (at offset 2)" },
        { "\24\255", "invalid varint value at offset 2" },
        { "\77\1\2", "invalid fixed32 value at offset 2" },
        { "\9\1\2\3", "invalid fixed64 value at offset 2" },
        { "\114\1a\24", "invalid varint value at offset 5" },
        { "\138\1\2\18\255", "invalid bytes length: 0 (at offset 5)" },
        { "\8\1", "type mismatch for field 'f_double' at offset 2, 64bit expected for type double, got varint" },
        { "\114\0\117", "type mismatch for field 'f_string' at offset 4, bytes expected for type string, got 32bit" },
    }
    for _, case in ipairs(decoding) do ExpectError(case[2], pb.decode, "kinds.All", case[1]) end
    -- Unknown fields, and tags that cannot be read, end nothing but themselves.
    ExpectEqual(pb.decode("kinds.All", "\248\7\1\251\7\8\1\252\7\24\1\255"), { f_int32 = 1 })
    ExpectEqual(pb.decode("kinds.All", "\7\24\2"), { f_int32 = 2 })
    -- An unknown value is stepped over whole, however long its varint runs; one that cannot be (it runs past the end,
    -- or a group never ends) ends the message, for its bytes are not fields. pb.unpack reads them the same way.
    local overlong = ("\255"):rep(10) .. "\1"
    local unknown = {
        { "\200\3" .. overlong .. "\24\5", { f_int32 = 5 } },
        { "\203\3\8" .. overlong .. "\204\3\24\5", { f_int32 = 5 }, "in a group" },
        { "\203\3\200\3" .. ("\140"):rep(11) .. "\1\204\3\24\5", { f_int32 = 5 }, "a varint of group ends" },
        { "\24\1\201\3\24\5", { f_int32 = 1 } }, { "\24\1\202\3\5\24\5", { f_int32 = 1 } },
        { "\24\1\205\3\24\5", { f_int32 = 1 } }, { "\24\1\203\3\24\5", { f_int32 = 1 }, "a group never ended" },
        { "\24\1\203\3\24\5\212\3", { f_int32 = 1 }, "a group ended by another" },
    }
    for _, case in ipairs(unknown) do
        ExpectEqual(pb.decode("kinds.All", case[1]), case[2], case[3] or pb.tohex(case[1]))
        ExpectEqual(select(3, pb.unpack("kinds.All", case[1])), case[2].f_int32, case[3] or pb.tohex(case[1]))
    end
    -- A field loaded without a type refuses its bytes.
    local field = "\10\1f\24\1\32\1"
    local message = "\10\7Untyped\18" .. string.char(#field) .. field
    ExpectEqual(pb.load("\10" .. string.char(#message + 2) .. "\34" .. string.char(#message) .. message), true)
    ExpectError("unknown type <unknown> (0)", pb.decode, "Untyped", "\14\1")
    ExpectError("type mismatch for field 'f' at offset 2, <unknown> expected for type <unknown>, got varint",
        pb.decode, "Untyped", "\8\1")
    ExpectError("string/buffer/slice expected, got table", pb.decode, "kinds.All", {})
end)

Test("a descriptor set encoded from tables loads, with custom options and extensions", function()
    -- How a schema compiler written in Lua works: it loads descriptor.proto, and encodes its own tables.
    load("options.proto", [[
        syntax = "proto2";
        import "google/protobuf/descriptor.proto";
        extend google.protobuf.EnumValueOptions { optional string name = 51000; }
    ]])
    local set = {
        file = { {
            name = "made.proto", package = "made", syntax = "proto2", unknown_key = { 1, 2 },
            enum_type = { { name = "Level", value = {
                { name = "LOW", number = 1, options = { name = "low one" } }, { name = "HIGH", number = -5 } } } },
            message_type = { {
                name = "Thing",
                field = {
                    { name = "id", number = 1, label = 2, type = 13, default_value = "666", json_name = "id" },
                    { name = "level", number = 2, label = 1, type = 14, type_name = ".made.Level", default_value = "HIGH" },
                    { name = "later", number = 3, label = 1, type = 11, type_name = ".made.Later" },
                    { name = "text", number = 4, label = 1, type = 9, default_value = "nil", options = { packed = false } },
                    { name = "on", number = 5, label = 1, type = 8, default_value = "nil" },
                },
                extension_range = { { start = 100, ["end"] = 200 } },
            } },
            extension = { { name = "extra", number = 100, label = 3, type = 5, extendee = ".made.Thing" } },
        } },
    }
    local bytes = pb.encode(".google.protobuf.FileDescriptorSet", set)
    ExpectEqual({ pb.load(bytes) }, { true, #bytes + 1 })
    local back = pb.decode("google.protobuf.FileDescriptorSet", bytes)
    ExpectEqual(back.file[1].enum_type[1].value[1].options.name, "low one")
    ExpectEqual(back.file[1].message_type[1].field[2].type, "TYPE_ENUM")

    ExpectEqual({ pb.field("made.Thing", "level") }, { "level", 2, ".made.Level", "HIGH", "optional" })
    ExpectEqual({ pb.field("made.Thing", "100") }, { "extra", 100, "int32", nil, "repeated" })
    ExpectEqual({ pb.type("made.Later") }, { ".made.Later", "Later", "message" })
    local defaults = pb.defaults("made.Thing")
    assert(defaults.__index == defaults)
    defaults.__index = nil
    ExpectEqual(defaults, { id = 666, level = "HIGH", text = "nil" })
    -- The type that "later" names arrives after it, and fields see it.
    local thing = { id = 1, level = -5, later = { n = 2 }, extra = { 7, 8 } }
    ExpectEqual(pb.decode("made.Thing", pb.encode("made.Thing", thing)), { id = 1, level = "HIGH", later = {}, extra = { 7, 8 } })
    load("later.proto", 'syntax = "proto2"; package made; message Later { optional int32 n = 1; }')
    ExpectEqual(pb.decode("made.Thing", pb.encode("made.Thing", thing)).later, { n = 2 })
    ExpectEqual(pb.decode(".made.Thing", pb.encode("made.Thing", { level = 1 })).level, "LOW")
end)

Test("loading tells where it stopped, and merges what it is given", function()
    ExpectEqual({ pb.load "\16\255\255\1\10\2\18\3" }, { false, 8 })
    ExpectEqual({ pb.load "" }, { true, 1 })
    ExpectEqual({ pb.load "\255" }, { false, 1 })
    ExpectEqual({ pb.load "\10\4\34\2\10\0" }, { false, 5 }, "a message without a name")
    -- 2^29 - 1 is the largest number a tag can carry; a larger one would be written as another field.
    for number, ok in pairs { ["\255\255\255\255\1"] = true, ["\128\128\128\128\2"] = false } do
        local field = "\10\1f\24" .. number .. "\40\5"
        local message = "\10\3Big\18" .. string.char(#field) .. field
        local set = "\10" .. string.char(#message + 2) .. "\34" .. string.char(#message) .. message
        ExpectEqual({ pb.load(set) }, { ok, ok and #set + 1 or 12 }, ok and "2^29 - 1" or "2^29")
    end
    ExpectEqual(pb.decode("Big", pb.encode("Big", { f = 7 })), { f = 7 })
    -- A type name without its leading point names the type that a call would.
    local to = "\10\2to\24\1\40\11\50\3Ref"
    local ref = "\10\3Ref\18" .. string.char(#to) .. to
    ExpectEqual(pb.load("\10" .. string.char(#ref + 2) .. "\34" .. string.char(#ref) .. ref), true)
    ExpectEqual(pb.decode("Ref", pb.encode("Ref", { to = { to = {} } })), { to = { to = {} } })
    local count = 0
    for name in pb.types() do
        assert(pb.type(name) and count < 1000, name)
        count = count + 1
    end
    ExpectError("string/buffer/slice expected, got nil", pb.load, nil)
    ExpectEqual({ pb.loadfile(folder .. "/missing.pb") },
        { nil, folder .. "/missing.pb: No such file or directory", 2 })

    load("first.proto", 'syntax = "proto2"; message Merged { optional int32 a = 1; optional int32 b = 2; }')
    load("second.proto", 'syntax = "proto3"; message Merged { int32 a = 1; string c = 3; }')
    local fields = {}
    for name, number in pb.fields("Merged") do fields[name] = number end
    ExpectEqual(fields, { a = 1, b = 2, c = 3 })
    ExpectEqual(pb.decode("Merged", ""), { a = 0, b = 0, c = "" }, "now proto3")
    -- A load that fails keeps the fields it read before, and they are found as the others are.
    local d, nameless = "\10\1d\24\4\40\5", "\24\5"
    local message = "\10\6Merged\18" .. string.char(#d) .. d .. "\18" .. string.char(#nameless) .. nameless
    ExpectEqual({ pb.load("\10" .. string.char(#message + 2) .. "\34" .. string.char(#message) .. message) }, { false, 24 })
    local listed = {}
    for name, number in pb.fields("Merged") do
        listed[#listed + 1] = name
        if #listed > 4 then break end
    end
    table.sort(listed)
    ExpectEqual(listed, { "a", "b", "c", "d" })
    -- The set names no syntax, so the type is proto2 again: its absent fields are nil.
    local function counted(...) return { select("#", ...), ... } end
    ExpectEqual(counted(pb.unpack("Merged", "\32\9")), { 4, [5] = 9 })
    load("alias.proto", [[
        syntax = "proto2";
        enum Aliased { option allow_alias = true; ONE = 1; FIRST = 1; }
        message UsesAlias { optional Aliased value = 1; }
    ]])
    ExpectEqual(pb.decode("UsesAlias", pb.encode("UsesAlias", { value = "ONE" })), { value = "FIRST" })
end)

Test("types, fields and enums can be looked up", function()
    load("look.proto", [[
        syntax = "proto3";
        package look;
        enum Color { Red = 0; Dark = -1; }
        message Box { map<string, int32> sizes = 1; oneof pick { int32 small = 2; Color color = 3; } repeated int32 n = 4; }
    ]])
    ExpectEqual({ pb.type("look.Box.SizesEntry") }, { ".look.Box.SizesEntry", "SizesEntry", "map" })
    ExpectEqual({ pb.type("look.Color") }, { ".look.Color", "Color", "enum" })
    ExpectEqual({ pb.type("Box") }, {})
    ExpectEqual({ pb.field("look.Box", "sizes") }, { "sizes", 1, ".look.Box.SizesEntry", nil, "repeated" })
    ExpectEqual({ pb.field("look.Box", 3) }, { "color", 3, ".look.Color", nil, "optional", "pick", 0 })
    ExpectEqual({ pb.field("look.Box", "4") }, { "n", 4, "int32", nil, "packed" })
    ExpectEqual({ pb.field("look.Color", "Red") }, { "Red", 0, ".look.Color", nil, "optional" })
    ExpectEqual({ pb.enum("look.Color", "Dark"), pb.enum("look.Color", -1), pb.enum("look.Color", 5) }, { -1, "Dark" })
    -- Numbers that no field or value can have name none (the asan preset fails on a cast that cannot hold them).
    for _, number in ipairs { 1e300, -1 / 0, 0 / 0, 2 ^ 32 + 2 } do
        ExpectEqual({ pb.enum("look.Color", number), pb.field("look.Box", number) }, {}, number)
    end
    with({ "int64_as_string" }, function() ExpectEqual(pb.enum("look.Color", "Dark"), "#18446744073709551615") end)
    local names = {}
    for name, basename, kind in pb.types() do names[name] = basename .. " " .. kind end
    ExpectEqual({ names[".look.Box"], names[".look.Box.SizesEntry"] }, { "Box message", "SizesEntry map" })
    ExpectEqual(pb.types()(nil, "not-exists"), nil)
    local cases = { { "F", "double" }, { "v", "enum" }, { "g", "group" }, { "d", "!" }, { "int64", "I" },
        { "sfixed64", "Y" }, { "32bit", "d" }, { "gend", "!" }, { "look.Box", "message" }, { "message", "!" } }
    for _, case in ipairs(cases) do ExpectEqual(pb.typefmt(case[1]), case[2], case[1]) end
end)

Test("clearing takes away a type, or one field", function()
    load("clear.proto", [[
        syntax = "proto3";
        message Part { int32 id = 1; }
        message Whole { Part part = 1; int32 n = 2; string s = 3; }
    ]])
    pb.clear("Whole", "s")
    ExpectEqual(pb.decode("Whole", pb.encode("Whole", { n = 1, s = "x" })), { n = 1 })
    pb.clear("Whole", 2)
    ExpectEqual({ pb.field("Whole", "n") }, {})
    pb.clear("Part")
    ExpectEqual({ pb.type("Part") }, {})
    ExpectEqual(pb.encode("Whole", { part = { id = 1 } }), "")
    ExpectEqual(pb.decode("Whole", "\10\2\8\1"), {})
    load("clear.proto", 'syntax = "proto3"; message Part { int32 id = 1; }')
    ExpectEqual(pb.decode("Whole", pb.encode("Whole", { part = { id = 1 } })).part, { id = 1 })
    pb.clear("Nothing")
    pb.clear()
    ExpectEqual({ pb.type("Whole") }, {})
end)

Test("options fill absent fields as asked", function()
    load("defaults.proto", [[
        syntax = "proto2";
        enum Color { RED = 0; BLUE = 1; }
        message TestDefault {
          optional uint32 defaulted_uint = 1 [default = 666]; optional int32 defaulted_int = 2 [default = 777];
          optional bool defaulted_bool = 3 [default = true]; optional string defaulted_str = 4 [default = "foo"];
          optional float defaulted_num = 5 [default = 0.125]; optional Color color = 6 [default = RED];
          optional bool bool1 = 7 [default = false]; optional int32 plain = 8; repeated int32 list = 9;
        }
        message Nest1 { optional int32 x = 1; } message Nest2 { optional Nest1 nest = 1; }
        message TestNest3 { optional Nest2 nest = 1; repeated int32 array = 2; }
    ]])
    local expected = { defaulted_uint = 666, defaulted_int = 777, defaulted_bool = true, defaulted_str = "foo",
        defaulted_num = 0.125, color = "RED", bool1 = false }
    ExpectEqual(pb.decode("TestDefault"), {})
    with({ "use_default_values" }, function()
        ExpectEqual(pb.decode("TestDefault", "\8\1"), (function()
            local copy = {}
            for key, value in pairs(expected) do copy[key] = value end
            copy.defaulted_uint = 1
            return copy
        end)())
    end)
    with({ "use_default_metatable" }, function()
        local decoded = pb.decode("TestDefault", "")
        ExpectEqual({ rawget(decoded, "defaulted_int"), decoded.defaulted_int }, { nil, 777 })
        assert(getmetatable(decoded) == pb.defaults("TestDefault"))
    end)
    local defaults = pb.defaults("TestDefault")
    assert(pb.defaults("TestDefault", nil) == defaults and pb.defaults("TestDefault") ~= defaults)
    defaults.__index = nil
    ExpectEqual(defaults, expected)
    ExpectError("bad argument #1 to 'defaults' (type not found)", function() local _ = pb.defaults("Missing") end)
    -- The default table becomes a metatable, which nothing but a table can be.
    ExpectError("bad argument #2 to 'defaults' (table expected, got string)",
        function() local _ = pb.defaults("TestDefault", "text") end)
    with({ "use_default_metatable" }, function()
        assert(getmetatable(pb.decode("TestDefault", "")) == pb.defaults("TestDefault"))
    end)
    with({ "decode_default_message" }, function()
        ExpectEqual(pb.decode("TestNest3", ""), { nest = { nest = {} } })
    end)
    with({ "no_default_values", "decode_default_array" }, function()
        ExpectEqual(pb.decode("TestNest3", ""), { array = {} })
    end)
    with({ "enum_as_value", "use_default_values" }, function() ExpectEqual(pb.decode("TestDefault").color, 0) end)

    local arrays = pb.defaults("*array")
    local maps = { kind = "map" }
    ExpectEqual(pb.defaults("*map", maps), nil)
    local decoded = pb.decode("TestNest3", "\18\2\1\2")
    assert(getmetatable(decoded.array) == arrays and pb.defaults("*map") == maps)
    assert(pb.defaults("*arr", false) == arrays and pb.defaults("*m", nil) == maps)
    ExpectEqual(getmetatable(pb.decode("TestNest3", "\18\1\1").array), nil)
end)

Test("decoding into a table appends to what it holds", function()
    load("into.proto", 'syntax = "proto3"; message Into { repeated int32 list = 1; map<string, int32> map = 2; int32 n = 3; }')
    local own = setmetatable({}, { __index = function() return "own" end })
    local target = setmetatable({ list = { 1 }, map = setmetatable({ a = 1 }, { kept = true }) }, own)
    local result = pb.decode("Into", pb.encode("Into", { list = { 2 }, map = { b = 2 } }), target)
    ExpectEqual({ result == target, rawget(target, "n") }, { true, nil })
    ExpectEqual({ target.list, target.map }, { { 1, 2 }, { a = 1, b = 2 } })
    ExpectEqual({ getmetatable(target), getmetatable(target.map).kept }, { own, true })
end)

Test("hooks see every value, innermost first on decode and outermost first on encode", function()
    load("people.proto", [[
        syntax = "proto3";
        enum Kind { HOME = 0; WORK = 1; }
        message Phone { string number = 1; Kind kind = 2; }
        message Person { string name = 1; repeated Phone phones = 2; }
    ]])
    local seen = {}
    local function record(name) return function(value)
        seen[#seen + 1] = name .. "|" .. (type(value) == "table" and (value.name or value.number) or tostring(value))
    end end
    ExpectEqual(pb.hook("Person", record("Person")), nil)
    pb.hook("Phone", record("Phone"))
    pb.hook("Kind", function(kind) return kind == "WORK" and "at work" or nil end)
    local bytes = pb.encode("Person", { name = "ilse", phones = { { number = "1", kind = "HOME" }, { number = "2", kind = 1 } } })
    local decoded = pb.decode("Person", bytes)
    ExpectEqual(decoded.phones[1].kind, "HOME", "hooks are off")
    with({ "enable_hooks" }, function()
        decoded = pb.decode("Person", bytes)
    end)
    ExpectEqual(seen, { "Phone|1", "Phone|2", "Person|ilse" })
    ExpectEqual(decoded.phones[2].kind, "at work")
    ExpectEqual(type(pb.hook("Kind", nil)), "function")
    ExpectError("bad argument #2 to 'hook' (function expected, got number)", function() local _ = pb.hook("Kind", 1) end)
    ExpectError("bad argument #1 to 'encode_hook' (type not found)", function() local _ = pb.encode_hook("Nope") end)

    seen = {}
    pb.encode_hook("Person", function(person) seen[#seen + 1] = "Person" end)
    pb.encode_hook("Phone", function(text)
        seen[#seen + 1] = "Phone"
        local number, kind = text:match("(%w+)|(%w+)")
        return { number = number, kind = kind }
    end)
    pb.encode_hook("Kind", function(kind) seen[#seen + 1] = kind return kind == "zzz" and "WORK" or nil end)
    with({ "enable_enchooks" }, function()
        bytes = pb.encode("Person", { name = "x", phones = { "alice|zzz", "bob|HOME" } })
    end)
    ExpectEqual(seen, { "Person", "Phone", "zzz", "Phone", "HOME" })
    ExpectEqual(pb.decode("Person", bytes).phones, { { number = "alice", kind = "WORK" }, { number = "bob", kind = "HOME" } })
    pb.encode_hook("Phone", function() error("no phones here") end)
    with({ "enable_enchooks" }, function()
        ExpectError("no phones here", pb.encode, "Person", { phones = { {} } })
    end)
end)

Test("messages nest as deep with default messages as without, and so do calls that hooks make", function()
    load("deep.proto", 'syntax = "proto2"; message Deep { optional Deep next = 1; optional int32 n = 2; }')
    local buffer = require "pb.buffer"
    local bytes = ""
    for _ = 1, 100 do bytes = buffer.pack("vs", 10, bytes) end
    local deeper = buffer.pack("vs", 10, bytes)
    local function depth(t)
        local count = 0
        while t.next do t, count = t.next, count + 1 end
        return count
    end
    for _, options in ipairs { {}, { "decode_default_message" } } do
        with(options, function()
            ExpectEqual(depth(pb.decode("Deep", bytes)), #options == 0 and 100 or 101, options[1])
            ExpectError("message nested too deep at offset " .. #deeper + 1, pb.decode, "Deep", deeper)
        end)
    end

    -- A hook that decodes or encodes again without end meets the same limit, whatever the size of the C stack.
    local calls = 0
    pb.hook("Deep", function() calls = calls + 1 pb.decode("Deep", "") end)
    pb.encode_hook("Deep", function(deep) calls = calls + 1 pb.encode("Deep", deep) end)
    for _, case in ipairs {
        { "enable_hooks", "message nested too deep at offset 1", pb.decode, "Deep", "\16\1" },
        { "enable_enchooks", "stack overflow (message nested too deep)", pb.encode, "Deep", { n = 1 } },
    } do
        calls = 0
        with({ case[1] }, function() ExpectError(select(2, unpack(case))) end)
        assert(calls > 50 and calls <= 101, calls)
    end
    pb.hook("Deep", nil)
    pb.encode_hook("Deep", nil)
end)

Test("what hooks and finalisers change while a message decodes leaves its decoding whole", function()
    -- Fail under the asan preset without the mend: they read memory that was freed under them.
    load("grow.proto", 'syntax = "proto3"; message Grow { Grow next = 1; int32 n = 2; repeated Grow list = 3; }')
    local fields = {}
    for number = 4, 40 do fields[#fields + 1] = ("int32 f%d = %d;"):format(number, number) end
    local grown = compile("grown.proto", 'syntax = "proto3"; message Grow { ' .. table.concat(fields, " ") .. " }")
    pb.hook("Grow", function(grow)
        if not grow.f4 then pb.load(grown) end
    end)
    with({ "enable_hooks", "decode_default_message" }, function()
        local grow = pb.decode("Grow", "")
        ExpectEqual({ grow.n, grow.next.n }, { 0, 0 })
    end)
    pb.hook("Grow", nil)

    local buffer = require "pb.buffer"
    local list = {}
    for n = 1, 3000 do list[n] = { n = n } end
    local bytes = pb.encode("Grow", { list = list })
    local b = buffer.new(bytes)
    for _ = 1, 100 do getmetatable(newproxy(true)).__gc = function() b:reset(("\10\5"):rep(#bytes)) end end
    collectgarbage("setpause", 10)
    local ok, decoded = pcall(pb.decode, "Grow", b)
    collectgarbage("setpause", 200)
    ExpectEqual({ ok, #decoded.list, decoded.list[3000].n }, { true, 3000, 3000 })
end)

Test("a field that a hook removes while a message encodes is left out from then on", function()
    load("shrink.proto", 'syntax = "proto3"; message Shrink { int32 n = 1; repeated Shrink list = 2; }')
    pb.encode_hook("Shrink", function(shrink) if shrink.n == 2 then pb.clear("Shrink", "n") end end)
    with({ "enable_enchooks" }, function()
        local bytes = pb.encode("Shrink", { list = { { n = 1 }, { n = 2 }, { n = 3 } } })
        ExpectEqual(pb.tohex(bytes), "12 02 08 01 12 00 12 00")
    end)
    pb.encode_hook("Shrink", nil)
end)

Test("encode_order gives equal bytes for equal data", function()
    load("order.proto", 'syntax = "proto3"; message Order { int32 a = 3; int32 b = 1; string c = 2; }')
    with({ "encode_order" }, function()
        local inherited = setmetatable({ a = 1 }, { __index = { b = 2, c = "x" } })
        ExpectEqual(pb.tohex(pb.encode("Order", inherited)), "08 02 12 01 78 18 01")
    end)
end)

Test("pack and unpack go by field number", function()
    load("pack.proto", [[
        syntax = "proto3";
        message Phone { string name = 1; int64 phonenumber = 2; int32 type = 3; }
        message Person { int32 age = 3; string name = 1; repeated Phone phones = 2; map<string, Phone> book = 4; }
    ]])
    local bytes = pb.pack("Person", "ilse", nil, 18)
    ExpectEqual(bytes, "\10\4ilse\24\18")
    ExpectEqual({ pb.unpack("Person", bytes) }, { "ilse", { name = "", phonenumber = 0, type = 0 }, 18, { key = "" } })
    ExpectError("bad argument #2 to 'pack' (string expected for field 'name', got number)",
        function() local _ = pb.pack("Person", 1) end)
    ExpectError("number/'#number' expected for field 'age', got string", pb.pack, "Person", "a", nil, "old")
    local buffer = require("pb.buffer").new("\1")
    ExpectEqual(pb.pack("Person", buffer, "x"), "x")
    ExpectEqual(pb.tohex(buffer), "01 0A 01 78")
    ExpectEqual(select("#", pb.unpack("Person", "")), 4)
end)

Test("states keep their own types, options and hooks", function()
    load("state.proto", 'syntax = "proto3"; message InState { int64 n = 1; }')
    local first = pb.state()
    local fresh = pb.state(nil)
    ExpectEqual(fresh, first)
    ExpectEqual({ pb.type("InState") }, {})
    pb.option("int64_as_string")
    local second = pb.state(first)
    ExpectEqual(pb.decode("InState", "\8\128\128\128\128\128\1").n, 2 ^ 35)
    ExpectEqual(second:setdefault(), first)
    ExpectEqual(pb.state(), second)
    first:setdefault()
    ExpectError("bad argument #1 to 'state' (pb.State expected, got table)", function() local _ = pb.state({}) end)
end)

Test("the unsafe functions read raw memory and the process-wide types", function()
    load("unsafe.proto", 'syntax = "proto3"; message Raw { int32 n = 1; }')
    local unsafe = require "pb.unsafe"
    local pointer, length = unsafe.touserdata("\8\5")
    ExpectEqual(unsafe.decode("Raw", pointer, length), { n = 5 })
    ExpectError("userdata expected, got number", unsafe.decode, "Raw", 1, 2)
    -- Nothing can check a length against raw memory, but a negative one is wrong on its face.
    ExpectError("bad argument #3 to '?' (length expected, got -1)", unsafe.decode, "Raw", pointer, -1)
    ExpectError("bad argument #2 to '?' (length expected, got -2)", unsafe.load, pointer, -2)
    ExpectError("bad argument #2 to '?' (length expected, got -1)", unsafe.slice, pointer, -1)
    local set = compile("unsafe.proto", 'syntax = "proto3"; message Raw { int32 n = 1; }')
    local setPointer, setLength = unsafe.touserdata(set)
    local previous = pb.state(nil)
    ExpectEqual({ unsafe.load(setPointer, setLength) }, { true, #set + 1 })
    pb.clear()
    ExpectEqual(unsafe.use("global"), true)
    ExpectEqual(pb.decode("Raw", "\8\6"), { n = 6 })
    unsafe.use("local")
    ExpectEqual({ pb.type("Raw") }, {})
    ExpectError("invalid option", unsafe.use, "nearby")
    pb.state(previous)
end)
