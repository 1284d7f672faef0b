/*
 * Compares payables and receivables over a span of months, as a monthly report, a chart or a
 * report by cost centre. The report and the chart first go through ExecutarComparativo(), which
 * runs the comparison under the session's execution code; the output is then built from that same
 * code. The cost-centre print skips that run and gets its data straight from
 * CostCentreComparative. filtro() turns the widgets into the filter both ways use. The company
 * list governs the cost-centre box, which needs exactly one company, and centroCusto_ holds the
 * chosen centre or 0.
 */
#include "finance/reports/forms/TFrmComparativo.h"

#include "common/BusinessLookups.h"
#include "common/CodigoExecucao.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/GenericSqlLookups.h"
#include "db/DatabaseError.h"
#include "finance/reports/CostCentreComparativeReport.h"
#include "finance/reports/CostCentreLevels.h"
#include "finance/reports/HorizontalStatementReport.h"
#include "finance/reports/MonthlyComparativeReport.h"
#include "finance/reports/forms/CompanyListBox.h"
#include "finance/reports/forms/TFrmGraficoComparativoMensal.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "platform/gui/WaitCursor.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kv::finance::reports {

namespace {

const QString kLegendaComparativo = QStringLiteral("KvMarlo");
const QStringList kMesesComparativo = {QStringLiteral("JAN"), QStringLiteral("FEV"), QStringLiteral("MAR"),
                                       QStringLiteral("ABR"), QStringLiteral("MAI"), QStringLiteral("JUN"),
                                       QStringLiteral("JUL"), QStringLiteral("AGO"), QStringLiteral("SET"),
                                       QStringLiteral("OUT"), QStringLiteral("NOV"), QStringLiteral("DEZ")};

// Builds a titled box of radio buttons and writes each button into the caller's array, which must
// have room for as many as there are captions. The buttons share the box as parent, so Qt lets
// just one be checked at a time. padrao is the zero-based position checked at first and must lie
// inside the list.
QGroupBox* grupoDeOpcoes(QWidget* pai, const char* nome, const QString& titulo, const QStringList& itens,
                         QRadioButton** botoes, int padrao)
{
    auto* g = ui::namedWidget<QGroupBox>(pai, nome);
    g->setTitle(titulo);
    auto* l = new QVBoxLayout(g);
    for (int i = 0; i < itens.size(); ++i) {
        botoes[i] = new QRadioButton(itens[i], g);
        l->addWidget(botoes[i]);
    }
    botoes[padrao]->setChecked(true);
    return g;
}

// A caption whose accelerator takes the focus to its field.
QLabel* rotuloComparativo(const QString& texto, QWidget* campo, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(campo);
    return l;
}

// Gives the checked button's position, which filtro() uses as an index into its value tables. The
// arrays must hold three buttons; with none checked the first choice is taken.
int escolhido(QRadioButton* const* botoes)
{
    for (int i = 0; i < 3; ++i)
        if (botoes[i]->isChecked())
            return i;
    return 0;
}

// The printed texts reuse the button captions, so the accelerator mark has to go: "Pa&gamento"
// becomes "Pagamento".
QString semAcelerador(const QString& t)
{
    return QString(t).remove(QLatin1Char('&'));
}

}  // namespace

