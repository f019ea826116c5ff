// What Java sends, delivered without a VM; and what the environment configures.

#include <cstdlib>

#include "engine/base/files.h"
#include "engine/device/java.h"
#include "tests/harness/host_test.h"
#include "tests/harness/http_server.h"

namespace {

class Platform : public harness::HostTest {
protected:
    // GetJavaActivity provokes the log line about the missing activity here, and TakeLog removes
    // it, so that no test comes across it later. heard and record are globals because each call of
    // Lua runs a chunk of its own.
    void SetUp() override {
        Start();
        Lua(engine::ReadFile(harness::SourcePath("tests/harness/testing.lua")));
        Lua(R"(SceneObject("Bridge"):AddComponent("JavaToHost")
               heard, record = Recorder()
               ToJavaMgr.GetJavaActivity())");
        TakeLog("获得不到JAVA对象");
    }

    static void Send(const std::string& message, const std::string& text) {
        engine::Java::Deliver("Bridge", message, text);
    }
    // Compares everything recorded since SetUp, in order. A call with one argument stands bare and
    // one with several is a table, as in 'first' beside {'a', '1'}.
    void ExpectHeard(const std::string& calls) { Lua("ExpectEqual(heard, {" + calls + "})"); }
};

TEST_F(Platform, ASlotAnswersOnceAndKeepsARequestMadeInItsCallback) {
    // The second login replaces the first, so error is never called. "a,1,extra" answers it
    // without the surplus part, and its callback asks again; "b," answers that request, and "c,3"
    // finds nobody waiting. The three review messages go the same way: "first", true, nobody.
    Lua(R"(SDK_Mgr.LoginByType(2, error)
           SDK_Mgr.LoginByType(2, function(...) record(...) SDK_Mgr.LoginByType(2, record) end)
           SDK_Mgr.ShowReview(function() record("first") SDK_Mgr.ShowReview(record) end))");
    Send("LoginHuaWei", "other,kind");
    for (const char* answer : {"a,1,extra", "b,", "c,3"}) Send("LoginGoogle", answer);
    for (int round = 0; round < 3; ++round) Send("Google_CompleteReview", "");
    ExpectHeard("{'a', '1'}, {'b', ''}, 'first', true");
}

TEST_F(Platform, BadMessagesAreDroppedAndNoTokenIsLogged) {
    Lua("SDK_Mgr.LoginByType(2, record) SDK_Mgr.QueryProduct(record)");
    Send("LoginGoogle", "SECRET");
    Send("Google_Product", "gem,SECRET");
    Send("Send_Event", "3,a,b");
    Send("Unknown", "SECRET");
    engine::Java::Deliver("Nobody", "LoginGoogle", "a,SECRET");
    EXPECT_EQ(TakeLog("SECRET"), 0);
    // One error for each of the five: too few parts three times, an unknown message and an unknown
    // object.
    EXPECT_EQ(TakeErrors().size(), 5u);

    // The bad answers did not use up the callbacks, so the good ones are still heard.
    Send("LoginGoogle", "a,b");
    Send("Google_Product", "gem,SECRET,7");
    Send("Google_Product", "");
    EXPECT_EQ(TakeLog("Google_Product:gem,***,7"), 1);
    ExpectHeard("{'a', 'b'}, {1, 'gem', 'SECRET', '7'}, {0, '', '', ''}");
}

TEST_F(Platform, MessagesReachScriptFunctionsAndFields) {
    Lua(R"(ProtoNet = {AIHelpMsg = record, Event_SendEvent_Pendrol = record, Google_FireBase_Message_Token = record}
           SDK_Callback = {onRequestPermissions = record})");
    // Only "3" is passed on. The last one is one more than an int32_t can hold, and the count
    // stays 3 after it.
    for (const char* count : {"3", "x", "", "2147483648"}) Send("AIHelpMsg", count);
    // Kinds 0 to 2 reach no script function, and the fifth part of the last event is dropped.
    for (const char* event : {"0,a,b,c", "1,a,b,c", "2,a,b,c", "3,e,k,v,extra"}) Send("Send_Event", event);
    for (const char* message : {"Google_FireBase_Message_Token", "onRequestPermissions", "SetPhone", "ShowMessage"}) {
        Send(message, "a,b");
    }
    ExpectHeard("3, {'e', 'k', 'v'}, 'a,b', 'a,b'");
    Lua("ExpectEqual({ToJavaMgr.GetAIHelperMsg(), SDK_Mgr.s_PhoneModel, SDK_Mgr.s_Google_FireBase_Message_Token}, "
        "{3, 'a,b', 'a,b'})");
    for (const char* line : {"AIHelpMsg  :x", "PhoneModel :a,b", "Java  :a,b"}) EXPECT_EQ(TakeLog(line), 1) << line;
}

TEST_F(Platform, TheDeviceIdComesFromTheEnvironment) {
    setenv("MIRELAKE_DEVICE_ID", "mine", 1);
    // This login is answered within the call, without Java and without a frame.
    Lua("SDK_Mgr.LoginByType(1, record)");
    ExpectHeard("{'mine', ''}");
}

TEST_F(Platform, LocationLookupsReportToTheLatestCallback) {
    setenv("MIRELAKE_GEO_KEY", "KEY", 1);
    harness::HttpServer server;
    setenv("MIRELAKE_GEO_URL", server.Url().c_str(), 1);
    server.Script("/location/ip", {{.status = 404, .body = R"({"city": "\u4E2D"})"}});
    // The second lookup replaces the callback of the first, yet both requests run on. record
    // therefore hears two replies and error none. The body counts even with status 404.
    Lua(R"(ExpectError("component SDK_Mgr", SDK_Mgr.GPS_Info_s, record)
           SceneObject("Sdk"):AddComponent("SDK_Mgr"):GPS_Info(error)
           SDK_Mgr.GPS_Info_s(record))");
    StepUntilLua("#heard == 2");
    EXPECT_EQ(server.Requests().at(0).path, "/location/ip?ak=KEY&coor=bd09ll");

    // A broken connection is reported as an empty text, so the callback still runs.
    server.Script("/location/ip", {{.fault = "reset"}});
    Lua("SDK_Mgr.GPS_Info_s(record)");
    StepUntilLua("#heard == 3");
    ExpectHeard(R"('{"city": "中"}', '{"city": "中"}', '')");
    EXPECT_EQ(TakeLog("KEY"), 0);
}

}  // namespace
