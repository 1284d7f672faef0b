/*
 * Turns supplier quotations into purchase orders through a cart. PesquisarClick fills cotacoes_
 * from the filter; selecionarCotacao loads one quotation's participants, picks the best offer by
 * the chosen radio button and builds the cart. Marks and cart lines can then be changed by hand,
 * and GerarClick sends the cart with its notes and searches again. Grid rows are indexes into
 * cotacoes_, participantes_, its items and carrinho_, so a grid has to be redrawn when its list
 * changes.
 */
#include "purchasing/forms/TfrmGeraPedidoCot.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/CodigosDaEmpresa.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/TDmCotacao.h"
#include "purchasing/forms/CamposCompras.h"
#include "purchasing/forms/TfrmObsPedido.h"
#include "ui/ExitCheckScope.h"
#include "ui/NumberMask.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace kv::purchasing {

namespace {

QTableWidget* gradeGeracao(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// The row must already exist through setRowCount. setItem takes ownership of the new cell and
// deletes the one it replaces, so a grid can be refilled without clearing it first.
void linhaGeracao(QTableWidget* g, int linha, const QStringList& textos)
{
    for (int k = 0; k < textos.size(); ++k)
        g->setItem(linha, k, new QTableWidgetItem(textos[k]));
}

QString valorGeracao(const Decimal& d)
{
    // The length of casasEntrada, not its content, gives the number of decimals, with two as the
    // minimum: a length of 4 gives the mask #,###,##0.0000, an empty one #,###,##0.00.
    const int casas = std::max(2, int(configuracaoEmpresa().casasEntrada.size()));
    return ui::formatNumber(d, QStringLiteral("#,###,##0.") + QString(casas, u'0'));
}

QString diaGeracao(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

TfrmGeraPedidoCot::TfrmGeraPedidoCot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGeraPedidoCot"));
    setWindowTitle(QString::fromUtf8("Geração de Pedidos"));
    auto* raiz = new QVBoxLayout(this);
    auto* filtro = new QGridLayout;
    EdOperacao = campoCompras(this, "EdOperacao", 60);
    EdDescOperacao = campoCompras(this, "EdDescOperacao", 0, true);
    EdComprador = campoCompras(this, "EdComprador", 60);
    EdDescComprador = campoCompras(this, "EdDescComprador", 0, true);
    EdFilial = campoCompras(this, "EdFilial", 60);
    EdDescFilial = campoCompras(this, "EdDescFilial", 0, true);
    EdNumeroInicial = campoCompras(this, "EdNumeroInicial", 80);
    EdNumeroFinal = campoCompras(this, "EdNumeroFinal", 80);
    EdDataInicial = campoCompras(this, "EdDataInicial", 90);
    EdDataFinal = campoCompras(this, "EdDataFinal", 90);
    int linha = 0;
    for (auto [rotulo, codigo, descricao] :
         {std::tuple{QString::fromUtf8("Operação"), EdOperacao, EdDescOperacao},
          std::tuple{QStringLiteral("Comprador"), EdComprador, EdDescComprador},
          std::tuple{QStringLiteral("Filial"), EdFilial, EdDescFilial}}) {
        filtro->addWidget(new QLabel(rotulo, this), linha, 0);
        filtro->addWidget(codigo, linha, 1);
        filtro->addWidget(descricao, linha, 2);
        ++linha;
    }
    filtro->addWidget(new QLabel(QString::fromUtf8(" Número da Cotação "), this), 0, 3);
    filtro->addWidget(EdNumeroInicial, 0, 4);
    filtro->addWidget(EdNumeroFinal, 0, 5);
    filtro->addWidget(new QLabel(QStringLiteral(" Data "), this), 1, 3);
    filtro->addWidget(EdDataInicial, 1, 4);
    filtro->addWidget(EdDataFinal, 1, 5);
    RbPorFornecedor = new QRadioButton(QStringLiteral("Melhor Oferta por fornecedor"), this);
    RbPorItens = new QRadioButton(QStringLiteral("Melhor Oferta por itens"), this);
    RbPorFornecedor->setObjectName(QStringLiteral("RbPorFornecedor"));
    RbPorItens->setObjectName(QStringLiteral("RbPorItens"));
    // Both buttons share a parent, so Qt keeps them exclusive. The choice is read in
    // selecionarCotacao, so switching it takes effect at the next search or click on a quotation.
    RbPorItens->setChecked(true);
    filtro->addWidget(RbPorFornecedor, 2, 3, 1, 2);
    filtro->addWidget(RbPorItens, 2, 5);
    BtnPesquisar = botaoCompras(this, "BtnPesquisar", QStringLiteral("Pesquisar"));
    filtro->addWidget(BtnPesquisar, 2, 6);
    raiz->addLayout(filtro);

    GridCotacoes =
        gradeGeracao(this, "GridCotacoes",
                     {QStringLiteral("Filial"), QString::fromUtf8("Nº Cotação"), QStringLiteral("Data")});
    GridParticipantes = gradeGeracao(this, "GridParticipantes",
                                     {QStringLiteral("Fantasia"), QStringLiteral("Valor Total"),
                                      QStringLiteral("Validade"), QStringLiteral("Forma de Pagto")});
    GridItens = gradeGeracao(this, "GridItens",
                             {QStringLiteral("X"), QStringLiteral("Produto"), QStringLiteral("Qtde"),
                              QString::fromUtf8("Preço Unit."), QString::fromUtf8("Nº Cotação"),
                              QString::fromUtf8("Requisição")});
    GridCarrinho =
        gradeGeracao(this, "GridCarrinho",
                     {QStringLiteral("Fornecedor"), QStringLiteral("Produto"), QStringLiteral("Qtde"),
                      QString::fromUtf8("Preço Unitário"), QString::fromUtf8("Nº Cotação")});
    auto* meio = new QHBoxLayout;
    meio->addWidget(GridCotacoes, 1);
    meio->addWidget(GridParticipantes, 2);
    raiz->addLayout(meio, 1);
    raiz->addWidget(GridItens, 1);
    auto* botoes = new QHBoxLayout;
    BtnAdicionar = botaoCompras(this, "BtnAdicionar", QStringLiteral("Adicionar no carrinho"));
    BtnLimpar = botaoCompras(this, "BtnLimpar", QStringLiteral("Limpar carrinho"));
    BtnGerar = botaoCompras(this, "BtnGerar", QStringLiteral("Gerar Pedidos"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {BtnAdicionar, BtnLimpar})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(BtnGerar);
    botoes->addWidget(BtnSair);
    raiz->addWidget(new QLabel(QStringLiteral("Carrinho de pedido"), this));
    raiz->addWidget(GridCarrinho, 1);
    raiz->addLayout(botoes);

    // The server's month is the default range.
    const QDate hoje =
        lerValor(conexaoLeitura(), QStringLiteral("select DATA from SP_DATASERVER")).toDateTime().date();
    // An invalid server date leaves the range blank. Otherwise it runs from day 1 to the month's
    // last day: a day in a leap year's February gives 01 to 29.
    if (hoje.isValid()) {
        EdDataInicial->setText(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
        EdDataFinal->setText(
            QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
    }
    connect(BtnPesquisar, &QPushButton::clicked, this, &TfrmGeraPedidoCot::PesquisarClick);
    connect(BtnAdicionar, &QPushButton::clicked, this, &TfrmGeraPedidoCot::AdicionarClick);
    connect(BtnLimpar, &QPushButton::clicked, this, &TfrmGeraPedidoCot::LimparClick);
    connect(BtnGerar, &QPushButton::clicked, this, &TfrmGeraPedidoCot::GerarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    // cellClicked reports mouse clicks and not setCurrentCell, which is why PesquisarClick calls
    // selecionarCotacao itself. The participants' grid uses currentCellChanged, which also follows
    // the keyboard and rows set by code.
    connect(GridCotacoes, &QTableWidget::cellClicked, this, [this](int l) { selecionarCotacao(l); });
    connect(GridParticipantes, &QTableWidget::currentCellChanged, this, [this] { mostrarItens(); });
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int l) { AlternarMarca(l); });
    connect(GridCarrinho, &QTableWidget::cellDoubleClicked, this, [this](int l) { TirarDoCarrinho(l); });
    // The two grids are watched for Space and Delete, the fields below for loss of focus.
    // EdDataFinal is left out because CampoExit has nothing to do for it.
    GridItens->installEventFilter(this);
    GridCarrinho->installEventFilter(this);
    for (QLineEdit* campo :
         {EdOperacao, EdComprador, EdFilial, EdNumeroInicial, EdNumeroFinal, EdDataInicial})
        campo->installEventFilter(this);
    // Sends a chosen code straight through CampoExit, which fills in the name; setText alone would
    // leave the old one beside it. campo and buscar are captured by value because the inner lambda
    // outlives the constructor. A blank code keeps the field as it was.
    const auto pesquisa = [this](QLineEdit* campo, const char* nome, auto buscar) {
        ui::adicionarPesquisa(campo, QString::fromLatin1(nome), [this, campo, buscar] {
            QString codigo, registro;
            buscar(codigo, registro);
            if (codigo.trimmed().isEmpty())
                return;
            campo->setText(codigo.trimmed());
            CampoExit(campo);
        });
    };
    pesquisa(EdOperacao, "SbOperacao", [](QString& codigo, QString& registro) {
        ui::PesquisaOperacaoEntrada(QString(), codigo, configuracaoEmpresa().CECODEMP, QString(), registro);
    });
    // The branch is read when the search opens, so the search receives what is typed in EdFilial
    // at that moment.
    pesquisa(EdComprador, "SbComprador", [this](QString& codigo, QString& registro) {
        ui::PesquisaComprador(QString(), codigo, EdFilial->text().trimmed(), registro);
    });
    pesquisa(EdFilial, "SbFilial",
             [](QString& codigo, QString& registro) { ui::PesquisaEmpresa(QString(), codigo, registro); });
    ui::enterAvancaCampo(this);
    setDireitos(direitosDoFormulario(QStringLiteral("frmGeraPedidoCot")));
    resize(980, 720);
}

// Generating orders is the one action here tied to a right; searching and filling the cart are
// not.
void TfrmGeraPedidoCot::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    BtnGerar->setEnabled(direitos.Incluir);
}

void TfrmGeraPedidoCot::PesquisarClick()
{
    FiltroGeracaoPedidos f;
    // An unreadable number or date stops before the query, and a failed query returns before
    // cotacoes_ is assigned, so in both cases the previous list and cart remain.
    try {
        f.operacao = EdOperacao->text();
        f.comprador = EdComprador->text();
        f.empresa = EdFilial->text();
        f.numeroInicial = lerInteiroCampo(EdNumeroInicial->text(), QString::fromUtf8("Número da Cotação"));
        f.numeroFinal = lerInteiroCampo(EdNumeroFinal->text(), QString::fromUtf8("Número da Cotação"));
        f.inicio = lerDataCampo(EdDataInicial->text(), QStringLiteral("Data")).date();
        f.fim = lerDataCampo(EdDataFinal->text(), QStringLiteral("Data")).date();
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        return;
    }
    try {
        cotacoes_ = PesquisarCotacoesParaPedido(f);
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
        return;
    }
    GridCotacoes->setRowCount(int(cotacoes_.size()));
    for (int r = 0; r < cotacoes_.size(); ++r)
        linhaGeracao(
            GridCotacoes, r,
            {cotacoes_[r].CECODEMP, StrZero(cotacoes_[r].CO_NUMERO, 6), diaGeracao(cotacoes_[r].CO_DATA)});
    // The cart belonged to the previous selection. When nothing is found the participants go too,
    // and emptying their grid removes its current row, which makes currentCellChanged empty the
    // items.
    carrinho_.clear();
    if (cotacoes_.isEmpty()) {
        participantes_.clear();
        mostrarParticipantes();
        mostrarCarrinho();
        // The suite's caption, not the module's.
        MessageService::information(QStringLiteral("KvGate"), QStringLiteral("Nenhuma cotação encontrada"));
        return;
    }
    GridCotacoes->setCurrentCell(0, 0);
    selecionarCotacao(0);
}

// Reloads everything that hangs on a quotation, dropping cart lines changed by hand. A row outside
// cotacoes_ is allowed and gives an empty list of participants.
void TfrmGeraPedidoCot::selecionarCotacao(int linha)
{
    carrinho_.clear();
    participantes_ = linha >= 0 && linha < cotacoes_.size()
                         ? ParticipantesParaPedido(cotacoes_[linha].CO_REGISTRO)
                         : std::vector<ParticipantePedido>();
    // The choice of offer runs before MontarCarrinho: both work on participantes_, and the cart is
    // built from the state the choice leaves.
    const int escolhido = RbPorFornecedor->isChecked() ? MelhorOfertaPorFornecedor(participantes_)
                                                       : MelhorOfertaPorItens(participantes_);
    carrinho_ = MontarCarrinho(participantes_);
    mostrarParticipantes();
    // A negative index means no offer was chosen; the last participant is then selected, row 2 of
    // three. With no participants there is no row to select.
    if (escolhido >= 0)
        GridParticipantes->setCurrentCell(escolhido, 0);
    else if (!participantes_.empty())
        GridParticipantes->setCurrentCell(int(participantes_.size()) - 1, 0);
    // The signal alone is not enough: when the new current row equals the old one, Qt sends no
    // currentCellChanged, and the grid would keep the previous quotation's items.
    mostrarItens();
    mostrarCarrinho();
}

void TfrmGeraPedidoCot::mostrarParticipantes()
{
    GridParticipantes->setRowCount(int(participantes_.size()));
    for (int r = 0; r < int(participantes_.size()); ++r) {
        const ParticipantePedido& p = participantes_[size_t(r)];
        linhaGeracao(GridParticipantes, r,
                     {p.FO_FANTASIA, ui::formatNumber(p.TOTAL, QStringLiteral("#,###,##0.00")),
                      diaGeracao(p.PC_DTVALIDADE), p.FO_DESCRICAO});
    }
}

void TfrmGeraPedidoCot::mostrarItens()
{
    // The signal can bring control here while mostrarParticipantes is still resizing its grid, so
    // the row is checked against participantes_ itself. Without a valid row the items are emptied.
    const int p = GridParticipantes->currentRow();
    if (p < 0 || p >= int(participantes_.size())) {
        GridItens->setRowCount(0);
        return;
    }
    const std::vector<ItemParaPedido>& itens = participantes_[size_t(p)].itens;
    GridItens->setRowCount(int(itens.size()));
    for (int r = 0; r < int(itens.size()); ++r) {
        const ItemParaPedido& i = itens[size_t(r)];
        linhaGeracao(GridItens, r,
                     {i.marcado ? QStringLiteral("X") : QStringLiteral(" "), i.PR_DESCRICAO,
                      valorGeracao(i.IT_QTDE), valorGeracao(i.IT_VLRUNIT), StrZero(i.CO_NUMERO, 6),
                      i.RQ_NUMERO ? StrZero(i.RQ_NUMERO, 6) : QString()});
        // linhaGeracao has just put new cells in the row, so the mark's colour and bold font are
        // set at each fill. AlternarMarca changes the text alone and so keeps them.
        GridItens->item(r, 0)->setForeground(QColor(0x80, 0, 0));
        QFont negrito = GridItens->item(r, 0)->font();
        negrito.setBold(true);
        GridItens->item(r, 0)->setFont(negrito);
    }
}

void TfrmGeraPedidoCot::mostrarCarrinho()
{
    GridCarrinho->setRowCount(int(carrinho_.size()));
    for (int r = 0; r < carrinho_.size(); ++r) {
        const LinhaCarrinho& c = carrinho_[r];
        linhaGeracao(GridCarrinho, r,
                     {c.FO_FANTASIA, c.PR_DESCRICAO, valorGeracao(c.QTDE), valorGeracao(c.VLRUNIT),
                      StrZero(c.CO_NUMERO, 6)});
    }
}

// Flips the mark in participantes_ and rewrites one cell, which exists because mostrarItens drew
// the grid from the same participant. The cart stays as it is until AdicionarClick rebuilds it.
void TfrmGeraPedidoCot::AlternarMarca(int linha)
{
    const int p = GridParticipantes->currentRow();
    if (p < 0 || p >= int(participantes_.size()) || linha < 0 ||
        linha >= int(participantes_[size_t(p)].itens.size()))
        return;
    ItemParaPedido& i = participantes_[size_t(p)].itens[size_t(linha)];
    i.marcado = !i.marcado;
    GridItens->item(linha, 0)->setText(i.marcado ? QStringLiteral("X") : QStringLiteral(" "));
}

void TfrmGeraPedidoCot::AdicionarClick()
{
    if (GridItens->rowCount() == 0)
        return;
    // The cart is replaced, not extended: it is built again from all participants, so a second
    // click adds no duplicate lines, and lines removed by hand are not remembered.
    carrinho_ = MontarCarrinho(participantes_);
    mostrarCarrinho();
}

void TfrmGeraPedidoCot::LimparClick()
{
    carrinho_.clear();
    mostrarCarrinho();
}

void TfrmGeraPedidoCot::TirarDoCarrinho(int linha)
{
    // The row test comes before the question, so Delete on an empty cart, where the row is -1,
    // asks nothing. Removing a line leaves the item's mark in participantes_ unchanged.
    if (linha < 0 || linha >= carrinho_.size() ||
        !Confirma(QStringLiteral("Deseja tirar o item selecionado do carrinho?")))
        return;
    carrinho_.removeAt(linha);
    mostrarCarrinho();
}

void TfrmGeraPedidoCot::GerarClick()
{
    if (carrinho_.isEmpty())
        return;
    TfrmObsPedido notas(this);
    ModalRunner::exec(notas);
    // The text decides, not the dialog's result: notes that are empty or just spaces stop the
    // generation and leave the cart intact.
    const QString texto = notas.notas();
    if (texto.trimmed().isEmpty())
        return;
    // The quotation module's data module serves the status calls.
    std::unique_ptr<TDmCotacao> proprio;
    // The local pointer keeps a module made here alive until the method returns, which covers both
    // the generation and the search after it. An existing instance is used as it is.
    if (!TDmCotacao::instancia())
        proprio = std::make_unique<TDmCotacao>();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoGeracaoPedidos r =
        GerarPedidosDoCarrinho(carrinho_, texto, users::configModulos().Usuario);
    // Restored before the error boxes, which would otherwise open under the wait cursor.
    QApplication::restoreOverrideCursor();
    for (const QString& erro : r.erros)
        Erro(erro);
    // Runs with or without errors. When it finds quotations, the cart just sent is replaced by
    // that of the first one; when it finds none, the cart is left empty.
    PesquisarClick();
}

// Checks or completes the field being left; false means a refused code or a database error, with
// the focus back on the field. Lookups use valor, the trimmed text as typed, even where the field
// itself is rewritten by codigoQuatroDigitos.
bool TfrmGeraPedidoCot::CampoExit(QLineEdit* campo)
{
    const QString valor = campo->text().trimmed();
    // The shared end of the three code checks. A blank code is accepted and clears the name. One
    // not found clears it too, but warns and refuses. One found is rewritten as the lookup
    // returned it, with its name.
    const auto codigo = [&](QLineEdit* descricao, const std::optional<CodigoEncontrado>& achado,
                            const char* aviso) {
        if (valor.isEmpty()) {
            descricao->clear();
            return true;
        }
        if (!achado) {
            descricao->clear();
            Aviso(QString::fromUtf8(aviso));
            campo->setFocus();
            return false;
        }
        campo->setText(achado->codigo);
        descricao->setText(achado->descricao);
        return true;
    };
    const QString empresa = configuracaoEmpresa().CECODEMP;
    try {
        if (campo == EdOperacao) {
            campo->setText(codigoQuatroDigitos(valor));
            return codigo(EdDescOperacao, valor.isEmpty() ? std::nullopt : OperacaoEntradaDaEmpresa(valor, empresa),
                          "A operação informada é inválida!");
        }
        if (campo == EdComprador)
            return codigo(EdDescComprador, valor.isEmpty() ? std::nullopt : CompradorDaEmpresa(valor, empresa),
                          "O Comprador informado é inválida!");
        if (campo == EdFilial) {
            campo->setText(codigoQuatroDigitos(valor));
            return codigo(EdDescFilial, valor.isEmpty() ? std::nullopt : EmpresaCadastrada(valor),
                          "A Empresa informada é inválida!");
        }
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
        campo->setFocus();
        return false;
    }
    // Pads an integer to six digits: 123 becomes 000123. Other text, blank included, comes back
    // unchanged and is left for lerInteiroCampo in PesquisarClick to judge.
    const auto seisDigitos = [](const QString& v) {
        bool ok = false;
        const int n = v.toInt(&ok);
        return ok ? StrZero(n, 6) : v;
    };
    if (campo == EdNumeroInicial) {
        campo->setText(seisDigitos(valor));
        // The last number follows the first whenever that field is left: 123 sets both to 000123,
        // and a wider range is made by typing the last number afterwards. The final date is copied
        // just while blank, so a typed one is kept.
        EdNumeroFinal->setText(campo->text());
    } else if (campo == EdNumeroFinal) {
        campo->setText(seisDigitos(valor));
    } else if (campo == EdDataInicial && EdDataFinal->text().trimmed().isEmpty()) {
        EdDataFinal->setText(campo->text());
    }
    return true;
}

bool TfrmGeraPedidoCot::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        auto* campo = qobject_cast<QLineEdit*>(watched);
        if (campo && !ui::IgnorarValidacao(campo)) {
            // The warning box and setFocus in CampoExit can raise FocusOut again. Those events
            // arrive while the first check is running, count as nested and are skipped, so two
            // fields cannot keep refusing each other.
            ui::ExitCheckScope escopo;
            if (!escopo.nested())
                CampoExit(campo);
        }
    }
    if (event->type() == QEvent::KeyPress) {
        // Returning true consumes the key, so the table does not apply its own handling as well.
        // With no current row, -1 is passed on and both methods ignore it.
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (watched == GridItens && k == Qt::Key_Space) {
            AlternarMarca(GridItens->currentRow());
            return true;
        }
        if (watched == GridCarrinho && k == Qt::Key_Delete) {
            TirarDoCarrinho(GridCarrinho->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::purchasing