TFrmComparativo::TFrmComparativo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmComparativo"));
    setWindowTitle(QString::fromUtf8("Comparativo Mensal - DÉFICIT/SUPERÁVIT"));
    // The window deletes itself when closed, so it must be created with new and no pointer to it
    // may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* pagar = new QGroupBox(QStringLiteral(" Contas a pagar "), this);
    auto* lpg = new QHBoxLayout(pagar);
    // The order of the captions is a contract: filtro() maps position 0, 1 and 2 to issue, due and
    // payment date, and datasMudaram() tests position 2 for payment. The window starts with
    // payment dates and settled titles on both sides.
    lpg->addWidget(grupoDeOpcoes(pagar, "RadioGroup_data_pagar", QStringLiteral(" Data de "),
                                 {QString::fromUtf8("Em&issão"), QStringLiteral("&Vencimento"), QStringLiteral("Pa&gamento")},
                                 dataPagar, 2));
    RadioGroup_baixa_pagar = grupoDeOpcoes(pagar, "RadioGroup_baixa_pagar", QString::fromUtf8(" Títulos "),
                                           {QStringLiteral("Somente em &aberto"), QStringLiteral("Somente &quitados"),
                                            QStringLiteral("&Todos")},
                                           baixaPagar, 1);
    lpg->addWidget(RadioGroup_baixa_pagar);
    topo->addWidget(pagar);
    auto* receber = new QGroupBox(QStringLiteral(" Contas a receber "), this);
    auto* lrc = new QHBoxLayout(receber);
    lrc->addWidget(grupoDeOpcoes(receber, "RadioGroup_data_receber", QStringLiteral(" Data de "),
                                 {QString::fromUtf8("Emissã&o"), QStringLiteral("Ven&cimento"), QStringLiteral("Pagame&nto")},
                                 dataReceber, 2));
    RadioGroup_baixa_receber = grupoDeOpcoes(receber, "RadioGroup_baixa_receber", QString::fromUtf8(" Títulos "),
                                             {QStringLiteral("Somente em a&berto"), QStringLiteral("Somente q&uitados"),
                                              QStringLiteral("To&dos")},
                                             baixaReceber, 1);
    lrc->addWidget(RadioGroup_baixa_receber);
    topo->addWidget(receber);
    raiz->addLayout(topo);

    auto* meio = new QHBoxLayout;
    auto* layout = new QGroupBox(QString::fromUtf8(" Layout do relatório "), this);
    auto* ll = new QVBoxLayout(layout);
    CheckBox_Anual = ui::namedCheckBox(layout, "CheckBox_Anual", QStringLiteral("Anua&l"));
    CheckBox_Empresa = ui::namedCheckBox(layout, "CheckBox_Empresa", QStringLiteral("Separado por empre&sa"));
    CheckBox_Resumo = ui::namedCheckBox(layout, "CheckBox_Resumo", QStringLiteral("Somente &resumo por empresa"));
    // Starts disabled because the separation by company starts unticked; CheckBox_EmpresaClick()
    // switches it from then on.
    CheckBox_Resumo->setEnabled(false);
    ll->addWidget(CheckBox_Anual);
    ll->addWidget(CheckBox_Empresa);
    ll->addWidget(CheckBox_Resumo);
    meio->addWidget(layout);
    auto* periodoBox = new QGroupBox(QString::fromUtf8(" Período "), this);
    auto* lp = new QGridLayout(periodoBox);
    const QDate hoje = QDate::currentDate();
    SpinEdit_Dia_Inicial = ui::namedWidget<QSpinBox>(periodoBox, "SpinEdit_Dia_Inicial");
    SpinEdit_Dia_Final = ui::namedWidget<QSpinBox>(periodoBox, "SpinEdit_Dia_Final");
    for (QSpinBox* s : {SpinEdit_Dia_Inicial, SpinEdit_Dia_Final})
        s->setRange(1, 31);
    // The period starts as today through the last day of the current month. On 10 April that is
    // day 10 to day 30, with the same month and year at both ends.
    SpinEdit_Dia_Inicial->setValue(hoje.day());
    SpinEdit_Dia_Final->setValue(hoje.daysInMonth());
    ComboBox_mes_inicial = ui::namedWidget<QComboBox>(periodoBox, "ComboBox_mes_inicial");
    ComboBox_mes_final = ui::namedWidget<QComboBox>(periodoBox, "ComboBox_mes_final");
    for (QComboBox* c : {ComboBox_mes_inicial, ComboBox_mes_final}) {
        c->addItems(kMesesComparativo);
        // The list counts from 0 and QDate's months from 1, hence the minus one here and the plus
        // one in filtro() and periodo().
        c->setCurrentIndex(hoje.month() - 1);
    }
    SpinEdit_ano_inicial = ui::namedWidget<QSpinBox>(periodoBox, "SpinEdit_ano_inicial");
    SpinEdit_ano_final = ui::namedWidget<QSpinBox>(periodoBox, "SpinEdit_ano_final");
    for (QSpinBox* s : {SpinEdit_ano_inicial, SpinEdit_ano_final}) {
        s->setRange(1900, 2099);
        s->setValue(hoje.year());
    }
    lp->addWidget(new QLabel(QStringLiteral("Dia inicial:"), periodoBox), 0, 0);
    lp->addWidget(SpinEdit_Dia_Inicial, 0, 1);
    lp->addWidget(new QLabel(QStringLiteral("Dia final:"), periodoBox), 0, 2);
    lp->addWidget(SpinEdit_Dia_Final, 0, 3);
    lp->addWidget(rotuloComparativo(QString::fromUtf8("&Mês inicial:"), ComboBox_mes_inicial, periodoBox), 1, 0);
    lp->addWidget(ComboBox_mes_inicial, 1, 1);
    lp->addWidget(rotuloComparativo(QString::fromUtf8("Mês &final:"), ComboBox_mes_final, periodoBox), 1, 2);
    lp->addWidget(ComboBox_mes_final, 1, 3);
    lp->addWidget(rotuloComparativo(QString::fromUtf8("&Exercício inicial:"), SpinEdit_ano_inicial, periodoBox), 2, 0);
    lp->addWidget(SpinEdit_ano_inicial, 2, 1);
    lp->addWidget(rotuloComparativo(QString::fromUtf8("E&xercício final:"), SpinEdit_ano_final, periodoBox), 2, 2);
    lp->addWidget(SpinEdit_ano_final, 2, 3);
    meio->addWidget(periodoBox);
    raiz->addLayout(meio);

    auto* baixo = new QHBoxLayout;
    empresas = new CompanyListBox(this);
    empresas->setTitle(QStringLiteral(" Filtro por empresa "));
    baixo->addWidget(empresas, 1);
    gbCentroCustos = ui::namedWidget<QGroupBox>(this, "gbCentroCustos");
    gbCentroCustos->setTitle(QStringLiteral("Centro de Custos "));
    auto* lc = new QGridLayout(gbCentroCustos);
    edtCentroCustos = ui::namedCheckBox(gbCentroCustos, "edtCentroCustos", QStringLiteral("Quebra por Centro de Custos"));
    edtCentroCusto = ui::namedWidget<QLineEdit>(gbCentroCustos, "edtCentroCusto");
    edtCentroCusto->setMaxLength(5);
    SpDe_Registro = ui::namedButton(gbCentroCustos, "SpDe_Registro", QStringLiteral("Pesquisar"));
    StDe_Registro = ui::namedWidget<QLabel>(gbCentroCustos, "StDe_Registro");
    lc->addWidget(edtCentroCustos, 0, 0, 1, 2);
    lc->addWidget(edtCentroCusto, 1, 0);
    lc->addWidget(SpDe_Registro, 1, 1);
    lc->addWidget(StDe_Registro, 2, 0, 1, 2);
    baixo->addWidget(gbCentroCustos);
    raiz->addLayout(baixo);

    impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Proprie&dades"));
    // The preview choice is fixed to on: the box is ticked and then hidden, so the user cannot
    // change it here.
    impressora->CBPreview->setChecked(true);
    impressora->CBPreview->hide();
    raiz->addWidget(impressora);
    auto* barra = new QHBoxLayout;
    BitBtnImprimir = ui::namedButton(this, "BitBtnImprimir", QStringLiteral("&Imprimir"));
    BitBtnGrafico = ui::namedButton(this, "BitBtnGrafico", QString::fromUtf8("Grá&fico"));
    BitBtnSair = ui::namedButton(this, "BitBtnSair", QStringLiteral("&Sair"));
    barra->addStretch();
    barra->addWidget(BitBtnImprimir);
    barra->addWidget(BitBtnGrafico);
    barra->addWidget(BitBtnSair);
    raiz->addLayout(barra);

    // Connected after the groups have checked their defaults, so those first changes reach no
    // handler; the call to datasMudaram() at the end of the constructor sets the starting state. A
    // change of choice emits toggled for the button going off and the one going on, and running
    // the handler twice does no harm because it only reads the current state.
    for (QRadioButton* r : dataPagar)
        connect(r, &QRadioButton::toggled, this, &TFrmComparativo::datasMudaram);
    for (QRadioButton* r : dataReceber)
        connect(r, &QRadioButton::toggled, this, &TFrmComparativo::datasMudaram);
    connect(CheckBox_Empresa, &QCheckBox::toggled, this, &TFrmComparativo::CheckBox_EmpresaClick);
    QAbstractItemModel* m = empresas->ListBox_Empresa->model();
    // Watching the list's model catches rows added or removed by the list box's own buttons as
    // well as by this window's code.
    connect(m, &QAbstractItemModel::rowsInserted, this, &TFrmComparativo::empresasMudaram);
    connect(m, &QAbstractItemModel::rowsRemoved, this, &TFrmComparativo::empresasMudaram);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFrmComparativo::BitBtnImprimirClick);
    connect(BitBtnGrafico, &QPushButton::clicked, this, &TFrmComparativo::BitBtnGraficoClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);
    // Both hooks are plain function members that can be replaced before use. The default shows the
    // chart modally and returns when it closes, which BitBtnGraficoClick() relies on.
    mostrarGrafico = [](TFrmGraficoComparativoMensal& g) { ModalRunner::exec(g); };
    pesquisaCentroCusto = [](const QString& empresa, QString& codigo, QString& registro) {
        ui::PesquisaDepartamentoEmpresa(QStringLiteral("TfrmCadDepartamentos"), codigo, empresa, registro);
    };
    connect(SpDe_Registro, &QPushButton::clicked, this, &TFrmComparativo::SpDe_RegistroClick);
    edtCentroCusto->installEventFilter(this);
    // Brings the enabled states in line with the defaults: both title choices start disabled
    // because both sides start on payment dates, and the cost-centre box is off while the company
    // list is empty.
    datasMudaram();
    HabilitarCentroCusto();
}

