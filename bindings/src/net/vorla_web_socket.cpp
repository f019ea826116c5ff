#include "src/net/vorla_web_socket.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Class<VorlaWebSocket>("VorlaWebSocket")
        .Constructor<>()
        .Method("Open", &VorlaWebSocket::Open, {"url"})
        .Method("Send", &VorlaWebSocket::Send, {"str"})
        .Method("Close", &VorlaWebSocket::Close)
        .Method("IsOnline", &VorlaWebSocket::IsOnline)
        .Method("GetState", &VorlaWebSocket::GetState)
        .Field("msgList", &VorlaWebSocket::msgList);
}
