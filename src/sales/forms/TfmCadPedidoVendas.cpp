#include "sales/forms/TfmCadPedidoVendas.h"
#include "sales/OrderCancellation.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/IniRoutines.h"
#include "db/DatabaseError.h"
#include "db/EditMask.h"
#include "db/UnitOfWork.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "sales/OrderImport.h"
#include "sales/OrderItemRules.h"
#include "sales/OrderNumbering.h"
#include "sales/OrderSaveChecks.h"
#include "sales/OrderTitles.h"
#include "sales/RentalData.h"
#include "sales/SalesIni.h"
#include "sales/SalesOrderStore.h"
#include "sales/forms/CurrentCompany.h"
#include "sales/forms/OrderLogView.h"
#include "sales/forms/TfmCadItensPedidoVenda.h"
#include "sales/forms/TfmPrintPedidoVendas.h"
#include "ui/TKvQuery.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TableColumnMenu.h"
#include "ui/forms/TableLayout.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::sales {

namespace {

const QString kFormato = QStringLiteral("dd/MM/yyyy");

QString empresaClientes()
{
    return EmpresaDoRegistro(configuracaoEmpresa().EM_CLIENTECOD);
}

QString codigo(const QString& name)
{
    return configuracaoEmpresa().codigos.value(name.toUpper()).toString().trimmed();
}

// An item's code as the item grids show it: with the check pair apart
// ("123456-78") when the company's product codes carry one.
QString codigoNaGrade(const QString& valor)
{
    if (codigo(QStringLiteral("CO_COMPRASPRODUTO")) != QLatin1String("1"))
        return valor;
    static const db::EditMask mascara(QStringLiteral("999999\\-99;0; "));
    return mascara.shown(valor);
}

bool alugaEquipamento()
{
    return configuracaoEmpresa().empresa.value(QStringLiteral("EM_LOC_EQUIPTO")).toString() ==
               QLatin1String("S") ||
           configuracaoEmpresa().empresa.value(QStringLiteral("EM_LOC_EQUIPTO")).toBool();
}

QLineEdit* edit(QWidget* parent, const char* name, int maxLength = 0, int width = 0)
{
    auto* e = ui::namedWidget<QLineEdit>(parent, name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (width > 0)
        e->setMaximumWidth(width);
    return e;
}

QLabel* rotulo(QWidget* parent, const char* name)
{
    auto* l = ui::namedWidget<QLabel>(parent, name);
    l->setMinimumWidth(80);
    return l;
}

QString dataTexto(const QVariant& v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(kFormato) : QString();
}

QDate lerData(const QString& t)
{
    return QDate::fromString(t.trimmed(), kFormato);
}

QString valorTexto(const OrderRow& row, const char* coluna)
{
    return formatarValor(decimalOf(row, QString::fromLatin1(coluna)));
}

QStringList quatroLinhas(const QPlainTextEdit* memo)
{
    QStringList l = memo->toPlainText().split(QLatin1Char('\n'));
    while (l.size() < 4)
        l << QString();
    return l.mid(0, 4);
}

void mostrarQuatro(QPlainTextEdit* memo, const OrderRow& h, const QStringList& colunas)
{
    QStringList l;
    for (const QString& c : colunas)
        l << textOf(h, c);
    while (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    memo->setPlainText(l.join(QLatin1Char('\n')));
}

const QStringList kObservacoesCadastro{QStringLiteral("PV_OBSERVACAO"), QStringLiteral("PV_OBSERVACAO2"),
                                       QStringLiteral("PV_OBSERVACAO3"), QStringLiteral("PV_OBSERVACAO4")};
const QStringList kMsgNota{QStringLiteral("PV_MSGNANOTA1"), QStringLiteral("PV_MSGNANOTA2"),
                           QStringLiteral("PV_MSGNANOTA3"), QStringLiteral("PV_MSGNANOTA4")};

QString chaveIni(const char* nome)
{
    return QString::fromLatin1(nome) + empresaAtual();
}

const QString kSecao = QStringLiteral("TfmCadPedidoVendas");

QString colunaVendedor(int i)
{
    return i == 0 ? QStringLiteral("VE_REGISTRO") : QStringLiteral("VE_REGISTRO%1").arg(i + 1);
}

QString colunaComissao(int i)
{
    return i == 0 ? QStringLiteral("PV_COMISSAOVENDEDOR")
                  : QStringLiteral("PV_COMISSAOVENDEDOR%1").arg(i + 1);
}

}  // namespace

TfmCadPedidoVendas::TfmCadPedidoVendas(const QString& tipoDocumento, QWidget* parent)
    : QWidget(parent), TipoDocumento(tipoDocumento), regras_(regrasDoTipo(tipoDocumento))
{
    setObjectName(QStringLiteral("TfmCadPedidoVendas"));
    setWindowTitle(QStringLiteral("Pedido de Venda"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    const auto botao = [&](QToolButton*& b, const char* nome, const QString& texto) {
        b = ui::namedWidget<QToolButton>(barra, nome);
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barra->addWidget(b);
    };
    botao(TBtnIncluir, "TBtnIncluir", QStringLiteral("&Incluir"));
    botao(TBtnEditar, "TBtnEditar", QStringLiteral("&Editar"));
    botao(TBtnExcluir, "TBtnExcluir", QStringLiteral("E&xcluir"));
    botao(TBtnLocalizar, "TBtnLocalizar", QStringLiteral("&Localizar"));
    botao(TBtnImportar, "TBtnImportar", QStringLiteral("Importar"));
    sbVerLog = ui::namedWidget<QToolButton>(barra, "sbVerLog");
    sbVerLog->setText(QStringLiteral("Ver Log"));
    sbVerLog->setToolButtonStyle(Qt::ToolButtonTextOnly);
    acVerLog_ = barra->addWidget(sbVerLog);
    v->addWidget(barra);

    PaCoPadrao = ui::namedWidget<QTabWidget>(this, "PaCoPadrao");
    v->addWidget(PaCoPadrao, 1);
    montarOperacionais();
    montarItens();
    montarTotais();
    montarComerciais();
    montarFinanceiro();

    auto* rodape = new QHBoxLayout;
    const auto botaoRodape = [&](QPushButton*& b, const char* nome, const QString& texto) {
        b = ui::namedWidget<QPushButton>(this, nome);
        b->setText(texto);
        rodape->addWidget(b);
    };
    rodape->addStretch();
    botaoRodape(BitBtnGravar, "BitBtnGravar", QStringLiteral("&Gravar"));
    botaoRodape(BtnCancelar, "BtnCancelar", QStringLiteral("&Cancelar"));
    botaoRodape(BtnSair, "BtnSair", QStringLiteral("&Sair"));
    botaoRodape(Office97Button1, "Office97Button1", QStringLiteral("&Imprimir"));
    v->addLayout(rodape);

    connect(Office97Button1, &QPushButton::clicked, this, &TfmCadPedidoVendas::Office97Button1Click);
    connect(TBtnIncluir, &QToolButton::clicked, this, &TfmCadPedidoVendas::TBtnIncluirClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TfmCadPedidoVendas::TBtnEditarClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfmCadPedidoVendas::TBtnExcluirClick);
    connect(TBtnLocalizar, &QToolButton::clicked, this, &TfmCadPedidoVendas::TBtnLocalizarClick);
    connect(TBtnImportar, &QToolButton::clicked, this, &TfmCadPedidoVendas::TBtnImportarClick);
    connect(BitBtnGravar, &QPushButton::clicked, this, &TfmCadPedidoVendas::BitBtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfmCadPedidoVendas::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &TfmCadPedidoVendas::BtnSairClick);
    connect(PaCoPadrao, &QTabWidget::currentChanged, this, &TfmCadPedidoVendas::PaCoPadraoChange);
    connect(sbVerLog, &QToolButton::clicked, this, &TfmCadPedidoVendas::sbVerLogClick);

    pesquisaPedido = [this] {
        QString chave;
        if (regras_.pesquisaPedidos)
            ui::PesquisaPedidoVendaRegistro(QStringLiteral("TfmCadPedidoVendas"), chave);
        else
            ui::PesquisaOrcamentoVenda(QStringLiteral("TfmCadPedidoVendas"), chave);
        return chave;
    };
    pesquisaImportacao = [] {
        QString chave;
        ui::PesquisaPedidoVendaRegistro(QStringLiteral("TfmCadPedidoVendas"), chave);
        return chave;
    };

    pgcInterno->setTabVisible(1, alugaEquipamento());
    for (QLineEdit* e :
         {edtCliente, edtVendedor[0], edtVendedor[1], edtVendedor[2], edtVendedor[3], edtOperacao,
          edtTransportadora, edtFormaPagto, edtCondEntrada, edtComprador, edtEndEntrega, edtEndCobranca})
        adicionarPesquisa(e);
    connect(DBEdPV_PEDIDO, &QLineEdit::editingFinished, this, &TfmCadPedidoVendas::DBEdPV_NUMEROExit);
    mmMsgNoPedido->installEventFilter(this);
    pnlListaTecnico = ui::namedWidget<QWidget>(tsLocacao, "pnlListaTecnico");
    pnlListaTecnico->setAutoFillBackground(true);
    auto* tl = new QVBoxLayout(pnlListaTecnico);
    tl->setContentsMargins(2, 2, 2, 2);
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(new QLabel(QString::fromUtf8("Selecione o Técnico"), pnlListaTecnico), 1);
    auto* fechar = ui::namedWidget<QToolButton>(pnlListaTecnico, "SpeedButton1");
    fechar->setText(QStringLiteral("X"));
    titulo->addWidget(fechar);
    tl->addLayout(titulo);
    GrdTecnico = ui::namedWidget<QListWidget>(pnlListaTecnico, "GrdTecnico");
    tl->addWidget(GrdTecnico);
    pnlListaTecnico->hide();
    connect(fechar, &QToolButton::clicked, pnlListaTecnico, &QWidget::hide);
    connect(GrdTecnico, &QListWidget::itemDoubleClicked, this, &TfmCadPedidoVendas::GrdTecnicoDblClick);
    for (QLineEdit* e : {edtMontagem, edtDesmontagem}) {
        connect(e, &QLineEdit::textEdited, this, [this, e] { ListarTecnicos(e); });
        e->installEventFilter(this);
    }
    LimparCamposPedido();
    lerIni();
    DaSoPadraoStateChange();
}

void TfmCadPedidoVendas::montarOperacionais()
{
    TaShOperacionais = new QWidget;
    TaShOperacionais->setObjectName(QStringLiteral("TaShOperacionais"));
    PaCoPadrao->addTab(TaShOperacionais, QStringLiteral("Operacionais"));
    auto* g = new QGridLayout(TaShOperacionais);
    QWidget* p = TaShOperacionais;
    DBEdPV_NUMERO = edit(p, "DBEdPV_NUMERO", 0, 90);
    DBEdPV_NUMERO->setEnabled(false);
    edtSufixo = edit(p, "edtSufixo", 4, 50);
    DBEdPV_DTAEMISSAO = edit(p, "DBEdPV_DTAEMISSAO", 0, 100);
    DBEdPV_DTASAIDA = edit(p, "DBEdPV_DTASAIDA", 0, 100);
    for (QLineEdit* e : {DBEdPV_DTAEMISSAO, DBEdPV_DTASAIDA})
        e->setInputMask(QStringLiteral("99/99/9999;_"));
    DBEdPV_PEDIDO = edit(p, "DBEdPV_PEDIDO", 12, 110);
    edtCliente = edit(p, "edtCliente", 5, 70);
    lbCliente = rotulo(p, "lbCliente");
    edtComprador = edit(p, "edtComprador", 30);
    edtOperacao = edit(p, "edtOperacao", 4, 60);
    lbOperacao = rotulo(p, "lbOperacao");
    edtTransportadora = edit(p, "edtTransportadora", 8, 70);
    lbTransportadora = rotulo(p, "lbTransportadora");
    edtFormaPagto = edit(p, "edtFormaPagto", 5, 70);
    DBEdDescricaoFormaPagto = edit(p, "DBEdDescricaoFormaPagto", 20);
    lbAprovacao = rotulo(p, "lbAprovacao");

    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Número"), p), l, 0);
    g->addWidget(DBEdPV_NUMERO, l, 1);
    g->addWidget(new QLabel(QStringLiteral("Sufixo"), p), l, 2);
    g->addWidget(edtSufixo, l, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Data Emissão"), p), l, 4);
    g->addWidget(DBEdPV_DTAEMISSAO, l, 5);
    g->addWidget(new QLabel(QStringLiteral("Previsão Entrega"), p), l, 6);
    g->addWidget(DBEdPV_DTASAIDA, l++, 7);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), p), l, 0);
    g->addWidget(edtCliente, l, 1);
    g->addWidget(lbCliente, l, 2, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Pedido Compra"), p), l, 6);
    g->addWidget(DBEdPV_PEDIDO, l++, 7);
    g->addWidget(new QLabel(QStringLiteral("Comprador"), p), l, 0);
    g->addWidget(edtComprador, l, 1, 1, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Op. Saída"), p), l, 4);
    g->addWidget(edtOperacao, l, 5);
    g->addWidget(lbOperacao, l++, 6, 1, 2);
    for (int i = 0; i < 4; ++i) {
        edtVendedor[i] = edit(p, QStringLiteral("edtVendedor%1").arg(i + 1).toLatin1().constData(), 5, 70);
        lbVendedor[i] = rotulo(p, QStringLiteral("lbVendedor%1").arg(i + 1).toLatin1().constData());
        DBEdComissao[i] = edit(p, QStringLiteral("DBEdComissao%1").arg(i + 1).toLatin1().constData(), 0, 70);
        DBEdComissao[i]->setEnabled(false);
        edtMascara[i] = edit(p, QStringLiteral("edtMascara%1").arg(i + 1).toLatin1().constData(), 0, 70);
        edtMascara[i]->setReadOnly(true);
        edtMascara[i]->hide();
        const int col = (i % 2) * 4;
        if (i % 2 == 0 && i > 0)
            ++l;
        g->addWidget(new QLabel(QStringLiteral("Vendedor %1").arg(i + 1), p), l, col);
        g->addWidget(edtVendedor[i], l, col + 1);
        g->addWidget(lbVendedor[i], l, col + 2);
        auto* c = new QHBoxLayout;
        c->addWidget(DBEdComissao[i]);
        c->addWidget(edtMascara[i]);
        g->addLayout(c, l, col + 3);
        const int indice = i;
        connect(edtVendedor[i], &QLineEdit::editingFinished, this,
                [this, indice] { edtVendedorExit(indice); });
    }
    ++l;
    g->addWidget(new QLabel(QStringLiteral("Transportadora"), p), l, 0);
    g->addWidget(edtTransportadora, l, 1);
    g->addWidget(lbTransportadora, l, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Forma Pagto"), p), l, 4);
    g->addWidget(edtFormaPagto, l, 5);
    g->addWidget(DBEdDescricaoFormaPagto, l++, 6, 1, 2);

    cbTipoTransp = ui::namedWidget<QComboBox>(p, "cbTipoTransp");
    cbTipoTransp->addItems({QString::fromUtf8("Rodoviário"), QString::fromUtf8("Aéreo"),
                            QString::fromUtf8("Ferroviário"), QString::fromUtf8("Náutico")});
    cbTipoFrete = ui::namedWidget<QComboBox>(p, "cbTipoFrete");
    cbTipoFrete->addItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
    cbDestinoProduto = ui::namedWidget<QComboBox>(p, "cbDestinoProduto");
    cbDestinoProduto->addItems(
        {QStringLiteral("Consumo"), QStringLiteral("Revenda"), QString::fromUtf8("Industrialização")});
    chDestacaFreteNF =
        ui::namedCheckBox(p, "chDestacaFreteNF", QStringLiteral("Destacar Valor do Frete na Nota Fiscal"));
    g->addWidget(new QLabel(QStringLiteral("Tipo de Transporte"), p), l, 0);
    g->addWidget(cbTipoTransp, l, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo de Frete"), p), l, 2);
    g->addWidget(cbTipoFrete, l, 3);
    g->addWidget(new QLabel(QStringLiteral("Destino do Produto"), p), l, 4);
    g->addWidget(cbDestinoProduto, l, 5);
    g->addWidget(chDestacaFreteNF, l++, 6, 1, 2);

    auto* entrada = ui::namedWidget<QGroupBox>(p, "gbEntrada");
    auto* el = new QHBoxLayout(entrada);
    edtVlrEntrada = edit(entrada, "edtVlrEntrada", 0, 100);
    edtEncFinanc = edit(entrada, "edtEncFinanc", 0, 70);
    edtCondEntrada = edit(entrada, "edtCondEntrada", 5, 70);
    lbCondEntrada = rotulo(entrada, "lbCondEntrada");
    el->addWidget(new QLabel(QStringLiteral("Valor da Entrada"), entrada));
    el->addWidget(edtVlrEntrada);
    el->addWidget(new QLabel(QStringLiteral("% Enc. Financ."), entrada));
    el->addWidget(edtEncFinanc);
    el->addWidget(new QLabel(QStringLiteral("Forma de Pagto"), entrada));
    el->addWidget(edtCondEntrada);
    el->addWidget(lbCondEntrada, 1);
    g->addWidget(entrada, l++, 0, 1, 8);

    auto* resumo = ui::namedWidget<QGroupBox>(p, "gbResumo");
    auto* rl = new QGridLayout(resumo);
    const auto valor = [&](QLabel*& lb, const char* nome, const QString& titulo, int i) {
        lb = rotulo(resumo, nome);
        lb->setAlignment(Qt::AlignRight);
        rl->addWidget(new QLabel(titulo, resumo), 0, i);
        rl->addWidget(lb, 1, i);
    };
    valor(lbValorProdutosOp, "lbValorProdutosOp", QStringLiteral("Valor dos Produtos"), 0);
    valor(lbValorServicosOp, "lbValorServicosOp", QString::fromUtf8("Valor dos Serviços"), 1);
    valor(lbValorIcmsOp, "lbValorIcmsOp", QStringLiteral("Valor do Icms"), 2);
    valor(lbValorIpiOp, "lbValorIpiOp", QStringLiteral("Valor do IPI"), 3);
    valor(lbValorIssOp, "lbValorIssOp", QStringLiteral("Valor do ISS"), 4);
    valor(lbDescontoTotalOp, "lbDescontoTotalOp", QStringLiteral("Desconto Total"), 5);
    valor(lbValorTotalOp, "lbValorTotalOp", QStringLiteral("Valor Total"), 6);
    g->addWidget(resumo, l++, 0, 1, 8);
    g->addWidget(lbAprovacao, l++, 0, 1, 8);

    pgcInterno = ui::namedWidget<QTabWidget>(p, "pgcInterno");
    pgcInterno->setTabPosition(QTabWidget::West);
    mmMsgNoPedido = ui::namedWidget<QPlainTextEdit>(p, "mmMsgNoPedido");
    pgcInterno->addTab(mmMsgNoPedido, QString::fromUtf8("Observação         "));
    tsLocacao = new QWidget;
    tsLocacao->setObjectName(QStringLiteral("tsLocacao"));
    pgcInterno->addTab(tsLocacao, QString::fromUtf8("Dados da locação"));
    auto* ll = new QGridLayout(tsLocacao);
    const auto par = [&](QLineEdit*& data, QLineEdit*& hora, const char* nd, const char* nh,
                         const QString& titulo, int row, int col) {
        data = edit(tsLocacao, nd, 0, 100);
        data->setInputMask(QStringLiteral("99/99/9999;_"));
        hora = edit(tsLocacao, nh, 0, 60);
        hora->setInputMask(QStringLiteral("90:00;_"));
        ll->addWidget(new QLabel(titulo, tsLocacao), row, col);
        ll->addWidget(data, row, col + 1);
        ll->addWidget(hora, row, col + 2);
    };
    par(edtDataMontagem, medtHoraMotagem, "edtDataMontagem", "medtHoraMotagem",
        QStringLiteral("Data e Hora da Montagem"), 0, 0);
    par(edtDataInicioLocacao, medtHoraInicioLocacao, "edtDataInicioLocacao", "medtHoraInicioLocacao",
        QString::fromUtf8("Data de Início da locação"), 1, 0);
    par(edtDataTerminoLocacao, medtHoraTerminoLocacao, "edtDataTerminoLocacao", "medtHoraTerminoLocacao",
        QString::fromUtf8("Data de Término da locação"), 2, 0);
    par(edtDataDesmontagem, medtHoraDesmotagem, "edtDataDesmontagem", "medtHoraDesmotagem",
        QStringLiteral("Data e Hora da Desmont."), 3, 0);
    edtValidadeProposta = edit(tsLocacao, "edtValidadeProposta", 0, 100);
    edtValidadeProposta->setInputMask(QStringLiteral("99/99/9999;_"));
    edtQtdeDiarias = edit(tsLocacao, "edtQtdeDiarias", 0, 60);
    edtQtdeDiarias->setAlignment(Qt::AlignRight);
    edtLocalEvento = edit(tsLocacao, "edtLocalEvento", 50);
    edtNumContrato = edit(tsLocacao, "edtNumContrato", 10, 100);
    edtNumContrato->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtNumContrato));
    edtMontagem = edit(tsLocacao, "edtMontagem", 35);
    edtDesmontagem = edit(tsLocacao, "edtDesmontagem", 35);
    ll->addWidget(new QLabel(QStringLiteral("Data Validade"), tsLocacao), 0, 3);
    ll->addWidget(edtValidadeProposta, 0, 4);
    ll->addWidget(new QLabel(QString::fromUtf8("Qtd de Diárias"), tsLocacao), 1, 3);
    ll->addWidget(edtQtdeDiarias, 1, 4);
    ll->addWidget(new QLabel(QStringLiteral("Local do Evento"), tsLocacao), 2, 3);
    ll->addWidget(edtLocalEvento, 2, 4);
    ll->addWidget(new QLabel(QString::fromUtf8("Contrato  Nº"), tsLocacao), 3, 3);
    ll->addWidget(edtNumContrato, 3, 4);
    ll->addWidget(new QLabel(QStringLiteral("Técnicos: Montagem"), tsLocacao), 4, 0);
    ll->addWidget(edtMontagem, 4, 1, 1, 2);
    ll->addWidget(new QLabel(QStringLiteral("Desmontagem"), tsLocacao), 4, 3);
    ll->addWidget(edtDesmontagem, 4, 4);
    pgcInterno->setMinimumHeight(220);
    g->addWidget(pgcInterno, l++, 0, 1, 8);
    g->setRowStretch(l - 1, 1);

    connect(edtCliente, &QLineEdit::editingFinished, this, &TfmCadPedidoVendas::edtClienteExit);
    connect(edtOperacao, &QLineEdit::editingFinished, this, &TfmCadPedidoVendas::edtOperacaoExit);
    connect(edtTransportadora, &QLineEdit::editingFinished, this, &TfmCadPedidoVendas::edtTransportadoraExit);
    connect(edtFormaPagto, &QLineEdit::editingFinished, this, &TfmCadPedidoVendas::edtFormaPagtoExit);
    connect(edtCondEntrada, &QLineEdit::editingFinished, this, &TfmCadPedidoVendas::edtCondEntradaExit);
    connect(edtDataInicioLocacao, &QLineEdit::editingFinished, this,
            &TfmCadPedidoVendas::edtDataInicioLocacaoExit);
    connect(edtDataTerminoLocacao, &QLineEdit::editingFinished, this,
            &TfmCadPedidoVendas::edtDataInicioLocacaoExit);
    connect(cbDestinoProduto, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (editando())
            pedido_.header.insert(QStringLiteral("PV_DESTINOPRODUTO"),
                                  QString(QStringLiteral("CRI").at(qBound(0, i, 2))));
    });
}

void TfmCadPedidoVendas::montarItens()
{
    TaShItens = new QWidget;
    TaShItens->setObjectName(QStringLiteral("TaShItens"));
    PaCoPadrao->addTab(TaShItens, QStringLiteral("Itens"));
    auto* v = new QVBoxLayout(TaShItens);
    const auto grade = [&](QTableWidget*& t, const char* nome, const QString& titulo,
                           const QStringList& colunas) {
        v->addWidget(new QLabel(titulo, TaShItens));
        t = ui::namedWidget<QTableWidget>(TaShItens, nome);
        t->setColumnCount(int(colunas.size()));
        t->setHorizontalHeaderLabels(colunas);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->horizontalHeader()->setStretchLastSection(true);
        t->installEventFilter(this);
        v->addWidget(t, 1);
    };
    grade(dbgProduto, "dbgProduto", QStringLiteral("     Produtos"),
          {QString::fromUtf8("Código"), QString::fromUtf8("Descrição"), QStringLiteral("Unid."),
           QStringLiteral("Quantidade"), QString::fromUtf8("Vlr. Unitário"),
           QStringLiteral("Aliq. Desconto Item"), QStringLiteral("% ICMS"), QStringLiteral("% IPI"),
           QStringLiteral("Desconto Pedido"), QStringLiteral("Sub Total"), QStringLiteral("Valor Total")});
    grade(dbgServico, "dbgServico", QString::fromUtf8("     Serviços"),
          {QString::fromUtf8("Código"), QString::fromUtf8("Descrição"), QStringLiteral("Unid."),
           QStringLiteral("Quantidade"), QString::fromUtf8("Vlr. Unitário"), QStringLiteral("Aliq. Desconto"),
           QStringLiteral("Sub Total"), QStringLiteral("% ISS"), QStringLiteral("Valor Total")});
    auto* b = new QHBoxLayout;
    btnIncluirItens = ui::namedWidget<QPushButton>(TaShItens, "btnIncluirItens");
    btnIncluirItens->setText(QStringLiteral("Inc&luir"));
    btnAlteraItem = ui::namedWidget<QPushButton>(TaShItens, "btnAlteraItem");
    btnAlteraItem->setText(QStringLiteral("Al&terar"));
    btnExcluirItens = ui::namedWidget<QPushButton>(TaShItens, "btnExcluirItens");
    btnExcluirItens->setText(QStringLiteral("Excl&uir"));
    b->addWidget(btnIncluirItens);
    b->addWidget(btnAlteraItem);
    b->addWidget(btnExcluirItens);
    b->addStretch();
    v->addLayout(b);
    connect(btnIncluirItens, &QPushButton::clicked, this, &TfmCadPedidoVendas::btnIncluirItensClick);
    connect(btnAlteraItem, &QPushButton::clicked, this, &TfmCadPedidoVendas::btnAlteraItemClick);
    connect(btnExcluirItens, &QPushButton::clicked, this, &TfmCadPedidoVendas::btnExcluirItensClick);
    // The item buttons act on the grid last entered, by focus or by a row chosen.
    for (QTableWidget* t : {dbgProduto, dbgServico})
        connect(t, &QTableWidget::currentCellChanged, this, [this, t](int row) {
            if (row < 0)
                return;
            ultimoGridProduto_ = t == dbgProduto;
            gridEntrado_ = true;
        });
    connect(dbgProduto, &QTableWidget::cellDoubleClicked, this, [this] {
        ultimoGridProduto_ = true;
        btnAlteraItemClick();
    });
    PopupMenu1 = new ui::TableColumnMenu(this);
    PopupMenu1->addGrid(dbgProduto);
    PopupMenu1->addGrid(dbgServico);
    // Each item grid keeps the logged-in user's layout (products grid 999,
    // services 53), applied once the menu has recorded the form's own.
    const int usuario = users::loggedUser().id();
    ui::manterLayoutDaTabela(
        *dbgProduto, usuario, 999,
        {QStringLiteral("IT_PRODUTO"), QStringLiteral("IT_DESCRICAO"), QStringLiteral("IT_UNIDADE"),
         QStringLiteral("IT_QUANTIDADE"), QStringLiteral("IT_VLRUNITARIO"), QStringLiteral("IT_ALQDESCONTO"),
         QStringLiteral("IT_ALQICMS"), QStringLiteral("IT_ALQIPI"), QStringLiteral("IT_VLRDESCRATEIO"),
         QStringLiteral("IT_VLRSUBTOTAL"), QStringLiteral("IT_VLRTOTAL")});
    ui::manterLayoutDaTabela(
        *dbgServico, usuario, 53,
        {QStringLiteral("IT_PRODUTO"), QStringLiteral("IT_DESCRICAO"), QStringLiteral("IT_UNIDADE"),
         QStringLiteral("IT_QUANTIDADE"), QStringLiteral("IT_VLRUNITARIO"), QStringLiteral("IT_ALQDESCONTO"),
         QStringLiteral("IT_VLRSUBTOTAL"), QStringLiteral("IT_ALQIPI"), QStringLiteral("IT_VLRTOTAL")});
    QAction* verLog = PopupMenu1->menu()->addAction(QStringLiteral("Ver Log"));
    verLog->setObjectName(QStringLiteral("VerLog1"));
    connect(verLog, &QAction::triggered, this, &TfmCadPedidoVendas::VerLog1Click);
}

void TfmCadPedidoVendas::VerLog1Click()
{
    const int linha = dbgProduto->currentRow();
    if (!direitos_.VisualizaLog || pedido_.key() <= 0 || linha < 0 || linha >= pedido_.produtos.size())
        return;
    mostrarLogDoItem(pedido_.key(), integerOf(pedido_.produtos.at(linha), QStringLiteral("IT_NUMERO")),
                     empresaAtual(), legendaModulo());
}

void TfmCadPedidoVendas::montarTotais()
{
    TaShTotais = new QWidget;
    TaShTotais->setObjectName(QStringLiteral("TaShTotais"));
    PaCoPadrao->addTab(TaShTotais, QStringLiteral("Totais"));
    auto* g = new QGridLayout(TaShTotais);
    int l = 0;
    const auto valor = [&](QLabel*& lb, const char* nome, const QString& titulo) {
        lb = rotulo(TaShTotais, nome);
        lb->setAlignment(Qt::AlignRight);
        g->addWidget(new QLabel(titulo, TaShTotais), l, 0);
        g->addWidget(lb, l++, 1);
    };
    valor(lbValorProdutos, "lbValorProdutos", QStringLiteral("Valor dos Produtos"));
    valor(lbValorServicos, "lbValorServicos", QString::fromUtf8("Valor dos Serviços"));
    valor(lbEncargos, "lbEncargos", QStringLiteral("Encargos Financeiros"));
    valor(lbDescontoItens, "lbDescontoItens", QStringLiteral("Desconto nos Itens"));
    valor(lbDesconto1, "lbDesconto1", QStringLiteral("Desconto 1"));
    valor(lbDesconto2, "lbDesconto2", QStringLiteral("Desconto 2"));
    valor(lbDescontoTotal, "lbDescontoTotal", QStringLiteral("Desconto Total"));
    valor(lbValorIcms, "lbValorIcms", QStringLiteral("Valor do Icms"));
    valor(lbValorIpi, "lbValorIpi", QStringLiteral("Valor do IPI"));
    valor(lbValorIss, "lbValorIss", QStringLiteral("Valor do ISS"));
    valor(lbValorTotal, "lbValorTotal", QStringLiteral("Valor Total"));
    valor(lbQtdeItens, "lbQtdeItens", QStringLiteral("Quantidade de Itens no Pedido"));
    valor(lbTotalProdutos, "lbTotalProdutos", QStringLiteral("Total de Produtos no Pedido"));
    l = 0;
    const auto campo = [&](QLineEdit*& e, const char* nome, const QString& titulo) {
        e = edit(TaShTotais, nome, 0, 110);
        e->setAlignment(Qt::AlignRight);
        g->addWidget(new QLabel(titulo, TaShTotais), l, 3);
        g->addWidget(e, l++, 4);
        connect(e, &QLineEdit::editingFinished, this, &TfmCadPedidoVendas::CalcularTotaisPedido);
    };
    campo(edtVlrFrete, "edtVlrFrete", QStringLiteral("Frete"));
    campo(edtVlrOutrasDesp, "edtVlrOutrasDesp", QStringLiteral("Outras Despesas"));
    campo(edtVlrSeguro, "edtVlrSeguro", QStringLiteral("Seguro"));
    campo(edtPercDesc1, "edtPercDesc1", QStringLiteral("% Desconto 1"));
    campo(edtPercDesc2, "edtPercDesc2", QStringLiteral("% Desconto 2"));
    g->addWidget(new QLabel(QString::fromUtf8("Peso Líquido  0,00    Peso Bruto  0,00"), TaShTotais), l, 3, 1,
                 2);
    g->setRowStretch(13, 1);
    g->setColumnStretch(2, 1);
}

void TfmCadPedidoVendas::montarComerciais()
{
    TaShComerciais = new QWidget;
    TaShComerciais->setObjectName(QStringLiteral("TaShComerciais"));
    PaCoPadrao->addTab(TaShComerciais, QStringLiteral("Comerciais"));
    auto* g = new QGridLayout(TaShComerciais);
    QWidget* p = TaShComerciais;
    const auto endereco = [&](const QString& titulo, QLineEdit*& cod, const char* nc, QLabel*& lb,
                              const char* nl, QLineEdit** campos, const char* prefixo, int row) {
        auto* box = new QGroupBox(titulo, p);
        auto* bl = new QGridLayout(box);
        cod = edit(box, nc, 6, 80);
        lb = rotulo(box, nl);
        bl->addWidget(new QLabel(QString::fromUtf8("Código"), box), 0, 0);
        bl->addWidget(cod, 0, 1);
        bl->addWidget(lb, 0, 2, 1, 3);
        const char* nomes[] = {"ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "ESTADO", "CEP"};
        const QString titulos[] = {QString::fromUtf8("Endereço"), QString::fromUtf8("Número"),
                                   QStringLiteral("Bairro"),      QStringLiteral("Cidade"),
                                   QStringLiteral("Estado"),      QStringLiteral("CEP")};
        for (int i = 0; i < 6; ++i) {
            campos[i] = edit(box, (QByteArray("edt") + prefixo + "_" + nomes[i]).constData());
            bl->addWidget(new QLabel(titulos[i], box), 1 + i / 3, (i % 3) * 2);
            bl->addWidget(campos[i], 1 + i / 3, (i % 3) * 2 + 1);
        }
        g->addWidget(box, row, 0, 1, 2);
    };
    QLineEdit* ee[6];
    QLineEdit* ef[6];
    endereco(QStringLiteral("Endereço de Entrega"), edtEndEntrega, "edtEndEntrega", lbEndEntrega,
             "lbEndEntrega", ee, "EE", 0);
    endereco(QString::fromUtf8("Endereço de Cobrança"), edtEndCobranca, "edtEndCobranca", lbEndCobranca,
             "lbEndCobranca", ef, "EF", 1);
    edtEE_ENDERECO = ee[0], edtEE_NUMERO = ee[1], edtEE_BAIRRO = ee[2], edtEE_CIDADE = ee[3],
    edtEE_ESTADO = ee[4], edtEE_CEP = ee[5];
    edtEF_ENDERECO = ef[0], edtEF_NUMERO = ef[1], edtEF_BAIRRO = ef[2], edtEF_CIDADE = ef[3],
    edtEF_ESTADO = ef[4], edtEF_CEP = ef[5];
    edtProximidade = edit(p, "edtProximidade", 50);
    g->addWidget(new QLabel(QString::fromUtf8("Referência"), p), 2, 0);
    g->addWidget(edtProximidade, 2, 1);
    const auto memo = [&](QPlainTextEdit*& m, const char* nome, const QString& titulo, int col) {
        auto* box = new QGroupBox(titulo, p);
        auto* bl = new QVBoxLayout(box);
        m = ui::namedWidget<QPlainTextEdit>(box, nome);
        QFont f(QStringLiteral("Monospace"));
        f.setStyleHint(QFont::TypeWriter);
        m->setFont(f);
        m->setMaximumHeight(90);
        m->installEventFilter(this);
        bl->addWidget(m);
        g->addWidget(box, 3, col);
    };
    memo(Memo1, "Memo1", QStringLiteral("Mensagem no Pedido"), 0);
    memo(mmMsgNaNota, "mmMsgNaNota", QStringLiteral("Mensagem na Nota Fiscal"), 1);
    const auto contato = [&](QWidget*& box, const char* nb, const QString& titulo, QLineEdit*& c,
                             const char* nc, QLineEdit*& f, const char* nf, QLineEdit*& cel, const char* ncel,
                             int col) {
        auto* gb = ui::namedWidget<QGroupBox>(p, nb);
        gb->setTitle(titulo);
        box = gb;
        auto* bl = new QGridLayout(gb);
        c = edit(gb, nc, 35);
        f = edit(gb, nf, 15);
        cel = edit(gb, ncel, 15);
        bl->addWidget(new QLabel(QStringLiteral("Contato"), gb), 0, 0);
        bl->addWidget(c, 0, 1);
        bl->addWidget(new QLabel(QStringLiteral("Telefone"), gb), 1, 0);
        bl->addWidget(f, 1, 1);
        bl->addWidget(new QLabel(QStringLiteral("Celular"), gb), 2, 0);
        bl->addWidget(cel, 2, 1);
        g->addWidget(gb, 4, col);
    };
    contato(gbContatoEntrega, "gbContatoEntrega", QStringLiteral("Contato entrega Equipamento"),
            edtContatoEntrega, "edtContatoEntrega", edtFoneEntrega, "edtFoneEntrega", edtCelEntrega,
            "edtCelEntrega", 0);
    contato(gbContatoRetirada, "gbContatoRetirada", QStringLiteral("Contato Retirada Equipamento"),
            edtContatoRetirada, "edtContatoRetirada", edtFoneRetirada, "edtFoneRetirada", edtCelRetirada,
            "edtCelRetirada", 1);
    g->setRowStretch(5, 1);
    connect(edtEndEntrega, &QLineEdit::editingFinished, this, &TfmCadPedidoVendas::edtEndEntregaExit);
    connect(edtEndCobranca, &QLineEdit::editingFinished, this, &TfmCadPedidoVendas::edtEndCobrancaExit);
}

void TfmCadPedidoVendas::montarFinanceiro()
{
    TaShFinanceiro = new QWidget;
    TaShFinanceiro->setObjectName(QStringLiteral("TaShFinanceiro"));
    PaCoPadrao->addTab(TaShFinanceiro, QStringLiteral("Financeiro"));
    auto* v = new QVBoxLayout(TaShFinanceiro);
    auto* h = new QHBoxLayout;
    lbTotalTitulos = rotulo(TaShFinanceiro, "lbTotalTitulos");
    h->addWidget(new QLabel(QStringLiteral("Valor Total"), TaShFinanceiro));
    h->addWidget(lbTotalTitulos);
    h->addStretch();
    v->addLayout(h);
    grdTitulos = ui::namedWidget<QTableWidget>(TaShFinanceiro, "grdTitulos");
    grdTitulos->setColumnCount(8);
    grdTitulos->setHorizontalHeaderLabels({QStringLiteral("Cliente"), QStringLiteral("Conta"),
                                           QStringLiteral("Tipo"), QString::fromUtf8("Nº Documento"),
                                           QStringLiteral("Parcela"), QStringLiteral("Vencimento"),
                                           QStringLiteral("Baixa"), QString::fromUtf8("Valor do Título")});
    grdTitulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTitulos->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(grdTitulos, 1);
}

QString TfmCadPedidoVendas::legendaModulo() const
{
    return configuracaoEmpresa().caption.isEmpty() ? QStringLiteral("KvMarlo")
                                                   : configuracaoEmpresa().caption;
}

void TfmCadPedidoVendas::applyRequest(const Request& request)
{
    AbertoPelaCarteira = request.abertoPelaCarteira;
    LocalizarRegistro(request.pvRegistro);
}

void TfmCadPedidoVendas::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    DaSoPadraoStateChange();
}

void TfmCadPedidoVendas::carregarDireitosDoForm()
{
    try {
        users::TConfigModulos proprios;
        proprios.Usuario = users::configModulos().Usuario;
        proprios.Programa = users::configModulos().Programa;
        proprios.NomeForm = regras_.formName;
        proprios.CarregarPermissoesForm();
        users::Rights r;
        r.Incluir = proprios.Incluir;
        r.Editar = proprios.Editar;
        r.Excluir = proprios.Excluir;
        r.Localizar = proprios.Localizar;
        r.VisualizaLog = proprios.VisualizaLog;
        setDireitos(r);
    } catch (const std::exception& e) {
        MessageService::error(legendaModulo(), QString::fromUtf8(e.what()));
    }
}

void TfmCadPedidoVendas::DaSoPadraoStateChange()
{
    OrderFormState s;
    s.editando = editando();
    s.inserindo = estado_ == Estado::Insert;
    s.temRegistro = pedido_.key() > 0 && estado_ != Estado::Insert && !pedido_.header.isEmpty();
    s.abertoPelaCarteira = AbertoPelaCarteira;
    const OrderButtons b = estadoBotoes(s, direitos_, TipoDocumento);
    TBtnIncluir->setEnabled(b.incluir);
    TBtnEditar->setEnabled(b.editar);
    TBtnExcluir->setEnabled(b.excluir);
    TBtnLocalizar->setEnabled(b.localizar);
    TBtnImportar->setEnabled(b.importar);
    acVerLog_->setVisible(b.verLog);
    BitBtnGravar->setEnabled(b.gravar);
    BtnCancelar->setEnabled(b.cancelar);
    BtnSair->setEnabled(b.sair);
    Office97Button1->setEnabled(b.imprimir);
    for (QPushButton* p : {btnIncluirItens, btnAlteraItem, btnExcluirItens})
        p->setEnabled(b.itens);
    TaShOperacionais->setEnabled(true);
    for (QWidget* w : {TaShOperacionais, TaShTotais, TaShComerciais})
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (e != DBEdPV_NUMERO && !e->objectName().startsWith(QLatin1String("DBEdComissao")) &&
                !e->objectName().startsWith(QLatin1String("edtMascara")))
                e->setReadOnly(!b.abasHabilitadas);
    PaCoPadrao->setTabVisible(1, b.itensTotaisVisiveis);
    PaCoPadrao->setTabVisible(2, b.itensTotaisVisiveis);
    PaCoPadrao->setTabVisible(3, b.comerciaisFinanceiroVisiveis);
    PaCoPadrao->setTabVisible(4, b.comerciaisFinanceiroVisiveis);
    HabilitarEntrada();
}

void TfmCadPedidoVendas::LimparCamposPedido()
{
    mostrando_ = true;
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    for (QLabel* l : {lbCliente, lbOperacao, lbTransportadora, lbCondEntrada, lbEndEntrega, lbEndCobranca,
                      lbAprovacao, lbVendedor[0], lbVendedor[1], lbVendedor[2], lbVendedor[3]})
        l->clear();
    for (QLineEdit* e : {edtVlrFrete, edtVlrOutrasDesp, edtVlrSeguro, edtPercDesc1, edtPercDesc2,
                         edtEncFinanc, edtVlrEntrada})
        e->setText(QStringLiteral("0,00"));
    chDestacaFreteNF->setChecked(false);
    for (QPlainTextEdit* m : {mmMsgNoPedido, Memo1, mmMsgNaNota})
        m->clear();
    edtQtdeDiarias->setText(QStringLiteral("1"));
    for (int i = 0; i < 4; ++i) {
        DBEdComissao[i]->setEnabled(false);
        edtMascara[i]->hide();
        DBEdComissao[i]->show();
    }
    operacao_.reset();
    dbgProduto->setRowCount(0);
    dbgServico->setRowCount(0);
    grdTitulos->setRowCount(0);
    lbTotalTitulos->setText(QStringLiteral("0,00"));
    totais_ = OrderTotals();
    for (QLabel* l :
         {lbValorProdutosOp, lbValorServicosOp, lbValorIcmsOp, lbValorIpiOp, lbValorIssOp, lbDescontoTotalOp,
          lbValorTotalOp, lbValorProdutos, lbValorServicos, lbEncargos, lbDescontoItens, lbDesconto1,
          lbDesconto2, lbDescontoTotal, lbValorIcms, lbValorIpi, lbValorIss, lbValorTotal})
        l->setText(QStringLiteral("0,00"));
    lbQtdeItens->setText(QStringLiteral("0"));
    lbTotalProdutos->setText(QStringLiteral("0"));
    mostrando_ = false;
}

void TfmCadPedidoVendas::TBtnIncluirClick()
{
    try {
        LimparCamposPedido();
        PaCoPadrao->setCurrentIndex(0);
        pedido_ = SalesOrder();
        pedido_.header.insert(QStringLiteral("PV_REGISTRO"), novaChavePedido());
        pedido_.header.insert(QStringLiteral("NV_REGISTRO"), primeiroNivel(regras_.nivelNovo));
        const QDate hoje = QDate::currentDate();
        pedido_.header.insert(QStringLiteral("PV_DTAEMISSAO"), hoje);
        pedido_.header.insert(QStringLiteral("PV_DTASAIDA"), hoje);
        pedido_.header.insert(QStringLiteral("PV_HORASAIDA"),
                              QTime::currentTime().toString(QStringLiteral("HHmm")));
        pedido_.header.insert(QStringLiteral("PV_TIPO"), TipoDocumento);
        pedido_.header.insert(QStringLiteral("PV_TRANSPORTE"), QStringLiteral("R"));
        pedido_.header.insert(QStringLiteral("PV_NUMERO"), 0);
        const bool cif = codigo(QStringLiteral("CO_FRETE_PAGO_EMITENTE")) == QLatin1String("S");
        pedido_.header.insert(QStringLiteral("PV_FRETE"), cif ? QStringLiteral("S") : QStringLiteral("N"));
        cbTipoFrete->setCurrentIndex(cif ? 0 : 1);
        const QString sufixo = sufixoInicial(regras_.colunaSufixo, empresaAtual());
        if (!sufixo.isEmpty())
            pedido_.header.insert(QStringLiteral("SUFIXO"), sufixo);
        estado_ = Estado::Insert;
        mostrarDocumento();
        DBEdPV_NUMERO->setText(QString::number(numeroPrevistoPedido(empresaAtual(), sufixo)));
        contratoProposto_.clear();
        if (alugaEquipamento()) {
            edtNumContrato->setEnabled(true);
            contratoProposto_ = proximoContrato();
            edtNumContrato->setText(contratoProposto_);
        }
        DaSoPadraoStateChange();
        DBEdPV_DTAEMISSAO->setFocus();
    } catch (const std::exception& e) {
        estado_ = Estado::Browse;
        MessageService::error(legendaModulo(), QString::fromUtf8(e.what()));
        DaSoPadraoStateChange();
    }
}

void TfmCadPedidoVendas::TBtnEditarClick()
{
    const int k = pedido_.key();
    if (k <= 0)
        return;
    if (const auto recusa = recusaEdicao(k, empresaAtual())) {
        MessageService::error(recusa->legenda, recusa->texto);
        return;
    }
    PaCoPadrao->setCurrentIndex(0);
    estado_ = Estado::Edit;
    pedido_.header.insert(QStringLiteral("NV_REGISTRO"), primeiroNivel(QStringLiteral("M")));
    edtNumContrato->setEnabled(false);
    DaSoPadraoStateChange();
    DBEdPV_DTAEMISSAO->setFocus();
}

void TfmCadPedidoVendas::TBtnExcluirClick()
{
    const int k = pedido_.key();
    if (k <= 0)
        return;
    if (const auto recusa = recusaExclusao(k)) {
        MessageService::error(recusa->legenda, recusa->texto);
        return;
    }
    if (MessageService::question(QStringLiteral("KvMarlo"),
                                 QStringLiteral("Deseja realmente excluir este registro.")) !=
        MessageButton::Yes)
        return;
    try {
        db::UnitOfWork work;
        AuditContext audit;
        audit.usuario = users::configModulos().Usuario;
        audit.empresa = empresaAtual();
        audit.maxLog = configuracaoEmpresa().maxLog;
        excluirPedido(work, k, audit);
        work.commit();
    } catch (const std::exception&) {
        MessageService::error(QStringLiteral("KVMARLO"),
                              QString::fromUtf8("Não foi possível Excluir este registro no momento."));
        return;
    }
    LocalizarRegistro(0);
}

void TfmCadPedidoVendas::TBtnLocalizarClick()
{
    const QString chave = pesquisaPedido ? pesquisaPedido() : QString();
    LimparCamposPedido();
    if (chave.trimmed().isEmpty())
        return;
    const int k = chave.trimmed().toInt();
    if (!podeVerPedido(k, users::configModulos().Usuario)) {
        MessageService::error(QStringLiteral("KVMARLO"), textoSemPermissao());
        return;
    }
    LocalizarRegistro(k);
}

void TfmCadPedidoVendas::LocalizarRegistro(int pvRegistro)
{
    try {
        estado_ = Estado::Browse;
        LimparCamposPedido();
        pedido_ = carregarPedido(pvRegistro);
        mostrarDocumento();
    } catch (const std::exception& e) {
        MessageService::error(legendaModulo(), QString::fromUtf8(e.what()));
    }
    DaSoPadraoStateChange();
}

void TfmCadPedidoVendas::mostrarDocumento()
{
    mostrando_ = true;
    const OrderRow& h = pedido_.header;
    DBEdPV_NUMERO->setText(
        integerOf(h, QStringLiteral("PV_NUMERO")) > 0 ? textOf(h, QStringLiteral("PV_NUMERO")) : QString());
    edtSufixo->setText(textOf(h, QStringLiteral("SUFIXO")));
    DBEdPV_DTAEMISSAO->setText(dataTexto(h.value(QStringLiteral("PV_DTAEMISSAO"))));
    DBEdPV_DTASAIDA->setText(dataTexto(h.value(QStringLiteral("PV_DTASAIDA"))));
    DBEdPV_PEDIDO->setText(textOf(h, QStringLiteral("PV_PEDIDO")));
    edtComprador->setText(textOf(h, QStringLiteral("PV_COMPRADOR")));
    const auto cliente = clientePorChave(integerOf(h, QStringLiteral("CFCODIGO")), empresaClientes());
    edtCliente->setText(cliente ? cliente->reduzido : QString());
    lbCliente->setText(cliente ? cliente->razao : QString());
    for (int i = 0; i < 4; ++i) {
        const auto v = vendedorPorChave(integerOf(h, colunaVendedor(i)));
        edtVendedor[i]->setText(v ? QString::number(v->codigo) : QString());
        mostrarVendedor(i, v);
    }
    operacao_ = operacaoPorChave(integerOf(h, QStringLiteral("OD_REGISTRO")), empresaAtual());
    edtOperacao->setText(operacao_ ? operacao_->codigo : QString());
    lbOperacao->setText(operacao_ ? operacao_->descricao : QString());
    const int tr = integerOf(h, QStringLiteral("TR_CODIGO"));
    edtTransportadora->setText(tr > 0 ? QString::number(tr) : QString());
    lbTransportadora->setText(tr > 0 ? transportadora(QString::number(tr)).value_or(QString()) : QString());
    const auto forma = formaPagamentoPorChave(integerOf(h, QStringLiteral("FO_REGISTRO")));
    edtFormaPagto->setText(forma ? forma->codigo : QString());
    DBEdDescricaoFormaPagto->setText(textOf(h, QStringLiteral("DESCRICAO_FORMAPAGTO")));
    const auto condicao = formaPagamentoPorChave(integerOf(h, QStringLiteral("FO_REGISTRO1")));
    edtCondEntrada->setText(condicao ? condicao->codigo : QString());
    lbCondEntrada->setText(condicao ? condicao->descricao : QString());
    edtVlrEntrada->setText(valorTexto(h, "PV_VLRENTRADA"));
    edtEncFinanc->setText(valorTexto(h, "PV_PERCENCARGOSFINANC"));
    edtVlrFrete->setText(valorTexto(h, "PV_VLRFRETE"));
    edtVlrOutrasDesp->setText(valorTexto(h, "PV_VLROUTRASDESP"));
    edtVlrSeguro->setText(valorTexto(h, "PV_VLRSEGURO"));
    edtPercDesc1->setText(valorTexto(h, "PV_PERCDESC1"));
    edtPercDesc2->setText(valorTexto(h, "PV_PERCDESC2"));
    mostrarQuatro(Memo1, h, kObservacoesCadastro);
    mostrarQuatro(mmMsgNaNota, h, kMsgNota);
    mmMsgNoPedido->setPlainText(pedido_.observacao.join(QLatin1Char('\n')));
    cbTipoFrete->setCurrentIndex(textOf(h, QStringLiteral("PV_FRETE")) == QLatin1String("S") ? 0 : 1);
    const QString transp = textOf(h, QStringLiteral("PV_TRANSPORTE"));
    cbTipoTransp->setCurrentIndex(transp == QLatin1String("R")   ? 0
                                  : transp == QLatin1String("A") ? 1
                                  : transp == QLatin1String("F") ? 2
                                                                 : 3);
    const QString destino = textOf(h, QStringLiteral("PV_DESTINOPRODUTO"));
    if (!destino.isEmpty())
        cbDestinoProduto->setCurrentIndex(destino == QLatin1String("C")   ? 0
                                          : destino == QLatin1String("R") ? 1
                                                                          : 2);
    chDestacaFreteNF->setChecked(textOf(h, QStringLiteral("PV_DESTACAFRETENANOTA")) == QLatin1String("S"));
    const auto ee = enderecoEntregaPorChave(integerOf(h, QStringLiteral("CG_REGISTRO")));
    edtEndEntrega->setText(ee ? ee->codigo : QString());
    lbEndEntrega->setText(ee ? ee->descricao : QString());
    const auto ef = enderecoCobrancaPorChave(integerOf(h, QStringLiteral("CF_REGISTRO")));
    edtEndCobranca->setText(ef ? ef->codigo : QString());
    lbEndCobranca->setText(ef ? ef->descricao : QString());
    for (const auto& [e, c] : camposDeTexto())
        e->setText(textOf(h, c));
    // Rental edits: blank dates for empty columns, "00:00" for empty times.
    const std::tuple<QLineEdit*, QLineEdit*, const char*> datas[] = {
        {edtDataMontagem, medtHoraMotagem, "PV_DTHR_MONTAGEM"},
        {edtDataInicioLocacao, medtHoraInicioLocacao, "PV_DTHR_INICIO"},
        {edtDataTerminoLocacao, medtHoraTerminoLocacao, "PV_DTHR_TERMINO"},
        {edtDataDesmontagem, medtHoraDesmotagem, "PV_DTHR_DESMONTAGEM"}};
    for (const auto& [d, t, c] : datas) {
        const QDateTime dt = h.value(QString::fromLatin1(c)).toDateTime();
        d->setText(dt.isValid() ? dt.date().toString(kFormato) : QString());
        if (estado_ != Estado::Insert)
            t->setText(dt.isValid() ? dt.time().toString(QStringLiteral("hh:mm")) : QStringLiteral("00:00"));
    }
    edtValidadeProposta->setText(dataTexto(h.value(QStringLiteral("PV_DATA_VALIDADE"))));
    if (!h.isEmpty() && estado_ != Estado::Insert)
        edtQtdeDiarias->setText(h.value(QStringLiteral("PV_QTDE_DIARIAS")).isNull()
                                    ? QString()
                                    : textOf(h, QStringLiteral("PV_QTDE_DIARIAS")));
    edtLocalEvento->setText(textOf(h, QStringLiteral("PV_LOCAL_EVENTO")));
    edtNumContrato->setText(textOf(h, QStringLiteral("PV_LOC_NUMCONTRATO")));
    edtMontagem->setText(textOf(h, QStringLiteral("PV_LOC_TECNICOM")));
    edtDesmontagem->setText(textOf(h, QStringLiteral("PV_LOC_TECNICOD")));
    // The manager who approved or cancelled, beside the date.
    const auto gerente = vendedorPorChave(integerOf(h, QStringLiteral("VE_GERENCIA")));
    const QString nomeGerente =
        gerente ? QStringLiteral("%1 %2").arg(gerente->codigo).arg(gerente->nome) : QString();
    if (textOf(h, QStringLiteral("VE_CANCELADO")) == QLatin1String("S")) {
        lbAprovacao->setStyleSheet(QStringLiteral("color: red"));
        // The reason is shown when the order keeps one.
        QString motivo;
        if (!h.value(QStringLiteral("MC_CODIGO")).isNull())
            motivo = OrderCancellation::descricaoMotivo(textOf(h, QStringLiteral("MC_CODIGO")))
                         .value_or(QString());
        lbAprovacao->setText(
            QStringLiteral("CANCELADO %1   CANCELADO POR %2")
                .arg(dataTexto(h.value(QStringLiteral("VE_DTACANCELAMENTO"))), nomeGerente) +
            (motivo.trimmed().isEmpty() ? QString() : QStringLiteral("   MOTIVO ") + motivo.trimmed()));
    } else {
        lbAprovacao->setStyleSheet(QString());
        const QString data = dataTexto(h.value(QStringLiteral("PV_DTAAPROVACAO")));
        lbAprovacao->setText(
            data.isEmpty() && nomeGerente.isEmpty()
                ? QString()
                : QString::fromUtf8("Data Aprovação %1   Aprovado por %2").arg(data, nomeGerente));
    }
    mostrando_ = false;
    mostrarItens();
    mostrarTitulos();
    HabilitarEntrada();
}

QList<std::pair<QLineEdit*, QString>> TfmCadPedidoVendas::camposDeTexto() const
{
    return {{edtEE_ENDERECO, QStringLiteral("PV_EE_ENDERECO")},
            {edtEE_NUMERO, QStringLiteral("PV_EE_NUMERO")},
            {edtEE_BAIRRO, QStringLiteral("PV_EE_BAIRRO")},
            {edtEE_CIDADE, QStringLiteral("PV_EE_CIDADE")},
            {edtEE_ESTADO, QStringLiteral("PV_EE_ESTADO")},
            {edtEE_CEP, QStringLiteral("PV_EE_CEP")},
            {edtEF_ENDERECO, QStringLiteral("PV_EF_ENDERECO")},
            {edtEF_NUMERO, QStringLiteral("PV_EF_NUMERO")},
            {edtEF_BAIRRO, QStringLiteral("PV_EF_BAIRRO")},
            {edtEF_CIDADE, QStringLiteral("PV_EF_CIDADE")},
            {edtEF_ESTADO, QStringLiteral("PV_EF_ESTADO")},
            {edtEF_CEP, QStringLiteral("PV_EF_CEP")},
            {edtProximidade, QStringLiteral("PV_PROXIMIDADE")},
            {edtContatoEntrega, QStringLiteral("PV_CONTATO_ENTREGA")},
            {edtFoneEntrega, QStringLiteral("PV_FONE_ENTREGA")},
            {edtCelEntrega, QStringLiteral("PV_CEL_ENTREGA")},
            {edtContatoRetirada, QStringLiteral("PV_CONTATO_RETIRADA")},
            {edtFoneRetirada, QStringLiteral("PV_FONE_RETIRADA")},
            {edtCelRetirada, QStringLiteral("PV_CEL_RETIRADA")}};
}

bool TfmCadPedidoVendas::mostrarVendedor(int i, const std::optional<VendedorDoPedido>& v)
{
    lbVendedor[i]->setText(v ? v->nome : QString());
    DBEdComissao[i]->setText(formatarValor(decimalOf(pedido_.header, colunaComissao(i))));
    const bool ve = v && usuarioVeComissao(v->registro, users::configModulos().Usuario);
    DBEdComissao[i]->setEnabled(ve);
    DBEdComissao[i]->setVisible(ve || !v);
    edtMascara[i]->setVisible(v && !ve);
    edtMascara[i]->setText(v ? v->mascara : QString());
    return v.has_value();
}

void TfmCadPedidoVendas::mostrarItens()
{
    const auto linha = [](QTableWidget* t, int r, const QStringList& valores) {
        for (int c = 0; c < valores.size(); ++c)
            t->setItem(r, c, new QTableWidgetItem(valores.at(c)));
    };
    const auto qtde = [](const OrderRow& i) {
        return QString::number(measureOf(i, QStringLiteral("IT_QUANTIDADE")), 'f', 2).replace('.', ',');
    };
    dbgProduto->setRowCount(int(pedido_.produtos.size()));
    for (int r = 0; r < pedido_.produtos.size(); ++r) {
        const OrderRow& i = pedido_.produtos.at(r);
        linha(dbgProduto, r,
              {codigoNaGrade(textOf(i, QStringLiteral("IT_PRODUTO"))),
               textOf(i, QStringLiteral("IT_DESCRICAO")), textOf(i, QStringLiteral("IT_UNIDADE")), qtde(i),
               valorTexto(i, "IT_VLRUNITARIO"), valorTexto(i, "IT_ALQDESCONTO"), valorTexto(i, "IT_ALQICMS"),
               valorTexto(i, "IT_ALQIPI"), valorTexto(i, "IT_VLRDESCRATEIO"), valorTexto(i, "IT_VLRSUBTOTAL"),
               valorTexto(i, "IT_VLRTOTAL")});
    }
    dbgServico->setRowCount(int(pedido_.servicos.size()));
    for (int r = 0; r < pedido_.servicos.size(); ++r) {
        const OrderRow& i = pedido_.servicos.at(r);
        linha(dbgServico, r,
              {codigoNaGrade(textOf(i, QStringLiteral("IT_PRODUTO"))),
               textOf(i, QStringLiteral("IT_DESCRICAO")), textOf(i, QStringLiteral("IT_UNIDADE")), qtde(i),
               valorTexto(i, "IT_VLRUNITARIO"), valorTexto(i, "IT_ALQDESCONTO"),
               valorTexto(i, "IT_VLRSUBTOTAL"), valorTexto(i, "IT_ALQIPI"), valorTexto(i, "IT_VLRTOTAL")});
    }
    CalcularTotaisPedido();
}

void TfmCadPedidoVendas::mostrarTitulos()
{
    const QList<TituloDoPedido> titulos = titulosDoPedido(pedido_.key());
    grdTitulos->setRowCount(int(titulos.size()));
    for (int r = 0; r < titulos.size(); ++r) {
        const TituloDoPedido& t = titulos.at(r);
        const QStringList v{QString::number(t.cliente),
                            QString::number(t.conta),
                            QString::number(t.tipo),
                            t.duplicata,
                            t.parcela,
                            t.vencimento.toString(kFormato),
                            t.baixa.toString(kFormato),
                            formatarValor(t.valor)};
        for (int c = 0; c < v.size(); ++c)
            grdTitulos->setItem(r, c, new QTableWidgetItem(v.at(c)));
    }
    lbTotalTitulos->setText(formatarValor(totalDosTitulos(titulos)));
}

void TfmCadPedidoVendas::CalcularTotaisPedido()
{
    if (editando() && !mostrando_) {
        setDecimal(pedido_.header, QStringLiteral("PV_VLRFRETE"), lerValorDigitado(edtVlrFrete->text()));
        setDecimal(pedido_.header, QStringLiteral("PV_VLROUTRASDESP"),
                   lerValorDigitado(edtVlrOutrasDesp->text()));
        setDecimal(pedido_.header, QStringLiteral("PV_VLRSEGURO"), lerValorDigitado(edtVlrSeguro->text()));
        setDecimal(pedido_.header, QStringLiteral("PV_PERCDESC1"), lerValorDigitado(edtPercDesc1->text()));
        setDecimal(pedido_.header, QStringLiteral("PV_PERCDESC2"), lerValorDigitado(edtPercDesc2->text()));
        setDecimal(pedido_.header, QStringLiteral("PV_PERCENCARGOSFINANC"),
                   lerValorDigitado(edtEncFinanc->text()));
    }
    totais_ = calcularTotaisPedido(pedido_);
    const OrderTotals& t = totais_;
    lbValorProdutos->setText(formatarValor(t.produtos));
    lbValorServicos->setText(formatarValor(t.servicos));
    lbEncargos->setText(formatarValor(t.encargos));
    lbDescontoItens->setText(formatarValor(t.descontoItens));
    lbDesconto1->setText(formatarValor(t.desconto1));
    lbDesconto2->setText(formatarValor(t.desconto2));
    lbDescontoTotal->setText(formatarValor(t.descontoTotal()));
    lbValorIcms->setText(formatarValor(t.icms));
    lbValorIpi->setText(formatarValor(t.ipi));
    lbValorIss->setText(formatarValor(t.iss));
    lbValorTotal->setText(formatarValor(t.totalComDespesas));
    lbQtdeItens->setText(QString::number(t.itens));
    lbTotalProdutos->setText(QString::number(qRound64(t.quantidade)));
    lbDescontoTotalOp->setText(formatarValor(t.descontoTotal()));
    lbValorProdutosOp->setText(formatarValor(t.produtos));
    lbValorServicosOp->setText(formatarValor(t.servicos));
    lbValorIpiOp->setText(formatarValor(t.ipi));
    lbValorIssOp->setText(formatarValor(t.iss));
    lbValorIcmsOp->setText(formatarValor(t.icms));
    lbValorTotalOp->setText(formatarValor(t.totalPedido));
}

void TfmCadPedidoVendas::mostrarCliente(bool padroes)
{
    const auto c = clientePorReduzido(edtCliente->text(), empresaClientes());
    lbCliente->setText(c ? c->razao : QString());
    if (!c) {
        pedido_.header.insert(QStringLiteral("CFCODIGO"), QVariant());
        return;
    }
    pedido_.header.insert(QStringLiteral("CFCODIGO"), c->cfcodigo);
    if (estado_ != Estado::Insert || !padroes)
        return;
    // A new document takes the client's buyer, and its carrier, seller and
    // payment form where the user left them blank.
    pedido_.header.insert(QStringLiteral("PV_COMPRADOR"), c->comprador);
    edtComprador->setText(c->comprador);
    if (edtTransportadora->text().trimmed().isEmpty() && c->trRegistro > 0) {
        edtTransportadora->setText(codigoTransportadora(c->trRegistro));
        edtTransportadoraExit();
    }
    if (edtVendedor[0]->text().trimmed().isEmpty() && c->veRegistro > 0 &&
        codigo(QStringLiteral("CON_CLI_PELO_VENDEDOR")) != QLatin1String("S")) {
        const auto v = vendedorPorChave(c->veRegistro);
        if (v && vendedorPorCodigo(QString::number(v->codigo), empresaAtual())) {
            edtVendedor[0]->setText(QString::number(v->codigo));
            edtVendedorExit(0);
        }
    }
    if (edtFormaPagto->text().trimmed().isEmpty() && c->foRegistro > 0)
        if (const auto f = formaPagamentoPorChave(c->foRegistro)) {
            edtFormaPagto->setText(f->codigo);
            edtFormaPagtoExit();
        }
    if (c->cgRegistro > 0)
        if (const auto e = enderecoEntregaPorChave(c->cgRegistro)) {
            edtEndEntrega->setText(e->codigo);
            edtEndEntregaExit();
        }
    if (c->cfRegistro > 0)
        if (const auto e = enderecoCobrancaPorChave(c->cfRegistro)) {
            edtEndCobranca->setText(e->codigo);
            edtEndCobrancaExit();
        }
    edtProximidade->setText(c->proximidade);
}

void TfmCadPedidoVendas::edtClienteExit()
{
    if (!editando() || mostrando_)
        return;
    edtCliente->setText(reduzidoCliente(edtCliente->text()));
    mostrarCliente(true);
    if (ui::IgnorarValidacao(edtCliente))
        return;
    if (edtCliente->text().isEmpty())
        MessageService::warning(QStringLiteral("AVISO"), QStringLiteral("O Cliente deve ser informado!!!"));
    else if (lbCliente->text().isEmpty())
        MessageService::warning(QStringLiteral("AVISO"), QString::fromUtf8("Cliente inválido!!!"));
}

void TfmCadPedidoVendas::edtVendedorExit(int i)
{
    if (!editando() || mostrando_)
        return;
    if (edtVendedor[i]->text().trimmed().isEmpty()) {
        pedido_.header.insert(colunaVendedor(i), QVariant());
        pedido_.header.insert(colunaComissao(i), QVariant());
        mostrarVendedor(i, std::nullopt);
        if (i > 0)
            edtTransportadora->setFocus();
        return;
    }
    const auto v = vendedorPorCodigo(edtVendedor[i]->text(), empresaAtual());
    if (!v) {
        mostrarVendedor(i, std::nullopt);
        MessageService::error(QStringLiteral("KVMARLO"), QString::fromUtf8("Informe um vendedor válido!."));
        return;
    }
    pedido_.header.insert(colunaVendedor(i), v->registro);
    if (decimalOf(pedido_.header, colunaComissao(i)).isZero())
        setDecimal(pedido_.header, colunaComissao(i), v->comissao);
    mostrarVendedor(i, v);
}

void TfmCadPedidoVendas::edtOperacaoExit()
{
    if (mostrando_)
        return;
    if (!edtOperacao->text().trimmed().isEmpty())
        edtOperacao->setText(codigoOperacao(edtOperacao->text()));
    operacao_ = operacaoPorCodigo(edtOperacao->text(), empresaAtual());
    lbOperacao->setText(operacao_ ? operacao_->descricao : QString());
    if (editando())
        pedido_.header.insert(QStringLiteral("OD_REGISTRO"),
                              operacao_ ? QVariant(operacao_->registro) : QVariant());
    if (!operacao_ && !edtOperacao->text().isEmpty() && editando())
        MessageService::error(QString::fromUtf8("Atenção"), QString::fromUtf8("Operação não cadastrada !"));
    HabilitarEntrada();
}

void TfmCadPedidoVendas::HabilitarEntrada()
{
    const bool ativa = operacao_ && operacao_->integraEntrada && editando();
    edtVlrEntrada->setEnabled(ativa);
    edtCondEntrada->setEnabled(ativa);
}

void TfmCadPedidoVendas::edtTransportadoraExit()
{
    if (!editando() || mostrando_)
        return;
    const QString c = edtTransportadora->text().trimmed();
    const auto nome = c.isEmpty() ? std::nullopt : transportadora(c);
    lbTransportadora->setText(nome.value_or(QString()));
    pedido_.header.insert(QStringLiteral("TR_CODIGO"), nome ? QVariant(c.toInt()) : QVariant());
    if (!c.isEmpty() && !nome)
        MessageService::warning(QStringLiteral("AVISO"), QString::fromUtf8("Transportadora Inválida!!!"));
}

void TfmCadPedidoVendas::edtFormaPagtoExit()
{
    if (!editando() || mostrando_)
        return;
    const auto f = formaPagamentoPorCodigo(edtFormaPagto->text());
    pedido_.header.insert(QStringLiteral("FO_REGISTRO"), f ? QVariant(f->registro) : QVariant());
    if (f) {
        DBEdDescricaoFormaPagto->setText(f->descricao.left(20));
        pedido_.header.insert(QStringLiteral("DESCRICAO_FORMAPAGTO"), f->descricao.left(20));
        DBEdDescricaoFormaPagto->setFocus();
    } else if (!ui::IgnorarValidacao(edtFormaPagto)) {
        MessageService::error(QString::fromUtf8("Atenção"),
                              edtFormaPagto->text().trimmed().isEmpty()
                                  ? QStringLiteral("Informe uma Forma de Pagamento !")
                                  : QString::fromUtf8("Forma de Pagamento não cadastrada !"));
        edtFormaPagto->setFocus();
    }
}

void TfmCadPedidoVendas::edtCondEntradaExit()
{
    if (!editando() || mostrando_)
        return;
    if (edtCondEntrada->text().trimmed().isEmpty() && lerValorDigitado(edtVlrEntrada->text()).sign() > 0 &&
        !ui::IgnorarValidacao(edtCondEntrada))
        MessageService::warning(QStringLiteral("AVISO"),
                                QStringLiteral("A Forma de Pagamento deve ser informada!!!"));
    const auto f = formaPagamentoPorCodigo(edtCondEntrada->text());
    lbCondEntrada->setText(f ? f->descricao : QString());
    pedido_.header.insert(QStringLiteral("FO_REGISTRO1"), f ? QVariant(f->registro) : QVariant());
    if (f) {
        DBEdDescricaoFormaPagto->setText(f->descricao.left(20));
        pedido_.header.insert(QStringLiteral("DESCRICAO_FORMAPAGTO"), f->descricao.left(20));
    }
}

void TfmCadPedidoVendas::edtEndEntregaExit()
{
    escolherEndereco(false);
}

void TfmCadPedidoVendas::edtEndCobrancaExit()
{
    escolherEndereco(true);
}

void TfmCadPedidoVendas::escolherEndereco(bool cobranca)
{
    if (!editando() || mostrando_)
        return;
    const int cliente = integerOf(pedido_.header, QStringLiteral("CFCODIGO"));
    if (cliente <= 0) {
        MessageService::warning(QStringLiteral("KvMarlo"), QStringLiteral("Favor selecionar um cliente."));
        return;
    }
    QLineEdit* codigoEdit = cobranca ? edtEndCobranca : edtEndEntrega;
    QLabel* descricao = cobranca ? lbEndCobranca : lbEndEntrega;
    const auto e = cobranca ? enderecoCobranca(cliente, codigoEdit->text())
                            : enderecoEntrega(cliente, codigoEdit->text());
    descricao->setText(e ? e->descricao : QString());
    pedido_.header.insert(cobranca ? QStringLiteral("CF_REGISTRO") : QStringLiteral("CG_REGISTRO"),
                          e ? QVariant(e->registro) : QVariant());
    if (!e) {
        if (!codigoEdit->text().trimmed().isEmpty())
            MessageService::warning(QStringLiteral("AVISO"),
                                    cobranca ? QString::fromUtf8("End. Cobrança Inválido!!!")
                                             : QString::fromUtf8("End. Entrega Inválido!!!"));
        return;
    }
    codigoEdit->setText(e->codigo);
    QLineEdit* const entrega[] = {edtEE_ENDERECO, edtEE_NUMERO, edtEE_BAIRRO,
                                  edtEE_CIDADE,   edtEE_ESTADO, edtEE_CEP};
    QLineEdit* const faturamento[] = {edtEF_ENDERECO, edtEF_NUMERO, edtEF_BAIRRO,
                                      edtEF_CIDADE,   edtEF_ESTADO, edtEF_CEP};
    QLineEdit* const* campos = cobranca ? faturamento : entrega;
    const QString valores[] = {e->endereco, e->numero, e->bairro, e->cidade, e->estado, e->cep};
    for (int i = 0; i < 6; ++i)
        campos[i]->setText(valores[i]);
}

void TfmCadPedidoVendas::edtDataInicioLocacaoExit()
{
    if (const auto n =
            calcularDiarias(lerData(edtDataInicioLocacao->text()), lerData(edtDataTerminoLocacao->text())))
        edtQtdeDiarias->setText(QString::number(*n));
}

void TfmCadPedidoVendas::PaCoPadraoChange(int index)
{
    if (index == 2)
        CalcularTotaisPedido();
    if (index == 3) {
        gbContatoEntrega->setVisible(alugaEquipamento());
        gbContatoRetirada->setVisible(alugaEquipamento());
    }
}

void TfmCadPedidoVendas::abrirItem(bool servico, int indice)
{
    ItemFormContext c;
    c.tipoDocumento = TipoDocumento;
    c.empresa = empresaAtual();
    c.empresaProdutos = EmpresaDoRegistro(configuracaoEmpresa().EM_PRODUTOCOD);
    c.colunaCodigo = configuracaoEmpresa().campoCodigoVendas;
    c.estadoEmpresa = configuracaoEmpresa().EM_ESTADO;
    if (const auto cli =
            clientePorChave(integerOf(pedido_.header, QStringLiteral("CFCODIGO")), empresaClientes()))
        c.estadoCliente = cli->estado;
    try {
        c.aliquotaInterestadual = aliquotaInterestadual(c.estadoEmpresa, c.estadoCliente);
        c.aliquotaSimples = aliquotaSimplesDoPedido(codigo(QStringLiteral("CO_EPPME")) == QLatin1String("S"),
                                                    empresaAtual(), lerData(DBEdPV_DTAEMISSAO->text()));
    } catch (const std::exception& e) {
        MessageService::error(legendaModulo(), QString::fromUtf8(e.what()));
    }
    c.divisaoEstoque = operacao_ ? operacao_->divisaoEstoque : 1;
    c.tipoMovimentoEstoque = operacao_ ? operacao_->tipoMovimentoEstoque : 0;
    c.destinoProduto = cbDestinoProduto->currentIndex();
    c.emissao = lerData(DBEdPV_DTAEMISSAO->text());
    c.saida = lerData(DBEdPV_DTASAIDA->text());
    c.produtoNegativoPedido = codigo(QStringLiteral("CO_PRODUTO_NEGATIVO_PEDIDO"));
    c.mostraEstoque = codigo(QStringLiteral("CO_MOSTRA_ESTOQUE_PEDIDO")) == QLatin1String("S");
    if (alugaEquipamento())
        c.diarias = edtQtdeDiarias->text().trimmed().isEmpty() ? QStringLiteral("1") : edtQtdeDiarias->text();
    for (int i = 0; i < 4; ++i) {
        c.vendedores[i] = lbVendedor[i]->text();
        c.comissaoVisivel[i] = DBEdComissao[i]->isEnabled();
    }
    const bool novo = indice < 0;
    OrderRow item = novo ? (servico ? pedido_.novoItemServico() : pedido_.novoItemProduto())
                         : (servico ? pedido_.servicos.at(indice) : pedido_.produtos.at(indice));
    const int numero = integerOf(item, QStringLiteral("IT_NUMERO"));
    TfmCadItensPedidoVenda form(c, item, servico, pedido_.programacaoDoItem(numero), !novo, this);
    connect(&form, &TfmCadItensPedidoVenda::paraTerceiraPagina, this,
            [this] { PaCoPadrao->setCurrentIndex(2); });
    if (ModalRunner::exec(form) != QDialog::Accepted) {
        CalcularTotaisPedido();
        return;
    }
    OrderRow pronto = form.item();
    const bool comoServico = form.servico();
    if (novo && comoServico != servico) {
        // The kind changed in the item form: the item takes a number of its kind.
        pronto.insert(QStringLiteral("IT_NUMERO"),
                      comoServico ? pedido_.proximoItemServico() : pedido_.proximoItemProduto());
    }
    if (novo)
        (comoServico ? pedido_.servicos : pedido_.produtos) << pronto;
    else
        (servico ? pedido_.servicos : pedido_.produtos)[indice] = pronto;
    if (!comoServico)
        pedido_.definirProgramacao(integerOf(pronto, QStringLiteral("IT_NUMERO")), form.programacao());
    mostrarItens();
    (comoServico ? dbgServico : dbgProduto)->setFocus();
}

void TfmCadPedidoVendas::btnIncluirItensClick()
{
    if (editando())
        abrirItem(!ultimoGridProduto_, -1);
}

void TfmCadPedidoVendas::btnAlteraItemClick()
{
    if (!editando())
        return;
    bool servico = !ultimoGridProduto_;
    if (pedido_.produtos.isEmpty() && !pedido_.servicos.isEmpty())
        servico = true;
    if (pedido_.servicos.isEmpty() && !pedido_.produtos.isEmpty())
        servico = false;
    QTableWidget* grade = servico ? dbgServico : dbgProduto;
    const auto& lista = servico ? pedido_.servicos : pedido_.produtos;
    if (lista.isEmpty())
        return;
    abrirItem(servico, std::max(0, std::min(int(lista.size()) - 1, grade->currentRow())));
}

void TfmCadPedidoVendas::btnExcluirItensClick()
{
    if (!editando() || !gridEntrado_)
        return;
    const bool servico = !ultimoGridProduto_;
    QTableWidget* grade = servico ? dbgServico : dbgProduto;
    const auto& lista = servico ? pedido_.servicos : pedido_.produtos;
    if (lista.isEmpty())
        return;
    const QString pergunta = servico ? QString::fromUtf8("Deseja realmente excluir este SERVIÇO? ")
                                     : QStringLiteral("Deseja realmente excluir este PRODUTO? ");
    if (MessageService::question(QStringLiteral("KvMarlo"), pergunta) != MessageButton::Yes)
        return;
    const int row = std::max(0, std::min(int(lista.size()) - 1, grade->currentRow()));
    if (servico)
        pedido_.removerServico(row);
    else
        pedido_.removerProduto(row);
    mostrarItens();
}

bool TfmCadPedidoVendas::gravarRentalEdits(QString* erro)
{
    const std::tuple<QLineEdit*, QLineEdit*, const char*> datas[] = {
        {edtDataMontagem, medtHoraMotagem, "PV_DTHR_MONTAGEM"},
        {edtDataDesmontagem, medtHoraDesmotagem, "PV_DTHR_DESMONTAGEM"},
        {edtDataInicioLocacao, medtHoraInicioLocacao, "PV_DTHR_INICIO"},
        {edtDataTerminoLocacao, medtHoraTerminoLocacao, "PV_DTHR_TERMINO"}};
    for (const auto& [d, t, c] : datas) {
        bool invalida = false;
        const auto dt = dataHoraLocacao(d->text(), t->text(), &invalida);
        if (invalida) {
            *erro = QString::fromUtf8("'%1 %2' não é uma data e hora válida").arg(d->text(), t->text());
            return false;
        }
        if (dt)
            pedido_.header.insert(QString::fromLatin1(c), *dt);
    }
    const QDate validade = lerData(edtValidadeProposta->text());
    if (validade.isValid())
        pedido_.header.insert(QStringLiteral("PV_DATA_VALIDADE"), validade);
    if (edtQtdeDiarias->text().trimmed().isEmpty())
        edtQtdeDiarias->setText(QStringLiteral("1"));
    const auto diarias = quantidadeDiarias(edtQtdeDiarias->text());
    if (!diarias) {
        *erro = QString::fromUtf8("'%1' não é um número inteiro válido").arg(edtQtdeDiarias->text());
        return false;
    }
    pedido_.header.insert(QStringLiteral("PV_QTDE_DIARIAS"), *diarias);
    pedido_.header.insert(QStringLiteral("PV_LOCAL_EVENTO"), edtLocalEvento->text());
    pedido_.header.insert(QStringLiteral("PV_LOC_NUMCONTRATO"), edtNumContrato->text());
    pedido_.header.insert(QStringLiteral("PV_LOC_TECNICOM"), edtMontagem->text());
    pedido_.header.insert(QStringLiteral("PV_LOC_TECNICOD"), edtDesmontagem->text());
    return true;
}

void TfmCadPedidoVendas::copiarEditsParaCabecalho()
{
    OrderRow& h = pedido_.header;
    const QStringList pedido = quatroLinhas(Memo1);
    const QStringList nota = quatroLinhas(mmMsgNaNota);
    for (int i = 0; i < 4; ++i) {
        h.insert(kObservacoesCadastro.at(i), pedido.at(i).left(70));
        h.insert(kMsgNota.at(i), nota.at(i).left(70));
    }
    const QDate emissao = lerData(DBEdPV_DTAEMISSAO->text());
    h.insert(QStringLiteral("PV_DTAEMISSAO"), emissao.isValid() ? QVariant(emissao) : QVariant());
    const QDate saida = lerData(DBEdPV_DTASAIDA->text());
    h.insert(QStringLiteral("PV_DTASAIDA"), saida.isValid() ? QVariant(saida) : QVariant());
    h.insert(QStringLiteral("SUFIXO"), edtSufixo->text().trimmed().toUpper());
    h.insert(QStringLiteral("PV_PEDIDO"), DBEdPV_PEDIDO->text());
    h.insert(QStringLiteral("PV_COMPRADOR"), edtComprador->text());
    h.insert(QStringLiteral("DESCRICAO_FORMAPAGTO"), DBEdDescricaoFormaPagto->text());
    setDecimal(h, QStringLiteral("PV_VLRENTRADA"), lerValorDigitado(edtVlrEntrada->text()));
    for (int i = 0; i < 4; ++i)
        if (DBEdComissao[i]->isEnabled())
            setDecimal(h, colunaComissao(i), lerValorDigitado(DBEdComissao[i]->text()));
    h.insert(QStringLiteral("PV_TRANSPORTE"),
             QString(QStringLiteral("RAFN").at(qBound(0, cbTipoTransp->currentIndex(), 3))));
    h.insert(QStringLiteral("PV_FRETE"),
             cbTipoFrete->currentIndex() == 0 ? QStringLiteral("S") : QStringLiteral("N"));
    h.insert(QStringLiteral("PV_DESTINOPRODUTO"),
             QString(QStringLiteral("CRI").at(qBound(0, cbDestinoProduto->currentIndex(), 2))));
    h.insert(QStringLiteral("PV_DESTACAFRETENANOTA"),
             chDestacaFreteNF->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    for (const auto& [e, c] : camposDeTexto())
        h.insert(c, e->text());
    pedido_.observacao = linhasObservacao(mmMsgNoPedido->toPlainText());
}

void TfmCadPedidoVendas::focarCampo(int campo)
{
    const OrderField f = static_cast<OrderField>(campo);
    QWidget* alvo = nullptr;
    switch (f) {
    case OrderField::Operacao:
        alvo = edtOperacao;
        break;
    case OrderField::Cliente:
        alvo = edtCliente;
        break;
    case OrderField::Vendedor1:
        alvo = edtVendedor[0];
        break;
    case OrderField::Vendedor2:
        alvo = edtVendedor[1];
        break;
    case OrderField::Vendedor3:
        alvo = edtVendedor[2];
        break;
    case OrderField::Vendedor4:
        alvo = edtVendedor[3];
        break;
    case OrderField::Transportadora:
        alvo = edtTransportadora;
        break;
    case OrderField::EnderecoEntrega:
        alvo = edtEndEntrega;
        break;
    case OrderField::EnderecoCobranca:
        alvo = edtEndCobranca;
        break;
    case OrderField::CondicaoEntrada:
        alvo = edtCondEntrada;
        break;
    case OrderField::Itens:
        alvo = btnIncluirItens;
        break;
    case OrderField::Emissao:
        alvo = DBEdPV_DTAEMISSAO;
        break;
    case OrderField::FormaPagamento:
        alvo = edtFormaPagto;
        break;
    case OrderField::DescricaoFormaPagamento:
        alvo = DBEdDescricaoFormaPagto;
        break;
    }
    if (alvo &&
        (f == OrderField::Operacao || f == OrderField::CondicaoEntrada || f == OrderField::FormaPagamento ||
         f == OrderField::DescricaoFormaPagamento || f == OrderField::Emissao))
        PaCoPadrao->setCurrentIndex(0);
    if (alvo)
        alvo->setFocus();
}

void TfmCadPedidoVendas::BitBtnGravarClick()
{
    if (!editando())
        return;
    OrderSaveInput input;
    input.empresa = empresaAtual();
    input.empresaClientes = empresaClientes();
    input.operacao = edtOperacao->text();
    input.cliente = edtCliente->text();
    for (int i = 0; i < 4; ++i)
        (i == 0   ? input.vendedor1
         : i == 1 ? input.vendedor2
         : i == 2 ? input.vendedor3
                  : input.vendedor4) = edtVendedor[i]->text();
    input.transportadora = edtTransportadora->text();
    input.enderecoEntrega = edtEndEntrega->text();
    input.enderecoCobranca = edtEndCobranca->text();
    input.formaPagamento = edtFormaPagto->text();
    input.descricaoFormaPagamento = DBEdDescricaoFormaPagto->text();
    input.condicaoEntrada = edtCondEntrada->text();
    input.entradaHabilitada = edtVlrEntrada->isEnabled();
    input.valorEntrada = lerValorDigitado(edtVlrEntrada->text());
    input.produtos = int(pedido_.produtos.size());
    input.servicos = int(pedido_.servicos.size());
    input.emissao = lerData(DBEdPV_DTAEMISSAO->text());
    try {
        if (const auto recusa = verificarGravacao(input)) {
            const QString legenda = recusa->legenda.isEmpty() ? legendaModulo() : recusa->legenda;
            if (recusa->erro)
                MessageService::error(legenda, recusa->texto);
            else
                MessageService::warning(legenda, recusa->texto);
            if (!recusa->segundoTexto.isEmpty())
                MessageService::error(legendaModulo(), recusa->segundoTexto);
            focarCampo(int(recusa->campo));
            return;
        }
        CalcularTotaisPedido();
        copiarEditsParaCabecalho();
        QString erro;
        if (!gravarRentalEdits(&erro)) {
            MessageService::error(legendaModulo(), erro);
            return;
        }
    } catch (const std::exception& e) {
        MessageService::error(legendaModulo(), QString::fromUtf8(e.what()));
        return;
    }
    GravarIni(kSecao, chaveIni("edtSufixo"), edtSufixo->text(), kIni);
    const bool inclusao = estado_ == Estado::Insert;
    SalesOrder copia = pedido_;
    try {
        db::UnitOfWork work;
        OrderSaveContext contexto;
        contexto.empresa = empresaAtual();
        contexto.inclusao = inclusao;
        contexto.alugaEquipamento = alugaEquipamento();
        contexto.contratoProposto = contratoProposto_;
        contexto.usuario = users::configModulos().Usuario;
        contexto.maxLog = configuracaoEmpresa().maxLog;
        const OrderSaveResult r = gravarPedido(work, copia, contexto);
        work.commit();
        LocalizarRegistro(r.registro);
    } catch (const std::exception& e) {
        // What was typed stays: the document is still being inserted or edited.
        const QString texto = inclusao
                                  ? mensagemFalhaGravacao(QString::fromUtf8(e.what()))
                                  : QString::fromUtf8("Não foi possível alterar este registro no momento.");
        MessageService::error(legendaModulo(), texto);
        DaSoPadraoStateChange();
    }
}

void TfmCadPedidoVendas::BtnCancelarClick()
{
    LocalizarRegistro(0);
}

void TfmCadPedidoVendas::BtnSairClick()
{
    close();
}

void TfmCadPedidoVendas::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfmCadPedidoVendas::closeEvent(QCloseEvent* event)
{
    gravarIni();
    QWidget::closeEvent(event);
}

void TfmCadPedidoVendas::lerIni()
{
    try {
        cbDestinoProduto->setCurrentIndex(
            LerIni(kSecao, chaveIni("cbDestinoProduto"), QStringLiteral("0"), kIni).toInt());
        chDestacaFreteNF->setChecked(
            LerIni(kSecao, chaveIni("dbcnDestacaFreteNF"), QStringLiteral("N"), kIni) == QLatin1String("S"));
        cbTipoTransp->setCurrentIndex(
            LerIni(kSecao, chaveIni("cbTipoTransp"), QStringLiteral("0"), kIni).toInt());
        cbTipoFrete->setCurrentIndex(
            LerIni(kSecao, chaveIni("cbTipoFrete"), QStringLiteral("0"), kIni).toInt());
    } catch (const std::exception&) {
        // A settings file that cannot be read leaves the defaults.
    }
}

void TfmCadPedidoVendas::gravarIni()
{
    GravarIni(kSecao, chaveIni("cbDestinoProduto"), QString::number(cbDestinoProduto->currentIndex()), kIni);
    GravarIni(kSecao, chaveIni("dbcnDestacaFreteNF"),
              chDestacaFreteNF->isChecked() ? QStringLiteral("S") : QStringLiteral("N"), kIni);
    GravarIni(kSecao, chaveIni("cbTipoTransp"), QString::number(cbTipoTransp->currentIndex()), kIni);
    GravarIni(kSecao, chaveIni("cbTipoFrete"), QString::number(cbTipoFrete->currentIndex()), kIni);
}

void TfmCadPedidoVendas::adicionarPesquisa(QLineEdit* edit)
{
    comPesquisa_ << edit;
    // Room for the search button beside the code.
    if (edit->maximumWidth() < QWIDGETSIZE_MAX)
        edit->setMaximumWidth(edit->maximumWidth() + 28);
    edit->setMinimumWidth(std::min(edit->maximumWidth(), 96));
    QAction* a = edit->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                 QLineEdit::TrailingPosition);
    a->setToolTip(QStringLiteral("Pesquisar (F2)"));
    connect(a, &QAction::triggered, this, [this, edit] { pesquisar(edit); });
    edit->installEventFilter(this);
}

void TfmCadPedidoVendas::pesquisar(QLineEdit* edit)
{
    if (!editando())
        return;
    const QString form = QStringLiteral("TfmCadPedidoVendas");
    QString codigo, registro;
    const int cliente = integerOf(pedido_.header, QStringLiteral("CFCODIGO"));
    const auto semCliente = [&] {
        MessageService::warning(QStringLiteral("KvMarlo"), QStringLiteral("Favor selecionar um cliente."));
    };
    if (edit == edtCliente) {
        // Limited to seller 1's clients where the company says so, until F2
        // has once asked for the general search.
        const int vendedor = integerOf(pedido_.header, QStringLiteral("VE_REGISTRO"));
        if (configuracaoEmpresa()
                    .codigos.value(QStringLiteral("CON_CLI_PELO_VENDEDOR"))
                    .toString()
                    .trimmed() == QLatin1String("S") &&
            vendedor > 0 && !f2Cliente_)
            ui::PesquisaClienteVendedor(form, codigo, QString::number(vendedor), registro);
        else
            ui::PesquisaClienteReduzido(form, codigo, empresaClientes(), QString(), registro);
    } else if (edit == edtOperacao) {
        ui::PesquisaOperacaoMercantil(form, codigo, empresaAtual(), registro);
    } else if (edit == edtTransportadora) {
        ui::PesquisaTransportadora(form, codigo, registro);
    } else if (edit == edtFormaPagto || edit == edtCondEntrada) {
        ui::PesquisaFormaPagamento(form, codigo, registro);
    } else if (edit == edtEndEntrega || edit == edtEndCobranca) {
        if (cliente <= 0)
            return semCliente();
        if (edit == edtEndEntrega)
            ui::PesquisaEnderecoEntregaCliente(form, codigo, cliente, registro);
        else
            ui::PesquisaEnderecoFaturamentoCliente(form, codigo, cliente, registro);
    } else if (edit == edtComprador) {
        if (cliente <= 0) {
            MessageService::error(
                legendaModulo(),
                QString::fromUtf8(
                    "Não será possível selecionar um comprador,\r porque nenhum cliente foi selecionado."));
            return;
        }
        ui::PesquisaContatoCliente(form, codigo, QString::number(cliente), registro);
        const QString nome = nomeContato(cliente, (registro.isEmpty() ? codigo : registro).toInt());
        if (!nome.isEmpty()) {
            edtComprador->setText(nome.left(30));
            pedido_.header.insert(QStringLiteral("PV_COMPRADOR"), nome.left(30));
        }
        return;
    } else {
        ui::PesquisaVendedor(form, codigo, registro);
    }
    if (codigo.trimmed().isEmpty())
        return;
    edit->setText(codigo.trimmed());
    emit edit->editingFinished();
}

void TfmCadPedidoVendas::sbVerLogClick()
{
    if (!direitos_.VisualizaLog)
        return;
    mostrarLogDoPedido(pedido_.key(), empresaAtual(), legendaModulo());
}

void TfmCadPedidoVendas::DBEdPV_NUMEROExit()
{
    const int numero = integerOf(pedido_.header, QStringLiteral("PV_NUMERO"));
    const QString empresa = textOf(pedido_.header, QStringLiteral("CECODEMP"));
    if (estado_ != Estado::Insert || numero == 0 || empresa.isEmpty())
        return;
    if (pedidoJaExiste(empresa, numero))
        MessageService::warning(QStringLiteral("AVISO"),
                                QString::fromUtf8("Pedido já existente com este número!!!"));
}

void TfmCadPedidoVendas::mmMsgNoPedidoExit()
{
    if (!editando() || (!pedido_.produtos.isEmpty() && !pedido_.servicos.isEmpty()))
        return;
    PaCoPadrao->setCurrentWidget(TaShItens);
    btnIncluirItens->setFocus();
}

void TfmCadPedidoVendas::ListarTecnicos(QLineEdit* edit)
{
    const bool montagem = edit == edtMontagem;
    GrdTecnico->clear();
    QStringList lista;
    try {
        lista = tecnicos(montagem, edit->text().trimmed().isEmpty() ? QString() : edit->text());
    } catch (const std::exception&) {
    }
    GrdTecnico->addItems(lista);
    GrdTecnico->setProperty("montagem", montagem);
    pnlListaTecnico->setGeometry(montagem ? 70 : 343, 0, 185, 97);
    pnlListaTecnico->setVisible(!lista.isEmpty());
    pnlListaTecnico->raise();
}

void TfmCadPedidoVendas::GrdTecnicoDblClick()
{
    if (QListWidgetItem* i = GrdTecnico->currentItem())
        (GrdTecnico->property("montagem").toBool() ? edtMontagem : edtDesmontagem)->setText(i->text());
    pnlListaTecnico->hide();
}

void TfmCadPedidoVendas::TBtnImportarClick()
{
    if (estado_ != Estado::Insert || !regras_.importa)
        return;
    const QString chave = pesquisaImportacao ? pesquisaImportacao() : QString();
    if (chave.trimmed().isEmpty())
        return;
    try {
        copiarEditsParaCabecalho();
        if (!copiarPedido(chave.trimmed().toInt(), pedido_, primeiroNivel(QStringLiteral("M"))))
            return;
        pedido_.observacao.clear();
        const QString numero = DBEdPV_NUMERO->text();
        mostrarDocumento();
        DBEdPV_NUMERO->setText(numero);
        mmMsgNoPedido->clear();
        MessageService::information(QStringLiteral("KvMarlo"),
                                    QStringLiteral("Pedido importado com sucesso."));
    } catch (const std::exception& e) {
        MessageService::error(legendaModulo(), QString::fromUtf8(e.what()));
    }
}

bool TfmCadPedidoVendas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F2)
            for (QLineEdit* e : comPesquisa_)
                if (e == watched) {
                    if (e == edtCliente)
                        f2Cliente_ = true;
                    pesquisar(e);
                    return true;
                }
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        (watched == edtMontagem || watched == edtDesmontagem))
        pnlListaTecnico->hide();
    if (event->type() == QEvent::FocusOut && watched == mmMsgNoPedido)
        mmMsgNoPedidoExit();
    if (event->type() == QEvent::FocusIn) {
        if (watched == dbgProduto || watched == dbgServico) {
            ultimoGridProduto_ = watched == dbgProduto;
            gridEntrado_ = true;
        }
    }
    if ((watched == Memo1 || watched == mmMsgNaNota) && (event->type() == QEvent::KeyPress)) {
        auto* memo = static_cast<QPlainTextEdit*>(watched);
        auto* k = static_cast<QKeyEvent*>(event);
        const QTextCursor c = memo->textCursor();
        const QStringList linhas = memo->toPlainText().split(QLatin1Char('\n'));
        const int linha = c.blockNumber();
        const int coluna = c.positionInBlock();
        MemoKey tecla = MemoKey::Other;
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            tecla = MemoKey::Enter;
            break;
        case Qt::Key_PageDown:
            tecla = MemoKey::PageDown;
            break;
        case Qt::Key_Down:
            tecla = MemoKey::Down;
            break;
        case Qt::Key_Right:
            tecla = MemoKey::Right;
            break;
        default:
            break;
        }
        if (tecla != MemoKey::Other && !teclaAceita(linhas, linha, coluna, tecla)) {
            if (tecla == MemoKey::Enter && linha == 3) {
                if (watched == Memo1)
                    PaCoPadrao->setCurrentWidget(TaShFinanceiro);
                else
                    kv::ui::avancarCampo(this);
            }
            return true;
        }
        if (!k->text().isEmpty() && tecla == MemoKey::Other && !caractereAceito(linhas, linha))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

TfmPedidoVendas::TfmPedidoVendas(QWidget* parent) : TfmCadPedidoVendas(QStringLiteral("PV"), parent)
{
    setObjectName(QStringLiteral("TfmPedidoVendas"));
    setWindowTitle(QStringLiteral("Pedido de Vendas"));
}

TfmOrcamentoVendas::TfmOrcamentoVendas(QWidget* parent) : TfmCadPedidoVendas(QStringLiteral("OR"), parent)
{
    setObjectName(QStringLiteral("TfmOrcamentoVendas"));
    setWindowTitle(QString::fromUtf8("Orçamento de Vendas"));
}

}  // namespace kv::sales

namespace kv::sales {

void TfmCadPedidoVendas::Office97Button1Click()
{
    const OrderRow& h = pedido_.header;
    if (pedido_.key() <= 0)
        return;
    OrderPrintRequest r;
    r.reduzidoCliente = edtCliente->text();
    r.codigoCliente = textOf(h, QStringLiteral("CFCODIGO"));
    r.numeroPedido = integerOf(h, QStringLiteral("PV_NUMERO"));
    r.empresaPedido = textOf(h, QStringLiteral("CECODEMP"));
    r.valorTotal = formatarValor(decimalOf(h, QStringLiteral("PV_VLRTOTALNF")).rounded(2), 2);
    for (const char* c : {"PV_OBSERVACAO", "PV_OBSERVACAO2", "PV_OBSERVACAO3", "PV_OBSERVACAO4"})
        r.mensagem << textOf(h, QString::fromLatin1(c));
    TfmPrintPedidoVendas options(this);
    options.applyRequest(r);
    ModalRunner::exec(options);
}

}  // namespace kv::sales
