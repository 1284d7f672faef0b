/*
 * Builds the window for a supplier's incoming invoice and runs its life from new or found, through
 * editing, to saved, cancelled or deleted. The header's codes and descriptions live in estado_,
 * while amounts, dates and items live in the data module's datasets. lerCabecalho and lerValor
 * carry typed text into those two, and mostrar writes both back over the edits, so typed text must
 * be read before anything calls mostrar. Leaving a field reaches eventFilter, which passes it to
 * sairCampo or sairResumo for its check or total. HabilitarEdicao switches between browsing and
 * editing, and the flag it keeps, editando_, guards most handlers.
 */
#include "incoming/forms/TfrmNotaEntradaCompra.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/DecimalRounding.h"
#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "incoming/ImportacaoPedidoEntrada.h"
#include "incoming/IncomingGrids.h"
#include "incoming/TDmNotaEntrada.h"
#include "incoming/forms/TfrmImportaPedido.h"
#include "incoming/forms/TfrmItensNotaEntrada.h"
#include "incoming/forms/TfrmTitulosCtasPagar.h"
#include "invoicing/CamposNota.h"
#include "platform/MessageService.h"
#include "ui/TKvQuery.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "ui/forms/ReadOnlyLook.h"
#include "ui/forms/UpperCaseEdit.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::incoming {

using invoicing::valor;

namespace {

// Makes an edit with the object name that campoDoFoco later searches by, so changing a name here
// also breaks the focus after a refused check. A width of zero leaves the edit free to grow.
QLineEdit* campoEntrada(QWidget* pai, const char* nome, int largura = 0, bool somenteLeitura = false)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    ui::setReadOnlyLook(e, somenteLeitura);
    if (largura > 0)
        e->setMaximumWidth(largura);
    return e;
}

QPushButton* botaoEntrada(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // An auto-default button inside a dialog would be pressed by Enter typed in a neighbouring
    // edit.
    b->setAutoDefault(false);
    return b;
}

