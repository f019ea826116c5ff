#include "src/net/net_work.h"

#include "bindings/bindings.h"

using namespace GameHost;
using engine::VarArgs;

namespace {

/// A class-wide counter, which scripts reach through the class or through a component.
template <std::atomic<double>& counter>
void BindCounter(engine::Binder& lua, const char* name) {
    lua.Class<NetWork, engine::Component>("NetWork")
        .StaticProperty(
            name, [] { return counter.load(); }, [](double bytes) { counter = bytes; })
        .Property(
            name, [](NetWork&) { return counter.load(); }, [](NetWork&, double bytes) { counter = bytes; });
}

}  // namespace

BINDINGS(lua) {
    lua.Enum<E_NetState>("E_NetState");

    lua.Static("GameHost.Protocal")
        .ReadOnlyStaticField("Connect", &Protocal::Connect)
        .ReadOnlyStaticField("Exception", &Protocal::Exception)
        .ReadOnlyStaticField("Disconnect", &Protocal::Disconnect);

    lua.Class<MsgData>("MsgData")
        .Constructor<>()
        .Field("msgId", &MsgData::msgId)
        .Field("listType", &MsgData::listType)
        .Field("listLen", &MsgData::listLen);

    lua.Class<MsgData_Config>("MsgData_Config").Constructor<>().Field("listMsgData", &MsgData_Config::listMsgData);

    lua.Class<NetWork, engine::Component>("NetWork")
        .Function("GetInstance", &NetWork::GetInstance)
        .StaticField("_Instance", &NetWork::Instance)
        .Method("Connect", &NetWork::Connect, {"url", "port"})
        .Method("Disconnect", [](NetWork&) { NetWork::Disconnect(); })
        .Function("Disconnect", &NetWork::Disconnect)
        .Method("GetState", &NetWork::GetState)
        .Method("IsOnline", &NetWork::IsOnline)
        .Method("Init_Config", &NetWork::Init_Config, {"config_Receive", "config_Send"})
        .Method("SendMsg", &NetWork::SendMsg, {"sendData", "strFormat"})
        .Method("UnpackMsg_Ex", &NetWork::UnpackMsg_Ex, {"data"})
        .Method("CallMethod",
                [](NetWork& net, const std::string& func, const VarArgs& args) {
                    return net.CallMethod(func, args.values);
                },
                {"func", "args"})
        .Method("HttpGet",
                [](NetWork&, const std::string& uri, const TextCallback& callback) { HttpGet(uri, callback); },
                {"uri", "callback"})
        .Method("HttpPost",
                [](NetWork&, const std::string& uri, const std::string& param, const TextCallback& callback) {
                    HttpPost(uri, param, callback);
                },
                {"uri", "param", "callback"})
        // Scripts may call it, and it has no effect.
        .Method("HttpRequest", [](NetWork&, int, std::string_view, const engine::Value&, const TextCallback&) {},
                {"type", "url", "param", "callback"})
        .Method("LifecycleLog", &NetWork::LifecycleLog, {"key", "value"})
        .Property("lifecyclelogURL", &NetWork::GetLifecyclelogURL, &NetWork::SetLifecyclelogURL)
        .Field("cacheMsgList", &NetWork::cacheMsgList)
        .Field("progress", &NetWork::progress);
    BindCounter<Connection::BytesSent>(lua, "BytesSent");
    BindCounter<Connection::BytesReceived>(lua, "BytesReceived");
}
