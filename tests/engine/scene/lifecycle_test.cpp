/*
 * Checks the order in which components and routines wake, start, take part in a frame and end. A
 * test component writes its steps into one global journal, and the tests compare the whole text;
 * taking the journal also empties it, so a test that cares only for later steps takes it once
 * beforehand. Further tests cover templates, their copies and scenes, whose files are written to
 * the game folder before the engine starts.
 */
#include "engine/assets/asset_library.h"
#include "engine/assets/templates.h"
#include "engine/base/threads/main_queue.h"
#include "engine/base/threads/worker_pool.h"
#include "tests/harness/host_test.h"

namespace engine {
namespace {

std::string journal;

/// Writes each of its steps into the journal, and does what a test wants done in one.
struct Witness : Component {
    std::map<std::string, std::function<void()>> during;
    int number = 0;
    Handle<SceneObject> target;
    std::vector<Handle<Witness>> peers;
    Ref<TextAsset> text;

    void Describe(Fields& fields) override { fields("number", number)("target", target)("peers", peers)("text", text); }

    // The step is written before its action runs, so it stays in the journal even if the action
    // destroys the component or throws.
    void Note(const std::string& step) {
        journal += Name() + '.' + step + ' ';
        if (during.contains(step)) during[step]();
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    Routine Inner() {
        co_await NextFrame();
        Note("Inner");
    }
    Routine Outer() {
        Note("Outer");
        co_await Inner();
        co_await EndOfFrame();
        Note("End");
    }
};

ENGINE_COMPONENT(Witness);

std::vector<int> ended;

Routine First() {
    co_await NextFrame();
    ended.push_back(0);
}

// The run is taken by value, so the coroutine's frame holds it while it waits; a reference could
// outlive what it refers to.
Routine Link(Ref<RoutineRun> previous, int number) {
    co_await previous;
    ended.push_back(number);
}

struct Lifecycle : harness::HostTest {
    static Witness& Make(const char* name) { return SceneObject::Create(name).AddComponent<Witness>(); }
    static std::string Take() { return std::exchange(journal, {}); }
};

TEST_F(Lifecycle, AFrameRunsItsStepsInOrder) {
    Start();
    Witness& a = Make("a");
    a.StartRoutine(a.Outer());
    MainQueue::Post([&] { a.Note("Completion"); });
    // Destroy takes hold only at the end of the coming frame, so the object still goes through all
    // of it: NextFrame continues after Update, EndOfFrame after LateUpdate, and then come
    // OnDisable and OnDestroy.
    a.GetObject().Destroy();
    EXPECT_EQ(Take(), "a.Awake a.OnEnable a.Outer ");
    Step();
    EXPECT_EQ(Take(), "a.Completion a.Start a.Fixed a.Update a.Inner a.Late a.End a.OnDisable a.OnDestroy ");
}

TEST_F(Lifecycle, NothingWakesBelowAnInactiveObject) {
    Start();
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    Witness& child = SceneObject::Create("child", &parent.GetTransform()).AddComponent<Witness>();
    Step();
    EXPECT_EQ(Take(), "");
    // Awake needs an active object, while OnEnable and Start also need an enabled component. Once
    // it leaves its inactive parent, the disabled child therefore wakes and does nothing more.
    child.SetEnabled(false);
    child.GetTransform().SetParent(nullptr);
    Step();
    EXPECT_EQ(Take(), "child.Awake ");
}

TEST_F(Lifecycle, AStepMayFailDestroyAndCreate) {
    Start();
    Witness &a = Make("a"), &b = Make("b"), &c = Make("c");
    Step(1, 0);
    // When a destroys b, b has not had its Update yet and gets none. d wakes at once but takes no
    // further part in the running frame, and the throw must not keep c from its turn.
    a.during["Update"] = [&] {
        b.GetObject().DestroyNow();
        a.GetObject().DestroyNow();
        Make("d");
        throw Error("broken");
    };
    static_cast<void>(c);
    Take();
    Step(1, 0);
    EXPECT_EQ(Take(), "a.Update b.OnDisable b.OnDestroy a.OnDisable a.OnDestroy d.Awake d.OnEnable c.Update c.Late ");
    EXPECT_EQ(TakeLog("Witness of \"a\": broken"), 1);
}

TEST_F(Lifecycle, ARoutineEndsWithItsComponentWhoeverRunsIt) {
    Start();
    Witness &a = Make("a"), &b = Make("b");
    // The bodies of all three routines belong to a, so going on after its end would touch a dead
    // object. That is why the run that b started ends too, and the unstarted one finishes without
    // writing Outer.
    a.during["Inner"] = [&] { a.DestroyNow(); };
    const Ref<RoutineRun> own = a.StartRoutine(a.Outer());
    const Ref<RoutineRun> unstarted = a.Outer().Run();
    const Ref<RoutineRun> foreign = b.StartRoutine(a.Outer());
    Step(2);
    Take();
    unstarted->Start();
    EXPECT_EQ(Take(), "");
    EXPECT_TRUE(own->IsFinished() && foreign->IsFinished() && unstarted->IsFinished());
}

TEST_F(Lifecycle, WaitersGoOnAtOnceInOrderHoweverLongTheChain) {
    Start();
    Witness& a = Make("a");
    // A small tree first: each waiter goes on, with those that wait for it, before the next waiter of the same run.
    std::vector<Ref<RoutineRun>> runs{a.StartRoutine(First())};
    // Runs 1 and 4 wait for run 0, runs 2 and 3 for run 1. Depth first, they end as 0, 1, 2, 3, 4;
    // level by level it would be 0, 1, 4, 2, 3.
    for (int previous : {0, 1, 1, 0}) runs.push_back(a.StartRoutine(Link(runs[size_t(previous)], int(runs.size()))));
#ifdef __SANITIZE_THREAD__
    constexpr int kLength = 100'000;  // The thread checker's shadow of a million frames is more than its time allows.
#else
    constexpr int kLength = 1'000'000;
#endif
    while (runs.size() <= kLength) runs.push_back(a.StartRoutine(Link(runs.back(), int(runs.size()))));
    ended.reserve(runs.size());
    Step();
    ASSERT_EQ(ended.size(), runs.size());
    for (int i = 0; i <= kLength; ++i) ASSERT_EQ(ended[size_t(i)], i);
    // The vector is global, and clear() would keep its memory; the swap gives it back.
    std::vector<int>().swap(ended);
}

TEST_F(Lifecycle, ACompletionRunsAndIsDroppedOnTheMainThread) {
    Start();
    Ref<TextAsset> asset = New<TextAsset>();
    const Handle<TextAsset> watched = asset;
    // The callback becomes the asset's only owner, so the watched handle turns empty when the
    // callback is dropped, which is what StepUntil waits for.
    WorkerPool::Get().Run([done = Completion<std::string>([kept = std::move(asset)](std::string text) {
                               kept->bytes = std::move(text);
                               journal = kept->bytes;
                           })] { done("from the worker"); });
    StepUntil([&] { return !watched; });
    EXPECT_EQ(Take(), "from the worker");
}

TEST_F(Lifecycle, ACopyRefersToItselfAndSharesTheRest) {
    harness::Write(game / "Resources/Note.txt", "hello");
    harness::Write(game / "Resources/Pair.prefab", R"({"children": [
        {"name": "a", "components": [{"type": "Witness", "number": 7, "target": "..", "peers": ["../b", "/Pair/a"],
                                      "text": "note.txt"}]},
        {"name": "b", "position": [1, 2, 3], "components": [{"type": "Witness", "enabled": false}]}]})");
    Start();
    const Ref<SceneObject> pair = AssetLibrary::Get().Resources().Load<SceneObject>("Pair.prefab");
    EXPECT_EQ(Take(), "") << "a template never wakes";

