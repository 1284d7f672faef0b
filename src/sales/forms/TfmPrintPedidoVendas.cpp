#include "sales/forms/TfmPrintPedidoVendas.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/StoredPictures.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "sales/OrderPrintLayout.h"
#include "sales/OrderPrintOptions.h"
#include "sales/RentalContract.h"
#include "sales/RentalPrint.h"
#include "sales/forms/CurrentCompany.h"
#include "ui/PrintedDocumentClient.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TfgaShowP.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::sales {

namespace {

std::function<void(const ui::ReportDocument&)>& preview()
{
    static std::function<void(const ui::ReportDocument&)> f;
    return f;
}
std::function<void(const QString&)>& viewer()
{
    static std::function<void(const QString&)> f;
    return f;
}
QString& pastaModelos()
{
    static QString p;
    return p;
}

void mostrarDocumento(const ui::ReportDocument& doc)
{
    if (preview())
        preview()(doc);
    else
        ui::TFrmQckrptPreview::MostrarRelatorio(doc);
}

// The contract as the template lays it out, in the text preview's rich
// view, justified; the user prints it from there.
void mostrarContrato(const QString& rtf)
{
    if (viewer()) {
        viewer()(rtf);
        return;
    }
    ui::TfgaShowP p(QString(), 0);
    if (!p.carregarRtf(rtf))
        return;
    p.JustificarTexto();
    ModalRunner::exec(p);
}

}  // namespace

void TfmPrintPedidoVendas::setPreview(std::function<void(const ui::ReportDocument&)> f)
{
    preview() = std::move(f);
}
void TfmPrintPedidoVendas::setContractViewer(std::function<void(const QString&)> f)
{
    viewer() = std::move(f);
}
void TfmPrintPedidoVendas::setPastaModelos(const QString& pasta)
{
    pastaModelos() = pasta;
}

TfmPrintPedidoVendas::TfmPrintPedidoVendas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmPrintPedidoVendas"));
    setWindowTitle(QStringLiteral("Impressão de Pedido de Vendas"));
    auto* v = new QVBoxLayout(this);

    auto* resumo = new QGroupBox(QStringLiteral("Resumo de Pedido de Vendas"), this);
    auto* g = new QGridLayout(resumo);
    g->addWidget(new QLabel(QStringLiteral("Valor Total do Pedido"), resumo), 0, 0);
    total_ = new QLineEdit(QStringLiteral("0,00"), resumo);
    total_->setReadOnly(true);
    total_->setAlignment(Qt::AlignRight);
    g->addWidget(total_, 0, 1);
    v->addWidget(resumo);

    auto* tipos = new QGroupBox(QStringLiteral("Tipo de Impressão"), this);
    auto* gt = new QGridLayout(tipos);
    tipo_ = new QButtonGroup(this);
    const char* const nomes[] = {"Relatório (01) - Com Linhas Separadoras entre os Itens",
                                 "Relatório (02) - Com Complemento do Produto.",
                                 "Relatorio (03) - Locação de Equipamentos",
                                 "Relatorio (04) - Contrato de Locação de Equipamentos"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(nomes[i]), tipos);
        tipo_->addButton(r, i);
        gt->addWidget(r, i / 2, i % 2);
    }
    v->addWidget(tipos);

    auto* valores = new QGroupBox(QStringLiteral("Imprime Valores"), this);
    auto* hv = new QHBoxLayout(valores);
    totais_ = new QCheckBox(QStringLiteral("Totais"), valores);
    unitario_ = new QCheckBox(QStringLiteral("Unitário"), valores);
    hv->addWidget(totais_);
    hv->addWidget(unitario_);
    hv->addStretch();
    v->addWidget(valores);

    painelObs_ = new QGroupBox(QStringLiteral(" Observação do cliente  "), this);
    auto* vo = new QVBoxLayout(painelObs_);
    obs_ = new QPlainTextEdit(painelObs_);
    obs_->setReadOnly(true);
    vo->addWidget(obs_);
    painelObs_->setEnabled(false);
    painelObs_->setVisible(false);
    v->addWidget(painelObs_, 1);

    auto* msg = new QGroupBox(QStringLiteral(" Mensagem a ser impressa no pedido  "), this);
    auto* vm = new QVBoxLayout(msg);
    mensagem_ = new QPlainTextEdit(msg);
    mensagem_->setReadOnly(true);
    mensagem_->setMaximumHeight(70);
    vm->addWidget(mensagem_);
    v->addWidget(msg);

    auto* botoes = new QHBoxLayout;
    imprimir_ = new QPushButton(QStringLiteral("&Imprimir"), this);
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addStretch();
    botoes->addWidget(imprimir_);
    botoes->addWidget(sair);
    v->addLayout(botoes);
    connect(imprimir_, &QPushButton::clicked, this, &TfmPrintPedidoVendas::Imprimir);
    connect(sair, &QPushButton::clicked, this, &QDialog::close);

    resize(560, 270);
}

