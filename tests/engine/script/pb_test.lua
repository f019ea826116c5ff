local pb = require "pb"
local folder = Testing.gameFolder

local function protoc(option, input)
    Testing.WriteFile(folder .. "/input", input or "")
    local process = Process { "sh", "-c", 'cd "$0" && protoc "$1" hero.proto < input', folder, option }
    local output = process:ReadAll()
    ExpectEqual(process:Wait(), 0)
    return output
end

protoc("-ohero.pb")

local text = [[
name: "\346\235\216"
luck: -3
gold: 9007199254740993
guid: 18446744073709551615
speed: 1.5
online: true
face: "\000\377"
school: FIST
weapon {
  id: 1
  parts {
    id: 2
  }
}
marks: 1
marks: -1
skills {
  key: "7"
  value: 9
}
bag {
  key: 4
  value {
    id: 5
  }
}
]]
local hero = {
    name = "李", luck = -3, gold = 9007199254740993LL, guid = 18446744073709551615ULL, speed = 1.5, online = true,
    face = "\0\255", school = "FIST", weapon = { id = 1, parts = { { id = 2, parts = {} } } }, marks = { 1, -1 },
    skills = { ["7"] = 9 }, bag = { [4] = { id = 5, parts = {} } },
}

Test("it agrees with protoc in both directions", function()
    assert(pb.loadfile(folder .. "/hero.pb"))
    ExpectEqual(protoc("--decode=game.Hero", pb.encode("game.Hero", hero)), text)
    ExpectEqual(pb.decode(".game.Hero", protoc("--encode=game.Hero", text)), hero)
    ExpectEqual(pb.tohex(pb.encode("game.Hero.Item", { id = 150 })), "08 96 01")
end)

Test("absent fields have their defaults, and options change enums and long numbers", function()
    local empty = pb.decode("game.Hero", "")
    ExpectEqual({ empty.name, empty.gold, empty.school, empty.marks, empty.weapon }, { "", 0, "NONE", {} })
    pb.option("enum_as_value")
    pb.option("int64_as_string")
    local decoded = pb.decode("game.Hero", pb.encode("game.Hero", { school = 2, gold = "-9007199254740993" }))
    ExpectEqual({ decoded.school, decoded.gold }, { 2, "-9007199254740993" })
end)

Test("types and fields can be looked up", function()
    ExpectEqual({ pb.type("game.Hero.Item") }, { ".game.Hero.Item", "Item", "message" })
    ExpectEqual({ pb.field("game.Hero", 9) }, { "weapon", 9, ".game.Hero.Item", nil, "optional" })
    ExpectEqual({ pb.enum("game.School", "FIST"), pb.enum("game.School", 1) }, { 2, "SWORD" })
    local kinds, fields = {}, {}
    for _, name, kind in pb.types() do kinds[name] = kind end
    for name, number in pb.fields("game.Hero.Item") do fields[name] = number end
    ExpectEqual(kinds, { Hero = "message", Item = "message", School = "enum", SkillsEntry = "map", BagEntry = "map" })
    ExpectEqual(fields, { id = 1, parts = 2 })
end)

Test("bad input is an error that names the field", function()
    local circle = {}
    circle.parts = { circle }
    ExpectError("weapon: id: -1 is not between", pb.encode, "game.Hero", { weapon = { id = -1 } })
    ExpectError("\"AXE\" is no value of game.School", pb.encode, "game.Hero", { school = "AXE" })
    ExpectError(("parts: "):rep(9) .. "...: nested more than 100 deep", pb.encode, "game.Hero.Item", circle)
    assert(#select(2, pcall(pb.encode, "game.Hero.Item", circle)) < 200)
    ExpectError("the bytes are no game.Hero", pb.decode, "game.Hero", "\10\5a")
    ExpectEqual({ pb.load("\255") }, { false, "not a descriptor set" })
    assert(pb.type("game.Hero"), "a failed load loses nothing")
    pb.clear("game.Hero")
    assert(not pb.type("game.Hero") and pb.type("game.School"))
    pb.clear()
    ExpectError("there is no message type game.Hero.Item", pb.encode, "game.Hero.Item", {})
end)
