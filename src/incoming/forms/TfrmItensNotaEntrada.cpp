/*
 * Edits one invoice item directly on the current row of the data module's cdsItenNota, with line
 * edits named after the row's columns. When an edit loses the focus, eventFilter calls sair, which
 * writes a changed amount to the row, recalculates what depends on it and then runs the check
 * belonging to that field. mostrarLinha brings the row back to the screen, so a value has to be in
 * the row before a redraw or the redraw loses it. Writing depends on the row being in edit state.
 * Gravar checks the whole item and posts it, Cancelar drops the changes, and closing is refused
 * while the row is being edited.
 */
#include "incoming/forms/TfrmItensNotaEntrada.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/DecimalRounding.h"
#include "common/DepartmentLookups.h"
#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "common/ProductCodes.h"
#include "incoming/ConsultasItemEntrada.h"
#include "incoming/ContaItemEntrada.h"
#include "incoming/IncomingFormCalls.h"
#include "incoming/ProdutoItemEntrada.h"
#include "incoming/SituacaoItemEntrada.h"
#include "incoming/SubstituicaoItemEntrada.h"
#include "incoming/TDmNotaEntrada.h"
#include "incoming/ValidacaoItemEntrada.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "platform/MessageService.h"
#include "registries/ServiceRules.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kv::incoming {

using invoicing::valor;

