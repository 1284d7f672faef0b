/*
 * Edits a report data source by moving tables and fields between a catalogue list and a chosen
 * list, with joins, filters and ordering left to dialogs. fonteId_ (0 when no source is shown) and
 * estado_ drive the form; tables and fields are asked of the TDaMoEtiqueta module at each refill.
 * User actions call the module, then recarregarListas refills the grids, and the field reloads
 * finish by setting the buttons. Incluir or Alterar opens editing, and Salvar or Cancelar returns
 * to Navegando. Module refusals arrive as exceptions and become messages, leaving the state as it
 * was.
 */
#include "reportgen/forms/TFrm_TabelasRelEtiqueta.h"

#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "platform/gui/ScreenFit.h"
#include "reportgen/TDaMoEtiqueta.h"
#include "reportgen/forms/DataSourceDialogs.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::reportgen {

namespace {

// Serves as the window title and as the caption of the messages this form shows.
const QString kTituloDaFonte = QStringLiteral("Fonte de Dados para geração de Relatório");

// The number of titles fixes the number of columns, which preencherGradeDaFonte later uses as its
// limit. Cells are read-only and selection is one whole row, so the current row is what the add
// and remove actions work on.
QTableWidget* gradeDaFonte(QWidget* pai, const char* nome, const QStringList& titulos)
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

// Replaces the rows and makes the first one current. The previous selection is lost, so a caller
// that wants to keep it must read it beforehand and set it again.
void preencherGradeDaFonte(QTableWidget* g, const QList<QStringList>& linhas)
{
    // Without the blocker, setCurrentCell would emit currentCellChanged and reload the dependent
    // field list in the middle of a refill. The price is that callers must reload that list
    // themselves.
    const QSignalBlocker bloqueio(g);
    g->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < linhas[r].size() && c < g->columnCount(); ++c)
            g->setItem(r, c, new QTableWidgetItem(linhas[r][c]));
    // An empty list keeps no current row, so currentRow() gives -1 and tabelaCorrente an empty
    // string.
    if (!linhas.isEmpty())
        g->setCurrentCell(0, 0);
}

// Sizes a list's columns so none cuts what it shows: `larguras` in pixels,
// the last one taking what is left. The list asks for room for all of them,
// but never more than `maximo`: beyond that it scrolls its own columns, so
// that two lists and their buttons still sit side by side on a small screen.
void larguraDaGrade(QTableWidget* g, const QList<int>& larguras, int maximo)
{
    g->setWordWrap(false);
    int total = 0;
    for (int c = 0; c < larguras.size(); ++c) {
        g->setColumnWidth(c, larguras[c]);
        total += larguras[c];
    }
    // Room for the vertical scroll bar and both frame edges is added so that they don't cover the
    // last column. Widths 200, 60 and 70 with a 17-pixel bar and a 1-pixel frame ask for 330 + 17
    // + 2 = 349; with a maximo of 300 the minimum is 300.
    g->setMinimumWidth(
        std::min(total + g->verticalScrollBar()->sizeHint().width() + 2 * g->frameWidth(), maximo));
}

QPushButton* botaoDaFonte(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

}  // namespace