TFrmComparativo::~TFrmComparativo()
{
    // The list is a child and is destroyed after this class's part of the window. Without the
    // disconnect, rows removed during that teardown could call empresasMudaram() on members that
    // no longer exist.
    empresas->ListBox_Empresa->model()->disconnect(this);
}

void TFrmComparativo::empresasMudaram()
{
    HabilitarCentroCusto();
}

// A cost centre makes sense here for a single company, so any other count clears the tick, the
// typed key, the description and centroCusto_ together. With exactly one company the box is
// enabled and what it holds is left alone.
void TFrmComparativo::HabilitarCentroCusto()
{
    const bool uma = empresas->ListBox_Empresa->count() == 1;
    if (!uma) {
        edtCentroCustos->setChecked(false);
        edtCentroCusto->clear();
        StDe_Registro->clear();
        centroCusto_ = 0;
    }
    gbCentroCustos->setEnabled(uma);
}

void TFrmComparativo::datasMudaram()
{
    // A side dated by payment takes settled titles: its choice stays, disabled.
    RadioGroup_baixa_pagar->setEnabled(!dataPagar[2]->isChecked());
    // Disabling a group does not change its checked button, so filtro() and descricao() still read
    // the choice that was made.
    RadioGroup_baixa_receber->setEnabled(!dataReceber[2]->isChecked());
}

