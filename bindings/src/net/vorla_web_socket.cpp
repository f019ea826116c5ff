#include "src/net/vorla_web_socket.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Class<VorlaWebSocket>("VorlaWebSocket",
                              "A WebSocket text client that scripts make and poll; received texts collect in "
                              "`msgList`. It closes when the last reference to it is dropped.")
        .Constructor<>({}, "A client that is not yet open.")
        .Method("Open", &VorlaWebSocket::Open, {"url"},
                "Starts connecting to the ws:// or wss:// address `url`, closing any earlier connection with a close "
                "handshake, and returns at once. Does nothing when it is already open on `url`, or connecting to it. "
                "Another kind of address is an error. A connect that fails, or takes more than 30 s, is logged as a "
                "warning and leaves `GetState` 5.")
        .Method("Send", &VorlaWebSocket::Send, {"str"},
                "Sends `str` as a text message, with bytes that are not UTF-8 as U+FFFD. Before `Open`, and after "
                "`Close`, it logs \"ClientWebSocket is not ready!\"; while the connection is not open the text is "
                "dropped without a word.")
        .Method("Close", &VorlaWebSocket::Close, {},
                "Drops the connection at once, without a close handshake; texts already given to `Send` are still sent "
                "first. `GetState` is then 0.")
        .Method("IsOnline", &VorlaWebSocket::IsOnline, {}, "Whether the connection is open: `GetState() == 2`.")
        .Method("GetState", &VorlaWebSocket::GetState, {},
                "0 never opened or closed by `Close`, 1 connecting, 2 open, 3 close sent, 4 close received, 5 closed, "
                "6 aborted.")
        .Field("msgList", &VorlaWebSocket::msgList,
               "A host list of the texts received, oldest first, for the scripts to clear. It grows only at the top of "
               "a frame, so reading and then clearing it loses nothing. Each fragment of a message is a text of its "
               "own, one of more than 2,048 bytes is cut between characters into texts of at most that, and the "
               "server's close is an empty text.");
}