void TfmPrintPedidoVendas::applyRequest(const Request& r)
{
    ReduzidoCliente = r.reduzidoCliente;
    CodigoCliente = r.codigoCliente;
    NumeroPedido = r.numeroPedido;
    EmpresaPedido = r.empresaPedido;
    if (!r.valorTotal.isEmpty())
        definirValorTotal(r.valorTotal);
    definirMensagem(r.mensagem);
}

void TfmPrintPedidoVendas::definirValorTotal(const QString& texto)
{
    total_->setText(texto);
}

void TfmPrintPedidoVendas::definirMensagem(const QStringList& linhas)
{
    mensagem_->setPlainText(linhas.join(QLatin1Char('\n')).left(280));
}

int TfmPrintPedidoVendas::tipoImpressao() const
{
    return tipo_->checkedId() < 0 ? 0 : tipo_->checkedId();
}

void TfmPrintPedidoVendas::definirTipoImpressao(int tipo)
{
    if (auto* b = tipo_->button(tipo))
        b->setChecked(true);
}

void TfmPrintPedidoVendas::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (mostrado_)
        return;
    mostrado_ = true;
    if (const auto linhas = observacoesDoCliente(CodigoCliente)) {
        resize(width(), 500);
        obs_->setPlainText(linhas->join(QLatin1Char('\n')));
        painelObs_->setVisible(true);
    }
    const OrderPrintChoices c = lerEscolhasImpressao();
    definirTipoImpressao(c.tipo);
    totais_->setChecked(c.totais);
    unitario_->setChecked(c.unitario);
}

void TfmPrintPedidoVendas::Imprimir()
{
    ui::clienteDoDocumentoImpresso() = CodigoCliente;
    try {
        const int tipo = tipoImpressao();
        if (tipo == 3) {
            const QString pasta =
                pastaModelos().isEmpty() ? QCoreApplication::applicationDirPath() : pastaModelos();
            const QString contrato = gerarContrato(pasta, NumeroPedido, EmpresaPedido);
            if (!contrato.isEmpty())
                mostrarContrato(contrato);
            return;
        }
        OrderPrintSettings s;
        s.pedidoInicial = s.pedidoFinal = NumeroPedido;
        s.empresa = EmpresaPedido;
        s.imprimirTotais = totais_->isChecked();
        s.imprimirUnitario = unitario_->isChecked();
        s.comComplemento = tipo == 1;
        s.logo = codigoEmpresa("CO_PVLOGO") == QLatin1String("S");
        s.fone = codigoEmpresa("CO_PVFONE") == QLatin1String("S");
        s.cnpj = codigoEmpresa("CO_PVCNPJ") == QLatin1String("S");
        s.tituloPedido = codigoEmpresa("CO_TITPED");
        s.tituloOrcamento = codigoEmpresa("CO_TITORC");
        if (s.logo) {
            try {
                CarregarLogoEmpresa(s.imagemLogo);
            } catch (...) {
                s.imagemLogo = QImage();  // a logo that cannot be loaded is left out
            }
        }
        mostrarDocumento(tipo == 2 ? imprimirLocacao(s) : imprimirPedidoGrafico(s));
    } catch (const std::exception& e) {
        MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
    }
}

void TfmPrintPedidoVendas::closeEvent(QCloseEvent* event)
{
    gravarEscolhasImpressao({tipoImpressao(), totais_->isChecked(), unitario_->isChecked()});
    QDialog::closeEvent(event);
}

}  // namespace kv::sales