    SceneObject& copy = SceneObject::Instantiate(*pair);
    EXPECT_EQ(Take(), "a.Awake a.OnEnable b.Awake ");
    const std::vector<Witness*> parts = copy.GetComponentsInChildren<Witness>();
    EXPECT_EQ(parts[0]->number, 7);
    EXPECT_EQ(parts[0]->text->bytes, "hello");
    EXPECT_TRUE(parts[0]->target == &copy && parts[0]->peers[0] == parts[1] && parts[0]->peers[1] == parts[0]);
    EXPECT_EQ(parts[1]->GetTransform().Position(), Vec3(1, 2, 3));

    // Only a is copied this time. Its reference to itself moves to the new object, while the
    // parent and b lie outside what is copied, so those references still point into the first
    // copy.
    Witness& single = SceneObject::Instantiate(parts[0]->GetObject()).Require<Witness>();
    EXPECT_TRUE(single.target == &copy && single.peers[0] == parts[1] && single.peers[1] == &single);
}

TEST_F(Lifecycle, ABadTemplateIsAnErrorThatNamesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not JSON"},
        {R"({"nmae": "a"})", R"(unknown field "nmae")"},
        {R"({"components": [{"type": "Nothing"}]})", R"(there is no component class "Nothing")"},
        {R"({"components": [{"type": "Witness", "number": "7"}]})", R"(Witness of "4": number: a number expected)"},
        {R"({"components": [{"type": "Witness", "target": "../x"}]})", R"(Witness of "5": target: there is no object)"},
        {R"({"components": [{"type": "Witness", "target": "6.prefab"}]})", "it refers to itself"}};
    int number = 0;
    for (auto [content, error] : cases) harness::Write(game / fmt::format("Resources/{}.prefab", ++number), content);
    Start();
    // The count starts again so that each case meets its own file, from 1.prefab on. A root
    // without a name goes by that of its file, hence "4" and "5" in the messages.
    number = 0;
    for (auto [content, error] : cases) {
        AssetLibrary::Get().Resources().Load<SceneObject>(fmt::format("{}.prefab", ++number));
        EXPECT_EQ(TakeLog(fmt::format("{}.prefab: {}", number, error)), 1) << content;
    }
    EXPECT_EQ(World::Get().Templates().Roots().size(), 1u) << "only the last, whose field is left empty";
}

TEST_F(Lifecycle, ASceneReplacesAllButWhatIsKept) {
    harness::Write(game / "Scenes/Town.scene", R"({"objects": [{"name": "gate"}]})");
    Start();
    const Handle<SceneObject> passing = &SceneObject::Create("passing");
    const Handle<SceneObject> kept = &SceneObject::Create("kept");
    Lua("SceneObject.Find('kept'):AddComponent('DontRelease')");
    // A scene that does not exist must fail before anything is destroyed.
    EXPECT_THROW(LoadScene("Nowhere", false), Error);
    EXPECT_TRUE(passing);

    LoadScene("Town", false);
    EXPECT_TRUE(!passing && kept && SceneObject::Find("gate") && SceneObject::Find("GameMain"));
    EXPECT_EQ(World::Get().ActiveScene().Name(), "Town");
}

}  // namespace
}  // namespace engine