// Two decimals, a comma and no thousands separator: 1234.56 shows as "1234,56". valorDigitado
// reads that same text back to the same amount.
QString valorMostrado(const Decimal& v)
{
    return v.toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A null date field arrives as an invalid QDateTime and shows as an empty edit, which lerCabecalho
// turns back into null.
QString dataMostrada(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A typed amount ("1.234,56" or "1234.56"); nullopt when it is not one.
std::optional<Decimal> valorDigitado(const QString& texto)
{
    // An empty edit counts as an amount, the default Decimal, so clearing a field is accepted;
    // nullopt is kept for text that cannot be read.
    QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal();
    // A comma marks the typed text as written with thousands dots: "1.234,56" loses its dot to
    // become "1234,56" and then "1234.56". Without a comma the text goes on unchanged, so a dot is
    // then the decimal sign and "1.234" is one and a fraction.
    if (t.contains(QLatin1Char(',')))
        t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    // fromString reports bad text by throwing. It is caught here so that the callers can warn and
    // keep the invoice as it was.
    try {
        return Decimal::fromString(t);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The items' quantities and unit values with the entry decimals, the other
// amounts with two.
QString formatarItem(const QString& campo, const QVariant& v)
{
    // A null cell stays blank, where converting it would have to show some amount.
    if (v.isNull())
        return {};
    const QString c = campo.toUpper();
    if (c == QLatin1String("IT_QUANTIDADE") || c == QLatin1String("IT_VLRUNITARIO")) {
        // The number of decimals is the length of the casasEntrada setting, with two as the floor:
        // a length of 4 gives four decimals, a length of 0 or 1 still gives two.
        const int casas = std::max(2, int(configuracaoEmpresa().casasEntrada.size()));
        return Decimal::fromString(db::Field::toText(v)).toString(casas).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    if (c == QLatin1String("IT_VLRTOTAL") || c == QLatin1String("IT_VLRUNITDESCONTADO"))
        return valorMostrado(Decimal::fromString(db::Field::toText(v)));
    // The order number as the orders show it, six digits.
    if (c == QLatin1String("OC_CODIGO")) {
        bool numero = false;
        // A stored 123 shows as 000123. Text that is not a whole number falls through to the plain
        // conversion at the end.
        const qint64 n = db::Field::toText(v).trimmed().toLongLong(&numero);
        if (numero)
            return PreencherZerosEsquerda(QString::number(n), 6);
    }
    return db::Field::toText(v);
}

// The summary page's totals, in rows of four, with their captions.
const std::pair<const char*, const char*> kResumo[] = {
    {"NF_VLRBASEICMS", "Base Calc. ICMS"},    {"NF_VLRICMS", "Valor ICMS"},
    {"NF_VLRISENTASICMS", "Isentas ICMS"},    {"NF_VLROUTRASICMS", "Outras ICMS"},
    {"SUBTOTAL", "Valor total produtos"},     {"NF_VLRIPI", "Valor IPI"},
    {"NF_VLRISENTASIPI", "Isentas IPI"},      {"NF_VLROUTRASIPI", "Outras IPI"},
    {"NF_VLRBASESUBTRIB", "Base Subs. Tribut."}, {"NF_VLRSUBSICMS", "ICMS Subs. Tribut."},
    {"NF_VLRSOPERACAO", "Valor S. Oper."},    {"NF_ICMSRETIDO", "ICMS Retido"},
    {"NF_VLRFRETE", "Valor Frete"},           {"NF_VLRSEGURO", "Valor Seguro"},
    {"NF_PERCDESCONTO", "% Desconto"},        {"NF_DESCONTO", "Valor Desconto"},
    {"NF_PESOLIQ1", "Peso Líquido"},          {"NF_PESOBRUTO1", "Peso Bruto"},
    {"NF_VLROUTRASDESP", "Valor Outras Despesas"}, {"NF_VLRPIS", "Valor PIS"},
    {"NF_VLRCOFINS", "Valor COFINS"},         {"NF_VLRISS", "Valor ISS"},
    {"NF_VLRIRRF", "Valor IRRF"},             {"NF_VLRINSS", "Valor INSS"},
};

// The summary edits whose exit, while editing on that page, gives the invoice
// the calculated total again.
const char* const kSaidasTotalNota[] = {"NF_VLRFRETE", "NF_VLRSEGURO", "NF_VLRIPI", "SUBTOTAL"};

// The sixteen totals "Editar Totalizadores da NF" opens to typing.
const char* const kTotalizadores[] = {"NF_VLRBASEICMS", "NF_VLRICMS", "NF_VLRISENTASICMS", "NF_VLROUTRASICMS",
                                      "NF_VLRIPI", "NF_VLRISENTASIPI", "NF_VLROUTRASIPI", "NF_VLRBASESUBTRIB",
                                      "NF_VLRSUBSICMS", "NF_VLRSOPERACAO", "NF_ICMSRETIDO", "NF_VLRPIS",
                                      "NF_VLRCOFINS", "NF_VLRISS", "NF_VLRIRRF", "NF_VLRINSS"};

const char* const kTituloLog = "Número";

}  // namespace

// Leaves the form with no invoice open and in browsing mode. The widgets are created first, then
// the connections, then the rights, because mostrar and HabilitarEdicao at the end touch nearly
// all of them.
TfrmNotaEntradaCompra::TfrmNotaEntradaCompra(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmNotaEntradaCompra"));
    setWindowTitle(QStringLiteral("Nota Fiscal de Entrada"));
    dm_ = &TDmNotaEntrada::instancia();
    // The data module is a single shared instance, so it is closed before use and the form does
    // not start on an invoice left open in it.
    dm_->Fechar();
    // EstadoNotaEntrada does not carry the user by itself: each place that resets estado_ has to
    // set the user again, as AbrirNota, IncluirClick and CancelarClick do.
    estado_.usuario = users::loggedUser().id();

    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    TBtnIncluir = botaoEntrada(this, "TBtnIncluir", QStringLiteral("&Incluir"));
    TBtnEditar = botaoEntrada(this, "TBtnEditar", QStringLiteral("&Editar"));
    TBtnExcluir = botaoEntrada(this, "TBtnExcluir", QStringLiteral("&Excluir"));
    TLocalizar = botaoEntrada(this, "TLocalizar", QStringLiteral("&Localizar"));
    sbVerLog = botaoEntrada(this, "sbVerLog", QStringLiteral("Ver Log"));
    for (QPushButton* b : {TBtnIncluir, TBtnEditar, TBtnExcluir, TLocalizar, sbVerLog})
        barra->addWidget(b);
    barra->addStretch(1);
    raiz->addLayout(barra);

    // Header.
    auto* cab = new QGridLayout;
    // Places a caption, a code edit and, when given, its read-only description in three
    // neighbouring grid columns, so a second group in the same row starts at column 3.
    auto par = [&](int linha, int coluna, const QString& rotulo, QLineEdit* codigo, QLineEdit* descricao) {
        cab->addWidget(new QLabel(rotulo, this), linha, coluna);
        cab->addWidget(codigo, linha, coluna + 1);
        if (descricao)
            cab->addWidget(descricao, linha, coluna + 2);
    };
    dbeCodCompra = campoEntrada(this, "dbeCodCompra", 70);
    edtDescOperacao = campoEntrada(this, "edtDescOperacao", 0, true);
    dbeCodFornecedor = campoEntrada(this, "dbeCodFornecedor", 70);
    edtFantasia = campoEntrada(this, "edtFantasia", 0, true);
    par(0, 0, QStringLiteral("Op. Compra"), dbeCodCompra, edtDescOperacao);
    par(0, 3, QStringLiteral("Fornecedor"), dbeCodFornecedor, edtFantasia);
    dbeNro = campoEntrada(this, "dbeNro", 80);
    // Six digits at most also keep the number within int, which lerCabecalho relies on when it
    // calls toInt.
    dbeNro->setMaxLength(6);
    // Digits only: "45a" is typed as 45.
    dbeNro->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), dbeNro));
    DBEdit2 = campoEntrada(this, "DBEdit2", 50);
    ui::setUpperCase(DBEdit2);
    cbEpescie = new QComboBox(this);
    cbEpescie->setObjectName(QStringLiteral("cbEpescie"));
    cbEpescie->addItems({QStringLiteral("1 - Nota Fiscal"), QStringLiteral("2 - Romaneio")});
    cab->addWidget(new QLabel(QStringLiteral("Nota Fiscal"), this), 1, 0);
    auto* linhaNota = new QHBoxLayout;
    linhaNota->addWidget(dbeNro);
    linhaNota->addWidget(new QLabel(QString::fromUtf8("Série"), this));
    linhaNota->addWidget(DBEdit2);
    linhaNota->addWidget(new QLabel(QString::fromUtf8("Espécie"), this));
    linhaNota->addWidget(cbEpescie);
    cab->addLayout(linhaNota, 1, 1, 1, 2);
    dtEntrada = campoEntrada(this, "dtEntrada", 100);
    dtEmissao = campoEntrada(this, "dtEmissao", 100);
    auto* datas = new QHBoxLayout;
    datas->addWidget(dtEntrada);
    datas->addWidget(new QLabel(QString::fromUtf8("Emissão"), this));
    datas->addWidget(dtEmissao);
    cab->addWidget(new QLabel(QStringLiteral("Entrada"), this), 1, 3);
    cab->addLayout(datas, 1, 4, 1, 2);
    dbeCodFormaPagto = campoEntrada(this, "dbeCodFormaPagto", 70);
    edtDescFormaPagto = campoEntrada(this, "edtDescFormaPagto", 0, true);
    dbeCodTransp = campoEntrada(this, "dbeCodTransp", 90);
    dbeCodTransp->setMaxLength(9);
    edtNomeTransp = campoEntrada(this, "edtNomeTransp", 0, true);
    par(2, 0, QStringLiteral("F. de Pagto"), dbeCodFormaPagto, edtDescFormaPagto);
    par(2, 3, QStringLiteral("Transp."), dbeCodTransp, edtNomeTransp);
    dbeCodNat = campoEntrada(this, "dbeCodNat", 70);
    edtDescNatureza = campoEntrada(this, "edtDescNatureza", 0, true);
    dbeCodFilial = campoEntrada(this, "dbeCodFilial", 70);
    edtRazaoFilial = campoEntrada(this, "edtRazaoFilial", 0, true);
    par(3, 0, QString::fromUtf8("Nat. Operação"), dbeCodNat, edtDescNatureza);
    par(3, 3, QStringLiteral("Filial"), dbeCodFilial, edtRazaoFilial);
    pnlPedido = new QWidget(this);
    pnlPedido->setObjectName(QStringLiteral("pnlPedido"));
    auto* pedido = new QHBoxLayout(pnlPedido);
    pedido->setContentsMargins(0, 0, 0, 0);
    dbePedido = campoEntrada(pnlPedido, "dbePedido", 80);
    dbePedido->setMaxLength(6);
    pedido->addWidget(new QLabel(QStringLiteral("Pedido"), pnlPedido));
    pedido->addWidget(dbePedido);
    cab->addWidget(pnlPedido, 4, 0, 1, 2);
    dbckComplementar = new QCheckBox(QStringLiteral("Nota Complementar"), this);
    dbckComplementar->setObjectName(QStringLiteral("dbckComplementar"));
    cab->addWidget(dbckComplementar, 4, 3, 1, 2);
    raiz->addLayout(cab);

    // Items page.
    paginas = new QTabWidget(this);
    paginas->setObjectName(QStringLiteral("paginas"));
    auto* itens = new QWidget(paginas);
    auto* itensLayout = new QVBoxLayout(itens);
    auto* botoesItens = new QHBoxLayout;
    // The "#" target is only there to make the text a link; the label reports linkActivated and
    // ImportarPedidoClick does the work.
    lblImportarPedido = new QLabel(QStringLiteral("<a href=\"#\">Importar<br>Pedido</a>"), itens);
    lblImportarPedido->setObjectName(QStringLiteral("lblImportarPedido"));
    btnIncluirItens = botaoEntrada(itens, "btnIncluirItens", QStringLiteral("Inc&luir"));
    btnAlteraItem = botaoEntrada(itens, "btnAlteraItem", QStringLiteral("Al&terar"));
    BitBtn3 = botaoEntrada(itens, "BitBtn3", QStringLiteral("Excl&uir"));
    botoesItens->addWidget(lblImportarPedido);
    botoesItens->addStretch(1);
    for (QPushButton* b : {btnIncluirItens, btnAlteraItem, BitBtn3})
        botoesItens->addWidget(b);
    itensLayout->addLayout(botoesItens);
    // Builds one of the two item grids. The caller's model pointer is filled through the
    // reference, and the grid owns the model as its parent.
    auto grade = [&](const char* nome, db::DataSetModel*& modelo, const ui::GridNumber& numero, bool produto) {
        auto* g = new ui::TKvDBGrid(itens);
        g->setObjectName(QString::fromLatin1(nome));
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->hide();
        // Both grids have their own model over the same cdsItenNota. Neither filters the data, so
        // a model row r is record r + 1 in either grid; the item buttons depend on that when they
        // call setRecNo.
        modelo = new db::DataSetModel(&dm_->cdsItenNota, g);
        const std::pair<const char*, QString> colunas[] = {
            {"IT_PRODUTO", produto ? QString::fromUtf8("Cód Produto") : QString::fromUtf8("Cód Serviço")},
            {"IT_DESCRICAO", produto ? QStringLiteral("Produto") : QString::fromUtf8("Serviço")},
            {"IT_UNIDADE", QStringLiteral("Und")},
            {"IT_QUANTIDADE", QStringLiteral("Qtde")},
            {"IT_VLRUNITARIO", QString::fromUtf8("Vlr Unitário")},
            {"IT_VLRUNITDESCONTADO", QStringLiteral("%Desc")},
            {"IT_VLRTOTAL", QStringLiteral("Total")},
            {"OC_CODIGO", QStringLiteral("Pedido")},
        };
        QStringList campos;
        for (const auto& [campo, titulo] : colunas) {
            campos << QString::fromLatin1(campo);
            modelo->setTitle(campos.last(), titulo);
        }
        modelo->setColumns(campos);
        modelo->setFormatter(formatarItem);
        g->setDataSetModel(modelo);
        // Each grid shows only its kind of the nested items, whatever
        // changed them.
        connect(modelo, &QAbstractItemModel::modelReset, this, [this] { mostrarGrades(); });
        // Hidden rows and moved sections belong to the view and not to the model, so they are
        // worked out again after a layout change, just as after a reset or an insertion.
        connect(modelo, &QAbstractItemModel::layoutChanged, this, [this] { mostrarGrades(); });
        connect(modelo, &QAbstractItemModel::rowsInserted, this, [this] { mostrarGrades(); });
        g->setCodGrid(numero.number);
        g->setCodUsu(users::loggedUser().id());
        itensLayout->addWidget(g, produto ? 2 : 1);
        // The grid last clicked or keyed decides what the item buttons act on.
        g->installEventFilter(this);
        // Mouse events of a scroll area go to its viewport and key events to the grid itself, so
        // the filter has to sit on both to notice either kind of use.
        g->viewport()->installEventFilter(this);
        return g;
    };
    dbgProduto = grade("dbgProduto", modeloProduto_, grids::kItensProduto, true);
    dbgServico = grade("dbgServico", modeloServico_, grids::kItensServico, false);
    auto* totais = new QGridLayout;
    edtSeguro = campoEntrada(itens, "edtSeguro", 110);
    edtFrete = campoEntrada(itens, "edtFrete", 110);
    edtPercDesconto = campoEntrada(itens, "edtPercDesconto", 70);
    edtDesconto = campoEntrada(itens, "edtDesconto", 110);
    edtOutrasDesp = campoEntrada(itens, "edtOutrasDesp", 110);
    edtIcmsRetido = campoEntrada(itens, "edtIcmsRetido", 110);
    edtSubTotal = campoEntrada(itens, "edtSubTotal", 110, true);
    edtTotal = campoEntrada(itens, "edtTotal", 110, true);
    int coluna = 0;
    for (auto [rotulo, campo] : {std::pair{QStringLiteral("Valor Seguro"), edtSeguro},
                                 std::pair{QStringLiteral("Valor Frete"), edtFrete},
                                 std::pair{QStringLiteral("% Desconto"), edtPercDesconto},
                                 std::pair{QStringLiteral("Valor Desconto"), edtDesconto},
                                 std::pair{QStringLiteral("Outras Despesas"), edtOutrasDesp},
                                 std::pair{QStringLiteral("ICMS Retido"), edtIcmsRetido},
                                 std::pair{QStringLiteral("Sub Total"), edtSubTotal},
                                 std::pair{QStringLiteral("Total"), edtTotal}}) {
        totais->addWidget(new QLabel(rotulo, itens), 0, coluna);
        totais->addWidget(campo, 1, coluna++);
    }
    itensLayout->addLayout(totais);
    paginas->addTab(itens, QStringLiteral(" Itens da Nota Fiscal "));

    // Summary page.
    auto* pagResumo = new QWidget(paginas);
    auto* resumoLayout = new QGridLayout(pagResumo);
    chkEditarTotalizadores = new QCheckBox(QStringLiteral("Editar Totalizadores da NF"), pagResumo);
    chkEditarTotalizadores->setObjectName(QStringLiteral("chkEditarTotalizadores"));
    resumoLayout->addWidget(chkEditarTotalizadores, 0, 0, 1, 4);
    // Each block of four totals takes two layout rows, captions above edits. SUBTOTAL has n = 4,
    // so its caption lands in row 1 + 1 * 2 = 3, column 0, and its edit in row 4.
    int n = 0;
    for (const auto& [campo, rotulo] : kResumo) {
        auto* e = campoEntrada(pagResumo, campo, 120, true);
        // The hash is keyed by the dataset field name, which lets mostrarTotais show the edits and
        // lerValor store them without a list of their own. A key that is not a field needs an
        // exception in both places, as SUBTOTAL has.
        resumo.insert(QString::fromLatin1(campo), e);
        const int linha = 1 + (n / 4) * 2, col = n % 4;
        resumoLayout->addWidget(new QLabel(QString::fromUtf8(rotulo), pagResumo), linha, col);
        resumoLayout->addWidget(e, linha + 1, col);
        ++n;
    }
    // The first row below the totals, with the count rounded up to whole blocks: 24 totals give 1
    // + (27 / 4) * 2 = 13.
    const int depois = 1 + ((n + 3) / 4) * 2;
    auto* totalNf = campoEntrada(pagResumo, "NF_VLRTOTALNF", 120, true);
    resumo.insert(QStringLiteral("NF_VLRTOTALNF"), totalNf);
    resumoLayout->addWidget(new QLabel(QStringLiteral("Valor Total NF"), pagResumo), depois, 0);
    resumoLayout->addWidget(totalNf, depois + 1, 0);
    chkEditarTotal = new QCheckBox(QStringLiteral("Editar Valor Total NF"), pagResumo);
    chkEditarTotal->setObjectName(QStringLiteral("chkEditarTotal"));
    resumoLayout->addWidget(chkEditarTotal, depois + 2, 0);
    auto* consignacao = new QGroupBox(QString::fromUtf8("NF de Consignação?  "), pagResumo);
    consignacao->setObjectName(QStringLiteral("NF_CONSIGNACAO"));
    auto* consignacaoLayout = new QHBoxLayout(consignacao);
    rbConsignacaoSim = new QRadioButton(QStringLiteral("Sim"), consignacao);
    rbConsignacaoSim->setObjectName(QStringLiteral("rbConsignacaoSim"));
    rbConsignacaoNao = new QRadioButton(QString::fromUtf8("Não"), consignacao);
    rbConsignacaoNao->setObjectName(QStringLiteral("rbConsignacaoNao"));
    consignacaoLayout->addWidget(rbConsignacaoSim);
    consignacaoLayout->addWidget(rbConsignacaoNao);
    resumoLayout->addWidget(consignacao, depois + 3, 0);
    auto* fiscal = new QGroupBox(QString::fromUtf8("Integração com o Fiscal"), pagResumo);
    auto* fiscalLayout = new QGridLayout(fiscal);
    edtObs1 = campoEntrada(fiscal, "NFOBS1");
    edtObs1->setMaxLength(40);
    ui::setUpperCase(edtObs1);
    edtObs2 = campoEntrada(fiscal, "NFOBS2", 160);
    edtObs2->setMaxLength(40);
    auto* difal = campoEntrada(fiscal, "NFDIFALIQ", 120);
    // Although it stands in another box, this edit joins the hash so that it is shown and stored
    // together with the totals.
    resumo.insert(QStringLiteral("NFDIFALIQ"), difal);
    btnDifal = botaoEntrada(fiscal, "btnDifal", QStringLiteral("..."));
    // The button's down state is the panel's open state: going down makes DifalClick fill and show
    // it, coming up makes it calculate, store and hide.
    btnDifal->setCheckable(true);
    btnDifal->setMaximumWidth(32);
    fiscalLayout->addWidget(new QLabel(QString::fromUtf8("Observações  :"), fiscal), 0, 0);
    fiscalLayout->addWidget(edtObs1, 0, 1, 1, 2);
    fiscalLayout->addWidget(new QLabel(QStringLiteral("Obs (R$).:"), fiscal), 1, 0);
    fiscalLayout->addWidget(edtObs2, 1, 1, 1, 2);
    fiscalLayout->addWidget(new QLabel(QStringLiteral("Diferencial Aliq.:"), fiscal), 2, 0);
    fiscalLayout->addWidget(difal, 2, 1);
    fiscalLayout->addWidget(btnDifal, 2, 2);
    // The rate-difference panel floats over the summary page while shown.
    auto* painel = new QFrame(pagResumo);
    painel->setFrameShape(QFrame::StyledPanel);
    painel->setAutoFillBackground(true);
    pnlDifal = painel;
    pnlDifal->setObjectName(QStringLiteral("pnlDifal"));
    auto* difalLayout = new QHBoxLayout(pnlDifal);
    edtDifalBase = campoEntrada(pnlDifal, "NFDIFALIQBASE", 110);
    edtDifalOperacao = campoEntrada(pnlDifal, "NFDIFALIQOPERACAO", 60);
    edtDifalInterno = campoEntrada(pnlDifal, "NFDIFALIQINTERNO", 60);
    for (auto [rotulo, campo] : {std::pair{QString::fromUtf8("Base de Cálculo ICMS"), edtDifalBase},
                                 std::pair{QString::fromUtf8("% Operação"), edtDifalOperacao},
                                 std::pair{QStringLiteral("% Interno ICMS"), edtDifalInterno}}) {
        difalLayout->addWidget(new QLabel(rotulo, pnlDifal));
        difalLayout->addWidget(campo);
    }
    pnlDifal->hide();
    // The three edits share the form's event filter, which closes the panel once the focus has
    // gone outside it.
    for (QLineEdit* e : {edtDifalBase, edtDifalOperacao, edtDifalInterno})
        e->installEventFilter(this);
    resumoLayout->addWidget(fiscal, depois, 1, 4, 3);
    paginas->addTab(pagResumo, QStringLiteral(" Resumo da Nota Fiscal "));
    raiz->addWidget(paginas, 1);

    auto* rodape = new QHBoxLayout;
    Office97Button2 = botaoEntrada(this, "Office97Button2", QString::fromUtf8("Contas à Pagar"));
    BtnGravar = botaoEntrada(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = botaoEntrada(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = botaoEntrada(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addWidget(Office97Button2);
    rodape->addStretch(1);
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        rodape->addWidget(b);
    raiz->addLayout(rodape);

    connect(TBtnIncluir, &QPushButton::clicked, this, &TfrmNotaEntradaCompra::IncluirClick);
    connect(TBtnEditar, &QPushButton::clicked, this, &TfrmNotaEntradaCompra::EditarClick);
    connect(TBtnExcluir, &QPushButton::clicked, this, &TfrmNotaEntradaCompra::ExcluirClick);
    connect(TLocalizar, &QPushButton::clicked, this, &TfrmNotaEntradaCompra::LocalizarClick);
    connect(sbVerLog, &QPushButton::clicked, this, [this] {
        // A new invoice has no log to show yet, and without an open invoice there is no key to
        // query by.
        if (dm_->registroNota() == 0 || dm_->novaNota())
            return;
        try {
            const std::unique_ptr<ui::TKvQuery> consulta = ConsultaLogNotaEntrada(dm_->registroNota());
            // The log is limited to the companies the user may see, unless the user has them all.
            const users::LoggedUser::Empresas e = users::loggedUser().empresas();
            ui::VerLogCodigo(*consulta, QStringLiteral("NF_NUMERO"), QString::fromUtf8(kTituloLog), QString(),
                             e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
        } catch (const std::exception& ex) {
            Erro(QString::fromUtf8(ex.what()));
        }
    });
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmNotaEntradaCompra::GravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmNotaEntradaCompra::CancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(Office97Button2, &QPushButton::clicked, this, &TfrmNotaEntradaCompra::ContasPagarClick);
    connect(lblImportarPedido, &QLabel::linkActivated, this, &TfrmNotaEntradaCompra::ImportarPedidoClick);
    connect(btnIncluirItens, &QPushButton::clicked, this, &TfrmNotaEntradaCompra::IncluirItemClick);
    connect(btnAlteraItem, &QPushButton::clicked, this, &TfrmNotaEntradaCompra::AlterarItemClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TfrmNotaEntradaCompra::ExcluirItemClick);
    connect(paginas, &QTabWidget::currentChanged, this, &TfrmNotaEntradaCompra::PaginaAlterada);
    connect(btnDifal, &QPushButton::toggled, this, &TfrmNotaEntradaCompra::DifalClick);
    // One connection covers both answers: the buttons are exclusive, so choosing "Não" unchecks
    // "Sim" and toggles it too.
    connect(rbConsignacaoSim, &QRadioButton::toggled, this, [this] { lerResumoTexto(); });
    connect(edtObs1, &QLineEdit::editingFinished, this, [this] { lerResumoTexto(); });
    connect(edtObs2, &QLineEdit::editingFinished, this, [this] { lerResumoTexto(); });
    connect(chkEditarTotalizadores, &QCheckBox::toggled, this, [this] { habilitarTotalizadores(); });
    connect(chkEditarTotal, &QCheckBox::toggled, this, [this] { habilitarTotalizadores(); });
    connect(edtPercDesconto, &QLineEdit::editingFinished, this, [this] {
        // A refused percentage stops here and the discount amount stays as it was.
        if (!editando_ || !lerValor(edtPercDesconto, QStringLiteral("NF_PERCDESCONTO")))
            return;
        // With a percentage accepted, the data module works out the discount amount from it. When
        // it returns nothing, the amount already in NF_DESCONTO is kept.
        if (const std::optional<Decimal> d = dm_->TotalDesc())
            dm_->cdsNotaEntrada.setValue(QStringLiteral("NF_DESCONTO"), *d);
        mostrarTotais();
    });
    connect(edtDesconto, &QLineEdit::editingFinished, BtnGravar, [this] {
        if (editando_)
            BtnGravar->setFocus();
    });

    // These edits are checked as they are left: the filter sends them to sairCampo, which tells
    // them apart by pointer. A new checked field has to be added both here and there.
    for (QLineEdit* e : {dbeCodCompra, dbeCodFornecedor, dbeNro, dtEntrada, dtEmissao, dbeCodFormaPagto,
                         dbeCodTransp, dbeCodNat, dbeCodFilial, dbePedido})
        e->installEventFilter(this);
    const std::pair<QLineEdit*, std::function<void(QString&, QString&)>> pesquisas[] = {
        {dbeCodCompra,
         [](QString& c, QString& r) {
             ui::PesquisaOperacaoEntrada(QStringLiteral("TfrmCadOpEntrada"), c, configuracaoEmpresa().CECODEMP,
                                         QString(), r);
         }},
        {dbeCodFornecedor,
         [](QString& c, QString& r) {
             // The search lists the suppliers of the user's supplier-registry
             // companies too.
             users::loggedUser().dados().SetEmpresaFornecedor(true);
             ui::PesquisaFornecedor(QStringLiteral("TfrmCadFornecedor"), c, r);
         }},
        {dbeCodFormaPagto,
         [](QString& c, QString& r) { ui::PesquisaFormaPagamento(QStringLiteral("TfrmCadFormaPagto"), c, r); }},
        {dbeCodFilial, [](QString& c, QString& r) { ui::PesquisaEmpresa(QString(), c, r); }},
        {dbeCodTransp,
         [](QString& c, QString& r) { ui::PesquisaTransportadora(QStringLiteral("TfrmCadTransportadora"), c, r); }},
        {dbeCodNat, [](QString& c, QString& r) { ui::PesquisaNaturezaOperacao(QStringLiteral("TfrmCadNfop"), c, r); }},
        {dbePedido,
         [](QString& c, QString& r) {
             ui::PesquisaPedidoCompra(QString(), c, configuracaoEmpresa().CECODEMP, r);
         }},
    };
    for (const auto& [campo, pesquisa] : pesquisas) {
        // Copied out of the table because the table ends with the constructor, while the search
        // callback lives as long as the form.
        QLineEdit* e = campo;
        auto rotina = pesquisa;
        ui::adicionarPesquisa(e, QStringLiteral("sb") + e->objectName(), [this, e, rotina] {
            if (!editando_)
                return;
            // The search fills both strings, but only the code is used. The key is dropped because
            // the field's own check looks the code up again.
            QString codigo, registro;
            rotina(codigo, registro);
            if (codigo.trimmed().isEmpty())
                return;
            // The code is only put in the edit, with the focus. It reaches the invoice when the
            // field is left and sairCampo runs its check, just as if typed. A branch code is
            // padded to four digits, so 12 becomes 0012.
            e->setText(e == dbeCodFilial ? PreencherZerosEsquerda(codigo.trimmed(), 4) : codigo.trimmed());
            e->setFocus();
        });
    }
    // An amount goes into the invoice as its edit is left, on either page.
    const std::pair<QLineEdit*, QString> valores[] = {
        {edtSeguro, QStringLiteral("NF_VLRSEGURO")},   {edtFrete, QStringLiteral("NF_VLRFRETE")},
        {edtPercDesconto, QStringLiteral("NF_PERCDESCONTO")}, {edtDesconto, QStringLiteral("NF_DESCONTO")},
        {edtOutrasDesp, QStringLiteral("NF_VLROUTRASDESP")}, {edtIcmsRetido, QStringLiteral("NF_ICMSRETIDO")},
    };
    for (const auto& [campo, nome] : valores)
        connect(campo, &QLineEdit::editingFinished, this, [this, e = campo, n = nome] { lerValor(e, n); });
    // SUBTOTAL is left out because it is calculated by the data module and is not a field to store
    // into.
    for (auto it = resumo.cbegin(); it != resumo.cend(); ++it)
        if (it.key() != QLatin1String("SUBTOTAL"))
            connect(it.value(), &QLineEdit::editingFinished, this,
                    [this, e = it.value(), n = it.key()] { lerValor(e, n); });
    // These four also need the invoice total worked out again on leaving, which the filter does
    // through sairResumo.
    for (const char* campo : kSaidasTotalNota)
        resumo.value(QLatin1String(campo))->installEventFilter(this);
    ui::enterAvancaCampo(this, {edtDesconto});

    // The form's name has to be set before the rights are loaded, since it selects them. The
    // answers are copied into members because the rights object is held by reference and not owned
    // here.
    users::TConfigModulos& direitos = users::configModulos();
    direitos.NomeForm = QStringLiteral("frmNotaEntradaCompra");
    try {
        direitos.CarregarPermissoesForm();
        incluir_ = direitos.Incluir;
        editar_ = direitos.Editar;
        excluir_ = direitos.Excluir;
        localizar_ = direitos.Localizar;
        verLog_ = direitos.VisualizaLog;
    } catch (const db::DatabaseError&) {
        // No rights can be read: every command stays off.
    }
    const QVariant pedidoPorNota = configuracaoEmpresa().codigos.value(QStringLiteral("CO_1PEDPORNOTA"));
    // Anything but "N" counts as one order per invoice, a missing setting included. In that mode
    // the order is typed in the header; otherwise the link on the items page picks from several
    // orders.
    umPedidoPorNota_ = pedidoPorNota.toString().trimmed() != QLatin1String("N");
    pnlPedido->setVisible(umPedidoPorNota_);
    lblImportarPedido->setVisible(!umPedidoPorNota_);
    resize(1000, 700);
    // Shown while editando_ is still false, so filling the widgets cannot be taken for typing.
    mostrar();
    HabilitarEdicao(false);
}

// Releases the shared data module this form took in its constructor; dm_ must not be used after
// this.
TfrmNotaEntradaCompra::~TfrmNotaEntradaCompra()
{
    TDmNotaEntrada::liberar();
}

// Switches the whole form between browsing and editing. The four commands at the top work only
// while browsing and only with the matching right, and the fields, item buttons, save and cancel
// work only while editing. The accounts-payable and exit buttons are not touched.
void TfrmNotaEntradaCompra::HabilitarEdicao(bool editando)
{
    // Set before any widget changes: disabling the edit that has the focus sends a focus-out, and
    // with the flag already false no check or warning runs on the way out of editing.
    editando_ = editando;
    for (QWidget* w : std::initializer_list<QWidget*>{
             dbeCodCompra, dbeCodFornecedor, dbeNro, DBEdit2, cbEpescie, dtEntrada, dtEmissao, dbeCodFormaPagto,
             dbeCodTransp, dbeCodNat, dbeCodFilial, dbePedido, dbckComplementar, lblImportarPedido,
             btnIncluirItens, btnAlteraItem, BitBtn3, edtSeguro, edtFrete, edtPercDesconto, edtDesconto,
             edtOutrasDesp, edtIcmsRetido, chkEditarTotalizadores, chkEditarTotal, btnDifal, rbConsignacaoSim,
             rbConsignacaoNao, edtObs1, edtObs2, BtnGravar, BtnCancelar})
        w->setEnabled(editando);
    // The summary is known by its position, index 1, here and in sairResumo, PaginaAlterada and
    // DifalClick, so a page inserted before it would break all four. The items page stays enabled
    // so the grids can still be browsed.
    paginas->widget(1)->setEnabled(editando);
    TBtnIncluir->setEnabled(!editando && incluir_);
    TBtnEditar->setEnabled(!editando && editar_);
    TBtnExcluir->setEnabled(!editando && excluir_);
    TLocalizar->setEnabled(!editando && localizar_);
    sbVerLog->setVisible(verLog_);
    habilitarTotalizadores();
}

// Opens the summary edits in three groups: the totals behind the first checkbox, the plain amounts
// in any editing, and the invoice total behind its own checkbox. SUBTOTAL belongs to none and
// stays read-only. lerValor skips read-only edits, so this look also decides what can be stored.
void TfrmNotaEntradaCompra::habilitarTotalizadores()
{
    const bool totalizadores = editando_ && chkEditarTotalizadores->isChecked();
    for (const char* campo : kTotalizadores)
        ui::setReadOnlyLook(resumo.value(QLatin1String(campo)), !totalizadores);
    for (const char* campo : {"NF_VLRFRETE", "NF_VLRSEGURO", "NF_PERCDESCONTO", "NF_DESCONTO", "NF_PESOLIQ1",
                              "NF_PESOBRUTO1", "NF_VLROUTRASDESP"})
        ui::setReadOnlyLook(resumo.value(QLatin1String(campo)), !editando_);
    ui::setReadOnlyLook(resumo.value(QStringLiteral("NF_VLRTOTALNF")), !(editando_ && chkEditarTotal->isChecked()));
    ui::setReadOnlyLook(resumo.value(QStringLiteral("NFDIFALIQ")), !editando_);
    for (QLineEdit* e : {edtObs1, edtObs2})
        ui::setReadOnlyLook(e, !editando_);
    // The save receives the two checkboxes through estado_. Resetting estado_ loses them, and the
    // HabilitarEdicao call that follows each reset puts them back.
    estado_.editarTotalizadores = chkEditarTotalizadores->isChecked();
    estado_.editarValorTotal = chkEditarTotal->isChecked();
}

// Opens a stored invoice by its key for browsing. The old header state is dropped first, so that a
// key that finds nothing leaves empty edits and not the previous invoice's codes.
void TfrmNotaEntradaCompra::AbrirNota(int registro)
{
    dm_->Abrir(registro);
    estado_ = EstadoNotaEntrada{};
    estado_.usuario = users::loggedUser().id();
    const db::DataSet& n = dm_->cdsNotaEntrada;
    if (!n.isEmpty()) {
        // The header's codes and descriptions, from the keys it stores.
        LerCabecalhoGravado(*dm_, estado_.cabecalho);
        // Turns the stored kind into the combo's position, the same number lerCabecalho later puts
        // in estado_.especie: "NF" is 0 and "RO" is 1. It is done here because mostrar does not
        // touch this combo.
        const QString especie = n.field(QStringLiteral("NF_ESPECIE")).asString().trimmed();
        if (especie == QLatin1String("NF"))
            cbEpescie->setCurrentIndex(0);
        else if (especie == QLatin1String("RO"))
            cbEpescie->setCurrentIndex(1);
    }
    mostrar();
    HabilitarEdicao(false);
}

// Writes the current state over the header, grids and totals. Codes and descriptions come from
// estado_, the rest from the dataset, and without an open invoice the dataset's part is blank.
// Text typed but not yet read is lost here, so ValidarCampo and the save call lerCabecalho first.
void TfrmNotaEntradaCompra::mostrar()
{
    const CabecalhoNotaEntrada& c = estado_.cabecalho;
    const db::DataSet& n = dm_->cdsNotaEntrada;
    const bool aberto = n.isOpen() && !n.isEmpty();
    dbeCodCompra->setText(c.operacao);
    edtDescOperacao->setText(c.descricaoOperacao);
    dbeCodFornecedor->setText(c.fornecedor);
    edtFantasia->setText(c.fantasia);
    dbeCodFormaPagto->setText(c.formaPagto);
    edtDescFormaPagto->setText(c.descricaoFormaPagto);
    dbeCodTransp->setText(c.transportadora);
    edtNomeTransp->setText(c.nomeTransportadora);
    dbeCodNat->setText(c.natureza);
    edtDescNatureza->setText(c.descricaoNatureza);
    dbeCodFilial->setText(c.filial);
    edtRazaoFilial->setText(c.razaoFilial);
    dbePedido->setText(c.pedido);
    dbeNro->setText(aberto ? TDmNotaEntrada::numeroMostrado(n.value(QStringLiteral("NF_NUMERO"))) : QString());
    DBEdit2->setText(aberto ? n.field(QStringLiteral("NF_SERIE")).asString().trimmed() : QString());
    dtEntrada->setText(aberto ? dataMostrada(n.field(QStringLiteral("NF_DTAENTRADA")).asDateTime()) : QString());
    dtEmissao->setText(aberto ? dataMostrada(n.field(QStringLiteral("NF_DTAEMISSAO")).asDateTime()) : QString());
    dbckComplementar->setChecked(aberto &&
                                 n.field(QStringLiteral("NF_COMPLEMENTAR")).asString() == QLatin1String("S"));
    {
        // Shown without being read back as a change.
        const QSignalBlocker sim(rbConsignacaoSim);
        const bool consignada = aberto && n.field(QStringLiteral("NF_CONSIGNACAO")).asString() == QLatin1String("S");
        // Without an invoice neither is chosen, which exclusive buttons
        // cannot be told while they are exclusive.
        for (QRadioButton* b : {rbConsignacaoSim, rbConsignacaoNao})
            b->setAutoExclusive(false);
        // With the exclusivity off, both buttons can be cleared when no invoice is open; with one
        // open, exactly one of the two gets checked.
        rbConsignacaoSim->setChecked(consignada);
        rbConsignacaoNao->setChecked(aberto && !consignada);
        for (QRadioButton* b : {rbConsignacaoSim, rbConsignacaoNao})
            b->setAutoExclusive(true);
    }
    edtObs1->setText(aberto ? n.field(QStringLiteral("NFOBS1")).asString() : QString());
    edtObs2->setText(aberto ? n.field(QStringLiteral("NFOBS2")).asString() : QString());
    mostrarGrades();
    mostrarTotais();
}

// Splits the shared item list between the two grids by hiding rows. It runs after each model
// change that may bring hidden rows back, and again whenever mostrar refreshes the form.
void TfrmNotaEntradaCompra::mostrarGrades()
{
    db::DataSet& itens = dm_->cdsItenNota;
    const int linhas = itens.isOpen() ? itens.recordCount() : 0;
    // Only "S" marks a service. Any other kind, or a dataset without the field, shows the row in
    // the product grid, so an item is never missing from both.
    const int tipo = itens.isOpen() ? itens.fieldIndex(QStringLiteral("PR_TIPO")) : -1;
    for (int r = 0; r < linhas; ++r) {
        const bool servico = tipo >= 0 && itens.value(r, tipo).toString().trimmed() == QLatin1String("S");
        dbgProduto->setRowHidden(r, servico);
        dbgServico->setRowHidden(r, !servico);
    }
    // Each grid shows its kind's rows in the order of the data module's list
    // of that kind (item order, or unit value after an item save); the
    // model's rows, and so the records the buttons act on, stay as they are.
    for (auto [grade, lista] :
         {std::pair{dbgProduto, &dm_->cdsItensProduto}, std::pair{dbgServico, &dm_->cdsItensServico}}) {
        // Moving header sections changes only the order on screen. With the list {3, 1}, section 2
        // goes to position 0 and section 0 to position 1, while currentIndex still returns the
        // model's row. The lists hold record numbers from 1, hence the subtraction, and numbers
        // beyond the header's rows are skipped.
        QHeaderView* h = grade->verticalHeader();
        int posicao = 0;
        for (int linha : *lista)
            if (linha >= 1 && linha <= h->count())
                h->moveSection(h->visualIndex(linha - 1), posicao++);
    }
}

// Rewrites the amounts of both pages from the dataset, so an amount changed on one page shows on
// the other. lerValor calls it after each accepted value, which also puts the typed text into the
// standard form.
void TfrmNotaEntradaCompra::mostrarTotais()
{
    const db::DataSet& n = dm_->cdsNotaEntrada;
    const bool aberto = n.isOpen() && !n.isEmpty();
    auto mostra = [&](QLineEdit* e, const char* campo) {
        // setText does not raise editingFinished, so showing an amount does not come back through
        // lerValor.
        e->setText(aberto ? valorMostrado(valor(n, campo)) : QString());
    };
    mostra(edtSeguro, "NF_VLRSEGURO");
    mostra(edtFrete, "NF_VLRFRETE");
    mostra(edtPercDesconto, "NF_PERCDESCONTO");
    mostra(edtDesconto, "NF_DESCONTO");
    mostra(edtOutrasDesp, "NF_VLROUTRASDESP");
    mostra(edtIcmsRetido, "NF_ICMSRETIDO");
    edtSubTotal->setText(aberto ? valorMostrado(dm_->SubTotal()) : QString());
    edtTotal->setText(aberto ? valorMostrado(dm_->Total()) : QString());
    for (auto it = resumo.cbegin(); it != resumo.cend(); ++it) {
        if (it.key() == QLatin1String("SUBTOTAL")) {
            // Takes the text set a few lines above, so the items page's subtotal has to be filled
            // before this loop.
            it.value()->setText(edtSubTotal->text());
            continue;
        }
        // Weights show three decimals, the other amounts two.
        const bool peso = it.key().startsWith(QLatin1String("NF_PESO"));
        it.value()->setText(!aberto ? QString()
                            : peso  ? valor(n, it.key().toLatin1().constData()).toString(3).replace(
                                         QLatin1Char('.'), QLatin1Char(','))
                                    : valorMostrado(valor(n, it.key().toLatin1().constData())));
    }
}

// Moves the header from the edits into estado_ and the dataset. False means there is no invoice or
// a date cannot be read, and the caller must stop; what was read before the bad date has been
// stored by then. The supplier code is not read here: sairCampo puts it in estado_ just before its
// own check.
bool TfrmNotaEntradaCompra::lerCabecalho()
{
    db::DataSet& n = dm_->cdsNotaEntrada;
    if (!n.isOpen() || n.isEmpty())
        return false;
    if (!n.isEditing())
        n.edit();
    CabecalhoNotaEntrada& c = estado_.cabecalho;
    c.operacao = dbeCodCompra->text().trimmed();
    c.formaPagto = dbeCodFormaPagto->text().trimmed();
    c.transportadora = dbeCodTransp->text().trimmed();
    c.natureza = dbeCodNat->text().trimmed();
    c.filial = dbeCodFilial->text().trimmed();
    c.pedido = dbePedido->text().trimmed();
    const QString numero = dbeNro->text().trimmed();
    // An empty number is stored as null, so it is not confused with the number zero.
    n.setValue(QStringLiteral("NF_NUMERO"), numero.isEmpty() ? QVariant() : QVariant(numero.toInt()));
    n.setValue(QStringLiteral("NF_SERIE"), DBEdit2->text().trimmed().toUpper());
    n.setValue(QStringLiteral("NF_COMPLEMENTAR"),
               dbckComplementar->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    estado_.especie = cbEpescie->currentIndex();
    lerResumoTexto();
    // The entry date is read first, so with two bad dates the user is told of that one and gets
    // the focus there. An empty date is accepted as null.
    for (auto [campo, nome] : {std::pair{dtEntrada, "NF_DTAENTRADA"}, std::pair{dtEmissao, "NF_DTAEMISSAO"}}) {
        const QString t = campo->text().trimmed();
        if (t.isEmpty()) {
            n.setValue(QLatin1String(nome), QVariant());
            continue;
        }
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
            Aviso(QString::fromUtf8("'%1' não é uma data válida").arg(t));
            campo->setFocus();
            return false;
        }
        // The entry keeps its time of day when the date was not changed.
        const QDateTime antes = n.field(QLatin1String(nome)).asDateTime();
        // With the 5th at 14:30 stored, a typed 5th keeps 14:30, while a typed 6th becomes the 6th
        // at 00:00. Without this, merely passing through the header would wipe the time.
        n.setValue(QLatin1String(nome), antes.isValid() && antes.date() == d ? antes : QDateTime(d, QTime(0, 0)));
    }
    return true;
}

// Stores the texts and the consignment answer from the summary page. It runs from their own
// signals and from lerCabecalho, so it has to leave quietly when nothing is being edited. With
// neither button checked the answer is "N", and empty notes become null.
void TfrmNotaEntradaCompra::lerResumoTexto()
{
    db::DataSet& n = dm_->cdsNotaEntrada;
    if (!editando_ || !n.isOpen() || n.isEmpty())
        return;
    if (!n.isEditing())
        n.edit();
    n.setValue(QStringLiteral("NF_CONSIGNACAO"),
               rbConsignacaoSim->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    for (auto [campo, nome] : {std::pair{edtObs1, "NFOBS1"}, std::pair{edtObs2, "NFOBS2"}}) {
        const QString t = campo->text().trimmed();
        n.setValue(QLatin1String(nome), t.isEmpty() ? QVariant() : QVariant(t));
    }
}

// Stores one typed amount and refreshes the totals. True means nothing stands in the way,
// including when there was nothing to store; false means the text was refused, the user was told
// and the focus was sent back.
bool TfrmNotaEntradaCompra::lerValor(QLineEdit* campo, const QString& nome)
{
    db::DataSet& n = dm_->cdsNotaEntrada;
    // A read-only edit can still report editingFinished as the focus passes through. Its text is
    // rounded for display and must not replace the stored amount.
    if (!editando_ || campo->isReadOnly() || !n.isOpen() || n.isEmpty())
        return true;
    const std::optional<Decimal> v = valorDigitado(campo->text());
    if (!v) {
        Aviso(QString::fromUtf8("'%1' não é um valor válido").arg(campo->text()));
        campo->setFocus();
        return false;
    }
    if (!n.isEditing())
        n.edit();
    n.setValue(nome, *v);
    mostrarTotais();
    return true;
}

// Works the invoice total out again as one of the four summary edits is left. It is called from
// the event filter, before the edit handles the focus-out itself and raises editingFinished, so
// the typed amount is not yet in the dataset and is stored here first.
void TfrmNotaEntradaCompra::sairResumo(QLineEdit* campo, const QString& nome)
{
    db::DataSet& n = dm_->cdsNotaEntrada;
    // The same handling is not wanted when the focus leaves because another page was chosen;
    // PaginaAlterada recalculates when the summary is entered again.
    if (!editando_ || paginas->currentIndex() != 1 || !n.isOpen() || n.isEmpty())
        return;
    if (!n.isEditing())
        n.edit();
    // The typed value first, so that the total counts it; a value that is
    // no amount changes nothing here (its own exit says so).
    if (nome != QLatin1String("SUBTOTAL") && !campo->isReadOnly()) {
        const std::optional<Decimal> v = valorDigitado(campo->text());
        if (!v)
            return;
        n.setValue(nome, *v);
    }
    // Even a typed "Valor Total NF" gives way to the calculated total here.
    n.setValue(QStringLiteral("NF_VLRTOTALNF"), dm_->Total());
    mostrarTotais();
}

// Runs a numbered header check: read the edits, check, show the outcome, then report. The numbers
// are those sairCampo hands over: 1 number, 2 entry date, 3 operation, 4 nature, 5 supplier, 6
// payment, 7 branch, 8 carrier, 9 order. Supplier has a routine of its own.
bool TfrmNotaEntradaCompra::ValidarCampo(int numero)
{
    if (!lerCabecalho())
        return false;
    // The namespace is spelled out because this method has the same name and would hide the free
    // function.
    ResultadoCabecalho r = numero == 5 ? SairFornecedor(*dm_, estado_.cabecalho)
                                       : incoming::ValidarCampo(numero, *dm_, estado_.cabecalho);
    // Shown before the warning, so that descriptions filled or cleared by the check are already on
    // screen behind the message.
    mostrar();
    if (r.ok())
        return true;
    MessageService::warning(QStringLiteral("AVISO"), r.erro);
    // The focus moves only after the message is closed. A check that names no field, or one the
    // form does not have, leaves the focus where it is.
    if (QLineEdit* campo = campoDoFoco(r.foco))
        campo->setFocus();
    return false;
}

QLineEdit* TfrmNotaEntradaCompra::campoDoFoco(const QString& nome) const
{
    // The empty name needs its own answer: findChild without a name would return the first edit it
    // meets.
    return nome.isEmpty() ? nullptr : findChild<QLineEdit*>(nome);
}

// Chooses what leaving a field does. A corrected text is put back in the edit before ValidarCampo,
// because that method reads the edits and not an argument. Fields without a rule pass.
bool TfrmNotaEntradaCompra::sairCampo(QLineEdit* campo)
{
    if (!editando_)
        return true;
    if (campo == dbeNro) {
        dbeNro->setText(NumeroNotaDigitado(dbeNro->text()));
        return ValidarCampo(1);
    }
    if (campo == dtEntrada) {
        // An empty issue date takes the entry date as its default; one already typed is left
        // alone.
        if (dtEmissao->text().trimmed().isEmpty())
            dtEmissao->setText(dtEntrada->text());
        return ValidarCampo(2);
    }
    if (campo == dtEmissao) {
        const QDate entrada = QDate::fromString(dtEntrada->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        const QDate emissao = QDate::fromString(dtEmissao->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        // Equal dates are allowed. If either text is empty or no date, the comparison is skipped,
        // and a text that is no date is reported when lerCabecalho next reads it.
        if (entrada.isValid() && emissao.isValid() && emissao > entrada) {
            MessageService::warning(QStringLiteral("AVISO"),
                                    QString::fromUtf8("A Data de emissão não pode ser maior que a data de entrada !"));
            dtEmissao->setFocus();
            return false;
        }
        return true;
    }
    if (campo == dbeCodFornecedor) {
        // Read here because lerCabecalho leaves the supplier out; without this line the check
        // would see the former code and mostrar would put it back in the edit.
        estado_.cabecalho.fornecedor = dbeCodFornecedor->text();
        return ValidarCampo(5);
    }
    if (campo == dbeCodFilial) {
        // Keeps only the digits, so "01-2" is checked as "012".
        dbeCodFilial->setText(dbeCodFilial->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))));
        return ValidarCampo(7);
    }
    if (campo == dbePedido) {
        const QString t = dbePedido->text().trimmed();
        // Orders are compared by their six-digit text: "123" becomes "000123". An empty field
        // stays empty, meaning no order.
        if (!t.isEmpty() && t.size() < 6)
            dbePedido->setText(PreencherZerosEsquerda(t, 6));
        if (!ValidarCampo(9))
            return false;
        if (!dbePedido->text().trimmed().isEmpty()) {
            const int registro = RegistroPedidoCompra(dbePedido->text());
            // A checked order also fills the invoice header. When that fails, the user is told
            // why, whatever the header now holds is shown, and no items are brought in.
            const QString erro = CarregarCabecalhoPedido(*dm_, estado_.cabecalho, registro);
            if (!erro.isEmpty()) {
                MessageService::information(configuracaoEmpresa().caption, erro);
                mostrar();
                return true;
            }
            // The typed order is the invoice's only one, so approvals gathered for an earlier
            // order are dropped before its items are brought in.
            estado_.itensAprovados.clear();
            TfrmImportaPedido::ImportarPedido(this, *dm_, registro, estado_.itensAprovados);
            mostrar();
        }
        return true;
    }
    // Fields whose exit needs nothing beyond the numbered check.
    const std::pair<QLineEdit*, int> checks[] = {
        {dbeCodCompra, 3}, {dbeCodNat, 4}, {dbeCodFormaPagto, 6}, {dbeCodTransp, 8}};
    for (const auto& [c, n] : checks)
        if (c == campo)
            return ValidarCampo(n);
    return true;
}

// Tells whether the focus is moving backwards, by comparing places in the window's focus chain.
// Without this, a refused field taking the focus back would set off the check of the field being
// left, and its message would follow the first. A target outside the form, or none, counts as not
// earlier.
bool TfrmNotaEntradaCompra::antesNaOrdem(QWidget* destino, QWidget* campo) const
{
    // Going back to an earlier input (a refused field taking the focus back
    // included) checks nothing on the way.
    if (!destino || !isAncestorOf(destino))
        return false;
    int posicao = 0, doDestino = -1, doCampo = -1;
    // The chain is a ring, so the walk ends when it comes back to the form. A target at position 3
    // and a field at position 7 give true; the reverse gives false.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain(), ++posicao) {
        if (w == destino)
            doDestino = posicao;
        if (w == campo)
            doCampo = posicao;
    }
    return doDestino >= 0 && doCampo >= 0 && doDestino < doCampo;
}

// Collects the focus, key and mouse events of the watched widgets. Apart from Enter in an item
// grid, events are passed on after handling, so the edits still do their own focus-out work and
// raise editingFinished afterwards.
bool TfrmNotaEntradaCompra::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && editando_ && pnlDifal->isAncestorOf(qobject_cast<QWidget*>(watched))) {
        // Leaving the panel (not for its own button, which releases it by
        // itself) works the difference out and puts the panel away.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        // Qt has already switched the focus widget when the focus-out is delivered, so this is the
        // widget gaining the focus.
        QWidget* destino = QApplication::focusWidget();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && destino != btnDifal &&
            !pnlDifal->isAncestorOf(destino) && btnDifal->isChecked())
            QTimer::singleShot(0, this, [this] {
                // Put off until the focus change is finished, then asked again, since the focus
                // may be back in the panel by then. Releasing the button raises toggled, and
                // DifalClick does the calculation and hides the panel.
                if (btnDifal->isChecked() && !pnlDifal->isAncestorOf(QApplication::focusWidget()))
                    btnDifal->setChecked(false);
            });
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusOut && editando_) {
        for (const char* nome : kSaidasTotalNota)
            if (watched == resumo.value(QLatin1String(nome))) {
                sairResumo(resumo.value(QLatin1String(nome)), QLatin1String(nome));
                return QWidget::eventFilter(watched, event);
            }
    }
    if (event->type() == QEvent::FocusOut) {
        // The cast leaves out the grids and their viewports, which share this filter but have no
        // exit check.
        auto* campo = qobject_cast<QLineEdit*>(watched);
        if (campo && editando_) {
            // Leaving for the cancel or exit buttons runs no check, nor does
            // losing the focus to a message box the previous field's check
            // opened (the field was only passed through on the way back).
            QWidget* destino = QApplication::focusWidget();
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
            if (destino != BtnCancelar && destino != BtnSair && motivo != Qt::ActiveWindowFocusReason &&
                motivo != Qt::PopupFocusReason && !antesNaOrdem(destino, campo))
                sairCampo(campo);
        }
    }
    // Enter in an item grid, while editing, goes to "Inc&luir".
    if (event->type() == QEvent::KeyPress && editando_ && (watched == dbgProduto || watched == dbgServico)) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // The event ends here, so the grid does not act on the same key as well.
            btnIncluirItens->setFocus();
            return true;
        }
    }
    // Remembers which kind of item was last used. AlterarItemClick and ExcluirItemClick read it to
    // choose the grid, as by then the focus has moved to the button.
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease) {
        if (watched == dbgProduto || watched == dbgProduto->viewport())
            estado_.tipoItem = QStringLiteral("P");
        else if (watched == dbgServico || watched == dbgServico->viewport())
            estado_.tipoItem = QStringLiteral("S");
    }
    return QWidget::eventFilter(watched, event);
}

