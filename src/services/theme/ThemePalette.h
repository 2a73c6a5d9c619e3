#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace Tav::Platform {
class Assets;
}  // namespace Tav::Platform

namespace Tav::Services {

// The colours of the palette file (Art/palette.json, which the picture generators read too) by their
// dotted path there: "gold.light", "seats.2.main", "ui.text". The screens name them through the QML
// singleton Theme, which asks here; C++ that hands a colour to a screen asks here too, so each colour
// is written once. A path the file lacks is reported and gives an invalid colour.
class ThemePalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    static constexpr char kPalettePath[] = "Art/palette";

    explicit ThemePalette(const Platform::Assets& assets, QObject* parent = nullptr);
    ~ThemePalette() override;

    // The app's one palette; read on first use and owned by the running platform, so it goes with it.
    static ThemePalette* Instance();
    static ThemePalette* create(QQmlEngine* engine, QJSEngine* scripts);

    QColor Color(const QString& path) const;
    Q_INVOKABLE QColor color(const QString& path) const { return Color(path); }

  private:
    QHash<QString, QColor> colors;
};

}  // namespace Tav::Services
