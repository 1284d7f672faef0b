#include "finance/payables/forms/TFrmReciboAvulsoCPagar.h"

#include "ui/forms/CampoPesquisa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/StoredPictures.h"
#include "db/BrazilianNumber.h"
#include "finance/payables/forms/PrintFormFields.h"
#include "platform/MessageService.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::payables {

TFrmReciboAvulsoCPagar::TFrmReciboAvulsoCPagar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmReciboAvulsoCPagar"));
    setWindowTitle(QStringLiteral("Recibo Avulso"));
    auto* raiz = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    editValor = novoCampoTexto(this, "editValor", 18);
    editValor->setMaximumWidth(140);
    campos->addRow(QStringLiteral("&Valor:"), editValor);
    auto* fornecedor = new QHBoxLayout;
    EditFornecedor = novoCampoTexto(this, "EditFornecedor", 5);
    EditFornecedor->setFixedWidth(70);
    SpeedButtonCliente = new QToolButton(this);
    SpeedButtonCliente->setObjectName(QStringLiteral("SpeedButtonCliente"));
    SpeedButtonCliente->setText(QStringLiteral("Pesquisar"));
    SpeedButtonCliente->setToolTip(QString::fromUtf8("Localizar operação de cliente (F2)"));
    EditNomeFornecedor = novoCampoTexto(this, "EditNomeFornecedor", 40);
    fornecedor->addWidget(EditFornecedor);
    fornecedor->addWidget(SpeedButtonCliente);
    fornecedor->addWidget(EditNomeFornecedor, 1);
    campos->addRow(QStringLiteral("&Fornecedor"), fornecedor);
    EditCondicao = novoCampoTexto(this, "EditCondicao", 80);
    campos->addRow(QString::fromUtf8("Con&dições de Pagamento:"), EditCondicao);
    EditReferencia = novoCampoTexto(this, "EditReferencia", 80);
    campos->addRow(QStringLiteral("&Referente a:"), EditReferencia);
    SpEdVias = new QSpinBox(this);
    SpEdVias->setObjectName(QStringLiteral("SpEdVias"));
    SpEdVias->setRange(1, 100);
    SpEdVias->setMaximumWidth(70);
    campos->addRow(QStringLiteral("Vias:"), SpEdVias);
    EdNumero = novoCampoTexto(this, "EdNumero", 16);
    EdNumero->setMaximumWidth(160);
    campos->addRow(QString::fromUtf8("Número:"), EdNumero);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    MaEdEmissao = novoCampoData(this, QStringLiteral("MaEdEmissao"));
    MaEdEmissao->setText(hoje);
    MaEdPagamento = novoCampoData(this, QStringLiteral("MaEdPagamento"));
    MaEdPagamento->setText(hoje);
    campos->addRow(QString::fromUtf8("Data de Emissão:"), MaEdEmissao);
    campos->addRow(QStringLiteral("Data de Pagamento:"), MaEdPagamento);
    raiz->addLayout(campos);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo"), this);
    auto* lt = new QHBoxLayout(tipo);
    RbRecibo = new QRadioButton(QStringLiteral("Recibo"), tipo);
    RbRecibo->setObjectName(QStringLiteral("RbRecibo"));
    RbRecibo->setChecked(true);
    RbPromissoria = new QRadioButton(QString::fromUtf8("Nota Promissória"), tipo);
    RbPromissoria->setObjectName(QStringLiteral("RbPromissoria"));
    lt->addWidget(RbRecibo);
    lt->addWidget(RbPromissoria);
    lt->addStretch();
    raiz->addWidget(tipo);
    auto* botoes = new QHBoxLayout;
    CheckBoxVisualizar = new QCheckBox(QString::fromUtf8("Visualizar impressão"), this);
    CheckBoxVisualizar->setObjectName(QStringLiteral("CheckBoxVisualizar"));
    CheckBoxVisualizar->setChecked(true);
    botoes->addWidget(CheckBoxVisualizar);
    botoes->addStretch();
    BtnImprimir = novoBotao(this, QStringLiteral("&Imprimir"), "BtnImprimir");
    BtnSair = novoBotao(this, QStringLiteral("&Sair"), "BtnSair");
    for (QPushButton* b : {BtnImprimir, BtnSair})
        botoes->addWidget(b);
    raiz->addLayout(botoes);
    connect(SpeedButtonCliente, &QToolButton::clicked, this,
            &TFrmReciboAvulsoCPagar::SpeedButtonClienteClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmReciboAvulsoCPagar::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    aoF2(EditFornecedor, [this] { SpeedButtonClienteClick(); });
    enterComoTab(this);
    // Enter moves to the next field.
    ui::enterAvancaCampo(this);
}

