#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace Tav::Menus {

class MenuLogic;

// The home page's dragon: one of the nine busts, drawn at random at every visit.
class HomeDragon : public QObject {
    Q_OBJECT
    Q_PROPERTY(int dragon READ Dragon NOTIFY placed)
  public:
    static constexpr int kBusts = 9;

    explicit HomeDragon(MenuLogic& menu, QObject* parent = nullptr);

    // The page hands over the slot once it is built; the bust comes a frame later, with the page
    // already on screen.
    Q_INVOKABLE void place(QQuickItem* slot);
    int Dragon() const { return dragon; }

  signals:
    void placed();

  private:
    QPointer<MenuLogic> menu;
    int dragon = -1;
};

}  // namespace Tav::Menus
