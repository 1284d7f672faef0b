/*
 * Collects the choices for the budget analysis, runs it and hands the report to the printer box.
 * The constructor builds the widgets with their starting values, and the whole run happens in
 * BitBtnImprimirClick. That method copies the widgets into one PlanningChoices, which both the
 * calculation and the layout receive, so the two work from the same choices. The rows of the
 * latest run stay in ultimasLinhas after the report is delivered.
 */
#include "finance/reports/forms/TFrmRelOrcamento.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/reports/forms/PlanningStatusBar.h"
#include "platform/MessageService.h"
#include "platform/gui/WaitCursor.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfrmListFilt.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace kv::finance::reports {

TFrmRelOrcamento::TFrmRelOrcamento(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmRelOrcamento"));
    setWindowTitle(QString::fromUtf8("Análise de Orçamento"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* base = new QGroupBox(QStringLiteral("Base"), this);
    base->setObjectName(QStringLiteral("GroupBox1"));
    auto* lb = new QVBoxLayout(base);
    RadioButton1 = ui::namedWidget<QRadioButton>(base, "RadioButton1");
    RadioButton1->setText(QString::fromUtf8("Competência"));
    // Both buttons have the same parent group box, so checking one unchecks the other. That is why
    // reading RadioButton2 alone is enough later.
    RadioButton1->setChecked(true);
    RadioButton2 = ui::namedWidget<QRadioButton>(base, "RadioButton2");
    RadioButton2->setText(QStringLiteral("Pagamento"));
    lb->addWidget(RadioButton1);
    lb->addWidget(RadioButton2);
    topo->addWidget(base);
    auto* periodo = new QGroupBox(QString::fromUtf8("Período"), this);
    periodo->setObjectName(QStringLiteral("GrData"));
    auto* lp = new QGridLayout(periodo);
    MaEdAno = ui::namedWidget<QLineEdit>(periodo, "MaEdAno");
    MaEdAno->setInputMask(QStringLiteral("9999"));
    MaEdAno->setText(QString::number(QDate::currentDate().year()));
    MaEdAno->setMaximumWidth(60);
    CBMesF = ui::namedWidget<QComboBox>(periodo, "CBMesF");
    CBMesF->addItems({QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QString::fromUtf8("Março"),
                      QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"),
                      QStringLiteral("Agosto"), QStringLiteral("Setembro"), QStringLiteral("Outubro"),
                      QStringLiteral("Novembro"), QStringLiteral("Dezembro")});
    // The list counts from 0 and the calendar from 1: March is month 3 and index 2.
    // BitBtnImprimirClick adds the 1 back.
    CBMesF->setCurrentIndex(QDate::currentDate().month() - 1);
    lp->addWidget(new QLabel(QString::fromUtf8("Exercício"), periodo), 0, 0);
    lp->addWidget(MaEdAno, 0, 1);
    lp->addWidget(new QLabel(QString::fromUtf8("Mês"), periodo), 1, 0);
    lp->addWidget(CBMesF, 1, 1);
    topo->addWidget(periodo);
    auto* opcoes = new QVBoxLayout;
    CheckBox_Empresa = ui::namedCheckBox(this, "CheckBox_Empresa", QStringLiteral("Separado por Empresa"));
    ChDetalhamento = ui::namedCheckBox(this, "ChDetalhamento",
                                        QStringLiteral("Detalhamento de Despesas já estava invisivel"));
    ChDetalhamento->setChecked(true);
    cbAberto = ui::namedCheckBox(this, "cbAberto", QString::fromUtf8("Inclui Títulos em aberto?"));
    cbAberto->setChecked(true);
    opcoes->addWidget(CheckBox_Empresa);
    opcoes->addWidget(ChDetalhamento);
    opcoes->addWidget(cbAberto);
    topo->addLayout(opcoes);
    raiz->addLayout(topo);
    frmEmpresa = new ui::TfrmListFilt(this);
    frmEmpresa->setObjectName(QStringLiteral("frmEmpresa"));
    frmEmpresa->setTipPes(ui::TTipPes::Empresa);
    frmEmpresa->setTitulo(QStringLiteral("Empresa"));
    raiz->addWidget(frmEmpresa);
    impressora = new ui::ReportPrinterBox(true, this, QStringLiteral("Propriedades"));
    impressora->CBPreview->setText(QString::fromUtf8("Visualizar Impressão"));
    raiz->addWidget(impressora);
    auto* barra = new QHBoxLayout;
    BitBtnImprimir = ui::namedButton(this, "BitBtnImprimir", QStringLiteral("&Imprimir"));
    BitBtnSair = ui::namedButton(this, "BitBtnSair", QStringLiteral("&Sair"));
    barra->addStretch();
    barra->addWidget(BitBtnImprimir);
    barra->addWidget(BitBtnSair);
    raiz->addLayout(barra);
    // Shows the progress of a run. The window owns it as its parent, which matters for the guard
    // in BitBtnImprimirClick.
    StatusBar1 = new PlanningStatusBar(this);
    raiz->addWidget(StatusBar1);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFrmRelOrcamento::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);
}

// Checks the year, gathers the choices, then calculates and delivers under a wait cursor and a
// running status bar. Only the year is checked here; what fails later arrives as an exception and
// is shown as a message.
void TFrmRelOrcamento::BitBtnImprimirClick()
{
    const QString legenda = configuracaoEmpresa().caption;
    bool ok = false;
    const int ano = MaEdAno->text().trimmed().toInt(&ok);
    // toInt fails on an empty field, and the second test refuses 0000, which does convert.
    if (!ok || ano < 1) {
        MessageService::information(legenda, QString::fromUtf8("Exercício inválido."));
        MaEdAno->setFocus();
        return;
    }
    try {
        // An empty company list is first given to the list's own button handler, as if the user
        // had clicked it. It has to happen before codigos() is read below.
        if (frmEmpresa->lbItens->count() == 0)
            frmEmpresa->SpeedButton2Click();
        PlanningChoices e;
        e.ano = ano;
        e.mesFinal = CBMesF->currentIndex() + 1;
        e.porEmpresa = CheckBox_Empresa->isChecked();
        e.detalhe = ChDetalhamento->isChecked();
        e.abertos = cbAberto->isChecked();
        e.pagamento = RadioButton2->isChecked();
        e.empresas = frmEmpresa->codigos();
        // If the list still yields no code, the analysis runs for the current company alone.
        if (e.empresas.isEmpty())
            e.empresas << configuracaoEmpresa().CECODEMP;
        e.empresaAtual = configuracaoEmpresa().CECODEMP;
        e.razaoAtual = configuracaoEmpresa().EM_RAZAO;
        users::TDadosUsuario& dados = users::loggedUser().dados();
        // Loads the user's data before dados.Nome is used for the report below.
        dados.Carregar();
        // Lives until the end of the try block, so on an error it is already destroyed when the
        // message in the catch appears.
        WaitCursor espera;
        // The final month sets the number of steps: June starts the bar with 6.
        StatusBar1->iniciar(std::max(0, e.mesFinal));
        // Used only for its deleter, which calls terminar() when the block is left, whether
        // normally or by an exception. It does not delete the bar, so the bar can serve the next
        // run. It must come after iniciar(), so that only a bar that was started is ended.
        const std::unique_ptr<PlanningStatusBar, void (*)(PlanningStatusBar*)> fim(StatusBar1,
                                                                                  [](PlanningStatusBar* b) { b->terminar(); });
        // The calculation reports its progress through the callback, which moves the bar. The
        // member is assigned only once the calculation returns, so a failed run leaves the rows of
        // the previous one.
        ultimasLinhas = BudgetAnalysis::linhas(e, [this](int feitos, int total) { StatusBar1->avancar(feitos, total); });
        impressora->entregar(BudgetAnalysis::relatorio(e, ultimasLinhas, CBMesF->currentText(), dados.Nome));
    } catch (const std::exception& erro) {
        MessageService::information(legenda, QString::fromUtf8(erro.what()));
    }
}

}  // namespace kv::finance::reports
