/*
 * Builds the parameter dialog of the income statement and turns its fields into one report. The
 * constructor lays out and wires the widgets; the supplier's key lives in fornecedor_, apart from
 * the text of the edit, and is refreshed when that field is left. Printing copies the choices into
 * a filter and a header, has IncomeStatement fetch detailed or summary rows, and passes the built
 * document to the preview. ultimo_ keeps that document after the run and stays empty when a check
 * or the query fails or no row is found.
 */
#include "finance/payables/forms/TfrmRelDemoRendimentos.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/StoredPictures.h"
#include "finance/payables/PayableTitleLookups.h"
#include "finance/payables/TfrmRelDemoRendimentosPrint.h"
#include "finance/payables/forms/PrintFormFields.h"
#include "platform/MessageService.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::payables {

TfrmRelDemoRendimentos::TfrmRelDemoRendimentos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRelDemoRendimentos"));
    setWindowTitle(QStringLiteral("Demonstrativo de Rendimentos"));
    // Closing or rejecting the dialog also deletes it, so it must be created with new and its
    // fields must not be read after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);

    // Radio buttons exclude each other among the children of one parent: the two group boxes keep
    // the date choice independent of the report type.
    auto* selecao = new QGroupBox(QString::fromUtf8("Seleção por data: "), this);
    auto* ls = new QHBoxLayout(selecao);
    RbEmissao = new QRadioButton(QString::fromUtf8("Emissão"), selecao);
    RbEmissao->setObjectName(QStringLiteral("RbEmissao"));
    RbVencimento = new QRadioButton(QStringLiteral("Vencimento"), selecao);
    RbVencimento->setObjectName(QStringLiteral("RbVencimento"));
    RbApuracao = new QRadioButton(QString::fromUtf8("Apuração"), selecao);
    RbApuracao->setObjectName(QStringLiteral("RbApuracao"));
    RbEmissao->setChecked(true);
    for (QRadioButton* b : {RbEmissao, RbVencimento, RbApuracao})
        ls->addWidget(b);
    ls->addStretch();
    raiz->addWidget(selecao);

    auto* campos = new QFormLayout;
    MaDataInicial = novoCampoData(this, QStringLiteral("MaDataInicial"));
    MaDataFinal = novoCampoData(this, QStringLiteral("MaDataFinal"));
    campos->addRow(QStringLiteral("Data Inicial"), MaDataInicial);
    campos->addRow(QStringLiteral("Data Final"), MaDataFinal);
    EdCodReceita = new QLineEdit(this);
    EdCodReceita->setObjectName(QStringLiteral("EdCodReceita"));
    EdCodReceita->setMaxLength(4);
    EdCodReceita->setMaximumWidth(60);
    // Accepts none to four digits, so an empty or short code such as 17 passes and reaches the
    // filter as typed.
    EdCodReceita->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), EdCodReceita));
    campos->addRow(QString::fromUtf8("Cód. Receita"), EdCodReceita);
    const CampoFornecedor fornecedor =
        novoCampoFornecedor(this, "EdFornecedor", "SpFornecedor", "LbFornecedor");
    EdFornecedor = fornecedor.codigo;
    SpFornecedor = fornecedor.pesquisa;
    LbFornecedor = fornecedor.nome;
    campos->addRow(QStringLiteral("Fornecedor"), fornecedor.linha);
    raiz->addLayout(campos);

    auto* tipo = new QGroupBox(QStringLiteral(" Tipo"), this);
    auto* lt = new QHBoxLayout(tipo);
    RbSintetico = new QRadioButton(QString::fromUtf8("Sintético"), tipo);
    RbSintetico->setObjectName(QStringLiteral("RbSintetico"));
    RbAnalitico = new QRadioButton(QString::fromUtf8("Analítico"), tipo);
    RbAnalitico->setObjectName(QStringLiteral("RbAnalitico"));
    // Checked before the signals are wired, so RbAnaliticoClick doesn't run here; the revenue code
    // starts enabled, which already suits this type.
    RbSintetico->setChecked(true);
    lt->addWidget(RbSintetico);
    lt->addWidget(RbAnalitico);
    lt->addStretch();
    raiz->addWidget(tipo);

    auto* botoes = new QHBoxLayout;
    ChBoVisualiza = new QCheckBox(QString::fromUtf8("Visualizar Impressão"), this);
    ChBoVisualiza->setObjectName(QStringLiteral("ChBoVisualiza"));
    ChBoVisualiza->setChecked(true);  // the report always opens in the preview
    botoes->addWidget(ChBoVisualiza);
    botoes->addStretch();
    BtnImprimir = novoBotao(this, QStringLiteral("&Imprimir"), "BtnImprimir");
    BtnSair = novoBotao(this, QStringLiteral("&Sair"), "BtnSair");
    for (QPushButton* b : {BtnImprimir, BtnSair})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    connect(BtnImprimir, &QPushButton::clicked, this, &TfrmRelDemoRendimentos::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpFornecedor, &QToolButton::clicked, this, &TfrmRelDemoRendimentos::SpFornecedorClick);
    connect(EdFornecedor, &QLineEdit::editingFinished, this, &TfrmRelDemoRendimentos::EdFornecedorExit);
    // toggled also fires when RbSintetico takes the check away, which is what enables the revenue
    // code again.
    connect(RbAnalitico, &QRadioButton::toggled, this, &TfrmRelDemoRendimentos::RbAnaliticoClick);
    aoF2(EdFornecedor, [this] { SpFornecedorClick(); });
    enterComoTab(this);
}

