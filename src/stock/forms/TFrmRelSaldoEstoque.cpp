/*
 * Gathers a date, group and product ranges, an optional currency index and display options, then
 * lays out the stock balance report and opens it in the preview. Leaving a start field normally
 * copies it to the matching end field, so a single code is the default range. The currency combo
 * and indices_ share positions, which is how filtro() turns the chosen description into a key.
 * Printing works from one filter, checks it, and does its data work inside protegido so that a
 * failure ends without output.
 */
#include "stock/forms/TFrmRelSaldoEstoque.h"
#include "stock/forms/RodapeRelatorio.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/StoredPictures.h"
#include "platform/MessageService.h"
#include "stock/CodigosEstoque.h"
#include "stock/ColunasProduto.h"
#include "stock/forms/CabecalhoEstoque.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kv::stock {

namespace {

const QString kLegendaSaldo = QStringLiteral("KvMarlo");

// Limits an edit to at most the given number of digits; 5 gives the pattern [0-9]{0,5}. The lower
// bound of zero matters: an empty field stays acceptable, and QLineEdit emits editingFinished on
// Enter or focus loss only for acceptable text. The validator is a child of the edit and is
// deleted with it.
void aceitarDigitos(QLineEdit* e, int digitos)
{
    e->setMaxLength(digitos);
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digitos)), e));
}

}  // namespace