void TFrmComparativo::CheckBox_EmpresaClick()
{
    CheckBox_Resumo->setEnabled(CheckBox_Empresa->isChecked());
}

MonthlyComparativeFilter TFrmComparativo::filtro() const
{
    // These tables follow the order of the radio captions in the constructor; moving a caption
    // means moving its value here too.
    const DataFluxo datas[3] = {DataFluxo::Emissao, DataFluxo::Vencimento, DataFluxo::Pagamento};
    const SituacaoFluxo baixas[3] = {SituacaoFluxo::Abertos, SituacaoFluxo::Quitados, SituacaoFluxo::Todos};
    MonthlyComparativeFilter f;
    f.mesInicial = ComboBox_mes_inicial->currentIndex() + 1;
    f.mesFinal = ComboBox_mes_final->currentIndex() + 1;
    f.anoInicial = SpinEdit_ano_inicial->value();
    f.anoFinal = SpinEdit_ano_final->value();
    // The days go into the filter as typed, up to 31, whatever the month; only the printed text
    // from periodo() is cut to the month's length.
    f.diaInicial = SpinEdit_Dia_Inicial->value();
    f.diaFinal = SpinEdit_Dia_Final->value();
    f.dataPagar = datas[escolhido(dataPagar)];
    f.dataReceber = datas[escolhido(dataReceber)];
    f.baixaPagar = baixas[escolhido(baixaPagar)];
    f.baixaReceber = baixas[escolhido(baixaReceber)];
    f.porEmpresa = CheckBox_Empresa->isChecked();
    f.empresas = empresas->codigos();
    return f;
}

// Joins the four choices into one line. barras sets the mark between a date and its titles, while
// the two sides are always split by a slash. With the defaults and barras true it gives "Contas a
// Pagar Data de Pagamento/Somente quitados/Contas a Receber Data de Pagamento/Somente quitados";
// with false a space stands in "Pagamento Somente quitados".
QString TFrmComparativo::descricao(bool barras) const
{
    const QString meio = barras ? QStringLiteral("/") : QStringLiteral(" ");
    return QStringLiteral("Contas a Pagar Data de ") + semAcelerador(dataPagar[escolhido(dataPagar)]->text()) + meio +
           semAcelerador(baixaPagar[escolhido(baixaPagar)]->text()) + QLatin1Char('/') +
           QStringLiteral("Contas a Receber Data de ") + semAcelerador(dataReceber[escolhido(dataReceber)]->text()) +
           meio + semAcelerador(baixaReceber[escolhido(baixaReceber)]->text());
}

