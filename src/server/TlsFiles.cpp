/*
 * Turns a PEM certificate chain and private key into a server-side QSslConfiguration, or gives the
 * reason for refusing them. LoadTls reads both files, parses them and runs its checks in order,
 * and the first one that fails ends the work. OpenSSL handles the raw key, matching it to the
 * certificate and writing it out again, while Qt's classes supply the chain, the dates and the
 * final configuration. Small deleters let unique_ptr release the OpenSSL objects on every return
 * path.
 */
#include "server/TlsFiles.h"

#include <QDateTime>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace Tav::Server {

namespace {

struct FreeKey {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct FreeCertificate {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct FreeBio {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Bio = std::unique_ptr<BIO, FreeBio>;

// The BIO reads straight from the array without copying it, so `bytes` must outlive the result;
// LoadTls keeps both arrays as named locals for that reason.
Bio Memory(const QByteArray& bytes) {
    return Bio(BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size())));
}

// A server has nobody to ask: an encrypted key is refused instead of prompting on a terminal.
int NoPassPhrase(char*, int, int, void*) {
    // A negative length tells OpenSSL that the callback failed, so PEM_read_bio_PrivateKey returns
    // null and LoadTls refuses the key.
    return -1;
}

// An empty file gives an empty array, not nullopt, so LoadTls reports it as holding no PEM data
// rather than as unreadable.
std::optional<QByteArray> ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

// Qt reads RSA, EC and DSA keys by name, from the one key written again on its own (a key
// file may also hold parameters); any other kind goes over as OpenSSL's own key.
QSslKey QtKey(EVP_PKEY* key) {
    const Bio out(BIO_new(BIO_s_mem()));
    if (PEM_write_bio_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        return {};
    }
    char* data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    // Copies the bytes, because `data` points into memory that is released with `out`.
    const QByteArray pem(data, static_cast<qsizetype>(size));
    switch (EVP_PKEY_base_id(key)) {
        case EVP_PKEY_RSA:
            return QSslKey(pem, QSsl::Rsa, QSsl::Pem);
        case EVP_PKEY_EC:
            return QSslKey(pem, QSsl::Ec, QSsl::Pem);
        case EVP_PKEY_DSA:
            return QSslKey(pem, QSsl::Dsa, QSsl::Pem);
        default:
            // QSslKey takes ownership of the handle, and the unique_ptr in LoadTls frees the key
            // too; the extra reference gives each of them one to release.
            EVP_PKEY_up_ref(key);
            return QSslKey(reinterpret_cast<Qt::HANDLE>(key));
    }
}

}  // namespace

std::optional<QSslConfiguration> LoadTls(const QString& certificatePath, const QString& keyPath,
                                         QString* reason) {
    const auto fail = [reason](const QString& text) -> std::optional<QSslConfiguration> {
        if (reason != nullptr) {
            *reason = text;
        }
        return std::nullopt;
    };
    const auto certificateBytes = ReadAll(certificatePath);
    if (!certificateBytes) {
        return fail("the certificate cannot be read: " + certificatePath);
    }
    const auto keyBytes = ReadAll(keyPath);
    if (!keyBytes) {
        return fail("the key cannot be read: " + keyPath);
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromData(*certificateBytes, QSsl::Pem);
    const Bio certificateBio = Memory(*certificateBytes);
    // Reads only the first certificate in the file, the one that the private key has to match.
    const std::unique_ptr<X509, FreeCertificate> leaf(
        PEM_read_bio_X509(certificateBio.get(), nullptr, nullptr, nullptr));
    if (chain.isEmpty() || chain.first().isNull() || !leaf) {
        return fail("no PEM certificate in " + certificatePath);
    }
    const Bio keyBio = Memory(*keyBytes);
    const std::unique_ptr<EVP_PKEY, FreeKey> key(
        PEM_read_bio_PrivateKey(keyBio.get(), nullptr, NoPassPhrase, nullptr));
    if (!key) {
        return fail("no PEM private key without a pass phrase in " + keyPath);
    }
    if (X509_check_private_key(leaf.get(), key.get()) != 1) {
        return fail("the key in " + keyPath + " is not the key of the certificate in " + certificatePath);
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (chain.first().effectiveDate() > now || chain.first().expiryDate() < now) {
        return fail("the certificate in " + certificatePath + " is valid only from " +
                    chain.first().effectiveDate().toString(Qt::ISODate) + " to " +
                    chain.first().expiryDate().toString(Qt::ISODate));
    }
    const QSslKey qtKey = QtKey(key.get());
    if (qtKey.isNull()) {
        return fail("the key in " + keyPath + " is of a kind this build's TLS cannot use");
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(qtKey);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients are known by their sign-in
    return tls;
}

}  // namespace Tav::Server
