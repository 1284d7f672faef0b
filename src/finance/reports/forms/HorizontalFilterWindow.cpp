/*
 * Runs the horizontal statement from a filter window and hands the result to a printed report or a
 * chart. Both buttons first go through ExecutarAnalise(), which checks the period, turns the
 * fields into columns, date kind and status, and calls executar(). After that escolhas() collects
 * what the report or chart needs, including the texts in MaData. Those 24 date fields are the
 * shared state: in the monthly mode the analysis fills them from the year, so escolhas() must come
 * after it. Failures are shown to the user and end the action.
 */
#include "finance/reports/forms/HorizontalFilterWindow.h"

#include "common/CodigoExecucao.h"
#include "db/DatabaseError.h"
#include "finance/reports/HorizontalStatementReport.h"
#include "finance/reports/forms/TFrmGraficoDemonstrativoHorizontal.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "platform/gui/WaitCursor.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/ReportPrinterBox.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kv::finance::reports {

namespace {
const QString kLegendaHorizontal = QStringLiteral("KVMARLO");
}

HorizontalFilterWindow::HorizontalFilterWindow(HorizontalKind tipo, QWidget* parent)
    : QWidget(parent), tipo_(tipo)
{
    // The window deletes itself when closed, so it must be created with new, and pointers to it
    // are dead after close().
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    raiz->addLayout(topo);

    auto* periodo = new QGroupBox(QString::fromUtf8("Período"), this);
    auto* lp = new QVBoxLayout(periodo);
    auto* ordem = new QHBoxLayout;
    ordem->addWidget(new QLabel(QStringLiteral("Ordem............"), periodo));
    CoData = ui::namedWidget<QComboBox>(periodo, "CoData");
    // The order matters: CoDataChange() and ExecutarAnalise() go by the index, 0 for issue, 1 for
    // due date and 2 for payment.
    CoData->addItems({QString::fromUtf8("Emissão"), QStringLiteral("Vencimento"), QStringLiteral("Pagamento")});
    CoData->setCurrentIndex(1);
    ordem->addWidget(CoData);
    lp->addLayout(ordem);
    RadioGroup_Tipo_Detalhamento = ui::namedWidget<QGroupBox>(periodo, "RadioGroup_Tipo_Detalhamento");
    RadioGroup_Tipo_Detalhamento->setTitle(QStringLiteral("Detalhamento"));
    auto* ld = new QHBoxLayout(RadioGroup_Tipo_Detalhamento);
    detalhamento[0] = new QRadioButton(QStringLiteral("Mensal"), RadioGroup_Tipo_Detalhamento);
    detalhamento[1] = new QRadioButton(QStringLiteral("Especifico"), RadioGroup_Tipo_Detalhamento);
    detalhamento[0]->setChecked(true);
    ld->addWidget(detalhamento[0]);
    ld->addWidget(detalhamento[1]);
    lp->addWidget(RadioGroup_Tipo_Detalhamento);
    RadioGroup_Tipo = ui::namedWidget<QGroupBox>(periodo, "RadioGroup_Tipo");
    auto* lt = new QVBoxLayout(RadioGroup_Tipo);
    const QString situacoes[3] = {QString::fromUtf8("Somente Títulos em Aberto"),
                                  QString::fromUtf8("Somente Títulos Quitados"),
                                  QString::fromUtf8("Considerar Todos os Títulos")};
    for (int i = 0; i < 3; ++i) {
        tipos[i] = new QRadioButton(situacoes[i], RadioGroup_Tipo);
        lt->addWidget(tipos[i]);
    }
    // The window starts with settled titles by due date. The signal of CoData is connected further
    // down, so setting its index above did not run CoDataChange(), which would have picked the
    // open titles.
    tipos[1]->setChecked(true);
    lp->addWidget(RadioGroup_Tipo);
    topo->addWidget(periodo);

    // The two pages lie in one place; "Detalhamento" picks the one shown.
    paginas = new QStackedWidget(this);
    TabSheet_Mensal = ui::namedWidget<QWidget>(paginas, "TabSheet_Mensal");
    auto* lm = new QHBoxLayout(TabSheet_Mensal);
    lm->addWidget(new QLabel(QStringLiteral("Ano"), TabSheet_Mensal));
    SpinEdit_Ano = ui::namedWidget<QSpinBox>(TabSheet_Mensal, "SpinEdit_Ano");
    // The box accepts far more than a calendar year; ExecutarAnalise() turns away what lies
    // outside 1 to 9999.
    SpinEdit_Ano->setRange(-99999, 99999);
    SpinEdit_Ano->setValue(QDate::currentDate().year());
    lm->addWidget(SpinEdit_Ano);
    lm->addStretch();
    TabSheet_Espec = ui::namedWidget<QWidget>(paginas, "TabSheet_Espec");
    auto* le = new QGridLayout(TabSheet_Espec);
    for (int n = 0; n < 12; ++n) {
        auto* coluna = new QGroupBox(QStringLiteral("Coluna %1").arg(n + 1, 2, 10, QLatin1Char('0')), TabSheet_Espec);
        auto* lc = new QGridLayout(coluna);
        for (int k = 0; k < 2; ++k) {
            // Column n keeps its start in MaData[2n] and its end in MaData[2n + 1]. For n = 4
            // these are MaData[8] and MaData[9], named MaData9 and MaData10, in the group "Coluna
            // 05" at row 1, column 0 of the grid.
            QLineEdit*& e = MaData[2 * n + k];
            e = new QLineEdit(coluna);
            e->setObjectName(QStringLiteral("MaData%1").arg(2 * n + k + 1));
            e->setInputMask(QStringLiteral("99/99/9999"));
            e->setMaximumWidth(90);
            // Lets eventFilter() check the date when the field loses the focus.
            e->installEventFilter(this);
            lc->addWidget(new QLabel(k == 0 ? QStringLiteral("Inicial.......") : QStringLiteral("Final........."),
                                     coluna),
                          k, 0);
            lc->addWidget(e, k, 1);
        }
        le->addWidget(coluna, n / 4, n % 4);
    }
    paginas->addWidget(TabSheet_Mensal);
    paginas->addWidget(TabSheet_Espec);
    paginas->setCurrentWidget(TabSheet_Mensal);
    topo->addWidget(paginas, 1);

    filtros = new QVBoxLayout;
    raiz->addLayout(filtros);
    CheckBox_Empresa = ui::namedCheckBox(this, "CheckBox_Empresa", QStringLiteral("Separado por Empresa"));
    raiz->addWidget(CheckBox_Empresa);

    impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Propriedades"));
    // The layouts always open in the preview.
    impressora->CBPreview->setChecked(true);
    impressora->CBPreview->hide();
    raiz->addWidget(impressora);
    auto* barra = new QHBoxLayout;
    BitBtnImprimir = ui::namedButton(this, "BitBtnImprimir", QStringLiteral("&Imprimir"));
    BitBtnGrafico = ui::namedButton(this, "BitBtnGrafico", QString::fromUtf8("&Gráfico"));
    BitBtnSair = ui::namedButton(this, "BitBtnSair", QStringLiteral("&Sair"));
    barra->addStretch();
    barra->addWidget(BitBtnImprimir);
    barra->addWidget(BitBtnGrafico);
    barra->addWidget(BitBtnSair);
    raiz->addLayout(barra);

    connect(CoData, &QComboBox::currentIndexChanged, this, &HorizontalFilterWindow::CoDataChange);
    // clicked comes from the user and not from setChecked(), and it comes even when the button is
    // already chosen: a second click on "Especifico" empties the dates again.
    for (QRadioButton* r : detalhamento)
        connect(r, &QRadioButton::clicked, this, &HorizontalFilterWindow::RadioGroup_Tipo_DetalhamentoClick);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &HorizontalFilterWindow::BitBtnImprimirClick);
    connect(BitBtnGrafico, &QPushButton::clicked, this, &HorizontalFilterWindow::BitBtnGraficoClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);

    // tituloGrafico() is asked when the chart opens, not during construction. The dialog lives on
    // the stack, so the call returns once the user has closed it.
    mostrarGrafico = [this](const HorizontalChoices& e) {
        TFrmGraficoDemonstrativoHorizontal g(e, tituloGrafico(), this);
        ModalRunner::exec(g);
    };
}

