/*
 * Shows the rows of a data set in a read-only grid and lets the user confirm one of them. The data
 * set is given once and read again at each showing; from then on, moving through the grid moves
 * the data set's current record, so the caller finds the choice there. Grid rows count from 0 and
 * records from 1, and both directions convert between them. The dialog does not own the data set,
 * which must stay alive while it is in use here.
 */
#include "app/forms/TFrmDuplicado.h"

#include "db/DataSet.h"
#include "ui/forms/ProximoCampo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::app {

namespace {

struct Coluna {
    const char* titulo;
    const char* campo;
};

// The order here is the order of the grid's columns, and fill() looks up each field by its name.
const Coluna kColunas[] = {
    {"Tipo", "CEP_TP_LOGRAD"}, {"Endereço", "CEP_RUA"}, {"Observação", "CEP_COMPLEMENT"},
    {"CEP", "CEP_NUMERO"},     {"UF", "CEP_ESTADO"},    {"Bairro", "CEP_BAIRRO"},
    {"Cidade", "CEP_CIDADE"},
};

TFrmDuplicado*& instance()
{
    static TFrmDuplicado* form = nullptr;
    return form;
}

}  // namespace

TFrmDuplicado::TFrmDuplicado(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDuplicado"));
    setWindowTitle(QStringLiteral("Duplicidade de endereço"));

    Label1 = new QLabel(QStringLiteral("Foi encontrada mais de uma ocorrencia:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(int(std::size(kColunas)));
    QStringList titulos;
    for (const Coluna& c : kColunas)
        titulos << QString::fromUtf8(c.titulo);
    DBGrid1->setHorizontalHeaderLabels(titulos);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int row) { rowChanged(row); });

    BtnOk = new QPushButton(QStringLiteral("&OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    // An auto-default button clicks itself on Enter while it has the focus; with this off, the key
    // can reach keyPressEvent() and move on instead.
    BtnOk->setAutoDefault(false);
    BtnCancelar->setAutoDefault(false);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmDuplicado::BtnOkClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmDuplicado::BtnCancelarClick);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(DBGrid1);
    layout->addLayout(botoes);
    resize(640, 260);

    instance() = this;
    // Makes frmDuplicado() return null once the dialog is gone, instead of a dangling pointer.
    connect(this, &QObject::destroyed, [] { instance() = nullptr; });
}

void TFrmDuplicado::setDataSet(db::DataSet* dataSet)
{
    dataSet_ = dataSet;
    fill();
}

void TFrmDuplicado::fill()
{
    // Emptying the grid can report row -1 as current; rowChanged() ignores it, so the record
    // number read below is still the data set's own.
    DBGrid1->setRowCount(0);
    if (!dataSet_ || !dataSet_->isOpen())
        return;
    const int current = dataSet_->recNo();
    DBGrid1->setRowCount(dataSet_->recordCount());
    for (int c = 0; c < int(std::size(kColunas)); ++c) {
        const int index = dataSet_->fieldIndex(QString::fromLatin1(kColunas[c].campo));
        for (int r = 0; r < dataSet_->recordCount(); ++r) {
            // A field the data set lacks gives a column of empty cells, not an error.
            const QString text = index >= 0 ? db::Field::toText(dataSet_->value(r, index)) : QString();
            DBGrid1->setItem(r, c, new QTableWidgetItem(text));
        }
    }
    // Record 3 selects grid row 2. The resulting signal makes rowChanged() write the same record
    // number back.
    if (current > 0)
        DBGrid1->setCurrentCell(current - 1, 0);
}

void TFrmDuplicado::rowChanged(int row)
{
    if (dataSet_ && dataSet_->isOpen() && row >= 0 && row < dataSet_->recordCount())
        dataSet_->setRecNo(row + 1);
}

void TFrmDuplicado::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFrmDuplicado::FormShow()
{
    // Cleared at each showing, so leaving with Escape or the window's close button, which bypass
    // BtnCancelarClick(), also counts as no choice.
    Escolhido = false;
    fill();
    DBGrid1->setFocus();
}

void TFrmDuplicado::BtnOkClick()
{
    Escolhido = true;
    accept();
}

void TFrmDuplicado::BtnCancelarClick()
{
    Escolhido = false;
    reject();
}

void TFrmDuplicado::keyPressEvent(QKeyEvent* event)
{
    // Enter moves to the next field, as everywhere in the suite.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        return;
    }
    QDialog::keyPressEvent(event);
}

TFrmDuplicado* frmDuplicado()
{
    return instance();
}

}  // namespace kv::app
