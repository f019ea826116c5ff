// The whole way round, through a real VM that runs the classes in java/.

#include <dlfcn.h>
#include <jni.h>

#include <thread>

#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/device/java.h"
#include "tests/harness/host_test.h"
#include "tests/harness/process.h"

namespace {

// Compiles the Java sources into a temporary folder, starts a VM on them and then drives the host
// through Lua. A test reads back what Java noted with TakeCalls, or waits for the answers that
// Java sends.
class JavaSide : public harness::HostTest {
protected:
    // A failed ASSERT leaves only the function that it stands in. If the compiler fails, no VM is
    // started, vm_ stays null and TearDown has nothing to destroy.
    void SetUp() override {
        const std::string sources = harness::SourcePath("tests/src/platform/java/");
        const std::string javac = MIRELAKE_JDK "/bin/javac";
        const auto compiled = harness::RunProgram(
            {javac, "-encoding", "UTF-8", "-d", classes_.Path(), sources + "Player.java", sources + "UHelper.java"});
        ASSERT_EQ(compiled.status, 0) << compiled.output;
        // As on a phone, the thread that loads the host is not the one that runs it.
        std::thread([this] { LoadVm(); }).join();
    }

    // The host goes down first, while the VM that it may still call is there.
    void TearDown() override {
        HostTest::TearDown();
        // Otherwise its threads would run on while the process destroys their data.
        if (vm_) std::thread([this] { EXPECT_EQ(vm_->DestroyJavaVM(), JNI_OK); }).join();
    }

    // moreSettings is pasted in right after the 11, so it has to begin with a comma, as in the
    // test of the missing player class. The file must be written before Start for the host to see
    // it.
    void StartOnAndroid(const std::string& moreSettings = "") {
        harness::Write(game / "game.json", R"({"platform": 11)" + moreSettings + "}");
        Start();
        Lua(engine::ReadFile(harness::SourcePath("tests/harness/testing.lua")));
        Lua(R"(SceneObject("Bridge"):AddComponent("JavaToHost"))");
    }

    // Gives the calls noted since the last time, separated by spaces. The table of calls below
    // relies on this: each case expects its own calls and none of the earlier ones.
    static std::string TakeCalls() { return engine::Java::Get().PlayerClass()->Call<std::string>("takeCalls"); }

private:
    // Returns void because ASSERT can only be used in such a function. The library is opened at
    // run time, so the test program need not be linked to a VM.
    void LoadVm() {
        void* library = dlopen(MIRELAKE_JVM, RTLD_NOW);
        ASSERT_TRUE(library) << dlerror();
        // -Xcheck:jni makes the VM check how its native interface is used, and -Xrs keeps it from
        // taking over signals such as SIGINT and SIGTERM.
        std::string words[] = {"-Djava.class.path=" + classes_.Path(),
                               "-Xcheck:jni",
                               "-XX:+DisableAttachMechanism",
                               "-Xint",
                               "-Xrs",
                               "-Xss8m",
                               "-Xmx64m",
                               "-XX:+UseSerialGC",
                               "-XX:-UsePerfData"};
        // An option holds only a pointer to its text, so words has to stay alive and unchanged
        // until create returns.
        std::vector<JavaVMOption> options;
        for (std::string& word : words) options.push_back({word.data(), nullptr});
        // JNI_FALSE means that an option the VM does not know makes its creation fail instead of
        // being skipped.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, jint(options.size()), options.data(), JNI_FALSE};

        void* env = nullptr;
        const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
        ASSERT_EQ(create(&vm_, &env, &arguments), JNI_OK);
        // A VM calls this itself when Java loads a native library. Here the host is part of the
        // test program, so it has to be done by hand.
        EXPECT_EQ(JNI_OnLoad(vm_, nullptr), JNI_VERSION_1_6);
        // A thread must be detached before it ends, and this one ends as soon as the function
        // returns.
        vm_->DetachCurrentThread();
    }