HorizontalFilterWindow::~HorizontalFilterWindow() = default;

QString HorizontalFilterWindow::textoData(const QLineEdit* e)
{
    // The input mask keeps its slashes in an empty field, so "//" has to be read as no date. A
    // half-typed date is returned as it stands and fails later in dataConfere().
    QString t = e->text();
    if (QString(t).remove(QLatin1Char('/')).trimmed().isEmpty())
        return {};
    return t;
}

QStringList HorizontalFilterWindow::empresasDoUsuario()
{
    users::TDadosUsuario& dados = users::loggedUser().dados();
    dados.PegarEmpresas();
    return dados.Empresas;
}

void HorizontalFilterWindow::CoDataChange()
{
    // By payment date only settled titles are offered, so that choice is set and the group locked.
    // Changing to either of the other kinds unlocks it and goes back to open titles, whatever was
    // chosen before.
    const bool pagamento = CoData->currentIndex() == 2;
    tipos[pagamento ? 1 : 0]->setChecked(true);
    RadioGroup_Tipo->setEnabled(!pagamento);
}

void HorizontalFilterWindow::RadioGroup_Tipo_DetalhamentoClick()
{
    if (detalhamento[0]->isChecked()) {
        paginas->setCurrentWidget(TabSheet_Mensal);
        SpinEdit_Ano->setFocus();
    } else {
        paginas->setCurrentWidget(TabSheet_Espec);
        // Going to the specific page starts from empty dates, which also removes the ones a
        // monthly run wrote there. Going back to the monthly page leaves them, since the next run
        // overwrites them.
        for (QLineEdit* e : MaData)
            e->clear();
        MaData[0]->setFocus();
    }
}

