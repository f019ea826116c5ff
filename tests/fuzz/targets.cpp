/*
 * Holds the fuzz targets, each a function that feeds one input to a parser or to the running host,
 * and the helpers that cut an input into lines or files. `Target::Run` is the way in for the
 * fuzzer: it treats an engine `Error` as a proper refusal and lets any other exception through as
 * a finding, which is how `Require` reports a broken rule. Targets marked as needing the host rely
 * on `StartFurnished` having run before the first input. That host, its VM and the script helpers
 * defined in it live on from input to input.
 */
#include "tests/fuzz/targets.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/assets/asset_library.h"
#include "engine/assets/templates.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/device/java.h"
#include "engine/render/render_system.h"
#include "engine/script/vm.h"
#include "src/net/codec/encoder.h"
#include "src/net/codec/frames.h"
#include "src/net/inbox.h"
#include "src/net/servers_tools.h"
#include "src/resources/version_data.h"
#include "src/world/editor/map_tables.h"

namespace fuzz {
namespace {

using namespace engine;
using namespace GameHost;
using harness::TestHost;

// Throws a `std::logic_error` and not an `Error`, so that neither `Accepts` nor `Run` takes a
// broken rule for a refused input.
void Require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

/// Whether `step` went through; false when it refused its input.
bool Accepts(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Cuts the line and its newline off the front of `input`. Without a newline it takes all that is
// left, and the `min` keeps the cut within bounds; on empty input it returns an empty line, which
// ends the loops that call it.
std::string TakeLine(std::string_view& input) {
    const std::string line(input.substr(0, input.find('\n')));
    input.remove_prefix(std::min(input.size(), line.size() + 1));
    return line;
}

/// A line for each, "ID CODE LENGTH CODE LENGTH ...", up to an empty one.
Descriptions TakeDescriptions(std::string_view& input) {
    // The line "7 1 4 2 8" gives id 7, types {1, 2} and lengths {4, 8}. Reading stops at the first
    // word that is no number, and an odd count leaves one more type than lengths. A later line
    // with the same id replaces the earlier one.
    Descriptions descriptions;
    for (std::string line; !(line = TakeLine(input)).empty();) {
        std::istringstream numbers(line);
        Description description;
        numbers >> description.msgId;
        for (int number, count = 0; numbers >> number; ++count) {
            (count % 2 ? description.listLen : description.listType).push_back(number);
        }
        descriptions[description.msgId] = description;
    }
    return descriptions;
}

// Returns the bodies of the frames completed before the stream ended or was refused. `pieceSize`
// must not be 0 unless the stream is empty, or the loop would never advance.
std::vector<std::string> Bodies(std::string_view stream, size_t pieceSize) {
    std::vector<std::string> bodies;
    Accepts([&] {
        FrameAssembler assembler;
        for (size_t at = 0; at < stream.size(); at += pieceSize) {
            assembler.Append(stream.substr(at, pieceSize));
            while (const auto frame = assembler.Next()) bodies.push_back(frame->body);
        }
    });
    return bodies;
}

/// Descriptions, then the server's stream.
void ReadFrames(std::string_view input) {
    Inbox inbox;
    // `TakeDescriptions` has moved `input` past the descriptions by the time the loop body first
    // runs, so what follows sees only the stream.
    for (const auto& [id, description] : TakeDescriptions(input)) inbox.Register(description);
    const std::vector<std::string> bodies = Bodies(input, input.size());
    // The pieces are 1 to 13 bytes long: a stream of 30 bytes is cut into pieces of 1 + 30 % 13 =
    // 5. Frames that straddle a cut must come out as they do from the whole stream, and a refusal
    // must come after the same frames.
    Require(bodies == Bodies(input, 1 + input.size() % 13), "the frames depend on how the stream was cut");
    for (const std::string& body : bodies) inbox.Receive(body, &ClientFrame);
}

/// Descriptions, then a message to a line.
void Encode(std::string_view input) {
    Encoder encoder;
    encoder.m_dic_MsgData_Send = TakeDescriptions(input);
    for (int count = 0; count < 4; ++count) {
        // Each message is tried on its own, so a refused one does not keep the same encoder from
        // getting the next. Its line is used up either way; once the input has run out, the
        // message is empty.
        Accepts([&] {
            if (const auto payload = encoder.PackMsg(TakeLine(input), "|")) ClientFrame(*payload);
        });
    }
}

void ReadManifest(std::string_view input) {
    BundleCatalog catalog;
    catalog.SetVersionData(std::string(input));
    const VersionData& data = *catalog.GetVersionData();
    for (const auto* group : {&data.listAsset_Self_F, &data.listAsset_Self_B, &data.listAsset_Self_Net}) {
        for (const AssetData& file : *group) {
            // With the slashes added, the check finds ".." and "../x" but lets a plain name such
            // as "..x" pass.
            Require(!("/" + file.p + "/").starts_with("/../") && !file.p.starts_with('/'), "a path leaves the root");
            catalog.AssetFolderOf(file.p);
        }
    }
}

/// An input that is no zip file stands for one: mutating its bytes would never get past the checksums.
std::string ArchiveOf(std::string_view input) {
    return input.starts_with("PK") ? std::string(input) : ZipArchive::Pack(FilesOf(input));
}

void ReadWorkbook(std::string_view input) {
    const Sheet sheet = ReadFirstSheet(ArchiveOf(input));
    // A refusal of the maps must not keep the tasks from being read from the same sheet. A refusal
    // by `ReadFirstSheet` ends both.
    Accepts([&] { ReadMaps(sheet); });
    ReadTasks(sheet);
}

/// Lets a copy of the template live for some frames, and draws it.
void Show(SceneObject& original) {
    // Declared outside the guarded step, so that a copy already made is still destroyed below when
    // a frame or the drawing throws. It stays empty if `Instantiate` itself refuses.
    Handle<SceneObject> copy;
    Accepts([&] {
        SceneObject* canvas = SceneObject::Find("RootUI/CanvasBase");
        copy = &SceneObject::Instantiate(original, canvas ? &canvas->GetTransform() : nullptr);
        TestHost::Get().Step(3);
        RenderSystem::Get().CaptureScreen();
    });
    if (copy) copy->DestroyNow();
}

void ReadBundle(std::string_view input) {
    // Looked up once: for every name of every input, this took a tenth of the time.
    static const auto kinds = [] {
        std::vector<std::pair<const char*, const ObjectType*>> kinds;
        for (const char* kind : {"TextAsset", "Texture", "Sprite", "SpriteAtlas", "Material", "Shader", "Mesh", "Font",
                                 "SdfFont", "TextSpriteAsset", "SkeletonData", "AnimationClip", "AnimatorController"}) {
            // The result of `Find` is used unchecked, so each name in the list must be bound in
            // the VM. The first call also needs the host to be running.
            kinds.emplace_back(kind, Vm::Get().Bindings().Find(kind)->type);
        }
        return kinds;
    }();
    const Ref<AssetBundle> bundle = AssetBundle::OpenBytes("fuzzed", ArchiveOf(input));
    if (!bundle) return;
    for (const std::string& name : bundle->Names()) {
        const std::string extension(Extension(name));
        for (const auto& [kind, pointer] : kinds) {
            const ObjectType& type = *pointer;
            // Several kinds share this extension.
            if (extension == ".asset" && name.find(kind) == std::string::npos) continue;
            if (extension == ".spriteatlas" && type.id == typeid(Sprite)) continue;
            // Each file is tried as every kind that has a decoder for its extension. With ".asset"
            // the name decides too: "Hero_SkeletonData.asset" is loaded as SkeletonData and not as
            // the other kinds in the list.
            if (AssetDecoder::Find(type.id, extension)) bundle->Load(name, type);
        }
        if (extension != Template::kExtension) continue;
        // Loading alone would leave the components' frame code untried, so a template that loads
        // is also brought to life.
        if (const Ref<SceneObject> root = bundle->Load<SceneObject>(name)) Show(*root);
    }
    bundle->Unload();
}

// Puts the text into the form that `FilesOf` splits, so that `ReadBundle` packs it as a zip file
// with one template. A line within the text that starts with "== " begins a further file.
void ReadTemplate(std::string_view input) {
    // Filming writes to the folder that the template names: that is its job.
    if (input.find("toPng") == std::string_view::npos) ReadBundle("== Fuzzed.prefab\n" + std::string(input));
}

/// The message's name on a line, then its text.
void ReceiveFromJava(std::string_view input) {
    // The bridge object is made for the first input only, while the stubs and the callbacks are
    // set again for each. The stub table answers any name with a function that does nothing, so
    // handlers can call whatever they like on it.
    TestHost::Get().Lua(R"(
        local function ignore() end
        if not bridge then
            bridge = SceneObject("Bridge"):AddComponent("JavaToHost")
            ToJavaMgr.GetJavaActivity()
            Testing.TakeErrors() -- That there is no Java, which is said once.
        end
        ProtoNet = setmetatable({}, {__index = function() return ignore end})
        SDK_Callback = ProtoNet
        for kind = 2, 4 do SDK_Mgr.LoginByType(kind, ignore) end
        SDK_Mgr.QueryProduct(ignore)
        SDK_Mgr.ShowReview(ignore))");
    const std::string message = TakeLine(input);
    // "Bridge" must be the name of the object made in the script above.
    Java::Deliver("Bridge", message, std::string(input));
}

/// Defined once in the host's VM: unpacks the data with the format, walks it as nested records, and packs the format.
/// Returns nothing, or what went wrong: an error that is no refusal of bad bytes, or a broken invariant.
constexpr const char* kSliceWalker = R"(
    if WalkSlices then return WalkSlices end
    local slice, buffer = require "pb.slice", require "pb.buffer"
    local refusals = { "invalid %w+ value at offset %d+$", "invalid sub string at offset %d+$",
        "bytes wireformat expected at offset %d+%)$", "format argument exceed", "invalid formater", "unknown type",
        "unexpected '%)' in format", "unmatch '%(' in format", "encode bytes failed", "nested deeper", "expected",
        "integer format error", "too many values" }
    local function refused(ok, message, ...)
        if ok then return false, message, ... end
        for _, refusal in ipairs(refusals) do if tostring(message):find(refusal) then return true end end
        error(message, 0)
    end
    local skips = { [0] = "v", "q", "s", "v", "v", "d", "v", "v" }
    -- True if it read to the end of the view; a refusal ends only the view it happened in.
    local function walk(s, depth)
        while #s > 0 do
            local left = #s
            local stop, tag = refused(pcall(s.unpack, s, "v"))
            if stop then return false end
            if tag % 8 == 2 and depth < 40 then
                if refused(pcall(s.enter, s)) then return false end
                walk(s, depth + 1)
                assert(select(2, s:leave()) == depth + 1, "a level was lost")
            elseif refused(pcall(s.unpack, s, skips[tag % 8])) then
                return false
            end
            assert(#s < left, "reading went nowhere")
        end
        return true
    end
    function WalkSlices(format, data)
        local ok, message = pcall(function()
            local s = slice.new(data)
            refused(pcall(s.unpack, s, format, 3, -2, 1, 0, 2))
            local at, first, last = s:level(-1)
            assert(first == 1 and last == #data and at >= 1 and at <= #data + 1, "the cursor left its view")
            local whole = walk(s:reset(data), 0)
            assert(s:level() == 1 and (#s == 0 or not whole), "the walk did not end at level 1")
            s:reset(data, 2, -2):enter(2, -2)
            refused(pcall(s.unpack, s, format, -1, 1, 2))
            refused(pcall(buffer.pack, format, 1, "#-2", data, 0, s, 2.5, "0x7f"))
        end)
        if not ok then return tostring(message) end
    end
    return WalkSlices)";

/// A pack format on the first line, then the bytes that slices read.
void ReadSlices(std::string_view input) {
    const std::string format = TakeLine(input);
    // The script returns the function it defined the first time, so asking for it again is cheap.
    // The walker reads a tag and takes `tag % 8` as the wire type: tag 10 gives 2, a record to
    // enter, and tag 8 gives 0, a varint to skip. Below depth 40 it enters records; deeper ones
    // are only skipped. Errors whose text matches one of the listed patterns count as refusals, so
    // a new wording in the library needs a pattern there.
    const ScriptRef walker = *TestHost::Get().Lua(kSliceWalker).If<ScriptRef>();
    const std::optional<Values> results = walker->Call(Values{format, std::string(input)});
    Require(results.has_value(), "the slice walker failed");
    // A value that is not nil is the walker's account of a failed assertion or an unexpected
    // error, so it becomes the finding's text.
    if (!results->empty() && !results->front().IsNil()) throw std::logic_error(results->front().As<std::string>());
}

/// Runs a script function of `pb`'s fuzzing on the host; it returns false where it found `pb` at odds with itself.
void CallPb(const char* function, const std::string& first, const std::string& second = {}) {
    // The helper table is defined once in the host's VM. Both functions clear `pb` and load the
    // given set first, so types of an earlier input cannot take part. Bytes that do not decode are
    // fine; a table that did decode must encode again. `decode` tries each type under four sets of
    // options and resets them before it can return, so that no mode leaks into the next.
    TestHost::Get().Lua(R"(
        if PbFuzz then return end
            local pb = require "pb"
            local modes = { {}, { "int64_as_string", "enum_as_value" }, { "use_default_values", "decode_default_array",
                "decode_default_message" }, { "use_default_metatable", "int64_as_hexstring" } }
            local function reset()
                for _, option in ipairs { "enum_as_name", "int64_as_number", "auto_default_values",
                    "no_decode_default_array", "no_decode_default_message" } do pb.option(option) end
            end
            -- Every table that decoding gives must encode again.
            local function roundTrip(name, bytes)
                local ok, decoded = pcall(pb.decode, name, bytes)
                if not ok or type(decoded) ~= "table" then return true end
                local encoded, message = pcall(pb.encode, name, decoded)
                if not encoded then print(name, message) end
                return encoded
            end
            PbFuzz = {
                load = function(set)
                    pb.clear()
                    pb.load(set)
                    for name in pb.types() do
                        pb.defaults(name)
                        for _ in pb.fields(name) do end
                        if not roundTrip(name, "") then return false end
                    end
                    return true
                end,
                decode = function(set, bytes)
                    pb.clear()
                    pb.load(set)
                    for name in pb.types() do
                        for _, mode in ipairs(modes) do
                            for _, option in ipairs(mode) do pb.option(option) end
                            pcall(pb.unpack, name, bytes)
                            local sound = roundTrip(name, bytes)
                            reset()
                            if not sound then return false end
                        end
                    end
                    return true
                end,
            }
        )");
    // `function` is pasted into script source, so it must be a key of `PbFuzz`: "load" or
    // "decode". The first of these ignores the second string.
    const auto run = TestHost::Get().Lua(std::string("return PbFuzz.") + function);
    Require(run.As<Callback<bool(std::string, std::string)>>()(first, second), "a decoded table does not encode");
}

/// A descriptor set, loaded and then looked over.
void LoadPb(std::string_view input) { CallPb("load", std::string(input)); }

/// Files "schema", a descriptor set, and "message", decoded by each of its types.
void DecodePb(std::string_view input) {
    // Not const, because `[]` adds an empty string for a file that the input lacks, so a missing
    // schema or message is tried as empty.
    std::map<std::string, std::string> files = FilesOf(input);
    CallPb("decode", files["schema"], files["message"]);
}

}  // namespace

void Target::Run(std::string_view input) const {
    Accepts([&] { read(input); });
    if (needsHost) {
        // One more frame lets the host deal with what the input left behind, and its errors are
        // then dropped so that they do not pile up across inputs.
        TestHost::Get().Step();
        TestHost::Get().TakeErrors();
    }
    // Done for targets without a host too, where no frame runs between inputs.
    Object::FreeRetired();
}

const std::vector<Target>& Targets() {
    // The name also selects the target in the fuzzer's environment variable and names its folder
    // of kept inputs, so changing one means changing the others. The third value says whether a
    // started host is needed; left out, it is false.
    static const std::vector<Target> targets = {
        {"frames", &ReadFrames},
        {"encoder", &Encode},
        {"manifest", &ReadManifest},
        {"bundles", &ReadBundle, true},
        {"templates", &ReadTemplate, true},
        {"workbooks", &ReadWorkbook},
        {"servers", [](std::string_view input) { ServersTools::ParseServersXML(input, {}); }},
        {"dialogues", [](std::string_view input) { ServersTools::StrToTaskDialogue(input); }},
        {"java", &ReceiveFromJava, true},
        {"pb_load", &LoadPb, true},
        {"pb_decode", &DecodePb, true},
        {"slices", &ReadSlices, true},
    };
    return targets;
}

std::vector<std::string> KeptInputs(const std::string& target) {
    std::vector<std::string> paths;
    // The iterator throws if the folder does not exist, so a new target needs one before the
    // replay test can run it.
    for (const auto& entry : std::filesystem::directory_iterator(harness::SourcePath("tests/fuzz/inputs/" + target))) {
        paths.push_back(entry.path());
    }
    // A folder is listed in no particular order; sorting makes each run take the inputs in the
    // same one.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::map<std::string, std::string> FilesOf(std::string_view input) {
    std::map<std::string, std::string> files;
    // The newline put in front lets a header at the very start match too: "== a\nxx\n== b\nyy"
    // gives a = "xx" and b = "yy". Anything before the first header begins with that newline, so
    // its name is empty and it is dropped. If a name comes twice, the later content wins.
    for (std::string_view part : Split('\n' + std::string(input), "\n== ")) {
        if (const std::string name = TakeLine(part); !name.empty()) files[name] = part;
    }
    return files;
}

void StartFurnished(TestHost& host) {
    harness::Write(host.game / "game.json", R"({"screen": {"width": 64, "height": 64}})");
    // The mutator of templates writes "Dot.png" into fields, so this gives it a texture that
    // exists.
    harness::Write(host.game / "Resources/Dot.png", New<Texture>(8, 8)->EncodeToPng());
    for (const std::string& path : KeptInputs("bundles")) {
        // Only seeds furnish the game, so other inputs kept for "bundles" do not change what the
        // host starts with.
        if (!FileName(path).starts_with("seed_")) continue;
        for (const auto& [name, content] : FilesOf(ReadFile(path))) {
            harness::Write(host.game / ("Resources/" + name), content);
        }
    }
    // Comes last, so that the settings and resources are in place when the host starts.
    host.Start();
}

}  // namespace fuzz