// The order matters: the widgets exist before the signals are connected, the columns are measured
// before the window is sized, and the first refill comes last because it touches the grids and the
// buttons.
TFrm_TabelasRelEtiqueta::TFrm_TabelasRelEtiqueta(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frm_TabelasRelEtiqueta"));
    setWindowTitle(kTituloDaFonte);
    auto* v = new QVBoxLayout(this);

    auto* barra = new QHBoxLayout;
    btnIncluir = botaoDaFonte(this, "btnIncluir", QStringLiteral("Incluir"));
    btnAlterar = botaoDaFonte(this, "btnAlterar", QStringLiteral("Alterar"));
    btnCancelar = botaoDaFonte(this, "btnCancelar", QStringLiteral("Cancelar"));
    btnSalvar = botaoDaFonte(this, "btnSalvar", QStringLiteral("Salvar"));
    btnExcluir = botaoDaFonte(this, "btnExcluir", QStringLiteral("Excluir"));
    btnPesquisar = botaoDaFonte(this, "btnPesquisar", QStringLiteral("Pesquisar"));
    btnRelacionamentos = botaoDaFonte(this, "btnRelacionamentos", QStringLiteral("Relacionamentos"));
    btnFiltros = botaoDaFonte(this, "btnFiltros", QStringLiteral("Filtros"));
    btnOrdenacao = botaoDaFonte(this, "btnOrdenacao", QStringLiteral("Ordenação"));
    btnSair = botaoDaFonte(this, "btnSair", QStringLiteral("Sair"));
    for (QPushButton* b : {btnIncluir, btnAlterar, btnCancelar, btnSalvar, btnExcluir, btnPesquisar})
        barra->addWidget(b);
    barra->addStretch();
    for (QPushButton* b : {btnRelacionamentos, btnFiltros, btnOrdenacao, btnSair})
        barra->addWidget(b);
    v->addLayout(barra);

    auto* cabecalho = new QGridLayout;
    DBEdCodigo = new QLineEdit(this);
    DBEdCodigo->setObjectName(QStringLiteral("DBEdCodigo"));
    DBEdCodigo->setReadOnly(true);
    DBEdCodigo->setMaximumWidth(90);
    DBEdNome = new QLineEdit(this);
    DBEdNome->setObjectName(QStringLiteral("DBEdNome"));
    DBEdNome->setMaxLength(60);
    cabecalho->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    cabecalho->addWidget(new QLabel(QStringLiteral("Nome da fonte de dados:"), this), 0, 1);
    cabecalho->addWidget(DBEdCodigo, 1, 0);
    cabecalho->addWidget(DBEdNome, 1, 1);
    v->addLayout(cabecalho);

    // The row of groups is kept in a member because arrumarGrupos changes its direction later;
    // left to right is only the starting point.
    grupos_ = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* tabelas = new QGroupBox(QStringLiteral("Tabelas"), this);
    auto* gt = new QGridLayout(tabelas);
    grdTabelasCatalogo = gradeDaFonte(tabelas, "grdTabelasCatalogo", {QStringLiteral("Nome da Tabela")});
    grdTabelasEscolhidas = gradeDaFonte(tabelas, "grdTabelasEscolhidas", {QStringLiteral("Nome da Tabela")});
    btnAddTabela = botaoDaFonte(tabelas, "btnAddTabela", QStringLiteral(">"));
    btnDelTabela = botaoDaFonte(tabelas, "btnDelTabela", QStringLiteral("<"));
    // Each list spans four grid rows while the buttons take rows 1 and 2, which places them beside
    // the middle of the lists.
    gt->addWidget(grdTabelasCatalogo, 0, 0, 4, 1);
    gt->addWidget(btnAddTabela, 1, 1);
    gt->addWidget(btnDelTabela, 2, 1);
    gt->addWidget(grdTabelasEscolhidas, 0, 2, 4, 1);
    auto* campos = new QGroupBox(QStringLiteral("Campos"), this);
    auto* gc = new QGridLayout(campos);
    grdCamposCatalogo =
        gradeDaFonte(campos, "grdCamposCatalogo",
                     {QStringLiteral("Nome do Campo"), QStringLiteral("Tipo"), QStringLiteral("Tamanho")});
    grdCamposEscolhidos =
        gradeDaFonte(campos, "grdCamposEscolhidos", {QStringLiteral("Campo"), QStringLiteral("Tabela")});
    btnAddCampo = botaoDaFonte(campos, "btnAddCampo", QStringLiteral(">"));
    btnDelCampo = botaoDaFonte(campos, "btnDelCampo", QStringLiteral("<"));
    gc->addWidget(grdCamposCatalogo, 0, 0, 4, 1);
    gc->addWidget(btnAddCampo, 1, 1);
    gc->addWidget(btnDelCampo, 2, 1);
    gc->addWidget(grdCamposEscolhidos, 0, 2, 4, 1);
    // The fields group has more columns to show, so spare width is shared 2 to 3 between the
    // groups.
    grupos_->addWidget(tabelas, 2);
    grupos_->addWidget(campos, 3);
    v->addLayout(grupos_, 1);

    connect(btnIncluir, &QPushButton::clicked, this, &TFrm_TabelasRelEtiqueta::Incluir);
    connect(btnAlterar, &QPushButton::clicked, this, &TFrm_TabelasRelEtiqueta::Alterar);
    connect(btnCancelar, &QPushButton::clicked, this, &TFrm_TabelasRelEtiqueta::Cancelar);
    connect(btnSalvar, &QPushButton::clicked, this, &TFrm_TabelasRelEtiqueta::Salvar);
    connect(btnExcluir, &QPushButton::clicked, this, &TFrm_TabelasRelEtiqueta::Excluir);
    connect(btnPesquisar, &QPushButton::clicked, this, &TFrm_TabelasRelEtiqueta::pesquisar);
    connect(btnAddTabela, &QPushButton::clicked, this, &TFrm_TabelasRelEtiqueta::adicionarTabela);
    connect(btnDelTabela, &QPushButton::clicked, this, &TFrm_TabelasRelEtiqueta::removerTabela);
    connect(btnAddCampo, &QPushButton::clicked, this, &TFrm_TabelasRelEtiqueta::adicionarCampo);
    connect(btnDelCampo, &QPushButton::clicked, this, &TFrm_TabelasRelEtiqueta::removerCampo);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    // Moving through either table list reloads the field list that depends on it. Refills block
    // this signal, so here it reports moves by the user or by setCurrentItem.
    connect(grdTabelasCatalogo, &QTableWidget::currentCellChanged, this,
            [this] { recarregarCamposCatalogo(); });
    connect(grdTabelasEscolhidas, &QTableWidget::currentCellChanged, this,
            [this] { recarregarCamposEscolhidos(); });
    connect(grdTabelasEscolhidas, &QTableWidget::cellDoubleClicked, this, [this] {
        if (estado_ != Estado::Navegando)
            posicionarNoCatalogo();
    });
    // Builds the click handler for a dialog button. `criar` is a generic parameter because each
    // factory lambda has its own type. The returned closure reads fonteId_ when the button is
    // clicked, not when it is connected, so it works on the source shown at that moment.
    const auto abrirDialogo = [this](auto criar, bool salvarDepois) {
        return [this, criar, salvarDepois] {
            QDialog* d = criar(modulo(), fonteId_, modulo().tabelasEscolhidas(fonteId_), this);
            ModalRunner::exec(*d);
            delete d;
            // Joins and ordering pass true, so the source is saved again once their dialog closes,
            // however it was closed. With no source or a blank name there is nothing to save
            // under, and the lists are only refilled, as they are after the filters dialog.
            if (salvarDepois && fonteId_ != 0 && !DBEdNome->text().trimmed().isEmpty()) {
                // Entered before saving so that a refused save leaves the form in editing, with
                // Salvar and Cancelar enabled, rather than browsing a source whose save failed.
                // Salvar goes back to Navegando on success.
                if (estado_ == Estado::Navegando)
                    estado_ = Estado::Editando;
                Salvar();
            } else {
                recarregarListas();
            }
        };
    };
    connect(btnRelacionamentos, &QPushButton::clicked, this,
            abrirDialogo([](TDaMoEtiqueta& m, int id, const QStringList& t,
                            QWidget* p) -> QDialog* { return new TFrm_RelTabelasEtiquetas(m, id, t, p); },
                         true));
    connect(btnFiltros, &QPushButton::clicked, this,
            abrirDialogo([](TDaMoEtiqueta& m, int id, const QStringList& t,
                            QWidget* p) -> QDialog* { return new TfrmFiltrosGeradorRel(m, id, t, p); },
                         false));
    connect(btnOrdenacao, &QPushButton::clicked, this,
            abrirDialogo([](TDaMoEtiqueta& m, int id, const QStringList& t,
                            QWidget* p) -> QDialog* { return new TfrmOrdenacaoRelatorio(m, id, t, p); },
                         true));

    // Each name column as wide as the catalogue's longest name; the window
    // opens large enough for the lists (and never smaller than before).
    const QFontMetrics fm(grdTabelasCatalogo->font());
    int nome = fm.horizontalAdvance(QStringLiteral("Nome da Tabela"));
    // Reading the catalogue can fail in the database; the window must still open, so the failure
    // only costs the wider columns.
    try {
        for (const QString& n : modulo().nomesDoCatalogo())
            nome = std::max(nome, fm.horizontalAdvance(n));
    } catch (const db::DatabaseError&) {
        // Without the catalogue the lists keep the headers' widths.
    }
    // Padding for the cell margins: with an average character of 6 pixels, a 150-pixel name gives
    // a column of 150 + 12 + 8 = 170.
    nome += 2 * fm.averageCharWidth() + 8;
    int tipo = fm.horizontalAdvance(QStringLiteral("Tipo"));
    // The literals hold accented letters, so they are decoded as UTF-8; read as Latin-1, each
    // accented letter would count as two characters and widen the column.
    for (const char* t : {"Númérico", "Número/Decimal", "Alpha Numérico", "Decimal", "Data", "Hora", "Blob",
                          "Memo", "Lógico"})
        tipo = std::max(tipo, fm.horizontalAdvance(QString::fromUtf8(t)));
    tipo += 2 * fm.averageCharWidth() + 8;
    const int tamanho = fm.horizontalAdvance(QStringLiteral("Tamanho")) + 2 * fm.averageCharWidth() + 8;
    // A group's two lists share the smallest screen's width, less the
    // margins and the column of its buttons.
    const int lista = (menorTela().width() - 120 - btnAddCampo->sizeHint().width()) / 2;
    // On a 1366-pixel screen with a 46-pixel button, lista is (1366 - 120 - 46) / 2 = 600, the
    // most either list of a group may demand as its minimum width.
    larguraDaGrade(grdTabelasCatalogo, {nome}, lista);
    larguraDaGrade(grdTabelasEscolhidas, {nome}, lista);
    larguraDaGrade(grdCamposCatalogo, {nome, tipo, tamanho}, lista);
    larguraDaGrade(grdCamposEscolhidos, {nome, nome}, lista);
    QSize tamanhoDaJanela = sizeHint().expandedTo(QSize(980, 560));
    QSize tela = menorTela();
    if (const QScreen* s = screen())
        tela = tela.boundedTo(s->availableGeometry().size());
    // The screen limit comes last so that it wins over the preferred size. A hint of 1400 x 500
    // grows to 1400 x 560, and a 1366 x 728 screen then cuts it to 1366 x 560.
    tamanhoDaJanela = tamanhoDaJanela.boundedTo(tela);
    resize(tamanhoDaJanela);
    // Narrower than the groups side by side, they go one under the other,
    // and the window takes the height that asks for.
    arrumarGrupos();
    // sizeHint() is asked again because stacking the groups changes it. If it is now 800 x 900 on
    // that 1366 x 728 screen, it is bounded to 800 x 728 and the window becomes 1366 x 728.
    resize(tamanhoDaJanela.expandedTo(sizeHint().boundedTo(tela)));
    // With no source yet, this leaves the lists empty and puts the buttons in their browsing
    // state.
    recarregarListas();
}

