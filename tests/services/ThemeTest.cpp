/*
 * Checks that colours and font families on screen come from the palette file and the theme. Asset
 * folders are searched in order, so a changed palette in a temporary folder takes the place of the
 * app's own. The tests read colours from a themed QML screen, walk the theme's properties through
 * Qt's meta-object system, and ask ThemePalette directly by path.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QQuickItem>
#include <QTemporaryDir>

#include "harness/AppHarness.h"
#include "platform/Assets.h"
#include "platform/ItemTools.h"
#include "services/Services.h"
#include "services/theme/ThemePalette.h"

namespace Tav::Services {
namespace {

using Testing::AppHarness;

AppHarness::Options WithServices(const QStringList& roots) {
    AppHarness::Options options;
    options.assetRoots = roots;
    // The test assets are added last, so folders given by the caller are searched before them.
    options.assetRoots << QStringLiteral(TAV_TEST_ASSETS_DIR);
    options.wire = [](Platform::Runtime& runtime) { Install(runtime); };
    return options;
}

// The item is used without a null check, so the name must exist. A property that is missing or
// holds no colour gives an invalid QColor.
QColor ColorOf(QQuickItem* root, const QString& name) {
    return Platform::FindItem(root, name)->property("color").value<QColor>();
}

QString FamilyOf(QQuickItem* root, const QString& name) {
    return Platform::FindItem(root, name)->property("font").value<QFont>().family();
}

// The app's own palette file with two colours changed, in folder (to be searched before the app's).
void WriteChangedPalette(const QTemporaryDir& folder) {
    QJsonObject palette = Platform::Assets().ReadJson(QLatin1String(ThemePalette::kPalettePath))->object();
    // toObject returns a copy, so the changed group has to be inserted back into the palette, here
    // and for ui.
    QJsonObject gold = palette.value("gold").toObject();
    gold.insert("light", "#123456");
    palette.insert("gold", gold);
    QJsonObject ui = palette.value("ui").toObject();
    ui.insert("text", "#654321");
    palette.insert("ui", ui);
    // Opening a file for writing does not create its folder, so Art has to be made first.
    QDir(folder.path()).mkpath("Art");
    QFile file(folder.filePath("Art/palette.json"));
    // A failure here leaves only this helper; the calling test goes on and then fails on its
    // colours.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(palette).toJson());
}

TEST(ThemeTest, ScreensShowThePaletteFilesColoursAndTheThemesFamilies) {
    QTemporaryDir changed;
    // The palette is in place before the app starts, and the folder is declared before the app so
    // that it outlives it.
    WriteChangedPalette(changed);
    AppHarness app(WithServices({changed.path()}));
    QQuickItem* screen = app.Runtime()
                             .GetTemplates()
                             .Instantiate("Templates/Themed", app.Runtime().GetCanvas().SceneLayer())
                             .Get();
    ASSERT_NE(screen, nullptr);
    // The title and the body must show the two changed values, which proves that the file is read.
    // The seat colour was not changed and keeps the value of the app's palette.
    EXPECT_EQ(ColorOf(screen, "title"), QColor("#123456"));
    EXPECT_EQ(ColorOf(screen, "body"), QColor("#654321"));
    EXPECT_EQ(ColorOf(screen, "seat"), QColor("#e39a2b"));
    // A screen's own alpha over a palette colour is the colour written with that alpha byte, to the last bit
    // the painter blends with.
    EXPECT_EQ(ColorOf(screen, "veil"), QColor("#cc0b1524"));
    // The first pair of digits is the alpha: e6 is 230 of 255, about 0.9, and cc above is 204,
    // exactly 0.8.
    EXPECT_EQ(ColorOf(screen, "fade"), QColor("#e60b1524"));
    EXPECT_EQ(FamilyOf(screen, "title"), "Vollkorn");
    EXPECT_EQ(FamilyOf(screen, "body"), "Lato");
}

// Every name of the Theme is a colour of the app's palette: a path the file lacks would be reported (and
// fail the test) and leave the colour invalid.
TEST(ThemeTest, EveryColourTheThemeNamesIsInThePalette) {
    AppHarness app(WithServices({}));
    QQuickItem* screen = app.Runtime()
                             .GetTemplates()
                             .Instantiate("Templates/Themed", app.Runtime().GetCanvas().SceneLayer())
                             .Get();
    ASSERT_NE(screen, nullptr);
    auto* theme = screen->property("theme").value<QObject*>();
    ASSERT_NE(theme, nullptr);
    const QMetaObject* meta = theme->metaObject();
    int colors = 0;
    // Starting at propertyOffset skips properties inherited from base classes, such as objectName,
    // and visits those the theme's own class declares.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.metaType() == QMetaType::fromType<QColor>()) {
            ++colors;
            EXPECT_TRUE(property.read(theme).value<QColor>().isValid()) << property.name();
        }
    }
    // Guards against a loop that matched no property and so checked nothing.
    EXPECT_GT(colors, 0);
    // The seat colours are a list and not a QColor property, so the loop above passes them by.
    const QVariantList seats = theme->property("seatColors").toList();
    ASSERT_EQ(seats.size(), 4);
    EXPECT_EQ(seats[0].value<QColor>(), QColor("#5fa24b"));
    EXPECT_EQ(seats[3].value<QColor>(), QColor("#5a8fcb"));
}

TEST(ThemeTest, APathThePaletteLacksIsReported) {
    AppHarness app(WithServices({}));
    const ThemePalette palette(app.Runtime().GetAssets());
    // Each part between the dots leads one level deeper into the palette, and a number picks an
    // entry, counted from 0: seats.1 is the second seat.
    EXPECT_EQ(palette.Color("seats.1.main"), QColor("#d3482d"));
    EXPECT_EQ(palette.Color("shading.3"), QColor("#fff0c4"));
    app.Log().Expect("the palette has no colour ui.nothing");
    EXPECT_FALSE(palette.Color("ui.nothing").isValid());
    // A path that exists but holds something other than a colour is reported in the same words as
    // a missing one, and also gives an invalid colour.
    app.Log().Expect("the palette has no colour suits.wind.emblem");
    EXPECT_FALSE(palette.Color("suits.wind.emblem").isValid()) << "an emblem's name is not a colour";
}

}  // namespace
}  // namespace Tav::Services
