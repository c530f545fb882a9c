#pragma once
// Menus that are never shown in a menu bar: each is popped up at the mouse.
#include "platform/event.h"

#include <string>
#include <vector>

namespace platform {

class Form;
class MenuItem;

class Menu {
public:
    Menu(Form& form, const std::string& caption);
    const std::string& Caption() const { return caption_; }
    const std::vector<MenuItem*>& items() const { return items_; }
    void add(MenuItem* item) { items_.push_back(item); }
private:
    std::string caption_;
    std::vector<MenuItem*> items_;
};

class MenuItem {
public:
    MenuItem(Menu& menu, const std::string& caption);
    const std::string& Caption() const { return caption_; }
    bool Checked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }
    Event<> Click;
private:
    std::string caption_;
    bool checked_ = false;
};

} // namespace platform