// Starts a blank invoice: key 0 makes the data module open a new one. The header state is reset
// too, or the codes of the invoice last shown would appear in it.
void TfrmNotaEntradaCompra::IncluirClick()
{
    if (editando_)
        return;
    estado_ = EstadoNotaEntrada{};
    estado_.usuario = users::loggedUser().id();
    dm_->Abrir(0);
    dm_->cdsNotaEntrada.setValue(QStringLiteral("NF_COMPLEMENTAR"), QStringLiteral("N"));
    cbEpescie->setCurrentIndex(0);
    chkEditarTotal->setChecked(false);
    mostrar();
    HabilitarEdicao(true);
    // The focus comes last, because a disabled edit cannot take it.
    dbeNro->setFocus();
}

void TfrmNotaEntradaCompra::EditarClick()
{
    const int nota = dm_->registroNota();
    if (editando_ || nota == 0)
        return;
    // An invoice whose titles this test reports stays in browsing, and the user gets the reason.
    // Deleting has the same barrier.
    if (TitulosBaixados(nota)) {
        MessageService::information(QStringLiteral("Aviso"), MensagemEdicaoBloqueada());
        return;
    }
    // The dataset enters editing before the form does, so the handlers that become active find it
    // ready.
    dm_->cdsNotaEntrada.edit();
    HabilitarEdicao(true);
}

