#pragma once
// Test hook: the texts a window draws, with what it takes to lay each out again as the
// window does, so that a test can see whether it fits.
#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

namespace platform {
class Form;
class Menu;
} // namespace platform

namespace platform::testing {

struct DrawnText {
    QString kind;    // "label", "command button", "check box", "option button", "frame", "menu item"
    QString text;
    QFont font;
    QRect shown;     // what the control shows, in its own pixels: ink outside it is cut off
    QRect layout;    // where the control lays the text out (beside an indicator, say)
    int flags = 0;   // alignment and text flags, word wrap among them
};

// The caption of every control of the window, shown or hidden.
std::vector<DrawnText> drawnTexts(const Form& form);
// The items of a pop-up menu, as the menu lays them out.
std::vector<DrawnText> drawnTexts(const Menu& menu);

struct ListRow {
    QString text;
    QRect given;     // the row as the list lays it out
    QSize asked;     // what the row's text, picture and indent need
    int listWidth;   // the width of the list's inside, at whose edge a long row is cut
};

// The rows of every list of the window.
std::vector<ListRow> listRows(const Form& form);

} // namespace platform::testing