bool HorizontalFilterWindow::dataConfere(QLineEdit* e)
{
    const QString t = textoData(e);
    // An empty field passes, as a column may stay unused. Anything else must be a full calendar
    // date: "31/02/2024" is refused, and so is a date without its year.
    if (t.isEmpty() || QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid())
        return true;
    MessageService::error(kLegendaHorizontal, QString::fromUtf8("Data Inválida."));
    // The page comes first because a field on a hidden page cannot take the focus.
    paginas->setCurrentWidget(TabSheet_Espec);
    e->setFocus();
    return false;
}

bool HorizontalFilterWindow::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut)
        for (QLineEdit* e : MaData)
            if (objeto == e) {
                // The answer is not used here: the user is told, and the event still goes on to
                // the field, which needs it to finish losing the focus. ExecutarAnalise() checks
                // again before running.
                dataConfere(e);
                break;
            }
    return QWidget::eventFilter(objeto, evento);
}

void HorizontalFilterWindow::keyPressEvent(QKeyEvent* evento)
{
    // Enter moves to the next field.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // The key ends here, so Enter does not reach the base class.
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(evento);
}

QString HorizontalFilterWindow::textoSituacao() const
{
    for (QRadioButton* r : tipos)
        if (r->isChecked())
            return r->text();
    return {};
}

QString HorizontalFilterWindow::descricao() const
{
    // The status goes in by the caption of the chosen button, so changing a caption in the
    // constructor changes the description too.
    return HorizontalStatement::descricao(textoSituacao(), textoNivel(), CheckBox_Empresa->isChecked());
}

