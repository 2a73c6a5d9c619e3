// The rulebook: pages from the text table, links between them, pictures drawn at their own size, every
// page readable in every language and both orientations.
#include <gtest/gtest.h>

#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <optional>

#include "app/App.h"
#include "harness/AppHarness.h"
#include "menus/MenuLogic.h"
#include "menus/Rulebook.h"
#include "platform/Assets.h"
#include "platform/SceneIds.h"
#include "services/localization/LocalizationManager.h"

namespace Tav::Menus {
namespace {

using Services::Language;
using Services::LocalizationManager;

constexpr int kPages = 44;
constexpr int kFirstSpiritPage = 23;  // one page per spirit, in the order of their index
constexpr int kFirstDragonPage = 34;  // one page per dragon, likewise
const QSet<int> kPagesWithPictures{2,  3,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 20, 23, 24, 25,
                                   26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};

Testing::AppHarness::Options At(QSize window) {
    Testing::AppHarness::Options options;
    options.wire = App::Wire;
    options.scene = Platform::kMenuScene;
    options.window = window;
    return options;
}

Rulebook* OpenBook(Testing::AppHarness& app) {
    app.StepFrames(2);
    MenuLogic::Instance()->GoTo("Rulebook");
    app.StepFrames(2);
    return qobject_cast<Rulebook*>(
        MenuLogic::Instance()->Element("Rulebook")->property("controller").value<QObject*>());
}

QStringList LinksOf(const QString& text) {
    static const QRegularExpression link(QStringLiteral(R"re(<a\s+href="([^"]*)")re"));
    QStringList links;
    for (const auto& match : link.globalMatch(text)) {
        links << match.captured(1);
    }
    return links;
}

// The drawn size an SVG declares for itself.
QSizeF DeclaredSize(const QString& file) {
    QFile svg(file);
    if (!svg.open(QIODevice::ReadOnly)) {
        return {};
    }
    static const QRegularExpression size(
        QStringLiteral(R"re(<svg[^>]*\swidth="([\d.]+)"\s+height="([\d.]+)")re"));
    const auto match = size.match(QString::fromUtf8(svg.read(2000)));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

TEST(Rulebook, PicturesAreSizedByPageAndSquareWhenUnlisted) {
    EXPECT_EQ(Rulebook::PictureSizeOf(3), QSizeF(1024, 702));
    EXPECT_EQ(Rulebook::PictureSizeOf(24), QSizeF(1024, 1024));
    EXPECT_EQ(Rulebook::PictureSizeOf(0), QSizeF(1024, 1024));
}

TEST(Rulebook, EveryPageHasItsTextsPictureAndLinksToRealPagesInEveryLanguage) {
    Testing::AppHarness app(At({390, 844}));
    Rulebook* book = OpenBook(app);
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->PageCount(), kPages);
    auto* texts = LocalizationManager::Instance();
    for (int page = 0; page < kPages; ++page) {
        book->showPage(page);
        const bool pictured = kPagesWithPictures.contains(page);
        EXPECT_EQ(!book->Picture().isEmpty(), pictured) << "page " << page;
        if (pictured) {
            // Drawn at the size the page gives it, so never stretched or blurred.
            const QUrl file = app.Runtime().GetAssets().Url(
                QString(Rulebook::kPicturePath) + QString::number(page), Platform::AssetKind::Art);
            const QSizeF declared = DeclaredSize(file.toLocalFile());
            const QSizeF shown = Rulebook::PictureSizeOf(page);
            EXPECT_EQ(declared.width(), shown.width()) << "page " << page;
            EXPECT_NEAR(declared.height(), shown.height(), 0.5) << "page " << page;
        }
    }
    for (Language language : Services::kLanguages) {
        texts->SetCurrentLanguage(language);
        const std::string name = Services::LanguageName(language).toStdString();
        for (int page = 0; page < kPages; ++page) {
            book->showPage(page);
            EXPECT_FALSE(book->Title().isEmpty()) << name << " page " << page;
            EXPECT_FALSE(book->Description().isEmpty()) << name << " page " << page;
            for (const QString& link : LinksOf(book->Description())) {
                bool number = false;
                const int target = link.toInt(&number);
                EXPECT_TRUE(number && target >= 0 && target < kPages && target != page)
                    << name << " page " << page << " links to \"" << link.toStdString() << "\"";
            }
        }
        // The spirit and dragon pages are titled with the names the match uses, in index order.
        for (int index = 1; index <= 10; ++index) {
            book->showPage(kFirstSpiritPage + index - 1);
            EXPECT_EQ(book->Title(), texts->Text(QStringLiteral("SPIRIT_NAME_%1").arg(index))) << name;
            book->showPage(kFirstDragonPage + index - 1);
            EXPECT_EQ(book->Title(), texts->Text(QStringLiteral("DRAGON_NAME_%1").arg(index))) << name;
        }
    }
}

// A point of the description where the text draws a link to `target`, in window coordinates.
std::optional<QPointF> LinkPoint(QQuickItem* description, const QString& target) {
    for (qreal y = 0; y < description->height(); y += 4) {
        for (qreal x = 0; x < description->width(); x += 8) {
            QString link;
            QMetaObject::invokeMethod(description, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                      Q_ARG(qreal, y));
            if (link == target) {
                return description->mapToScene({x, y});
            }
        }
    }
    return std::nullopt;
}

class RulebookPage : public ::testing::TestWithParam<QSize> {};

TEST_P(RulebookPage, ChaptersLinksAndTheArrowsLeadThroughTheBook) {
    Testing::AppHarness app(At(GetParam()));
    Rulebook* book = OpenBook(app);
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(app.Find("previousPageButton")->property("interactable").toBool());
    app.Screenshot("first-page");
    // A real tap on the first page's link to page 1, found where the text draws it.
    QQuickItem* description = app.Find("pageDescription");
    std::optional<QPointF> linkPoint;
    for (qreal y = 0; y < description->height() && !linkPoint; y += 4) {
        for (qreal x = 0; x < description->width() && !linkPoint; x += 8) {
            QString link;
            QMetaObject::invokeMethod(description, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                      Q_ARG(qreal, y));
            if (link == QLatin1String("1")) {
                linkPoint = description->mapToScene({x, y});
            }
        }
    }
    ASSERT_TRUE(linkPoint.has_value());
    // Held, the link shows pressed; let go, it leads to its page.
    const auto pressedLook = [description] {
        return description->property("text").toString().contains(QLatin1String("href=\"1\" style="));
    };
    QTest::mousePress(&app.Window(), Qt::LeftButton, Qt::NoModifier, linkPoint->toPoint());
    app.StepFrames(1);
    EXPECT_TRUE(pressedLook());
    app.Screenshot("link-pressed");
    QTest::mouseRelease(&app.Window(), Qt::LeftButton, Qt::NoModifier, linkPoint->toPoint());
    app.StepFrames(1);
    EXPECT_EQ(book->CurrentPage(), 1);
    EXPECT_FALSE(pressedLook());
    book->showPage(0);
    app.StepFrames(1);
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
    EXPECT_TRUE(app.Find("pageImage")->isVisible());
    if (GetParam().width() < GetParam().height()) {
        app.Tap("chaptersButton");
        app.StepFrames(1);
    }
    app.Screenshot("chapters");
    // The last chapter lies below the fold: scrolled to, as a reader would.
    QMetaObject::invokeMethod(app.Find("chapterList"), "positionViewAtEnd");
    app.StepFrames(1);
    app.Tap(QStringLiteral("chapter%1").arg(book->PageCount() - 1));
    app.StepFrames(1);
    EXPECT_EQ(book->CurrentPage(), book->PageCount() - 1);
    EXPECT_FALSE(app.Find("nextPageButton")->property("interactable").toBool());
    book->showPage(15);
    app.StepFrames(1);
    EXPECT_FALSE(book->DragonHint().isEmpty());
    EXPECT_TRUE(app.Find("dragonHintBox")->isVisible());
    app.Screenshot("dragon-note");
}

// A link tapped the moment a link has opened its page counts like any other, at the same spot too.
TEST_P(RulebookPage, ALinkTappedRightAfterALinkOpensItsPage) {
    Testing::AppHarness app(At(GetParam()));
    Rulebook* book = OpenBook(app);
    ASSERT_NE(book, nullptr);
    QQuickItem* description = app.Find("pageDescription");
    const auto first = LinkPoint(description, QStringLiteral("1"));
    ASSERT_TRUE(first.has_value());
    QTest::mouseClick(&app.Window(), Qt::LeftButton, Qt::NoModifier, first->toPoint());
    app.StepFrames(1);
    ASSERT_EQ(book->CurrentPage(), 1);
    // The next tap 150 ms later, as a reader's quick second tap, on a link of the new page.
    const QStringList links = LinksOf(book->Description());
    ASSERT_FALSE(links.isEmpty());
    const auto second = LinkPoint(description, links.front());
    ASSERT_TRUE(second.has_value());
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 150;
    QTest::mouseClick(&app.Window(), Qt::LeftButton, Qt::NoModifier, second->toPoint());
    app.StepFrames(1);
    EXPECT_EQ(book->CurrentPage(), links.front().toInt());
    // And a double tap on a link: its first tap opens the page, its second is a tap on that page.
    book->showPage(1);
    app.StepFrames(1);
    app.Polish();
    QString underSecondTap;
    const QPointF local = description->mapFromScene(*first);
    QMetaObject::invokeMethod(description, "linkAt", Q_RETURN_ARG(QString, underSecondTap),
                              Q_ARG(qreal, local.x()), Q_ARG(qreal, local.y()));
    book->showPage(0);
    app.StepFrames(1);
    QTest::mouseDClick(&app.Window(), Qt::LeftButton, Qt::NoModifier, first->toPoint());
    app.StepFrames(1);
    EXPECT_EQ(book->CurrentPage(), underSecondTap.isEmpty() ? 1 : underSecondTap.toInt());
    // The same by finger: a tap on a link, and another one a moment later on the new page.
    static QPointingDevice* finger = QTest::createTouchDevice();
    // A page's picture loads beside the event loop and moves the text below it once it comes, so
    // each tap waits for the page it is aimed at to stand where it was measured.
    const auto linkUnder = [&](QPointF point) {
        QString link;
        const QPointF inText = description->mapFromScene(point);
        QMetaObject::invokeMethod(description, "linkAt", Q_RETURN_ARG(QString, link),
                                  Q_ARG(qreal, inText.x()), Q_ARG(qreal, inText.y()));
        return link;
    };
    const auto showFirstPage = [&] {
        book->showPage(0);
        ASSERT_TRUE(app.StepUntil([&] { return linkUnder(*first) == QLatin1String("1"); }, 10,
                                  QStringLiteral("the first page to stand")));
    };
    const auto touchTap = [&](QPointF point) {
        QTest::touchEvent(&app.Window(), finger).press(0, point.toPoint(), &app.Window());
        app.StepFrames(1);
        QTest::touchEvent(&app.Window(), finger).release(0, point.toPoint(), &app.Window());
        app.StepFrames(1);
    };
    showFirstPage();
    touchTap(*first);
    EXPECT_EQ(book->CurrentPage(), 1);
    app.StepUntil([&] { return linkUnder(*second) == links.front(); }, 10, QStringLiteral("page 1 to stand"));
    touchTap(*second);
    EXPECT_EQ(book->CurrentPage(), links.front().toInt()) << "a finger's second link";
    showFirstPage();
    touchTap(*first);
    app.StepUntil([&] { return linkUnder(*first) == underSecondTap; }, 10, QStringLiteral("page 1 to stand"));
    touchTap(*first);
    EXPECT_EQ(book->CurrentPage(), underSecondTap.isEmpty() ? 1 : underSecondTap.toInt())
        << "a finger's quick second tap at the same spot";
}

// The back key closes the chapter list laid over the page first, and only then leaves the book.
TEST(Rulebook, BackClosesTheChapterListBeforeTheBook) {
    Testing::AppHarness app(At({390, 844}));
    Rulebook* book = OpenBook(app);
    ASSERT_NE(book, nullptr);
    QQuickItem* list = app.Find("chapterList");
    EXPECT_FALSE(list->isVisible());
    app.Tap("chaptersButton");
    app.StepFrames(1);
    ASSERT_TRUE(list->isVisible());
    app.Screenshot("chapters-over-page");
    app.PressKey(Qt::Key_Escape);
    app.StepFrames(2);
    EXPECT_FALSE(list->isVisible()) << "the first back closes the list";
    EXPECT_EQ(MenuLogic::Instance()->LastPageIdentifier(), "Rulebook");
    app.PressKey(Qt::Key_Escape);
    app.StepFrames(2);
    EXPECT_NE(MenuLogic::Instance()->LastPageIdentifier(), "Rulebook") << "the second leaves the book";
}

// A page longer than the sheet says so at its foot until the reader reaches its end.
TEST_P(RulebookPage, ALongPageShowsThatMoreFollows) {
    Testing::AppHarness app(At(GetParam()));
    Rulebook* book = OpenBook(app);
    ASSERT_NE(book, nullptr);
    auto* reader = app.Find("rulebookReader");
    QQuickItem* sign = app.Find("moreBelow");
    int longPages = 0;
    for (int page = 0; page < book->PageCount(); ++page) {
        book->showPage(page);
        app.StepFrames(1);
        app.Polish();
        reader->setProperty("contentY", 0.0);
        app.StepFrames(1);
        const qreal hidden = reader->property("contentHeight").toReal() - reader->height();
        EXPECT_EQ(sign->isVisible(), hidden > 4) << "page " << page;
        if (hidden > 4) {
            if (longPages++ == 0) {
                app.Screenshot("more-below");
            }
            reader->setProperty("contentY", hidden);
            app.StepFrames(1);
            EXPECT_FALSE(sign->isVisible()) << "page " << page << " read to its end";
        }
    }
    EXPECT_GT(longPages, 0) << "some page runs past the sheet";
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, RulebookPage, ::testing::Values(QSize(390, 844), QSize(1024, 768)),
                         [](const auto& param) {
                             return param.param.width() < param.param.height() ? "Portrait" : "Landscape";
                         });

struct Reading {
    Language language;
    QSize window;
};

class RulebookReading : public ::testing::TestWithParam<Reading> {};

// Every page as a reader sees it: words wrap inside the sheet, no text is cut short and the picture
// fits its column.
TEST_P(RulebookReading, EveryPageFitsTheSheet) {
    Testing::AppHarness app(At(GetParam().window));
    LocalizationManager::Instance()->SetCurrentLanguage(GetParam().language);
    Rulebook* book = OpenBook(app);
    ASSERT_NE(book, nullptr);
    QQuickItem* reader = app.Find("rulebookReader");
    for (int page = 0; page < book->PageCount(); ++page) {
        book->showPage(page);
        app.StepFrames(1);
        app.Polish();
        app.Screenshot(QStringLiteral("page-%1").arg(page, 2, 10, QLatin1Char('0')));
        for (const char* label : {"pageTitle", "pageDescription", "pageDragonHint"}) {
            QQuickItem* text = app.Find(label);
            EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 2)
                << label << " on page " << page;
            EXPECT_LE(text->property("contentHeight").toReal(), text->height() + 2)
                << label << " on page " << page;
        }
        QQuickItem* image = app.Find("pageImage");
        EXPECT_LE(image->width(), reader->width()) << "page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, RulebookReading,
    ::testing::Values(Reading{Language::English, {390, 844}}, Reading{Language::English, {1024, 768}},
                      Reading{Language::German, {390, 844}}, Reading{Language::German, {1024, 768}},
                      Reading{Language::French, {390, 844}}, Reading{Language::Italian, {1024, 768}},
                      Reading{Language::Spanish, {390, 844}}),
    [](const auto& param) {
        return Services::LanguageName(param.param.language).toStdString() +
               (param.param.window.width() < param.param.window.height() ? "Portrait" : "Landscape");
    });

}  // namespace
}  // namespace Tav::Menus
