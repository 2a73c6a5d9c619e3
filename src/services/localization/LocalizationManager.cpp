/*
 * Reads the text table once, then answers lookups from a hash of finished texts in the current
 * language. A language change stores the name, rebuilds the hash and emits LanguageUpdated, in
 * that order, so listeners that look their texts up again get the new language. The first object
 * built registers itself as the one Instance() returns, and Instance() builds one under the
 * platform runtime when none is registered.
 */
#include "services/localization/LocalizationManager.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>

#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "services/localization/LinkMarkers.h"

namespace Tav::Services {

namespace {

// Does not own the object. The destructor clears it, so a later Instance() builds a new service
// instead of returning a dangling pointer.
LocalizationManager* current = nullptr;

TextTable ReadTables(const Platform::Assets& assets) {
    const QString relative =
        QLatin1String(LocalizationManager::kTablePath) + QLatin1String(LocalizationManager::kTableExtension);
    // The first root that holds the main table wins and its folder is what gets read; later roots
    // are not merged in.
    for (const QString& root : assets.Roots()) {
        const QFileInfo main(root + QLatin1Char('/') + relative);
        if (main.exists()) {
            return ReadTextTables(main.absolutePath());
        }
    }
    Platform::ReportMissingAsset(QLatin1String(LocalizationManager::kTablePath),
                                 QStringLiteral("text table"));
    return {};
}

}  // namespace

LocalizationManager::LocalizationManager(Platform::Preferences& store, const Platform::Assets& assets,
                                         QObject* parent)
    : QObject(parent), preferences(store), table(ReadTables(assets)) {
    // A further instance built directly works on its own but does not replace the registered one.
    if (current == nullptr) {
        current = this;
    }
    for (const QString& error : table.errors) {
        qCWarning(Platform::LogText).noquote() << "text table:" << error;
    }
    const QString key = QLatin1String(kLanguagePreference);
    language = LanguageFromName(preferences.GetString(key, LanguageName(Language::English)))
                   .value_or(Language::English);
    // An unknown stored name is overwritten, so the store always names a language we have.
    preferences.SetString(key, LanguageName(language));
    // Needs the language settled first, since the hash holds one language only.
    BuildTexts();
    qCInfo(Platform::LogText).noquote() << "Language set to" << LanguageName(language);
}

LocalizationManager::~LocalizationManager() {
    if (current == this) {
        current = nullptr;
    }
}

LocalizationManager* LocalizationManager::Instance() {
    if (current == nullptr) {
        Platform::Runtime* runtime = Platform::Runtime::Instance();
        Q_ASSERT_X(runtime != nullptr, "LocalizationManager", "the platform runs first");
        // The result is not kept here because the constructor puts it in current; the runtime, as
        // parent, deletes it.
        new LocalizationManager(runtime->GetPreferences(), runtime->GetAssets(), runtime);
    }
    return current;
}

LocalizationManager* LocalizationManager::create(QQmlEngine* /*engine*/, QJSEngine* /*scripts*/) {
    LocalizationManager* instance = Instance();
    // The QML engine would otherwise take ownership of what a singleton factory returns and could
    // delete the service while C++ still uses it.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void LocalizationManager::SetCurrentLanguage(Language next) {
    // Choosing the language already in use is not filtered out: it rebuilds the texts and signals
    // again.
    language = next;
    preferences.SetString(QLatin1String(kLanguagePreference), LanguageName(language));
    BuildTexts();
    emit LanguageUpdated();
}

void LocalizationManager::nextLanguage() {
    const Language next = NextLanguage(language);
    qCInfo(Platform::LogText).noquote() << "New language is" << LanguageName(next);
    SetCurrentLanguage(next);
}

void LocalizationManager::SetLanguageIndex(int index) {
    // An index outside 0 to 4 is ignored and emits nothing, so the cast yields only declared
    // languages.
    if (index >= 0 && index < kLanguageCount) {
        SetCurrentLanguage(static_cast<Language>(index));
    }
}

// Link texts are gathered first because expanding a row needs them in the same language. If a key
// occurs twice, the later row replaces the earlier one in the hash.
void LocalizationManager::BuildTexts() {
    QHash<QString, QString> links;
    for (const TextRow& link : table.links) {
        links.insert(link.key, link.Text(language));
    }
    texts.clear();
    texts.reserve(static_cast<qsizetype>(table.rows.size()));
    for (const TextRow& row : table.rows) {
        texts.insert(row.key, ExpandLinkMarkers(row.Text(language), links));
    }
}

QString LocalizationManager::MissingValue(const QString& key) const {
    return QStringLiteral("Missing value in language = %1 for key = %2").arg(LanguageName(language), key);
}

QString LocalizationManager::Text(const QString& key) const {
    if (key.isEmpty()) {
        return {};
    }
    const auto found = texts.constFind(key);
    if (found == texts.cend()) {
        Platform::ReportMissingTextKey(key);
        return key;
    }
    return found->isEmpty() ? MissingValue(key) : *found;
}

QString LocalizationManager::TextOrVerbatim(const QString& keyOrText) const {
    const auto found = texts.constFind(keyOrText);
    // An empty input comes back empty even if the table should hold a row with an empty key.
    if (keyOrText.isEmpty() || found == texts.cend()) {
        return keyOrText;
    }
    return found->isEmpty() ? MissingValue(keyOrText) : *found;
}

QString LocalizationManager::ShortDate(std::chrono::system_clock::time_point when) const {
    // The moment is shown in local time: the language decides how the date is written, not the
    // time zone.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
    return QLocale(LanguageCode(language))
        .toString(QDateTime::fromSecsSinceEpoch(seconds), QLocale::ShortFormat);
}

QString LocalizationManager::Format(const QString& key, const QStringList& arguments) const {
    // One pass, so an argument that itself holds "{1}" is not filled in again.
    static const QRegularExpression placeholder(QStringLiteral(R"(\{(\d+)\})"));
    // A missing key comes back as itself and then goes through the same replacement as a real
    // text.
    const QString pattern = Text(key);
    QString text;
    qsizetype copiedTo = 0;
    for (const auto& match : placeholder.globalMatch(pattern)) {
        const int index = match.captured(1).toInt();
        text += QStringView(pattern).mid(copiedTo, match.capturedStart() - copiedTo);
        // A number with no argument stays as written: "{0} of {1}" with the single argument "3"
        // becomes "3 of {1}".
        text += index < arguments.size() ? arguments[index] : match.captured(0);
        copiedTo = match.capturedEnd();
    }
    text += QStringView(pattern).mid(copiedTo);
    return text;
}

// True also for a key whose text is empty in this language; Text then gives the missing-value
// message.
bool LocalizationManager::HasText(const QString& key) const {
    return !key.isEmpty() && texts.contains(key);
}

QStringList LocalizationManager::KeysWithRoot(const QString& root) const {
    QStringList keys;
    // Walks the rows because a QHash has no dependable order. An empty root matches every key, and
    // a key on two rows is listed twice.
    for (const TextRow& row : table.rows) {
        if (row.key.startsWith(root)) {
            keys << row.key;
        }
    }
    return keys;
}

}  // namespace Tav::Services