void TfrmNotaEntradaCompra::ExcluirClick()
{
    const int nota = dm_->registroNota();
    if (editando_ || nota == 0)
        return;
    if (TitulosBaixados(nota)) {
        MessageService::information(QStringLiteral("Aviso"), MensagemExclusaoBloqueada());
        return;
    }
    if (!Confirma(QString::fromUtf8("Deseja excluir este lançamento de entrada?")))
        return;
    // The routine gets both the data module and the header state. A failure without a text is
    // passed over silently, and in each case the form goes back to browsing what the data module
    // then holds.
    const ResultadoExclusaoEntrada r = ExcluirNotaEntrada(*dm_, estado_);
    if (!r.excluida && !r.erro.isEmpty())
        Erro(r.erro);
    // mostrar leaves this combo as it is, so it is cleared by hand.
    cbEpescie->setCurrentIndex(-1);
    mostrar();
    HabilitarEdicao(false);
}

void TfrmNotaEntradaCompra::LocalizarClick()
{
    if (editando_)
        return;
    QString codigo, registro;
    ui::PesquisaNotaEntradaProduto(QString(), codigo, registro);
    bool ok = false;
    // The search returns the key as text. A closed search leaves it empty, the conversion fails,
    // and the invoice on screen stays.
    const int chave = registro.trimmed().toInt(&ok);
    if (ok && chave > 0)
        AbrirNota(chave);
}

