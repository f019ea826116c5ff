---@meta
-- Written by mirelake-api; do not edit.

--- Binary data that a script builds or takes apart: a writer or a reader for all its life. Integers are
--- little-endian, floating-point numbers big-endian. An integer argument loses its fraction (toward zero), and one
--- out of range is an error. Misuse is an error, and leaves the buffer as it was.
---@class ByteBuffer : HostObject
---@overload fun(bytes: string?): ByteBuffer # A reader over `bytes`, from the start; without them, a writer.
ByteBuffer = {}
GameHost.ByteBuffer = ByteBuffer

--- Appends one byte; `v` is 0 to 255.
---@param v integer
function ByteBuffer:WriteByte(v) end

--- Appends an unsigned 16-bit integer, 0 to 65535.
---@param v integer
function ByteBuffer:WriteShort(v) end

--- Appends a signed 32-bit integer.
---@param v integer
function ByteBuffer:WriteInt(v) end

--- Appends a signed 64-bit integer: a number or an `int64_t`.
---@param v integer
function ByteBuffer:WriteLong(v) end

--- Appends a 32-bit float, big-endian; NaN and infinities are written as they are.
---@param v number
function ByteBuffer:WriteFloat(v) end

--- Appends a 64-bit float, big-endian; NaN and infinities are written as they are.
---@param v number
function ByteBuffer:WriteDouble(v) end

--- Appends a text behind its size as a 16-bit count; bytes that are not UTF-8 become U+FFFD first. More than 65535
--- bytes is an error.
---@param v string
function ByteBuffer:WriteString(v) end

--- Appends bytes as they are, behind their size as a 32-bit count.
---@param v string
function ByteBuffer:WriteBytes(v) end

--- The same as `WriteBytes`.
---@param strBuffer string
function ByteBuffer:WriteBuffer(strBuffer) end

--- The next byte, 0 to 255.
---@return integer
function ByteBuffer:ReadByte() end

--- The next unsigned 16-bit integer. Reading past the end is an error.
---@return integer
function ByteBuffer:ReadShort() end

--- The next signed 32-bit integer.
---@return integer
function ByteBuffer:ReadInt() end

--- The next signed 64-bit integer: a number while that is exact, else an `int64_t`.
---@return integer
function ByteBuffer:ReadLong() end

--- The next 32-bit float, big-endian.
---@return number
function ByteBuffer:ReadFloat() end

--- The next 64-bit float, big-endian.
---@return number
function ByteBuffer:ReadDouble() end

--- The next text behind a 16-bit count, with bytes that are not UTF-8 as U+FFFD. A count beyond the end is an error,
--- and reads nothing.
---@return string
function ByteBuffer:ReadString() end

--- The next bytes behind a 32-bit count, as they are. A negative count or one beyond the end is an error, and reads
--- nothing.
---@return string
function ByteBuffer:ReadBytes() end

--- The same as `ReadBytes`.
---@return string
function ByteBuffer:ReadBuffer() end

--- All that a writer holds, as bytes; on a reader it is an error.
---@return string
function ByteBuffer:ToBytes() end

--- Writes are never held back, so this does nothing, but it is an error on a reader or a closed buffer.
function ByteBuffer:Flush() end

--- Frees the bytes; any later call, `Close` included, is an error.
function ByteBuffer:Close() end

--- The state of the game-server connection. `Connetting` is never reported: the state is `Close` until a connect has
--- succeeded.
---@enum E_NetState
E_NetState = {
    Connetting = 0,
    Open = 1,
    Close = 2,
}

--- `value` as a value of this enumeration, which is a number already; one that names none is an error.
---@param value E_NetState
---@return E_NetState
function E_NetState.IntToEnum(value) end

--- The description of one message: for each entry, a type code and a length (see docs/protocol.md). Entry 0 is the
--- message id, with code 1.
---@class MsgData : HostObject
---@overload fun(): MsgData # An empty description, with id 0.
---@field msgId integer # The message id; a selector's branch has `msgId` × 1000 + the selector.
---@field listType HostList<integer> # A host list of the entries' type codes, from entry 0; `ipairs` needs `listType:ToTable()`.
---@field listLen HostList<integer> # A host list of the entries' lengths, beside `listType`. A description has as many entries as `listLen`; a `listType` shorter than that makes the message fail (an error to `SendMsg`, a dropped message on receipt).
MsgData = {}

--- A set of message descriptions, for `NetWork:Init_Config`.
---@class MsgData_Config : HostObject
---@overload fun(): MsgData_Config # An empty set.
---@field listMsgData HostList<MsgData?> # A host list of `MsgData`; a Lua array of them may be assigned.
MsgData_Config = {}

--- The game-server connection, its message codec and the HTTP calls. One TCP connection at a time; decoded messages
--- arrive in `cacheMsgList`, at most 30 in a frame. While more than 64 MiB of decoded messages wait for the scripts,
--- reading pauses; more than the setting `unsentLimit` (4 MiB by default) waiting to be written means that the
--- server has stopped reading, and closes the connection with an error in the log.
---@class NetWork : Component
---@field _Instance NetWork? # class-wide; The same as `GetInstance()`.
---@field lifecyclelogURL string # Where lifecycle log entries are posted; empty, the default, holds them back. Setting it starts sending those queued.
---@field cacheMsgList HostList<any[]> # A host list of the messages received, oldest first, for the scripts to read and clear: each a plain array of its values, the message id first (see docs/protocol.md). `ipairs` needs `cacheMsgList:ToTable()`.
---@field progress number # A number for the scripts' own use, 0 at first; the host never reads it.
---@field BytesSent number # and class-wide; Bytes of all game-server connections that the socket has taken, since start-up or since a script last set it; the same through the class and any component.
---@field BytesReceived number # and class-wide; Bytes of the whole frames received from the game server, since start-up or since a script last set it.
NetWork = {}

