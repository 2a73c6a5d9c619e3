#pragma once

namespace Tav::Menus {

// Gives the menu pages with logic of their own their controllers.
void RegisterMenuPages();

}  // namespace Tav::Menus
