local io = require "pb.io"
local buffer = require "pb.buffer"
local slice = require "pb.slice"
local folder = Testing.gameFolder

Test("dump writes its data in binary and read gives it back whole", function()
    local path = folder .. "/dumped.bin"
    local bytes = ("\0\255\r\n\26"):rep(3000)
    local last = slice("xyz", 2)
    ExpectEqual(io.dump(path, bytes, buffer "ab", last), last)
    ExpectEqual(io.read(path), bytes .. "abyz")
    ExpectEqual(io.dump(path), true)
    ExpectEqual(io.read(path), "")
    ExpectEqual(io.write(""), "")
end)

Test("a file that cannot be opened gives nil, a message that names it, and errno", function()
    ExpectEqual({ io.read(folder .. "/absent") }, { nil, folder .. "/absent: No such file or directory", 2 })
    ExpectEqual({ io.dump(folder .. "/absent/file", "x") }, { nil, folder .. "/absent/file: No such file or directory", 2 })
    ExpectEqual({ io.read(folder) }, { nil, folder .. ": Is a directory", 21 })
end)

Test("arguments that are no data are errors, and leave the file as it was", function()
    local path = folder .. "/kept.bin"
    io.dump(path, "kept")
    ExpectError("string/buffer/slice expected, got number", io.dump, path, "x", 1)
    ExpectEqual(io.read(path), "kept")
    ExpectError("string/buffer/slice expected, got table", io.write, {})
end)