void TFrm_TabelasRelEtiqueta::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    arrumarGrupos();
}

// Compares the window's width with what both groups need side by side and turns the row
// accordingly. It runs on each resize, so it must stay cheap and must not resize the window
// itself.
void TFrm_TabelasRelEtiqueta::arrumarGrupos()
{
    // grupos_ is null until the constructor creates it; a resize before that has nothing to
    // arrange.
    if (!grupos_)
        return;
    // With a spacing of 6, layout margins of 9 on each side and groups needing 500 and 620, the
    // total is 6 + 18 + 1120 = 1144. A window 1144 wide keeps the groups side by side; at 1143
    // they are stacked.
    int ladoALado = grupos_->spacing() + contentsMargins().left() + contentsMargins().right();
    if (const QLayout* l = layout())
        ladoALado += l->contentsMargins().left() + l->contentsMargins().right();
    // The groups' own minimum widths are summed, not the row's, because the row's minimum depends
    // on the direction being decided here.
    for (int i = 0; i < grupos_->count(); ++i)
        if (const QWidget* w = grupos_->itemAt(i)->widget())
            ladoALado += w->minimumSizeHint().width();
    const auto direcao = width() >= ladoALado ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (grupos_->direction() != direcao) {
        grupos_->setDirection(direcao);
        // The window's own layout keeps the sizes it measured before.
        if (QLayout* l = layout())
            l->invalidate();
    }
}

