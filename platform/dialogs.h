#pragma once
// Message boxes and pop-up menus, through one service that tests script.
#include <string>

namespace platform {

// Message box styles and answers, kept as the program's numbers.
namespace msg {
constexpr int OkOnly = 0;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace msg

// Shows a modal message box titled with the application title; returns the answer.
int MsgBox(const std::string& prompt, int style = msg::OkOnly);

class Menu;
// Pops up a menu at the mouse pointer, modal; a chosen item runs its Click handling,
// dismissing the menu runs nothing.
void PopupMenu(Menu& menu);

} // namespace platform
