/*
 * Asks for the filter of the bank cash flow and prints the resulting report. The filter box holds
 * the inputs and validates them; the print handler copies its result into a BankCashFlowFilter,
 * lets BankCashFlow calculate and lay out the document, and hands that to the printer box. The
 * handler may first change the initial date in the box, so the filter is read after that step.
 */
#include "finance/reports/forms/TFrmSelFluxoCaixa.h"

#include "db/DatabaseError.h"
#include "finance/reports/BankCashFlow.h"
#include "finance/reports/CashFlowReport.h"
#include "finance/reports/forms/CashFlowFilterBox.h"
#include "platform/MessageService.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::finance::reports {

TFrmSelFluxoCaixa::TFrmSelFluxoCaixa(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmSelFluxoCaixa"));
    setWindowTitle(QStringLiteral("Fluxo de Caixa"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    filtro = new CashFlowFilterBox(CashFlowFilterBox::Variante::Bancos, this);
    raiz->addWidget(filtro);
    impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Propriedades"));
    impressora->CBPreview->setText(QString::fromUtf8("Visualizar Impressão"));
    raiz->addWidget(impressora);
    auto* botoes = new QHBoxLayout;
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    botoes->addStretch();
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(BtnSair);
    raiz->addLayout(botoes);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmSelFluxoCaixa::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
}

void TFrmSelFluxoCaixa::BtnImprimirClick()
{
    const QString legenda = QStringLiteral("KvMarlo");
    try {
        if (filtro->ListBox_Empresa->count() == 0)
            filtro->todasEmpresas();
        const QDate inicio = dataDoTextoFluxo(filtro->MaDataI->text());
        // On a Monday start the user may pull in the weekend just before it: Monday the 10th
        // offers Saturday the 8th and Sunday the 9th. An invalid date skips the question and is
        // left to filtro() below.
        if (inicio.isValid() && inicio.dayOfWeek() == Qt::Monday) {
            const QString sabado = inicio.addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
            const QString domingo = inicio.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
            // A Yes writes the Saturday into the field itself, so both the filter and the printed
            // header pick it up. A second print then starts on a Saturday and does not ask again.
            if (MessageService::question(
                    legenda, QString::fromUtf8("Desejá incluir os títulos de ") + QLatin1Char('\n') + sabado +
                                 QString::fromUtf8(" - Sábado ") + QLatin1Char('\n') + domingo +
                                 QStringLiteral(" - Domingo ?")) == MessageButton::Yes)
                filtro->MaDataI->setText(sabado);
        }
        // An empty result ends the print with nothing calculated.
        const std::optional<CashFlowFilter> f = filtro->filtro(legenda);
        if (!f)
            return;
        BankCashFlowFilter b;
        b.data = f->data;
        b.situacao = f->situacao;
        b.inicial = f->inicial;
        b.final = f->final;
        b.empresas = f->empresas;
        // The accounts are not part of CashFlowFilter, so they are taken from the box separately.
        b.contas = filtro->codigosContas();
        const CashFlowPrintHeader atual = cabecalhoFluxoAtual();
        BankCashFlow::Cabecalho c;
        c.empresa = atual.empresa;
        c.usuario = atual.usuario;
        c.logo = atual.logo;
        // The header prints the period as the fields show it, including a start moved to Saturday,
        // while the calculation uses the dates in b.
        c.inicial = filtro->MaDataI->text();
        c.final = filtro->MaDataF->text();
        c.ordem = CashFlowCodes::textoData(b.data);
        c.situacao = CashFlowCodes::textoSituacao(b.situacao);
        impressora->entregar(BankCashFlow::imprimir(BankCashFlow::calcular(b), c));
    } catch (const db::DatabaseError& e) {
        MessageService::information(legenda, e.message());
    }
}

}  // namespace kv::finance::reports