namespace {

// The item's amounts the editor keeps, by column.
const char* const kValoresItem[] = {
    "IT_QUANTIDADE", "IT_VLRUNITARIO", "IT_VLRUNITDESCONTADO", "IT_VLRSUBTOTAL", "IT_ALIQVLRISS", "IT_VALORISS",
    "IT_ALQIRRF",    "IT_VLRIRRF",     "IT_ALQINSS",           "IT_VLRINSS",     "IT_ALQPIS",     "IT_VLRPIS",
    "IT_ALQCOFINS",  "IT_VLRCOFINS",   "IT_VLRADICIONAL",      "IT_ALQIPI",      "IT_VLRIPI",     "IT_VLRBASEICMS",
    "IT_ALQICMS",    "IT_VLRICMS",     "IT_ALQIVA",            "IT_VLRBASESUBS", "IT_ALQSUBSICMS", "IT_VLRICMSSUBS",
    "IT_VLRRETIDA",  "IT_VLRTOTAL"};

// The length of casasEntrada gives the places of the quantity and unit value, with two as the
// minimum: a length of 4 gives four places, a length of 0 or 1 still gives two. Other columns have
// two.
int casasDe(const QString& coluna)
{
    if (coluna == QLatin1String("IT_QUANTIDADE") || coluna == QLatin1String("IT_VLRUNITARIO"))
        return std::max(2, int(configuracaoEmpresa().casasEntrada.size()));
    return 2;
}

// Used both to fill the edits and, in sair, to find out whether the user changed one. The two uses
// must format alike, or untouched edits would count as changed.
QString textoValor(const QString& coluna, const Decimal& v)
{
    return v.toString(casasDe(coluna)).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Blank text counts as zero, and text that is no number gives nullopt, so the caller can tell the
// two apart.
std::optional<Decimal> lerTextoValor(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal();
    // Dots are thousands separators only when a comma is present: "1.234,56" becomes 1234.56,
    // while "12.5" has no comma and stays 12.5. By the same rule "1.234" is read as a little over
    // one.
    if (t.contains(QLatin1Char(',')))
        t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    try {
        return Decimal::fromString(t);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// The data module is kept by reference and must outlive the dialog. The supplier's state goes into
// the product lookup, the ICMS rate and the validations.
TfrmItensNotaEntrada::TfrmItensNotaEntrada(TDmNotaEntrada& dm, const QString& ufFornecedor, QWidget* parent)
    : QDialog(parent), dm_(dm), uf_(ufFornecedor)
{
    setObjectName(QStringLiteral("TfrmItensNotaEntrada"));
    setWindowTitle(QStringLiteral("Itens da Nota Entrada"));
    coluna_ = configuracaoEmpresa().campoCodigoCompras;
    auto* raiz = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    int linha = 0;
    // Each edit is registered under its column name, which is how campo finds it and how sair
    // knows which column was left. Renaming one cuts it off from both. A width of 0 means no
    // limit.
    auto novo = [&](const char* nome, int largura = 110, bool somenteLeitura = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(somenteLeitura);
        if (largura > 0)
            e->setMaximumWidth(largura);
        campos.insert(QString::fromLatin1(nome), e);
        e->installEventFilter(this);
        return e;
    };
    auto rotulo = [&](const QString& texto, int l, int c) {
        auto* r = new QLabel(texto, this);
        grade->addWidget(r, l, c);
        return r;
    };

    cbPorFornecedor = new QCheckBox(QStringLiteral("Somente Produto deste fornecedor"), this);
    cbPorFornecedor->setObjectName(QStringLiteral("cbPorFornecedor"));
    auto* tipo = new QGroupBox(QStringLiteral(" Tipo "), this);
    auto* tipoLayout = new QHBoxLayout(tipo);
    rbProduto = new QRadioButton(QStringLiteral("Produto"), tipo);
    rbProduto->setObjectName(QStringLiteral("rbProduto"));
    rbServico = new QRadioButton(QString::fromUtf8("Serviço"), tipo);
    rbServico->setObjectName(QStringLiteral("rbServico"));
    tipoLayout->addWidget(rbProduto);
    tipoLayout->addWidget(rbServico);
    grade->addWidget(tipo, linha, 0, 1, 2);
    grade->addWidget(cbPorFornecedor, linha, 2, 1, 2);
    rotulo(QStringLiteral("Pedido"), linha, 4);
    grade->addWidget(novo("OC_CODIGO", 90, true), linha, 5);
    ++linha;
    rotulo(QString::fromUtf8("Divisão"), linha, 0);
    grade->addWidget(novo("DV_CODIGO", 70), linha, 1);
    grade->addWidget(novo("DV_DESCRICAO", 0, true), linha, 2, 1, 4);
    ++linha;
    lblCodigo = rotulo(QStringLiteral("Produto"), linha, 0);
    QLineEdit* codigo = novo("IT_PRODUTO", 140);
    codigo->setMaxLength(13);
    grade->addWidget(codigo, linha, 1);
    grade->addWidget(novo("IT_DESCRICAO", 0, true), linha, 2, 1, 3);
    rotulo(QStringLiteral("Und"), linha, 5);
    QLineEdit* und = novo("IT_UNIDADE", 50);
    // The unit comes from the product and is not typed; HabilitarEdicao skips this edit by name so
    // that it stays disabled.
    und->setEnabled(false);
    grade->addWidget(und, linha, 6);
    ++linha;
    // Pairs of amounts, four to a row.
    const std::pair<const char*, const char*> pares[] = {
        {"Qtde", "IT_QUANTIDADE"},           {"Valor Unit.", "IT_VLRUNITARIO"},
        {"% Descto", "IT_VLRUNITDESCONTADO"}, {"Sub Total", "IT_VLRSUBTOTAL"},
        {"% ISS", "IT_ALIQVLRISS"},          {"Valor ISS", "IT_VALORISS"},
        {"% IRRF", "IT_ALQIRRF"},            {"Valor IRRF", "IT_VLRIRRF"},
        {"% INSS", "IT_ALQINSS"},            {"Valor INSS", "IT_VLRINSS"},
        {"% PIS", "IT_ALQPIS"},              {"Valor PIS", "IT_VLRPIS"},
        {"% COFINS", "IT_ALQCOFINS"},        {"Valor COFINS", "IT_VLRCOFINS"},
        {"Valor Adicional de Custos", "IT_VLRADICIONAL"}, {"Aliq. IPI", "IT_ALQIPI"},
        {"Valor IPI", "IT_VLRIPI"},          {"Base ICMS", "IT_VLRBASEICMS"},
        {"Aliq. ICMS", "IT_ALQICMS"},        {"Valor ICMS", "IT_VLRICMS"},
        {"% IVA", "IT_ALQIVA"},              {"Base ICMS ST", "IT_VLRBASESUBS"},
        {"Aliq. ICMS ST", "IT_ALQSUBSICMS"}, {"Valor ICMS ST", "IT_VLRICMSSUBS"},
        {"Retido", "IT_VLRRETIDA"},          {"Total", "IT_VLRTOTAL"},
    };
    int n = 0;
    for (const auto& [texto, nome] : pares) {
        // These three are results of the calculation. Being read-only, they are passed over by
        // sair, so their text is not written back to the row.
        const bool calculado = QLatin1String(nome) == QLatin1String("IT_VLRSUBTOTAL") ||
                               QLatin1String(nome) == QLatin1String("IT_VLRTOTAL") ||
                               QLatin1String(nome) == QLatin1String("IT_VLRBASEICMS");
        // Each amount takes a label row with its edit below, and every second grid column. The
        // sixth pair has n = 5, so it lands two rows down at column 2.
        const int l = linha + (n / 4) * 2, c = (n % 4) * 2;
        // habilitarSubstituicao looks the captions up by this name, "lbl" plus the column, to grey
        // them together with their edits.
        rotulo(QString::fromUtf8(texto), l, c)->setObjectName(QStringLiteral("lbl") + QLatin1String(nome));
        grade->addWidget(novo(nome, 110, calculado), l + 1, c);
        ++n;
    }
    // Rounds up to whole groups of four: the 26 pairs make 7 groups, so the next widgets start 14
    // rows further down.
    linha += ((n + 3) / 4) * 2;
    chkRetido = new QCheckBox(QStringLiteral("Retido"), this);
    chkRetido->setObjectName(QStringLiteral("chkRetido"));
    chkRetido->setToolTip(QStringLiteral("soma valor retido no total do item"));
    dbrIPI = new QCheckBox(QStringLiteral("Incluir IPI na Base ICMS"), this);
    dbrIPI->setObjectName(QStringLiteral("dbrIPI"));
    grade->addWidget(chkRetido, linha, 0, 1, 2);
    grade->addWidget(dbrIPI, linha, 2, 1, 2);
    ++linha;
    rotulo(QString::fromUtf8("S. Tributária IPI"), linha, 0);
    grade->addWidget(novo("RTI_CODIGO", 70), linha, 1);
    grade->addWidget(novo("RTI_DESCRICAO", 0, true), linha, 2, 1, 2);
    rotulo(QString::fromUtf8("S. Tributária ICMS"), linha, 4);
    grade->addWidget(novo("RTC_CODIGO", 70), linha, 5);
    grade->addWidget(novo("RTC_DESCRICAO", 0, true), linha, 6, 1, 2);
    ++linha;
    rotulo(QString::fromUtf8("Conta Contábil"), linha, 0)->setObjectName(QStringLiteral("lblContaContabil"));
    grade->addWidget(novo("CTACONTABIL", 140), linha, 1);
    grade->addWidget(novo("CTA_DESCRICAO", 0, true), linha, 2, 1, 2);
    rotulo(QStringLiteral("Centro de Custo"), linha, 4);
    grade->addWidget(novo("CENTROCUSTO", 140), linha, 5);
    grade->addWidget(novo("DE_DESCRICAO", 0, true), linha, 6, 1, 2);
    raiz->addLayout(grade);

    gbDevolucao = new QGroupBox(QString::fromUtf8("Devolução Referente a Nota"), this);
    gbDevolucao->setObjectName(QStringLiteral("gbDevolucao"));
    auto* dev = new QHBoxLayout(gbDevolucao);
    auto* numero = new QLineEdit(gbDevolucao);
    numero->setObjectName(QStringLiteral("NF_DEV_NUMERO"));
    // Only digits can be typed, and the pattern also accepts an empty number, which
    // dbeNf_devolucaoExit takes as nothing to look up.
    numero->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), numero));
    auto* serie = new QLineEdit(gbDevolucao);
    serie->setObjectName(QStringLiteral("NF_DEV_SERIE"));
    serie->setMaxLength(4);
    campos.insert(numero->objectName(), numero);
    campos.insert(serie->objectName(), serie);
    numero->installEventFilter(this);
    dev->addWidget(new QLabel(QString::fromUtf8("Nº"), gbDevolucao));
    dev->addWidget(numero);
    dev->addWidget(new QLabel(QString::fromUtf8("Série"), gbDevolucao));
    dev->addWidget(serie);
    dev->addStretch(1);
    // Hidden until MostrarDevolucao is called with true.
    gbDevolucao->hide();
    raiz->addWidget(gbDevolucao);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    // The list holds the addresses of the member pointers, so the loop can create each button and
    // store it in its member. Auto-default is off so that Enter in a field does not press one of
    // them.
    for (auto [b, nome, texto] : {std::tuple{&BtnGravar, "BtnGravar", "&Gravar"},
                                  std::tuple{&BtnCancelar, "BtnCancelar", "&Cancelar"},
                                  std::tuple{&BtnSair, "BtnSair", "&Sair"}}) {
        *b = new QPushButton(QString::fromLatin1(texto), this);
        (*b)->setObjectName(QString::fromLatin1(nome));
        (*b)->setAutoDefault(false);
        rodape->addWidget(*b);
    }
    raiz->addLayout(rodape);

    connect(BtnGravar, &QPushButton::clicked, this, &TfrmItensNotaEntrada::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmItensNotaEntrada::BtnCancelarClick);
    // Goes through closeEvent, which refuses to close while the row is being edited.
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    // The two radio buttons exclude each other, so every change of type toggles this one exactly
    // once. Connecting both would run rgTipoChange twice.
    connect(rbProduto, &QRadioButton::toggled, this, [this](bool) { rgTipoChange(); });
    // textEdited fires for typing but not for setText, so the redraws of mostrarLinha do not make
    // the product count as unchecked.
    connect(codigo, &QLineEdit::textEdited, this, [this] { produtoConferido_ = false; });
    // Remembers that the user typed a rate. The flag is passed to SairAliquotaIpi and
    // SairAliquotaIcms, and is cleared once the unit value or either rate has been processed.
    for (const char* a : {"IT_ALQIPI", "IT_ALQICMS"})
        connect(campo(a), &QLineEdit::textEdited, this, [this] { aliquotaAlterada_ = true; });
    // clicked is used because mostrarLinha sets this box from the row with setChecked; toggled
    // would start a recalculation in the middle of a redraw. The subtotal does not depend on this
    // box, so only the ICMS base is asked for.
    connect(dbrIPI, &QCheckBox::clicked, this, [this](bool marcado) {
        if (editando())
            dm_.cdsItenNota.setValue(QStringLiteral("IT_USO_CONSUMO"), marcado ? QStringLiteral("S") : QStringLiteral("N"));
        recalcular(false, true);
    });
    connect(chkRetido, &QCheckBox::clicked, this, [this](bool marcado) {
        if (editando())
            dm_.cdsItenNota.setValue(QStringLiteral("IT_RETIDANF"), marcado ? QStringLiteral("S") : QStringLiteral("N"));
        // The withheld amount can be part of the item's total, so the total is recalculated here
        // as well as the base.
        recalcular(true, true);
    });
    connect(cbPorFornecedor, &QCheckBox::clicked, this, [this](bool marcado) {
        // The preference is the company's: the next editor opens with it.
        try {
            GuardarProdutosDoFornecedorPreferidos(marcado);
        } catch (const std::exception& e) {
            MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
        }
    });
    ui::adicionarPesquisa(campo("IT_PRODUTO"), QStringLiteral("spbProduto"), [this] {
        if (!editando())
            return;
        QString c, r;
        if (cbPorFornecedor->isChecked()) {
            // The supplier's own products; the code users type is the
            // chooser's column of the product with that code.
            purchasing::ConsProdFornRequest pedido;
            pedido.CFCODIGO = int(dm_.cdsNotaEntrada.field(QStringLiteral("CFCODIGO")).asInteger());
            const std::optional<purchasing::ConsProdFornResult> escolha = ui::openForm(this, kConsProdForn, pedido);
            if (escolha)
                c = CodigoProdutoNaColuna(escolha->PR_CODIGO, coluna_);
        } else if (produto()) {
            ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"),
                                EmpresaProdutos(configuracaoEmpresa().CECODEMP), QString(), r);
        } else {
            ui::PesquisaServico(QStringLiteral("TfrmCadServicos"), c, QStringLiteral("S"), r);
        }
        // A search that returns no code leaves the typed one as it was.
        if (c.trimmed().isEmpty())
            return;
        if (ProdutoInativo(configuracaoEmpresa().CECODEMP, produto() ? QStringLiteral("P") : QStringLiteral("S"),
                           c.trimmed(), coluna_))
            return;
        campo("IT_PRODUTO")->setText(c.trimmed());
        // setText does not emit textEdited, so the flag is cleared by hand. With the focus back on
        // the code, leaving it then runs the product lookup on the chosen code.
        produtoConferido_ = false;
        campo("IT_PRODUTO")->setFocus();
    });
    // This search and the ICMS one only fill the code and give it the focus; the check and the
    // write to the row happen when the edit is left.
    ui::adicionarPesquisa(campo("RTI_CODIGO"), QStringLiteral("sbpSituacaoIPI"), [this] {
        QString c, r;
        ui::PesquisaSituacaoTributariaIPI(QString(), c, r);
        if (!c.trimmed().isEmpty())
            campo("RTI_CODIGO")->setText(c.trimmed());
        campo("RTI_CODIGO")->setFocus();
    });
    ui::adicionarPesquisa(campo("RTC_CODIGO"), QStringLiteral("spbSituacaoICMS"), [this] {
        QString c, r;
        ui::PesquisaSituacaoTributariaICMS(QString(), c, r);
        if (!c.trimmed().isEmpty())
            campo("RTC_CODIGO")->setText(c.trimmed());
        campo("RTC_CODIGO")->setFocus();
    });
    ui::adicionarPesquisa(campo("DV_CODIGO"), QStringLiteral("spbDivisao"), [this] {
        QString c, r;
        ui::PesquisaDivisao(QStringLiteral("TfrmCadEmpresa"), c, r);
        campo("DV_CODIGO")->setText(c.trimmed());
        registroDivisao_ = r.toInt();
        // The focus is not returned to the code here, so the check is called directly. It fills
        // the description and stores the division in the row.
        dbeDivisaoExit();
    });
    ui::adicionarPesquisa(campo("CENTROCUSTO"), QStringLiteral("btnCentroCusto"), [this] {
        QString c, r;
        ui::PesquisaDepartamento(QStringLiteral("TfrmCadDepartamentos"), c, QString(), r);
        if (c.trimmed().isEmpty())
            return;
        campo("CENTROCUSTO")->setText(c.trimmed());
        // The register is found in the company that PegarEmpresaDepartamentos gives for the
        // current one, from the code as a number. The row itself is written when the edit is left.
        registroCentro_ = RegistroDepartamento(PegarEmpresaDepartamentos(configuracaoEmpresa().CECODEMP),
                                               c.trimmed().toInt());
        campo("CENTROCUSTO")->setFocus();
    });
    ui::enterAvancaCampo(this);