// Saves the invoice from what is on screen. lerCabecalho comes first so that a field still holding
// the focus is included, and a date it refuses stops the save.
void TfrmNotaEntradaCompra::GravarClick()
{
    if (!editando_ || !lerCabecalho())
        return;
    InteracaoGravacaoEntrada interacao;
    // The save asks for the instalments through this callback, which opens the dialog over this
    // form. The save routine itself therefore needs no window.
    interacao.parcelas = [this](const finance::receivables::InstalmentDialogRequest& pedido) {
        return ui::openForm(this, kGerarTituloEntrada, pedido);
    };
    const ResultadoGravacaoEntrada r = GravarNotaEntrada(*dm_, estado_, interacao);
    if (!r.gravada) {
        // A save that ended without an error text gets no message. With a text, a named field
        // means a warning and the focus there; without a field it is shown as an error.
        if (!r.erro.isEmpty()) {
            if (r.foco.isEmpty()) {
                Erro(r.erro);
            } else {
                MessageService::warning(QStringLiteral("AVISO"), r.erro);
                if (QLineEdit* campo = campoDoFoco(r.foco))
                    campo->setFocus();
            }
        }
        // After a failed save the form stays in editing, showing whatever the attempt changed.
        mostrar();
        return;
    }
    mostrar();
    // A successful save normally ends the editing, but its result can ask for the form to stay in
    // it.
    HabilitarEdicao(r.voltaEdicao);
}