--- The component last awoken, or nil while there is none.
---@return NetWork?
function NetWork.GetInstance() end

--- Closes any earlier connection and starts connecting to host `url` at `port`, returning at once. A connect that
--- fails (no such host, nothing listening) leaves the state `Close`, with nothing in the log and no error to the
--- script; poll `GetState`. One that completes without a connection is begun again, up to five times, and then
--- logged.
---@param url string
---@param port integer
function NetWork:Connect(url, port) end

--- The same as `NetWork.Disconnect()`: the single instance's connection is closed, whichever component it is called
--- on.
function NetWork:Disconnect() end

--- Closes the connection of the component `GetInstance()` gives, if any; the state becomes `Close` at once.
function NetWork.Disconnect() end

--- `Open` from a successful connect until it is closed, also for a while after the server has closed its side;
--- `Close` otherwise, also while connecting.
---@return E_NetState
function NetWork:GetState() end

--- Whether the connection is open and the server has not closed its side. A connection that is not online is closed
--- at the check made every 100 frames, and only then does `GetState` say `Close`.
---@return boolean
function NetWork:IsOnline() end

--- Copies the descriptions of the messages received and sent, each over any earlier one with its id; later changes
--- to the `MsgData` are not seen.
---@param config_Receive MsgData_Config
---@param config_Send MsgData_Config
function NetWork:Init_Config(config_Receive, config_Send) end

--- Sends the message id and values of `sendData`, joined with the separator `strFormat` ("12|5|abc", "|"), with the
--- next flush (once a frame). An id without a send description, and values that do not fit it, are errors; a type
--- code that cannot be sent is logged, and nothing is sent. Before any `Connect`, or after the connection has
--- closed, it returns at once, so even malformed values are no error; between `Connect` and `Open` the message is
--- encoded and then dropped without a word.
---@param sendData string
---@param strFormat string
function NetWork:SendMsg(sendData, strFormat) end

--- Decodes `data` as if the server had sent it: two bytes that are not read, the message id, then the fields
--- ("\0\0\12" .. fields for message 12). The result reaches `cacheMsgList` at the component's next update; a
--- challenge (56) is answered to the server as usual, and a message that does not decode is logged and dropped.
---@param data string
function NetWork:UnpackMsg_Ex(data) end

--- Calls the function `func` of the script module "ProtoNet" with `args`, and returns its results as a plain array;
--- nil when it is missing or fails, which is logged.
---@param func string
---@param ... any
---@return any[]?
function NetWork:CallMethod(func, ...) end

--- Fetches `uri`; `callback` gets the answer's body as text, whatever its status. A request that gets no answer is
--- logged, and the callback is not called.
---@param uri string
---@param callback (fun(a: string))?
function NetWork:HttpGet(uri, callback) end

--- Posts the text `param` to `uri` as JSON; `callback` gets the answer's body, whatever its status. A request that
--- gets no answer is logged, and the callback gets `{"code":401,"errorCode":101}`.
---@param uri string
---@param param string
---@param callback (fun(a: string))?
function NetWork:HttpPost(uri, param, callback) end

--- Does nothing, and never calls `callback`; use `HttpGet` or `HttpPost`.
---@param type integer
---@param url string
---@param param any
---@param callback (fun(a: string))?
function NetWork:HttpRequest(type, url, param, callback) end

--- Queues an entry for the lifecycle log, which is posted as JSON (`key`, `value` and the setting "__http_token" as
--- `k`), one at a time, oldest first, once `lifecyclelogURL` is set. An entry whose post fails is not tried again.
---@param key string
---@param value string
function NetWork:LifecycleLog(key, value) end

--- Event numbers for the scripts' own use; the host raises none of them.
---@class Protocal
---@field Connect integer # class-wide, read-only; 101.
---@field Exception integer # class-wide, read-only; 102.
---@field Disconnect integer # class-wide, read-only; 103.
Protocal = {}
GameHost.Protocal = Protocal

--- A WebSocket text client that scripts make and poll; received texts collect in `msgList`. It closes when the last
--- reference to it is dropped.
---@class VorlaWebSocket : HostObject
---@overload fun(): VorlaWebSocket # A client that is not yet open.
---@field msgList HostList<string> # A host list of the texts received, oldest first, for the scripts to clear. It grows only at the top of a frame, so reading and then clearing it loses nothing. Each fragment of a message is a text of its own, one of more than 2,048 bytes is cut between characters into texts of at most that, and the server's close is an empty text.
VorlaWebSocket = {}

--- Starts connecting to the ws:// or wss:// address `url`, closing any earlier connection with a close handshake,
--- and returns at once. Does nothing when it is already open on `url`, or connecting to it. Another kind of address
--- is an error. A connect that fails, or takes more than 30 s, is logged as a warning and leaves `GetState` 5.
---@param url string
function VorlaWebSocket:Open(url) end

--- Sends `str` as a text message, with bytes that are not UTF-8 as U+FFFD. Before `Open`, and after `Close`, it logs
--- "ClientWebSocket is not ready!"; while the connection is not open the text is dropped without a word.
---@param str string
function VorlaWebSocket:Send(str) end

--- Drops the connection at once, without a close handshake; texts already given to `Send` are still sent first.
--- `GetState` is then 0.
function VorlaWebSocket:Close() end

--- Whether the connection is open: `GetState() == 2`.
---@return boolean
function VorlaWebSocket:IsOnline() end

--- 0 never opened or closed by `Close`, 1 connecting, 2 open, 3 close sent, 4 close received, 5 closed, 6 aborted.
---@return integer
function VorlaWebSocket:GetState() end
