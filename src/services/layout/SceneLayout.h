#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>

namespace Tav::Services {

// Put in a screen to lay it out for the window's shape once it is built:
//
//     Item { SceneLayout { path: "Layouts/Menu" } ... }
//
// It picks the first profile of the file that lists the current ratio category and writes it into
// the named items under its parent. No profile for the shape leaves the screen as written in QML.
// It lays out once; another profile is applied through Apply.
class SceneLayout : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString path READ Path WRITE SetPath NOTIFY pathChanged)
    Q_PROPERTY(QString profileName READ ProfileName NOTIFY applied)

  public:
    explicit SceneLayout(QObject* parent = nullptr);

    const QString& Path() const { return path; }
    void SetPath(const QString& next);
    const QString& ProfileName() const { return profileName; }
    // Lays out with the named profile of the file; false when it has none of that name.
    Q_INVOKABLE bool apply(const QString& profile);

    void classBegin() override {}
    void componentComplete() override;

  signals:
    void pathChanged();
    void applied();

  private:
    QQuickItem* Root() const { return qobject_cast<QQuickItem*>(parent()); }

    QString path;
    QString profileName;
};

}  // namespace Tav::Services
