/*
 * Implements a table view that keeps column order, width and visibility per user and grid code,
 * draws a sort arrow over its header and offers column and record actions by menu and keys. A
 * model is attached first, then setCodGrid() and setCodUsu() are called; the latter records the
 * designed layout and applies the stored one, and GravarLayout() writes it back. Column methods
 * take positions as seen on screen, while field names, hidden widths and the sort column are kept
 * by logical index, which does not change when columns are moved.
 */
#include "ui/forms/TKvDBGrid.h"

#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/UiErrors.h"
#include "platform/gui/ModalRunner.h"
#include "ui/GridLayoutStore.h"
#include "ui/forms/TfConfItens.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>

#include <algorithm>

namespace kv::ui {

Q_LOGGING_CATEGORY(gridLayoutLog, "kv.grid.layout")

namespace {

// The order matters to setAddMenu(), which connects entry 0 to removing, 1 to configuring and the
// remaining one to restoring. The text also serves as the action's object name.
QStringList menuItems()
{
    return QStringList{QStringLiteral("Remover"), QStringLiteral("Configurar"), QStringLiteral("Restaurar")};
}

// A plain triangle, for grids whose form gives no pictures of its own.
QPixmap defaultArrow(bool ascending)
{
    QPixmap pixmap(18, 15);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::darkGray);
    const QPolygon up{{4, 11}, {14, 11}, {9, 4}};
    const QPolygon down{{4, 4}, {14, 4}, {9, 11}};
    painter.drawPolygon(ascending ? up : down);
    return pixmap;
}

}  // namespace

TKvDBGrid::TKvDBGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are not sorted by the view: titleClick() turns the arrow and emits titleClicked, which
    // leaves the sorting to a listener.
    setSortingEnabled(false);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);

    imageAsc_ = defaultArrow(true);
    imageDec_ = defaultArrow(false);
    // The arrow is a label laid over the header's viewport and not part of the header, so
    // placeArrow() has to follow each resize, move and scroll. It lets mouse events through, so a
    // click on it still reaches the title.
    arrow_ = new QLabel(horizontalHeader()->viewport());
    arrow_->setObjectName(QStringLiteral("ImagemTitulo"));
    arrow_->setFixedSize(18, 15);
    arrow_->setScaledContents(true);
    arrow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow_->setAutoFillBackground(true);
    arrow_->hide();

    QHeaderView* header = horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, &TKvDBGrid::titleClick);
    connect(header, &QHeaderView::sectionResized, this, [this] { placeArrow(); });
    connect(header, &QHeaderView::sectionMoved, this, [this] { placeArrow(); });
    connect(header, &QHeaderView::geometriesChanged, this, [this] { placeArrow(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeArrow(); });
    // Events on the header do not reach this view's own mouse handlers, so the clicked column is
    // noted here. Beside the last title logicalIndexAt() gives -1, which clears the remembered
    // column.
    connect(header, &QHeaderView::customContextMenuRequested, this, [this, header](const QPoint& pos) {
        const int logical = header->logicalIndexAt(pos);
        setRightClickColumn(logical);
        showPopup(header->mapToGlobal(pos), logical);
    });
}

// The header belongs to the base class, which is still whole while this body runs, so widths and
// positions can be read.
TKvDBGrid::~TKvDBGrid()
{
    if (AutoSave)
        GravarLayout();
}

kv::db::DataSetModel* TKvDBGrid::setDataSet(kv::db::DataSet* dataSet, const QStringList& fields)
{
    auto* model = new kv::db::DataSetModel(dataSet, this);
    if (!fields.isEmpty())
        model->setColumns(fields);
    setDataSetModel(model);
    return model;
}

// setModel() creates the selection model that bindSelection() is given, so it comes first. Hidden
// widths are keyed by logical column and would be wrong for another model, so they are dropped.
// With a null model the earlier field names stay.
void TKvDBGrid::setDataSetModel(kv::db::DataSetModel* model)
{
    model_ = model;
    setModel(model);
    if (model) {
        model->bindSelection(selectionModel());
        connect(model, &QAbstractItemModel::modelReset, this, &TKvDBGrid::refreshFieldNames);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &TKvDBGrid::refreshFieldNames);
    }
    hiddenWidths_.clear();
    refreshFieldNames();
}

