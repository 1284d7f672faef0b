/*
 * Lets the user pick a year, a month range, options and companies, and prints the annual planning
 * from them. The constructor builds the widgets with defaults that cover the whole current year.
 * The print handler copies their state into a PlanningChoices, which AnnualPlanning::linhas turns
 * into lines and AnnualPlanning::relatorio into a document for the printer box. The same choices
 * go to both calls, so the layout matches the lines it shows. Progress goes to the status bar
 * while the lines are computed.
 */
#include "finance/reports/forms/TFrmRelOrcamentoCompacto.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DatabaseError.h"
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
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace kv::finance::reports {

TFrmRelOrcamentoCompacto::TFrmRelOrcamentoCompacto(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmRelOrcamentoCompacto"));
    setWindowTitle(QStringLiteral("Planejamento Anual"));
    // Closing the window deletes it together with its child widgets, so a pointer kept elsewhere
    // must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* periodo = new QGroupBox(QString::fromUtf8("Período"), this);
    periodo->setObjectName(QStringLiteral("GrData"));
    auto* lp = new QGridLayout(periodo);
    MaEdAno = ui::namedWidget<QLineEdit>(periodo, "MaEdAno");
    // The mask lets in digits only, but the field can still be left empty or partly filled, which
    // is why the print handler checks the year again.
    MaEdAno->setInputMask(QStringLiteral("9999"));
    MaEdAno->setText(QString::number(QDate::currentDate().year()));
    MaEdAno->setMaximumWidth(60);
    cbMesI = ui::namedWidget<QComboBox>(periodo, "cbMesI");
    CBMesF = ui::namedWidget<QComboBox>(periodo, "CBMesF");
    const QStringList meses{QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QString::fromUtf8("Março"),
                            QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                            QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                            QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
    cbMesI->addItems(meses);
    CBMesF->addItems(meses);
    // Index 11 is December. cbMesI stays on index 0, January, because the first item added to an
    // empty combo becomes the current one, so the default range is the full year.
    CBMesF->setCurrentIndex(11);
    lp->addWidget(new QLabel(QStringLiteral("Exercício.."), periodo), 0, 0);
    lp->addWidget(MaEdAno, 0, 1);
    lp->addWidget(new QLabel(QStringLiteral("Inicial......."), periodo), 1, 0);
    lp->addWidget(cbMesI, 1, 1);
    lp->addWidget(new QLabel(QStringLiteral("Final........."), periodo), 2, 0);
    lp->addWidget(CBMesF, 2, 1);
    auto* topo = new QHBoxLayout;
    topo->addWidget(periodo);
    auto* opcoes = new QVBoxLayout;
    CheckBox_Empresa = ui::namedCheckBox(this, "CheckBox_Empresa", QStringLiteral("Separado por Empresa"));
    ChDetalhamento = ui::namedCheckBox(this, "ChDetalhamento", QStringLiteral("Detalhamento de Despesas"));
    cbAbertos = ui::namedCheckBox(this, "cbAbertos", QString::fromUtf8("Incluir Títulos em aberto ?"));
    cbAbertos->setLayoutDirection(Qt::RightToLeft);
    // The three options start checked: untouched, the window asks for a split by company, detailed
    // expenses and open titles included.
    for (QCheckBox* c : {CheckBox_Empresa, ChDetalhamento, cbAbertos}) {
        c->setChecked(true);
        opcoes->addWidget(c);
    }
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
    StatusBar1 = new PlanningStatusBar(this);
    raiz->addWidget(StatusBar1);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFrmRelOrcamentoCompacto::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);
    MaEdAno->setFocus();
}

void TFrmRelOrcamentoCompacto::BitBtnImprimirClick()
{
    const QString legenda = configuracaoEmpresa().caption;
    bool ok = false;
    const int ano = MaEdAno->text().trimmed().toInt(&ok);
    // toInt clears ok for an empty field, and a typed 0000 converts to 0 and fails the second
    // test. Both end here, before the companies or the database are touched.
    if (!ok || ano < 1) {
        MessageService::information(legenda, QString::fromUtf8("Exercício inválido."));
        MaEdAno->setFocus();
        return;
    }
    try {
        // Runs only when no company is listed, so a list the user made stays as it is. It has to
        // come before codigos() is read below.
        if (frmEmpresa->lbItens->count() == 0)
            frmEmpresa->SpeedButton2Click();
        PlanningChoices e;
        e.ano = ano;
        // Combo indexes start at 0 and the months at 1: Março is index 2 and becomes month 3.
        e.mesInicial = cbMesI->currentIndex() + 1;
        e.mesFinal = CBMesF->currentIndex() + 1;
        e.porEmpresa = CheckBox_Empresa->isChecked();
        e.detalhe = ChDetalhamento->isChecked();
        e.abertos = cbAbertos->isChecked();
        e.empresas = frmEmpresa->codigos();
        e.empresaAtual = configuracaoEmpresa().CECODEMP;
        e.razaoAtual = configuracaoEmpresa().EM_RAZAO;
        // A reference to the logged user's shared data, not a copy. It is loaded here so that Nome
        // is current when it goes into the report.
        users::TDadosUsuario& dados = users::loggedUser().dados();
        dados.Carregar();
        WaitCursor espera;
        // Both end months count: March to June gives 6 - 3 + 1 = 4 steps. A final month before the
        // initial one, such as June to March, would give -2 and is raised to 0.
        StatusBar1->iniciar(std::max(0, e.mesFinal - e.mesInicial + 1));
        // Used as a scope guard: the deleter calls terminar() and deletes nothing, since the
        // window owns the bar. It runs when the try block is left, also by an exception, so the
        // bar is finished and the wait cursor gone before the catch shows its message.
        const std::unique_ptr<PlanningStatusBar, void (*)(PlanningStatusBar*)> fim(StatusBar1,
                                                                                  [](PlanningStatusBar* b) { b->terminar(); });
        // The lines are replaced only once linhas() has returned; if it throws, those of the
        // previous print remain.
        ultimasLinhas = AnnualPlanning::linhas(e, [this](int feitos, int total) { StatusBar1->avancar(feitos, total); });
        const ui::ReportDocument doc = AnnualPlanning::relatorio(e, ultimasLinhas, dados.Nome);
        impressora->entregar(doc);
    } catch (const std::exception& erro) {
        MessageService::information(legenda, QString::fromUtf8(erro.what()));
    }
}

}  // namespace kv::finance::reports
