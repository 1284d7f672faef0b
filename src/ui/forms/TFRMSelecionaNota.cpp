/*
 * Lets the user pick one invoice from a short list. Each candidate is stored twice, as a table row
 * of formatted text and as an entry of notas_, and the row number is the link between them.
 * Escolher fills both, makes the first row current, runs the dialog and maps the current row back
 * to its invoice. The values returned therefore come from the list and are never parsed from the
 * cells.
 */
#include "ui/forms/TFRMSelecionaNota.h"

#include "common/AmountText.h"
#include "platform/gui/ModalRunner.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::ui {

namespace {

// The order is that of the table's columns and header labels, so a new column has to be added in
// all three places.
enum Coluna { Registro, Numero, Emissao, Valor };

// Builds a cell for setItem, which passes its ownership to the table.
QTableWidgetItem* celula(const QString& texto, Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(alinhamento);
    return item;
}

}  // namespace

TFRMSelecionaNota::TFRMSelecionaNota(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMSelecionaNota"));
    setWindowTitle(QStringLiteral("Seleção de Nota"));
    Label1 = new QLabel(QStringLiteral("Selecione a nota a ser impressa"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    DBGrid1 = new QTableWidget(0, 4, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("NF_Registro"), QStringLiteral("NF_Numero"),
                                        QStringLiteral("Data Emissão"), QStringLiteral("Valor")});
    // The record number is kept in the table but not shown.
    DBGrid1->setColumnHidden(Registro, true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int linha, int coluna) {
        // Makes the clicked row current before the dialog closes, because atual reads the current
        // row and not the clicked one.
        DBGrid1->setCurrentCell(linha, coluna);
        DBGrid1DblClick();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(DBGrid1);
    resize(360, 220);
}

// The new row's index equals the size of notas_ before the append, which keeps row n and entry n
// the same invoice. Sorting the table or removing a row without changing notas_ would break that
// match.
void TFRMSelecionaNota::adicionar(const NotaCandidata& nota)
{
    const int linha = DBGrid1->rowCount();
    DBGrid1->insertRow(linha);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    DBGrid1->setItem(linha, Registro, celula(QString::number(nota.registro), direita));
    DBGrid1->setItem(linha, Numero, celula(QString::number(nota.numero), direita));
    DBGrid1->setItem(linha, Emissao, celula(nota.emissao.toString(QStringLiteral("dd/MM/yyyy"))));
    DBGrid1->setItem(
        linha, Valor,
        celula(amountText(nota.valor), direita));
    notas_.append(nota);
}

void TFRMSelecionaNota::adicionar(const QList<NotaCandidata>& notas)
{
    for (const NotaCandidata& nota : notas)
        adicionar(nota);
}

void TFRMSelecionaNota::primeiro()
{
    // Uses the number column because the first column is hidden. With an empty list there is no
    // cell to select.
    if (!notas_.isEmpty())
        DBGrid1->setCurrentCell(0, Numero);
}

std::optional<NotaCandidata> TFRMSelecionaNota::atual() const
{
    const int linha = DBGrid1->currentRow();
    // currentRow is -1 when no cell is current; the upper bound keeps the index inside the list.
    if (linha < 0 || linha >= notas_.size())
        return std::nullopt;
    return notas_.at(linha);
}

int TFRMSelecionaNota::nf_numero() const
{
    const auto nota = atual();
    // 0 stands for "no row", so a caller can't tell it from an invoice whose number is 0; atual
    // makes that difference.
    return nota ? nota->numero : 0;
}

int TFRMSelecionaNota::nf_registro() const
{
    const auto nota = atual();
    return nota ? nota->registro : 0;
}

void TFRMSelecionaNota::DBGrid1DblClick()
{
    accept();
}

std::optional<NotaCandidata> TFRMSelecionaNota::Escolher(const QList<NotaCandidata>& notas, QWidget* parent)
{
    // No dialog is opened when there is nothing to choose from.
    if (notas.isEmpty())
        return std::nullopt;
    // Without a parent, the active window is used, so the dialog belongs to the window the user is
    // working in.
    TFRMSelecionaNota dialogo(parent ? parent : QApplication::activeWindow());
    dialogo.adicionar(notas);
    dialogo.primeiro();
    ModalRunner::exec(dialogo);
    // The dialog's result code is not consulted: the row current at closing counts, whether it was
    // closed by a double click or in another way.
    return dialogo.atual();
}

}  // namespace kv::ui
