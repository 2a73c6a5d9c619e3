#include "TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace Tav::Testing {

namespace {

constexpr int kRsaBits = 2048;
constexpr long kSecondsPerDay = 24L * 60 * 60;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void Write(const QString& path, const std::function<void(std::FILE*)>& write) {
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.toLocal8Bit().constData(), "w"));
    if (file) {
        write(file.get());
    }
}

}  // namespace

TestCertificate TestCertificate::Make(Kind kind, const QString& folder, const QString& name, int validDays) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        kind == Kind::Rsa ? EVP_RSA_gen(kRsaBits) : EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // An expired one ended yesterday; a valid one began an hour ago.
    const long from = validDays < 0 ? (validDays - 1) * kSecondsPerDay : -3600;
    const long to = validDays < 0 ? -kSecondsPerDay : validDays * kSecondsPerDay;
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), from);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), to);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), subject);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,IP:::1,DNS:localhost"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(certificate.get(), extension, -1);
        X509_EXTENSION_free(extension);
    }
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    TestCertificate made;
    made.certificatePath = folder + "/" + name + ".pem";
    made.keyPath = folder + "/" + name + ".key";
    Write(made.certificatePath, [&](std::FILE* file) { PEM_write_X509(file, certificate.get()); });
    Write(made.keyPath, [&](std::FILE* file) {
        PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    const auto read = QSslCertificate::fromPath(made.certificatePath, QSsl::Pem);
    if (!read.isEmpty()) {
        made.certificate = read.first();
    }
    return made;
}

}  // namespace Tav::Testing
