#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "online/OnlineError.h"

namespace Tav::Menus {
class MenuLogic;
}

namespace Tav::Lobby {

class OnlineAccess;

// The rating table, nine rows a page, with the player's own row above them. A row offers a friend
// request to anyone who is not yet a friend or asked; friends are told apart by id, not by name.
class Leaderboard : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)
    Q_PROPERTY(QVariantMap ownRow READ OwnRow NOTIFY changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)
    Q_PROPERTY(bool unranked READ Unranked NOTIFY changed)
    Q_PROPERTY(bool canPrevious READ CanPrevious NOTIFY changed)
    Q_PROPERTY(bool canNext READ CanNext NOTIFY changed)
    Q_PROPERTY(bool canOwnPage READ CanOwnPage NOTIFY changed)
    Q_PROPERTY(QString pageLabel READ PageLabel NOTIFY changed)
    // The last failure, localized; the page stays usable and the rows stay as they were.
    Q_PROPERTY(QString error READ Error NOTIFY changed)
    // A friend request has been sent: the rows are being fetched again.
    Q_PROPERTY(QString notice READ Notice NOTIFY changed)
  public:
    static constexpr char kPageId[] = "Leaderboard";
    static constexpr int kRowsPerPage = 9;

    Leaderboard(Menus::MenuLogic& menu, OnlineAccess& access, QObject* parent = nullptr);

    QVariantList Rows() const;
    QVariantMap OwnRow() const;
    bool Loading() const { return loading; }
    bool Unranked() const;
    bool CanPrevious() const;
    bool CanNext() const;
    bool CanOwnPage() const;
    QString PageLabel() const;
    QString Error() const { return error; }
    QString Notice() const { return notice; }

    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void ownPage();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void addFriend(int row);
    Q_INVOKABLE void close();

  signals:
    void changed();

  private:
    void FetchFriendsThenBoard();
    void FetchBoard();
    void ShowPage(int index);
    void Failed(const Online::OnlineError& failure);
    int OwnPageIndex() const;

    Menus::MenuLogic& menu;
    OnlineAccess& access;
    QSet<QString> knownIds;  // friends and requests either way: no button for them
    bool loading = true;
    bool fetched = false;
    QString error;
    QString notice;
};

}  // namespace Tav::Lobby
