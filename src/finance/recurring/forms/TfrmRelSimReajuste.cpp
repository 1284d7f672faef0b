#include "finance/recurring/forms/TfrmRelSimReajuste.h"

#include "db/DatabaseError.h"
#include "finance/recurring/ReadjustmentSimulationReport.h"
#include "finance/recurring/RecurringRuleError.h"
#include "finance/recurring/forms/ClientRangeEdits.h"
#include "platform/MessageService.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::finance::recurring {

TfrmRelSimReajuste::TfrmRelSimReajuste(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRelSimReajuste"));
    setWindowTitle(QString::fromUtf8("Relatório de Simulação de Reajuste"));
    auto* raiz = new QVBoxLayout(this);
    auto* filtro = new QGroupBox(QString::fromUtf8(" Simulação de Reajuste "), this);
    raiz->addWidget(filtro);
    auto* g = new QGridLayout(filtro);
    const int linha = campos.montar(filtro, g, 0, QString::fromUtf8("(%) Simulação de Reajuste"));
    clientes = new ClientRangeEdits(filtro, g, linha);
    clientes->saindo = [this] { return QApplication::focusWidget() == BtnSair; };
    impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Propriedades"));
    raiz->addWidget(impressora);
    auto* rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    rodape->addStretch();
    BtnImprimir = ui::namedButton(this, "BtnImprimir", QStringLiteral("&Imprimir"));
    BtnSair = ui::namedButton(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addWidget(BtnImprimir);
    rodape->addWidget(BtnSair);
    connect(BtnImprimir, &QPushButton::clicked, this, &TfrmRelSimReajuste::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmRelSimReajuste::BtnImprimirClick()
{
    std::shared_ptr<ui::ReportStream> paginas;
    try {
        paginas = std::make_shared<ui::ReportStream>(ReadjustmentSimulationReport::montar(
            campos.pedido(clientes->inicial(), clientes->final()), ReadjustmentSimulationReport::cabecalhoAtual()));
    } catch (const RecurringRuleError& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), e.message());
        campos.EdPercentual->setFocus();
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), e.message());
        return;
    }
    impressora->entregar(paginas);
}

}  // namespace kv::finance::recurring