    // setChecked does not emit clicked, so loading the preference does not store it again.
    cbPorFornecedor->setChecked(ProdutosDoFornecedorPreferidos());
    // The account is taken only where the product company keeps its own
    // chart link.
    contabil_ = ItemTomaContaContabil();
    // The account's grade follows the fiscal base's chart (five or six levels).
    if (contabil_)
        grauConta_ = registries::ServiceRules::grauAnalitico(configuracaoEmpresa().CECODEMP);
    // Has to come last, because it reaches the edits by name and needs them all created.
    mostrarLinha();
}

TfrmItensNotaEntrada::~TfrmItensNotaEntrada() = default;

bool TfrmItensNotaEntrada::editando() const
{
    return dm_.cdsItenNota.isEditing();
}

bool TfrmItensNotaEntrada::produto() const
{
    // Tests the service button, so while neither button is marked the item counts as a product.
    return !rbServico->isChecked();
}

// Switches everything on or off first and lets habilitarTipo narrow it afterwards. In the other
// order, edits that do not apply to the item's type would be enabled again.
void TfrmItensNotaEntrada::HabilitarEdicao(bool ativo)
{
    for (QLineEdit* e : std::as_const(campos))
        if (e->objectName() != QLatin1String("IT_UNIDADE"))
            e->setEnabled(ativo);
    // The account only where the company integrates with accounting.
    campo("CTACONTABIL")->setEnabled(ativo && contabil_);
    if (auto* r = findChild<QLabel*>(QStringLiteral("lblContaContabil")))
        r->setEnabled(contabil_);
    // BtnSair is left out, so the window can still be closed when the rest is disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{rbProduto, rbServico, cbPorFornecedor, dbrIPI, chkRetido,
                                                      BtnGravar, BtnCancelar})
        w->setEnabled(ativo);
    if (ativo)
        habilitarTipo();
}

void TfrmItensNotaEntrada::MostrarDevolucao(bool devolucao)
{
    gbDevolucao->setVisible(devolucao);
}