// Closes the invoice instead of going back to its stored values, so the form ends empty and the
// invoice has to be located again.
void TfrmNotaEntradaCompra::CancelarClick()
{
    if (!editando_)
        return;
    dm_->Fechar();
    estado_ = EstadoNotaEntrada{};
    estado_.usuario = users::loggedUser().id();
    mostrar();
    HabilitarEdicao(false);
}

void TfrmNotaEntradaCompra::ContasPagarClick()
{
    const int nota = dm_->registroNota();
    // Titles are listed by the stored invoice's key, so a new invoice is left out until it has
    // been saved.
    if (nota > 0 && !dm_->novaNota())
        TfrmTitulosCtasPagar::Mostrar(this, nota);
}

void TfrmNotaEntradaCompra::ImportarPedidoClick()
{
    // The orders offered are those of the invoice's supplier, so one has to be set first. Unlike
    // the typed order, this way does not clear itensAprovados, and approvals from several orders
    // can add up.
    if (!editando_ || dm_->cdsNotaEntrada.field(QStringLiteral("CFCODIGO")).isNull())
        return;
    TfrmImportaPedido::PesquisarPedidos(this, *dm_,
                                        int(dm_->cdsNotaEntrada.field(QStringLiteral("CFCODIGO")).asInteger()),
                                        estado_.itensAprovados);
    mostrar();
}

