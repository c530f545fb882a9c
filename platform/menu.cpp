/*
 * Adds each item to its menu, which keeps a bare pointer to it.
 */
#include "platform/menu.h"

namespace platform {

Menu::Menu(Form& form, const std::string& caption) : caption_(caption) { (void)form; }

MenuItem::MenuItem(Menu& menu, const std::string& caption) : caption_(caption)
{
    menu.add(this);
}

} // namespace platform