void TfrmItensNotaEntrada::HabilitarImpostosDaLinha()
{
    db::DataSet& it = dm_.cdsItenNota;
    // The amounts are zeroed only in a row being edited; a row merely shown keeps what it has
    // stored.
    if (it.isEditing()) {
        if (semIpi())
            for (const char* c : {"IT_ALQIPI", "IT_VLRIPI"})
                it.setValue(QLatin1String(c), Decimal());
        if (semIcms())
            for (const char* c : {"IT_ALQICMS", "IT_VLRICMS"})
                it.setValue(QLatin1String(c), Decimal());
    }
    // mostrarLinha reloads the tax types that habilitarTipo tests, so this order matters.
    mostrarLinha();
    habilitarTipo();
}

bool TfrmItensNotaEntrada::semIpi() const
{
    // Either source is enough: the code on the screen, 002 or 003, or the type kept with the row,
    // 2 or 3. The code also covers a row whose type was not filled in yet.
    const QString ipi = campo("RTI_CODIGO")->text().trimmed();
    return ipi == QLatin1String("002") || ipi == QLatin1String("003") || tipoIpi_ == QLatin1String("2") ||
           tipoIpi_ == QLatin1String("3");
}

bool TfrmItensNotaEntrada::semIcms() const
{
    return tipoIcms_ == QLatin1String("2") || tipoIcms_ == QLatin1String("3");
}

// Replaces the text of the edits with the row's values, so anything typed and not yet written is
// lost. It also reloads the registers and tax types the other methods rely on. With no open row it
// does nothing.
void TfrmItensNotaEntrada::mostrarLinha()
{
    const db::DataSet& it = dm_.cdsItenNota;
    if (!it.isOpen() || it.isEmpty())
        return;
    const bool servico = it.field(QStringLiteral("PR_TIPO")).asString().trimmed() == QLatin1String("S");
    // Without the block, marking a button would run rgTipoChange, which zeroes taxes in a row that
    // is only being displayed.
    rbServico->blockSignals(true);
    rbProduto->blockSignals(true);
    (servico ? rbServico : rbProduto)->setChecked(true);
    rbServico->blockSignals(false);
    rbProduto->blockSignals(false);
    lblCodigo->setText(servico ? QString::fromUtf8("Serviço") : QStringLiteral("Produto"));
    for (const char* c : kValoresItem)
        campo(c)->setText(textoValor(QLatin1String(c), valor(it, c)));
    for (const char* c : {"IT_PRODUTO", "IT_DESCRICAO", "IT_UNIDADE", "RTI_CODIGO", "CTACONTABIL", "CENTROCUSTO"})
        campo(c)->setText(it.field(QLatin1String(c)).asString().trimmed());
    const QVariant pedido = it.value(QStringLiteral("OC_CODIGO"));
    // The order number is filled with zeros to six digits, so 123 shows as 000123; an item without
    // an order shows a blank.
    campo("OC_CODIGO")->setText(pedido.isNull() ? QString() : PreencherZerosEsquerda(pedido.toString(), 6));
    dbrIPI->setChecked(it.field(QStringLiteral("IT_USO_CONSUMO")).asString() == QLatin1String("S"));
    chkRetido->setChecked(it.field(QStringLiteral("IT_RETIDANF")).asString() == QLatin1String("S"));
    registroProduto_ = int(it.field(QStringLiteral("PR_REGISTRO")).asInteger());
    registroIcms_ = int(it.field(QStringLiteral("RTC_REGISTRO")).asInteger());
    registroDivisao_ = int(it.field(QStringLiteral("DV_REGISTRO")).asInteger());
    registroCentro_ = int(it.field(QStringLiteral("DE_REGISTRO")).asInteger());
    tipoIpi_ = it.field(QStringLiteral("IT_RTIPITIPO")).asString().trimmed();
    devolucao_ = int(it.field(QStringLiteral("NF_DEVOLUCAO")).asInteger());
    // The row keeps only the register of the ICMS situation, so code, description and type are
    // looked up. With no register the edit keeps its text, and a code still being corrected
    // survives the redraw.
    if (registroIcms_ > 0) {
        const SituacaoIcmsItem s = SituacaoIcmsPorRegistro(registroIcms_);
        campo("RTC_CODIGO")->setText(s.codigo);
        campo("RTC_DESCRICAO")->setText(s.descricao);
        tipoIcms_ = s.tipo;
    }
    if (registroDivisao_ > 0) {
        // The division's register is used as its code: 7 shows as "7", and dbeDivisaoExit turns
        // the text back into the same number.
        campo("DV_CODIGO")->setText(QString::number(registroDivisao_));
        campo("DV_DESCRICAO")->setText(ValidarDivisao(QString::number(registroDivisao_)).descricao);
    }
}

// Gathers the input of the calculations. Amounts come from the row, but the item type and the two
// check boxes come from the screen, so the boxes must be right before this is called.
ValoresItemEntrada TfrmItensNotaEntrada::valores() const
{
    const db::DataSet& it = dm_.cdsItenNota;
    ValoresItemEntrada v;
    v.produto = produto();
    v.quantidade = valor(it, "IT_QUANTIDADE");
    v.unitario = valor(it, "IT_VLRUNITARIO");
    // The discount and the IPI and ICMS rates are copied only when the column holds something. A
    // null leaves the struct's initial value, so an unfilled column is not passed on as a typed
    // zero.
    if (!it.field(QStringLiteral("IT_VLRUNITDESCONTADO")).isNull())
        v.descontoPercentual = valor(it, "IT_VLRUNITDESCONTADO");
    if (!it.field(QStringLiteral("IT_ALQIPI")).isNull())
        v.aliquotaIpi = valor(it, "IT_ALQIPI");
    v.valorIpi = valor(it, "IT_VLRIPI");
    if (!it.field(QStringLiteral("IT_ALQICMS")).isNull())
        v.aliquotaIcms = valor(it, "IT_ALQICMS");
    v.valorIcms = valor(it, "IT_VLRICMS");
    v.ipiNaBaseIcms = dbrIPI->isChecked();
    v.aliquotaIva = valor(it, "IT_ALQIVA");
    v.aliquotaIcmsSubs = valor(it, "IT_ALQSUBSICMS");
    v.retidoNaNota = chkRetido->isChecked();
    v.baseSubs = valor(it, "IT_VLRBASESUBS");
    v.valorIcmsSubs = valor(it, "IT_VLRICMSSUBS");
    v.valorRetido = valor(it, "IT_VLRRETIDA");
    v.baseIcms = valor(it, "IT_VLRBASEICMS");
    v.total = valor(it, "IT_VLRTOTAL");
    return v;
}

// Writes back the seven amounts the calculations may change and redraws. The subtotal is not among
// them; recalcular stores it. The row must already be in edit state, which the callers check.
void TfrmItensNotaEntrada::mostrarValores(const ValoresItemEntrada& v)
{
    db::DataSet& it = dm_.cdsItenNota;
    it.setValue(QStringLiteral("IT_VLRIPI"), v.valorIpi);
    it.setValue(QStringLiteral("IT_VLRICMS"), v.valorIcms);
    it.setValue(QStringLiteral("IT_VLRBASESUBS"), v.baseSubs);
    it.setValue(QStringLiteral("IT_VLRICMSSUBS"), v.valorIcmsSubs);
    it.setValue(QStringLiteral("IT_VLRRETIDA"), v.valorRetido);
    it.setValue(QStringLiteral("IT_VLRBASEICMS"), v.baseIcms);
    it.setValue(QStringLiteral("IT_VLRTOTAL"), v.total);
    mostrarLinha();
}