TFrmRelSaldoEstoque::TFrmRelSaldoEstoque(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmRelSaldoEstoque"));
    setWindowTitle(QStringLiteral("Saldo de Estoque"));
    // Trimmed because it is compared exactly with "0", "1" and "5" below.
    tipo_ = configuracaoEmpresa().tipoCodigoCompras.trimmed();
    coluna_ = ColunaCodigoProduto(configuracaoEmpresa().campoCodigoCompras);
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Data"), this), 0, 0);
    MaDataI = novoCampoData(this, QStringLiteral("MaDataI"));
    mostrarData(MaDataI, QDate::currentDate());
    g->addWidget(MaDataI, 0, 1);
    // One search routine serves both group fields and picks the label by comparing the edit
    // pointer. It sets the description itself because setText does not emit editingFinished, so
    // the exit handler does not run at this point. An empty result leaves the field unchanged.
    const auto grupo = [this](QLineEdit* e) {
        QString c, r;
        ui::PesquisaGrupoProduto(QStringLiteral("TfrmCadGrupoProdutos"), c, configuracaoGlobal().codigo, r);
        if (!c.trimmed().isEmpty()) {
            e->setText(c.trimmed());
            (e == MaGr_Registro_ini ? St_grupo_ini : St_grupo_fim)->setText(DescricaoGrupo(CodigoGrupoDigitado(c)));
        }
    };
    // Works like the group search, but the description is looked up through coluna_, the
    // configured code column.
    const auto produto = [this](QLineEdit* e) {
        QString c, r;
        ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"), configuracaoGlobal().codigo,
                            QString(), r);
        if (!c.trimmed().isEmpty()) {
            e->setText(c.trimmed());
            (e == MaPR_Registro_ini ? StPR_Registro_ini : StPR_Registro_fim)
                ->setText(DescricaoProduto(coluna_, e->text()));
        }
    };
    CampoCodigo c = novoCampoCodigo(this, g, 1, QStringLiteral("Grupo Inicial"), QStringLiteral("MaGr_Registro_ini"),
                                    5, [grupo, this] { grupo(MaGr_Registro_ini); });
    MaGr_Registro_ini = c.edit;
    St_grupo_ini = c.nome;
    // c is reused for each row, so its edit and label must be copied to the members before the
    // next assignment overwrites them.
    c = novoCampoCodigo(this, g, 2, QStringLiteral("Grupo Final"), QStringLiteral("MaGr_Registro_fim"), 5,
                        [grupo, this] { grupo(MaGr_Registro_fim); });
    MaGr_Registro_fim = c.edit;
    St_grupo_fim = c.nome;
    c = novoCampoCodigo(this, g, 3, QStringLiteral("Produto Inicial"), QStringLiteral("MaPR_Registro_ini"), 13,
                        [produto, this] { produto(MaPR_Registro_ini); });
    MaPR_Registro_ini = c.edit;
    StPR_Registro_ini = c.nome;
    c = novoCampoCodigo(this, g, 4, QStringLiteral("Produto Final"), QStringLiteral("MaPR_Registro_fim"), 13,
                        [produto, this] { produto(MaPR_Registro_fim); });
    MaPR_Registro_fim = c.edit;
    StPR_Registro_fim = c.nome;
    for (QLineEdit* e : {MaGr_Registro_ini, MaGr_Registro_fim})
        aceitarDigitos(e, 5);
    // The product edits follow the purchases code kind.
    for (QLineEdit* e : {MaPR_Registro_ini, MaPR_Registro_fim}) {
        // Kinds "0" and "1" accept up to six digits and "5" up to thirteen. For other kinds the
        // field stays as novoCampoCodigo built it, with no digit filter added here.
        if (tipo_ == QLatin1String("0") || tipo_ == QLatin1String("1"))
            aceitarDigitos(e, 6);
        else if (tipo_ == QLatin1String("5"))
            aceitarDigitos(e, 13);
    }
    raiz->addLayout(g);

    CheckBox_MaiorZero = new QCheckBox(QStringLiteral("Saldo Maior que 0"), this);
    CheckBox_MaiorZero->setObjectName(QStringLiteral("CheckBox_MaiorZero"));
    raiz->addWidget(CheckBox_MaiorZero);
    auto* moeda = new QHBoxLayout;
    cbMoeda = new QCheckBox(QStringLiteral("Preços em outras moedas"), this);
    cbMoeda->setObjectName(QStringLiteral("cbMoeda"));
    coMoeda = new QComboBox(this);
    coMoeda->setObjectName(QStringLiteral("coMoeda"));
    coMoeda->setEnabled(false);
    // Each description and its key are added in the same step, so combo row i corresponds to
    // indices_[i]. Sorting or inserting in only one of them would make filtro() pick the wrong
    // index.
    protegido([this] {
        for (const auto& [chave, descricao] : indicesEconomicos()) {
            coMoeda->addItem(descricao);
            indices_ << chave;
        }
    });
    // A combo box selects its first item when it is filled, so the selection is removed to make
    // the user choose a currency explicitly.
    coMoeda->setCurrentIndex(-1);
    moeda->addWidget(cbMoeda);
    moeda->addWidget(coMoeda, 1);
    raiz->addLayout(moeda);
    auto* ordem = new QGroupBox(QStringLiteral("Por:"), this);
    auto* ol = new QHBoxLayout(ordem);
    rbCodigo = new QRadioButton(QStringLiteral("Código"), ordem);
    rbCodigo->setObjectName(QStringLiteral("RadioGroup1_0"));
    rbDescricao = new QRadioButton(QStringLiteral("Descrição"), ordem);
    rbDescricao->setObjectName(QStringLiteral("RadioGroup1_1"));
    rbCodigo->setChecked(true);
    ol->addWidget(rbCodigo);
    ol->addWidget(rbDescricao);
    raiz->addWidget(ordem);
    ckbReais = new QCheckBox(QStringLiteral("Valores em R$"), this);
    ckbReais->setObjectName(QStringLiteral("ckbReais"));
    ckbReais->setChecked(true);
    raiz->addWidget(ckbReais);
    const RodapeRelatorio rodape = novoRodapeRelatorio(this, raiz);
    impressora = rodape.impressora;
    BitBtnImprimir = rodape.imprimir;
    BitBtnSair = rodape.sair;

    connect(MaGr_Registro_ini, &QLineEdit::editingFinished, this, &TFrmRelSaldoEstoque::MaGr_Registro_iniExit);
    connect(MaGr_Registro_fim, &QLineEdit::editingFinished, this, &TFrmRelSaldoEstoque::MaGr_Registro_fimExit);
    connect(MaPR_Registro_ini, &QLineEdit::editingFinished, this, &TFrmRelSaldoEstoque::MaPR_Registro_iniExit);
    connect(MaPR_Registro_fim, &QLineEdit::editingFinished, this, &TFrmRelSaldoEstoque::MaPR_Registro_fimExit);
    // textEdited fires for typing but not for setText. The old description disappears as soon as
    // the code is changed by hand, while the codes written by the exit handlers keep theirs.
    connect(MaPR_Registro_ini, &QLineEdit::textEdited, StPR_Registro_ini, &QLabel::clear);
    connect(MaPR_Registro_fim, &QLineEdit::textEdited, StPR_Registro_fim, &QLabel::clear);
    connect(cbMoeda, &QCheckBox::toggled, this, &TFrmRelSaldoEstoque::cbMoedaClick);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFrmRelSaldoEstoque::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QDialog::close);
    ui::enterAvancaCampo(this);
}

// Copies the start group and its description over the end group, replacing whatever was there.
// Typing 3 gives the range 3 to 3, and an end of 7 has to be entered afterwards. An empty start
// leaves the end as it is.
void TFrmRelSaldoEstoque::MaGr_Registro_iniExit()
{
    if (MaGr_Registro_ini->text().trimmed().isEmpty())
        return;
    St_grupo_ini->setText(DescricaoGrupo(CodigoGrupoDigitado(MaGr_Registro_ini->text())));
    MaGr_Registro_fim->setText(MaGr_Registro_ini->text());
    St_grupo_fim->setText(St_grupo_ini->text());
}