    harness::TemporaryFolder classes_;
    JavaVM* vm_ = nullptr;
};

TEST_F(JavaSide, CallsReachTheActivityAndThePlugin) {
    StartOnAndroid();
    Lua(R"(SceneObject("Helper"):AddComponent("UHelper"))");
    Step(2);
    EXPECT_EQ(TakeLog("OnSDKMessage: ready"), 1);

    // Each script stands beside the calls that Java notes for it; an empty text means that it
    // notes none. Some arguments are meant to be lost: Vibrate(9) still arrives as 500, and
    // WXIsInstalled passes on neither the id nor the link.
    const std::pair<std::string, std::string> cases[] = {
        {"SDK_Mgr.Product_ConsumePuchase()", "Google_ConsumePuchase[]"},
        {"ToJavaMgr.SetClientConsume(true)", "Google_SetClientConsume[true]"},
        {"ToJavaMgr.SetGoogleAppID('id')", "Google_SetGoogleAppID[id]"},
        {"ToJavaMgr.AIHelper_Init('a', 'b', 'c')", "AIHelper_Init[a, b, c]"},
        {"ToJavaMgr.AIHelperCount = 2 ToJavaMgr.ShowAIHelper() assert(ToJavaMgr.GetAIHelperMsg() == 0)",
         "ShowAIHelper[]"},
        {"ToJavaMgr.Event_SendEvent_FireBase('a', 'b', 'c')", "SendEvent_FireBase[a, b, c]"},
        {"ToJavaMgr.Event_SendPurchase_FireBase('a', 1.5, 'b', 'c', 'd')", "SendPurchase_FireBase[a, 1.5, b, c, d]"},
        {"SDK_Mgr.Event_SendEvent_FireBase('a', 'b', 'c', '')", ""},
        {"SDK_Mgr.Wechat_ShowPay('a', 'b', 'c', 'd', 'e', 'f')", "Wechat_ShowPay[a, b, c, d, e, f]"},
        {"assert(SDK_Mgr.Wechat_IsInstalled('id', 'link'))", "Wechat_IsInstalled[id]"},
        {"assert(SDK_Mgr.CheckPermission('camera'))", "CheckPermission[camera]"},
        {"assert(ToJavaMgr.IsInitDone() == false)", "isInitDone[]"},
        {"ExpectError('RestartGame', ToJavaMgr.RestartGame)", ""},
        {"ExpectError('IllegalStateException: 不能', ToJavaMgr.RestartGame)", ""},
        {"assert(ToJavaMgr.HasNotch() and ToJavaMgr.GetNotchHeight() == 84)", "hasNotch[]"},
        {"assert(ToJavaMgr.GetJavaActivity() and ToJavaMgr.GetObbPath() == '/obb/main')", ""},
        {"UHelper.WXInit('id')", "WXInit[id]"},
        {"assert(not UHelper.WXIsInstalled('id') and not UHelper.WXIsInstalled('id', 'link'))",
         "WXIsInstalled[] WXIsInstalled[]"},
        {"assert(UHelper.WXPayReq('a', 'b', 'c', 'd', 'e', 'f'))", "WXPayReq[a, b, c, d, e, f]"},
        {"assert(not Tarnel.UHelper.CheckPermission('camera'))", "CheckPermission[camera]"},
        {"Util.Vibrate() Util.Vibrate(9)", "vibrate[500] vibrate[500]"},
        {"Util.RequestReadWritePermission()",
         "requestPermissions[[android.permission.READ_EXTERNAL_STORAGE]] "
         "requestPermissions[[android.permission.WRITE_EXTERNAL_STORAGE]]"},
    };
    for (const auto& [script, calls] : cases) {
        EXPECT_NO_THROW(Lua(script)) << script;
        EXPECT_EQ(TakeCalls(), calls) << script;
    }
    // The method exists without parameters, as the case above shows, so asking for it with a
    // number has to fail, and the failure has to arrive as an engine::Error.
    EXPECT_THROW(engine::Java::Get().CurrentActivity()->Call("hasNotch", 1), engine::Error);
}

TEST_F(JavaSide, AnswersFromOtherThreadsReachScriptsAndSensors) {
    StartOnAndroid();
    // The text for BuyProduct holds a NUL and a character outside the basic plane, both of which
    // JNI's modified UTF-8 writes differently from plain UTF-8. The answer 3 shows that all three
    // characters arrived whole.
    const std::pair<std::string, std::string> cases[] = {
        {"SDK_Mgr.LoginByType(2, record)", "{'google', 'g'}"},
        {"SDK_Mgr.LoginByType(3, record)", "{'facebook', 'f'}"},
        {"SDK_Mgr.LoginByType(4, record)", "{'huawei', 'h'}"},
        {"SDK_Mgr.QueryProduct(record)", "{0, '', '', ''}"},
        // Java answers with the number of characters it saw.
        {R"(SDK_Mgr.BuyProduct('剑\0🙂', 'u', 'r', record))", R"({1, '剑\0🙂', '3', 'ur'})"},
        {"SDK_Mgr.ShowReview(record)", "true"},
    };
    // heard must still be empty at the end of the chunk that asks, so no answer comes within the
    // call itself. It arrives while StepUntilLua runs frames.
    for (const auto& [request, answer] : cases) {
        Lua("heard, record = Recorder() " + request + " assert(#heard == 0)");
        StepUntilLua("#heard > 0");
        Lua("ExpectEqual(heard, {" + answer + "})");
    }

    engine::Device& device = engine::Device::Get();
    device.StartLocation();
    // Must not reach Java a second time: the last line of the test expects a single startLocation.
    device.StartLocation();
    device.EnableCompass();
    StepUntil([&] { return device.LastLocation().longitude == 121.5 && device.Compass().trueHeading == 90; });
    EXPECT_EQ(device.LastLocation().latitude, 31.25);
    EXPECT_EQ(device.Compass().magneticHeading, 95);
    EXPECT_EQ(TakeCalls(), "startLocation[]");
}

TEST_F(JavaSide, AMissingPlayerClassLeavesNoActivity) {
    StartOnAndroid(R"(, "playerClass": "com.mirelake.Absent")");
    EXPECT_EQ(TakeLog("ClassNotFoundException: com.mirelake.Absent"), 1);
    // With no activity to ask, the answer is true, whereas the activity in the first test answers
    // false.
    Lua("assert(ToJavaMgr.IsInitDone())");
    EXPECT_EQ(TakeLog("获得不到JAVA对象"), 1);
}

}  // namespace
