/*
 * Provides the common window and print sequence of the vertical analyses, which derived windows
 * complete through virtual methods. A print makes sure there are companies, validates the fields,
 * executes the run, then reads its data back through the derived window's choices and lays it out.
 * The run has to finish before the reading, because the readers receive only the choices and no
 * result from it. The finished document is kept in ultimoRelatorio and then handed to the printer
 * box.
 */
#include "finance/reports/forms/VerticalFilterWindow.h"

#include "common/CodigoExecucao.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "finance/reports/CostCentreLevels.h"
#include "finance/reports/HorizontalStatementReport.h"
#include "finance/reports/VerticalAnalysisReport.h"
#include "finance/reports/VerticalAnalysisRun.h"
#include "finance/reports/VerticalCostCentreReport.h"
#include "platform/MessageService.h"
#include "platform/gui/WaitCursor.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::finance::reports {

namespace {

// An incomplete or impossible date, such as 31/02, gives an invalid QDate instead of an error, so
// callers test isValid() before using it.
QDate dataVertical(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// No virtual method is called while building, since the derived part does not exist yet. Derived
// constructors add their own widgets to filtros afterwards.
VerticalFilterWindow::VerticalFilterWindow(bool receitas, QWidget* parent) : QWidget(parent), receitas_(receitas)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* periodo = new QGroupBox(receitas ? QString::fromUtf8("Período") : QString::fromUtf8(" Período "), this);
    auto* lp = new QGridLayout(periodo);
    CoData = ui::namedWidget<QComboBox>(periodo, "CoData");
    CoData->addItems({QString::fromUtf8("Emissão"), QStringLiteral("Vencimento"), QStringLiteral("Pagamento")});
    // Starts on Vencimento. The signal is connected only at the end of the constructor, so this
    // does not trigger CoDataChange, and the title choice is set separately below.
    CoData->setCurrentIndex(1);
    MaDataI = ui::namedWidget<QLineEdit>(periodo, "MaDataI");
    MaDataF = ui::namedWidget<QLineEdit>(periodo, "MaDataF");
    for (QLineEdit* e : {MaDataI, MaDataF}) {
        e->setInputMask(QStringLiteral("99/99/9999"));
        e->setMaximumWidth(100);
    }
    const QDate hoje = QDate::currentDate();
    MaDataI->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    // The period ends on the last day of the current month: opened on the 10th of a 30-day month,
    // it runs from the 10th to the 30th.
    MaDataF->setText(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
    edtFatur = ui::namedWidget<QLineEdit>(periodo, "edtFatur");
    edtFatur->setAlignment(Qt::AlignRight);
    edtFatur->setText(QStringLiteral("0,00"));
    lp->addWidget(new QLabel(QStringLiteral("Ordem"), periodo), 0, 0);
    lp->addWidget(CoData, 0, 1);
    lp->addWidget(new QLabel(QStringLiteral("Inicial"), periodo), 1, 0);
    lp->addWidget(MaDataI, 1, 1);
    lp->addWidget(new QLabel(QStringLiteral("Final"), periodo), 2, 0);
    lp->addWidget(MaDataF, 2, 1);
    lp->addWidget(new QLabel(QStringLiteral("Fatur"), periodo), 3, 0);
    lp->addWidget(edtFatur, 3, 1);
    topo->addWidget(periodo);
    RadioGroup_Tipo = ui::namedWidget<QGroupBox>(this, "RadioGroup_Tipo");
    auto* lt = new QVBoxLayout(RadioGroup_Tipo);
    // The order matters: CoDataChange and the print handler use these positions as 0 open, 1
    // settled and 2 all titles.
    const QString situacoes[3] = {QString::fromUtf8("Somente Títulos em Aberto"),
                                  QString::fromUtf8("Somente Títulos Quitados"),
                                  QString::fromUtf8("Considerar Todos os Títulos")};
    for (int i = 0; i < 3; ++i) {
        tipos[i] = new QRadioButton(situacoes[i], RadioGroup_Tipo);
        lt->addWidget(tipos[i]);
    }
    tipos[1]->setChecked(true);
    topo->addWidget(RadioGroup_Tipo);
    raiz->addLayout(topo);

    filtros = new QVBoxLayout;
    raiz->addLayout(filtros);
    CheckBox_Empresa = ui::namedCheckBox(this, "CheckBox_Empresa", QStringLiteral("Separado por Empresa"));
    raiz->addWidget(CheckBox_Empresa);
    impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Propriedades"));
    // The preview option is ticked and then hidden, so the user has no way to turn it off here.
    impressora->CBPreview->setChecked(true);
    impressora->CBPreview->hide();
    raiz->addWidget(impressora);
    auto* barra = new QHBoxLayout;
    BitBtnImprimir = ui::namedButton(this, "BitBtnImprimir", QStringLiteral("&Imprimir"));
    BitBtnSair = ui::namedButton(this, "BitBtnSair", QStringLiteral("&Sair"));
    barra->addStretch();
    barra->addWidget(BitBtnImprimir);
    barra->addWidget(BitBtnSair);
    raiz->addLayout(barra);

    connect(CoData, &QComboBox::currentIndexChanged, this, &VerticalFilterWindow::CoDataChange);
    // Going through a lambda makes the virtual call at click time, when the derived override is in
    // place. clicked is not emitted by setChecked(), so a change made in code does not reach
    // separadoMudou().
    connect(CheckBox_Empresa, &QCheckBox::clicked, this, [this] { separadoMudou(); });
    connect(BitBtnImprimir, &QPushButton::clicked, this, &VerticalFilterWindow::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);
}

void VerticalFilterWindow::keyPressEvent(QKeyEvent* evento)
{
    // Enter moves to the next field, except in a text of several lines.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
        !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        // The event stops here, so Enter on the main keys or the keypad does not reach the default
        // handling.
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(evento);
}

// Choosing Pagamento selects the settled titles and locks the group. Any other date kind unlocks
// it and selects the open titles, replacing what the user had chosen: moving from Emissão to
// Vencimento with all titles marked goes back to open ones.
void VerticalFilterWindow::CoDataChange()
{
    const bool pagamento = CoData->currentIndex() == 2;
    tipos[pagamento ? 1 : 0]->setChecked(true);
    RadioGroup_Tipo->setEnabled(!pagamento);
}

void VerticalFilterWindow::BitBtnImprimirClick()
{
    const QString legenda = configuracaoEmpresa().caption;
    // Cleared first, so a print that stops on a bad field or an error leaves no document of an
    // earlier run behind.
    ultimoRelatorio.reset();
    try {
        if (!empresasProntas())
            return;
    } catch (const db::DatabaseError& e) {
        MessageService::information(legenda, e.message());
        return;
    }
    VerticalAnalysisFilter f;
    f.receitas = receitas_;
    f.data = CoData->currentIndex() == 0   ? DataFluxo::Emissao
             : CoData->currentIndex() == 2 ? DataFluxo::Pagamento
                                           : DataFluxo::Vencimento;
    f.situacao = tipos[0]->isChecked()   ? SituacaoFluxo::Abertos
                 : tipos[1]->isChecked() ? SituacaoFluxo::Quitados
                                         : SituacaoFluxo::Todos;
    // Both dates are checked before either is used; the first bad one gets the focus.
    for (QLineEdit* e : {MaDataI, MaDataF})
        if (!dataVertical(e).isValid()) {
            MessageService::information(legenda, QString::fromUtf8("Data Inválida."));
            e->setFocus();
            return;
        }
    f.inicial = dataVertical(MaDataI);
    f.final = dataVertical(MaDataF);
    Decimal faturamento;
    try {
        // A blank amount counts as zero. Text that cannot be converted throws and is reported as
        // an invalid figure, before the run starts.
        faturamento = TextoParaValor(edtFatur->text().trimmed().isEmpty() ? QStringLiteral("0") : edtFatur->text());
    } catch (const std::exception&) {
        MessageService::information(legenda, QString::fromUtf8("Faturamento inválido."));
        edtFatur->setFocus();
        return;
    }
    // Created only after the fields are accepted, and kept until the method returns.
    WaitCursor espera;
    try {
        // The filter carries no companies or groups. Those come from escolhas() when the layouts
        // below read the data.
        VerticalAnalysisRun::executar(f, CodigoExecucao());
    } catch (const db::DatabaseError& e) {
        MessageService::information(legenda, e.message());
        return;
    }
    VerticalPrintHeader c;
    const HorizontalPrintHeader h = cabecalhoHorizontalAtual();
    c.usuario = h.usuario;
    c.logo = h.logo;
    c.empresa = h.empresa;
    c.inicial = MaDataI->text();
    c.final = MaDataF->text();
    // Joins the two choices as the window words them, for example "Vencimento - Somente Títulos
    // Quitados".
    c.ordem = CoData->currentText() + QStringLiteral(" - ") +
              (tipos[0]->isChecked() ? tipos[0] : tipos[1]->isChecked() ? tipos[1] : tipos[2])->text();
    c.faturamento = faturamento;
    c.comentario = comentario();
    try {
        // The cost-centre layout needs the period and the current company's level mask to read its
        // data; the other needs only the choices, and takes the revenue flag and the split by
        // company when laid out.
        if (porCentroDeCusto())
            ultimoRelatorio =
                relatorioVerticalCentroCusto(
                    lerAnaliseVerticalCentroCusto(escolhas(), f.inicial, f.final,
                                                  NiveisCentroCusto::daEmpresa(configuracaoEmpresa().CECODEMP).mascara),
                    c)
                    .render();
        else
            ultimoRelatorio =
                relatorioVertical(lerAnaliseVertical(escolhas()), c, receitas_, CheckBox_Empresa->isChecked()).render();
    } catch (const std::exception& erro) {
        MessageService::information(legenda, QString::fromUtf8(erro.what()));
        return;
    }
    // Every failure above has returned, so the optional holds a document here.
    impressora->entregar(*ultimoRelatorio);
}

}  // namespace kv::finance::reports
