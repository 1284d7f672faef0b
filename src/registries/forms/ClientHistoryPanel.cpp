/*
 * Builds a panel that lists a client's notes in a grid with the full text of the current one above
 * it, and opens two dialogs from it. The data set drives the display: moving to another row or
 * changing the rows refreshes the text. The remembered client number feeds both dialogs, and a
 * client picked in the search is only announced by a signal, leaving the panel on its own client
 * until carregar is called.
 */
#include "registries/forms/ClientHistoryPanel.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ClientNotes.h"
#include "registries/ClientSaveService.h"
#include "registries/forms/TfrmCadObsCliente.h"
#include "registries/forms/TfrmPesqCliObs.h"
#include "ui/forms/TKvDBGrid.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::registries {

// The data set must exist before the grid is bound to it, and the buttons before the final
// setEditando call, which uses one of them.
ClientHistoryPanel::ClientHistoryPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabHistoricos"));
    auto* layout = new QVBoxLayout(this);
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    DBMemo1->setMaximumHeight(120);
    layout->addWidget(DBMemo1);
    cdsObsCliente = ClientNotes::criarHistorico(this);
    DBGrid3 = new ui::TKvDBGrid(this);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    // The grid shows HISTREDUZIDO, while the memo reads the full OBSERVACAO column of the same
    // row.
    auto* modelo = DBGrid3->setDataSet(cdsObsCliente, {QStringLiteral("DataHora"), QStringLiteral("TipoObs"),
                                                       QStringLiteral("HISTREDUZIDO")});
    modelo->setTitle(QStringLiteral("DataHora"), QStringLiteral("Data"));
    modelo->setTitle(QStringLiteral("TipoObs"), QStringLiteral("Tipo da Obs"));
    modelo->setTitle(QStringLiteral("HISTREDUZIDO"), QString::fromUtf8("Histórico"));
    layout->addWidget(DBGrid3, 1);
    auto* botoes = new QHBoxLayout;
    BtnAnotacoes = new QPushButton(QString::fromUtf8("&Observações..."), this);
    BtnAnotacoes->setObjectName(QStringLiteral("BtnAnotacoes"));
    Office97Button1 = new QPushButton(QStringLiteral("Pesquisa por Obs"), this);
    Office97Button1->setObjectName(QStringLiteral("Office97Button1"));
    botoes->addWidget(BtnAnotacoes);
    botoes->addWidget(Office97Button1);
    botoes->addStretch();
    layout->addLayout(botoes);

    // Both signals are needed: the current row can move without the rows changing, and the rows
    // can be replaced without a move.
    connect(cdsObsCliente, &db::DataSet::scrolled, this, &ClientHistoryPanel::mostrarTexto);
    connect(cdsObsCliente, &db::DataSet::rowsChanged, this, &ClientHistoryPanel::mostrarTexto);
    connect(BtnAnotacoes, &QPushButton::clicked, this, &ClientHistoryPanel::BtnAnotacoesClick);
    connect(DBGrid3, &QAbstractItemView::doubleClicked, this, &ClientHistoryPanel::BtnAnotacoesClick);
    connect(Office97Button1, &QPushButton::clicked, this, &ClientHistoryPanel::Office97Button1Click);
    // The panel starts as browsing, with the notes button disabled.
    setEditando(false);
}

// Zero returns before anything is touched, so the previous client number stays in use along with
// its list. Any other number is remembered before the read, so the dialogs work on it from then
// on.
void ClientHistoryPanel::carregar(int cliente)
{
    if (cliente == 0)
        return;
    cliente_ = cliente;
    db::runFromUi([&] { ClientNotes::lerHistorico(*cdsObsCliente, cliente); });
    mostrarTexto();
}

void ClientHistoryPanel::setEditando(bool editando)
{
    BtnAnotacoes->setEnabled(editando);
}

// Clears the memo when the data set is closed or empty, so the text of an earlier note does not
// stay on screen.
void ClientHistoryPanel::mostrarTexto()
{
    const bool temLinha = cdsObsCliente->isOpen() && !cdsObsCliente->isEmpty();
    DBMemo1->setPlainText(temLinha ? cdsObsCliente->value(QStringLiteral("OBSERVACAO")).toString()
                                   : QString());
}

// Runs for the button and for a double click on the grid, and does nothing until a client has been
// loaded.
void ClientHistoryPanel::BtnAnotacoesClick()
{
    if (cliente_ == 0)
        return;
    // The selected note's key is taken before the dialog opens; 0 stands for no selected row.
    const int selecionada = cdsObsCliente->isOpen() && !cdsObsCliente->isEmpty()
                                ? cdsObsCliente->value(QStringLiteral("OBS_REGISTRO")).toInt()
                                : 0;
    TfrmCadObsCliente notas(this);
    notas.CodigoCliente = cliente_;
    notas.RefreshTable(selecionada);
    ModalRunner::exec(notas);
    // Notes may have been added or changed in the dialog, so an open list is read again whatever
    // the dialog's result.
    if (cdsObsCliente->isOpen())
        carregar(cliente_);
}

// The search is narrowed by reduced code and client number together: if no reduced code is found,
// the number is passed as 0 as well.
void ClientHistoryPanel::Office97Button1Click()
{
    QString reduzido;
    db::runFromUi([&] { reduzido = ClientSaveService::reduzido(cliente_); });
    TfrmPesqCliObs pesquisa(this);
    pesquisa.prepararParaCliente(reduzido, reduzido.isEmpty() ? 0 : cliente_);
    // Both conditions count: an accepted dialog with no client chosen emits nothing.
    if (ModalRunner::exec(pesquisa) == QDialog::Accepted && pesquisa.clienteSelecionado() != 0)
        emit clienteEscolhido(pesquisa.clienteSelecionado());
}

}  // namespace kv::registries
