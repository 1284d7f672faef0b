/*
 * Provides three dialogs that edit the joins, the filters and the sort order of one data source,
 * identified by `fonteId_`. All data goes through the `TDaMoEtiqueta` module: a button reads the
 * current grid row, calls the module, and `recarregar` then rebuilds the grid from what the module
 * reports. The joins and filters dialogs write on each click, while the sort dialog has an edit
 * mode that ends in saving or cancelling. The helpers at the top build and fill the grids, and
 * `celulaCorrente` is how most handlers learn what is selected.
 */
#include "reportgen/forms/DataSourceDialogs.h"

#include "platform/MessageService.h"
#include "reportgen/TDaMoEtiqueta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::reportgen {

namespace {

const QString kTituloDosDialogosDaFonte = QStringLiteral("Fonte de dados");

// The number of titles fixes the number of columns, and the grid starts with no rows. Cells can't
// be edited and one whole row is selected at a time, so the handlers can work from the current
// row. The parent owns the grid.
QTableWidget* gradeDosDialogos(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QLatin1String(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->hide();
    return g;
}

// Replaces the whole content. Values beyond the last column are dropped, which the filters dialog
// uses to carry a key that isn't shown.
void preencherGradeDosDialogos(QTableWidget* g, const QList<QStringList>& linhas)
{
    g->setRowCount(int(linhas.size()));
    // The table takes ownership of each item and deletes the one it replaces.
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < linhas[r].size() && c < g->columnCount(); ++c)
            g->setItem(r, c, new QTableWidgetItem(linhas[r][c]));
    // Makes the first row current, so that the buttons have a row to act on straight after a
    // reload. Any earlier selection is lost, and a caller that wants it back must select it again.
    if (!linhas.isEmpty())
        g->selectRow(0);
}

// Empty text stands for no current row, no item or an empty cell alike; callers treat it as
// nothing chosen.
QString celulaCorrente(QTableWidget* g, int coluna)
{
    const int r = g->currentRow();
    if (r < 0 || !g->item(r, coluna))
        return {};
    return g->item(r, coluna)->text();
}

// The first table is chosen here, before the dialogs connect to the combo, so its change signal
// doesn't reach them and they must load the first fields themselves.
QComboBox* comboDeTabelas(QWidget* pai, const char* nome, const QStringList& tabelas)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(tabelas);
    if (!tabelas.isEmpty())
        c->setCurrentIndex(0);
    return c;
}

// With no table chosen the module isn't asked and the list is empty, which clears the grid.
QList<QStringList> camposDaTabelaEscolhida(TDaMoEtiqueta& m, int fonteId, const QString& tabela)
{
    QList<QStringList> linhas;
    if (!tabela.isEmpty())
        for (const CampoDaFonte& c : m.camposEscolhidos(fonteId, tabela))
            linhas << QStringList{c.campo, c.tipo};
    return linhas;
}

QPushButton* botaoDosDialogos(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

}  // namespace

