/*
 * Runs a modal search over a table that the caller has already opened. Pesquisar() prepares index
 * and range, shows the form, reads the chosen row and then restores the table. The table's current
 * record is the shared state: typing, keys, buttons and clicks move that record, and the listener
 * brings the grid and buttons into line through syncGrid(). FormActivate() picks the columns and
 * the search index each time the form is shown.
 */
#include "ui/forms/TFGPpesq1.h"

#include "ui_TFGPpesq1.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/ParadoxTable.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/EnterRule.h"
#include "ui/forms/ParadoxTableModel.h"

#include <algorithm>

#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>

namespace kv::ui {

using paradox::ParadoxError;
using paradox::ParadoxTable;

QString TFGPpesq1::Pesquisar(ParadoxTable& tabela, const QString& campoRetorno, const QString& titulo,
                             const QString& nomeIndice, bool usarIndice, const QString& campoFaixa,
                             const QString& valorFaixa)
{
    TFGPpesq1 form(tabela, titulo);
    try {
        if (usarIndice)
            tabela.setIndexName(nomeIndice);
        else
            tabela.setIndexName(tabela.indexFieldNames());
    } catch (const ParadoxError&) {
        // A refused index does not end the search. A non-empty CampoLocalizar lets Edit1Change()
        // fall back to locate() when findKey() raises.
        form.CampoLocalizar = nomeIndice.mid(3).trimmed();
    }
    QString result;
    try {
        // Both bounds are the same value, so only rows equal to it stay in range. campoFaixa
        // merely switches the range on, as its name is not passed along.
        if (usarIndice && !campoFaixa.trimmed().isEmpty())
            tabela.setRange({valorFaixa}, {valorFaixa});
        form.setWindowFlag(Qt::WindowStaysOnTopHint);
        ModalRunner::exec(form);
        // The field is read before the range and index are reset, while the table still stands on
        // the chosen row.
        if (form.Escolheu)
            result = tabela.text(campoRetorno);
    } catch (...) {
        // The table belongs to the caller, so it gets the same clean-up on an exception as on a
        // normal return.
        tabela.cancelRange();
        tabela.setIndexFieldNames({});
        throw;
    }
    tabela.cancelRange();
    tabela.setIndexFieldNames({});
    return result;
}

TFGPpesq1::TFGPpesq1(ParadoxTable& tabela, const QString& titulo, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFGPpesq1>()), tabela_(tabela), titulo_(titulo)
{
    ui_->setupUi(this);
    // Enter chooses the row found, wherever the focus is.
    manterEnterProprio(this);
    setWindowTitle(windowTitle() + " " + titulo);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    model_ = new ParadoxTableModel(this);
    ui_->DBGrid1->setModel(model_);
    ui_->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui_->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui_->DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    ui_->DBGrid1->horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: #808080; }");
    ui_->DBGrid1->installEventFilter(this);
    ui_->Edit1->installEventFilter(this);
    connect(ui_->Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString upper = t.toUpper();
        // setText() emits textChanged again, so typing "ab" re-enters this handler with "AB".
        // Returning here leaves the search to that inner call, and it runs once.
        if (upper != t) {
            ui_->Edit1->setText(upper);
            return;
        }
        Edit1Change(t);
    });
    connect(ui_->DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TFGPpesq1::DBGrid1TitleClick);
    connect(ui_->DBGrid1, &QTableView::doubleClicked, this, &TFGPpesq1::Escolher);
    connect(ui_->BtnPrimeiro, &QPushButton::clicked, this, [this] { tabela_.first(); });
    connect(ui_->BtnAnterior, &QPushButton::clicked, this, [this] { tabela_.prior(); });
    connect(ui_->BtnProximo, &QPushButton::clicked, this, [this] { tabela_.next(); });
    connect(ui_->BtnUltimo, &QPushButton::clicked, this, [this] { tabela_.last(); });
    connect(ui_->BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) {
        // Record numbers start at 1 and grid rows at 0. A click moves the record only while the
        // table is browsing.
        if (tabela_.active() && tabela_.state() == ParadoxTable::State::Browse)
            tabela_.setRecNo(i.row() + 1);
    });
    listener_ = tabela_.addListener([this] { syncGrid(); });
}

