// The rulebook: pages from the text table, links between them, pages with and without notes.
#include <gtest/gtest.h>

#include "app/App.h"
#include "harness/AppHarness.h"
#include "menus/MenuLogic.h"
#include "menus/Rulebook.h"

namespace Tav::Menus {
namespace {

Testing::AppHarness::Options At(QSize window) {
    Testing::AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = App::kMenuScene;
    options.window = window;
    return options;
}

TEST(Rulebook, PicturesAreSizedByPageAndSquareWhenUnlisted) {
    EXPECT_EQ(Rulebook::PictureSizeOf(3), QSizeF(1024, 702));
    EXPECT_EQ(Rulebook::PictureSizeOf(24), QSizeF(1024, 1024));
    EXPECT_EQ(Rulebook::PictureSizeOf(0), QSizeF(1024, 1024));
}

class RulebookPage : public ::testing::TestWithParam<QSize> {};

TEST_P(RulebookPage, ChaptersLinksAndTheArrowsLeadThroughTheBook) {
    Testing::AppHarness app(At(GetParam()));
    app.StepFrames(2);
    MenuLogic::Instance()->GoTo("Rulebook");
    app.StepFrames(2);
    auto* book = qobject_cast<Rulebook*>(
        MenuLogic::Instance()->Element("Rulebook")->property("controller").value<QObject*>());
    ASSERT_NE(book, nullptr);
    ASSERT_GE(book->PageCount(), 6);
    EXPECT_FALSE(app.Find("previousPageButton")->property("interactable").toBool());
    app.Screenshot("first-page");
    app.Tap("nextPageButton");
    app.StepFrames(1);
    EXPECT_EQ(book->CurrentPage(), 1);
    EXPECT_FALSE(book->openLink("spirits"));
    EXPECT_FALSE(book->openLink("999"));
    EXPECT_EQ(book->CurrentPage(), 1);
    EXPECT_TRUE(book->openLink("2"));
    EXPECT_EQ(book->CurrentPage(), 2);
    EXPECT_TRUE(book->DragonHint().isEmpty());
    EXPECT_FALSE(app.Find("dragonHintBox")->isVisible());
    if (GetParam().width() < GetParam().height()) {
        app.Tap("chaptersButton");
        app.StepFrames(1);
    }
    app.Screenshot("chapters");
    app.Tap(QStringLiteral("chapter%1").arg(book->PageCount() - 1));
    app.StepFrames(1);
    EXPECT_EQ(book->CurrentPage(), book->PageCount() - 1);
    EXPECT_FALSE(app.Find("nextPageButton")->property("interactable").toBool());
    book->showPage(5);
    app.StepFrames(1);
    EXPECT_FALSE(book->DragonHint().isEmpty());
    EXPECT_TRUE(app.Find("dragonHintBox")->isVisible());
    app.Screenshot("dragon-note");
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, RulebookPage, ::testing::Values(QSize(390, 844), QSize(1024, 768)),
                         [](const auto& param) {
                             return param.param.width() < param.param.height() ? "Portrait" : "Landscape";
                         });

}  // namespace
}  // namespace Tav::Menus
