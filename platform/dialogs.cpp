/*
 * Shows message boxes and pop-up menus, either to the user through Qt or against queued answers
 * when a DialogScript is alive. One static Script holds the switch, the queued answers and the
 * record of what was asked. MsgBox and PopupMenu look at that switch on entry and then take one of
 * the two routes, so their callers see no difference. A queue that runs dry behaves as if the user
 * had closed the box or the menu.
 */
#include "platform/dialogs.h"

#include "platform/app.h"
#include "platform/internal.h"
#include "platform/menu.h"
#include "platform/testing.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <deque>

namespace platform {

namespace {
// Answers and choices are taken from the front as boxes and menus come up; boxes and menus only
// grow, so they keep the order of asking.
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

// What closing a box without pressing a button counts as: Cancel (2) for YesNoCancel, No (7) for
// YesNo, Ok (1) for the rest. The scripted route uses it too when no answer is queued.
int escapeAnswer(int style)
{
    switch (style) {
    case msg::YesNoCancel: return msg::Cancel;
    case msg::YesNo: return msg::No;
    default: return msg::Ok;
    }
}

int askUser(const std::string& prompt, int style)
{
    QMessageBox box(QMessageBox::NoIcon, internal::qs(app::Title()), internal::qs(prompt));
    QAbstractButton* yes = nullptr;
    QAbstractButton* no = nullptr;
    QAbstractButton* cancel = nullptr;
    if (style == msg::YesNoCancel || style == msg::YesNo) {
        yes = box.addButton(QMessageBox::Yes);
        no = box.addButton(QMessageBox::No);
        if (style == msg::YesNoCancel) {
            cancel = box.addButton(QMessageBox::Cancel);
            // Escape and the window's close button press this one, so they agree with
            // escapeAnswer.
            box.setEscapeButton(cancel);
        } else {
            box.setEscapeButton(no);
        }
        box.setDefaultButton(static_cast<QPushButton*>(yes));
    } else {
        box.addButton(QMessageBox::Ok);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // The null test matters: in a plain Ok box yes, no and cancel are all null, and a null click
    // would otherwise compare equal to yes.
    if (clicked && clicked == yes)
        return msg::Yes;
    if (clicked && clicked == no)
        return msg::No;
    if (clicked && clicked == cancel)
        return msg::Cancel;
    return clicked ? msg::Ok : escapeAnswer(style);
}

MenuItem* chooseFromUser(Menu& menu)
{
    QMenu popup;
    std::vector<std::pair<QAction*, MenuItem*>> actions;
    for (MenuItem* item : menu.items()) {
        QAction* action = popup.addAction(internal::qs(item->Caption()));
        // An unchecked item is not made checkable, so it shows no empty check mark.
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        actions.emplace_back(action, item);
    }
    QAction* chosen = popup.exec(QCursor::pos());
    // A dismissed menu gives a null action, which equals none of those gathered, so the loop falls
    // through to null.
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
    // One queued caption is used up per menu, whether or not an item carries it.
    const std::string caption = s.choices.front();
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
    // Recorded before the answer is looked up, so a box that no answer was queued for is still on
    // record.
    s.boxes.push_back({prompt, style, app::Title()});
    if (s.answers.empty())
        return escapeAnswer(style);
    const int answer = s.answers.front();
    s.answers.pop_front();
    return answer;
}

void PopupMenu(Menu& menu)
{
    // The item's handling starts after the menu has closed and its QMenu is gone, so it is free to
    // open a box or another menu.
    MenuItem* chosen = script().active ? chooseFromScript(menu) : chooseFromUser(menu);
    if (chosen)
        chosen->Click();
}

namespace testing {

DialogScript::DialogScript()
{
    // Starts from a clean record. The state is shared, so a second script made while one is alive
    // would wipe the first one's queues.
    script() = Script{};
    script().active = true;
}
DialogScript::~DialogScript() { script() = Script{}; }
void DialogScript::answer(int a) { script().answers.push_back(a); }
void DialogScript::choose(const std::string& caption) { script().choices.push_back(caption); }
// Stands in the same queue as choose, so the order of the calls decides which menu is dismissed.
void DialogScript::dismiss() { script().choices.push_back(""); }
// Refers to the live record: it grows with later boxes and is emptied when the script ends.
const std::vector<AskedBox>& DialogScript::boxes() const { return script().boxes; }
const std::vector<std::string>& DialogScript::menus() const { return script().menus; }

} // namespace testing
} // namespace platform
