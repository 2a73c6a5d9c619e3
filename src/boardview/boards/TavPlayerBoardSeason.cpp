/*
 * Draws the score, dragon points and shrine reserve of one seat's side panel, and its player's
 * name, picture and badge. Numbers take one of two paths. SyncValues draws the values it is given
 * at once, while PrepareScores only stores them until an animation event calls for them. Such an
 * event, raised on one panel's animator, redraws through links.forEachPanel, so a single landing
 * can refresh several panels from their own stored values. Scene items are looked up by object
 * name, and a lookup that finds nothing skips that part of the drawing.
 */
#include "boardview/boards/TavPlayerBoardSeason.h"

#include "boardview/boards/MatchArt.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "widgets/NumberSprites.h"

namespace Tav::BoardView {
namespace {

// Reserve shrine slots drawn one by one; more shrines than that show the extra counter.
constexpr int kShrineSlots = 6;
// The counter shows from the sixth shrine on, the same count that fills the last slot.
constexpr int kShrineCounterBeyond = 5;

}  // namespace

// The view is also the QObject parent, so the panel is deleted along with it.
TavPlayerBoardSeason::TavPlayerBoardSeason(QQuickItem& view) : QObject(&view), root(&view) {}

// Must run before the first draw: DrawDragonScore does nothing until isDragonActive is set, and
// the events reach other panels only through the links stored here.
void TavPlayerBoardSeason::Init(bool dragonActive, Links panelLinks) {
    links = std::move(panelLinks);
    isDragonActive = dragonActive;
    if (auto* counter = root ? Platform::FindItem(root.Get(), "vpCounterDragonObject") : nullptr) {
        counter->setVisible(isDragonActive);
    }
    // The actions may be called after the panel is gone; the QPointer is null by then, so a late
    // event does nothing.
    QPointer<TavPlayerBoardSeason> self(this);
    animationEntry.shrineAction = [self] {
        if (self) {
            self->EventUpdateShrines();
        }
    };
    animationEntry.scoreAction = [self] {
        if (self) {
            self->EventUpdateScore();
        }
    };
    animationEntry.dragonAction = [self] {
        if (self) {
            self->EventUpdateDragonScore();
        }
    };
    // Score, dragon points and shrines each arrive on their own clip, so one landing never cuts
    // another short before its number is drawn.
    for (auto* animator : {ScoreAnimator(), DragonAnimator(), ShrineAnimator()}) {
        if (animator) {
            animationEntry.Listen(*animator);
        }
    }
}

// Digit items are named by prefix and index: "scoreDigit" with a count of 3 fills scoreDigit0 to
// scoreDigit2. Positions the number does not need are hidden.
void TavPlayerBoardSeason::DrawDigits(const char* prefix, int count, const char* font, int value) const {
    auto* item = root.Get();
    if (!item) {
        return;
    }
    const auto digits = Widgets::NumberWithSprites(value, count);
    for (int i = 0; i < count; ++i) {
        auto* image = Platform::FindItem(item, QString::fromLatin1(prefix) + QString::number(i));
        if (!image) {
            continue;
        }
        const auto slot = static_cast<std::size_t>(i);
        image->setVisible(digits.shown[slot]);
        image->setProperty("source", ArtUrl(Atlas().Tables().At(font, digits.digits[slot])));
    }
}

// With 4 shrines, slots 0 to 3 show and the counter is hidden; with 8, all six slots show and the
// counter appears.
void TavPlayerBoardSeason::DrawShrines(int shrines) {
    shownShrines = shrines;
    DrawDigits("shrineDigit", 2, "shrineSpriteFont", shrines);
    auto* item = root.Get();
    if (!item) {
        return;
    }
    if (auto* counter = Platform::FindItem(item, "shrineCounterObject")) {
        counter->setVisible(shrines > kShrineCounterBeyond);
    }
    for (int i = 0; i < kShrineSlots; ++i) {
        if (auto* slot = Platform::FindItem(item, QStringLiteral("shrineSlot%1").arg(i))) {
            slot->setVisible(i < shrines);
        }
    }
}

// Without the dragon, shownDragonScore keeps its earlier value as well as the digits.
void TavPlayerBoardSeason::DrawDragonScore(int dragonScore) {
    if (!isDragonActive) {
        return;
    }
    shownDragonScore = dragonScore;
    DrawDigits("dragonDigit", 2, "vpSpritesFont", dragonScore);
}

void TavPlayerBoardSeason::DrawScore(int score) {
    shownScore = score;
    DrawDigits("scoreDigit", 3, "vpSpritesFont", score);
}

// Leaves the values stored by PrepareScores alone, so a later event draws those again, even if
// they are older than the ones given here.
void TavPlayerBoardSeason::SyncValues(int score, int dragonScore, int shrines) {
    DrawShrines(shrines);
    DrawDragonScore(dragonScore);
    DrawScore(score);
}

// Call it before the clip's event fires, and on every panel that forEachPanel visits, or the event
// redraws old numbers.
void TavPlayerBoardSeason::PrepareScores(int score, int dragonScore, int shrines) {
    myScore = score;
    myDragonScore = dragonScore;
    myShrines = shrines;
}

void TavPlayerBoardSeason::UpdateScoreGraphic() {
    DrawScore(myScore);
}

void TavPlayerBoardSeason::UpdateDragonScoreGraphic() {
    DrawDragonScore(myDragonScore);
}

void TavPlayerBoardSeason::UpdateShrinesGraphic() {
    DrawShrines(myShrines);
}

void TavPlayerBoardSeason::EventUpdateScore() {
    if (links.forEachPanel) {
        links.forEachPanel([](TavPlayerBoardSeason& panel) { panel.UpdateScoreGraphic(); });
    }
    // The ring's scores are read over the castle, where the panels are out of sight.
    if (links.updateTurnOrderScores) {
        links.updateTurnOrderScores();
    }
}

// Draws the score too, so a prepared score appears with the dragon points even if the score's own
// clip has not reached its event.
void TavPlayerBoardSeason::EventUpdateDragonScore() {
    if (links.forEachPanel) {
        links.forEachPanel([](TavPlayerBoardSeason& panel) {
            panel.UpdateDragonScoreGraphic();
            panel.UpdateScoreGraphic();
        });
    }
    if (links.updateTurnOrderScores) {
        links.updateTurnOrderScores();
    }
}

void TavPlayerBoardSeason::EventUpdateShrines() {
    if (links.forEachPanel) {
        links.forEachPanel([](TavPlayerBoardSeason& panel) { panel.UpdateShrinesGraphic(); });
    }
    if (links.updateCentralBoardShrineCounter) {
        links.updateCentralBoardShrineCounter();
    }
}

// Gives the slot of the last shrine counted: 1 gives slot 0 and 6 gives slot 5. Counts outside 1
// to 6, such as 0 or 7, fall back to slot 0.
QQuickItem* TavPlayerBoardSeason::ConnectionShrineSlot(int shrineCount) const {
    const int k = shrineCount > kShrineSlots || shrineCount < 1 ? 0 : shrineCount - 1;
    return root ? Platform::FindItem(root.Get(), QStringLiteral("shrineSlot%1").arg(k)) : nullptr;
}

void TavPlayerBoardSeason::SetIdentity(const QString& name, const QString& avatarPath, bool isDealer) {
    ShowPlayer(name, avatarPath);
    if (auto* item = root.Get()) {
        item->setProperty("isDealer", isDealer);
    }
}

// Leaves isDealer untouched, so the mark set by SetIdentity stays when someone else takes over the
// seat.
void TavPlayerBoardSeason::ShowPlayer(const QString& name, const QString& avatarPath) {
    if (auto* item = root.Get()) {
        item->setProperty("playerName", name);
        item->setProperty("avatarSource", ArtUrl(avatarPath));
    }
}

void TavPlayerBoardSeason::SetDragonColor(const QColor& color) {
    if (auto* item = root.Get()) {
        item->setProperty("dragonColor", color);
    }
}

void TavPlayerBoardSeason::SetSpiritBadge(const QString& badgePath) {
    if (auto* item = root.Get()) {
        item->setProperty("spiritSource", ArtUrl(badgePath));
    }
}

// Like the getters below, it searches the view on each call and gives null once the view is gone,
// so callers must check the result.
Platform::Animator* TavPlayerBoardSeason::PersonalColorAnimator() const {
    return root ? Platform::FindChild<Platform::Animator>(root.Get(), "personalColorAnimator") : nullptr;
}

Platform::Animator* TavPlayerBoardSeason::ScoreAnimator() const {
    return root ? Platform::FindChild<Platform::Animator>(root.Get(), "avatarAnimator") : nullptr;
}

Platform::Animator* TavPlayerBoardSeason::DragonAnimator() const {
    return root ? Platform::FindChild<Platform::Animator>(root.Get(), "dragonAnimator") : nullptr;
}

Platform::Animator* TavPlayerBoardSeason::ShrineAnimator() const {
    return root ? Platform::FindChild<Platform::Animator>(root.Get(), "shrineAnimator") : nullptr;
}

QQuickItem* TavPlayerBoardSeason::ScoreDigits() const {
    return root ? Platform::FindItem(root.Get(), "scoreDigits") : nullptr;
}

// The same item that Init shows or hides, so it can be found while invisible in a match without
// the dragon.
QQuickItem* TavPlayerBoardSeason::DragonCounter() const {
    return root ? Platform::FindItem(root.Get(), "vpCounterDragonObject") : nullptr;
}

Platform::Animator* TavPlayerBoardSeason::SpiritModeAnimator() const {
    return root ? Platform::FindChild<Platform::Animator>(root.Get(), "spiritModeAnimator") : nullptr;
}

}  // namespace Tav::BoardView