void TfrmNotaEntradaCompra::IncluirItemClick()
{
    // The header is read first so that the item editor starts from what is typed, and because
    // mostrar at its end would otherwise overwrite it.
    if (!editando_ || !lerCabecalho())
        return;
    dm_->NovoItem();
    abrirEditor();
}

// Opens the chosen item in the editor. Its kind is the grid last used; before either was used,
// products are taken if there are any, otherwise services.
void TfrmNotaEntradaCompra::AlterarItemClick()
{
    db::DataSet& itens = dm_->cdsItenNota;
    if (!editando_ || !itens.isOpen() || itens.isEmpty())
        return;
    if (estado_.tipoItem.isEmpty())
        estado_.tipoItem = !dm_->cdsItensProduto.empty() ? QStringLiteral("P") : QStringLiteral("S");
    // The row selected in that kind's grid, not the first of its product.
    ui::TKvDBGrid* grade = estado_.tipoItem == QLatin1String("P") ? dbgProduto : dbgServico;
    const std::vector<int>& linhas =
        estado_.tipoItem == QLatin1String("P") ? dm_->cdsItensProduto : dm_->cdsItensServico;
    if (linhas.empty())
        return;
    const QModelIndex atual = grade->currentIndex();
    // A visible current row 2 is record 3. With no current row, or one hidden because it is of the
    // other kind, the first record of the kind's list is used, which already counts from 1.
    const int linha = atual.isValid() && !grade->isRowHidden(atual.row()) ? atual.row() + 1 : linhas.front();
    // The record has to be current before edit, which works on the current one.
    itens.setRecNo(linha);
    itens.edit();
    abrirEditor();
}

