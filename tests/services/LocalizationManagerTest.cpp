/*
 * Checks the text service on a small test table: which language it starts in, how it looks up,
 * expands and formats texts, and how it moves between languages. Each test has an app of its own
 * and builds its managers from that app's preferences and assets. The preferences are the state
 * that passes from one manager to the next, so a stored language must be written before the
 * manager that should find it is made.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "harness/AppHarness.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/PlayerNames.h"

namespace Tav::Services {
namespace {

using Testing::AppHarness;

AppHarness::Options WithTestTable() {
    AppHarness::Options options;
    options.assetRoots << QStringLiteral(TAV_TEST_ASSETS_DIR);
    return options;
}

// The service on the test table (tests/services/assets/Localization/Texts.tsv).
class LocalizationManagerTest : public ::testing::Test {
  protected:
    // Each call builds a new manager that reads the stored language afresh, so a second call
    // within a test acts like a restart of the app.
    std::unique_ptr<LocalizationManager> MakeManager() {
        return std::make_unique<LocalizationManager>(Preferences(), app.Runtime().GetAssets());
    }
    Platform::Preferences& Preferences() { return app.Runtime().GetPreferences(); }

    // Managers made in a test body are locals and are destroyed before this member, whose
    // preferences and assets they were built on.
    AppHarness app{WithTestTable()};
};

TEST_F(LocalizationManagerTest, TheStoredLanguageIsTakenAndAnUnknownOneBecomesEnglish) {
    // This manager lives only for the one statement. What the next line reads is therefore what
    // construction alone left in the preferences.
    EXPECT_EQ(MakeManager()->CurrentLanguage(), Language::English);
    EXPECT_EQ(Preferences().GetString("LastChosenLanguage"), "English");

    Preferences().SetString("LastChosenLanguage", "Italian");
    auto texts = MakeManager();
    EXPECT_EQ(texts->CurrentLanguage(), Language::Italian);
    EXPECT_EQ(texts->Text("GREETING"), "Ciao") << "the table is built for the stored language";

    // An unknown name, a known name in the wrong case and no name at all. Each pass has to store
    // its value again, because the manager of the pass before has overwritten it with English.
    for (const char* stored : {"Klingon", "italian", ""}) {
        Preferences().SetString("LastChosenLanguage", stored);
        EXPECT_EQ(MakeManager()->CurrentLanguage(), Language::English) << stored;
        EXPECT_EQ(Preferences().GetString("LastChosenLanguage"), "English");
    }
}

TEST_F(LocalizationManagerTest, LookupsOfEmptyUnknownAndUntranslatedKeys) {
    auto texts = MakeManager();
    EXPECT_EQ(texts->Text(""), "");
    // The report is announced before the lookup that causes it. TextOrVerbatim below also misses
    // its key, but has nothing announced because it makes no report.
    app.Log().Expect("missing text key NO_SUCH_KEY");
    EXPECT_EQ(texts->Text("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(texts->TextOrVerbatim("Anna"), "Anna") << "free text passes through unreported";
    EXPECT_EQ(texts->TextOrVerbatim("GREETING"), "Hello");

    texts->SetCurrentLanguage(Language::Italian);
    EXPECT_EQ(texts->Text("ONLY_ENGLISH"), "Missing value in language = Italian for key = ONLY_ENGLISH");
    EXPECT_EQ(texts->Text("SHORT"), "Missing value in language = Italian for key = SHORT")
        << "a short row is in the table with empty texts";
    EXPECT_FALSE(texts->HasText(""));
    EXPECT_FALSE(texts->HasText("NO_SUCH_KEY"));
    // HasText asks whether the key has a row, not whether the current language has a text: Italian
    // is still chosen here and its text for this key is missing.
    EXPECT_TRUE(texts->HasText("ONLY_ENGLISH"));
}

// Computer seats are stored under their text key; a person's name is never looked up.
TEST_F(LocalizationManagerTest, ComputerSeatNamesAreTranslatedAndPeoplesNamesShownAsStored) {
    auto texts = MakeManager();
    // ShownPlayerName is given no manager, yet its answers below follow the language chosen here.
    texts->SetCurrentLanguage(Language::German);
    EXPECT_EQ(ShownPlayerName(std::string("AI_NAME_EASY")), "Computer (leicht)");
    EXPECT_EQ(ShownPlayerName(QString("GREETING")), "GREETING") << "a person named like a text key";
    EXPECT_EQ(ShownPlayerName(QString("AI_NAME_UNKNOWN")), "AI_NAME_UNKNOWN")
        << "unknown keys are not reported";
    EXPECT_EQ(ShownPlayerName(QString("<b>Ana</b>")), "<b>Ana</b>");
}

TEST_F(LocalizationManagerTest, LinkMarkersAreExpandedPerLanguageAndNeverRunOn) {
    auto texts = MakeManager();
    EXPECT_EQ(texts->Text("LINKED"), "Open R now");
    // The blank before the second marker stays, so the expected text ends in a space.
    EXPECT_EQ(texts->Text("TWICE"), "Open R and ") << "a link is given once a text";
    EXPECT_EQ(texts->Text("STAR"), "5 * 3");
    EXPECT_EQ(texts->Text("UNKNOWN_LINK"), "See .");
    // The replacement of *ECHO* holds *ECHO* itself; it is inserted once and not expanded again.
    EXPECT_EQ(texts->Text("ECHO"), "Go again *ECHO* and *RULES* go");
    texts->SetCurrentLanguage(Language::German);
    EXPECT_EQ(texts->Text("LINKED"), "Öffne Regeln");
}

TEST_F(LocalizationManagerTest, CyclingFiveTimesComesBackWithOneEventEach) {
    auto texts = MakeManager();
    // The spy counts only what is emitted after it is connected, so it has to stand before the
    // first step.
    QSignalSpy updated(texts.get(), &LocalizationManager::LanguageUpdated);
    QStringList seen;
    // The manager starts in English, so the first step gives Italian and the fifth wraps round to
    // English, which is why English comes last in the list.
    for (int i = 0; i < kLanguageCount; ++i) {
        texts->nextLanguage();
        seen << texts->CurrentLanguageName();
        EXPECT_EQ(Preferences().GetString("LastChosenLanguage"), texts->CurrentLanguageName());
    }
    EXPECT_EQ(seen, QStringList({"Italian", "French", "German", "Spanish", "English"}));
    EXPECT_EQ(updated.count(), kLanguageCount);
}

// Saved games and the in-match list show their dates this way, whatever the system's language.
TEST_F(LocalizationManagerTest, DatesAreWrittenAsTheChosenLanguageWritesThem) {
    auto texts = MakeManager();
    // Midday on 15 March, so that the usual time zones keep it on that day.
    const std::chrono::system_clock::time_point when{std::chrono::seconds{1773576000}};
    // The English date is taken before the switch because ShortDate writes in the language current
    // at the call. Only the beginning is compared, which leaves the form of the year open.
    const QString english = texts->ShortDate(when);
    texts->SetCurrentLanguage(Language::German);
    const QString german = texts->ShortDate(when);
    EXPECT_TRUE(english.startsWith("3/15/")) << english.toStdString();
    EXPECT_TRUE(german.startsWith("15.03.")) << german.toStdString();
}

TEST_F(LocalizationManagerTest, KeysWithRootKeepTableOrderAndFormatFillsPlaceholders) {
    auto texts = MakeManager();
    // Number 2 comes before number 1 because the keys are returned in the order of their rows, not
    // sorted.
    EXPECT_EQ(texts->KeysWithRoot("HANDBOOK_TITLE"), QStringList({"HANDBOOK_TITLE_2", "HANDBOOK_TITLE_1"}));
    EXPECT_TRUE(texts->KeysWithRoot("handbook").isEmpty()) << "case-sensitive";
    EXPECT_EQ(texts->Format("FORMAT", {"Anna", "12"}), "Turn of Anna: 12 points");
    // The first argument is itself "{1}". Filling the placeholders one after another over the
    // whole text would turn it into 12; the result must keep it as given.
    EXPECT_EQ(texts->Format("FORMAT", {"{1}", "12"}), "Turn of {1}: 12 points")
        << "arguments are not rescanned";
    // With one argument for two placeholders, {0} is filled and {1} stays visible in the text.
    EXPECT_EQ(texts->Format("FORMAT", {"Anna"}), "Turn of Anna: {1} points");
}

TEST_F(LocalizationManagerTest, InstanceIsOneServiceOwnedByThePlatform) {
    LocalizationManager* first = LocalizationManager::Instance();
    EXPECT_EQ(LocalizationManager::Instance(), first);
    // The runtime is the QObject parent and deletes the service with itself, so callers must not
    // delete the pointer.
    EXPECT_EQ(first->parent(), &app.Runtime());
}

}  // namespace
}  // namespace Tav::Services