kv::db::DataSet* TKvDBGrid::dataSet() const
{
    return model_ ? model_->dataSet() : nullptr;
}

// The field names are kept by column, so that a layout can still be saved
// when the data set went away before the grid (forms free their children in
// creation order).
void TKvDBGrid::refreshFieldNames()
{
    if (!model_)
        return;
    const int count = model_->columnCount();
    if (count == 0)
        return;
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << model_->fieldNameAt(i);
    fieldNames_ = names;
}

QString TKvDBGrid::connectionName() const
{
    return dataBaseNameMenu_.isEmpty() ? QString::fromLatin1(kv::db::kMainConnection) : dataBaseNameMenu_;
}

// ---- columns by index in column order

int TKvDBGrid::columnCount() const
{
    return horizontalHeader()->count();
}

// Turns a screen position into the model's column number: after the user drags column 3 to the
// front, logicalAt(0) is 3. A position out of range gives -1, for which fieldNameAt() returns an
// empty name.
int TKvDBGrid::logicalAt(int index) const
{
    return horizontalHeader()->logicalIndex(index);
}

QString TKvDBGrid::fieldNameAt(int index) const
{
    return fieldNames_.value(logicalAt(index));
}

QString TKvDBGrid::titleAt(int index) const
{
    const int logical = logicalAt(index);
    if (logical < 0 || !model())
        return {};
    return model()->headerData(logical, Qt::Horizontal).toString();
}

// Qt reports width 0 for a hidden column, so the width comes from hiddenWidths_, or is the default
// section size if none was stored.
int TKvDBGrid::widthAt(int index) const
{
    const int logical = logicalAt(index);
    if (logical < 0)
        return 0;
    if (isColumnHidden(logical))
        return hiddenWidths_.value(logical, horizontalHeader()->defaultSectionSize());
    return columnWidth(logical);
}

bool TKvDBGrid::visibleAt(int index) const
{
    const int logical = logicalAt(index);
    return logical >= 0 && !isColumnHidden(logical);
}