TDaMoEtiqueta& TFrm_TabelasRelEtiqueta::modulo()
{
    return TDaMoEtiqueta::instancia();
}

// Reads column 0 of the current row whichever cell was clicked. An empty result means no row is
// current, and the reload methods take it as "no table".
QString TFrm_TabelasRelEtiqueta::tabelaCorrente(QTableWidget* grade) const
{
    const int r = grade->currentRow();
    return r >= 0 && grade->item(r, 0) ? grade->item(r, 0)->text() : QString();
}

// Refills both table lists and then both field lists, keeping the current tables by name where
// they are still listed. Actions that change fonteId_ or estado_ must do so before calling this,
// since both decide what is loaded.
void TFrm_TabelasRelEtiqueta::recarregarListas()
{
    // Read before the refill, which moves the current row to the first one.
    const QString catalogo = tabelaCorrente(grdTabelasCatalogo);
    QList<QStringList> linhas;
    // Outside editing nothing can be added, so the catalogue is left empty, which also empties its
    // field list.
    if (estado_ != Estado::Navegando)
        for (const QString& t : modulo().tabelasDoCatalogo(fonteId_))
            linhas << QStringList{t};
    preencherGradeDaFonte(grdTabelasCatalogo, linhas);
    const auto achados = grdTabelasCatalogo->findItems(catalogo, Qt::MatchExactly);
    // If the table has left the catalogue, the first row set by the refill stays current. The
    // emptiness test skips the search result when nothing was current before.
    if (!catalogo.isEmpty() && !achados.isEmpty())
        grdTabelasCatalogo->setCurrentItem(achados.first());
    const QString escolhida = tabelaCorrente(grdTabelasEscolhidas);
    linhas.clear();
    if (fonteId_ != 0)
        for (const QString& t : modulo().tabelasEscolhidas(fonteId_))
            linhas << QStringList{t};
    preencherGradeDaFonte(grdTabelasEscolhidas, linhas);
    const auto escolhidas = grdTabelasEscolhidas->findItems(escolhida, Qt::MatchExactly);
    if (!escolhida.isEmpty() && !escolhidas.isEmpty())
        grdTabelasEscolhidas->setCurrentItem(escolhidas.first());
    // Needed even though the table lists have handlers: the refill blocked their signals, and
    // setCurrentItem emits one only when the current cell really changes. These calls also set the
    // buttons from the final row counts.
    recarregarCamposCatalogo();
    recarregarCamposEscolhidos();
}

