#pragma once

#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <chrono>

#include "services/localization/Language.h"
#include "services/localization/TextTable.h"

namespace Tav::Platform {
class Assets;
class Preferences;
}  // namespace Tav::Platform

namespace Tav::Services {

// Every text the app shows, by key, in the current language. One per app, reached through
// Instance(); QML sees it as the singleton "Localization":
//
//     Text { text: Localization.language, Localization.text("MENU_PLAY") }   // or LocalizedLabel
//
// The language is kept in the preference store by name under "LastChosenLanguage".
class LocalizationManager : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Localization)
    QML_SINGLETON
    Q_PROPERTY(int language READ LanguageIndex WRITE SetLanguageIndex NOTIFY LanguageUpdated)
    Q_PROPERTY(QString languageName READ CurrentLanguageName NOTIFY LanguageUpdated)

  public:
    static constexpr char kLanguagePreference[] = "LastChosenLanguage";
    static constexpr char kTablePath[] = "Localization/Texts";
    static constexpr char kTableExtension[] = ".tsv";

    LocalizationManager(Platform::Preferences& preferences, const Platform::Assets& assets,
                        QObject* parent = nullptr);
    ~LocalizationManager() override;

    // The app's one service; made on first use and owned by the running platform, so it goes with it.
    static LocalizationManager* Instance();
    static LocalizationManager* create(QQmlEngine* engine, QJSEngine* scripts);

    Language CurrentLanguage() const { return language; }
    QString CurrentLanguageName() const { return LanguageName(language); }
    // Stores the name, rebuilds the table, then raises LanguageUpdated once.
    void SetCurrentLanguage(Language next);
    // What the language button does: the next language in the cycle.
    Q_INVOKABLE void nextLanguage();

    // The text of key. An empty key gives an empty text; a key the table lacks comes back as itself
    // (and is reported, since a screen's fixed key should be in the table); a key whose text is empty
    // gives a message that says so.
    QString Text(const QString& key) const;
    // The same for a text that may be a key or already plain text (a player's name, a server
    // message): anything the table lacks passes through unreported.
    QString TextOrVerbatim(const QString& keyOrText) const;
    // Text(key) with {0}, {1} ... replaced by arguments.
    QString Format(const QString& key, const QStringList& arguments) const;
    bool HasText(const QString& key) const;
    // Every key starting with root (case-sensitive), in table order.
    QStringList KeysWithRoot(const QString& root) const;
    // A date and time as the chosen language writes them, not as the system's does.
    QString ShortDate(std::chrono::system_clock::time_point when) const;

    Q_INVOKABLE QString text(const QString& key) const { return Text(key); }
    Q_INVOKABLE QString format(const QString& key, const QStringList& arguments) const {
        return Format(key, arguments);
    }

  signals:
    void LanguageUpdated();

  private:
    int LanguageIndex() const { return static_cast<int>(language); }
    void SetLanguageIndex(int index);
    void BuildTexts();
    QString MissingValue(const QString& key) const;

    Platform::Preferences& preferences;
    TextTable table;
    Language language = Language::English;
    QHash<QString, QString> texts;  // the current language, markers expanded
};

}  // namespace Tav::Services
