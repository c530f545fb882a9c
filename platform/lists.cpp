#include "platform/lists.h"

#include "platform/case_folding.h"
#include "platform/error.h"
#include "platform/fs.h"
#include "platform/internal.h"
#include "platform/name_filter.h"
#include "platform/volumes.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>
#include <optional>

namespace platform {

namespace {

using internal::qs;

constexpr int LevelRole = Qt::UserRole + 1;

// A name as a row shows it: a control character (a newline in a file name) would break the
// row in two, so it shows as a replacement mark. List() still gives the name as it is.
QString shownText(const std::string& text)
{
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (QChar& c : shown) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QChar(QChar::ReplacementCharacter);
    }
    return shown;
}

// ---- rows ------------------------------------------------------------------------------

// The rows of a list, kept as they are and turned into Qt's text only for the rows that are
// drawn, so that a folder of many files lists quickly.
class RowsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : count();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= count() || role != Qt::DisplayRole)
            return {};
        return shownText(texts_[index.row()]);
    }

    int count() const { return static_cast<int>(texts_.size()); }
    const std::string& text(int row) const { return texts_[row]; }
    void setRows(std::vector<std::string> texts)
    {
        beginResetModel();
        texts_ = std::move(texts);
        endResetModel();
    }
    void append(const std::string& text)
    {
        beginInsertRows({}, count(), count());
        texts_.push_back(text);
        endInsertRows();
    }

private:
    std::vector<std::string> texts_;
};

// The folder list's rows: the open folders (the path and its ancestors) first, then the
// path's subfolders, each with its depth below "/".
class FolderRowsModel : public RowsModel {
public:
    FolderRowsModel(QObject* parent, QIcon open, QIcon closed)
        : RowsModel(parent), open_(std::move(open)), closed_(std::move(closed))
    {
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= count())
            return {};
        if (role == Qt::DecorationRole)
            return index.row() < openRows_ ? open_ : closed_;
        if (role == LevelRole)
            return levels_[index.row()];
        return RowsModel::data(index, role);
    }
    void setFolders(std::vector<std::string> names, std::vector<int> levels, int openRows)
    {
        levels_ = std::move(levels);
        openRows_ = openRows;
        setRows(std::move(names));
    }

private:
    QIcon open_;
    QIcon closed_;
    std::vector<int> levels_;
    int openRows_ = 0;
};

// Draws each row moved right by one step per level.
class IndentingDelegate : public QStyledItemDelegate {
public:
    IndentingDelegate(QObject* parent, int step) : QStyledItemDelegate(parent), step_(step) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(option.rect.left() + indentOf(index));
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += indentOf(index);
        return size;
    }

private:
    int indentOf(const QModelIndex& index) const { return index.data(LevelRole).toInt() * step_; }
    int step_;
};

// A list view and its rows, of which one or none is selected. Only the control changes the
// selection; anything else that would (the view's own handling) is put back.
class RowView {
public:
    RowView(QListView* view, RowsModel* model) : view_(view), model_(model)
    {
        view->setModel(model);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, &context_,
                         [this] {
                             if (!writing_)
                                 show(selected_, false);
                         });
    }

    QListView* view() const { return view_; }
    const RowsModel& model() const { return *model_; }
    int count() const { return model_->count(); }
    const std::string& text(int row) const { return model_->text(row); }
    // The text of a row, "" outside the list.
    std::string textOrNothing(int row) const
    {
        return row >= 0 && row < count() ? text(row) : std::string();
    }
    int selected() const { return selected_; }
    std::string selectedText() const { return textOrNothing(selected_); }

    void select(int row)
    {
        selected_ = row;
        show(row, true);
    }
    // New rows, none selected: fill puts them into the model.
    template <class Fill>
    void replaceRows(Fill fill)
    {
        Writing writing(writing_);
        fill();
        selected_ = -1;
    }
    void append(const std::string& text)
    {
        Writing writing(writing_);
        model_->append(text);
    }

