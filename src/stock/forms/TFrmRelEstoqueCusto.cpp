/*
 * Asks for a date, a product, a company and options, and produces the stock balance report with
 * average cost in one of three layouts. The product is held as a key in produto_, found when the
 * field is left and reset to 0 when the text is edited, so that a key does not outlive its code.
 * Printing builds the filter, reads the products, and the groups where the layout needs them, and
 * hands the pages to the printer box. Lookup and report reading run through protegido, whose
 * result tells the print handler whether to go on.
 */
#include "stock/forms/TFrmRelEstoqueCusto.h"
#include "stock/forms/RodapeRelatorio.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/MessageService.h"
#include "stock/ColunasProduto.h"
#include "stock/RelatorioSaldoEstoque.h"
#include "stock/forms/CabecalhoEstoque.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/LoggedUser.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::stock {

namespace {

const QString kLegendaCusto = QStringLiteral("KvMarlo");

}  // namespace

TFrmRelEstoqueCusto::TFrmRelEstoqueCusto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmRelEstoqueCusto"));
    setWindowTitle(QStringLiteral("Relatório Saldo Estoque com Custo Médio"));
    tipo_ = configuracaoEmpresa().tipoCodigoCompras.trimmed();
    coluna_ = ColunaCodigoProduto(configuracaoEmpresa().campoCodigoCompras);
    auto* raiz = new QVBoxLayout(this);
    auto* selecao = new QGroupBox(QStringLiteral(" Seleção "), this);
    auto* g = new QGridLayout(selecao);
    g->addWidget(new QLabel(QStringLiteral("Data"), selecao), 0, 0);
    maData = novoCampoData(selecao, QStringLiteral("maData"));
    mostrarData(maData, QDate::currentDate());
    g->addWidget(maData, 0, 1);
    // The variable c is reused for the company field, so the product's edit and label must be
    // taken from it before that. The search sets the text by program, which does not emit
    // editingFinished; without the explicit maProdutoExit call produto_ would not follow the
    // chosen code.
    CampoCodigo c = novoCampoCodigo(selecao, g, 1, QStringLiteral("Produto"), QStringLiteral("maProduto"), 13, [this] {
        QString codigo, r;
        ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), codigo, QStringLiteral("P"),
                            configuracaoGlobal().codigo, QString(), r);
        if (!codigo.trimmed().isEmpty()) {
            maProduto->setText(codigo.trimmed());
            maProdutoExit();
        }
    });
    maProduto = c.edit;
    stProduto = c.nome;
    stProduto->setObjectName(QStringLiteral("stProduto"));
    c = novoCampoCodigo(selecao, g, 2, QStringLiteral("Empresa"), QStringLiteral("maEmpresa"), 4, [this] {
        QString codigo, r;
        ui::PesquisaEmpresa(QString(), codigo, r);
        if (!codigo.trimmed().isEmpty())
            maEmpresa->setText(codigo.trimmed());
    });
    maEmpresa = c.edit;
    maEmpresa->setText(configuracaoGlobal().codigo);
    raiz->addWidget(selecao);
    auto* opcoes = new QHBoxLayout;
    ckbAgrupado = new QCheckBox(QStringLiteral("Agrupado"), this);
    ckbAgrupado->setObjectName(QStringLiteral("ckbAgrupado"));
    auto* ordem = new QGroupBox(QStringLiteral("Ordenação"), this);
    auto* ol = new QVBoxLayout(ordem);
    rbCodigo = new QRadioButton(QStringLiteral("&Código"), ordem);
    rbCodigo->setObjectName(QStringLiteral("rgOrdenacao_0"));
    rbDescricao = new QRadioButton(QStringLiteral("&Descrição"), ordem);
    rbDescricao->setObjectName(QStringLiteral("rgOrdenacao_1"));
    rbCodigo->setChecked(true);
    ol->addWidget(rbCodigo);
    ol->addWidget(rbDescricao);
    CheckBox_MaiorZero = new QCheckBox(QStringLiteral("Saldo Maior que 0"), this);
    CheckBox_MaiorZero->setObjectName(QStringLiteral("CheckBox_MaiorZero"));
    CheckBox1 = new QCheckBox(QStringLiteral("Inventário"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto* marcas = new QVBoxLayout;
    for (QCheckBox* b : {ckbAgrupado, CheckBox_MaiorZero, CheckBox1})
        marcas->addWidget(b);
    opcoes->addLayout(marcas);
    opcoes->addWidget(ordem);
    raiz->addLayout(opcoes);
    const RodapeRelatorio rodape = novoRodapeRelatorio(this, raiz);
    impressora = rodape.impressora;
    BitBtnImprimir = rodape.imprimir;
    BitBtnSair = rodape.sair;

    connect(maProduto, &QLineEdit::editingFinished, this, &TFrmRelEstoqueCusto::maProdutoExit);
    // textEdited fires for typing but not for setText, so the code that maProdutoExit writes back
    // does not reset the key.
    connect(maProduto, &QLineEdit::textEdited, this, [this] {
        produto_ = 0;
        stProduto->clear();
    });
    connect(maEmpresa, &QLineEdit::editingFinished, this, &TFrmRelEstoqueCusto::maEmpresaExit);
    connect(ckbAgrupado, &QCheckBox::toggled, this, &TFrmRelEstoqueCusto::ckbAgrupadoClick);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFrmRelEstoqueCusto::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QDialog::close);
    ui::enterAvancaCampo(this);
}

