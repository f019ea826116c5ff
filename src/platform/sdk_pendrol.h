#pragma once

#include <string>

#include "engine/base/object.h"

namespace GameHost {

/// Uploads analytics as compressed JSON. An upload holds the main thread for up to three seconds, and no failure of it
/// is reported. An instance carries nothing.
class SDK_Pendrol final : public engine::Object {
public:
    static inline std::string s_clientID, s_URL_Event, s_URL_User;

    static void SetClientID(std::string clientID) { s_clientID = std::move(clientID); }
    static void SetURL_Event(std::string url) { s_URL_Event = std::move(url); }
    static void SetURL_User(std::string url) { s_URL_User = std::move(url); }

    static void SendEvent(const std::string& eventJson) { Upload(s_URL_Event, eventJson); }
    static void SendUserData(const std::string& userData) { Upload(s_URL_User, userData); }

private:
    static void Upload(const std::string& url, const std::string& json);
};

}  // namespace GameHost
