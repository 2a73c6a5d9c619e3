#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace Tav::Menus {
class MenuLogic;
}

namespace Tav::Lobby {

class OnlineAccess;

// The online avatar picker: two pages of fifteen. A tap chooses at once: the choice is stored,
// shown in the lobby header and sent to the backend; a failed send keeps it here and says so.
class OnlineAvatarPicker : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList avatars READ Avatars NOTIFY changed)
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY changed)
    Q_PROPERTY(int selected READ Selected NOTIFY changed)
    Q_PROPERTY(QString pageLabel READ PageLabel NOTIFY changed)
  public:
    static constexpr char kPageId[] = "OnlineAvatar";
    static constexpr int kPageCount = 2;
    static constexpr int kPageSize = 15;

    OnlineAvatarPicker(Menus::MenuLogic& menu, OnlineAccess& access, QObject* parent = nullptr);

    QVariantList Avatars() const;
    int CurrentPage() const { return currentPage; }
    int Selected() const;
    QString PageLabel() const;

    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void close();

  signals:
    void changed();

  private:
    Menus::MenuLogic& menu;
    OnlineAccess& access;
    QString under;  // the page this one opened over, to go back to
    int currentPage = 0;
};

}  // namespace Tav::Lobby
