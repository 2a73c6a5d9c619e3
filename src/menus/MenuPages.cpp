#include "menus/MenuPages.h"

#include "menus/MenuLogic.h"
#include "menus/Options.h"

namespace Tav::Menus {

void RegisterMenuPages() {
    MenuLogic::RegisterPageController(QStringLiteral("Options"),
                                      [](MenuLogic& menu) -> QObject* { return new Options(&menu); });
}

}  // namespace Tav::Menus
