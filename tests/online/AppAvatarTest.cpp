// The game itself, off screen, shows every player of an online match with the avatar that player
// chose, on both players' devices: the seats' panels and the ring read the codes the server keeps.
#include <QQuickItem>

#include "OnlineAppSteps.h"

using namespace Tav;
using namespace Tav::Testing;

namespace {

constexpr int kSeed = 53;

class AppAvatarTest : public ClientFixture {};

// The art path a seat's view shows.
QString AvatarShown(AppHarness& app, const QString& view) {
    auto* item = app.Find(view);
    return item != nullptr ? item->property("avatarSource").toString() : QString();
}

}  // namespace

TEST_F(AppAvatarTest, BothDevicesShowEveryPlayersChosenAvatar) {
    auto ann = SignedIn("annie");
    auto ben = SignedIn("benny");
    // The first picture of the choice is a choice too, not the seat's own picture.
    const std::map<std::string, std::string> chosen{{ann->PlayerId(), "0"}, {ben->PlayerId(), "17"}};
    ASSERT_FALSE(Await([&](auto done) { ann->UpdateAvatarCode("0", done); }));
    ASSERT_FALSE(Await([&](auto done) { ben->UpdateAvatarCode("17", done); }));
    Online::NewGameConfig config;
    config.randomSeed = kSeed;
    const auto game = StartedGame(*ann, *ben, config);
    ASSERT_TRUE(game);
    const std::string id = game->id;
    ASSERT_EQ(game->data.orderedPlayers.size(), 2u);

    for (const QString device : {"annie", "benny"}) {
        SCOPED_TRACE(device.toStdString());
        QTemporaryDir dataDir;
        // A phone, so that the ring shows the seats too.
        auto app = StartOnlineApp(dataDir, Url(), device, QSize(390, 844));
        SignInAndOpenGame(*app, id);
        ASSERT_FALSE(HasFatalFailure());
        app->Step(1);
        app->Screenshot("match-of-" + device);
        for (int seat = 0; seat < 2; ++seat) {
            const auto& player = game->data.orderedPlayers[static_cast<std::size_t>(seat)];
            const QString picture =
                QStringLiteral("choice_%1")
                    .arg(QString::fromStdString(chosen.at(player.id)).rightJustified(2, QLatin1Char('0')));
            const QString panel = AvatarShown(*app, QStringLiteral("panel%1").arg(seat));
            EXPECT_TRUE(panel.contains(picture)) << "seat " << seat << " shows " << panel.toStdString();
            const QString ring = AvatarShown(*app, QStringLiteral("turnOrder%1").arg(seat));
            EXPECT_TRUE(ring.contains(picture)) << "seat " << seat << " shows " << ring.toStdString();
        }
    }
}