// The revenue code belongs to the summary alone. Choosing the detailed type erases and disables
// it; going back enables it empty, without the earlier code.
void TfrmRelDemoRendimentos::RbAnaliticoClick()
{
    if (RbAnalitico->isChecked())
        EdCodReceita->clear();
    EdCodReceita->setEnabled(!RbAnalitico->isChecked());
}

void TfrmRelDemoRendimentos::SpFornecedorClick()
{
    // The search covers the supplier registries of the user's companies.
    users::loggedUser().dados().SetEmpresaFornecedor(true);
    QString codigo, registro;
    ui::PesquisaFornecedorReduzido(QStringLiteral("TfrmCadFornecedor"), codigo, QString(), registro);
    // A search that gives no code leaves the current supplier and its key as they were.
    if (codigo.trimmed().isEmpty())
        return;
    EdFornecedor->setText(codigo.trimmed());
    // setText doesn't emit editingFinished, so the exit is run by hand; without it fornecedor_
    // would still hold the previous supplier.
    EdFornecedorExit();
}

void TfrmRelDemoRendimentos::EdFornecedorExit()
{
    // On the way to "Sair" the lookup is skipped, so a half-typed code can't hold up leaving the
    // dialog.
    if (QApplication::focusWidget() == BtnSair)
        return;
    fornecedor_ = sairDoFornecedor({EdFornecedor, SpFornecedor, LbFornecedor, nullptr}, BtnSair);
}

void TfrmRelDemoRendimentos::BtnImprimirClick()
{
    // Dropped first, so a run that returns early doesn't leave the previous report in
    // ultimoRelatorio().
    ultimo_.reset();
    IncomeStatement::Filtro f;
    f.inicial = dataDoCampo(MaDataInicial);
    if (!f.inicial.isValid()) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8("Data Inicial inválida."));
        MaDataInicial->setFocus();
        return;
    }
    f.final = dataDoCampo(MaDataFinal);
    if (!f.final.isValid()) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8("Data Final inválida."));
        MaDataFinal->setFocus();
        return;
    }
    // Emissão is the fallback of the chain, matching the button checked at the start.
    f.data = RbApuracao->isChecked()     ? IncomeStatement::Data::Apuracao
             : RbVencimento->isChecked() ? IncomeStatement::Data::Vencimento
                                         : IncomeStatement::Data::Emissao;
    f.codigo = RbAnalitico->isChecked() ? QString() : EdCodReceita->text().trimmed();
    // The key found when the supplier field was last left, not the text now in the edit.
    f.fornecedor = fornecedor_;
    f.empresa = configuracaoEmpresa().CECODEMP;
    TfrmRelDemoRendimentosPrint::Cabecalho c;
    c.usuario = PayableTitleLookups::nomeUsuario(users::loggedUser().id());
    c.periodo = MaDataInicial->text() + QStringLiteral(" a ") + MaDataFinal->text();
    c.tomador = configuracaoEmpresa().EM_RAZAO;
    c.cnpj = configuracaoEmpresa().EM_CNPJ;
    // The logo is optional: whatever loading it throws, the header goes on with an empty one and
    // the report is still made.
    try {
        CarregarLogoEmpresa(c.logo);
    } catch (...) {
        c.logo = {};
    }
    try {
        if (RbAnalitico->isChecked()) {
            const QList<IncomeStatement::Documento> linhas = IncomeStatement::analitico(f);
            // With no rows ultimo_ stays unset, which is how the check below tells "nothing found"
            // from a failed query, already reported and returned from.
            if (!linhas.isEmpty())
                ultimo_ = TfrmRelDemoRendimentosPrint::analitico(linhas, c);
        } else {
            const QList<IncomeStatement::Resumo> linhas = IncomeStatement::sintetico(f);
            if (!linhas.isEmpty())
                ultimo_ = TfrmRelDemoRendimentosPrint::sintetico(linhas, c);
        }
    } catch (const std::exception& e) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8(e.what()));
        return;
    }
    if (!ultimo_) {
        MessageService::warning(PegarNomeModulo(),
                                QString::fromUtf8("Não foi encontrado movimento com a seleção informada"));
        return;
    }
    ui::TFrmQckrptPreview::MostrarRelatorio(*ultimo_);
}

}  // namespace kv::finance::payables