// The first flag stores the subtotal and the total that follows from it; the second redoes the
// ICMS base. Typed amounts must be in the row first, since valores reads them from there.
void TfrmItensNotaEntrada::recalcular(bool subtotal, bool base)
{
    db::DataSet& it = dm_.cdsItenNota;
    if (!it.isEditing())
        return;
    ValoresItemEntrada v = valores();
    // Worked out even when it is not stored, because the ICMS base is calculated from it too.
    const Decimal s = item_entrada::CalcularSubTotal(v);
    if (subtotal) {
        it.setValue(QStringLiteral("IT_VLRSUBTOTAL"), s);
        v.total = item_entrada::CalcularTotal(v, s);
    }
    // Services have no ICMS base here, so the flag has no effect on them.
    if (base && v.produto)
        item_entrada::RecalcularBaseIcms(v, s);
    mostrarValores(v);
}

// Decides which edits are open from three things together: the item's type, whether the row is
// being edited, and whether its tax situation carries the tax. It has to run again whenever one of
// them changes.
void TfrmItensNotaEntrada::habilitarTipo()
{
    const bool p = produto();
    for (const char* c : {"IT_ALIQVLRISS", "IT_VALORISS", "IT_ALQIRRF", "IT_VLRIRRF", "IT_ALQINSS", "IT_VLRINSS"})
        campo(c)->setEnabled(!p && editando());
    for (const char* c : {"RTI_CODIGO", "RTC_CODIGO"})
        campo(c)->setEnabled(p && editando());
    // A situation without the tax keeps its rate and value off.
    for (const char* c : {"IT_ALQIPI", "IT_VLRIPI"})
        campo(c)->setEnabled(p && editando() && !semIpi());
    for (const char* c : {"IT_ALQICMS", "IT_VLRICMS"})
        campo(c)->setEnabled(p && editando() && !semIcms());
    // Adding IPI to the ICMS base has no meaning when the situation has no ICMS, so the box
    // follows the ICMS edits.
    dbrIPI->setEnabled(p && editando() && !semIcms());
    habilitarSubstituicao(p && substituicao_);
}

void TfrmItensNotaEntrada::habilitarSubstituicao(bool aplica)
{
    // The edits need both the substitution and a row in edit state, while the captions follow the
    // substitution alone. In a row only consulted they still show whether it applies.
    for (const char* c : {"IT_ALQIVA", "IT_VLRBASESUBS", "IT_ALQSUBSICMS", "IT_VLRICMSSUBS", "IT_VLRRETIDA"}) {
        campo(c)->setEnabled(aplica && editando());
        if (auto* r = findChild<QLabel*>(QStringLiteral("lbl") + QLatin1String(c)))
            r->setEnabled(aplica);
    }
    chkRetido->setEnabled(aplica && editando());
}

void TfrmItensNotaEntrada::rgTipoChange()
{
    db::DataSet& it = dm_.cdsItenNota;
    const bool p = produto();
    lblCodigo->setText(p ? QStringLiteral("Produto") : QString::fromUtf8("Serviço"));
    if (it.isEditing()) {
        // Written before the redraw below, because mostrarLinha marks the radio buttons from
        // PR_TIPO and would otherwise undo the user's choice.
        it.setValue(QStringLiteral("PR_TIPO"), p ? QStringLiteral("P") : QStringLiteral("S"));
        // A changed type takes none of the other type's taxes along.
        if (p)
            for (const char* c : {"IT_ALQIRRF", "IT_VLRIRRF", "IT_ALQINSS", "IT_VLRINSS", "IT_ALIQVLRISS",
                                  "IT_VALORISS"})
                it.setValue(QLatin1String(c), Decimal());
        // Zeroed in both directions: these two rates come from the product or service record and
        // are filled again by the next lookup.
        for (const char* c : {"IT_ALQPIS", "IT_VLRPIS", "IT_ALQCOFINS", "IT_VLRCOFINS"})
            it.setValue(QLatin1String(c), Decimal());
        // The same code may stand for something else under the other type, so it must be looked up
        // again.
        produtoConferido_ = false;
    }
    habilitarTipo();
    mostrarLinha();
}

// Looks the code up and fills the row from the record found. False is returned only for a refused
// code, and BtnGravarClick stops on it. A blank code returns true here and is left to the
// validation of the whole item.
bool TfrmItensNotaEntrada::dbeCodProdutoExit()
{
    db::DataSet& it = dm_.cdsItenNota;
    const QString codigo = campo("IT_PRODUTO")->text().trimmed();
    if (codigo.isEmpty()) {
        campo("IT_DESCRICAO")->clear();
        return true;
    }
    // A code already checked is not looked up again, so leaving the edit a second time does not
    // put the record's rates over those the user has changed since.
    if (produtoConferido_ || !it.isEditing())
        return true;
    const ProdutoItemEntrada p =
        BuscarProdutoItem(codigo, produto() ? QStringLiteral("P") : QStringLiteral("S"), coluna_, uf_);
    if (!p.ok()) {
        Aviso(p.erro);
        // The lookup decides whether the refused code is wiped or left on the screen to be
        // corrected. Either way the focus returns to it.
        if (p.limparCodigo)
            campo("IT_PRODUTO")->clear();
        campo("IT_PRODUTO")->setFocus();
        return false;
    }
    produtoConferido_ = true;
    registroProduto_ = p.registro;
    it.setValue(QStringLiteral("IT_PRODUTO"), codigo);
    it.setValue(QStringLiteral("PR_REGISTRO"), p.registro);
    it.setValue(QStringLiteral("IT_DESCRICAO"), p.descricao);
    it.setValue(QStringLiteral("IT_UNIDADE"), p.unidade);
    it.setValue(QStringLiteral("IT_ALQPIS"), p.pis);
    it.setValue(QStringLiteral("IT_ALQCOFINS"), p.cofins);
    // A service ends here: its own three rates are filled, and the IPI, ICMS and substitution
    // steps below are for products.
    if (!produto()) {
        it.setValue(QStringLiteral("IT_ALQIRRF"), p.irrf);
        it.setValue(QStringLiteral("IT_ALQINSS"), p.inss);
        it.setValue(QStringLiteral("IT_ALIQVLRISS"), p.iss);
        mostrarLinha();
        return true;
    }
    // The record's IPI and ICMS situations are only defaults: a code already on the screen wins
    // over them.
    if (campo("RTI_CODIGO")->text().trimmed().isEmpty())
        it.setValue(QStringLiteral("RTI_CODIGO"), p.situacaoIpi);
    if (campo("RTC_CODIGO")->text().trimmed().isEmpty()) {
        it.setValue(QStringLiteral("RTC_REGISTRO"), p.registroSituacaoIcms);
        tipoIcms_ = p.tipoSituacaoIcms;
    }
    it.setValue(QStringLiteral("IT_RTICMS"), p.situacaoIcms);
    // The type is the first character of the situation code, so "060" gives "0".
    it.setValue(QStringLiteral("IT_RTICMSTIPO"), p.situacaoIcms.left(1));
    it.setValue(QStringLiteral("IT_RTIPI"), p.situacaoIpi);
    const DadosSubstituicao st = DadosSubstituicaoProduto(p.classificacaoFiscal, p.margem);
    it.setValue(QStringLiteral("IT_ALQSUBSICMS"), st.aliquota);
    // An IVA already in the row is kept; only a zero is replaced by the one found for the product.
    if (valor(it, "IT_ALQIVA").isZero())
        it.setValue(QStringLiteral("IT_ALQIVA"), st.iva);
    const bool temSubstituicao = SituacaoIcmsComSubstituicao(campo("RTC_CODIGO")->text());
    // Either condition is enough: the product is marked for substitution and an IVA above zero was
    // found, or the ICMS situation itself carries it.
    substituicao_ = (p.substituicao && st.iva > Decimal()) || temSubstituicao;
    // Without substitution its amounts are zeroed, so none remain from an earlier product. When it
    // applies but no IVA was found, neither branch runs and the amounts stay as they are.
    if (!substituicao_) {
        for (const char* c : {"IT_VLRBASESUBS", "IT_ALQIVA", "IT_VLRICMSSUBS", "IT_VLRRETIDA"})
            it.setValue(QLatin1String(c), Decimal());
    } else if (st.iva > Decimal()) {
        const Decimal base = valor(it, "IT_VLRBASEICMS");
        // The base is raised by the IVA as a percentage: a base of 200 with an IVA of 40 gives 200
        // + 200 * 40 * 0.01 = 280.
        it.setValue(QStringLiteral("IT_VLRBASESUBS"), base + base * st.iva * Decimal::fromUnits(1, 2));
    }
    // The purchase rate is a default for situation 001 only. It needs the record to have one and
    // the row's rate to be zero, so a typed rate is not replaced.
    if (p.situacaoIpi == QLatin1String("001") && p.aliquotaIpiCompra && valor(it, "IT_ALQIPI").isZero())
        it.setValue(QStringLiteral("IT_ALQIPI"), *p.aliquotaIpiCompra);
    // The helper is given the current rate and may return nothing, in which case the row keeps the
    // rate it has.
    if (const std::optional<Decimal> a = AliquotaIcmsDoProduto(p, valor(it, "IT_ALQICMS"), uf_))
        it.setValue(QStringLiteral("IT_ALQICMS"), *a);
    habilitarTipo();
    mostrarLinha();
    return true;
}