QString TFrmComparativo::periodo() const
{
    const auto data = [](int dia, int mes, int ano) {
        const QDate primeiro(ano, mes, 1);
        // A day past the end of the month is cut to its last day, since QDate would otherwise be
        // invalid and print as empty text: day 31 with FEV 2023 gives 28/02/2023.
        return QDate(ano, mes, std::min(dia, primeiro.daysInMonth())).toString(QStringLiteral("dd/MM/yyyy"));
    };
    return data(SpinEdit_Dia_Inicial->value(), ComboBox_mes_inicial->currentIndex() + 1, SpinEdit_ano_inicial->value()) +
           QStringLiteral(" a ") +
           data(SpinEdit_Dia_Final->value(), ComboBox_mes_final->currentIndex() + 1, SpinEdit_ano_final->value());
}

bool TFrmComparativo::ExecutarComparativo()
{
    WaitCursor espera;
    try {
        // An empty company list is filled before the filter is built, because filtro() takes its
        // companies from it. Loading sits inside the try, so a database error there also ends in
        // the message and false.
        if (empresas->ListBox_Empresa->count() == 0)
            empresas->CarregarEmpresas();
        MonthlyComparativeRun::executar(filtro(), CodigoExecucao());
    } catch (const db::DatabaseError& e) {
        MessageService::information(kLegendaComparativo, e.message());
        return false;
    }
    return true;
}

void TFrmComparativo::BitBtnImprimirClick()
{
    // Drops the previous report first, so after a run that fails or finds nothing ultimoRelatorio
    // is empty instead of holding an old result.
    ultimoRelatorio.reset();
    try {
        // The companies are loaded before the cost-centre tick is read, because listing them can
        // reach HabilitarCentroCusto() and untick it. This also gives ImprimirPorCentroCusto(),
        // which loads nothing itself, its company.
        if (empresas->ListBox_Empresa->count() == 0)
            empresas->CarregarEmpresas();
    } catch (const db::DatabaseError& e) {
        MessageService::information(kLegendaComparativo, e.message());
        return;
    }
    if (edtCentroCustos->isChecked()) {
        ImprimirPorCentroCusto();
        return;
    }
    if (!ExecutarComparativo())
        return;
    ComparativeChoices e;
    // The report is told which run to read by the same execution code that ExecutarComparativo()
    // has just used, so the run must come first.
    e.codigoExecucao = CodigoExecucao();
    e.anual = CheckBox_Anual->isChecked();
    e.porEmpresa = CheckBox_Empresa->isChecked();
    e.somenteResumo = CheckBox_Resumo->isChecked();
    e.periodo = periodo();
    // Slashes are used in the joined report and spaces in the one separated by company.
    e.descricao = descricao(!e.porEmpresa);
    // Only the user and the logo are taken from the horizontal analyses' header; period and
    // description are this window's own.
    const HorizontalPrintHeader c = cabecalhoHorizontalAtual(false);
    e.usuario = c.usuario;
    e.logo = c.logo;
    try {
        WaitCursor espera;
        // An empty result means there was nothing to print and is told apart from a failure: an
        // exception shows its text, an empty result shows the no-data message, and neither reaches
        // the printer box.
        ultimoRelatorio = MonthlyComparativeReport::relatorio(e);
    } catch (const std::exception& erro) {
        MessageService::error(kLegendaComparativo,
                              QStringLiteral("Ocorreu o seguinte erro:\n") + QString::fromUtf8(erro.what()));
        return;
    }
    if (!ultimoRelatorio) {
        MessageService::error(kLegendaComparativo, QString::fromUtf8("Não há dados neste período."));
        return;
    }
    impressora->entregar(*ultimoRelatorio);
}

void TFrmComparativo::BitBtnGraficoClick()
{
    // The chart needs a fresh run just as the report does; a false result has already shown its
    // message.
    if (!ExecutarComparativo())
        return;
    TFrmGraficoComparativoMensal::Escolhas e;
    e.codigoExecucao = CodigoExecucao();
    e.porEmpresa = CheckBox_Empresa->isChecked();
    // The ends of the period are given as month and year without the day, such as "JAN/2024".
    e.inicial = ComboBox_mes_inicial->currentText() + QLatin1Char('/') + QString::number(SpinEdit_ano_inicial->value());
    e.final = ComboBox_mes_final->currentText() + QLatin1Char('/') + QString::number(SpinEdit_ano_final->value());
    e.descricao = descricao(false);
    try {
        // The chart window lives on the stack and is gone at the end of this block, so
        // mostrarGrafico must not return while it is still in use. Building it is inside the try,
        // so a database error raised there is shown as a message too.
        TFrmGraficoComparativoMensal g(e, this);
        mostrarGrafico(g);
    } catch (const db::DatabaseError& erro) {
        MessageService::information(kLegendaComparativo, erro.message());
    }
}

