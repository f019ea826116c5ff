// Calls every bound member with hostile arguments; hostile_calls.lua makes them up. Errors are fine. A crash, a
// sanitizer's report, a hang or a huge allocation is a fault, and is reported with the call that led to it.
//
// MIRELAKE_HOSTILE_CLASS keeps to the hosts that call one class, and MIRELAKE_HOSTILE_SEED tries other arguments.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <span>
#include <thread>

#include "bindings/bindings.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/script/vm.h"
#include "tests/fuzz/targets.h"
#include "tests/harness/confinement.h"
#include "tests/harness/media_files.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using Members = std::span<const BoundMember* const>;

constexpr int kShards = 16;
constexpr size_t kMembersInOneHost = 40;
// The time allowed without a beat. A beat comes with each member and with each call the script
// announces.
constexpr auto kLongestCall = 30s;
// 3 GiB of resident memory, computed as `size_t` because the value does not fit an int.
constexpr size_t kMostMemory = size_t(3) << 30;

// The fallback is for an unset variable; one set to an empty text is returned as it is.
std::string Variable(const char* name, const char* fallback) { return getenv(name) ? getenv(name) : fallback; }

// Throws `std::bad_variant_access` when the value is not a function.
ScriptRef FunctionIn(const Value& value) { return std::get<ScriptRef>(value.Data()); }

/// The harness's own classes can run programs.
bool IsTheHosts(const BoundClass& boundClass) { return !boundClass.folder.empty(); }

// Turns a type into a table that the script can read, going down through its parts. The name is
// that of the bound class if there is one, then the type's own, and otherwise empty.
Value Describe(const Binder& binder, const ScriptType& type) {
    static const char* const forms[] = {"Plain",    "Class", "Optional", "Array", "Table",
                                        "Function", "Union", "Several",  "Event"};
    // The names are indexed by form, so they must keep the order of the enumeration. This check
    // fails the build when a form is added at its end without a name.
    static_assert(std::size(forms) == size_t(ScriptType::Form::Event) + 1);
    // An event of any arguments is an object of the bound class `Event`.
    const BoundClass* boundClass = type.form == ScriptType::Form::Event ? binder.Find("Event")
                                   : type.id                            ? binder.Find(*type.id)
                                                                        : nullptr;
    Values parts;
    for (const ScriptType* part : type.parts) parts.push_back(Describe(binder, *part));
    return Value::Map{{"form", forms[int(type.form)]},
                      {"name", boundClass  ? boundClass->name
                               : type.name ? type.name
                                           : ""},
                      {"parts", parts}};
}

Value Describe(const Binder& binder, const BoundMember& member) {
    // Indexed by the member's kind, so the order must match that of `BoundMember`.
    static const char* const kinds[] = {"method", "get", "set", "function", "classGet", "classSet", "new"};
    const bool isSetter = member.kind == BoundMember::kSetter || member.kind == BoundMember::kClassSetter;
    Values overloads;
    for (const auto& overload : member.overloads) {
        std::vector<const ScriptType*> types = overload->parameterTypes;
        // A setter may list no parameter types; the type of its value is then the result type.
        if (isSetter && types.empty()) types.push_back(overload->resultType);
        // The object is left out.
        Values parameters;
        for (size_t count = isSetter ? 1 : overload->names.size(), i = 0; i < count; ++i) {
            // Counted from the end, which skips a leading object. With three types and two names,
            // the first name takes `types[1]` and the second `types[2]`. A setter has one
            // parameter, named after the member, and takes the last type.
            parameters.push_back(Value::Map{{"name", isSetter ? member.name : overload->names[i].name},
                                            {"type", Describe(binder, *types[types.size() - count + i])}});
        }
        overloads.push_back(
            Value::Map{{"parameters", parameters}, {"result", Describe(binder, *overload->resultType)}});
    }
    return Value::Map{
        {"class", member.owner->name}, {"name", member.name}, {"kind", kinds[member.kind]}, {"overloads", overloads}};
}