void TfrmItensNotaEntrada::dbeSitIPIExit()
{
    db::DataSet& it = dm_.cdsItenNota;
    if (!it.isEditing())
        return;
    const SituacaoIpi s = ConsultarSituacaoIpi(campo("RTI_CODIGO")->text());
    // A refused code goes back to the user with the focus on it, before anything in the row has
    // changed.
    if (!s.ok()) {
        Aviso(s.erro);
        campo("RTI_CODIGO")->setFocus();
        return;
    }
    it.setValue(QStringLiteral("RTI_CODIGO"), s.codigo);
    // The type goes to the row as well as to the member, because the redraw below reloads tipoIpi_
    // from the row.
    it.setValue(QStringLiteral("IT_RTIPITIPO"), s.tipo);
    tipoIpi_ = s.tipo;
    campo("RTI_DESCRICAO")->setText(s.descricao);
    // Without IPI both amounts are zeroed and locked. The focus then moves on to the ICMS
    // situation, since a disabled edit cannot take it.
    for (const char* c : {"IT_ALQIPI", "IT_VLRIPI"}) {
        if (s.semIpi())
            it.setValue(QLatin1String(c), Decimal());
        campo(c)->setEnabled(!s.semIpi());
    }
    mostrarLinha();
    campo("RTI_DESCRICAO")->setText(s.descricao);
    (s.semIpi() ? campo("RTC_CODIGO") : campo("IT_ALQIPI"))->setFocus();
}

void TfrmItensNotaEntrada::dbeICMSExit()
{
    db::DataSet& it = dm_.cdsItenNota;
    if (!it.isEditing())
        return;
    TelaItemEntrada tela;
    tela.produto = produto();
    tela.ufFornecedor = uf_;
    tela.situacaoIcms = campo("RTC_CODIGO")->text();
    const ResultadoValidacaoItem r = ValidarCampo(6, tela);
    if (!r.ok()) {
        Aviso(r.erro);
        // A refused situation must leave no trace in the row, so its register becomes null and the
        // type is forgotten. The typed code stays on the screen to be corrected.
        it.setValue(QStringLiteral("RTC_REGISTRO"), QVariant());
        tipoIcms_.clear();
        campo("RTC_DESCRICAO")->clear();
        campo("RTC_CODIGO")->setFocus();
        return;
    }
    it.setValue(QStringLiteral("RTC_REGISTRO"), r.registroIcms);
    registroIcms_ = r.registroIcms;
    tipoIcms_ = r.tipoIcms;
    // Types 2 and 3 are the ones without ICMS, the same rule as semIcms(), tested on the type just
    // received.
    const bool semIcms = tipoIcms_ == QLatin1String("2") || tipoIcms_ == QLatin1String("3");
    for (const char* c : {"IT_ALQICMS", "IT_VLRICMS"}) {
        if (semIcms)
            it.setValue(QLatin1String(c), Decimal());
        campo(c)->setEnabled(!semIcms);
    }
    dbrIPI->setEnabled(!semIcms);
    // From here the typed situation alone decides whether substitution applies, in place of the
    // answer the product lookup gave.
    substituicao_ = SituacaoIcmsComSubstituicao(campo("RTC_CODIGO")->text());
    habilitarSubstituicao(substituicao_);
    mostrarLinha();
    (semIcms ? static_cast<QWidget*>(BtnGravar) : static_cast<QWidget*>(dbrIPI))->setFocus();
}

void TfrmItensNotaEntrada::dbeDivisaoExit()
{
    const QString codigo = campo("DV_CODIGO")->text().trimmed();
    // Leaving the code blank is accepted here without a message; the division is looked at again
    // when the item is saved.
    if (codigo.isEmpty())
        return;
    const DivisaoItem d = ValidarDivisao(codigo);
    if (!d.ok()) {
        MessageService::information(configuracaoEmpresa().caption, d.erro);
        campo("DV_DESCRICAO")->clear();
        campo("DV_CODIGO")->clear();
        return;
    }
    campo("DV_DESCRICAO")->setText(d.descricao);
    // The number typed is itself the register, so "12" stores 12. It is also kept in the member,
    // from which gravarLinha writes it once more.
    registroDivisao_ = codigo.toInt();
    if (dm_.cdsItenNota.isEditing())
        dm_.cdsItenNota.setValue(QStringLiteral("DV_REGISTRO"), registroDivisao_);
}