private:
    struct Writing {
        explicit Writing(bool& flag) : flag_(flag), was_(flag) { flag = true; }
        ~Writing() { flag_ = was_; }
        bool& flag_;
        bool was_;
    };

    void show(int row, bool scroll)
    {
        Writing writing(writing_);
        QItemSelectionModel* selection = view_->selectionModel();
        if (row < 0) {
            selection->clear();
            return;
        }
        const QModelIndex index = model_->index(row);
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        if (scroll)
            view_->scrollTo(index);
    }

    QListView* view_;
    RowsModel* model_;
    QObject context_;   // ends the connections when the control goes, before its widget
    int selected_ = -1;
    bool writing_ = false;
};

// Writes a ListIndex: selects and runs Click, also when the entry was already selected;
// -1 selects nothing and runs nothing.
void writeListIndex(RowView& rows, int index, const Event<>& click)
{
    if (index == -1) {
        rows.select(-1);
        return;
    }
    if (index < 0 || index >= rows.count()) {
        const int count = rows.count();
        throw Error("The list index " + std::to_string(index) + " is outside the list, which " +
                    (count == 0 ? std::string("is empty.")
                                : "has " + std::to_string(count) + " entries (0 to " +
                                      std::to_string(count - 1) + ")."));
    }
    rows.select(index);
    click();
}

// The user's mouse and keys on a list, handed to the control's own roads: choosing a row
// (a left press, a key that moves) and opening one (a double click, Enter). Right and
// middle presses are the control's MouseDown alone.
class ListInput : public QObject {
public:
    using RowHandler = std::function<void(int row)>;
    ListInput(RowView& rows, RowHandler choose, RowHandler open = {})
        : rows_(rows), choose_(std::move(choose)), open_(std::move(open))
    {
        // Installed before the control's own press handling, which therefore runs first.
        rows.view()->installEventFilter(this);
        rows.view()->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QListView* view = rows_.view();
        if (!view->isEnabled())
            return false;   // only the user is kept out of a disabled list; Qt does that
        if (watched == view->viewport())
            return mouse(event);
        if (watched == view && event->type() == QEvent::KeyPress)
            return key(static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    bool mouse(QEvent* anyEvent)
    {
        const QEvent::Type type = anyEvent->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        const auto* event = static_cast<QMouseEvent*>(anyEvent);
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            if (event->button() != Qt::LeftButton)
                return false;
            const QModelIndex index = rows_.view()->indexAt(event->position().toPoint());
            if (!index.isValid())
                return true;
            const int row = index.row();
            if (type == QEvent::MouseButtonPress || row != rows_.selected())
                choose_(row);
            if (type == QEvent::MouseButtonDblClick && open_)
                open_(row);
            return true;
        }
        case QEvent::MouseButtonRelease:
            return event->button() == Qt::LeftButton;
        case QEvent::MouseMove:
            // No selecting by dragging: only presses choose.
            return (event->buttons() & Qt::LeftButton) != 0;
        default:
            return false;
        }
    }

    bool key(QKeyEvent* event)
    {
        const int count = rows_.count();
        const int current = rows_.selected();
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!open_)
                return false;
            if (current >= 0)
                open_(current);
            return true;
        }
        const std::optional<int> target = rowForKey(*event, current, count);
        if (!target)
            return false;
        if (count > 0 && *target >= 0 && *target != current)
            choose_(*target);
        return true;
    }

    // The row a key moves to (-1: none); nothing when the key is not one the list takes.
    std::optional<int> rowForKey(const QKeyEvent& event, int current, int count) const
    {
        switch (event.key()) {
        case Qt::Key_Up: return std::max(current - 1, 0);
        case Qt::Key_Down: return std::min(current + 1, count - 1);
        case Qt::Key_PageUp: return std::max(current - pageRows(), 0);
        case Qt::Key_PageDown: return std::min(std::max(current, 0) + pageRows(), count - 1);
        case Qt::Key_Home: return 0;
        case Qt::Key_End: return count - 1;
        default: break;
        }
        const QString typed = event.text();
        const bool plainKey =
            !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (!plainKey || typed.isEmpty() || !typed.front().isPrint())
            return std::nullopt;
        return rowStartingWith(typed.toStdString(), current);
    }

    int pageRows() const
    {
        const QListView* view = rows_.view();
        const int rowHeight = rows_.count() > 0 ? view->sizeHintForRow(0) : 0;
        return std::max(1, view->viewport()->height() / std::max(1, rowHeight));
    }

    // The next row after the current one whose text starts with what was typed, letter case
    // ignored; -1 when none does.
    int rowStartingWith(const std::string& typed, int current) const
    {
        const std::string wanted = fs::foldedName(typed);
        const int count = rows_.count();
        for (int step = 1; step <= count; ++step) {
            const int row = (current + step) % count;
            if (fs::foldedName(rows_.text(row)).compare(0, wanted.size(), wanted) == 0)
                return row;
        }
        return -1;
    }

    RowView& rows_;
    RowHandler choose_;
    RowHandler open_;
};

