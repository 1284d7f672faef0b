/*
 * Charts payments against receipts month by month, as the same two series in the bar and the line
 * chart. The constructor builds the company bar and loads the first picture; later a choice in the
 * company list reloads titles and points for that row. Titles are set before the points, because
 * the points step ends in the redraw. Printing borrows the live charts, swapping their titles for
 * the moment the page is drawn.
 */
#include "finance/reports/forms/TFrmGraficoComparativoMensal.h"

#include "finance/reports/HorizontalStatementReport.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QChart>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kv::finance::reports {

TFrmGraficoComparativoMensal::TFrmGraficoComparativoMensal(const Escolhas& e, QWidget* parent)
    : TFrmGrafico(parent), escolhas_(e)
{
    setObjectName(QStringLiteral("FrmGraficoComparativoMensal"));
    setWindowTitle(QStringLiteral("Comparativo Mensal"));
    auto* faixa = new QHBoxLayout(Panel5);
    faixa->setContentsMargins(4, 2, 4, 2);
    Panel_empresa = new QWidget(Panel5);
    Panel_empresa->setObjectName(QStringLiteral("Panel_empresa"));
    auto* le = new QHBoxLayout(Panel_empresa);
    le->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(QStringLiteral("Empresa"), Panel_empresa);
    QFont f = rotulo->font();
    f.setBold(true);
    rotulo->setFont(f);
    le->addWidget(rotulo);
    DBLookupComboBox_Empresas = new QComboBox(Panel_empresa);
    DBLookupComboBox_Empresas->setObjectName(QStringLiteral("DBLookupComboBox_Empresas"));
    DBLookupComboBox_Empresas->setMinimumWidth(300);
    le->addWidget(DBLookupComboBox_Empresas);
    faixa->addWidget(Panel_empresa);
    faixa->addStretch();
    Panel_empresa->setVisible(e.porEmpresa);
    // The default delivery opens the preview; replacing this function sends the finished document
    // elsewhere without touching the drawing.
    entregarImpressao = [](const ui::ReportDocument& d) { ui::TFrmQckrptPreview::MostrarRelatorio(d); };
    connect(SpeedButton2, &QPushButton::clicked, this, &TFrmGraficoComparativoMensal::ImprimirGrafico);
    // activated fires only on a user's choice, so the setCurrentIndex calls during loading do not
    // trigger a second load.
    connect(DBLookupComboBox_Empresas, &QComboBox::activated, this,
            &TFrmGraficoComparativoMensal::CarregarEmpresaGrafico);
    CarregarGrafico();
}

// Each line is escaped before joining because chart titles are read as HTML: "A & B" must become
// "A &amp; B", while the <br> between lines has to stay markup.
void TFrmGraficoComparativoMensal::mostrarTitulos()
{
    QStringList html;
    for (const QString& t : titulos_)
        html << t.toHtmlEscaped();
    Chart1->setTitle(html.join(QStringLiteral("<br>")));
    Chart2->setTitle(html.join(QStringLiteral("<br>")));
}

void TFrmGraficoComparativoMensal::pontos(const QList<MesComparativo>& meses)
{
    // The comparative's series keep their marks hidden.
    SerieGrafico pagamentos{QStringLiteral("Pagamentos"), QColor(255, 0, 0), {}, false};
    SerieGrafico recebimentos{QStringLiteral("Recebimentos"), QColor(0, 128, 0), {}, false};
    for (const MesComparativo& m : meses) {
        pagamentos.pontos << PontoGrafico{m.mesString, m.pagamentos.toDouble(), {}};
        recebimentos.pontos << PontoGrafico{m.mesString, m.recebimentos.toDouble(), {}};
    }
    barras().series = {pagamentos, recebimentos};
    linhas().series = {pagamentos, recebimentos};
    redesenhar();
}

// Companies are appended to the list without clearing it, so this is meant to run once per window.
// With no companies found, it falls through to the chart without a company filter.
void TFrmGraficoComparativoMensal::CarregarGrafico()
{
    titulos_ = {escolhas_.inicial + QString::fromUtf8(" à ") + escolhas_.final};
    if (escolhas_.porEmpresa) {
        empresas_ = MonthlyComparativeReport::empresas(escolhas_.codigoExecucao);
        for (const auto& e : empresas_)
            DBLookupComboBox_Empresas->addItem(e.second, e.first);
        // The list shows no company until one is clicked.
        DBLookupComboBox_Empresas->setCurrentIndex(-1);
        if (!empresas_.isEmpty()) {
            CarregarEmpresaGrafico(0);
            DBLookupComboBox_Empresas->setCurrentIndex(-1);
            return;
        }
    }
    mostrarTitulos();
    pontos(MonthlyComparativeReport::meses(escolhas_.codigoExecucao, false));
}

void TFrmGraficoComparativoMensal::CarregarEmpresaGrafico(int indice)
{
    // The list row is used directly as an index into empresas_, so -1 (nothing selected) and rows
    // past the end leave the chart as it is.
    if (indice < 0 || indice >= empresas_.size())
        return;
    // Kept beyond this call because impressao() titles the printed chart with it.
    razao_ = empresas_[indice].second;
    titulos_ = {razao_, escolhas_.inicial + QString::fromUtf8(" à ") + escolhas_.final};
    mostrarTitulos();
    pontos(MonthlyComparativeReport::meses(escolhas_.codigoExecucao, false, empresas_[indice].first));
}

ui::ReportDocument TFrmGraficoComparativoMensal::impressao()
{
    Impressao i;
    i.inicial = escolhas_.inicial;
    i.final = escolhas_.final;
    i.descricao = escolhas_.descricao;
    const HorizontalPrintHeader c = cabecalhoHorizontalAtual(false);
    i.usuario = c.usuario;
    i.logo = c.logo;
    // The printed chart carries the company's name alone, per company.
    const QString t1 = Chart1->title(), t2 = Chart2->title();
    const QString impresso = escolhas_.porEmpresa ? razao_.toHtmlEscaped() : QString();
    Chart1->setTitle(impresso);
    Chart2->setTitle(impresso);
    ui::ReportDocument d = paginaImpressa(i);
    // The window's own titles must come back before returning, since paginaImpressa() drew from
    // the charts still on screen.
    Chart1->setTitle(t1);
    Chart2->setTitle(t2);
    return d;
}

void TFrmGraficoComparativoMensal::ImprimirGrafico()
{
    entregarImpressao(impressao());
}

}  // namespace kv::finance::reports