// Returns a screen position, which a later moveColumn() can make stale, so look it up again after
// a move. Case is ignored, and -1 means no such field.
int TKvDBGrid::indexOfField(const QString& fieldName) const
{
    for (int i = 0; i < columnCount(); ++i)
        if (fieldNameAt(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The width of a hidden column is stored and not applied: hide a column 120 wide and widthAt()
// still gives 120, so showing it later can bring that width back.
void TKvDBGrid::setColumnLayout(int index, int width, bool visible)
{
    const int logical = logicalAt(index);
    if (logical < 0)
        return;
    if (visible) {
        if (isColumnHidden(logical))
            showColumn(logical);
        hiddenWidths_.remove(logical);
        setColumnWidth(logical, width);
    } else {
        if (!isColumnHidden(logical))
            hideColumn(logical);
        hiddenWidths_.insert(logical, width);
    }
    placeArrow();
}

// Positions out of range are ignored, so a stored position 9 in a grid of 6 columns moves nothing,
// and the -1 of indexOfField() may be passed in.
void TKvDBGrid::moveColumn(int from, int to)
{
    const int count = columnCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    horizontalHeader()->moveSection(from, to);
}

// ---- layout

void TKvDBGrid::setCodGrid(int codGrid)
{
    // The recorded design belongs to the old grid code; dropping it makes the next setCodUsu()
    // with a user record a new one. No layout is loaded here.
    if (codGrid != codGrid_) {
        design_.clear();
        designNames_.clear();
        designRecorded_ = false;
    }
    codGrid_ = codGrid;
}

// Takes the current layout as the design, so it has to run before a stored layout is applied. Of
// two columns with the same field name, the later one is kept.
void TKvDBGrid::recordDesignLayout()
{
    design_.clear();
    designNames_.clear();
    for (int i = 0; i < columnCount(); ++i) {
        const QString name = fieldNameAt(i);
        TKvDefGrid def;
        def.Indice = i;
        def.Largura = widthAt(i);
        def.Visivel = visibleAt(i);
        def.LarguraVista = def.Largura;
        design_.insert(name.toUpper(), def);
        designNames_.insert(name.toUpper(), name);
    }
    designRecorded_ = true;
}

void TKvDBGrid::applyDesignLayout()
{
    if (design_.isEmpty())
        return;
    // The position is looked up afresh because earlier moves shift columns. With design A, B, C
    // and C, A, B on screen, A goes to 0 (A, C, B), then B to 1 (A, B, C), and C is already in
    // place.
    auto apply = [this](const QString& key) {
        const int index = indexOfField(designNames_.value(key));
        if (index < 0)
            return;
        const TKvDefGrid& def = design_[key];
        setColumnLayout(index, def.Largura, def.Visivel);
        moveColumn(index, def.Indice);
    };
    // Placed from the first position on, so that a column moved into place
    // is never shifted by a later move (name by name, a layout with a column
    // moved far from its place came back in another order).
    QStringList keys = design_.keys();
    std::stable_sort(keys.begin(), keys.end(), [this](const QString& a, const QString& b) {
        return design_.value(a).Indice < design_.value(b).Indice;
    });
    for (const QString& key : keys)
        apply(key);
    placeArrow();
}

// A codUsu below 1 means no user: the design comes back, if one was recorded, and loaded_ stays
// false, so nothing is saved.
void TKvDBGrid::setCodUsu(int codUsu)
{
    codUsu_ = codUsu;
    // Cleared before the load, so that after a failed read GravarLayout() does not overwrite the
    // stored layout with what is on screen.
    loaded_ = false;
    if (codUsu < 1) {
        applyDesignLayout();
        return;
    }
    // Recorded once per grid code; recording again for a second user would take the first user's
    // layout as the design.
    if (!designRecorded_)
        recordDesignLayout();

    QMap<QString, GridColumnLayout> rows;  // key: upper-case field name
    try {
        rows = GridLayoutStore(connectionName()).load(codUsu_, codGrid_);
    } catch (const kv::db::DatabaseError& e) {
        // The grid stays as designed and nothing is saved for this load; the
        // user is not troubled with it, the log keeps it.
        qCWarning(gridLayoutLog).noquote() << QStringLiteral("grid %1, user %2: layout not read: %3")
                                                  .arg(codGrid_)
                                                  .arg(codUsu_)
                                                  .arg(e.message());
        return;
    }
    loaded_ = true;
    if (rows.isEmpty()) {
        applyDesignLayout();
        return;
    }
    QMap<QString, QString> placed;  // upper-case -> field name, alphabetical
    // Width and visibility are set first, without moving anything, so i stays valid through the
    // loop. Columns without a stored row keep what they have.
    for (int i = 0; i < columnCount(); ++i) {
        const QString name = fieldNameAt(i);
        const auto it = rows.constFind(name.toUpper());
        if (it == rows.cend())
            continue;
        placed.insert(name.toUpper(), name);
        setColumnLayout(i, it->width, it->visible);
    }
    // By stored position, from the first on (see applyDesignLayout).
    QStringList keys = placed.keys();
    std::stable_sort(keys.begin(), keys.end(), [&rows](const QString& a, const QString& b) {
        return rows.value(a).pos < rows.value(b).pos;
    });
    for (const QString& key : keys)
        moveColumn(indexOfField(placed.value(key)), rows.value(key).pos);
    placeArrow();
}

// Writes one row per named column with its present position, and does nothing unless a layout was
// read successfully. A hidden column is saved with its remembered width.
void TKvDBGrid::GravarLayout()
{
    if (!loaded_)
        return;
    const GridLayoutStore store(connectionName());
    for (int i = 0; i < columnCount(); ++i) {
        const QString name = fieldNameAt(i);
        if (name.isEmpty())
            continue;
        try {
            store.save(codUsu_, codGrid_, GridColumnLayout{name, i, widthAt(i), visibleAt(i)});
        } catch (const kv::db::DatabaseError& e) {
            // A row that cannot be written costs this column's layout only; the
            // user is not troubled with it, the log keeps it.
            qCWarning(gridLayoutLog).noquote()
                << QStringLiteral("grid %1, user %2: layout of %3 not saved: %4")
                       .arg(codGrid_)
                       .arg(codUsu_)
                       .arg(name, e.message());
        }
    }
}

// Hides the column and leaves it in the model, so ConfigurarColunas() can show it again.
// rightClickColumn_ is a screen position, or -1 if the click missed the columns.
void TKvDBGrid::RemoverColuna()
{
    if (rightClickColumn_ < 0 || rightClickColumn_ >= columnCount())
        return;
    setColumnLayout(rightClickColumn_, widthAt(rightClickColumn_), false);
}

// Has no effect until a design is recorded, which happens when setCodUsu() first gets a user of 1
// or more.
void TKvDBGrid::RestaurarColunas()
{
    applyDesignLayout();
}

// Lists the columns by title in screen order and changes the grid only after the dialog is
// accepted. Entry i then goes to position i: with C, A, B accepted for A, B, C, moving C to 0
// already leaves A and B in place.
void TKvDBGrid::ConfigurarColunas()
{
    TfConfItens dialog(parentWidget() ? parentWidget() : this);
    bool all = true;
    for (int i = 0; i < columnCount(); ++i) {
        dialog.addItem(titleAt(i), visibleAt(i));
        all = all && visibleAt(i);
    }
    dialog.setMarcarTodas(all);
    const QString sortTitle =
        model() ? model()->headerData(sortLogical_, Qt::Horizontal).toString() : QString();
    if (kv::ModalRunner::exec(dialog) != QDialog::Accepted)
        return;
    QListWidget* list = dialog.itemList();
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->item(i)->text();
        const bool checked = list->item(i)->checkState() == Qt::Checked;
        for (int c = 0; c < columnCount(); ++c) {
            if (titleAt(c) != text)
                continue;
            if (text == sortTitle)
                sortLogical_ = logicalAt(c);
            setColumnLayout(c, widthAt(c), checked);
            moveColumn(c, i);
        }
    }
    placeArrow();
}

// ---- pop-up menu

void TKvDBGrid::setAddMenu(bool add)
{
    addMenu_ = add;
    if (!add || !popupMenu_)
        return;
    QObject* owner = parent() ? parent() : this;
    for (const QString& name : menuItems()) {
        // An action of the same name under this owner is removed first, so a repeated call does
        // not double the entries.
        if (auto* old = owner->findChild<QAction*>(name, Qt::FindDirectChildrenOnly)) {
            popupMenu_->removeAction(old);
            delete old;
        }
        auto* action = new QAction(name, owner);
        action->setObjectName(name);
        popupMenu_->addAction(action);
        if (name == menuItems()[0])
            connect(action, &QAction::triggered, this, &TKvDBGrid::RemoverColuna);
        else if (name == menuItems()[1])
            connect(action, &QAction::triggered, this, &TKvDBGrid::ConfigurarColunas);
        else
            connect(action, &QAction::triggered, this, &TKvDBGrid::RestaurarColunas);
    }
}

void TKvDBGrid::setRightClickColumn(int logicalColumn)
{
    rightClickColumn_ = logicalColumn < 0 ? -1 : horizontalHeader()->visualIndex(logicalColumn);
}

void TKvDBGrid::showPopup(const QPoint& globalPos, int)
{
    if (popupMenu_)
        popupMenu_->popup(globalPos);
}

void TKvDBGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        setRightClickColumn(columnAt(event->position().toPoint().x()));
    QTableView::mouseReleaseEvent(event);
}

void TKvDBGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu may come before the button is released.
    if (event->reason() == QContextMenuEvent::Mouse)
        setRightClickColumn(columnAt(event->pos().x()));
    showPopup(event->globalPos(), columnAt(event->pos().x()));
}