Value Describe(const Binder& binder, const BoundClass& boundClass) {
    Values members, values;
    for (const BoundMember& member : boundClass.members) members.push_back(Describe(binder, member));
    if (boundClass.enumeration) {
        for (const auto& [name, value] : boundClass.enumeration->values) values.push_back(value);
    }
    const ComponentClass* component = ComponentClass::Find(boundClass.name);
    // A component class without a `create` function is reported as no component, since no instance
    // can be made from it.
    return Value::Map{{"name", boundClass.name},
                      {"base", boundClass.base ? boundClass.base->name : ""},
                      {"isComponent", component && component->create},
                      {"members", members},
                      {"values", values}};
}

/// A server on the loopback address for the members that connect: it answers each connection with the next of some
/// replies, sound and broken, and closes it. Its thread is left to the end of the process.
int StartLoopbackServer() {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free one, which `getsockname` then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (server < 0 || bind(server, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(server, 16) != 0 ||
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw Error("no loopback server: {}", strerror(errno));
    }
    std::thread([server] {
        // A handshake with a wrong key, then a frame that claims 2^64 - 1 bytes.
        static constexpr std::string_view kUpgrade =
            "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Accept: x\r\n\r\n\x81\x7f\xff\xff\xff\xff\xff\xff\xff\xff";
        static const std::string_view replies[] = {
            "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nHero\n",
            "",
            kUpgrade,
            "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n{\"a\": [",
            "HTTP/1.1 302 Found\r\nLocation: /Hero\r\nContent-Length: 0\r\n\r\n",
            "HTTP/1.1 500 Internal Server Error\r\nTransfer-Encoding: chunked\r\n\r\nfffffffff\r\n",
            "\x16\x03\x01\x00\x05hello",
        };
        // The replies are given in turn and start again after the seventh. A failed accept also
        // uses up a turn.
        for (size_t count = 0;; ++count) {
            const int connection = accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                // Out of descriptors, say, which the calls may well be.
                std::this_thread::sleep_for(10ms);
                continue;
            }
            const timeval patience{.tv_sec = 1, .tv_usec = 0};
            // One thread serves the connections in turn, so a client that connects and sends
            // nothing may hold it for a second at most.
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            char request[4096];
            // The request is read but not looked at; the reply depends on the turn alone.
            [[maybe_unused]] const auto received = recv(connection, request, sizeof request, 0);
            const std::string_view reply = replies[count % std::size(replies)];
            // Without `MSG_NOSIGNAL`, a client that has already gone would raise SIGPIPE, which
            // ends the process by default.
            [[maybe_unused]] const auto sent = send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }).detach();
    return ntohs(address.sin_port);
}

/// What a calling process shares with the one that watches it.
struct Progress {
    // Raised before a member's first call, so the member that brought the process down is counted
    // and not tried again.
    std::atomic<size_t> begun;  ///< Members.
    // The watching process looks only for a change here, which restarts its clock.
    std::atomic<size_t> beats;
    char call[1024];
};

// Binds and describes the classes once, in the parent. Each child inherits this through `fork`,
// calls its members inside a confined host and reports through shared memory, while the parent
// watches for a crash, a hang or too much memory.
class HostileCalls : public testing::TestWithParam<int> {
protected:
    HostileCalls() {
        bindings::RegisterAll(binder_);
        for (const BoundClass* each : binder_.Finish()) {
            if (!IsTheHosts(*each)) continue;
            // These point into the binder's classes, so `binder_` has to live as long as they do.
            for (const BoundMember& member : each->members) members_.push_back(&member);
            descriptions_.push_back(Describe(binder_, *each));
        }
    }

    /// Each host has a process of its own, so that one fault does not hide the next.
    void CallAll(Members members) {
        // Each round starts a new process behind the last member begun. If the first of 40 members
        // passes and the twelfth crashes, `begun` is 12 and the next process starts with the
        // thirteenth.
        while (!members.empty()) {
            const harness::TemporaryFolder folder;
            // Reset before the fork, as the child counts from here and the parent reads the count
            // after it has ended.
            progress_->begun = 0;
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            // `RunChild` does not return, so the child never goes on with the parent's loop.
            if (child == 0) RunChild(folder, members);

            // The order matters: the log is complete only once `Watch` has seen the child end.
            const std::string fault = Watch(child), log = ReadFile(folder / "log");
            // No fault, but it shows where the sound arguments are not good enough.
            for (const std::string& line : Split(log, "\n")) {
                if (line.starts_with("Always refused: ")) LogInfo("{}", line);
            }
            if (!fault.empty()) {
                ADD_FAILURE() << fault << " at or after " << progress_->call << '\n'
                              << log.substr(log.size() - std::min<size_t>(log.size(), 12'000));
            }
            // A child that ended before its first member would leave the span as it was, and the
            // loop would repeat for ever.
            ASSERT_GT(progress_->begun, 0u);
            members = members.subspan(progress_->begun);
        }
    }

    std::vector<const BoundMember*> members_;

private:
    [[noreturn]] void RunChild(const harness::TemporaryFolder& folder, Members members) {
        const int log = open((folder / "log").c_str(), O_WRONLY | O_CREAT, 0600);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        // `Confine` is an argument here, so it takes effect before the host is made. The exit
        // status is 0 when `Guarded` returns true.
        std::exit(!Guarded("the test", [&] { CallInOneHost(members, harness::Confine(folder.Path(), true)); }));
    }

    /// Stops early when a call has closed the VM. `hasLoopback`: whether it may listen and connect on the loopback
    /// address.
    void CallInOneHost(Members members, bool hasLoopback) {
        harness::TestHost host;
        harness::Write(host.game / "Resources/Hero.mp3", sound_);
        harness::Write(host.game / "Resources/Hero.avi", film_);
        harness::Write(host.game / "Scripts/Lua/Hero.lua", "return {}");
        harness::Write(host.game / "Scenes/Hero.scene", R"({"objects": [{"name": "RootUI", "children": [
            {"name": "CanvasBase", "components": [{"type": "Canvas"}]}]}, {"components": [{"type": "Camera"}]}]})");
        const std::string picture = New<Texture>(4, 4)->EncodeToPng();
        harness::Write(host.game / "Hero.png", picture);
        harness::Write(host.game / "Hero.txt", "Hero");
        // The files above are written first, so that they are there when the host starts.
        fuzz::StartFurnished(host);
        const int seed = std::stoi(Variable("MIRELAKE_HOSTILE_SEED", "1"));
        // The host's own random numbers get the same seed as the script, so that a seed can be
        // used to repeat a run.
        Random::Seed(seed);
        const ScriptRef load = FunctionIn(host.Lua(ReadFile(harness::SourcePath("tests/bindings/hostile_calls.lua"))));
        // Texts that some members need to get past their checks.
        Values texts = {picture, host.game / "Hero.png", host.game / "Hero.txt"};
        if (hasLoopback) {
            const std::string server = fmt::format("127.0.0.1:{}/Hero", StartLoopbackServer());
            texts.insert(texts.end(), {"ws://" + server, "http://" + server});
        } else {
            LogWarning("No network of its own, so the members that connect fail at once");
        }
        // The script works in three stages. Its first function takes the class descriptions, the
        // seed and the texts, and returns `plan`; `plan` takes one member and returns `advance`;
        // each run of `advance` returns whether there is more to do and whether to draw.
        const Value setup[] = {descriptions_, seed, texts};
        const ScriptRef plan = FunctionIn(load->Call(setup).value().at(0));
        // The script prints each call before it makes it.
        const LogListener listener([&](LogLevel, std::string_view line) {
            if (!line.starts_with(">> ")) return;
            // Leaves out the ">> " and copies at most 1023 characters, which keeps room for the
            // closing zero. A line with nothing after the mark gives an empty text.
            progress_->call[line.copy(progress_->call, sizeof progress_->call - 1, 3)] = 0;
            ++progress_->beats;
        });

        for (const BoundMember* member : members) {
            ++progress_->begun;
            ++progress_->beats;
            const Value described = Describe(binder_, *member);
            const ScriptRef advance = FunctionIn(plan->Call({&described, 1}).value().at(0));
            for (bool more = true; more;) {
                const std::optional<Values> answer = advance->Call({});
                // No answer from a living VM means that the driving script itself broke, which
                // must not pass for a refused call. A VM that is no longer alive was closed by a
                // call, and is dealt with below.
                if (!answer && advance->IsAlive()) throw Error("the script has failed");
                more = answer && answer->at(0).As<bool>();
                // Lets a frame pass after each call, so that what the call put off happens before
                // the next one is announced.
                host.Step();
                if (answer && answer->at(1).As<bool>()) Guarded("drawing", [] { RenderSystem::Get().CaptureScreen(); });
                // Takes the logged errors and drops them, as a refusal is an allowed answer.
                host.TakeErrors();
                // A closed VM can take no more calls. The parent sees how far `begun` got and
                // gives the remaining members to a new host.
                if (!advance->IsAlive()) return host.Step(2);
            }
        }
    }

    /// What went wrong, if anything did.
    std::string Watch(pid_t child) const {
        auto lastBeat = std::chrono::steady_clock::now();
        int status = 0;
        // With `WNOHANG`, `waitpid` returns 0 while the child runs; once it has ended, the loop
        // stops with `status` filled in.
        for (size_t beats = 0; waitpid(child, &status, WNOHANG) == 0; std::this_thread::sleep_for(10ms)) {
            const auto now = std::chrono::steady_clock::now();
            if (std::exchange(beats, progress_->beats) != progress_->beats) lastBeat = now;
            size_t pages = 0;
            // The first number is the total size and the second the resident pages, so the second
            // read overwrites the first. If the file cannot be read, `pages` stays 0.
            std::ifstream(fmt::format("/proc/{}/statm", child)) >> pages >> pages;
            const bool hangs = now - lastBeat > kLongestCall;
            // With pages of 4096 bytes, the limit is reached at 786,432 pages.
            if (!hangs && pages * getpagesize() < kMostMemory) continue;
            kill(child, SIGABRT);  // AddressSanitizer then says where it was.
            // Waits for the child to finish dying, so that its report is in the log before that is
            // read.
            waitpid(child, &status, 0);
            return hangs ? "A hang" : "A huge allocation";
        }
        // The raw status is nonzero both for a failing exit code and for a death by signal.
        return status == 0 ? "" : "A failure";
    }

    // Both media files are made in the parent, before a child is confined.
    const std::string sound_ = harness::MakeMedia("sine=d=0.1", ".mp3");
    const std::string film_ = harness::MakeMedia("color=s=16x16:d=0.2", ".avi");
    Binder binder_;
    Values descriptions_;
    // Shared, so that the parent sees what the child writes; after a fork, ordinary memory would
    // be a separate copy. The mapping also outlives a child that crashes.
    Progress* progress_ =
        new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress{};
};

TEST_P(HostileCalls, GiveErrorsAtWorst) {
    if (!harness::CanConfine())
        GTEST_SKIP() << "no system-call filters here (qemu's user mode has none), and hostile calls need them";
    const std::string only = Variable("MIRELAKE_HOSTILE_CLASS", "");
    const auto isWanted = [&](const BoundMember* member) { return only.empty() || member->owner->name == only; };
    // Deals out blocks of 40 members among the 16 shards: shard 2 takes members 80 to 119, then
    // 720 to 759. The last block may be shorter.
    for (size_t first = GetParam() * kMembersInOneHost; first < members_.size(); first += kShards * kMembersInOneHost) {
        const Members members = Members(members_).subspan(first, std::min(kMembersInOneHost, members_.size() - first));
        // A block runs whole if one of its members belongs to the wanted class, so members of
        // neighbouring classes may be called too.
        if (std::any_of(members.begin(), members.end(), isWanted)) CallAll(members);
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileCalls, testing::Range(0, kShards));

}  // namespace
