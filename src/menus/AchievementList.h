#pragma once

#include <QObject>
#include <QVariantList>

namespace Tav::Menus {

class MenuLogic;

// The achievements page: every achievement with its badge, its progress and whether it is won.
class AchievementList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)
    Q_PROPERTY(int doneCount READ DoneCount NOTIFY changed)
  public:
    explicit AchievementList(MenuLogic* menu, QObject* parent = nullptr);

    QVariantList Rows() const;
    int DoneCount() const;

  signals:
    void changed();

  private:
    MenuLogic* menu;
};

}  // namespace Tav::Menus