// ---- sort arrow

void TKvDBGrid::setImageTitleAsc(const QPixmap& image)
{
    imageAsc_ = image;
    placeArrow();
}

void TKvDBGrid::setImageTitleDec(const QPixmap& image)
{
    imageDec_ = image;
    placeArrow();
}

void TKvDBGrid::setShowImageTitle(bool show)
{
    showImageTitle_ = show;
    placeArrow();
}

// Gives 0 when there is no sort column, so 0 alone does not tell the first column from none.
int TKvDBGrid::sortColumn() const
{
    return horizontalHeader()->visualIndex(sortLogical_) < 0 ? 0
                                                             : horizontalHeader()->visualIndex(sortLogical_);
}

// A titled column is named by its field name or by its title; the sort column
// is kept by field name.
void TKvDBGrid::setNomeColOrd(const QString& name)
{
    // A field name wins over a title, and a title has to match exactly. An unknown name leaves the
    // sort column as it is, and nomeColOrd_ then takes that column's field name, or the given name
    // if there is none.
    int index = indexOfField(name);
    for (int i = 0; index < 0 && i < columnCount(); ++i)
        if (titleAt(i) == name)
            index = i;
    if (index >= 0)
        sortLogical_ = logicalAt(index);
    placeArrow();
    nomeColOrd_ = model() ? fieldNames_.value(sortLogical_, name) : name;
}

