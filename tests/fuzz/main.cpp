// The libFuzzer program, as tools/fuzz runs it: MIRELAKE_FUZZ_TARGET names the target, and it may write only below the
// working folder.

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <vector>

#include "engine/assets/zip_archive.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "tests/fuzz/targets.h"
#include "tests/harness/confinement.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using namespace engine;
using nlohmann::json;

std::optional<fuzz::Target> target;
std::minstd_rand dice;

auto& OneOf(auto& choices) { return choices[dice() % std::size(choices)]; }

std::string WithExtremeNumber(std::string input) {
    static const char* const numbers[] = {"0",           "-1",   "255",   "65536", "2147483647",
                                          "-2147483648", "3e38", "-3e38", "1e-38"};
    const size_t start = input.find_first_of("0123456789", dice() % (input.size() + 1));
    if (start == std::string::npos) return input;
    return input.replace(start, input.find_first_not_of("0123456789.", start) - start, OneOf(numbers));
}

/// Data for one member of `stored`, chosen by chance, that has its shape.
json Resembling(const Value& stored) {
    static const json numbers = {0, 1, 2, 3, -1, 0.5, 40, 100000, 2147483647, -2147483648, 3e38, -3e38, 1e-38};
    static const json texts = {"",
                               ".",
                               "..",
                               "Part",
                               "Dot.png",
                               "Hero.mat",
                               "Hero.prefab",
                               "Hero.gltf",
                               "Hero.anim",
                               "Hero.controller",
                               "Hero_SkeletonData.asset",
                               "<size=999>武 a</b>"};
    const auto several = [&](size_t count) {
        json list = json::array();
        while (list.size() < count) list.push_back(OneOf(numbers));
        return list;
    };
    if (const auto* map = stored.If<Value::Map>(); map && !map->empty()) {
        const auto& [name, member] = OneOf(*map);
        return json::object({{name, Resembling(member)}});
    }
    if (const auto* list = stored.If<Value::List>()) {
        const bool isEmpty = list->empty();
        return json::array_t(isEmpty ? dice() % 3 : list->size(), Resembling(isEmpty ? Value() : list->front()));
    }
    if (stored.If<bool>()) return dice() % 2 == 0;
    if (stored.If<double>() || stored.If<int64_t>()) return OneOf(numbers);
    if (stored.If<Vec2>()) return several(2);
    if (stored.If<Vec3>()) return several(3);
    return stored.If<Color>() || stored.If<Quat>() ? several(4) : OneOf(texts);
}

/// Sets a stored field of one of the root's components: changing bytes would hardly ever spell its name.
std::string WithStoredField(const std::string& input) {
    try {
        json plan = json::parse(input);
        json& components = plan.at("components");
        json& part = components.at(dice() % std::max<size_t>(components.size(), 1));
        const ComponentClass& type = ComponentClass::Named(part.at("type").get<std::string>());
        if (!type.create) return input;
        const std::unique_ptr<Component> component(type.create());
        part.update(Resembling(Fields::Save([&](Fields& fields) { component->Describe(fields); })), true);
        return plan.dump();
    } catch (const std::exception&) {
        return input;
    }
}

/// Changes that know the format; `input` itself where plain changes of bytes should have their turn.
std::string Mutated(const std::string& input) {
    const std::string_view name = target->name;
    const auto roll = dice() % 100;
    if (name == "templates" && roll < 70) return WithStoredField(input);
    if (roll >= 85) return WithExtremeNumber(input);
    if (roll == 0 && input.starts_with("== ")) return ZipArchive::Pack(fuzz::FilesOf(input));
    if (roll == 1 && name == "bundles") return "== a.png\n" + New<Texture>(4, 4)->EncodeToPng();
    if (roll == 2 && name == "bundles") return "== a.jpg\n" + New<Texture>(4, 4)->EncodeToJpg(50);
    return input;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const char* name = std::getenv("MIRELAKE_FUZZ_TARGET");
    for (const fuzz::Target& each : fuzz::Targets()) {
        if (name && std::string_view(name) == each.name) target = each;
    }
    if (!target) {
        LogError("MIRELAKE_FUZZ_TARGET names no target");
        std::exit(2);
    }
    harness::Confine(std::filesystem::current_path());
    if (target->needsHost) {
        // Never destroyed: libFuzzer leaves by `exit`, when what the host stands on may be gone.
        static auto* host = new harness::TestHost;
        fuzz::StartFurnished(*host);
        // The leak check is off below, but libFuzzer would still run again every input that freed less than it
        // allocated, to look for leaks in vain: with a host that is nearly every input.
        static std::vector<char*> words(*argv, *argv + *argc);
        static char noLeakCheck[] = "-detect_leaks=0";
        words.insert(words.begin() + 1, noLeakCheck);
        words.push_back(nullptr);
        *argc = int(words.size() - 1);
        *argv = words.data();
    }
    return 0;
}

// The leak check cannot see what a running VM holds. The tests make it, after the host has closed.
extern "C" int __lsan_is_turned_off() { return target && target->needsHost; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->Run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    dice.seed(seed);
    const std::string input(data, data + size);
    std::string mutated = input;
    try {
        mutated = Mutated(input);
    } catch (const Error&) {
        // Files with names that no zip file can have.
    }
    if (mutated == input || mutated.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    return mutated.copy(reinterpret_cast<char*>(data), maxSize);
}