// Runs the item dialog on the row the caller has just appended or put into editing, then brings
// the lists, the withheld ICMS and the form up to date, whether the item was saved or not.
void TfrmNotaEntradaCompra::abrirEditor()
{
    TfrmItensNotaEntrada editor(*dm_, estado_.cabecalho.ufFornecedor, this);
    editor.HabilitarEdicao(true);
    editor.MostrarDevolucao(estado_.cabecalho.devolucao);
    editor.HabilitarImpostosDaLinha();
    if (aoAbrirEditor)
        QTimer::singleShot(0, &editor, [this, &editor] {
            aoAbrirEditor(editor);
            if (editor.isVisible())
                editor.reject();
        });
    const bool gravado = editor.exec() == QDialog::Accepted;
    // A row still in editing was not posted. Cancelling drops the typed values, or the whole row
    // if it had just been appended.
    if (dm_->cdsItenNota.isEditing())
        dm_->cdsItenNota.cancel();
    // A saved item left its kind's list ordered by unit value.
    if (!gravado) {
        // Without a save the lists are built again here, so that they match the rows left after
        // the cancel.
        dm_->InsereProduto();
        dm_->InsereServico();
    }
    // Summed before the form is shown, because mostrar displays NF_ICMSRETIDO from the invoice.
    SomarIcmsRetido(*dm_);
    mostrar();
    (estado_.tipoItem == QLatin1String("S") ? dbgServico : dbgProduto)->setFocus();
}

void TfrmNotaEntradaCompra::ExcluirItemClick()
{
    db::DataSet& itens = dm_->cdsItenNota;
    if (!editando_ || !itens.isOpen() || itens.isEmpty())
        return;
    if (!Confirma(QStringLiteral("Deseja Excluir o Item Selecionado?")))
        return;
    // Only the row selected in the grid of the kind last used; none before
    // a grid was clicked or keyed.
    ui::TKvDBGrid* grade = estado_.tipoItem == QLatin1String("P")   ? dbgProduto
                           : estado_.tipoItem == QLatin1String("S") ? dbgServico
                                                                    : nullptr;
    if (!grade)
        return;
    const QModelIndex atual = grade->currentIndex();
    // A hidden row belongs to the other grid. Deleting it would remove an item the user does not
    // see selected.
    if (!atual.isValid() || grade->isRowHidden(atual.row()))
        return;
    itens.setRecNo(atual.row() + 1);
    itens.deleteRecord();
    // Both lists hold record numbers, and those after the deleted one move down: with record 2
    // gone, the former 3 is 2. They are built again before anything else uses them.
    dm_->InsereProduto();
    dm_->InsereServico();
    SomarIcmsRetido(*dm_);
    mostrar();
}

void TfrmNotaEntradaCompra::PaginaAlterada(int pagina)
{
    // Only entering the summary while editing recalculates. Browsing shows the totals as stored.
    if (pagina != 1 || !editando_ || !lerCabecalho())
        return;
    // The header was read just above, so the totals count what is typed. The invoice total is then
    // set from the data module each time the page is entered, before the edits are refreshed.
    estado_.totais = CalcularTotais(*dm_, chkEditarTotal->isChecked());
    dm_->cdsNotaEntrada.setValue(QStringLiteral("NF_VLRTOTALNF"), dm_->Total());
    mostrarTotais();
}

// Works with the button's two states. Down loads the stored base and rates, completes them and
// opens the panel; up reads the panel, stores the three values and the resulting difference, and
// closes it. difal_ carries the values between the two.
void TfrmNotaEntradaCompra::DifalClick(bool descido)
{
    db::DataSet& n = dm_->cdsNotaEntrada;
    if (!n.isOpen() || n.isEmpty())
        return;
    if (descido) {
        difal_.base = valor(n, "NFDIFALIQBASE");
        difal_.operacao = valor(n, "NFDIFALIQOPERACAO");
        difal_.interno = valor(n, "NFDIFALIQINTERNO");
        Decimal aliquotaItem;
        const QModelIndex atual = dbgProduto->currentIndex();
        if (atual.isValid()) {
            // The rate comes from the product row now selected, with the model row used directly
            // as the dataset row. Without a selection, or with a null rate, the default Decimal is
            // passed on.
            const QVariant v = dm_->cdsItenNota.value(atual.row(), dm_->cdsItenNota.fieldIndex(QStringLiteral("IT_ALQICMS")));
            aliquotaItem = v.isNull() ? Decimal() : Decimal::fromString(db::Field::toText(v));
        }
        preencherPainelDiferencial(difal_, valor(n, "NF_VLRBASEICMS"), aliquotaItem, estado_.cabecalho.ufFornecedor);
        edtDifalBase->setText(valorMostrado(difal_.base));
        edtDifalOperacao->setText(valorMostrado(difal_.operacao));
        edtDifalInterno->setText(valorMostrado(difal_.interno));
        // Under the rate's own row (above it when the page ends first), in
        // front of whatever the page shows there; the button stays clear.
        pnlDifal->adjustSize();
        QWidget* pagina = pnlDifal->parentWidget();
        // mapTo turns the button's corner into page coordinates, the ones the panel is moved in;
        // the button itself sits inside the fiscal box.
        const QRect botao(btnDifal->mapTo(pagina, QPoint(0, 0)), btnDifal->size());
        const int abaixo = botao.bottom() + 2;
        // With the button from 279 to 300, a panel 40 high and a page of 330, 302 + 40 passes the
        // end, so the panel goes above, at 279 - 2 - 40 = 237. On a page of 400 it would stay at
        // 302.
        const int y = abaixo + pnlDifal->height() <= pagina->height() ? abaixo : botao.top() - 2 - pnlDifal->height();
        const int x = std::min(botao.right() - pnlDifal->width(), pagina->width() - pnlDifal->width());
        // The panel lines up with the button's right edge, but its left and top never go below
        // zero, so it starts inside a page smaller than itself.
        pnlDifal->move(std::max(0, x), std::max(0, y));
        pnlDifal->raise();
        pnlDifal->show();
        if (edtDifalBase->isEnabled())
            edtDifalBase->setFocus();
        return;
    }
    // A text that is no amount leaves the value loaded when the panel opened; an emptied edit
    // counts as an amount and replaces it.
    for (auto [campo, destino] : {std::pair{edtDifalBase, &difal_.base}, std::pair{edtDifalOperacao, &difal_.operacao},
                                  std::pair{edtDifalInterno, &difal_.interno}})
        if (const std::optional<Decimal> v = valorDigitado(campo->text()))
            *destino = *v;
    if (!n.isEditing())
        n.edit();
    n.setValue(QStringLiteral("NFDIFALIQBASE"), difal_.base);
    n.setValue(QStringLiteral("NFDIFALIQOPERACAO"), difal_.operacao);
    n.setValue(QStringLiteral("NFDIFALIQINTERNO"), difal_.interno);
    // Calculated after the three values have been read, and told whether the summary page is the
    // one in view, since the panel can also close because of a page change.
    n.setValue(QStringLiteral("NFDIFALIQ"), diferencialAliquota(difal_, paginas->currentIndex() == 1));
    pnlDifal->lower();
    pnlDifal->hide();
    mostrarTotais();
}

// Refuses to close while an invoice is being edited, so typed data is not lost by accident. The
// exit button goes through close and meets the same rule.
void TfrmNotaEntradaCompra::closeEvent(QCloseEvent* event)
{
    if (editando_) {
        MessageService::warning(QStringLiteral("AVISO"), QString::fromUtf8("Para sair, salve ou cancele a operação"));
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace kv::incoming
