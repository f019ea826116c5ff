/*
 * Signs payment requests with an RSA key kept as XML, and produces such XML from a merchant
 * certificate. Signing reads the XML into an OpenSSL key, signs the joined fields and checks the
 * signature before encoding it. The other direction opens the PKCS#12 file with its password and
 * writes the key's numbers out again. Both directions walk the same table of eight numbers, so
 * what one writes the other can read. OpenSSL objects sit in owning pointers, since a failed check
 * leaves by an exception.
 */
#include "src/platform/wechat_sign.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/device/application.h"

namespace GameHost {
namespace {

constexpr const char* kCertificateFile = "Assets/Scripts/apiclient_cert.p12";
/// In bytes. Signing with a larger one would hold the frame for very long.
constexpr size_t kLargestNumber = 1025;

struct KeyNumber {
    const char* element;
    const char* parameter;
    int halves;  ///< Its width in the XML form, in halves of the modulus; 0 for as few bytes as it needs.
};

// The order is that of the elements in the written XML. When reading, elements are found by name,
// and all eight must be there.
constexpr KeyNumber kKeyNumbers[] = {{"Modulus", OSSL_PKEY_PARAM_RSA_N, 2},
                                     {"Exponent", OSSL_PKEY_PARAM_RSA_E, 0},
                                     {"P", OSSL_PKEY_PARAM_RSA_FACTOR1, 1},
                                     {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2, 1},
                                     {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, 1},
                                     {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, 1},
                                     {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 1},
                                     {"D", OSSL_PKEY_PARAM_RSA_D, 2}};

// The release function is part of the type, so an owning pointer is no larger than a plain one.
template <auto release>
struct Releaser {
    void operator()(auto* pointer) const { release(pointer); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Number = Owned<BIGNUM, BN_clear_free>;

void Require(bool condition, std::string_view failure) {
    if (condition) return;
    // OpenSSL keeps failures in a queue for each thread. Left there, they could be taken for the
    // failure of a later, unrelated call such as a TLS read.
    ERR_clear_error();
    throw engine::Error("{}", failure);
}

unsigned char* BytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* BytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

/// While it lives, this thread also has the old ciphers with which merchant certificates are commonly sealed. The rest
/// of the process, TLS above all, never does.
class OldCiphers {
public:
    // `previous_` is declared last, so the context and both providers are ready before the thread
    // switches to them. On the way out the destructor's body switches back first, and then the
    // members go in reverse order, the context after its providers.
    OldCiphers() : previous_(OSSL_LIB_CTX_set0_default(context_.get())) {}
    ~OldCiphers() { OSSL_LIB_CTX_set0_default(previous_); }
    OldCiphers(const OldCiphers&) = delete;
    OldCiphers& operator=(const OldCiphers&) = delete;

private:
    Owned<OSSL_LIB_CTX, OSSL_LIB_CTX_free> context_{OSSL_LIB_CTX_new()};
    // Loading a provider by hand turns off the automatic loading of the default one, so it has to
    // be loaded here beside the legacy one.
    Owned<OSSL_PROVIDER, OSSL_PROVIDER_unload> standard_{OSSL_PROVIDER_load(context_.get(), "default")};
    Owned<OSSL_PROVIDER, OSSL_PROVIDER_unload> legacy_{OSSL_PROVIDER_load(context_.get(), "legacy")};
    OSSL_LIB_CTX* previous_;
};

Key KeyFromXml(const std::string& xml) {
    Require(!xml.empty(), "no signing key has been set");
    pugi::xml_document document;
    Require(document.load_buffer(xml.data(), xml.size()), "the signing key is not XML");

    const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    std::vector<Number> numbers;  // The builder only points at them.
    for (const KeyNumber& part : kKeyNumbers) {
        // A missing element reads as "", which the check for empty bytes below turns into an error
        // that names the element.
        const auto bytes = engine::FromBase64(document.child("RSAKeyValue").child_value(part.element));
        const std::string failure = fmt::format("the signing key has no valid {}", part.element);
        Require(bytes && !bytes->empty() && bytes->size() <= kLargestNumber, failure);
        // When the vector grows, it moves the owning pointers but not the numbers themselves, so
        // the addresses held by the builder stay valid.
        const Number& number = numbers.emplace_back(BN_bin2bn(BytesOf(*bytes), int(bytes->size()), nullptr));
        Require(builder && number && OSSL_PARAM_BLD_push_BN(builder.get(), part.parameter, number.get()), failure);
    }

    // This copies the numbers into the parameters, so `numbers` has to live up to here.
    const Owned<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    Require(parameters && context && EVP_PKEY_fromdata_init(context.get()) == 1 &&
                EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get()) == 1,
            "the signing key is not an RSA key");
    return Key(key);
}

std::string KeyToXml(const EVP_PKEY& key) {
    std::string xml = "<RSAKeyValue>";
    for (const KeyNumber& part : kKeyNumbers) {
        BIGNUM* read = nullptr;
        Require(EVP_PKEY_get_bn_param(&key, part.parameter, &read) == 1, "the certificate's key is not an RSA key");
        // The call above allocated the number, and from here on it is freed and wiped even if a
        // later step throws.
        const Number number(read);
        // With a 2048-bit key the size is 256 bytes: two halves give (512 + 1) / 2 = 256, one
        // gives (256 + 1) / 2 = 128, and none gives 0, so the exponent 65537 takes its own 3
        // bytes. The + 1 rounds up for an odd size. Taking the larger value means that the padding
        // below always has room for the number.
        const int width = std::max(BN_num_bytes(read), (EVP_PKEY_get_size(&key) * part.halves + 1) / 2);
        std::string bytes(size_t(width), '\0');
        BN_bn2binpad(read, BytesOf(bytes), width);
        xml += fmt::format("<{0}>{1}</{0}>", part.element, engine::ToBase64(bytes));
    }
    return xml + "</RSAKeyValue>";
}

std::string Sign(EVP_PKEY& key, const std::string& message) {
    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> signer(EVP_MD_CTX_new()), verifier(EVP_MD_CTX_new());
    // An RSA signature is as long as the modulus, so the buffer needs no trimming afterwards.
    std::string signature(size_t(EVP_PKEY_get_size(&key)), '\0');
    size_t size = signature.size();
    // Numbers that do not belong together sign without complaint, so the result is checked.
    Require(signer && verifier && EVP_DigestSignInit(signer.get(), nullptr, EVP_sha256(), nullptr, &key) == 1 &&
                EVP_DigestSign(signer.get(), BytesOf(signature), &size, BytesOf(message), message.size()) == 1 &&
                EVP_DigestVerifyInit(verifier.get(), nullptr, EVP_sha256(), nullptr, &key) == 1 &&
                EVP_DigestVerify(verifier.get(), BytesOf(signature), size, BytesOf(message), message.size()) == 1,
            "the signing key is not a sound RSA key");
    return signature;
}

}  // namespace

std::string Wechat_Sign::SignData(Text appId, Text timeStamp, Text nonceStr, Text prepayId) {
    // Each field ends with a line feed, the last one too: a, 1, b and c give "a\n1\nb\nc\n". The
    // order and that final line feed are part of what is signed, so changing either makes the
    // signature invalid.
    const std::string message = fmt::format("{}\n{}\n{}\n{}\n", appId, timeStamp, nonceStr, prepayId);
    // The key is read from its XML for each signature, so a newly set key counts from the next
    // call.
    return engine::ToBase64(Sign(*KeyFromXml(s_WeChat_Private_Key_xml), message));
}

std::string Wechat_Sign::GetPrivateKeyXml() {
    const std::string inGame = engine::Application::Get().GameFolder() + '/' + kCertificateFile;
    // The game folder goes first; otherwise the path is taken relative to the working directory.
    const std::string path = engine::FileExists(inGame) ? inGame : kCertificateFile;
    const std::string file = engine::ReadFile(path);

    // Declared before the archive and the key, so that both are freed while the context they were
    // made in still exists.
    const OldCiphers oldCiphers;
    // Decoding moves this pointer forward, so it is a separate one from the file's own.
    const unsigned char* start = BytesOf(file);
    const Owned<PKCS12, PKCS12_free> archive(d2i_PKCS12(nullptr, &start, long(file.size())));
    Require(bool(archive), path + " is not a PKCS#12 file");

    EVP_PKEY* read = nullptr;
    const std::string password = engine::Application::Secret("certPassword");
    Require(PKCS12_parse(archive.get(), password.c_str(), &read, nullptr, nullptr) == 1,
            path + " is damaged, or MIRELAKE_CERT_PASSWORD is not its password");
    const Key key(read);
    // Parsing also succeeds for an archive that holds nothing but certificates, and then leaves
    // the key null.
    Require(bool(key), path + " holds no private key");
    return KeyToXml(*key);
}

std::string Wechat_Sign::GetTime() { return std::to_string(int64_t(engine::UnixMilliseconds())); }

}  // namespace GameHost
