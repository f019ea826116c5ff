#pragma once

#include <string>

namespace GameHost {

/// Signs WeChat Pay requests. Keys are XML documents `RSAKeyValue`, and no error text quotes one.
class Wechat_Sign {
public:
    using Text = const std::string&;

    static void SetPrivate_Key_Xml(std::string xml) { s_WeChat_Private_Key_xml = std::move(xml); }

    /// RSASSA-PKCS1-v1_5 over SHA-256 of the four as lines, in Base64. Throws `Error` without a sound key.
    static std::string SignData(Text appId, Text timeStamp, Text nonceStr, Text prepayId);

    /// The key of the merchant certificate, which MIRELAKE_CERT_PASSWORD opens. Throws `Error` when it does not.
    static std::string GetPrivateKeyXml();

    /// Unix time in milliseconds.
    static std::string GetTime();

private:
    static inline std::string s_WeChat_Private_Key_xml;
};

}  // namespace GameHost