void TfrmItensNotaEntrada::edtCENTROCUSTOExit()
{
    const QString codigo = CodigoCentroCustoDigitado(campo("CENTROCUSTO")->text());
    if (codigo.trimmed().isEmpty()) {
        campo("DE_DESCRICAO")->clear();
        return;
    }
    // The company comes from the invoice's header and not from the current configuration, so the
    // cost centre is searched where the invoice belongs.
    const QString empresa = dm_.cdsNotaEntrada.field(QStringLiteral("CECODEMP")).asString().trimmed();
    if (editando())
        dm_.cdsItenNota.setValue(QStringLiteral("CENTROCUSTO"), campo("CENTROCUSTO")->text().trimmed());
    // The register is written only for a department that exists in that company, so an unknown
    // code does not put an empty register in the row.
    if (editando() && ExisteDepartamentoConfigurador(codigo, empresa)) {
        registroCentro_ = RegistroDepartamentoConfigurador(codigo, empresa);
        dm_.cdsItenNota.setValue(QStringLiteral("DE_REGISTRO"), registroCentro_);
    }
    // Runs outside edit state too, because showEvent relies on it to describe the cost centre of
    // an item only being consulted.
    campo("DE_DESCRICAO")->setText(DescricaoDepartamentoConfigurador(codigo, empresa));
}

void TfrmItensNotaEntrada::edtCTACONTABILExit()
{
    if (!contabil_ || campo("CTACONTABIL")->text().trimmed().isEmpty())
        return;
    const ContaItem c = ValidarContaContabil(ReduzidoContaDigitada(campo("CTACONTABIL")->text()), grauConta_);
    // Edit and row take the account the check returned before its error is looked at, so the text
    // typed is replaced even when the account is refused.
    campo("CTACONTABIL")->setText(c.conta);
    campo("CTA_DESCRICAO")->setText(c.descricao);
    if (editando())
        dm_.cdsItenNota.setValue(QStringLiteral("CTACONTABIL"), c.conta);
    if (!c.ok()) {
        Aviso(c.erro);
        campo("CTACONTABIL")->setFocus();
    }
}

void TfrmItensNotaEntrada::dbeNf_devolucaoExit()
{
    const QString numero = campo("NF_DEV_NUMERO")->text().trimmed();
    if (numero.isEmpty() || !editando())
        return;
    // The series is compared in capitals, "a1" as "A1", and the item's product code is passed
    // along with the note's series and number.
    const NotaDevolucao d = LocalizarNotaDevolucao(campo("NF_DEV_SERIE")->text().trimmed().toUpper(), numero,
                                                   campo("IT_PRODUTO")->text().trimmed());
    if (!d.ok()) {
        MessageService::information(configuracaoEmpresa().caption, d.erro);
        campo("NF_DEV_NUMERO")->setFocus();
        return;
    }
    devolucao_ = d.registro;
    dm_.cdsItenNota.setValue(QStringLiteral("NF_DEVOLUCAO"), devolucao_);
}

// Works in two stages: amounts first, with the recalculation each column calls for, then the
// checks of the code edits. Outside edit state it does nothing, so moving through a consulted item
// changes no value.
void TfrmItensNotaEntrada::sair(QLineEdit* e)
{
    db::DataSet& it = dm_.cdsItenNota;
    const QString nome = e->objectName();
    if (!it.isEditing())
        return;
    // An amount is taken only when its text changed: the edit shows fewer
    // places than the row keeps.
    for (const char* c : kValoresItem) {
        if (nome != QLatin1String(c) || e->isReadOnly())
            continue;
        // With two places, a stored 33.333 shows as "33,33". Leaving it untouched compares equal
        // and the row keeps 33.333, where reading the text back would cut it to 33.33.
        if (e->text() != textoValor(nome, valor(it, c))) {
            const std::optional<Decimal> v = lerTextoValor(e->text());
            if (!v) {
                Aviso(QString::fromUtf8("'%1' não é um valor válido").arg(e->text()));
                e->setFocus();
                // Stops before any calculation, so the row keeps its last valid amount while the
                // user corrects the text.
                return;
            }
            it.setValue(nome, *v);
        }
    }
    // Taken after the typed amount reached the row; any earlier it would still be the subtotal of
    // the old values.
    const Decimal s = item_entrada::CalcularSubTotal(valores());
    if (nome == QLatin1String("IT_QUANTIDADE") || nome == QLatin1String("IT_VLRUNITARIO")) {
        TelaItemEntrada tela;
        tela.produto = produto();
        tela.complementar = dm_.cdsNotaEntrada.field(QStringLiteral("NF_COMPLEMENTAR")).asString() == QLatin1String("S");
        tela.ufFornecedor = uf_;
        tela.quantidadeDigitada = campo("IT_QUANTIDADE")->text();
        tela.quantidade = valor(it, "IT_QUANTIDADE");
        const ResultadoValidacaoItem r = ValidarCampo(3, tela);
        if (!r.ok()) {
            Aviso(r.erro);
            // The quantity is checked when either edit is left, so a refusal found on leaving the
            // unit value sends the user back to the quantity.
            campo("IT_QUANTIDADE")->setFocus();
            return;
        }
        recalcular(true, true);
        if (nome == QLatin1String("IT_VLRUNITARIO")) {
            // Read again because recalcular has just changed the row; values taken before it would
            // write the old base and total back.
            ValoresItemEntrada v = valores();
            item_entrada::SairAliquotaIpi(v, item_entrada::CalcularSubTotal(v), aliquotaAlterada_);
            aliquotaAlterada_ = false;
            mostrarValores(v);
        }
    } else if (nome == QLatin1String("IT_VLRUNITDESCONTADO") || nome == QLatin1String("IT_ALQIVA")) {
        recalcular(true, true);
        if (nome == QLatin1String("IT_ALQIVA")) {
            ValoresItemEntrada v = valores();
            item_entrada::SairAliquotaIpi(v, item_entrada::CalcularSubTotal(v), aliquotaAlterada_);
            mostrarValores(v);
        }
    } else if (nome == QLatin1String("IT_ALQSUBSICMS")) {
        // The substitution rate changes the total but not the ICMS base, so the base is not asked
        // for.
        recalcular(true, false);
    } else if (nome == QLatin1String("IT_ALQIPI")) {
        ValoresItemEntrada v = valores();
        item_entrada::SairAliquotaIpi(v, s, aliquotaAlterada_);
        aliquotaAlterada_ = false;
        mostrarValores(v);
    } else if (nome == QLatin1String("IT_ALQICMS")) {
        ValoresItemEntrada v = valores();
        item_entrada::SairAliquotaIcms(v, aliquotaAlterada_);
        aliquotaAlterada_ = false;
        mostrarValores(v);
    } else if (nome == QLatin1String("IT_VLRIPI")) {
        ValoresItemEntrada v = valores();
        // A typed IPI value is kept as it is and only the total follows it. Half-even rounding
        // sends a tie to the even cent: 10.125 becomes 10.12 and 10.135 becomes 10.14.
        v.total = roundedHalfEven(item_entrada::CalcularTotal(v, s), 2);
        mostrarValores(v);
    } else {
        // Each rate works out its own value from the subtotal. Only the rate columns are compared
        // below, so a value typed directly is not overwritten by this step.
        const std::pair<const char*, const char*> taxas[] = {{"IT_ALIQVLRISS", "IT_VALORISS"},
                                                             {"IT_ALQIRRF", "IT_VLRIRRF"},
                                                             {"IT_ALQINSS", "IT_VLRINSS"},
                                                             {"IT_ALQPIS", "IT_VLRPIS"},
                                                             {"IT_ALQCOFINS", "IT_VLRCOFINS"}};
        for (const auto& [aliquota, valorTaxa] : taxas)
            if (nome == QLatin1String(aliquota)) {
                it.setValue(QLatin1String(valorTaxa), item_entrada::CalcularValorTaxa(s, valor(it, aliquota)));
                mostrarLinha();
            }
    }
    // The result is not needed here: a refused code has already shown its message and taken the
    // focus back.
    if (nome == QLatin1String("IT_PRODUTO"))
        dbeCodProdutoExit();
    else if (nome == QLatin1String("RTI_CODIGO"))
        dbeSitIPIExit();
    else if (nome == QLatin1String("RTC_CODIGO"))
        dbeICMSExit();
    else if (nome == QLatin1String("DV_CODIGO"))
        dbeDivisaoExit();
    else if (nome == QLatin1String("CENTROCUSTO"))
        edtCENTROCUSTOExit();
    else if (nome == QLatin1String("CTACONTABIL"))
        edtCTACONTABILExit();
    else if (nome == QLatin1String("NF_DEV_NUMERO"))
        dbeNf_devolucaoExit();
    else if (nome == QLatin1String("IT_VLRRETIDA"))
        BtnGravar->setFocus();
}