QListView* newListView(Container& parent)
{
    auto* view = new QListView(parent.childHolder());
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return view;
}

// The rows of a file list or a list box: the user chooses one through the control's own
// ListIndex write, so that a click runs just what a write from code runs.
struct IndexedRows {
    IndexedRows(Container& parent, std::function<void(int)> writeListIndex)
        : view(newListView(parent)), model(new RowsModel(view)), rows(view, model),
          input(rows, [write = std::move(writeListIndex)](int row) {
              dispatchUserEvent([&] { write(row); });
          })
    {
        // One row height for all, so that a long list lays out at once.
        view->setUniformItemSizes(true);
    }
    QListView* view;
    RowsModel* model;
    RowView rows;
    ListInput input;
};

std::string entryAt(const std::vector<std::string>& entries, int index)
{
    return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index]
                                                                  : std::string();
}

// ---- volumes ---------------------------------------------------------------------------

// A combo box that reads the volumes again each time it opens: a disc may have come since.
class VolumeCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;

protected:
    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

} // namespace

// ---- DriveList -------------------------------------------------------------------------

struct DriveList::Impl {
    VolumeCombo* combo = nullptr;
    std::vector<std::string> volumes;
    std::string selected;
    QObject context;   // ends the combo's connections when the control goes

    bool listed(const std::string& volume) const
    {
        return std::find(volumes.begin(), volumes.end(), volume) != volumes.end();
    }
    void showSelected()
    {
        const QSignalBlocker quiet(combo);
        const auto at = std::find(volumes.begin(), volumes.end(), selected);
        combo->setCurrentIndex(at == volumes.end() ? -1 : static_cast<int>(at - volumes.begin()));
    }
    void readVolumes() { showVolumes(fs::volumes()); }
    // The selected volume stays listed even once it is gone, so that the list shows it.
    void showVolumes(std::vector<std::string> mounted)
    {
        volumes = std::move(mounted);
        if (!listed(selected))
            volumes.push_back(selected);
        const QSignalBlocker quiet(combo);
        combo->clear();
        const QIcon icon = internal::styleIcon(QStyle::SP_DriveHDIcon);
        for (const auto& volume : volumes)
            combo->addItem(icon, qs(volume));
        showSelected();
    }
};

DriveList::DriveList(Container& parent, const Rect& place)
    : Control(parent, place), d(std::make_unique<Impl>())
{
    d->combo = new VolumeCombo(parent.childHolder());
    std::vector<std::string> mounted = fs::volumes();
    d->selected = fs::volumeOf(fs::currentFolder(), mounted);
    d->showVolumes(std::move(mounted));
    d->combo->beforePopup = [this] { d->readVolumes(); };
    QObject::connect(d->combo, &QComboBox::activated, &d->context, [this](int index) {
        const std::string chosen = entryAt(d->volumes, index);
        if (chosen.empty())
            return;
        dispatchUserEvent([&] {
            const auto mounted = fs::volumes();
            if (std::find(mounted.begin(), mounted.end(), chosen) == mounted.end()) {
                d->readVolumes();
                throw Error("The volume \"" + chosen + "\" is not mounted any more.");
            }
            setDrive(chosen);
        });
        d->showSelected();
    });
    attach(d->combo);
    swallowOtherButtons(true);
}

