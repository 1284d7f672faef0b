/*
 * Charts one statement line over the chosen dates, as a single series whose points each take their
 * own colour. In per-company mode the company picked decides which lines the item list offers;
 * otherwise one list is loaded at the start. Both lists are addressed by row, so itens_ and
 * empresas_ must keep the order of their combo boxes. Choosing an item rebuilds titles and series
 * and redraws both tabs, and printing draws from those same charts.
 */
#include "finance/reports/forms/TFrmGraficoDemonstrativoHorizontal.h"

#include "finance/reports/HorizontalStatementReport.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QChart>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kv::finance::reports {

namespace {

// One colour per point, as the chart component's own palette gives them.
const QColor kCoresHorizontal[] = {QColor(255, 0, 0),   QColor(0, 128, 0),   QColor(255, 255, 0),
                                   QColor(0, 0, 255),   QColor(255, 255, 255), QColor(128, 128, 128),
                                   QColor(255, 0, 255), QColor(0, 128, 128), QColor(0, 0, 128),
                                   QColor(128, 0, 0),   QColor(0, 255, 0),   QColor(128, 0, 128)};

// The font is copied, changed and set back because a label's font cannot be edited in place. The
// parent widget owns the label.
QLabel* rotuloNegrito(const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

TFrmGraficoDemonstrativoHorizontal::TFrmGraficoDemonstrativoHorizontal(const HorizontalChoices& e,
                                                                       const QString& caption, QWidget* parent)
    : TFrmGrafico(parent), escolhas_(e)
{
    setObjectName(QStringLiteral("FrmGraficoDemonstrativoHorizontal"));
    setWindowTitle(caption);
    colocarBarraPrimeiro();
    Panel5->setFixedHeight(33);
    auto* faixa = new QHBoxLayout(Panel5);
    faixa->setContentsMargins(4, 2, 4, 2);
    Panel_empresa = new QWidget(Panel5);
    Panel_empresa->setObjectName(QStringLiteral("Panel_empresa"));
    auto* le = new QHBoxLayout(Panel_empresa);
    le->setContentsMargins(0, 0, 0, 0);
    le->addWidget(rotuloNegrito(QStringLiteral("Empresa"), Panel_empresa));
    DBLookupComboBox_Empresas = new QComboBox(Panel_empresa);
    DBLookupComboBox_Empresas->setObjectName(QStringLiteral("DBLookupComboBox_Empresas"));
    DBLookupComboBox_Empresas->setMinimumWidth(300);
    le->addWidget(DBLookupComboBox_Empresas);
    faixa->addWidget(Panel_empresa);
    faixa->addWidget(rotuloNegrito(QStringLiteral("Itens"), Panel5));
    DBLookupComboBox_Item = new QComboBox(Panel5);
    DBLookupComboBox_Item->setObjectName(QStringLiteral("DBLookupComboBox_Item"));
    DBLookupComboBox_Item->setMinimumWidth(360);
    faixa->addWidget(DBLookupComboBox_Item);
    faixa->addStretch();
    Panel_empresa->setVisible(e.porEmpresa);

    entregarImpressao = [](const ui::ReportDocument& d) { ui::TFrmQckrptPreview::MostrarRelatorio(d); };
    connect(SpeedButton2, &QPushButton::clicked, this, &TFrmGraficoDemonstrativoHorizontal::ImprimirGrafico);

    if (e.porEmpresa) {
        empresas_ = HorizontalStatement::empresas(e, true);
        for (const HorizontalCompany& c : empresas_)
            DBLookupComboBox_Empresas->addItem(c.razao, c.codigo);
        // Adding the first row to an empty combo box selects it, so this call finds index 0 and
        // loads that company's items. With no companies the index stays -1 and the item list is
        // left empty.
        EmpresaChange();
    } else {
        itens_ = HorizontalStatement::linhas(e);
        for (const HorizontalLine& l : itens_)
            DBLookupComboBox_Item->addItem(l.descricao);
    }
    connect(DBLookupComboBox_Empresas, &QComboBox::activated, this,
            &TFrmGraficoDemonstrativoHorizontal::EmpresaChange);
    connect(DBLookupComboBox_Item, &QComboBox::activated, this, &TFrmGraficoDemonstrativoHorizontal::CarregarGrafico);
    // Comes last because it reads the lists filled above; the first item is drawn without waiting
    // for a click.
    CarregarGrafico(0);
}

// Replaces itens_ and the item list together, so that row n of the list remains itens_[n], which
// CarregarGrafico() relies on.
void TFrmGraficoDemonstrativoHorizontal::EmpresaChange()
{
    const int i = DBLookupComboBox_Empresas->currentIndex();
    itens_ = i < 0 ? QList<HorizontalLine>() : HorizontalStatement::linhas(escolhas_, empresas_[i].codigo);
    DBLookupComboBox_Item->clear();
    for (const HorizontalLine& l : itens_)
        DBLookupComboBox_Item->addItem(l.descricao);
}

void TFrmGraficoDemonstrativoHorizontal::CarregarGrafico(int indice)
{
    // value() yields a default line when the index is out of range, so an empty item list does not
    // break the first draw.
    const HorizontalLine linha = itens_.value(indice);
    // With an empty list, 0 < 0 fails and the selection is left alone.
    if (indice < DBLookupComboBox_Item->count())
        DBLookupComboBox_Item->setCurrentIndex(indice);
    titulos_.clear();
    if (escolhas_.porEmpresa) {
        const int e = DBLookupComboBox_Empresas->currentIndex();
        const QString razao = e < 0 ? QString() : empresas_[e].razao;
        // For a company "ABC" the first title line is " - ABC" with CliFor and "ABC" with the
        // other kinds.
        titulos_ << (escolhas_.tipo == HorizontalKind::CliFor ? QStringLiteral(" - ") + razao : razao);
    } else if (escolhas_.tipo == HorizontalKind::CliFor) {
        // An empty first line keeps the item's description on the second line, as in per-company
        // mode.
        titulos_ << QString();
    }
    titulos_ << linha.descricao;
    QStringList html;
    for (const QString& t : titulos_)
        html << t.toHtmlEscaped();
    Chart1->setTitle(html.join(QStringLiteral("<br>")));
    Chart2->setTitle(html.join(QStringLiteral("<br>")));
    SerieGrafico serie{linha.descricao, kCoresHorizontal[0], {}};
    int n = 0;
    // Colours repeat after the twelve in the table: the 13th point has n = 12, and 12 % 12 = 0
    // gives the first colour, red, again.
    for (const auto& p : HorizontalStatement::pontos(linha, escolhas_.datas))
        serie.pontos << PontoGrafico{p.first, p.second.toDouble(),
                                     kCoresHorizontal[n++ % std::size(kCoresHorizontal)]};
    barras().series = {serie};
    linhas().series = {serie};
    redesenhar();
}

// Builds the page from the chart as currently shown. The period is switched off, so the initial
// and final fields stay empty.
ui::ReportDocument TFrmGraficoDemonstrativoHorizontal::impressao()
{
    Impressao i;
    i.titulo = escolhas_.titulo;
    i.comPeriodo = false;
    i.descricao = escolhas_.descricao;
    const HorizontalPrintHeader c = cabecalhoHorizontalAtual(false);
    i.usuario = c.usuario;
    i.logo = c.logo;
    // The printed chart has no title lines; the shown one keeps its own.
    const QString t1 = Chart1->title(), t2 = Chart2->title();
    Chart1->setTitle(QString());
    Chart2->setTitle(QString());
    ui::ReportDocument d = paginaImpressa(i);
    // Restored only after the page is drawn, and before returning, so the window keeps its titles.
    Chart1->setTitle(t1);
    Chart2->setTitle(t2);
    return d;
}

void TFrmGraficoDemonstrativoHorizontal::ImprimirGrafico()
{
    entregarImpressao(impressao());
}

}  // namespace kv::finance::reports