TFGPpesq1::~TFGPpesq1()
{
    // The listener captures this form, and the table outlives it. Left registered, it would be
    // called on a destroyed object.
    tabela_.removeListener(listener_);
}

void TFGPpesq1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The file must be open before FormActivate(), which reads the remembered index from it.
    // done() also takes a set ini_ as the sign that the form was shown.
    ini_ = std::make_unique<IniFile>(QDir(configuracaoGlobal().aplicacao).filePath("pesq.ini"));
    FormActivate();
}

void TFGPpesq1::FormActivate()
{
    tabela_.refresh();
    ListaCampos.clear();
    QList<int> columns;
    for (int i = 0; i < tabela_.fields().size(); ++i) {
        // The name is added before the visibility test, so ListaCampos also holds the first hidden
        // field, which columns leaves out.
        ListaCampos << tabela_.fields()[i].name;
        if (!tabela_.fieldVisible(i))
            break;  // the grid shows the fields up to the first hidden one
        columns << i;
    }
    if (columns.size() < tabela_.fields().size() && !columns.isEmpty() &&
        !tabela_.fieldVisible(columns.last()))
        columns.removeLast();
    model_->setTable(&tabela_, columns);
    nomesIndices_ = tabela_.indexNames();
    nomesIndices_.sort(Qt::CaseInsensitive);

    const QStringList current = tabela_.currentIndexFields();
    int searchColumn = -1;
    for (int c = 0; c < columns.size(); ++c) {
        const QString field = tabela_.fields()[columns[c]].name;
        // A title turns green for a column with its own "i_" index, one that is part of a
        // multi-field index, or one in the current index. Only the first kind can be chosen by
        // clicking the title.
        bool marked = nomesIndices_.contains("i_" + field, Qt::CaseInsensitive);
        if (!marked) {
            for (const auto& def : tabela_.indexDefs())
                if (def.fields.size() > 1 && def.fields.contains(field, Qt::CaseInsensitive))
                    marked = true;
            marked = marked || current.contains(field, Qt::CaseInsensitive);
        }
        if (marked)
            model_->setHeaderColor(c, QColor(0, 128, 0));
        // The leftmost column with its own index becomes the initial search column. An index
        // remembered for this title replaces it further down.
        if (searchColumn < 0 && nomesIndices_.contains("i_" + field, Qt::CaseInsensitive))
            searchColumn = c;
    }
    if (searchColumn >= 0)
        useSearchColumn(searchColumn);

    const QString remembered = ini_->readString("Pesquisa", titulo_).trimmed();
    if (!remembered.isEmpty()) {
        tabela_.setIndexName(remembered);  // an index gone from the table raises here
        tabela_.first();
        // Dropping the two-character prefix turns "i_NOME" into the field NOME. The label changes
        // only if both the index and that field exist.
        if (nomesIndices_.contains(remembered, Qt::CaseInsensitive) && tabela_.hasField(remembered.mid(2)))
            ui_->Label2->setText(tabela_.displayLabel(remembered.mid(2)));
    }
    model_->reload();
    // Each column as wide as its field shows in grids (or its title), as the
    // desktop modules' grids size them.
    const QFontMetrics metrics(ui_->DBGrid1->font());
    ui_->DBGrid1->setWordWrap(false);
    for (int c = 0; c < columns.size(); ++c) {
        const paradox::FieldDef& f = tabela_.fields()[columns[c]];
        // Alpha fields count their declared size and others 11 characters, widened to the title if
        // that is longer and capped at 60. An alpha field of size 30 with a 12-character title
        // gets 31 digit widths plus 6 pixels, and one of size 80 gets 61 plus 6.
        const int chars = std::max<int>(f.type == paradox::FieldType::Alpha ? f.size : 11,
                                        tabela_.displayLabel(f.name).size());
        ui_->DBGrid1->setColumnWidth(c, metrics.horizontalAdvance('0') * (std::min(chars, 60) + 1) + 6);
    }
    syncGrid();
    ui_->Edit1->setFocus();
}