TFrm_RelTabelasEtiquetas::TFrm_RelTabelasEtiquetas(TDaMoEtiqueta& modulo, int fonteId, const QStringList& tabelas,
                                                   QWidget* parent)
    : QDialog(parent), modulo_(modulo), fonteId_(fonteId)
{
    setObjectName(QStringLiteral("Frm_RelTabelasEtiquetas"));
    setWindowTitle(QStringLiteral("Relacionamento das tabelas"));
    auto* g = new QGridLayout(this);
    cbTabela1 = comboDeTabelas(this, "cbTabela1", tabelas);
    cbTabela2 = comboDeTabelas(this, "cbTabela2", tabelas);
    const QStringList titulos{QStringLiteral("Nome do Camo"), QStringLiteral("Tipo")};
    grdCampos1 = gradeDosDialogos(this, "grdCampos1", titulos);
    grdCampos2 = gradeDosDialogos(this, "grdCampos2", titulos);
    grdJuncoes = gradeDosDialogos(this, "grdJuncoes",
                                  {QStringLiteral("Tabela 01"), QStringLiteral("Campo 01"), QStringLiteral("Operação"),
                                   QStringLiteral("Campo 02"), QStringLiteral("Tabela 02"),
                                   QStringLiteral("Tipo do relacionamento")});
    g->addWidget(new QLabel(QStringLiteral("Selecione a tabela 1:"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Selecione a tabela 2:"), this), 0, 1);
    g->addWidget(cbTabela1, 1, 0);
    g->addWidget(cbTabela2, 1, 1);
    g->addWidget(grdCampos1, 2, 0);
    g->addWidget(grdCampos2, 2, 1);
    auto* botoes = new QHBoxLayout;
    // These buttons stay local because they are never enabled or disabled later; the dialog owns
    // them as their parent.
    auto* relacionar = botaoDosDialogos(this, "btnRelacionar", QStringLiteral("Relacionar"));
    auto* excluir = botaoDosDialogos(this, "btnExcluir", QStringLiteral("Excluir"));
    auto* sair = botaoDosDialogos(this, "btnSair", QStringLiteral("Sair"));
    botoes->addWidget(relacionar);
    botoes->addWidget(excluir);
    botoes->addStretch();
    botoes->addWidget(sair);
    g->addLayout(botoes, 3, 0, 1, 2);
    g->addWidget(grdJuncoes, 4, 0, 1, 2);
    connect(relacionar, &QPushButton::clicked, this, &TFrm_RelTabelasEtiquetas::Relacionar);
    connect(excluir, &QPushButton::clicked, this, &TFrm_RelTabelasEtiquetas::Excluir);
    // Leaving just accepts: each join was written or deleted at its own click, so there is nothing
    // left to save or undo.
    connect(sair, &QPushButton::clicked, this, &QDialog::accept);
    // Each combo refreshes its own field grid and leaves the joins grid as it is, since that one
    // lists the whole data source.
    connect(cbTabela1, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        preencherGradeDosDialogos(grdCampos1, camposDaTabelaEscolhida(modulo_, fonteId_, t));
    });
    connect(cbTabela2, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        preencherGradeDosDialogos(grdCampos2, camposDaTabelaEscolhida(modulo_, fonteId_, t));
    });
    // First fill by hand, as the combos got their initial text before the signals were connected.
    preencherGradeDosDialogos(grdCampos1, camposDaTabelaEscolhida(modulo_, fonteId_, cbTabela1->currentText()));
    preencherGradeDosDialogos(grdCampos2, camposDaTabelaEscolhida(modulo_, fonteId_, cbTabela2->currentText()));
    recarregar();
    resize(720, 520);
}

// `Excluir` reads this grid back by position (0, 1, 3 and 4), so a change to the column order here
// must be made there and in the titles too.
void TFrm_RelTabelasEtiquetas::recarregar()
{
    QList<QStringList> linhas;
    for (const JuncaoDaFonte& j : modulo_.juncoes(fonteId_))
        linhas << QStringList{j.tabela1, j.campo1, j.operador, j.campo2, j.tabela2, j.tipo};
    preencherGradeDosDialogos(grdJuncoes, linhas);
}

// Needs a current field in both grids and does nothing otherwise. New joins are always "=" with
// type "dajtInner"; the dialog offers no choice of either.
void TFrm_RelTabelasEtiquetas::Relacionar()
{
    const QString c1 = celulaCorrente(grdCampos1, 0);
    const QString c2 = celulaCorrente(grdCampos2, 0);
    if (c1.isEmpty() || c2.isEmpty())
        return;
    // A refusal by the module is shown to the user and the dialog stays open. The reload after it
    // runs in both cases, so the grid shows what the module holds.
    try {
        modulo_.adicionarJuncao(fonteId_, JuncaoDaFonte{cbTabela1->currentText(), c1, QStringLiteral("="), c2,
                                                        cbTabela2->currentText(), QStringLiteral("dajtInner")});
    } catch (const RecusaDaFonte& e) {
        MessageService::error(kTituloDosDialogosDaFonte, e.mensagem());
    }
    recarregar();
}

void TFrm_RelTabelasEtiquetas::Excluir()
{
    const int r = grdJuncoes->currentRow();
    if (r < 0)
        return;
    // The join is identified by its two tables and two fields, taken from the grid's text;
    // operator and type are not filled in.
    JuncaoDaFonte j;
    j.tabela1 = celulaCorrente(grdJuncoes, 0);
    j.campo1 = celulaCorrente(grdJuncoes, 1);
    j.campo2 = celulaCorrente(grdJuncoes, 3);
    j.tabela2 = celulaCorrente(grdJuncoes, 4);
    modulo_.excluirJuncao(fonteId_, j);
    recarregar();
}

TfrmFiltrosGeradorRel::TfrmFiltrosGeradorRel(TDaMoEtiqueta& modulo, int fonteId, const QStringList& tabelas,
                                             QWidget* parent)
    : QDialog(parent), modulo_(modulo), fonteId_(fonteId)
{
    setObjectName(QStringLiteral("frmFiltrosGeradorRel"));
    setWindowTitle(QStringLiteral("Filtros para gerador de relatório"));
    auto* g = new QGridLayout(this);
    cbTabela = comboDeTabelas(this, "cbTabela", tabelas);
    grdCampos = gradeDosDialogos(this, "grdCampos", {QStringLiteral("Nome do Camo"), QStringLiteral("Tipo")});
    grdFiltros = gradeDosDialogos(this, "grdFiltros", {QStringLiteral("Campo"), QStringLiteral("Tabela")});
    g->addWidget(new QLabel(QStringLiteral("Tabela:"), this), 0, 0);
    g->addWidget(cbTabela, 0, 1);
    g->addWidget(grdCampos, 1, 0, 1, 2);
    auto* meio = new QVBoxLayout;
    auto* adicionar = botaoDosDialogos(this, "btnAdicionar", QStringLiteral(">"));
    auto* remover = botaoDosDialogos(this, "btnRemover", QStringLiteral("<"));
    meio->addStretch();
    meio->addWidget(adicionar);
    meio->addWidget(remover);
    meio->addStretch();
    g->addLayout(meio, 1, 2);
    g->addWidget(grdFiltros, 1, 3);
    auto* sair = botaoDosDialogos(this, "btnSair", QStringLiteral("Sair"));
    g->addWidget(sair, 2, 3, Qt::AlignRight);
    connect(adicionar, &QPushButton::clicked, this, &TfrmFiltrosGeradorRel::Adicionar);
    connect(remover, &QPushButton::clicked, this, &TfrmFiltrosGeradorRel::Remover);
    connect(sair, &QPushButton::clicked, this, &QDialog::accept);
    connect(cbTabela, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        preencherGradeDosDialogos(grdCampos, camposDaTabelaEscolhida(modulo_, fonteId_, t));
    });
    preencherGradeDosDialogos(grdCampos, camposDaTabelaEscolhida(modulo_, fonteId_, cbTabela->currentText()));
    recarregar();
    resize(640, 420);
}

