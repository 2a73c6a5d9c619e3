/*
 * Checks that labels built from QML templates show the text of their key and change with the
 * language. The app is wired with the services, screens are instantiated into the scene layer, and
 * the language is switched through the shared LocalizationManager instance. The tests then read
 * the text property of the items by name.
 */
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>

#include "harness/AppHarness.h"
#include "platform/ItemTools.h"
#include "platform/ViewRef.h"
#include "services/Services.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/LocalizedLabel.h"

namespace Tav::Services {
namespace {

using Testing::AppHarness;

AppHarness::Options WithServices() {
    AppHarness::Options options;
    options.assetRoots << QStringLiteral(TAV_TEST_ASSETS_DIR);
    // The services are installed through the wire hook, before a test builds its first screen.
    options.wire = [](Platform::Runtime& runtime) { Install(runtime); };
    return options;
}

class LocalizedLabelTest : public ::testing::Test {
  protected:
    QQuickItem* Make(const QString& path) {
        return app.Runtime().GetTemplates().Instantiate(path, app.Runtime().GetCanvas().SceneLayer()).Get();
    }
    // The item found is used without a null check, so the name must exist in the template.
    static QString TextOf(QQuickItem* root, const QString& name) {
        return Platform::FindItem(root, name)->property("text").toString();
    }
    // Passing false asks only for an attached object that already exists, so an item whose QML
    // attaches no label gives null.
    static LocalizedLabel* LabelOf(QQuickItem* item) {
        return qobject_cast<LocalizedLabel*>(qmlAttachedPropertiesObject<LocalizedLabel>(item, false));
    }

    AppHarness app{WithServices()};
};

TEST_F(LocalizedLabelTest, LabelsShowTheirKeysAndFollowTheLanguage) {
    QQuickItem* screen = Make("Templates/Labels");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen, "greeting"), "Hello");
    EXPECT_EQ(TextOf(screen, "linked"), "Open R now");
    EXPECT_EQ(TextOf(screen, "format"), "Turn of Anna: 3 points");
    EXPECT_EQ(TextOf(screen, "blank"), "");
    EXPECT_EQ(TextOf(screen, "singleton"), "English");

    LocalizationManager::Instance()->SetCurrentLanguage(Language::Italian);
    EXPECT_EQ(TextOf(screen, "greeting"), "Ciao");
    EXPECT_EQ(TextOf(screen, "linked"), "Apri Regole ora");
    EXPECT_EQ(TextOf(screen, "format"), "Turno di Anna: 3 punti");
    EXPECT_EQ(TextOf(screen, "singleton"), "Italian");
}

TEST_F(LocalizedLabelTest, ALabelGoneBeforeTheChangeIsLeftAlone) {
    QQuickItem* screen = Make("Templates/Labels");
    // A plain delete removes the item at once, so it is gone before the language event goes out.
    // The step from English leads to Italian, and the remaining label must still follow.
    delete Platform::FindItem(screen, "greeting");
    LocalizationManager::Instance()->nextLanguage();
    EXPECT_EQ(TextOf(screen, "linked"), "Apri Regole ora");
}

TEST_F(LocalizedLabelTest, TheSameKeyAgainLeavesTheTextAndANewKeyShowsAtOnce) {
    QQuickItem* screen = Make("Templates/Labels");
    QQuickItem* blank = Platform::FindItem(screen, "blank");
    QQuickItem* greeting = Platform::FindItem(screen, "greeting");
    // The text set by hand serves as a probe: had SetKey with the same key written again, it would
    // read "Hello".
    greeting->setProperty("text", "changed by hand");
    LabelOf(greeting)->SetKey("GREETING");
    EXPECT_EQ(greeting->property("text").toString(), "changed by hand");

    LabelOf(blank)->SetKey("GREETING");
    EXPECT_EQ(blank->property("text").toString(), "Hello");
}

TEST_F(LocalizedLabelTest, AnUnknownKeyShowsItselfAndIsReported) {
    // Announced before the screen is made, because the label looks its key up while the template
    // is being built.
    app.Log().Expect("missing text key NO_SUCH_KEY");
    QQuickItem* label = Make("Templates/UnknownLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("text").toString(), "NO_SUCH_KEY");
}

}  // namespace
}  // namespace Tav::Services
