#pragma once

#include <QSslConfiguration>
#include <QString>

#include <optional>

namespace Tav::Server {

// The server's side of TLS from a PEM certificate (its chain may follow it in the same file)
// and the PEM private key of its first certificate, whatever the key's algorithm. Nothing
// when they cannot serve, with the reason: a file that cannot be read, no certificate, a key
// that cannot be read or that belongs to another certificate, a certificate out of its dates.
std::optional<QSslConfiguration> LoadTls(const QString& certificatePath, const QString& keyPath,
                                         QString* reason);

}  // namespace Tav::Server
