#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "src/net/codec/encoder.h"
#include "src/net/http_calls.h"
#include "src/net/sockets/connection.h"

namespace GameHost {

/// `Connetting` is never reported: the state is `Close` until a connect has succeeded.
enum class E_NetState { Connetting, Open, Close };
ENGINE_ENUM(E_NetState, Connetting, Open, Close)

/// The setting "unsentLimit": bytes that a connection of the scripts may hold unsent before it is given up.
size_t UnsentLimit();

/// Event numbers for the scripts' own use.
struct Protocal {
    static constexpr int Connect = 101, Exception = 102, Disconnect = 103;
};

/// A description as scripts build it.
struct MsgData final : engine::Object, Description {};

struct MsgData_Config final : engine::Object {
    std::vector<engine::Ref<MsgData>> listMsgData;
};

/// The scripts' face of the game-server connection, its codec and the HTTP calls.
class NetWork final : public engine::Component, public engine::SingleInstance<NetWork> {
public:
    static constexpr int isOnlineCheckTimeMax = 100;      ///< Frames from one online check to the next.
    static constexpr int callLuaReceiveMsgCountMax = 30;  ///< Messages handed over in one frame.

    std::vector<engine::Values> cacheMsgList;  ///< Decoded messages, for the scripts to read and clear.
    float progress = 0;                        ///< For the scripts' own use.

    /// Closes any earlier connection and returns at once. A connect that fails leaves the state `Close`, silently.
    void Connect(const std::string& url, uint16_t port);
    /// Closes the single instance's connection.
    static void Disconnect();
    E_NetState GetState() const;
    /// False as soon as the peer has closed, whereas the state follows at the next online check.
    bool IsOnline() const;

    /// Copies the descriptions, each over any earlier one with its id.
    void Init_Config(const MsgData_Config& config_Receive, const MsgData_Config& config_Send);
    /// Queues a message for this frame's or the next one's flush. While a connect is pending it is encoded and dropped.
    void SendMsg(std::string_view sendData, std::string_view strFormat);
    void SendToServer(std::string_view payload);
    /// Takes a body as if the server had sent it.
    void UnpackMsg_Ex(std::string_view data);

    /// Calls a function of the script module "ProtoNet".
    std::optional<engine::Values> CallMethod(const std::string& func, const engine::Values& args) const;

    void LifecycleLog(std::string key, std::string value) { lifecycle_->Add(std::move(key), std::move(value)); }
    const std::string& GetLifecyclelogURL() const { return lifecycle_->Url(); }
    void SetLifecyclelogURL(std::string url) { lifecycle_->SetUrl(std::move(url)); }

private:
    void Awake() override { Instance = this; }
    void Start() override { inbox_->StartAnswerTick(); }
    void Update() override;
    void OnDestroy() override { client_.reset(); }

    /// The socket thread must not read the resource mode itself.
    void ShareResourceMode();

    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    std::shared_ptr<ReconnectCounter> reconnects_ = std::make_shared<ReconnectCounter>();
    Encoder encoder_;
    std::unique_ptr<Connection> client_;
    int isOnlineCheckTime = 0;
    engine::Ref<LifecycleSender> lifecycle_ = engine::New<LifecycleSender>();
};

}  // namespace GameHost
