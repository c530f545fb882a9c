/*
 * Reports where captions and list rows are laid out, by putting to each widget's own style the
 * questions that painting puts to it. For a window, windowsOwn finds the widgets of each kind and
 * a style option filled from the widget yields the rectangle for its text; for a menu, a temporary
 * QMenu is built and measured without being shown. Results are values in pixels of the widget,
 * menu or list viewport concerned, so they stay usable after the widgets are gone.
 */
#include "platform/drawn_texts.h"

#include "platform/form.h"
#include "platform/internal.h"
#include "platform/menu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace platform::testing {

namespace {

// The widgets of the window itself, not of its pop-ups (a drive list's open list, say).
template <class W>
QList<W*> windowsOwn(const Form& form)
{
    // findChildren descends into child pop-ups too; for those window() gives the pop-up, so the
    // comparison leaves them out.
    QList<W*> own;
    for (W* w : form.window()->findChildren<W*>())
        if (w->window() == form.window())
            own.push_back(w);
    return own;
}

// The style measures from the option, not from the button, so text and icon have to be copied in
// after initFrom, which sets only general state such as rectangle, palette and font metrics.
template <class Button>
QStyleOptionButton buttonOption(const Button* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    return opt;
}

// With the mnemonic flag "&Open" is measured as "Open", its "&" turned into an underline. No wrap
// flag: these texts stay on one line.
constexpr int lineFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;

void addButtons(const Form& form, std::vector<DrawnText>& texts)
{
    for (const QPushButton* b : windowsOwn<QPushButton>(form)) {
        const QStyleOptionButton opt = buttonOption(b);
        texts.push_back({"command button", b->text(), b->font(), b->rect(),
                         b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b),
                         Qt::AlignCenter | Qt::TextShowMnemonic});
    }
    for (const QCheckBox* b : windowsOwn<QCheckBox>(form)) {
        const QStyleOptionButton opt = buttonOption(b);
        // The contents rectangle leaves out the indicator, so the text has less room than the
        // whole button shows.
        texts.push_back({"check box", b->text(), b->font(), b->rect(),
                         b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b),
                         lineFlags});
    }
    for (const QRadioButton* b : windowsOwn<QRadioButton>(form)) {
        const QStyleOptionButton opt = buttonOption(b);
        texts.push_back({"option button", b->text(), b->font(), b->rect(),
                         b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b),
                         lineFlags});
    }
}

} // namespace

std::vector<DrawnText> drawnTexts(const Form& form)
{
    std::vector<DrawnText> texts;
    for (const QLabel* l : windowsOwn<QLabel>(form)) {
        if (l->text().isEmpty())
            continue;   // a picture
        // With this flag a long text grows in height instead of width when it is laid out again.
        const int wrap = l->wordWrap() ? int(Qt::TextWordWrap) : 0;
        texts.push_back({"label", l->text(), l->font(), l->rect(), l->contentsRect(),
                         int(l->alignment()) | wrap});
    }
    addButtons(form, texts);
    for (const QGroupBox* g : windowsOwn<QGroupBox>(form)) {
        // The title's rectangle depends on its text, alignment and the parts named in subControls,
        // so all are set before the style is asked.
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.lineWidth = 1;
        const QRect label =
            g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        texts.push_back({"frame", g->title(), g->font(), g->rect(), label,
                         int(g->alignment()) | Qt::AlignVCenter | Qt::TextShowMnemonic});
    }
    // Texts with nothing to show take no room.
    std::erase_if(texts, [](const DrawnText& t) { return t.text.isEmpty(); });
    return texts;
}

std::vector<DrawnText> drawnTexts(const Menu& menu)
{
    QMenu popup;
    std::vector<DrawnText> texts;
    for (const MenuItem* item : menu.items()) {
        QAction* action = popup.addAction(internal::qs(item->Caption()));
        // Every item is made checkable so that the menu reserves room for check marks, whether or
        // not an item is ticked.
        action->setCheckable(true);
    }
    // Polishing applies the style's font and adjustSize then fits the menu to its items; since it
    // is never shown, both have to be asked for here.
    popup.ensurePolished();
    popup.adjustSize();
    for (QAction* action : popup.actions()) {
        // The menu sizes itself to its texts: this sees that none is wider than its item.
        const QRect item = popup.actionGeometry(action);
        texts.push_back({"menu item", action->text(), popup.font(), item, item, lineFlags});
    }
    return texts;
}

std::vector<ListRow> listRows(const Form& form)
{
    std::vector<ListRow> rows;
    for (const QListView* view : windowsOwn<QListView>(form)) {
        const QAbstractItemModel* model = view->model();
        // A view builds its own item option in a protected method, so the same values are gathered
        // here by hand. initFrom does not set the font of an item option, hence the lines after
        // it.
        QStyleOptionViewItem opt;
        opt.initFrom(view);
        opt.font = view->font();
        opt.fontMetrics = QFontMetrics(opt.font);
        const int small = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
        // A view without an icon size of its own uses the style's small icon: a metric of 16 gives
        // 16 by 16.
        opt.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(small, small);
        opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        opt.textElideMode = view->textElideMode();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, view->modelColumn());
            // The given rectangle is relative to the viewport and shifts with scrolling. The asked
            // size comes from the delegate independently: 180 asked in a list 150 wide means that
            // 30 pixels do not fit.
            rows.push_back({index.data().toString(), view->visualRect(index),
                            view->itemDelegateForIndex(index)->sizeHint(opt, index),
                            view->viewport()->width()});
        }
    }
    return rows;
}

} // namespace platform::testing