void TFrmRelSaldoEstoque::MaGr_Registro_fimExit()
{
    if (!MaGr_Registro_fim->text().trimmed().isEmpty())
        St_grupo_fim->setText(DescricaoGrupo(CodigoGrupoDigitado(MaGr_Registro_fim->text())));
}

// The code is normalised by codigoProdutoSaldo first, because the description lookup and the copy
// to the end field both use the rewritten text. As with groups, an end product entered earlier is
// overwritten.
void TFrmRelSaldoEstoque::MaPR_Registro_iniExit()
{
    if (MaPR_Registro_ini->text().trimmed().isEmpty())
        return;
    MaPR_Registro_ini->setText(codigoProdutoSaldo(tipo_, MaPR_Registro_ini->text()));
    StPR_Registro_ini->setText(DescricaoProduto(coluna_, MaPR_Registro_ini->text()));
    MaPR_Registro_fim->setText(MaPR_Registro_ini->text());
    StPR_Registro_fim->setText(StPR_Registro_ini->text());
}

// Normalises the end code in the same way as the start, so both limits reach the filter in the
// same form. The start is not touched.
void TFrmRelSaldoEstoque::MaPR_Registro_fimExit()
{
    if (MaPR_Registro_fim->text().trimmed().isEmpty())
        return;
    MaPR_Registro_fim->setText(codigoProdutoSaldo(tipo_, MaPR_Registro_fim->text()));
    StPR_Registro_fim->setText(DescricaoProduto(coluna_, MaPR_Registro_fim->text()));
}

// Clears the choice in both directions, so ticking the box again does not bring back the previous
// currency.
void TFrmRelSaldoEstoque::cbMoedaClick()
{
    coMoeda->setCurrentIndex(-1);
    coMoeda->setEnabled(cbMoeda->isChecked());
}

FiltroSaldoEstoque TFrmRelSaldoEstoque::filtro() const
{
    FiltroSaldoEstoque f;
    f.data = dataDigitada(MaDataI);
    f.grupoInicial = MaGr_Registro_ini->text();
    f.grupoFinal = MaGr_Registro_fim->text();
    f.produtoInicial = MaPR_Registro_ini->text();
    f.produtoFinal = MaPR_Registro_fim->text();
    f.maiorQueZero = CheckBox_MaiorZero->isChecked();
    f.porDescricao = rbDescricao->isChecked();
    f.emReais = ckbReais->isChecked();
    f.outraMoeda = cbMoeda->isChecked();
    const int i = coMoeda->currentIndex();
    // The index is filled in only when the combo is enabled and has a selected row within
    // indices_. Otherwise indice keeps its default, and BitBtnImprimirClick treats 0 as no
    // currency chosen.
    if (coMoeda->isEnabled() && i >= 0 && i < indices_.size()) {
        f.indice = indices_.at(i);
        f.indiceDescricao = coMoeda->currentText();
    }
    // The dialog has no company field; the balance is for the company in the global configuration.
    f.empresa = configuracaoGlobal().codigo;
    f.coluna = coluna_;
    return f;
}

bool TFrmRelSaldoEstoque::BitBtnImprimirClick()
{
    // The filter is taken once and used for the checks, the rate, the data source and the report,
    // so they all work from the same values.
    const FiltroSaldoEstoque f = filtro();
    if (f.outraMoeda && f.indice == 0) {
        MessageService::warning(kLegendaSaldo, QStringLiteral("Selecione uma moeda."));
        coMoeda->setFocus();
        return false;
    }
    if (!f.data.isValid()) {
        MessageService::information(kLegendaSaldo, QStringLiteral("Favor informar uma data."));
        MaDataI->setFocus();
        return false;
    }
    // Declared outside the lambda, which fills it by reference; it is used only after protegido
    // reports success.
    std::shared_ptr<ui::ReportStream> paginas;
    const bool feito = protegido([&] {
        // Without another currency the rate is 1, and no index is looked up.
        const Decimal taxa = f.outraMoeda ? taxaDoIndice(f.indice) : Decimal(1);
        // The products are read as the pages are laid out.
        std::shared_ptr<ui::ReportDataSource> fonte = fonteSaldoEstoqueAntigo(f, taxa);
        QImage logo;
        // The logo is optional: if loading it throws, the report continues with a null image
        // instead of failing as a whole.
        try {
            CarregarLogoEmpresa(logo);
        } catch (...) {
            logo = QImage();
        }
        const QString usuario = users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
        paginas = std::make_shared<ui::ReportStream>(relatorioSaldoEstoqueAntigo(f, std::move(fonte), usuario, logo));
    });
    if (!feito)
        return false;
    // This report always opens in the preview.
    impressora->CBPreview->setChecked(true);
    return impressora->entregar(paginas);
}

}  // namespace kv::stock