// Each row has three values but the grid two columns. For field CODIGO, table CLIENTES and key 7,
// the first two are shown and the 7 goes into the user data of the first cell.
void TfrmFiltrosGeradorRel::recarregar()
{
    QList<QStringList> linhas;
    for (const FiltroDaFonte& f : modulo_.filtros(fonteId_))
        linhas << QStringList{f.campo, f.tabela, QString::number(f.chave)};
    preencherGradeDosDialogos(grdFiltros, linhas);
    // Must follow the fill, which creates the items that receive the key.
    for (int r = 0; r < linhas.size(); ++r)
        grdFiltros->item(r, 0)->setData(Qt::UserRole, linhas[r][2].toInt());
}

// The filter is made from the combo's table and the current field; a refusal is reported and the
// list is reloaded either way.
void TfrmFiltrosGeradorRel::Adicionar()
{
    const QString campo = celulaCorrente(grdCampos, 0);
    if (campo.isEmpty())
        return;
    try {
        modulo_.adicionarFiltro(fonteId_, cbTabela->currentText(), campo);
    } catch (const RecusaDaFonte& e) {
        MessageService::error(kTituloDosDialogosDaFonte, e.mensagem());
    }
    recarregar();
}

void TfrmFiltrosGeradorRel::Remover()
{
    const int r = grdFiltros->currentRow();
    if (r < 0)
        return;
    // Deletes by the key kept in the first cell, not by the visible names, so `fonteId_` isn't
    // needed here.
    modulo_.excluirFiltro(grdFiltros->item(r, 0)->data(Qt::UserRole).toInt());
    recarregar();
}

