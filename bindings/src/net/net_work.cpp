#include "src/net/net_work.h"

#include "bindings/bindings.h"

using namespace GameHost;
using engine::VarArgs;

namespace {

/// A class-wide counter, which scripts reach through the class or through a component.
template <std::atomic<double>& counter>
void BindCounter(engine::Binder& lua, const char* name, const char* doc) {
    lua.Class<NetWork, engine::Component>("NetWork")
        .StaticProperty(
            name, [] { return counter.load(); }, [](double bytes) { counter = bytes; }, doc)
        .Property(
            name, [](NetWork&) { return counter.load(); }, [](NetWork&, double bytes) { counter = bytes; }, doc);
}

}  // namespace

BINDINGS(lua) {
    lua.Enum<E_NetState>("E_NetState",
                         "The state of the game-server connection. `Connetting` is never reported: the state is "
                         "`Close` until a connect has succeeded.");

    lua.Static("GameHost.Protocal", "Event numbers for the scripts' own use; the host raises none of them.")
        .ReadOnlyStaticField("Connect", &Protocal::Connect, "101.")
        .ReadOnlyStaticField("Exception", &Protocal::Exception, "102.")
        .ReadOnlyStaticField("Disconnect", &Protocal::Disconnect, "103.");

    lua.Class<MsgData>("MsgData",
                       "The description of one message: for each entry, a type code and a length (see "
                       "docs/protocol.md). Entry 0 is the message id, with code 1.")
        .Constructor<>({}, "An empty description, with id 0.")
        .Field("msgId", &MsgData::msgId, "The message id; a selector's branch has `msgId` × 1000 + the selector.")
        .Field("listType", &MsgData::listType,
               "A host list of the entries' type codes, from entry 0; `ipairs` needs `listType:ToTable()`.")
        .Field("listLen", &MsgData::listLen,
               "A host list of the entries' lengths, beside `listType`. A description has as many entries as "
               "`listLen`; a `listType` shorter than that makes the message fail (an error to `SendMsg`, a dropped "
               "message on receipt).");

    lua.Class<MsgData_Config>("MsgData_Config", "A set of message descriptions, for `NetWork:Init_Config`.")
        .Constructor<>({}, "An empty set.")
        .Field("listMsgData", &MsgData_Config::listMsgData,
               "A host list of `MsgData`; a Lua array of them may be assigned.");

    lua.Class<NetWork, engine::Component>(
           "NetWork",
           "The game-server connection, its message codec and the HTTP calls. One TCP connection at a time; decoded "
           "messages arrive in `cacheMsgList`, at most 30 in a frame. While more than 64 MiB of decoded messages wait "
           "for the scripts, reading pauses; more than the setting `unsentLimit` (4 MiB by default) waiting to be "
           "written means that the server has stopped reading, and closes the connection with an error in the log.")
        .Function("GetInstance", &NetWork::GetInstance, {}, "The component last awoken, or nil while there is none.")
        .StaticField("_Instance", &NetWork::Instance, "The same as `GetInstance()`.")
        .Method("Connect", &NetWork::Connect, {"url", "port"},
                "Closes any earlier connection and starts connecting to host `url` at `port`, returning at once. A "
                "connect that fails (no such host, nothing listening) leaves the state `Close`, with nothing in the "
                "log and no error to the script; poll `GetState`. One that completes without a connection is begun "
                "again, up to five times, and then logged.")
        .Method(
            "Disconnect", [](NetWork&) { NetWork::Disconnect(); }, {},
            "The same as `NetWork.Disconnect()`: the single instance's connection is closed, whichever component it is "
            "called on.")
        .Function(
            "Disconnect", &NetWork::Disconnect, {},
            "Closes the connection of the component `GetInstance()` gives, if any; the state becomes `Close` at once.")
        .Method("GetState", &NetWork::GetState, {},
                "`Open` from a successful connect until it is closed, also for a while after the server has closed its "
                "side; `Close` otherwise, also while connecting.")
        .Method("IsOnline", &NetWork::IsOnline, {},
                "Whether the connection is open and the server has not closed its side. A connection that is not "
                "online is closed at the check made every 100 frames, and only then does `GetState` say `Close`.")
        .Method("Init_Config", &NetWork::Init_Config, {"config_Receive", "config_Send"},
                "Copies the descriptions of the messages received and sent, each over any earlier one with its id; "
                "later changes to the `MsgData` are not seen.")
        .Method(
            "SendMsg", &NetWork::SendMsg, {"sendData", "strFormat"},
            "Sends the message id and values of `sendData`, joined with the separator `strFormat` (\"12|5|abc\", "
            "\"|\"), with the next flush (once a frame). An id without a send description, and values that do not fit "
            "it, are errors; a type code that cannot be sent is logged, and nothing is sent. Before any "
            "`Connect`, or after the connection has closed, it returns at once, so even malformed values are no "
            "error; between `Connect` and `Open` the message is encoded and then dropped without a word.")
        .Method("UnpackMsg_Ex", &NetWork::UnpackMsg_Ex, {"data"},
                "Decodes `data` as if the server had sent it: two bytes that are not read, the message id, then the "
                "fields (\"\\0\\0\\12\" .. fields for message 12). The result reaches `cacheMsgList` at the "
                "component's next update; a challenge (56) is answered to the server as usual, and a message that "
                "does not decode is logged and dropped.")
        .Method(
            "CallMethod",
            [](NetWork& net, const std::string& func, const VarArgs& args) {
                return net.CallMethod(func, args.values);
            },
            {"func", "args"},
            "Calls the function `func` of the script module \"ProtoNet\" with `args`, and returns its results as a "
            "plain array; nil when it is missing or fails, which is logged.")
        .Method(
            "HttpGet", [](NetWork&, const std::string& uri, const TextCallback& callback) { HttpGet(uri, callback); },
            {"uri", "callback"},
            "Fetches `uri`; `callback` gets the answer's body as text, whatever its status. A request that gets no "
            "answer is logged, and the callback is not called.")
        .Method(
            "HttpPost",
            [](NetWork&, const std::string& uri, const std::string& param, const TextCallback& callback) {
                HttpPost(uri, param, callback);
            },
            {"uri", "param", "callback"},
            "Posts the text `param` to `uri` as JSON; `callback` gets the answer's body, whatever its status. A "
            "request that gets no answer is logged, and the callback gets `{\"code\":401,\"errorCode\":101}`.")
        // Scripts may call it, and it has no effect.
        .Method(
            "HttpRequest", [](NetWork&, int, std::string_view, const engine::Value&, const TextCallback&) {},
            {"type", "url", "param", "callback"},
            "Does nothing, and never calls `callback`; use `HttpGet` or `HttpPost`.")
        .Method("LifecycleLog", &NetWork::LifecycleLog, {"key", "value"},
                "Queues an entry for the lifecycle log, which is posted as JSON (`key`, `value` and the setting "
                "\"__http_token\" as `k`), one at a time, oldest first, once `lifecyclelogURL` is set. An entry whose "
                "post fails is not tried again.")
        .Property("lifecyclelogURL", &NetWork::GetLifecyclelogURL, &NetWork::SetLifecyclelogURL,
                  "Where lifecycle log entries are posted; empty, the default, holds them back. Setting it starts "
                  "sending those queued.")
        .Field(
            "cacheMsgList", &NetWork::cacheMsgList,
            "A host list of the messages received, oldest first, for the scripts to read and clear: each a plain array "
            "of its values, the message id first (see docs/protocol.md). `ipairs` needs `cacheMsgList:ToTable()`.")
        .Field("progress", &NetWork::progress,
               "A number for the scripts' own use, 0 at first; the host never reads it.");
    BindCounter<Connection::BytesSent>(
        lua, "BytesSent",
        "Bytes of all game-server connections that the socket has taken, since start-up or since a "
        "script last set it; the same through the class and any component.");
    BindCounter<Connection::BytesReceived>(
        lua, "BytesReceived",
        "Bytes of the whole frames received from the game server, since start-up or since a script last set it.");
}
