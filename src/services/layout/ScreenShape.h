#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Tav::Services {

// The window's ratio category for QML, the one source of every screen's choice of layout:
//
//     readonly property bool portrait: !ScreenShape.landscape
//     property real zoomFactor: ScreenShape.extraTall ? 0.88 : 1
//
// C++ asks ScreenFacts::Current() the same questions. Read afresh on each question; the
// properties change with the window.
class ScreenShape : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool landscape READ IsLandscape NOTIFY changed)
    Q_PROPERTY(bool extraTall READ IsExtraTall NOTIFY changed)

  public:
    explicit ScreenShape(QObject* parent = nullptr);

    bool IsLandscape() const;
    bool IsExtraTall() const;

  signals:
    void changed();
};

}  // namespace Tav::Services
