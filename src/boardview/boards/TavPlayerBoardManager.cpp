/*
 * Builds the seats' boards and panels from templates and keeps them in step with match snapshots:
 * tiles, shadows, scores, marks and the paging between boards. Init has to come first, as it loads
 * the geometry and creates the boards whose layers the tile pass fills. Tile views sit in one flat
 * grid for each seat, which the shadow, face and highlight methods then look up. Taps and switches
 * leave through callbacks, so the rules are read here but not changed.
 */
#include "boardview/boards/TavPlayerBoardManager.h"

#include <algorithm>

#include "boardview/boards/LitSide.h"
#include "boardview/boards/MatchArt.h"
#include "boardview/turnorder/SwipeManager.h"
#include "platform/Animator.h"
#include "platform/ItemTools.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/TapArea.h"
#include "platform/Templates.h"
#include "rules/Powers.h"
#include "services/theme/ThemePalette.h"
#include "widgets/GraphicPaths.h"

namespace Tav::BoardView {

using Rules::CellIndex;

TavPlayerBoardManager::TavPlayerBoardManager(SceneParts sceneParts, bool landscape, QObject* parent)
    : QObject(parent), parts(sceneParts), isLandscape(landscape) {}

// Floors of one stack lie side by side, then the stacks of one x: {0, 0, 1} is 1 and {0, 1, 0} is
// kFloors. Two cells share no slot as long as x, y and z are within the grid, so callers check the
// range first.
std::size_t TavPlayerBoardManager::Slot(CellIndex cell) {
    return static_cast<std::size_t>((cell.x * kGrid + cell.y) * kFloors + cell.z);
}

void TavPlayerBoardManager::Init(const Rules::TavMatchState& snapshot, std::vector<Seat> seats,
                                 TapHandler tapHandler,
                                 std::function<void()> updateCentralBoardShrineCounter) {
    auto& runtime = *Platform::Runtime::Instance();
    auto& templates = runtime.GetTemplates();
    geometry = PlayerBoardGeometry::Load(runtime.GetAssets());
    onTap = std::move(tapHandler);
    const auto config = snapshot.MatchStateConfig();
    const int n = config.playerCount;
    const bool dragonActive = config.availableDragons != 0;
    const QString spiritBadge =
        Atlas().GetAvatarSpiritSprite(static_cast<Rules::SpiritType>(config.availableSpirit));
    // The index counts from 1 while the colour list counts from 0, so index 1 becomes slot 0. An
    // index of 0 becomes -1, which the range test before SetDragonColor turns away.
    const int dragonSlot =
        Rules::SpiritEnumExt::GetDragonIndex(static_cast<Rules::DragonType>(config.availableDragons)) - 1;
    boards.assign(static_cast<std::size_t>(n), {});
    panels.assign(static_cast<std::size_t>(n), {});
    // The callbacks below are handed to the panels and may be called after this manager is gone,
    // so they go through a guarded pointer.
    QPointer<TavPlayerBoardManager> self(this);
    TavPlayerBoardSeason::Links links;
    links.forEachPanel = [self](const std::function<void(TavPlayerBoardSeason&)>& action) {
        if (!self) {
            return;
        }
        // The list is read when the callback runs, not when it is made, so the panel of seat 0
        // also reaches panels created after it. Panels that are gone are skipped.
        for (auto& panel : self->panels) {
            if (auto* p = panel.Get()) {
                action(*p);
            }
        }
    };
    links.updateCentralBoardShrineCounter = std::move(updateCentralBoardShrineCounter);
    links.updateTurnOrderScores = [self] {
        // The member is looked up at the call, so a handler set after Init is still found.
        if (self && self->updateTurnOrderScores) {
            self->updateTurnOrderScores();
        }
    };
    // Seats index the parents directly, so the player count must not exceed the board and panel
    // parents the scene supplies.
    for (int i = 0; i < n; ++i) {
        const auto seat = static_cast<std::size_t>(i);
        boards[seat] = templates.Instantiate(Widgets::TavGraphicHelper::GetPlayerCastleTemplate(),
                                             parts.boardParents[seat], {{"seat", i}});
        if (auto* board = boards[seat].Get()) {
            board->setObjectName(QStringLiteral("playerBoard%1").arg(i));
        }
        const auto panelPath = isLandscape ? Widgets::TavGraphicHelper::GetLandscapePlayerSeasonTemplate(i)
                                           : Widgets::TavGraphicHelper::GetPortaitPlayerSeasonTemplate(i);
        auto panelView = templates.Instantiate(panelPath, parts.panelParents[seat]);
        if (auto* item = panelView.Get()) {
            item->setObjectName(QStringLiteral("panel%1").arg(i));
            auto* panel = new TavPlayerBoardSeason(*item);
            panels[seat] = panel;
            panel->Init(dragonActive, links);
            // An animator's ints start at 0, which names seat 0: no panel is marked until asked.
            if (auto* colour = panel->PersonalColorAnimator()) {
                colour->SetInt("activePlayer", -1);
            }
            // A list shorter than the player count is allowed: the seats past its end get an empty
            // identity.
            const Seat identity = seat < seats.size() ? seats[seat] : Seat{};
            panel->SetIdentity(identity.name, identity.avatar, i == config.startingPlayer);
            // In portrait the turn order's avatars carry the spirit's badge instead.
            if (isLandscape) {
                panel->SetSpiritBadge(spiritBadge);
            }
            if (dragonActive && dragonSlot >= 0 &&
                static_cast<std::size_t>(dragonSlot) < Colors().dragonMaps.size()) {
                panel->SetDragonColor(Colors().dragonMaps[static_cast<std::size_t>(dragonSlot)].color);
            }
        }
    }
    for (int j = 0; j < 4; ++j) {
        if (auto* dot = parts.dots[static_cast<std::size_t>(j)]) {
            // A match of three shows dots 0 to 2 and hides dot 3.
            dot->setVisible(j < n);
        }
    }
    // Paging strip and dots are set up in portrait alone. The controllers depend on the player
    // count: three players load dots_3.
    if (!isLandscape) {
        if (parts.boardStripAnimator) {
            parts.boardStripAnimator->SetController(
                Widgets::TavGraphicHelper::GetPlayerBoardAnimatorController(n));
        }
        if (parts.dotAnimator) {
            parts.dotAnimator->SetController(QStringLiteral("AnimatorControllers/dots_%1").arg(n));
            parts.dotAnimator->SetInt("playerCount", n);
        }
        ChangeActivePlayerInDots(snapshot);
    }
}

// Destroys the tile items and then drops the list, after which TileAt answers null for any cell.
// Boards and panels stay as they are.
void TavPlayerBoardManager::Clear() {
    for (auto& grid : smartPlayerBoardListTiles) {
        for (auto& view : grid) {
            if (auto* tile = view.Get()) {
                Platform::Destroy(tile->Item());
            }
        }
    }
    smartPlayerBoardListTiles.clear();
}

void TavPlayerBoardManager::ShowSeat(int seat, const Seat& identity) {
    // A seat number outside the match is ignored, so the caller need not know how many panels
    // there are.
    if (seat < 0 || static_cast<std::size_t>(seat) >= panels.size()) {
        return;
    }
    if (auto* panel = panels[static_cast<std::size_t>(seat)].Get()) {
        panel->ShowPlayer(identity.name, identity.avatar);
    }
}

void TavPlayerBoardManager::ApplyPlayerBoardGraphic(const Rules::TavMatchState& snapshot) {
    auto& templates = Platform::Runtime::Instance()->GetTemplates();
    // This drops the references; destroying the tile items they name is the work of Clear.
    smartPlayerBoardListTiles.clear();
    const auto players = snapshot.Players();
    for (std::size_t p = 0; p < players.size(); ++p) {
        // The grid is added before the layer is looked for, so a seat without a board still takes
        // its place and the list index stays the seat number.
        smartPlayerBoardListTiles.emplace_back(static_cast<std::size_t>(kGrid * kGrid * kFloors));
        auto* board = p < boards.size() ? boards[p].Get() : nullptr;
        auto* layer = board ? Platform::FindItem(board, "tiles") : nullptr;
        if (!layer) {
            continue;
        }
        const auto& player = players[p];
        for (int x = 0; x < kGrid; ++x) {
            for (int y = 0; y < kGrid; ++y) {
                if (!Rules::TavPlayer::IsCellInPlayerLayout({x, y, 0})) {
                    continue;
                }
                for (int z = 0; z < kFloors; ++z) {
                    const CellIndex index{x, y, z};
                    const auto cell = player.GetCellReadOnly(index);
                    // An empty cell leaves its slot empty, which TileAt later reports as null.
                    if (!cell) {
                        continue;
                    }
                    const bool shrine = cell->IsShrine();
                    auto view = TavTileGraphic::Create(templates,
                                                       shrine ? Widgets::TavGraphicHelper::GetShrineTemplate()
                                                              : Widgets::TavGraphicHelper::GetCellTemplate(),
                                                       layer);
                    auto* tile = view.Get();
                    if (!tile) {
                        continue;
                    }
                    tile->Init(cell->Value(), false);
                    if (shrine) {
                        // The score shown stops at 3 and the drapes take at least 1: a shrine on
                        // floor 4 gets 3 for both, one on floor 0 gets score 0 and drapes 1.
                        const int h = std::min(z, 3);
                        tile->SetDrapes(static_cast<int>(p), std::max(h, 1));
                        tile->Item()->setProperty("seat", static_cast<int>(p));
                        tile->InstaActivateAlternateDrapes(true);
                        tile->SetShrineScore(h);
                        tile->Item()->setPosition(geometry.ShrineTopLeft(index));
                    } else {
                        tile->Item()->setPosition(geometry.TileTopLeft(index));
                        if (!cell->IsUpside()) {
                            // Turned down at once, as a finished set is.
                            InstaFlip(*tile);
                        }
                    }
                    tile->Item()->setZ(PlayerBoardGeometry::DrawOrder(index));
                    // The view remembers its own cell, which HideSprites needs to look at the cell
                    // above it.
                    tile->index = index;
                    tile->Item()->setObjectName(
                        QStringLiteral("Seat %1 [%2, %3, %4]").arg(p).arg(x).arg(y).arg(z));
                    smartPlayerBoardListTiles[p][Slot(index)] = view;
                    if (auto* button = tile->Button()) {
                        QPointer<TavPlayerBoardManager> self(this);
                        button->OnTap([self, x, y, z] {
                            if (self && self->onTap) {
                                // A tap on a tile names the cell on top of it: touching the tile
                                // at {2, 1, 0} reports {2, 1, 1}. Ghosts differ, as they report
                                // the cell they stand in.
                                self->onTap({x, y, z + 1});
                            }
                        });
                    }
                }
            }
        }
    }
    // Both passes walk the finished list, so they run after the tiles of every seat are in it.
    SetShadows(snapshot);
    HideSprites(snapshot);
}

TavTileGraphic* TavPlayerBoardManager::TileAt(int seat, CellIndex cell) const {
    // The full range test guards Slot, where an outside value could land on another cell's place:
    // y equal to kGrid would read the next x.
    if (seat < 0 || static_cast<std::size_t>(seat) >= smartPlayerBoardListTiles.size() || cell.x < 0 ||
        cell.y < 0 || cell.z < 0 || cell.x >= kGrid || cell.y >= kGrid || cell.z >= kFloors) {
        return nullptr;
    }
    return smartPlayerBoardListTiles[static_cast<std::size_t>(seat)][Slot(cell)].Get();
}

TavPlayerBoardSeason* TavPlayerBoardManager::Panel(int seat) const {
    return seat >= 0 && static_cast<std::size_t>(seat) < panels.size()
               ? panels[static_cast<std::size_t>(seat)].Get()
               : nullptr;
}

QQuickItem* TavPlayerBoardManager::Board(int seat) const {
    return seat >= 0 && static_cast<std::size_t>(seat) < boards.size()
               ? boards[static_cast<std::size_t>(seat)].Get()
               : nullptr;
}

void TavPlayerBoardManager::SetShadows(const Rules::TavMatchState& snapshot) {
    const auto players = snapshot.Players();
    for (std::size_t p = 0; p < smartPlayerBoardListTiles.size() && p < players.size(); ++p) {
        const auto& player = players[p];
        // A shrine casts no shadow on its neighbours; places off the board hold nothing.
        const auto castsShadow = [&player](CellIndex c) {
            // Layout and floor are tested first, so the player is asked about a cell only when it
            // lies on the board.
            return Rules::TavPlayer::IsCellInPlayerLayout(c) && c.z >= 0 && c.z < kFloors &&
                   !player.IsCellNull(c) && player.GetCellValue(c) != Rules::TileId::Shrine;
        };
        for (auto& view : smartPlayerBoardListTiles[p]) {
            if (auto* tile = view.Get()) {
                tile->CastShadows(castsShadow);
            }
        }
    }
}

void TavPlayerBoardManager::HideSprites(const Rules::TavMatchState& snapshot) {
    const auto players = snapshot.Players();
    for (std::size_t p = 0; p < smartPlayerBoardListTiles.size() && p < players.size(); ++p) {
        for (auto& view : smartPlayerBoardListTiles[p]) {
            if (auto* tile = view.Get()) {
                const auto at = tile->index;
                // A tile's face is shown while nothing lies on it: the one at {2, 1, 0} loses its
                // face once {2, 1, 1} is filled.
                tile->SetFaceShown(players[p].IsCellNull({at.x, at.y, at.z + 1}));
            }
        }
    }
}

void TavPlayerBoardManager::SetSwipeManager(SwipeManager* swipes) {
    swipeManager = swipes;
    // Null is accepted and detaches the swipes. A new manager is brought to the current state at
    // once: enabled in portrait with a board on show, otherwise disabled.
    if (swipeManager) {
        swipeManager->SetEnabled(IsBoardShown() && !isLandscape);
    }
}

void TavPlayerBoardManager::GoToPlayerCastle(bool playerBoard, int switchPlayer) {
    // The wanted board is paged in before the switch animator is told to show it. A switchPlayer
    // of -1 keeps the board that was last chosen.
    if (switchPlayer != -1 && playerBoard) {
        InstantSwitchPlayerBoard(switchPlayer);
    }
    if (swipeManager) {
        swipeManager->SetEnabled(playerBoard);
    }
    if (parts.switchAnimator) {
        parts.switchAnimator->SetBool("playerBoard", playerBoard);
    }
    if (onSwitch) {
        // Listeners get -1 as the seat when the castle is shown, whatever seat was passed in, and
        // also when no seat was named.
        onSwitch(playerBoard, playerBoard ? switchPlayer : -1);
    }
}

void TavPlayerBoardManager::InstantSwitchPlayerBoard(int index) {
    const QString direct = QStringLiteral("direct%1").arg(index);
    // Strip and dots get the same trigger, such as direct2 for seat 2, so that they agree on the
    // board; either animator may be missing.
    for (auto* animator : {parts.boardStripAnimator, parts.dotAnimator}) {
        if (!animator) {
            continue;
        }
        // A jump replaces whatever paging was still pending: a stale jump or swipe taken later
        // would move the strip away from the board just chosen.
        for (const char* pending : {"direct0", "direct1", "direct2", "direct3", "swipeLeft", "swipeRight"}) {
            if (animator->IsTriggerSet(pending)) {
                animator->ResetTrigger(pending);
            }
        }
        animator->SetTrigger(direct);
    }
}

void TavPlayerBoardManager::FireOnStrips(const QString& strip, const QString& dots) {
    if (parts.boardStripAnimator) {
        parts.boardStripAnimator->SetTrigger(strip);
    }
    if (parts.dotAnimator) {
        parts.dotAnimator->SetTrigger(dots);
    }
}

void TavPlayerBoardManager::SwitchPlayerBoard(bool right) {
    // The dots take the opposite trigger to the strip: a call with right set fires swipeRight on
    // the strip and swipeLeft on the dots.
    FireOnStrips(right ? "swipeRight" : "swipeLeft", right ? "swipeLeft" : "swipeRight");
}

void TavPlayerBoardManager::ChangeActivePlayerInDots(const Rules::TavMatchState& snapshot) {
    const Services::ThemePalette& palette = *Services::ThemePalette::Instance();
    const QColor active = palette.Color(QStringLiteral("ui.dotActive"));
    const QColor other = palette.Color(QStringLiteral("ui.dotIdle"));
    // Every dot present is repainted, so the seat that was active before loses its colour in the
    // same pass.
    for (int j = 0; j < 4; ++j) {
        if (auto* dot = parts.dots[static_cast<std::size_t>(j)]) {
            dot->setProperty("color", j == snapshot.ActivePlayer() ? active : other);
        }
    }
}

void TavPlayerBoardManager::ChangeBackgroundColor(int activePlayer, Rules::CauseId nextCause,
                                                  bool nextIsMainBoard) {
    const Mark mark = LitSidesFor(nextCause, nextIsMainBoard).board;
    for (int i = 0; i < SeatCount(); ++i) {
        auto* panel = Panel(i);
        auto* animator = panel ? panel->PersonalColorAnimator() : nullptr;
        // Unchanged spares the active seat's panel alone; the other panels still go on to be
        // unlit.
        if (!animator || (i == activePlayer && mark == Mark::Unchanged)) {
            continue;
        }
        // The panel is lit by its own seat number and unlit by -1: with seat 2 active and Lit,
        // panel 2 gets 2 and the others get -1.
        animator->SetInt("activePlayer", i == activePlayer && mark == Mark::Lit ? activePlayer : -1);
    }
}

void TavPlayerBoardManager::PersonalBoardError(CellIndex cell, int playerIndex) {
    // A cell without a tile, or one outside the board, is passed over silently, so callers may
    // name any cell. The two methods after this one work the same way.
    if (auto* tile = TileAt(playerIndex, cell); tile && tile->GetAnimator()) {
        tile->GetAnimator()->SetTrigger("blocked");
    }
}

void TavPlayerBoardManager::PersonalBoardGlow(CellIndex cell, int playerIndex) {
    if (auto* tile = TileAt(playerIndex, cell); tile && tile->GetAnimator()) {
        tile->GetAnimator()->SetTrigger("glow");
    }
}

void TavPlayerBoardManager::PersonalNotIncludedInSpirit(CellIndex cell, int playerIndex, bool enable) {
    if (auto* tile = TileAt(playerIndex, cell); tile && tile->GetAnimator()) {
        // A bool, unlike the triggers above, stays until it is changed, so the caller has to call
        // again with enable false to take the mark away.
        tile->GetAnimator()->SetBool("spirit", enable);
    }
}

void TavPlayerBoardManager::SetSpiritMode(bool enabled) {
    for (int i = 0; i < SeatCount(); ++i) {
        auto* panel = Panel(i);
        if (auto* animator = panel ? panel->SpiritModeAnimator() : nullptr) {
            animator->SetBool("spirit", enabled);
        }
    }
    // The panels are told first and the listener after them, and the listener is called even when
    // no panel has such an animator.
    if (onSpiritMode) {
        onSpiritMode(enabled);
    }
}

void TavPlayerBoardManager::SetPlayerBoardScores(const Rules::TavMatchState& snapshot) {
    const auto players = snapshot.Players();
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (auto* panel = Panel(static_cast<int>(i))) {
            // The panel's score leaves the dragon's points to the dragon counter.
            const int dragon = players[i].PlayerScoreRef().DragonScore();
            // A total of 40 with 6 from the dragon is shown as 34 and 6, so the points are not
            // counted twice on the panel.
            panel->SyncValues(players[i].PlayerScore() - dragon, dragon, players[i].ShrinesQuantity());
        }
    }
}

void TavPlayerBoardManager::PrepareScores(const Rules::TavMatchState& snapshot) {
    const auto players = snapshot.Players();
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (auto* panel = Panel(static_cast<int>(i))) {
            const int dragon = players[i].PlayerScoreRef().DragonScore();
            // Uses the same split as SetPlayerBoardScores, so both calls give a panel matching
            // numbers for one snapshot. The two must be changed together.
            panel->PrepareScores(players[i].PlayerScore() - dragon, dragon, players[i].ShrinesQuantity());
        }
    }
}

}  // namespace Tav::BoardView
