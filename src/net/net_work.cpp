/*
 * Joins the scripts' calls to the connection, the encoder and the inbox. Sending encodes and
 * queues; once a frame, Update collects decoded messages and then flushes the queue. The inbox and
 * the reconnect counter outlive a connection and are passed to the next one, so descriptions and
 * undelivered messages survive a reconnect.
 */
#include "src/net/net_work.h"

#include "engine/device/application.h"
#include "src/core/game_settings.h"
#include "src/core/script_route.h"

namespace GameHost {

ENGINE_COMPONENT(NetWork);

size_t UnsentLimit() { return size_t(engine::Application::Get().Setting<int64_t>("unsentLimit", 4 << 20)); }

void NetWork::Connect(const std::string& url, uint16_t port) {
    // Destroyed before its successor is built, so that its close is posted to the socket thread
    // ahead of the new connect.
    client_.reset();
    ShareResourceMode();
    client_ = std::make_unique<Connection>(url, port, UnsentLimit(), inbox_, reconnects_);
}

void NetWork::Disconnect() {
    if (Instance) Instance->client_.reset();
}

E_NetState NetWork::GetState() const {
    return client_ && client_->IsEstablished() ? E_NetState::Open : E_NetState::Close;
}

bool NetWork::IsOnline() const { return client_ && client_->GetPhase() == Connection::Phase::Open; }

void NetWork::Init_Config(const MsgData_Config& config_Receive, const MsgData_Config& config_Send) {
    for (const auto& description : config_Receive.listMsgData) inbox_->Register(*description);
    for (const auto& description : config_Send.listMsgData)
        encoder_.m_dic_MsgData_Send[description->msgId] = *description;
}

void NetWork::SendMsg(std::string_view sendData, std::string_view strFormat) {
    if (!client_ || client_->GetPhase() == Connection::Phase::Closed) return;
    if (const auto payload = encoder_.PackMsg(sendData, strFormat)) SendToServer(*payload);
}

void NetWork::SendToServer(std::string_view payload) {
    if (client_) client_->SendToServer(payload);
}

void NetWork::UnpackMsg_Ex(std::string_view data) {
    ShareResourceMode();
    inbox_->Receive(data, [this](std::string_view answer) { SendToServer(answer); });
}

std::optional<engine::Values> NetWork::CallMethod(const std::string& func, const engine::Values& args) const {
    return Util::CallMethod("ProtoNet", func, args);
}

void NetWork::Update() {
    ShareResourceMode();
    // Frames count while the state is Open. Open but not online means that the peer has closed, so
    // such a connection is dropped at the 100th counted frame.
    if (GetState() == E_NetState::Open && ++isOnlineCheckTime >= isOnlineCheckTimeMax) {
        isOnlineCheckTime = 0;
        if (!IsOnline()) client_.reset();
    }
    // Independent of the connection: 90 pending messages take three frames, even if it was dropped
    // just above.
    inbox_->HandOver(cacheMsgList, callLuaReceiveMsgCountMax);
    if (client_) client_->Flush();
}

void NetWork::ShareResourceMode() { inbox_->logsIds = GameSettings::DebugMode != E_DebugMode::Server_AB; }

}  // namespace GameHost