DriveList::~DriveList() { d->combo->beforePopup = nullptr; }

std::string DriveList::Drive() const
{
    const std::string here = fs::currentFolder();
    return fs::volumeOf(here) == d->selected ? here : d->selected;
}

void DriveList::setDrive(const std::string& path)
{
    if (path.empty())
        throw Error("No drive is given: name a drive by any path on it.");
    std::vector<std::string> mounted = fs::volumes();   // the volume may be new since
    const std::string volume = fs::volumeOf(path, mounted);
    if (volume == d->selected)
        return;
    d->selected = volume;
    d->showVolumes(std::move(mounted));
    Change();
}

int DriveList::ListCount() const { return static_cast<int>(d->volumes.size()); }

std::string DriveList::List(int index) const { return entryAt(d->volumes, index); }

// ---- DirList ---------------------------------------------------------------------------

struct DirList::Impl {
    // A click points at a folder; a double click or Enter opens it.
    Impl(Container& parent, std::function<void(const std::string&)> open)
        : view(newListView(parent)),
          model(new FolderRowsModel(view, internal::styleIcon(QStyle::SP_DirOpenIcon),
                                    internal::styleIcon(QStyle::SP_DirIcon))),
          rows(view, model),
          input(
              rows, [this](int row) { rows.select(row); },
              [this, open = std::move(open)](int row) { open(std::string(paths[row])); })
    {
        const int step = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
        view->setItemDelegate(new IndentingDelegate(view, step));
    }
    QListView* view;
    FolderRowsModel* model;
    RowView rows;
    ListInput input;
    std::string path;
    std::vector<std::string> paths;   // the full path of each row

    // The folder and its ancestors from "/" down, then its subfolders one level deeper;
    // the folder itself is highlighted.
    void show(const std::string& folder, const std::vector<std::string>& subfolders)
    {
        std::vector<std::string> names = {"/"};
        std::vector<int> levels = {0};
        paths = {"/"};
        if (folder != "/") {
            std::string::size_type slash = 0;
            do {
                slash = folder.find('/', slash + 1);
                const std::string upTo = folder.substr(0, slash);
                names.push_back(fs::nameOf(upTo));
                levels.push_back(static_cast<int>(levels.size()));
                paths.push_back(upTo);
            } while (slash != std::string::npos);
        }
        const int open = static_cast<int>(names.size());
        for (const auto& name : subfolders) {
            names.push_back(name);
            levels.push_back(open);
            paths.push_back(fs::join(folder, name));
        }
        path = folder;
        rows.replaceRows([&] { model->setFolders(std::move(names), std::move(levels), open); });
        rows.select(open - 1);
    }
};

DirList::DirList(Container& parent, const Rect& place)
    : Control(parent, place), d(std::make_unique<Impl>(parent, [this](const std::string& folder) {
          dispatchUserEvent([this, folder] { setPath(folder); });
      }))
{
    attach(d->view, d->view->viewport());
    swallowOtherButtons(true);

    const std::string start = fs::currentFolder();
    try {
        d->show(start, fs::listSubfolders(start));
    } catch (const Error&) {
        d->show(start, {});   // the ancestors still lead somewhere readable
    }
}

DirList::~DirList() = default;

std::string DirList::Path() const { return d->path; }

void DirList::setPath(const std::string& path)
{
    const std::string target = fs::absolute(path, d->path);
    if (target.empty())
        throw Error("No folder is given.");
    if (target == d->path)
        return;
    d->show(target, fs::listSubfolders(target));
    Change();
}

void DirList::Refresh() { d->show(d->path, fs::listSubfolders(d->path)); }

int DirList::ListCount() const { return d->rows.count(); }

std::string DirList::List(int index) const { return entryAt(d->paths, index); }

