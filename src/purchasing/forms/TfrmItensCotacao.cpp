/*
 * Edits one quotation item on a private copy, edicao_, and writes it back through the reference
 * item_ only on saving, so the caller's item must outlive the dialog. The product reaches the copy
 * from a code through ProdutoExit or from an approval through tomarAprovacao, and mostrarProduto
 * redraws it. The amounts typed stay in the text fields until GravarClick reads them; recalcular
 * reads them into a throwaway copy just to show the total. A non-zero RQ_NUMERO marks an item of a
 * requisition, which changes the search, the warnings and how the type is chosen.
 */
#include "purchasing/forms/TfrmItensCotacao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "common/ProductCodes.h"
#include "purchasing/ColunaCodigoCompras.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/ProdutosCotacao.h"
#include "purchasing/forms/CamposCompras.h"
#include "ui/NumberMask.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kv::purchasing {

namespace {

const QString kMascaraItemCotacao = QStringLiteral("#,###,##0.00");

QString valorItem(const Decimal& d)
{
    return ui::formatNumber(d, kMascaraItemCotacao);
}

}  // namespace

TfrmItensCotacao::TfrmItensCotacao(ItemCotacao& item, int coRegistro, const QString& empresa, QWidget* parent)
    : QDialog(parent), item_(item), edicao_(item), coRegistro_(coRegistro), empresa_(empresa)
{
    setObjectName(QStringLiteral("frmItensCotacao"));
    setWindowTitle(QString::fromUtf8("Itens da Cotação"));
    auto* raiz = new QVBoxLayout(this);
    auto* tipo = new QHBoxLayout;
    RbProduto = new QRadioButton(QStringLiteral("Produto"), this);
    RbServico = new QRadioButton(QString::fromUtf8("Serviço"), this);
    RbProduto->setObjectName(QStringLiteral("RbProduto"));
    RbServico->setObjectName(QStringLiteral("RbServico"));
    tipo->addWidget(new QLabel(QStringLiteral(" Tipo "), this));
    tipo->addWidget(RbProduto);
    tipo->addWidget(RbServico);
    tipo->addStretch();
    raiz->addLayout(tipo);
    auto* campos = new QFormLayout;
    EdRequisicao = campoCompras(this, "EdRequisicao", 90, true);
    CbAplicacao = new QComboBox(this);
    CbAplicacao->setObjectName(QStringLiteral("CbAplicacao"));
    CbAplicacao->addItems({QStringLiteral("Consumo"), QString::fromUtf8("Revenda Matéria Prima")});
    EdProduto = campoCompras(this, "EdProduto", 140);
    EdDescProduto = campoCompras(this, "EdDescProduto", 0, true);
    EdUnidade = campoCompras(this, "EdUnidade", 50, true);
    EdQtde = campoCompras(this, "EdQtde", 120);
    EdUnitario = campoCompras(this, "EdUnitario", 120);
    EdDesconto = campoCompras(this, "EdDesconto", 120);
    EdAliqIpi = campoCompras(this, "EdAliqIpi", 120);
    EdTotal = campoCompras(this, "EdTotal", 120, true);
    MeObs = new QPlainTextEdit(this);
    MeObs->setObjectName(QStringLiteral("MeObs"));
    MeObs->setMaximumHeight(60);
    LbProduto = new QLabel(QStringLiteral("Produto"), this);
    campos->addRow(QString::fromUtf8("Requisição"), EdRequisicao);
    campos->addRow(QString::fromUtf8("Aplicação do Produto"), CbAplicacao);
    auto* produto = new QHBoxLayout;
    produto->addWidget(EdProduto);
    produto->addWidget(EdDescProduto, 1);
    campos->addRow(LbProduto, produto);
    campos->addRow(QStringLiteral("Und"), EdUnidade);
    campos->addRow(QStringLiteral("Qtde"), EdQtde);
    campos->addRow(QStringLiteral("Valor Unit."), EdUnitario);
    campos->addRow(QStringLiteral("% Desconto"), EdDesconto);
    campos->addRow(QStringLiteral("Aliq. IPI"), EdAliqIpi);
    campos->addRow(QStringLiteral("Total"), EdTotal);
    campos->addRow(QStringLiteral("Obs"), MeObs);
    raiz->addLayout(campos);
    auto* botoes = new QHBoxLayout;
    BtnGravar = botaoCompras(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = botaoCompras(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    botoes->addStretch();
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    (item.PR_TIPO == QLatin1String("S") ? RbServico : RbProduto)->setChecked(true);
    // The toggled handler is connected further down, after the fields are filled, so the label has
    // to be set by hand here.
    LbProduto->setText(item.PR_TIPO == QLatin1String("S") ? QString::fromUtf8("Serviço")
                                                          : QStringLiteral("Produto"));
    EdRequisicao->setText(item.RQ_NUMERO ? StrZero(item.RQ_NUMERO, 6) : QString());
    // An empty application counts as "C" and selects the first entry; other values select the
    // second. GravarClick maps the index back to "C" or "R", so an item that came in empty is
    // saved as "C".
    CbAplicacao->setCurrentIndex(item.IT_APLICPRD == QLatin1String("C") || item.IT_APLICPRD.isEmpty() ? 0
                                                                                                      : 1);
    EdProduto->setText(item.CHAVE);
    EdDescProduto->setText(item.PR_DESCRICAO);
    EdUnidade->setText(item.PR_UNDVENDA);
    EdQtde->setText(valorItem(item.IT_QTDE));
    EdUnitario->setText(valorItem(item.IT_VLRUNIT));
    EdDesconto->setText(valorItem(item.IT_VLRDESC));
    EdAliqIpi->setText(valorItem(item.IT_ALIQ));
    MeObs->setPlainText(item.IT_OBS);
    // An item of a requisition orders the quantity approved.
    EdQtde->setEnabled(!(item.RQ_NUMERO != 0 && item.PR_REGISTRO != 0));
    // Needs the four amount fields filled, since the total is worked out from their text.
    recalcular();

    // The two radio buttons share a parent and so exclude each other: listening to RbServico alone
    // catches a switch in either direction.
    connect(RbServico, &QRadioButton::toggled, this, [this](bool servico) {
        edicao_.PR_TIPO = servico ? QStringLiteral("S") : QStringLiteral("P");
        LbProduto->setText(servico ? QString::fromUtf8("Serviço") : QStringLiteral("Produto"));
    });
    connect(EdProduto, &QLineEdit::editingFinished, this, [this] { ProdutoExit(); });
    for (QLineEdit* e : {EdQtde, EdUnitario, EdDesconto, EdAliqIpi})
        connect(e, &QLineEdit::editingFinished, this, &TfrmItensCotacao::recalcular);
    ui::adicionarPesquisa(EdProduto, QStringLiteral("SbProduto"), [this] { PesquisarClick(); });
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmItensCotacao::GravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    ui::enterAvancaCampo(this);
}

// An empty code is accepted here so that the user can leave the field; GravarClick is what refuses
// to save without a product. On success the product data goes into edicao_ and is redrawn, and the
// amounts are left alone.
bool TfrmItensCotacao::ProdutoExit()
{
    const QString codigo = EdProduto->text().trimmed();
    if (codigo.isEmpty()) {
        edicao_.PR_REGISTRO = 0;
        EdDescProduto->clear();
        EdUnidade->clear();
        return true;
    }
    const std::optional<ProdutoItemCotacao> p = ProdutoPorCodigoCotacao(codigo);
    if (!p) {
        // An item of a requisition keeps the unknown code on screen, while one typed by hand has
        // the field cleared.
        if (edicao_.RQ_NUMERO != 0) {
            Aviso(QString::fromUtf8("Não existe este produto nesta requisição!!!"));
        } else {
            Aviso(QString::fromUtf8("O Produto informado é inválida!"));
            EdProduto->clear();
        }
        // Zero means that no product is settled, which makes GravarClick look the code up again
        // before it saves.
        edicao_.PR_REGISTRO = 0;
        EdDescProduto->clear();
        EdUnidade->clear();
        return false;
    }
    edicao_.PR_REGISTRO = p->PR_REGISTRO;
    edicao_.CHAVE = codigo;
    edicao_.PR_DESCRICAO = p->PR_DESCRICAO;
    edicao_.PR_UNDVENDA = p->PR_UNDVENDA;
    // An item typed by hand keeps the type chosen with the radio buttons; one of a requisition
    // follows the product, unless the product has no type.
    if (edicao_.RQ_NUMERO != 0 && !p->PR_TIPO.isEmpty())
        edicao_.PR_TIPO = p->PR_TIPO;
    mostrarProduto();
    return true;
}

void TfrmItensCotacao::mostrarProduto()
{
    const bool servico = edicao_.PR_TIPO == QLatin1String("S");
    {
        // Without the blocker, a change of RbServico would run the toggled handler and write
        // PR_TIPO back while it is being displayed. The label is set below because the handler
        // stays silent.
        const QSignalBlocker bloqueio(RbServico);
        (servico ? RbServico : RbProduto)->setChecked(true);
    }
    LbProduto->setText(servico ? QString::fromUtf8("Serviço") : QStringLiteral("Produto"));
    EdProduto->setText(edicao_.CHAVE);
    EdDescProduto->setText(edicao_.PR_DESCRICAO);
    EdUnidade->setText(edicao_.PR_UNDVENDA);
}

// Returns false with the item untouched when the approval is not found. Otherwise the product, the
// requisition keys and the quantity are replaced together, while price, discount and IPI stay as
// typed.
bool TfrmItensCotacao::tomarAprovacao(int iaRegistro)
{
    const std::optional<AprovacaoItemCotacao> a = AprovacaoParaCotacao(iaRegistro);
    if (!a)
        return false;
    edicao_.IA_REGISTRO = iaRegistro;
    edicao_.PR_REGISTRO = a->produto.PR_REGISTRO;
    edicao_.RQ_REGISTRO = a->RQ_REGISTRO;
    edicao_.IT_ITEM = a->IT_ITEM;
    edicao_.IT_QTDE = QuatroCasas(a->IA_QUANTIDADE);
    // A product without a type is taken as "P", so the type is not left empty.
    edicao_.PR_TIPO = a->produto.PR_TIPO.isEmpty() ? QStringLiteral("P") : a->produto.PR_TIPO;
    edicao_.CHAVE = a->produto.chave;
    edicao_.PR_DESCRICAO = a->produto.PR_DESCRICAO;
    edicao_.PR_UNDVENDA = a->produto.PR_UNDVENDA;
    mostrarProduto();
    EdQtde->setText(valorItem(edicao_.IT_QTDE));
    // The quantity now belongs to the approval, so it can no longer be typed.
    EdQtde->setEnabled(false);
    // Setting the text from code does not emit editingFinished, so the total has to be refreshed
    // explicitly.
    recalcular();
    return true;
}

void TfrmItensCotacao::PesquisarClick()
{
    QString codigo, registro;
    if (edicao_.RQ_NUMERO != 0) {
        QString escolhido;
        ui::PesquisaItemAprovadoCotacao(QString(), escolhido, edicao_.RQ_NUMERO, empresa_,
                                        QString::number(coRegistro_), registro);
        // The approval key is the number after the first dash: "ABC-57" gives 57. A text without a
        // dash, such as the empty one, or with something other than a number after it gives 0, and
        // the item stays as it was.
        const qsizetype traco = escolhido.indexOf(u'-');
        const int aprovacao = traco < 0 ? 0 : escolhido.mid(traco + 1).trimmed().toInt();
        if (aprovacao != 0)
            tomarAprovacao(aprovacao);
        return;
    }
    // The product search goes by the configured company, whereas the approval search above uses
    // the quotation's own.
    const QString empresa = configuracaoEmpresa().CECODEMP;
    if (edicao_.PR_TIPO == QLatin1String("S"))
        ui::PesquisaServico(QString(), codigo, edicao_.PR_TIPO, registro);
    else
        ui::PesquisaProduto(QString(), codigo, edicao_.PR_TIPO, empresa, QString(), registro);
    codigo = codigo.trimmed();
    if (codigo.isEmpty() || kv::ProdutoInativo(empresa, edicao_.PR_TIPO, codigo, colunaCodigoCompras()))
        return;
    EdProduto->setText(codigo);
    // Called directly because setText does not count as leaving the field.
    ProdutoExit();
}

// The amounts are assigned one at a time, so a failure halfway leaves the earlier ones already
// changed in destino. Pass a copy that can be dropped, as GravarClick does.
bool TfrmItensCotacao::lerValores(ItemCotacao& destino)
{
    try {
        destino.IT_QTDE = lerValorCampo(EdQtde->text(), QStringLiteral("Qtde"));
        destino.IT_VLRUNIT = lerValorCampo(EdUnitario->text(), QStringLiteral("Valor Unit."));
        destino.IT_VLRDESC = lerValorCampo(EdDesconto->text(), QStringLiteral("% Desconto"));
        destino.IT_ALIQ = lerValorCampo(EdAliqIpi->text(), QStringLiteral("Aliq. IPI"));
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        return false;
    }
    return true;
}

// Works on a copy so that showing a total never alters edicao_. When an amount cannot be read, the
// previous total stays on screen without a warning, because this also runs each time an amount
// field is left.
void TfrmItensCotacao::recalcular()
{
    ItemCotacao i = edicao_;
    try {
        i.IT_QTDE = lerValorCampo(EdQtde->text(), QString());
        i.IT_VLRUNIT = lerValorCampo(EdUnitario->text(), QString());
        i.IT_VLRDESC = lerValorCampo(EdDesconto->text(), QString());
        i.IT_ALIQ = lerValorCampo(EdAliqIpi->text(), QString());
    } catch (const EntradaInvalida&) {
        return;  // the save names the field
    }
    EdTotal->setText(valorItem(i.valores().total));
}

void TfrmItensCotacao::GravarClick()
{
    // A product already settled is not looked up again; only a zero PR_REGISTRO calls ProdutoExit,
    // which gives its own warning. The text is tested once more inside because ProdutoExit may
    // have cleared it.
    if (EdProduto->text().trimmed().isEmpty() || (edicao_.PR_REGISTRO == 0 && !ProdutoExit())) {
        if (EdProduto->text().trimmed().isEmpty())
            Aviso(QStringLiteral("O Produto deve ser informado!"));
        EdProduto->setFocus();
        return;
    }
    // A second copy, so that an unreadable amount leaves edicao_ as it was and the dialog open.
    ItemCotacao i = edicao_;
    if (!lerValores(i))
        return;
    i.IT_APLICPRD = CbAplicacao->currentIndex() == 0 ? QStringLiteral("C") : QStringLiteral("R");
    i.IT_OBS = MeObs->toPlainText();
    // Has to follow lerValores, so that the calculation uses the amounts just read.
    i.Calcular();
    // The only write to the caller's item. It comes before accept(), so the new values are there
    // when the dialog returns.
    item_ = i;
    accept();
}

}  // namespace kv::purchasing