void TFrmComparativo::ImprimirPorCentroCusto()
{
    CostCentreComparativeHeader c;
    // Names the company after the period, as in "01/03/2024 a 31/03/2024 - " followed by the first
    // entry's text. The cost-centre box works with one listed company, so the first entry is the
    // one meant.
    c.periodo = periodo() + QStringLiteral(" - ") +
                (empresas->ListBox_Empresa->count() > 0 ? empresas->ListBox_Empresa->item(0)->text() : QString());
    c.descricao = descricao(true);
    const HorizontalPrintHeader h = cabecalhoHorizontalAtual(false);
    c.usuario = h.usuario;
    c.logo = h.logo;
    try {
        WaitCursor espera;
        const QString atual = configuracaoEmpresa().CECODEMP;
        // The level mask comes from the company that EmpresaConfigurador() names for the current
        // one, or from the current company itself when that name is empty. The current company is
        // the configured one, not the one listed in the filter.
        const QString configurador = EmpresaConfigurador(atual);
        const ComparativoCentroCustoData d = CostCentreComparative::gerar(
            filtro(), centroCusto_,
            NiveisCentroCusto::daEmpresa(configurador.isEmpty() ? atual : configurador).mascara);
        ultimoRelatorio = relatorioComparativoCentroCusto(d, c).render();
    } catch (const std::exception& erro) {
        MessageService::error(kLegendaComparativo,
                              QStringLiteral("Ocorreu o seguinte erro:\n") + QString::fromUtf8(erro.what()));
        return;
    }
    impressora->entregar(*ultimoRelatorio);
}

void TFrmComparativo::SpDe_RegistroClick()
{
    // The old choice is wiped before the search opens, so a search that returns nothing leaves no
    // centre chosen: its empty code turns into 0, which mostrarCentroCusto() ignores.
    centroCusto_ = 0;
    edtCentroCusto->clear();
    StDe_Registro->clear();
    const QStringList codigos = empresas->codigos();
    QString codigo, registro;
    // The search runs on the company EmpresaDepartamentos() gives for the first listed one, or on
    // that company itself when the answer is empty. value(0) yields an empty string for an empty
    // list instead of failing.
    const QString departamentos = EmpresaDepartamentos(codigos.value(0));
    pesquisaCentroCusto(departamentos.isEmpty() ? codigos.value(0) : departamentos, codigo, registro);
    mostrarCentroCusto(codigo.trimmed().toInt());
}

void TFrmComparativo::edtCentroCustoExit()
{
    // A typed key is taken as the chosen cost centre when it exists.
    const QString texto = edtCentroCusto->text().trimmed();
    bool numero = false;
    const int chave = texto.toInt(&numero);
    // Reset before the lookup, so a key that is blank, not a number or unknown cannot leave the
    // earlier centre in force behind the new text. The typed text itself stays in the edit.
    centroCusto_ = 0;
    StDe_Registro->clear();
    if (!texto.isEmpty() && numero)
        mostrarCentroCusto(chave);
}

// Shared by the search and the typed key. The key, the edit and the description are set together,
// and only once a description has been found; both callers have already set centroCusto_ to 0, so
// every early return leaves no centre chosen.
void TFrmComparativo::mostrarCentroCusto(int chave)
{
    // Also covers text that toInt() could not read, which arrives as 0.
    if (chave <= 0)
        return;
    std::optional<QString> descricao;
    try {
        descricao = descricaoDoCentro(chave);
    } catch (const db::DatabaseError& e) {
        MessageService::information(kLegendaComparativo, e.message());
        return;
    }
    if (!descricao)
        return;
    centroCusto_ = chave;
    edtCentroCusto->setText(QString::number(chave));
    StDe_Registro->setText(*descricao);
}

bool TFrmComparativo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edtCentroCusto) {
        // Leaving the edit resolves the typed key and lets the event go on, so the edit still does
        // its own focus handling. F2 opens the search and is consumed.
        if (evento->type() == QEvent::FocusOut)
            edtCentroCustoExit();
        else if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
            SpDe_RegistroClick();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace kv::finance::reports
