#pragma once

#include <QObject>
#include <QVariantList>
#include <vector>

#include "rules/GameRecord.h"

namespace Tav::Menus {

class MenuLogic;

// The saved local games, newest first, as rows of castle, seats and date. A row opens its details.
class SavedGames : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)
    // The list waits behind the tutorial offer of a first visit.
    Q_PROPERTY(bool offering READ Offering NOTIFY changed)
  public:
    static constexpr char kFirstTimeKey[] = "FirstTime";

    explicit SavedGames(MenuLogic* menu, QObject* parent = nullptr);

    QVariantList Rows() const;
    int Count() const { return static_cast<int>(games.size()); }
    bool Offering() const { return offering; }
    Q_INVOKABLE void reload();
    Q_INVOKABLE void open(int row);
    Q_INVOKABLE void newGame();

  signals:
    void changed();

  private:
    void OfferTutorial();
    void ShowList();

    MenuLogic* menu;
    std::vector<Rules::GameInstance> games;
    bool offering = false;
};

// One saved game's details: its seats and settings, to resume or delete.
class GameDetails : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList seats READ Seats CONSTANT)
    Q_PROPERTY(QString castlePicture READ CastlePicture CONSTANT)
    Q_PROPERTY(QString dragonPicture READ DragonPicture CONSTANT)
    Q_PROPERTY(QString spiritPicture READ SpiritPicture CONSTANT)
    Q_PROPERTY(int dragonIndex READ DragonIndex CONSTANT)
    Q_PROPERTY(int spiritIndex READ SpiritIndex CONSTANT)
    Q_PROPERTY(int layoutId READ LayoutId CONSTANT)
    Q_PROPERTY(bool hints READ Hints CONSTANT)
    Q_PROPERTY(QString playerCountPicture READ PlayerCountPicture CONSTANT)
  public:
    explicit GameDetails(MenuLogic* menu, QObject* parent = nullptr);

    QVariantList Seats() const;
    QString CastlePicture() const;
    QString DragonPicture() const;
    QString SpiritPicture() const;
    QString PlayerCountPicture() const;
    int DragonIndex() const;
    int SpiritIndex() const;
    int LayoutId() const { return game.config.boardLayoutId; }
    bool Hints() const { return game.config.hintActive; }

    Q_INVOKABLE void resume();
    // Asks first; a yes deletes the file and goes back to the list.
    Q_INVOKABLE void remove();
    Q_INVOKABLE void close();

  private:
    MenuLogic* menu;
    Rules::GameInstance game;
};

}  // namespace Tav::Menus
