#pragma once

#include <QObject>
#include <QVariantList>
#include <vector>

#include "rules/GameRecord.h"

namespace Tav::Menus {

class MenuLogic;

// The local new-game page: seats (people at this device or computer players), the castle, the
// dragon, the spirit and hints. Every remembered choice opens as it was left.
class NewGame : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList seats READ Seats NOTIFY changed)
    Q_PROPERTY(int playerCount READ PlayerCount NOTIFY changed)
    Q_PROPERTY(bool canPlay READ CanPlay NOTIFY changed)
    Q_PROPERTY(bool canAdd READ CanAdd NOTIFY changed)
    Q_PROPERTY(bool hints READ Hints WRITE SetHint NOTIFY changed)
    Q_PROPERTY(int layoutId READ LayoutId NOTIFY changed)
    Q_PROPERTY(int dragonIndex READ DragonIndex NOTIFY changed)
    Q_PROPERTY(int spiritIndex READ SpiritIndex NOTIFY changed)
    Q_PROPERTY(QString castlePicture READ CastlePicture NOTIFY changed)
    Q_PROPERTY(QString dragonPicture READ DragonPicture NOTIFY changed)
    Q_PROPERTY(QString spiritPicture READ SpiritPicture NOTIFY changed)
    Q_PROPERTY(QString playerCountPicture READ PlayerCountPicture NOTIFY changed)
    // What each picker's strip offers: value, name key and picture per choice.
    Q_PROPERTY(QVariantList castleChoices READ CastleChoices NOTIFY changed)
    Q_PROPERTY(QVariantList dragonChoices READ DragonChoices CONSTANT)
    Q_PROPERTY(QVariantList spiritChoices READ SpiritChoices CONSTANT)
  public:
    static constexpr int kMaxSeats = 4;
    static constexpr int kBaseLayout3p = 13;
    static constexpr int kBaseLayout4p = 14;
    static constexpr int kPowerCount = 11;  // none, then the ten

    explicit NewGame(MenuLogic* menu, QObject* parent = nullptr);

    // A name the save text can carry: not blank, and free of its separators.
    static bool IsAcceptableName(const QString& name);

    const Rules::GameInstance& Game() const { return game; }
    QVariantList Seats() const;
    int PlayerCount() const { return game.config.playerCount; }
    bool CanPlay() const { return PlayerCount() > 1; }
    bool CanAdd() const { return PlayerCount() < kMaxSeats; }
    bool Hints() const { return game.config.hintActive == 1; }
    void SetHint(bool on);
    int LayoutId() const { return game.config.boardLayoutId; }
    int DragonIndex() const;
    int SpiritIndex() const;
    QString CastlePicture() const;
    QString DragonPicture() const;
    QString SpiritPicture() const;
    QString PlayerCountPicture() const;
    QVariantList CastleChoices() const;
    QVariantList DragonChoices() const;
    QVariantList SpiritChoices() const;

    Q_INVOKABLE void addPlayer();
    Q_INVOKABLE void addComputer();
    Q_INVOKABLE void removeSeat(int index);
    Q_INVOKABLE void changeDifficulty(int index);
    // False, and the name unchanged, for a name that is refused.
    Q_INVOKABLE bool setName(int index, const QString& name);
    // The pickers step through their lists; each choice is remembered under its own key.
    // The castle picker offers only the castles made for the seats there are.
    Q_INVOKABLE void stepLayout(int step);
    Q_INVOKABLE void stepDragon(int step);
    Q_INVOKABLE void stepSpirit(int step);
    Q_INVOKABLE void chooseLayout(int layoutId);
    Q_INVOKABLE void chooseDragon(int listPosition);
    Q_INVOKABLE void chooseSpirit(int listPosition);
    // Writes the new save and leaves for the match.
    Q_INVOKABLE void start();

  signals:
    void changed();

  protected:
    // The castle that suits the seat count: the remembered one for two, the base ones beyond.
    void SetDefaultPlayerBoard();

    MenuLogic* menu;
    Rules::GameInstance game;

  private:
    int SlotEntry(int index) const;  // position in occupiedSlots of a human seat

    std::vector<int> freeSlots{1, 2, 3};
    std::vector<int> occupiedSlots{0};
};

}  // namespace Tav::Menus
