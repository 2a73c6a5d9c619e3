#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace Tav::Platform {

// What stands in for the phone or tablet the app would run on.
struct LaunchSettings {
    static constexpr QSize kDefaultWindow{390, 844};

    QSize window = kDefaultWindow;  // taller than wide gives the portrait layout
    QString dataDir;                // empty: the platform's data location
    QUrl backend;                   // empty: the default service
    int scene = 0;                  // the scene to open first

    bool IsPortrait() const { return window.height() > window.width(); }

    // Parses the program's arguments (the first is the program). On a bad argument returns nothing
    // and puts the reason in error.
    static std::optional<LaunchSettings> Parse(const QStringList& arguments, QString* error = nullptr);
};

}  // namespace Tav::Platform