bool TFrmReciboAvulsoCPagar::CarregarFornecedor(int cfcodigo)
{
    const std::optional<StandAloneReceipt::Fornecedor> f = StandAloneReceipt::fornecedor(cfcodigo);
    EditNomeFornecedor->setText(f ? f->razao : QString());
    EditFornecedor->setText(f ? f->reduzido : QString());
    endereco_ = f ? f->endereco : QString();
    cidade_ = f ? f->cidade : QString();
    return f.has_value();
}

void TFrmReciboAvulsoCPagar::SpeedButtonClienteClick()
{
    QString codigo, registro;
    ui::PesquisaFornecedor(QStringLiteral("TfrmCadFornecedor"), codigo, registro);
    if (registro.trimmed().isEmpty())
        return;
    if (!CarregarFornecedor(registro.toInt()))
        MessageService::information(kCaixaDosRecibos, QString::fromUtf8("Fornecedor não cadastrado"));
}

void TFrmReciboAvulsoCPagar::BtnImprimirClick()
{
    ultimo_.reset();
    StandAloneReceipt::Pedido p;
    p.reduzido = EditFornecedor->text().trimmed();
    p.nome = EditNomeFornecedor->text();
    const std::optional<QString> valor = db::BrazilianNumber::parse(editValor->text());
    try {
        p.valor = valor && !valor->isEmpty() ? Decimal::fromString(*valor) : Decimal();
    } catch (const std::exception&) {
        p.valor = Decimal();
    }
    p.condicao = EditCondicao->text().trimmed();
    p.referencia = EditReferencia->text();
    p.numero = EdNumero->text();
    p.emissao = dataDoCampo(MaEdEmissao);
    p.pagamento = dataDoCampo(MaEdPagamento);
    p.endereco = endereco_;
    p.cidade = cidade_;
    p.vias = SpEdVias->value();
    if (const auto recusa = StandAloneReceipt::verificar(p)) {
        MessageService::warning(kCaixaDosRecibos, recusa->texto);
        if (QWidget* w = findChild<QWidget*>(recusa->campo))
            w->setFocus();
        return;
    }
    if (!p.emissao.isValid() || !p.pagamento.isValid()) {
        QLineEdit* errado = p.emissao.isValid() ? MaEdPagamento : MaEdEmissao;
        MessageService::error(PegarNomeModulo(),
                              QString::fromUtf8("'%1' não é uma data válida.").arg(errado->text().trimmed()));
        return;
    }
    try {
        const StandAloneReceipt::Empresa e = StandAloneReceipt::empresa(configuracaoEmpresa().CECODEMP);
        if (RbPromissoria->isChecked()) {
            ultimo_ = StandAloneReceipt::promissoria(p, e, configuracaoGlobal().municipio);
        } else {
            QImage logo;
            try {
                CarregarLogoEmpresa(logo);
            } catch (...) {
                logo = {};
            }
            ultimo_ = StandAloneReceipt::recibo(p, e, configuracaoGlobal().municipio, logo);
        }
        if (CheckBoxVisualizar->isChecked())
            ui::TFrmQckrptPreview::MostrarRelatorio(*ultimo_);
        else
            ui::TFrmQckrptPreview(*ultimo_).imprimir();
    } catch (const std::exception& ex) {
        MessageService::information(kCaixaDosRecibos, QString::fromUtf8(ex.what()));
    }
}

}  // namespace kv::finance::payables
