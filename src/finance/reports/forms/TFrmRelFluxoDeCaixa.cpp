/*
 * Prints the cash flow from the choices in the filter box, without showing the rows on screen. The
 * print button runs one fixed sequence: complete the companies, offer the weekend, read the
 * filter, build the header, run the report, deliver it. The first two steps alter the filter box
 * itself, so they must stay ahead of the reading. A failure at any step, or a run without data,
 * ends the sequence and leaves the window open for another try.
 */
#include "finance/reports/forms/TFrmRelFluxoDeCaixa.h"

#include "common/CodigoExecucao.h"
#include "db/DatabaseError.h"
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

namespace {
const QString kLegendaRelFluxo = QStringLiteral("KV MARLO");
}

TFrmRelFluxoDeCaixa::TFrmRelFluxoDeCaixa(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmRelFluxoDeCaixa"));
    setWindowTitle(QString::fromUtf8("Relatório Fluxo de Caixa"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    filtro = new CashFlowFilterBox(CashFlowFilterBox::Variante::Relatorio, this);
    raiz->addWidget(filtro);
    impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Propriedades"));
    impressora->CBPreview->setText(QString::fromUtf8("Visualizar Impressão"));
    raiz->addWidget(impressora);
    auto* botoes = new QHBoxLayout;
    BitBtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BitBtnImprimir->setObjectName(QStringLiteral("BitBtnImprimir"));
    BitBtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BitBtnSair->setObjectName(QStringLiteral("BitBtnSair"));
    botoes->addStretch();
    botoes->addWidget(BitBtnImprimir);
    botoes->addWidget(BitBtnSair);
    raiz->addLayout(botoes);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFrmRelFluxoDeCaixa::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);
}

void TFrmRelFluxoDeCaixa::showEvent(QShowEvent* event)
{
    // The base class handles the event first, then the focus is moved.
    QWidget::showEvent(event);
    filtro->MaDataI->setFocus();
}

void TFrmRelFluxoDeCaixa::BitBtnImprimirClick()
{
    try {
        // Done before the filter is read, so that the companies added here are part of it. Reading
        // them can fail, and then nothing is printed.
        if (filtro->ListBox_Empresa->count() == 0)
            filtro->todasEmpresas();
    } catch (const db::DatabaseError& e) {
        MessageService::information(kLegendaRelFluxo, e.message());
        return;
    }
    const QDate inicio = dataDoTextoFluxo(filtro->MaDataI->text());
    // For a start on Monday the 10th, the question names Saturday the 8th and Sunday the 9th. A
    // yes writes Saturday into the start field, which brings in both days since the period runs on
    // from there. An invalid date skips the question and is left to filtro().
    if (inicio.isValid() && inicio.dayOfWeek() == Qt::Monday) {
        const QString sabado = inicio.addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
        const QString domingo = inicio.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
        if (MessageService::question(QStringLiteral("KvMarlo"),
                                     QString::fromUtf8("Desejá incluir os títulos de ") + QLatin1Char('\n') +
                                         sabado + QString::fromUtf8(" - Sábado ") + QLatin1Char('\n') +
                                         domingo + QStringLiteral(" - Domingo ?")) == MessageButton::Yes)
            filtro->MaDataI->setText(sabado);
    }
    // An empty result means there is no usable filter. filtro() was given the caption, and this
    // method adds no message of its own.
    const std::optional<CashFlowFilter> f = filtro->filtro(kLegendaRelFluxo);
    if (!f)
        return;
    CashFlowPrintHeader c = cabecalhoFluxoAtual();
    // The period is copied from the fields and not from the opening choice, so a start moved to
    // Saturday is also what the page shows.
    c.inicial = filtro->MaDataI->text();
    c.final = filtro->MaDataF->text();
    c.ordem = CashFlowCodes::textoData(f->data);
    c.situacao = CashFlowCodes::textoSituacao(f->situacao);
    c.legendaSaldo = QStringLiteral("Saldo ") + filtro->MaDtaSaldo->text();
    c.saldoInicial = f->saldoInicial;
    std::optional<ui::ReportDocument> doc;
    try {
        doc = imprimirFluxoDeCaixa(*f, CodigoExecucao(), c);
    } catch (const db::DatabaseError& e) {
        MessageService::information(kLegendaRelFluxo, e.message());
        return;
    }
    // No document is a normal outcome, not an error of the run: the period has nothing to print.
    if (!doc) {
        MessageService::error(kLegendaRelFluxo, QString::fromUtf8("Não Há Dados Neste Período"));
        return;
    }
    impressora->entregar(*doc);
}

}  // namespace kv::finance::reports