void TFrm_TabelasRelEtiqueta::recarregarCamposCatalogo()
{
    QList<QStringList> linhas;
    const QString tabela = tabelaCorrente(grdTabelasCatalogo);
    if (estado_ != Estado::Navegando && !tabela.isEmpty())
        for (const CampoDoCatalogo& c : modulo().camposDoCatalogo(fonteId_, tabela))
            linhas << QStringList{c.nome, tipoDoCatalogo(c.tipo, c.subTipo).exibido,
                                  QString::number(c.tamanho)};
    preencherGradeDaFonte(grdCamposCatalogo, linhas);
    atualizarBotoes();
}

// Has no test of estado_, so a source's chosen fields are visible while browsing too. The column
// order, field then table, is relied on by removerCampo.
void TFrm_TabelasRelEtiqueta::recarregarCamposEscolhidos()
{
    QList<QStringList> linhas;
    const QString tabela = tabelaCorrente(grdTabelasEscolhidas);
    if (!tabela.isEmpty())
        for (const CampoDaFonte& c : modulo().camposEscolhidos(fonteId_, tabela))
            linhas << QStringList{c.campo, c.tabela};
    preencherGradeDaFonte(grdCamposEscolhidos, linhas);
    atualizarBotoes();
}

// Derives the enabled state from estado_, fonteId_ and the grids' row counts, so it must run after
// the grids are filled. Both field reloads end with it for that reason.
void TFrm_TabelasRelEtiqueta::atualizarBotoes()
{
    const bool editando = estado_ != Estado::Navegando;
    btnCancelar->setEnabled(editando);
    btnSalvar->setEnabled(editando);
    btnAddTabela->setEnabled(editando && grdTabelasCatalogo->rowCount() > 0);
    btnDelTabela->setEnabled(editando && grdTabelasEscolhidas->rowCount() > 0);
    btnAddCampo->setEnabled(editando && grdCamposCatalogo->rowCount() > 0);
    btnDelCampo->setEnabled(editando && grdCamposEscolhidos->rowCount() > 0);
    btnIncluir->setEnabled(!editando);
    btnSair->setEnabled(!editando);
    // Changing and deleting need a source on screen; searching and including only need the form
    // not to be editing.
    const bool mostra = !editando && fonteId_ != 0;
    btnAlterar->setEnabled(mostra);
    btnExcluir->setEnabled(mostra);
    btnPesquisar->setEnabled(!editando);
    DBEdNome->setReadOnly(!editando);
}

