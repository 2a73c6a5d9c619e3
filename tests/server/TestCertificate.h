#pragma once

#include <QSslCertificate>
#include <QString>

namespace Tav::Testing {

// A throw-away self-signed certificate and its key, made when a test runs and written as PEM
// files, for 127.0.0.1, ::1 and localhost. Nothing of it is kept in the project.
struct TestCertificate {
    enum class Kind { Rsa, Ec };
    QString certificatePath;
    QString keyPath;
    QSslCertificate certificate;

    // `validDays` below zero makes one that has already expired.
    static TestCertificate Make(Kind kind, const QString& folder, const QString& name, int validDays = 30);
};

}  // namespace Tav::Testing