bool TfrmItensNotaEntrada::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        if (auto* e = qobject_cast<QLineEdit*>(watched)) {
            // While FocusOut is delivered, Qt already reports the widget that receives the focus.
            // On the way to Cancelar or Sair the checks are skipped; otherwise an invalid field
            // would show its message and pull the focus back, keeping the user from giving up.
            QWidget* destino = QApplication::focusWidget();
            if (destino != BtnCancelar && destino != BtnSair)
                sair(e);
        }
    return QDialog::eventFilter(watched, event);
}

void TfrmItensNotaEntrada::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // substituicao_ is not stored in the row, so the product is looked up again to find it. This
    // has to come before habilitarTipo, which opens the substitution edits by it.
    if (editando())
        dbeCodProdutoExit();
    habilitarTipo();
    // mostrarLinha does not fill the cost centre's description, so it is fetched here.
    edtCENTROCUSTOExit();
}

void TfrmItensNotaEntrada::BtnGravarClick()
{
    db::DataSet& it = dm_.cdsItenNota;
    if (!editando())
        return;
    // The code may not have been checked since it was last typed. A refusal has already been
    // shown, so the save just stops.
    if (!dbeCodProdutoExit())
        return;
    TelaItemEntrada tela;
    tela.produto = produto();
    tela.complementar = dm_.cdsNotaEntrada.field(QStringLiteral("NF_COMPLEMENTAR")).asString() == QLatin1String("S");
    tela.ufFornecedor = uf_;
    tela.codigo = campo("IT_PRODUTO")->text();
    // Quantity and unit value go both as typed and as the row holds them, so the validation has
    // the text as well as the number.
    tela.quantidadeDigitada = campo("IT_QUANTIDADE")->text();
    tela.quantidade = valor(it, "IT_QUANTIDADE");
    tela.unitarioDigitado = campo("IT_VLRUNITARIO")->text();
    tela.unitario = valor(it, "IT_VLRUNITARIO");
    tela.situacaoIpi = campo("RTI_CODIGO")->text();
    tela.situacaoIcms = campo("RTC_CODIGO")->text();
    tela.divisao = campo("DV_CODIGO")->text();
    tela.registroDivisao = registroDivisao_;
    const ResultadoValidacaoItem r = ValidarItem(tela);
    if (!r.ok()) {
        Aviso(r.erro);
        // Ties the field named by the validation to its edit, so the user lands on what has to be
        // corrected. The row stays in edit state.
        const std::pair<CampoItemEntrada, const char*> focos[] = {
            {CampoItemEntrada::Codigo, "IT_PRODUTO"},         {CampoItemEntrada::Quantidade, "IT_QUANTIDADE"},
            {CampoItemEntrada::Unitario, "IT_VLRUNITARIO"},   {CampoItemEntrada::SituacaoIpi, "RTI_CODIGO"},
            {CampoItemEntrada::SituacaoIcms, "RTC_CODIGO"},   {CampoItemEntrada::Divisao, "DV_CODIGO"}};
        for (const auto& [f, nome] : focos)
            if (f == r.foco)
                campo(nome)->setFocus();
        return;
    }
    // Only products take the ICMS register found by the validation; for a service the row's column
    // is left alone.
    if (produto()) {
        it.setValue(QStringLiteral("RTC_REGISTRO"), r.registroIcms);
        campo("RTI_DESCRICAO")->setText(r.descricaoIpi);
    }
    // The order matters: the screen's choices go to the row first, the base is then recalculated,
    // and post comes after that, because recalcular does nothing once the row has left edit state.
    gravarLinha();
    recalcular(false, true);
    it.post();
    dm_.InsereOrdenadoPorValor(produto());
    accept();
}

// Completes the row with what the screen or the invoice's header holds, without posting it. The
// caller must have the row in edit state.
void TfrmItensNotaEntrada::gravarLinha()
{
    db::DataSet& it = dm_.cdsItenNota;
    it.setValue(QStringLiteral("IT_ESTOQUE"), QStringLiteral("S"));
    if (it.field(QStringLiteral("IT_VLRUNITDESCONTADO")).isNull())
        it.setValue(QStringLiteral("IT_VLRUNITDESCONTADO"), Decimal());
    // The link to the invoice is filled only when missing, so an item already linked keeps its
    // own.
    if (it.field(QStringLiteral("NO_REGISTRO")).isNull())
        it.setValue(QStringLiteral("NO_REGISTRO"), dm_.cdsNotaEntrada.value(QStringLiteral("NO_REGISTRO")));
    it.setValue(QStringLiteral("PR_TIPO"), produto() ? QStringLiteral("P") : QStringLiteral("S"));
    it.setValue(QStringLiteral("IT_USO_CONSUMO"), dbrIPI->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    it.setValue(QStringLiteral("IT_RETIDANF"), chkRetido->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    // A register of 0 means no division and is stored as null, not as a reference to a division
    // numbered 0.
    it.setValue(QStringLiteral("DV_REGISTRO"), registroDivisao_ > 0 ? QVariant(registroDivisao_) : QVariant());
    it.setValue(QStringLiteral("CENTROCUSTO"), campo("CENTROCUSTO")->text().trimmed());
    // Where the account is not taken, the column is not written, so whatever the row already had
    // in it remains.
    if (contabil_)
        it.setValue(QStringLiteral("CTACONTABIL"), campo("CTACONTABIL")->text().trimmed());
}

void TfrmItensNotaEntrada::BtnCancelarClick()
{
    // The row leaves edit state before the dialog ends, and the changes written to it field by
    // field are dropped with it.
    if (editando())
        dm_.cdsItenNota.cancel();
    HabilitarEdicao(false);
    reject();
}

void TfrmItensNotaEntrada::closeEvent(QCloseEvent* event)
{
    // Closing now would leave the data module's row half edited behind a window that is gone, so
    // the user has to choose Gravar or Cancelar first.
    if (editando()) {
        Aviso(QString::fromUtf8("Para sair, salve ou cancele a operação"));
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace kv::incoming