// A second click on the same title reverses the direction; a new title starts ascending. State and
// arrow change before the signal goes out, so a listener already finds the new order.
void TKvDBGrid::titleClick(int logical)
{
    if (logical == sortLogical_) {
        sortAscending_ = !sortAscending_;
    } else {
        sortLogical_ = logical;
        sortAscending_ = true;
    }
    placeArrow();
    emit titleClicked(horizontalHeader()->visualIndex(logical));
}

// The arrow sits at the right end of the sort column's title, and only while
// that title is on screen.
void TKvDBGrid::placeArrow()
{
    if (!arrow_)
        return;
    arrow_->hide();
    QHeaderView* header = horizontalHeader();
    if (!showImageTitle_ || sortLogical_ < 0 || sortLogical_ >= header->count() ||
        header->isSectionHidden(sortLogical_))
        return;
    const int left = header->sectionViewportPosition(sortLogical_);
    const int right = left + header->sectionSize(sortLogical_);
    if (right <= 0 || left >= header->viewport()->width())
        return;
    QPalette palette = arrow_->palette();
    palette.setColor(QPalette::Window, header->palette().color(QPalette::Button));
    arrow_->setPalette(palette);
    arrow_->setPixmap(sortAscending_ ? imageAsc_ : imageDec_);
    // Keeps 2 pixels from the right edge without passing the left one: a title from 100 to 180
    // puts the 18 pixel arrow at 160, while one from 100 to 115 would give 95 and is held at 100.
    arrow_->move(std::max(left, right - arrow_->width() - 2), 1);
    arrow_->show();
}

// ---- keys

void TKvDBGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Enter walks the visible columns in screen order; after the last it asks the data set for the
    // next record and returns to the first visible column.
    if (EnterAvanca && (key == Qt::Key_Return || key == Qt::Key_Enter) && model()) {
        const QModelIndex current = currentIndex();
        const int index = current.isValid() ? horizontalHeader()->visualIndex(current.column()) : 0;
        int next = index + 1;
        while (next < columnCount() && !visibleAt(next))
            ++next;
        if (next < columnCount()) {
            setCurrentIndex(model()->index(std::max(current.row(), 0), logicalAt(next)));
        } else {
            int first = 0;
            while (first < columnCount() && !visibleAt(first))
                ++first;
            kv::db::DataSet* data = dataSet();
            if (data)
                kv::db::runFromUi([data] { data->next(); });
            // Read again after next(), since current still holds the row from before the move.
            const int row = model_ ? model_->currentRow() : current.row();
            setCurrentIndex(model()->index(std::max(row, 0), logicalAt(first)));
        }
        // Taken here: passed on, Enter would also press a dialog's default button.
        event->accept();
        return;
    } else if (InsertInsereReg && key == Qt::Key_Insert) {
        // Unlike Enter, Insert is still passed on to the base class after the record is appended.
        if (kv::db::DataSet* data = dataSet())
            kv::db::runFromUi([data] { data->append(); });
    }
    QTableView::keyPressEvent(event);
}

}  // namespace kv::ui