// The key is taken at the start, not on saving, because tables and fields are attached to fonteId_
// before Salvar is pressed. Cancelar hands the same key to cancelarFonteNova.
void TFrm_TabelasRelEtiqueta::Incluir()
{
    // When no key can be had, the exception leaves fonteId_ and estado_ untouched, so the form
    // goes on showing what it showed.
    try {
        fonteId_ = modulo().novaChaveDeFonte();
    } catch (const db::DatabaseError& e) {
        MessageService::error(kTituloDaFonte, QString::fromUtf8(e.what()));
        return;
    }
    estado_ = Estado::Inserindo;
    DBEdCodigo->setText(QString::number(fonteId_));
    DBEdNome->clear();
    recarregarListas();
    DBEdNome->setFocus();
}

void TFrm_TabelasRelEtiqueta::Alterar()
{
    if (fonteId_ == 0)
        return;
    estado_ = Estado::Editando;
    recarregarListas();
    DBEdNome->setFocus();
}

void TFrm_TabelasRelEtiqueta::Cancelar()
{
    // Must be read before estado_ is reset, since it is what tells a new source from an existing
    // one.
    const bool nova = estado_ == Estado::Inserindo;
    const int id = fonteId_;
    estado_ = Estado::Navegando;
    if (nova) {
        // A cancelled new source leaves the form with no source at all; the one shown before
        // Incluir is not brought back. An existing source stays on screen and gets its stored name
        // back over what was typed.
        modulo().cancelarFonteNova(id);
        fonteId_ = 0;
        DBEdCodigo->clear();
        DBEdNome->clear();
    } else if (const auto f = modulo().fonte(id)) {
        DBEdNome->setText(f->nome);
    }
    recarregarListas();
}

// The module decides whether the source is accepted. Either failure returns before estado_
// changes, so what was typed stays and editing goes on; a refusal also puts the focus back on the
// name.
void TFrm_TabelasRelEtiqueta::Salvar()
{
    try {
        const RegistroDaFonte f = modulo().salvarFonte(fonteId_, DBEdNome->text());
        // The field takes the name from the returned record, so it shows what salvarFonte reports
        // and not what was typed.
        DBEdNome->setText(f.nome);
    } catch (const RecusaDaFonte& e) {
        MessageService::error(kTituloDaFonte, e.mensagem());
        DBEdNome->setFocus();
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(kTituloDaFonte, QString::fromUtf8(e.what()));
        return;
    }
    estado_ = Estado::Navegando;
    recarregarListas();
}

void TFrm_TabelasRelEtiqueta::Excluir()
{
    if (fonteId_ == 0)
        return;
    // A refused deletion leaves the source on screen; the key and the fields are cleared only
    // after the module accepts it.
    try {
        modulo().excluirFonte(fonteId_);
    } catch (const RecusaDaFonte& e) {
        MessageService::error(kTituloDaFonte, e.mensagem());
        return;
    }
    fonteId_ = 0;
    DBEdCodigo->clear();
    DBEdNome->clear();
    recarregarListas();
}

// An unknown key changes nothing on the form. A known one puts it in Navegando whatever the state
// was.
void TFrm_TabelasRelEtiqueta::mostrarFonte(int id)
{
    const auto f = modulo().fonte(id);
    if (!f)
        return;
    fonteId_ = f->fonteId;
    estado_ = Estado::Navegando;
    DBEdCodigo->setText(QString::number(fonteId_));
    DBEdNome->setText(f->nome);
    recarregarListas();
}