// ---- FileList --------------------------------------------------------------------------

struct FileList::Impl {
    Impl(Container& parent, std::function<void(int)> writeListIndex)
        : list(parent, std::move(writeListIndex))
    {
    }
    IndexedRows list;
    std::string path;
    std::string pattern = "*.*";
    bool literal = false;   // the pattern is one name written to FileName

    // Lists a folder under a filter; nothing changes when it cannot be read.
    void show(const std::string& folder, const std::string& filter, bool literalName)
    {
        auto files = fs::listFiles(folder, literalName ? fs::NameFilter::literal(filter)
                                                       : fs::NameFilter::wildcards(filter));
        path = folder;
        pattern = filter;
        literal = literalName;
        list.rows.replaceRows([&] { list.model->setRows(std::move(files)); });
    }
};

FileList::FileList(Container& parent, const Rect& place)
    : Control(parent, place),
      d(std::make_unique<Impl>(parent, [this](int row) { setListIndex(row); }))
{
    attach(d->list.view, d->list.view->viewport());
    swallowOtherButtons(true);

    d->path = fs::currentFolder();
    try {
        d->show(d->path, d->pattern, false);
    } catch (const Error&) {
        // An unreadable start folder shows an empty list.
    }
}

FileList::~FileList() = default;

std::string FileList::Pattern() const { return d->pattern; }

void FileList::setPattern(const std::string& pattern) { d->show(d->path, pattern, false); }

std::string FileList::FileName() const { return d->list.rows.selectedText(); }

void FileList::setFileName(const std::string& nameOrFolder)
{
    const bool hasFolderPart = nameOrFolder.find('/') != std::string::npos ||
                               nameOrFolder == "." || nameOrFolder == "..";
    if (!hasFolderPart) {
        d->show(d->path, nameOrFolder, true);
        return;
    }
    const std::string full = fs::absolute(nameOrFolder, d->path);
    if (nameOrFolder.back() == '/' || IsFolder(full)) {
        setPath(full);
        return;
    }
    // A file's full path: its folder, showing just that file.
    d->show(fs::folderOf(full), fs::nameOf(full), true);
}

std::string FileList::Path() const { return d->path; }

void FileList::setPath(const std::string& folder)
{
    const std::string target = fs::absolute(folder, d->path);
    if (target.empty())
        throw Error("No folder is given.");
    if (target == d->path)
        return;
    d->show(target, d->pattern, d->literal);
}

int FileList::ListCount() const { return d->list.rows.count(); }
int FileList::ListIndex() const { return d->list.rows.selected(); }
void FileList::setListIndex(int index) { writeListIndex(d->list.rows, index, Click); }
std::string FileList::List(int index) const { return d->list.rows.textOrNothing(index); }
void FileList::Refresh() { d->show(d->path, d->pattern, d->literal); }

// ---- ListBox ---------------------------------------------------------------------------

struct ListBox::Impl {
    Impl(Container& parent, std::function<void(int)> writeListIndex)
        : list(parent, std::move(writeListIndex))
    {
    }
    IndexedRows list;
};

ListBox::ListBox(Container& parent, const Rect& place)
    : Control(parent, place),
      d(std::make_unique<Impl>(parent, [this](int row) { setListIndex(row); }))
{
    attach(d->list.view, d->list.view->viewport());
    swallowOtherButtons(true);
}

ListBox::~ListBox() = default;

void ListBox::AddItem(const std::string& item) { d->list.rows.append(item); }
void ListBox::Clear() { d->list.rows.replaceRows([&] { d->list.model->setRows({}); }); }
int ListBox::ListCount() const { return d->list.rows.count(); }
int ListBox::ListIndex() const { return d->list.rows.selected(); }
void ListBox::setListIndex(int index) { writeListIndex(d->list.rows, index, Click); }
std::string ListBox::List(int index) const { return d->list.rows.textOrNothing(index); }
std::string ListBox::Text() const { return d->list.rows.selectedText(); }

} // namespace platform
