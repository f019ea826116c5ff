/*
 * Makes keys and certificates with the openssl program and checks that Wechat_Sign reads them,
 * signs as OpenSSL does and refuses bad ones. MakeKey writes key and cert to the data folder and
 * Seal packs both into the certificate in the game folder, so MakeKey has to come first. The tests
 * then pass the XML from GetPrivateKeyXml to SetPrivate_Key_Xml, whose key SignData uses.
 */
#include "src/platform/wechat_sign.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "tests/harness/host_test.h"
#include "tests/harness/process.h"

namespace {

using GameHost::Wechat_Sign;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WechatSign : public harness::HostTest {
protected:
    void SetUp() override {
        Start();
        setenv("MIRELAKE_CERT_PASSWORD", "1234567890", 1);
        harness::Write(certificate, "");
    }

    /// In the data folder.
    void OpenSsl(const std::string& arguments) {
        const auto outcome =
            harness::RunProgram({"sh", "-c", fmt::format("cd '{}' && openssl {}", data.Path(), arguments)});
        ASSERT_EQ(outcome.status, 0) << outcome.output;
    }
    // kind is the value of -newkey, so that option has to come last. -nodes leaves the key
    // unencrypted, and the later commands can read it without a password.
    void MakeKey(const std::string& kind) {
        OpenSsl("req -x509 -nodes -subj /CN=shop -keyout key -out cert -newkey " + kind);
    }
    void Seal(const std::string& options = "") {
        OpenSsl(fmt::format("pkcs12 -export -inkey key -in cert -passout pass:1234567890 -out '{}' {}", certificate,
                            options));
    }

    const std::string certificate = game / "Assets/Scripts/apiclient_cert.p12";
};

TEST_F(WechatSign, SignsAsOpenSslDoesWithTheKeyOfANewOrOldCertificate) {
    MakeKey("rsa:2048");
    // What is signed is each part followed by a line break, the last one included.
    harness::Write(data / "message", "A\nB\n剑\nD\n");
    // This kind of RSA signature uses no random padding, so the same key and message give the same
    // bytes and can be compared exactly.
    OpenSsl("dgst -sha256 -sign key -out signature message");
    // -legacy seals the same key with older ciphers, so one signature serves for both.
    for (const char* options : {"", "-legacy"}) {
        Seal(options);
        const auto signature = Lua(R"(Wechat_Sign.SetPrivate_Key_Xml(Wechat_Sign.GetPrivateKeyXml())
                                      return Wechat_Sign.SignData("A", "B", "剑", "D"))");
        EXPECT_EQ(signature.As<std::string>(), engine::ToBase64(engine::ReadFile(data / "signature"))) << options;
    }

    // The elements against the numbers that OpenSSL lists, which are in the order n, e, d, p, q, dp, dq, qinv.
    OpenSsl("rsa -in key -traditional | openssl asn1parse | grep INTEGER | sed 's/.*://' > numbers");
    const auto numbers = engine::Split(engine::ToLower(engine::ReadFile(data / "numbers")), "\n");
    const std::string xml = Wechat_Sign::GetPrivateKeyXml();
    // The first number listed is the version of the key structure, so ++index passes over it and
    // Modulus meets numbers[1]. EndsWith allows for leading zeros that the XML may hold and the
    // list does not.
    size_t index = 0;
    for (const std::string element : {"Modulus", "Exponent", "D", "P", "Q", "DP", "DQ", "InverseQ"}) {
        const std::string text = engine::Split(engine::Split(xml, '<' + element + '>').at(1), "<").front();
        EXPECT_THAT(engine::ToHex(engine::FromBase64(text).value()), testing::EndsWith(numbers.at(++index))) << element;
    }
}

TEST_F(WechatSign, RefusesBadKeysAndCertificates) {
    const auto expectRefusal = [](const char* fragment) {
        EXPECT_THAT(&Wechat_Sign::GetPrivateKeyXml, ThrowsMessage<engine::Error>(HasSubstr(fragment)));
    };
    // The certificate is still the empty file from SetUp.
    expectRefusal("not a PKCS#12 file");
    MakeKey("ed25519");
    Seal();
    expectRefusal("not an RSA key");
    MakeKey("rsa:2048");
    Seal();
    // Taken while the password still fits; the damaged keys below are made from it.
    const std::string xml = Wechat_Sign::GetPrivateKeyXml();
    setenv("MIRELAKE_CERT_PASSWORD", "0", 1);
    expectRefusal("not its password");
    engine::RemoveFile(certificate);
    expectRefusal("apiclient_cert.p12");

    // Each edit gets one step further than the last: no key, a document cut short, a missing
    // element, an element that is not Base64, and finally an exponent that can be read but does
    // not belong to the other numbers.
    const std::pair<std::string, const char*> keys[] = {{"", "no signing key"},
                                                        {xml.substr(0, 500), "not XML"},
                                                        {engine::ReplaceAll(xml, "DQ>", "X>"), "no valid DQ"},
                                                        {engine::ReplaceAll(xml, "<P>", "<P>!"), "no valid P"},
                                                        {engine::ReplaceAll(xml, ">AQAB<", ">AQAD<"), "not a sound"}};
    for (const auto& [key, fragment] : keys) {
        // Takes any text without complaint; the refusal comes from SignData.
        Wechat_Sign::SetPrivate_Key_Xml(key);
        EXPECT_THAT([] { Wechat_Sign::SignData("A", "B", "C", "D"); },
                    ThrowsMessage<engine::Error>(HasSubstr(fragment)));
    }
}

}  // namespace