// Takes a grid column, which fieldAt() maps to the table's field. Callers first check that the
// "i_" index of that field exists, since it is activated here without a test.
void TFGPpesq1::useSearchColumn(int column)
{
    const paradox::FieldDef& f = tabela_.fields()[model_->fieldAt(column)];
    tabela_.setIndexName("i_" + f.name);
    const int chars = f.type == paradox::FieldType::Alpha ? f.size : 11;
    ui_->Edit1->setMaxLength(chars);
    ui_->Edit1->setFixedWidth(QFontMetrics(ui_->Edit1->font()).horizontalAdvance('0') * (chars + 1) + 3);
    ui_->Label2->setText(tabela_.displayLabel(f.name));
}

void TFGPpesq1::Edit1Change(const QString& text)
{
    if (!tabela_.active())
        return;
    try {
        // Moving to the key notifies the listener, so the grid follows without a call from here.
        tabela_.findKey({text});
    } catch (const ParadoxError& e) {
        if (!CampoLocalizar.isEmpty())
            tabela_.locate({CampoLocalizar}, {text}, false, true);
        else
            MessageService::error("Error", e.message());
    }
}

void TFGPpesq1::DBGrid1TitleClick(int column)
{
    // A title marked green switches the search to that column's own index.
    const int field = model_->fieldAt(column);
    if (field >= 0 && nomesIndices_.contains("i_" + tabela_.fields()[field].name, Qt::CaseInsensitive)) {
        useSearchColumn(column);
        model_->reload();
        syncGrid();
    }
    // Clearing a non-empty text runs Edit1Change() with an empty key. This happens for a column
    // without its own index too.
    ui_->Edit1->clear();
    ui_->Edit1->setFocus();
}

void TFGPpesq1::Escolher()
{
    // Pesquisar() looks at this flag and not at the dialog's result code, so each way of choosing
    // a row must come through here.
    Escolheu = true;
    accept();
}

void TFGPpesq1::syncGrid()
{
    if (!tabela_.active() || !model_)
        return;
    const int row = tabela_.recNo() - 1;
    // A record number outside the model, such as 0, leaves the selection alone, but the buttons
    // are still updated.
    if (row >= 0 && row < model_->rowCount()) {
        ui_->DBGrid1->selectRow(row);
        ui_->DBGrid1->scrollTo(model_->index(row, 0));
    }
    updateButtons();
}

void TFGPpesq1::updateButtons()
{
    const int n = tabela_.recordCount();
    const int at = tabela_.recNo();
    // On record 5 of 5 only the two backward buttons are enabled. With no records all four are
    // disabled.
    ui_->BtnPrimeiro->setEnabled(n > 0 && at > 1);
    ui_->BtnAnterior->setEnabled(n > 0 && at > 1);
    ui_->BtnProximo->setEnabled(n > 0 && at < n);
    ui_->BtnUltimo->setEnabled(n > 0 && at < n);
}

void TFGPpesq1::move(int rows)
{
    // Painting is held back while the record moves and the listener selects the new row, so the
    // grid is redrawn once at the end.
    ui_->DBGrid1->setUpdatesEnabled(false);
    tabela_.moveBy(rows);
    ui_->DBGrid1->setUpdatesEnabled(true);
}

bool TFGPpesq1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == ui_->DBGrid1 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            Escolher();
            return true;
        }
        // These keys walk the table while the focus stays in the search text, so the user can go
        // on typing. A page counts as seven rows.
        if (watched == ui_->Edit1) {
            switch (key->key()) {
            case Qt::Key_Up:
                move(-1);
                return true;
            case Qt::Key_Down:
                move(1);
                return true;
            case Qt::Key_PageUp:
                move(-7);
                return true;
            case Qt::Key_PageDown:
                move(7);
                return true;
            default:
                break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFGPpesq1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Escolher();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFGPpesq1::done(int result)
{
    if (ini_) {
        // The active index is remembered on cancelling as well as on choosing. It has to be read
        // here, since Pesquisar() resets the index once the dialog has ended. Releasing ini_
        // prevents a second write.
        ini_->writeString("Pesquisa", titulo_, tabela_.indexName());
        ini_.reset();
    }
    QDialog::done(result);
}

}  // namespace kv::ui