TfrmOrdenacaoRelatorio::TfrmOrdenacaoRelatorio(TDaMoEtiqueta& modulo, int fonteId, const QStringList& tabelas,
                                               QWidget* parent)
    : QDialog(parent), modulo_(modulo), fonteId_(fonteId)
{
    setObjectName(QStringLiteral("frmOrdenacaoRelatorio"));
    setWindowTitle(QStringLiteral("Ordenação"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QFormLayout;
    cbTabela = comboDeTabelas(this, "cbTabela", tabelas);
    topo->addRow(QStringLiteral("Tabela:"), cbTabela);
    v->addLayout(topo);
    grdCampos = gradeDosDialogos(this, "grdCampos",
                                 {QStringLiteral("Campo"), QStringLiteral("Ordenado"), QStringLiteral("Posição")});
    v->addWidget(grdCampos);
    auto* edicao = new QHBoxLayout;
    ckOrdenado = new QCheckBox(QStringLiteral("Ordenado"), this);
    ckOrdenado->setObjectName(QStringLiteral("ckOrdenado"));
    edNumOrdem = new QLineEdit(this);
    edNumOrdem->setObjectName(QStringLiteral("edNumOrdem"));
    // Limits typing to whole numbers from 0 to 9999. The field may still be left empty, which
    // `Gravar` turns into 0.
    edNumOrdem->setValidator(new QIntValidator(0, 9999, edNumOrdem));
    edicao->addWidget(ckOrdenado);
    edicao->addWidget(new QLabel(QStringLiteral("Número da Ordem"), this));
    edicao->addWidget(edNumOrdem);
    v->addLayout(edicao);
    auto* botoes = new QHBoxLayout;
    btnEditar = botaoDosDialogos(this, "btnEditar", QStringLiteral("Editar"));
    btnGravar = botaoDosDialogos(this, "btnGravar", QStringLiteral("Gravar"));
    btnCancelar = botaoDosDialogos(this, "btnCancelar", QStringLiteral("Cancelar"));
    btnSair = botaoDosDialogos(this, "btnSair", QStringLiteral("Sair"));
    for (QPushButton* b : {btnEditar, btnGravar, btnCancelar, btnSair})
        botoes->addWidget(b);
    v->addLayout(botoes);
    connect(btnEditar, &QPushButton::clicked, this, &TfrmOrdenacaoRelatorio::Editar);
    connect(btnGravar, &QPushButton::clicked, this, &TfrmOrdenacaoRelatorio::Gravar);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmOrdenacaoRelatorio::Cancelar);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    connect(cbTabela, &QComboBox::currentTextChanged, this, [this] { recarregar(); });
    // The edit fields follow the current row, so they already hold its values when editing starts.
    connect(grdCampos, &QTableWidget::currentCellChanged, this, [this] { mostrarCorrente(); });
    recarregar();
    // Comes after the reload because it looks at the row count to decide whether editing is
    // possible.
    editando(false);
    resize(520, 420);
}

void TfrmOrdenacaoRelatorio::recarregar()
{
    QList<QStringList> linhas;
    if (!cbTabela->currentText().isEmpty())
        for (const CampoDaFonte& c : modulo_.camposEscolhidos(fonteId_, cbTabela->currentText()))
            linhas << QStringList{c.campo, c.ordenado ? QStringLiteral("Sim") : QStringLiteral("Não"),
                                  QString::number(c.numOrdem)};
    preencherGradeDosDialogos(grdCampos, linhas);
    // Called directly because the grid's signal fires only when the current cell changes: if the
    // first row was already current, or the new table has no fields, the edit fields would keep
    // old values.
    mostrarCorrente();
}

// Reads from the grid, not from the module. "Sim" must stay the same text that `recarregar`
// writes. Without a current row the box is cleared and the number emptied.
void TfrmOrdenacaoRelatorio::mostrarCorrente()
{
    ckOrdenado->setChecked(celulaCorrente(grdCampos, 1) == QLatin1String("Sim"));
    edNumOrdem->setText(celulaCorrente(grdCampos, 2));
}

// Switches between browsing and editing. The grid is disabled while editing, so the user can't
// move to another row and `Gravar` writes to the one that was opened. Leaving is blocked until the
// edit is saved or cancelled.
void TfrmOrdenacaoRelatorio::editando(bool sim)
{
    ckOrdenado->setEnabled(sim);
    edNumOrdem->setEnabled(sim);
    btnGravar->setEnabled(sim);
    btnCancelar->setEnabled(sim);
    grdCampos->setEnabled(!sim);
    btnEditar->setEnabled(!sim && grdCampos->rowCount() > 0);
    btnSair->setEnabled(!sim);
}

// Without a current row there is nothing to edit, so the mode doesn't change.
void TfrmOrdenacaoRelatorio::Editar()
{
    if (grdCampos->currentRow() >= 0)
        editando(true);
}

void TfrmOrdenacaoRelatorio::Gravar()
{
    // Remembered before the reload, which moves the selection to the first row.
    const int linha = grdCampos->currentRow();
    // Text that isn't a number, including an empty field, is passed as 0.
    modulo_.gravarOrdem(fonteId_, cbTabela->currentText(), celulaCorrente(grdCampos, 0), ckOrdenado->isChecked(),
                        edNumOrdem->text().toInt());
    recarregar();
    // Back to the same position: after saving row 3 the reload goes to row 0, and this returns to
    // 3 and refreshes the edit fields through the grid's signal.
    grdCampos->selectRow(linha);
    editando(false);
}

// Nothing was written yet, so it is enough to put the grid's values back into the edit fields
// before leaving edit mode.
void TfrmOrdenacaoRelatorio::Cancelar()
{
    mostrarCorrente();
    editando(false);
}

}  // namespace kv::reportgen
