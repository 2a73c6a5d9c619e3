#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

namespace Tav::Services {

// Gives any item with a "text" property (Text, Label, a button) the text of a key, and gives it
// again whenever the language changes:
//
//     Text { LocalizedLabel.key: "MENU_PLAY" }
//     Text { LocalizedLabel.key: "TURN_OF"; LocalizedLabel.arguments: [playerName] }
//
// The label writes "text" itself, so the item must not bind "text" too. It stops listening when the
// item goes away, since it is the item's child.
class LocalizedLabel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(Tav::Services::LocalizedLabel)
    QML_UNCREATABLE("LocalizedLabel is set on an item: LocalizedLabel.key: \"KEY\"")
    Q_PROPERTY(QString key READ Key WRITE SetKey NOTIFY keyChanged)
    Q_PROPERTY(QStringList arguments READ Arguments WRITE SetArguments NOTIFY argumentsChanged)

  public:
    explicit LocalizedLabel(QObject* item);

    static LocalizedLabel* qmlAttachedProperties(QObject* item);

    const QString& Key() const { return key; }
    // The same key again leaves the text alone; another key shows its text at once.
    void SetKey(const QString& next);
    const QStringList& Arguments() const { return arguments; }
    void SetArguments(const QStringList& next);
    // Reads the text of the key again; also what a language change does.
    void Refresh();

  signals:
    void keyChanged();
    void argumentsChanged();

  private:
    QString key;
    QStringList arguments;
};

}  // namespace Tav::Services