// Clears key and label before anything else, so an empty field, an unknown code or a failed lookup
// all end with 0 and no description. The lookup uses the code as codigoProdutoSaldo has rewritten
// it, not as typed.
void TFrmRelEstoqueCusto::maProdutoExit()
{
    produto_ = 0;
    stProduto->clear();
    if (maProduto->text().trimmed().isEmpty())
        return;
    maProduto->setText(codigoProdutoSaldo(tipo_, maProduto->text()));
    protegido([this] {
        if (const auto p = produtoDoCodigo(coluna_, maProduto->text())) {
            produto_ = p->first;
            stProduto->setText(p->second);
        }
    });
}

// Pads a numeric company code to four characters, "7" becoming "0007"; empty or non-numeric text
// stays as typed.
void TFrmRelEstoqueCusto::maEmpresaExit()
{
    const QString t = maEmpresa->text().trimmed();
    bool numero = false;
    t.toInt(&numero);
    if (numero)
        maEmpresa->setText(t.rightJustified(4, QLatin1Char('0')));
}

// Ticking drops the chosen product, and unticking does not bring it back. clear() does not emit
// textEdited, so the key and the label are reset here as well.
void TFrmRelEstoqueCusto::ckbAgrupadoClick()
{
    if (!ckbAgrupado->isChecked())
        return;
    maProduto->clear();
    produto_ = 0;
    stProduto->clear();
}

// The product goes in as its key, so a code without a match gives 0, just like an empty field. The
// date may be invalid, which the caller has to test before using the filter. The logged user's
// companies travel along with the one typed.
FiltroEstoqueCusto TFrmRelEstoqueCusto::filtro() const
{
    FiltroEstoqueCusto f;
    f.data = dataDigitada(maData);
    f.produto = produto_;
    f.empresa = maEmpresa->text().trimmed();
    const auto empresas = users::loggedUser().empresas();
    f.todasEmpresas = empresas.todas;
    f.empresasDoUsuario = empresas.codigos;
    f.porDescricao = rbDescricao->isChecked();
    f.maiorQueZero = CheckBox_MaiorZero->isChecked();
    f.coluna = coluna_;
    return f;
}

bool TFrmRelEstoqueCusto::BitBtnImprimirClick()
{
    const FiltroEstoqueCusto f = filtro();
    if (!f.data.isValid()) {
        MessageService::warning(kLegendaCusto, QStringLiteral("Favor informar uma data."));
        maData->setFocus();
        return false;
    }
    // Replaces the clipboard's text before the protected read starts, so this happens even when
    // that read fails or finds nothing.
    QApplication::clipboard()->setText(sqlEstoqueCusto(f));
    // Both are set from inside the lambda: vazio separates a read without products from a failed
    // one, and paginas stays null unless a report was built.
    std::shared_ptr<ui::ReportStream> paginas;
    bool vazio = false;
    const bool feito = protegido([&] {
        const QList<ProdutoEstoqueCusto> produtos = produtosEstoqueCusto(f);
        if (produtos.isEmpty()) {
            vazio = true;
            return;
        }
        // The inventory box wins over the grouped one: with both ticked the layout is
        // EstoqueINventario. Groups are read for these two layouts, while the plain one gets an
        // empty list and spares that read.
        const LayoutEstoqueCusto layout = CheckBox1->isChecked()    ? LayoutEstoqueCusto::EstoqueINventario
                                          : ckbAgrupado->isChecked() ? LayoutEstoqueCusto::EstoqueCustoAgrupado
                                                                     : LayoutEstoqueCusto::EstoqueCusto;
        const QList<GrupoEstoqueCusto> grupos =
            layout == LayoutEstoqueCusto::EstoqueCusto ? QList<GrupoEstoqueCusto>() : gruposEstoqueCusto(f);
        const QString usuario = users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
        paginas = std::make_shared<ui::ReportStream>(relatorioEstoqueCusto(
            layout, produtos, grupos, usuario, maData->text().trimmed(), filtroEstoqueCusto(f)));
    });
    // Has to come before the delivery: after a failed read vazio is still false and a null paginas
    // would go to the printer box.
    if (!feito)
        return false;
    if (vazio) {
        MessageService::information(kLegendaCusto, QString::fromUtf8("Produto sem movimentação."));
        return false;
    }
    return impressora->entregar(paginas);
}

}  // namespace kv::stock
