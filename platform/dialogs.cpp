/*
 * Answers questions and menu choices either from the person at the screen or from queues that a
 * test fills. MsgBox and PopupMenu check the active flag of one process-wide script on each call:
 * while it is set nothing is shown, the call is recorded and the next queued entry is used up;
 * otherwise a Qt box or menu runs modally. A scripted call returns at once, so its entry has to be
 * queued beforehand. makeBox serves both the real question and the brief showing that measures it,
 * so the two match.
 */
#include "platform/dialogs.h"

#include "platform/app.h"
#include "platform/fitted_message.h"
#include "platform/internal.h"
#include "platform/menu.h"
#include "platform/testing.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <deque>

namespace platform {

namespace {
struct Script {
    bool active = false;
    std::deque<int> answers;
    std::deque<std::string> choices;
    std::vector<testing::AskedBox> boxes;
    std::vector<std::string> menus;
};
Script& script()
{
    static Script s;
    return s;
}

// Also the answer when a script has run out. Styles other than the two listed give Ok, matching
// the lone OK button that makeBox gives them.
int escapeAnswer(int style)
{
    switch (style) {
    case msg::YesNoCancel: return msg::Cancel;
    case msg::YesNo: return msg::No;
    default: return msg::Ok;
    }
}

// The screen area that a box opened now appears on: where the pointer is.
QSize screenRoom()
{
    // Null when the pointer lies on no screen; the fixed size further down covers having no screen
    // at all.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(640, 480);
}

// The box with the prompt, shortened where it would not fit the screen, and the buttons of
// the style. Its Yes, No and Cancel buttons, or null.
struct BoxButtons {
    QAbstractButton* yes = nullptr;
    QAbstractButton* no = nullptr;
    QAbstractButton* cancel = nullptr;
};
BoxButtons makeBox(QMessageBox& box, const std::string& prompt, int style)
{
    box.setWindowTitle(internal::qs(app::Title()));
    // A file's name is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(internal::fittedMessage(internal::qs(prompt), box.font(), screenRoom()));
    BoxButtons buttons;
    if (style == msg::YesNoCancel || style == msg::YesNo) {
        buttons.yes = box.addButton(QMessageBox::Yes);
        buttons.no = box.addButton(QMessageBox::No);
        if (style == msg::YesNoCancel) {
            buttons.cancel = box.addButton(QMessageBox::Cancel);
            box.setEscapeButton(buttons.cancel);
        } else {
            // Escape then counts as a click on No, the answer that escapeAnswer gives for this
            // style.
            box.setEscapeButton(buttons.no);
        }
        box.setDefaultButton(static_cast<QPushButton*>(buttons.yes));
    } else {
        box.addButton(QMessageBox::Ok);
    }
    return buttons;
}

int askUser(const std::string& prompt, int style)
{
    QMessageBox box;
    const BoxButtons buttons = makeBox(box, prompt, style);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // The null test matters: an OK-only box leaves all three fields null, so a null click would
    // otherwise equal buttons.yes and be returned as Yes.
    if (clicked && clicked == buttons.yes)
        return msg::Yes;
    if (clicked && clicked == buttons.no)
        return msg::No;
    if (clicked && clicked == buttons.cancel)
        return msg::Cancel;
    return clicked ? msg::Ok : escapeAnswer(style);
}

// Only finds the item. PopupMenu runs its Click after this popup is destroyed.
MenuItem* chooseFromUser(Menu& menu)
{
    QMenu popup;
    std::vector<std::pair<QAction*, MenuItem*>> actions;
    for (MenuItem* item : menu.items()) {
        QAction* action = popup.addAction(internal::qs(item->Caption()));
        // Clicking a ticked entry toggles this temporary action, not the MenuItem.
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        actions.emplace_back(action, item);
    }
    QAction* chosen = popup.exec(QCursor::pos());
    for (auto& [action, item] : actions)
        if (action == chosen)
            return item;
    return nullptr;
}

MenuItem* chooseFromScript(Menu& menu)
{
    Script& s = script();
    s.menus.push_back(menu.Caption());
    if (s.choices.empty())
        return nullptr;
    const std::string caption = s.choices.front();
    // Used up even if no caption matches, which then counts as a dismissal; of items with equal
    // captions the first wins.
    s.choices.pop_front();
    for (MenuItem* item : menu.items())
        if (item->Caption() == caption)
            return item;
    return nullptr;
}
} // namespace

int MsgBox(const std::string& prompt, int style)
{
    Script& s = script();
    if (!s.active)
        return askUser(prompt, style);
    // The prompt is recorded in full, before any shortening to the screen.
    s.boxes.push_back({prompt, style, app::Title()});
    if (s.answers.empty())
        return escapeAnswer(style);
    const int answer = s.answers.front();
    s.answers.pop_front();
    return answer;
}

void PopupMenu(Menu& menu)
{
    // The choice has left the queue by the time Click runs, so a handler that opens another box or
    // menu takes the entries after it.
    MenuItem* chosen = script().active ? chooseFromScript(menu) : chooseFromUser(menu);
    if (chosen)
        chosen->Click();
}

namespace testing {

// Starts from an empty script, dropping whatever an earlier one left. The state is shared, so the
// end of either of two overlapping objects ends scripting for both.
DialogScript::DialogScript()
{
    script() = Script{};
    script().active = true;
}
DialogScript::~DialogScript() { script() = Script{}; }
void DialogScript::answer(int a) { script().answers.push_back(a); }
void DialogScript::choose(const std::string& caption) { script().choices.push_back(caption); }
void DialogScript::dismiss() { script().choices.push_back(""); }
const std::vector<AskedBox>& DialogScript::boxes() const { return script().boxes; }
const std::vector<std::string>& DialogScript::menus() const { return script().menus; }

ShownBox showBoxBriefly(const std::string& prompt, int style)
{
    QMessageBox box;
    makeBox(box, prompt, style);
    // Unlike exec, show returns without waiting for an answer. The script is not consulted.
    box.show();
    ShownBox shown;
    shown.text = internal::ss(box.text());
    shown.box = {box.x(), box.y(), box.width(), box.height()};
    const QSize room = screenRoom();
    shown.screenWidth = room.width();
    shown.screenHeight = room.height();
    for (QAbstractButton* button : box.buttons()) {
        // Buttons are nested inside the box, so their own positions are relative to an inner
        // parent; mapTo makes them relative to the box.
        const QPoint at = button->mapTo(&box, QPoint(0, 0));
        shown.buttons.push_back({at.x(), at.y(), button->width(), button->height()});
    }
    box.hide();
    return shown;
}

} // namespace testing
} // namespace platform
