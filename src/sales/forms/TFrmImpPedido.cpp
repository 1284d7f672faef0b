#include "sales/forms/TFrmImpPedido.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/TConfigurarImpressora.h"
#include "common/TextPrinter.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/TextPrintStream.h"
#include "platform/gui/ModalRunner.h"
#include "sales/OrderReads.h"
#include "sales/OrderTextPrint.h"
#include "sales/OrderValues.h"
#include "sales/forms/TfmPrintPedidoVendas.h"
#include "ui/forms/TfgaShowP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kv::sales {

namespace {

std::function<void(const QString&, int)>& textPreview()
{
    static std::function<void(const QString&, int)> f;
    return f;
}

}  // namespace

void TFrmImpPedido::setTextPreview(std::function<void(const QString&, int)> preview)
{
    textPreview() = std::move(preview);
}

TFrmImpPedido::TFrmImpPedido(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmImpPedido"));
    setWindowTitle(QStringLiteral("Impressão de Pedido"));
    auto* v = new QVBoxLayout(this);

    auto* imp = new QGroupBox(QStringLiteral(" Configuração da Impressora "), this);
    auto* gi = new QGridLayout(imp);
    CBprinter = new QComboBox(imp);
    STtipo = new QLabel(imp);
    STonde = new QLabel(imp);
    SpEdVias = new QSpinBox(imp);
    SpEdVias->setRange(1, 99);
    SpEdVias->setValue(1);
    CBPreview = new QCheckBox(QStringLiteral("Visualizar Impressão"), imp);
    CBPreview->setChecked(true);
    gi->addWidget(CBprinter, 0, 0, 1, 4);
    gi->addWidget(new QLabel(QStringLiteral("Tipo .:"), imp), 1, 0);
    gi->addWidget(STtipo, 1, 1, 1, 3);
    gi->addWidget(new QLabel(QStringLiteral("Onde .:"), imp), 2, 0);
    gi->addWidget(STonde, 2, 1, 1, 3);
    gi->addWidget(new QLabel(QStringLiteral("No. de Vias .: "), imp), 3, 0);
    gi->addWidget(SpEdVias, 3, 1);
    gi->addWidget(CBPreview, 3, 2, 1, 2);
    v->addWidget(imp);

    auto* ped = new QGroupBox(QStringLiteral("Pedido"), this);
    auto* gp = new QGridLayout(ped);
    CoOrdem = new QComboBox(ped);
    CoOrdem->addItems({QStringLiteral("Nº do Pedido"), QStringLiteral("Data de Emissão"), QStringLiteral("Data de Previsão")});
    const QString empresa = configuracaoEmpresa().CECODEMP;
    const QString ultimo = QString::number(ultimoNumeroPedido(empresa));
    edtINicial = new QLineEdit(ultimo, ped);
    edtFinal = new QLineEdit(ultimo, ped);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    MaskEdit1 = new QLineEdit(hoje, ped);
    MaskEdit2 = new QLineEdit(hoje, ped);
    for (QLineEdit* e : {MaskEdit1, MaskEdit2})
        e->setInputMask(QStringLiteral("99/99/9999"));
    gp->addWidget(CoOrdem, 0, 0, 1, 2);
    gp->addWidget(new QLabel(QStringLiteral("Inicial"), ped), 1, 0);
    gp->addWidget(new QLabel(QStringLiteral("Final"), ped), 1, 1);
    gp->addWidget(edtINicial, 2, 0);
    gp->addWidget(edtFinal, 2, 1);
    gp->addWidget(MaskEdit1, 3, 0);
    gp->addWidget(MaskEdit2, 3, 1);
    v->addWidget(ped);

    auto* modo = new QGroupBox(QStringLiteral("Impressão"), this);
    auto* hm = new QHBoxLayout(modo);
    rbGrafico = new QRadioButton(QStringLiteral("Grafico"), modo);
    rbTexto = new QRadioButton(QStringLiteral("Texto"), modo);
    rbGrafico->setChecked(true);
    hm->addWidget(rbGrafico);
    hm->addWidget(rbTexto);
    v->addWidget(modo);

    auto* botoes = new QHBoxLayout;
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    botoes->addWidget(sair);
    v->addLayout(botoes);

    connect(btnImprimir, &QPushButton::clicked, this, &TFrmImpPedido::Imprimir);
    connect(sair, &QPushButton::clicked, this, &QDialog::close);
    connect(CoOrdem, &QComboBox::currentIndexChanged, this, &TFrmImpPedido::ordemMudou);

    CBprinter->addItems(PrinterQueues::names());
    const QString atual = PrinterQueues::chosen().isEmpty() ? PrinterQueues::systemDefault() : PrinterQueues::chosen();
    CBprinter->setCurrentText(atual);
    connect(CBprinter, &QComboBox::currentTextChanged, this, &TFrmImpPedido::impressoraMudou);
    impressoraMudou();
    ordemMudou();
}

void TFrmImpPedido::ordemMudou()
{
    const bool numero = CoOrdem->currentIndex() == 0;
    edtINicial->setVisible(numero);
    edtFinal->setVisible(numero);
    MaskEdit1->setVisible(!numero);
    MaskEdit2->setVisible(!numero);
}

void TFrmImpPedido::impressoraMudou()
{
    const QString fila = CBprinter->currentText();
    if (!fila.isEmpty())
        PrinterQueues::choose(fila);  // the program's printer only
    const QString uri = fila.isEmpty() ? QString() : PrinterQueues::deviceUri(fila);
    STtipo->setText(QLatin1Char(' ') + fila);
    STonde->setText(QLatin1Char(' ') + uri);
}

void TFrmImpPedido::Imprimir()
{
    OrderPrintRange r;
    r.ordem = OrderPrintRange::Ordem(CoOrdem->currentIndex());
    r.numeroInicial = edtINicial->text();
    r.numeroFinal = edtFinal->text();
    r.dataInicial = MaskEdit1->text();
    r.dataFinal = MaskEdit2->text();
    r.empresa = configuracaoEmpresa().CECODEMP;
    const QString legenda = configuracaoEmpresa().caption;
    if (const auto erro = erroDoIntervalo(r)) {
        MessageService::error(legenda, *erro);
        return;
    }
    try {
        const QList<int> pedidos = pedidosDoIntervalo(r);
        if (rbGrafico->isChecked()) {
            if (pedidos.isEmpty())
                return;
            const OrderPrintRequest q = pedidoParaImpressao(pedidos.first());
            TfmPrintPedidoVendas options(this);
            options.applyRequest(q);
            ModalRunner::exec(options);
            return;
        }
        TConfigurarImpressora config;
        config.Carregar();
        const bool arquivo = CBPreview->isChecked() || config.Tipo.trimmed() != QLatin1String("1");
        TextPrintStream stream;
        QString destino;
        if (!AbrirImpressora(stream, destino, arquivo ? 2 : 1, 0))
            return;
        imprimirPedidosTexto(stream, pedidos, SpEdVias->value(), LinhasPorPagina());
        stream.close();
        if (arquivo) {
            if (textPreview())
                textPreview()(destino, 0);
            else
                ui::VisualizarImpressao(destino, 0);
        }
    } catch (const PrintError& e) {
        // No printer configured, or a port that is not there: said as such.
        MessageService::error(legenda, QString::fromUtf8(e.what()));
    } catch (const std::exception&) {
        MessageService::error(legenda, QStringLiteral("Problemas na Impressão."));
    }
}

}  // namespace kv::sales