void TFrm_TabelasRelEtiqueta::pesquisar()
{
    const ui::PresetResults r = ui::executarPreset(QStringLiteral("PesquisaFonteDados"), {});
    // The record's key is preferred and the code is the fallback: a registro of " 12 " gives 12,
    // while a blank registro with a codigo of "7" gives 7.
    const QString chave =
        (r.temRegistro && !r.registro.trimmed().isEmpty() ? r.registro : r.codigo).trimmed();
    // When both are blank or the text is not a number, toInt reports failure and the source on
    // screen stays.
    bool ok = false;
    const int id = chave.toInt(&ok);
    if (ok)
        mostrarFonte(id);
}

// Makes the table double-clicked in the chosen list current in the catalogue as well, so that more
// of its fields can be picked. The catalogue's own signal then loads those fields.
void TFrm_TabelasRelEtiqueta::posicionarNoCatalogo()
{
    const auto achados =
        grdTabelasCatalogo->findItems(tabelaCorrente(grdTabelasEscolhidas), Qt::MatchExactly);
    if (achados.isEmpty()) {
        MessageService::information(
            kTituloDaFonte, QStringLiteral("Todos os campos desta tabela já foram escolhidos para este "
                                           "relatório"));
        return;
    }
    grdTabelasCatalogo->setCurrentItem(achados.first());
}

// The table goes to the module at once, under fonteId_, without waiting for Salvar.
void TFrm_TabelasRelEtiqueta::adicionarTabela()
{
    const QString tabela = tabelaCorrente(grdTabelasCatalogo);
    if (tabela.isEmpty())
        return;
    try {
        modulo().adicionarTabela(fonteId_, tabela);
    } catch (const RecusaDaFonte& e) {
        MessageService::error(kTituloDaFonte, e.mensagem());
        return;
    }
    recarregarListas();
    // recarregarListas restores the table that was current before, so the one just added has to be
    // selected explicitly for its fields to show.
    const auto achados = grdTabelasEscolhidas->findItems(tabela, Qt::MatchExactly);
    if (!achados.isEmpty())
        grdTabelasEscolhidas->setCurrentItem(achados.first());
}

void TFrm_TabelasRelEtiqueta::removerTabela()
{
    try {
        modulo().removerTabela(fonteId_, tabelaCorrente(grdTabelasEscolhidas));
    } catch (const RecusaDaFonte& e) {
        MessageService::warning(kTituloDaFonte, e.mensagem());
        return;
    }
    // The removed name is no longer found among the chosen tables, so the first remaining one
    // becomes current.
    recarregarListas();
}

void TFrm_TabelasRelEtiqueta::adicionarCampo()
{
    const int r = grdCamposCatalogo->currentRow();
    if (r < 0)
        return;
    try {
        modulo().adicionarCampo(fonteId_, tabelaCorrente(grdTabelasCatalogo),
                                grdCamposCatalogo->item(r, 0)->text());
    } catch (const RecusaDaFonte& e) {
        MessageService::error(kTituloDaFonte, e.mensagem());
        return;
    }
    // Taken before the refill, because the catalogue may stop listing this table or move to
    // another row, and the name is needed to select it on the chosen side.
    const QString tabela = tabelaCorrente(grdTabelasCatalogo);
    recarregarListas();
    const auto achados = grdTabelasEscolhidas->findItems(tabela, Qt::MatchExactly);
    if (!achados.isEmpty())
        grdTabelasEscolhidas->setCurrentItem(achados.first());
}

void TFrm_TabelasRelEtiqueta::removerCampo()
{
    const int r = grdCamposEscolhidos->currentRow();
    if (r < 0)
        return;
    // The arguments are table then field, the reverse of the grid's columns: column 1 holds the
    // table and column 0 the field.
    modulo().removerCampo(fonteId_, grdCamposEscolhidos->item(r, 1)->text(),
                          grdCamposEscolhidos->item(r, 0)->text());
    recarregarListas();
}

}  // namespace kv::reportgen