HorizontalChoices HorizontalFilterWindow::escolhas() const
{
    HorizontalChoices e;
    e.tipo = tipo_;
    e.grupos = grupos();
    e.porEmpresa = CheckBox_Empresa->isChecked();
    // Blank fields are added as empty texts, so the list has 24 entries and a date's position
    // still tells its column and whether it is the start or the end.
    for (const QLineEdit* d : MaData)
        e.datas << textoData(d);
    e.titulo = titulo();
    e.descricao = descricao();
    e.codigoExecucao = CodigoExecucao();
    return e;
}

// Returns true once executar() has finished. On false the user has already seen a message, so
// callers just stop.
bool HorizontalFilterWindow::ExecutarAnalise()
{
    WaitCursor espera;
    if (detalhamento[0]->isChecked()) {
        const int ano = SpinEdit_Ano->value();
        if (ano < 1 || ano > 9999) {
            MessageService::error(kLegendaHorizontal, QString::fromUtf8("Ano inválido: ") + QString::number(ano));
            SpinEdit_Ano->setFocus();
            return false;
        }
        const QStringList datas = HorizontalStatement::datasDoAno(ano);
        // Writing the year's dates into the fields lets the rest of the run, and escolhas()
        // afterwards, treat both modes alike. datasDoAno() must supply 24 texts for this.
        for (int i = 0; i < 24; ++i)
            MaData[i]->setText(datas[i]);
    } else {
        // Stops at the first bad date, so one message appears and the focus stays on that field.
        for (QLineEdit* e : MaData)
            if (!dataConfere(e))
                return false;
    }
    QStringList datas;
    for (const QLineEdit* d : MaData)
        datas << textoData(d);
    // Any index other than 0 and 2 counts as due date, including -1 for no selection.
    const DataFluxo data = CoData->currentIndex() == 0   ? DataFluxo::Emissao
                           : CoData->currentIndex() == 2 ? DataFluxo::Pagamento
                                                         : DataFluxo::Vencimento;
    // The third status is the fallback, so it applies when neither of the first two buttons is
    // checked.
    const SituacaoFluxo situacao = tipos[0]->isChecked()   ? SituacaoFluxo::Abertos
                                   : tipos[1]->isChecked() ? SituacaoFluxo::Quitados
                                                           : SituacaoFluxo::Todos;
    // A database error is shown and turned into false, so no report or chart is opened on a run
    // that did not complete.
    try {
        executar(HorizontalStatement::colunasDasDatas(datas), data, situacao);
    } catch (const db::DatabaseError& e) {
        MessageService::error(kLegendaHorizontal, e.message());
        return false;
    }
    return true;
}

void HorizontalFilterWindow::BitBtnImprimirClick()
{
    // podeImprimir() is asked first; when it refuses, the analysis is not run at all.
    if (!podeImprimir() || !ExecutarAnalise())
        return;
    // Declared outside the try so that it outlives it: the wait cursor ends with that block, and
    // the document is delivered with the normal cursor back.
    std::optional<ui::ReportDocument> doc;
    try {
        WaitCursor espera;
        // escolhas() is read after the analysis, when MaData holds the dates that were really
        // used. The header's flag is false for CliFor and true for the other kinds.
        doc = relatorioHorizontal(escolhas(), cabecalhoHorizontalAtual(tipo_ != HorizontalKind::CliFor)).render();
    } catch (const std::exception& e) {
        MessageService::error(kLegendaHorizontal, QString::fromUtf8(e.what()));
        return;
    }
    impressora->entregar(*doc);
}

void HorizontalFilterWindow::BitBtnGraficoClick()
{
    if (!ExecutarAnalise())
        return;
    try {
        // The chart gets a snapshot of the choices. Database errors raised while it is built or
        // open are reported here, as this call lasts until the chart is closed.
        mostrarGrafico(escolhas());
    } catch (const db::DatabaseError& e) {
        MessageService::error(kLegendaHorizontal, e.message());
    }
}

}  // namespace kv::finance::reports
