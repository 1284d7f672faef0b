/*
 * Shows the same kind of chart dialog on two tabs, lines and bars, with colours, legend, paging,
 * zoom and an optional 3-D view. A tab's choices live in the estado of its Aba; the controls
 * change that state and then redraw or move the view. desenhar rebuilds the flat chart from the
 * current page and, where OpenGL allows it, shows the 3-D view in its place. mudouPagina wraps
 * desenhar with the page label and buttons, so page changes go through it. The printed page takes
 * its picture from the active tab.
 */
#include "finance/reports/forms/TFrmGrafico.h"

#include "finance/reports/forms/Chart3DView.h"

#include "platform/Decimal.h"
#include "ui/NumberMask.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace kv::finance::reports {

namespace {

// Window colour, and the chart background while the gradient is off.
const QColor kCinzaGrafico(238, 238, 238);

QScrollBar* barraGrafico(QWidget* pai, const char* nome, int minimo, int maximo, int valor)
{
    auto* s = new QScrollBar(Qt::Horizontal, pai);
    s->setObjectName(QLatin1String(nome));
    // The range is set before the value, since Qt would cut a value outside the old range.
    s->setRange(minimo, maximo);
    s->setValue(valor);
    // Without OpenGL there is no 3-D view to move: kept, but off.
    s->setEnabled(Chart3DView::disponivel());
    return s;
}

QPushButton* botaoGrafico(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Turns the id of a legend radio button into a Qt side: 1 right, 2 top, 3 bottom. Left is id 0 and
// also the answer to an unknown number.
Qt::Alignment alinhamentoLegenda(int item)
{
    switch (item) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignTop;
    case 3:
        return Qt::AlignBottom;
    default:
        return Qt::AlignLeft;
    }
}

}  // namespace

TFrmGrafico::TFrmGrafico(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmGrafico"));
    setWindowTitle(QString::fromUtf8("Exibição de Gráfico"));
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, kCinzaGrafico);
    setPalette(fundo);
    auto* raiz = new QVBoxLayout(this);
    Panel5 = new QWidget(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setMinimumHeight(16);
    raiz->addWidget(Panel5);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Tabs are built before the page control gets them, and montarAba also fills the chart and
    // button pointers that mudouPagina needs.
    TabSheet2 = montarAba(linha_, false);
    TabSheet1 = montarAba(barra_, true);
    PageControl1->addTab(TabSheet2, QStringLiteral("Linha"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Barra"));
    raiz->addWidget(PageControl1, 1);
    auto* pnl = new QHBoxLayout;
    SpeedButton2 = botaoGrafico(this, "SpeedButton2", QStringLiteral("Imprimir"));
    SpeedButton_tela = botaoGrafico(this, "SpeedButton_tela", QStringLiteral("Tela Inteira"));
    SpeedButton1 = botaoGrafico(this, "SpeedButton1", QStringLiteral("Sair"));
    pnl->addWidget(SpeedButton2);
    pnl->addWidget(SpeedButton_tela);
    pnl->addStretch();
    pnl->addWidget(SpeedButton1);
    raiz->addLayout(pnl);
    connect(SpeedButton_tela, &QPushButton::clicked, this, &TFrmGrafico::SpeedButton_telaClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::reject);
    // Each tab keeps its own points per page: the line tab's 0 shows 1/1 at
    // once; the bar tab reads 0/0 until its chart first changes page.
    mudouPagina(linha_, false);
    Label_pag2->setText(QStringLiteral("0/0"));
    PageControl1->setCurrentIndex(0);
    resize(1000, 680);
}

TFrmGrafico::~TFrmGrafico() = default;

// Builds one tab and returns its page. barra chooses the object names and texts and adds the style
// box. What the drawing code needs is kept in a, and the controls are also stored in the dialog's
// members for that tab. Starting values are set before the signals are connected, so they do not
// reach estado: changing one here alone would leave the control and the state apart.
QWidget* TFrmGrafico::montarAba(Aba& a, bool barra)
{
    auto* aba = new QWidget(this);
    aba->setObjectName(barra ? QStringLiteral("TabSheet1") : QStringLiteral("TabSheet2"));
    auto* g = new QGridLayout(aba);
    a.coluna = new QWidget(aba);
    a.coluna->setFixedWidth(216);
    auto* c = new QVBoxLayout(a.coluna);
    c->setContentsMargins(0, 0, 0, 0);
    if (barra) {
        ComboBox2 = new QComboBox(a.coluna);
        ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
        ComboBox2->addItems({QString::fromUtf8("Retângulo"), QString::fromUtf8("Pirâmide"),
                             QString::fromUtf8("Pirâmide Invertida"), QStringLiteral("Cilindro"),
                             QStringLiteral("Elipse"), QStringLiteral("Seta"),
                             QString::fromUtf8("Retângulo Degradê")});
        // The flat chart draws only the rectangle and its gradient.
        auto* itens = qobject_cast<QStandardItemModel*>(ComboBox2->model());
        // Indexes 1 to 5 are the shapes that need the 3-D view; 0 and 6 remain usable without it.
        for (int i = 1; i <= 5; ++i)
            itens->item(i)->setEnabled(Chart3DView::disponivel());
        ComboBox2->setCurrentIndex(0);
        c->addWidget(new QLabel(QStringLiteral("Estilo"), a.coluna));
        c->addWidget(ComboBox2);
        connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) {
            // Qt reports -1 when a combo box has no current item, which is no style.
            if (i < 0)
                return;
            // The list position is the style number itself, so the order of the texts above must
            // not change. desenhar tests for 6, the gradient rectangle.
            barra_.estado.estilo = i;
            desenhar(barra_, true);
        });
    }
    auto* tres = new QCheckBox(QStringLiteral("&3D"), a.coluna);
    tres->setObjectName(barra ? QStringLiteral("CheckBox_barra") : QStringLiteral("CheckBox2"));
    tres->setChecked(true);
    tres->setEnabled(Chart3DView::disponivel());
    c->addWidget(tres);
    // Depth, rotation, elevation and perspective, in this order. Their handlers are connected
    // further down, after the chart exists.
    QScrollBar* profundidade = barraGrafico(a.coluna, barra ? "ScrollBar_barra" : "ScrollBar2", 1, 100, 15);
    QScrollBar* rotacao = barraGrafico(a.coluna, barra ? "ScrollBar8_barra" : "ScrollBar3", 270, 360, 360);
    QScrollBar* elevacao = barraGrafico(a.coluna, barra ? "ScrollBar7_barra" : "ScrollBar4", 270, 360, 360);
    QScrollBar* perspectiva = barraGrafico(a.coluna, barra ? "ScrollBar6_barra" : "ScrollBar5", 0, 50, 15);
    c->addWidget(profundidade);
    c->addWidget(new QLabel(QString::fromUtf8("Rotação"), a.coluna));
    c->addWidget(rotacao);
    c->addWidget(new QLabel(QString::fromUtf8("Elevação"), a.coluna));
    c->addWidget(elevacao);
    c->addWidget(new QLabel(QStringLiteral("Perpesctiva"), a.coluna));
    c->addWidget(perspectiva);
    auto* degrade = new QCheckBox(QString::fromUtf8("Degradê"), a.coluna);
    degrade->setObjectName(barra ? QStringLiteral("CheckBox_Degrade2") : QStringLiteral("CheckBox_Degrade1"));
    degrade->setChecked(true);
    c->addWidget(degrade);
    QPushButton* corInicial =
        botaoGrafico(a.coluna, barra ? "SpeedButton3" : "SpeedButton5", QStringLiteral("Cor - inicial "));
    QPushButton* corFinal =
        botaoGrafico(a.coluna, barra ? "SpeedButton4" : "SpeedButton6", QStringLiteral("Cor - Final"));
    c->addWidget(corInicial);
    c->addWidget(corFinal);
    auto* legenda = new QGroupBox(QString::fromUtf8("Posição da Legenda"), a.coluna);
    legenda->setObjectName(barra ? QStringLiteral("RadioGroup2_barra") : QStringLiteral("RadioGroup1"));
    auto* ll = new QVBoxLayout(legenda);
    auto* grupo = new QButtonGroup(legenda);
    const QStringList posicoes{barra ? QStringLiteral("Equerda") : QStringLiteral("Esquerda"),
                               QStringLiteral("Direita"), QStringLiteral("Em Cima"),
                               QStringLiteral("Em Baixo")};
    // The loop index becomes the button id, stored as estado.legenda and read by
    // alinhamentoLegenda. The texts must therefore keep the order left, right, top, bottom.
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(posicoes[i], legenda);
        r->setChecked(i == 0);
        grupo->addButton(r, i);
        ll->addWidget(r);
    }
    c->addWidget(legenda);
    c->addStretch();

    a.chart = new QChart;
    // The marks are free text items placed by position, so they have to be moved when a resize or
    // new axis labels change the plot area. a refers to a member of the dialog and outlives the
    // chart's signals.
    connect(a.chart, &QChart::plotAreaChanged, this, [&a] { posicionarMarcas(a); });
    a.chart->setBackgroundBrush(kCinzaGrafico);
    a.chart->setPlotAreaBackgroundVisible(true);
    a.chart->setPlotAreaBackgroundBrush(Qt::white);
    auto* vista = new QChartView(a.chart, aba);
    vista->setObjectName(barra ? QStringLiteral("Chart1") : QStringLiteral("Chart2"));
    vista->setRenderHint(QPainter::Antialiasing);
    a.vista = vista;
    // Holds the flat view and, once it is first needed, the 3-D view; showing one hides the other.
    a.pilha = new QStackedWidget(aba);
    a.pilha->addWidget(vista);

    auto* faixa = new QHBoxLayout;
    QPushButton* mais = botaoGrafico(aba, barra ? "BitBtn5" : "BitBtn7", QStringLiteral("Zoom +"));
    QPushButton* menos = botaoGrafico(aba, barra ? "BitBtn6" : "BitBtn8", QStringLiteral("Zoom -"));
    QPushButton* desfaz = botaoGrafico(aba, barra ? "BitBtn10" : "BitBtn9", QStringLiteral("Desfaz"));
    a.primeiro = botaoGrafico(aba, barra ? "BFirstPage" : "BFirstPage2", QStringLiteral("&Primeiro"));
    a.proximo = botaoGrafico(aba, barra ? "ButtonNext" : "ButtonNext2", QString::fromUtf8("Próximo"));
    a.anterior = botaoGrafico(aba, barra ? "ButtonPrevious" : "ButtonPrevious2", QStringLiteral("Anterior"));
    a.ultimo = botaoGrafico(aba, barra ? "BLastPage" : "BLastPage2", QString::fromUtf8("Último"));
    auto* porPagina = new QSpinBox(aba);
    porPagina->setObjectName(barra ? QStringLiteral("SpinEdit1") : QStringLiteral("SpinEdit2"));
    // Zero is allowed and puts the points on a single page.
    porPagina->setRange(0, 100000);
    a.rotulo = new QLabel(QStringLiteral("0/0"), aba);
    a.rotulo->setObjectName(barra ? QStringLiteral("Label_pag2") : QStringLiteral("Label_pag"));
    for (QWidget* w :
         {static_cast<QWidget*>(mais), static_cast<QWidget*>(menos), static_cast<QWidget*>(desfaz),
          static_cast<QWidget*>(a.primeiro), static_cast<QWidget*>(a.proximo),
          static_cast<QWidget*>(a.anterior), static_cast<QWidget*>(a.ultimo)})
        faixa->addWidget(w);
    faixa->addWidget(new QLabel(QStringLiteral("Gráficos por Paginas"), aba));
    faixa->addWidget(porPagina);
    faixa->addWidget(a.rotulo);
    faixa->addStretch();
    g->addWidget(a.coluna, 0, 0, 2, 1);
    g->addWidget(a.pilha, 0, 1);
    g->addLayout(faixa, 1, 1);
    g->setColumnStretch(1, 1);

    // The same widgets under the names of their tab. A control added above has to be stored in
    // both branches, or one tab's member is left without a widget.
    if (barra) {
        CheckBox_barra = tres;
        ScrollBar_barra = profundidade;
        ScrollBar8_barra = rotacao;
        ScrollBar7_barra = elevacao;
        ScrollBar6_barra = perspectiva;
        CheckBox_Degrade2 = degrade;
        SpeedButton3 = corInicial;
        SpeedButton4 = corFinal;
        RadioGroup2_barra = legenda;
        BitBtn5 = mais;
        BitBtn6 = menos;
        BitBtn10 = desfaz;
        BFirstPage = a.primeiro;
        ButtonNext = a.proximo;
        ButtonPrevious = a.anterior;
        BLastPage = a.ultimo;
        SpinEdit1 = porPagina;
        Label_pag2 = a.rotulo;
        Chart1 = a.chart;
        vista1 = vista;
    } else {
        CheckBox2 = tres;
        ScrollBar2 = profundidade;
        ScrollBar3 = rotacao;
        ScrollBar4 = elevacao;
        ScrollBar5 = perspectiva;
        CheckBox_Degrade1 = degrade;
        SpeedButton5 = corInicial;
        SpeedButton6 = corFinal;
        RadioGroup1 = legenda;
        BitBtn7 = mais;
        BitBtn8 = menos;
        BitBtn9 = desfaz;
        BFirstPage2 = a.primeiro;
        ButtonNext2 = a.proximo;
        ButtonPrevious2 = a.anterior;
        BLastPage2 = a.ultimo;
        SpinEdit2 = porPagina;
        Label_pag = a.rotulo;
        Chart2 = a.chart;
        vista2 = vista;
    }

    // The handlers keep a pointer to the tab's data, which is a member of the dialog, so it stays
    // valid as long as they can be called.
    Aba* p = &a;
    connect(degrade, &QCheckBox::toggled, this, [this, p, barra](bool on) {
        p->estado.degrade = on;
        desenhar(*p, barra);
    });
    connect(corInicial, &QPushButton::clicked, this, [this, p, barra] {
        // EscolherCor gives back the colour it was passed when the dialog is cancelled, so the
        // redraw then changes nothing.
        p->estado.corInicial = EscolherCor(p->estado.corInicial);
        desenhar(*p, barra);
    });
    connect(corFinal, &QPushButton::clicked, this, [this, p, barra] {
        p->estado.corFinal = EscolherCor(p->estado.corFinal);
        desenhar(*p, barra);
    });
    connect(grupo, &QButtonGroup::idClicked, this, [this, p, barra](int id) {
        p->estado.legenda = id;
        desenhar(*p, barra);
    });
    connect(tres, &QCheckBox::toggled, this, [this, p, barra](bool on) {
        p->estado.tresD = on;
        desenhar(*p, barra);
    });
    // The bars move the 3-D view only: its points stay as they are.
    const auto mover = [this, p](QScrollBar* barraDeRolagem, void (*passo)(ChartViewerState&, int)) {
        // passo is a plain function pointer, so the lambdas handed to mover must not capture
        // anything.
        connect(barraDeRolagem, &QScrollBar::valueChanged, this, [p, passo](int v) {
            passo(p->estado, v);
            // The 3-D view does not exist until it is first drawn. Until then the state just
            // collects the values, and mostrar receives them on creation.
            if (p->tres)
                p->tres->posicionar(p->estado);
        });
    };
    // The depth also makes the line chart's ribbons: drawn again.
    connect(profundidade, &QScrollBar::valueChanged, this, [p](int v) {
        p->estado.profundidade = v;
        if (p->tres)
            p->tres->mostrar(p->estado);
    });
    mover(rotacao, [](ChartViewerState& e, int v) { e.setRotacao(v); });
    mover(elevacao, [](ChartViewerState& e, int v) { e.setElevacao(v); });
    mover(perspectiva, [](ChartViewerState& e, int v) { e.setPerspectiva(v); });
    // The zoom is kept in estado for the 3-D view and applied to the flat chart as well, whichever
    // of the two is showing.
    connect(mais, &QPushButton::clicked, this, [p] {
        p->estado.aproximar();
        p->chart->zoom(1.2);
        if (p->tres)
            p->tres->posicionar(p->estado);
    });
    connect(menos, &QPushButton::clicked, this, [p] {
        p->estado.afastar();
        p->chart->zoom(0.8);
        if (p->tres)
            p->tres->posicionar(p->estado);
    });
    connect(desfaz, &QPushButton::clicked, this, [p] {
        p->estado.desfazerZoom();
        p->chart->zoomReset();
        if (p->tres)
            p->tres->posicionar(p->estado);
    });
    // Returns a click handler that runs one paging step of the state and then refreshes the tab.
    // The limits show in the buttons that mudouPagina disables.
    const auto navegar = [this, p, barra](void (ChartViewerState::*passo)()) {
        return [this, p, barra, passo] {
            (p->estado.*passo)();
            mudouPagina(*p, barra);
        };
    };
    connect(a.primeiro, &QPushButton::clicked, this, navegar(&ChartViewerState::primeiro));
    connect(a.proximo, &QPushButton::clicked, this, navegar(&ChartViewerState::proximo));
    connect(a.anterior, &QPushButton::clicked, this, navegar(&ChartViewerState::anterior));
    connect(a.ultimo, &QPushButton::clicked, this, navegar(&ChartViewerState::ultimo));
    connect(porPagina, &QSpinBox::valueChanged, this, [this, p, barra](int n) {
        // The number of points per page also changes the page count, so the label and buttons are
        // refreshed with the drawing.
        p->estado.setPontosPorPagina(n);
        mudouPagina(*p, barra);
    });
    return aba;
}

void TFrmGrafico::colocarBarraPrimeiro()
{
    // removeTab takes the page out without deleting it, so the same widget can be inserted again
    // at the front.
    PageControl1->removeTab(PageControl1->indexOf(TabSheet1));
    PageControl1->insertTab(0, TabSheet1, QStringLiteral("Barra"));
    PageControl1->setCurrentIndex(0);
}

bool TFrmGrafico::barraAtiva() const
{
    // Compares the page, not its index, because colocarBarraPrimeiro changes the order of the
    // tabs.
    return PageControl1->currentWidget() == TabSheet1;
}

TFrmGrafico::Aba& TFrmGrafico::abaAtiva()
{
    return barraAtiva() ? barra_ : linha_;
}

// Refreshes both tabs, including the hidden one, so switching tabs needs no drawing. It also
// replaces the bar tab's first "0/0" label.
void TFrmGrafico::redesenhar()
{
    mudouPagina(barra_, true);
    mudouPagina(linha_, false);
}

void TFrmGrafico::mudouPagina(Aba& a, bool barra)
{
    // The zoom belongs to the axes of the page being left, so it is undone before desenhar
    // replaces them.
    a.chart->zoomReset();
    a.rotulo->setText(a.estado.rotuloPagina());
    a.anterior->setEnabled(a.estado.podeAnterior());
    a.primeiro->setEnabled(a.estado.podePrimeiro());
    a.proximo->setEnabled(a.estado.podeProximo());
    a.ultimo->setEnabled(a.estado.podeUltimo());
    desenhar(a, barra);
}

// Rebuilds the flat chart from nothing on each call: old marks, series and axes out, then
// background, legend, axes, series and marks in. The flat chart is built even when the 3-D view
// will cover it, because imagemDoGrafico falls back on it.
void TFrmGrafico::desenhar(Aba& a, bool barra)
{
    QChart* c = a.chart;
    // The marks go before the series. They hold pointers to the series that removeAllSeries
    // deletes, and a change of the plot area in between would make posicionarMarcas use them.
    for (const Aba::Marca& m : a.marcas)
        delete m.texto;
    a.marcas.clear();
    c->removeAllSeries();
    for (QAbstractAxis* eixo : c->axes())
        c->removeAxis(eixo);
    if (a.estado.degrade) {
        QLinearGradient g(0, 0, 0, 1);
        // Coordinates from 0 to 1 follow the size of the painted area, so the gradient runs from
        // top to bottom at any chart size.
        g.setCoordinateMode(QGradient::ObjectBoundingMode);
        g.setColorAt(0, a.estado.corInicial);
        g.setColorAt(1, a.estado.corFinal);
        c->setBackgroundBrush(g);
    } else {
        c->setBackgroundBrush(kCinzaGrafico);
    }
    c->legend()->setAlignment(alinhamentoLegenda(a.estado.legenda));
    const QList<SerieGrafico> pagina = a.estado.paginaAtual();
    // Index of the page's first point in the full series; pages count from 1. With 12 points a
    // page, page 3 starts at (3 - 1) * 12 = 24.
    const int inicio =
        a.estado.pontosPorPagina() > 0 ? (a.estado.pagina() - 1) * a.estado.pontosPorPagina() : 0;
    QStringList categorias;
    // Both start at 0, so the value axis includes zero: amounts of 300 and 500 give 0 to 500, and
    // -200 and 500 give -200 to 500.
    double maior = 0, menor = 0;
    for (const SerieGrafico& s : pagina)
        for (int i = 0; i < s.pontos.size(); ++i) {
            // The first series that reaches a position names its category, so a longer later
            // series adds the labels that are still lacking.
            if (i >= categorias.size())
                categorias << s.pontos[i].rotulo;
            maior = std::max(maior, s.pontos[i].valor);
            menor = std::min(menor, s.pontos[i].valor);
        }
    auto* eixoX = new QBarCategoryAxis;
    // Without points the axis still gets one blank category.
    eixoX->append(categorias.isEmpty() ? QStringList{QString()} : categorias);
    // The value axis reads as the amounts do: "2.200,00".
    auto* eixoY = new QCategoryAxis;
    eixoY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const QList<MarcaDoEixo> passos = marcasDoEixo(menor, maior);
    // first() and last() need at least one mark, so marcasDoEixo must not return an empty list,
    // not even for a chart without points.
    eixoY->setStartValue(passos.first().valor);
    for (const MarcaDoEixo& m : passos)
        eixoY->append(m.texto, m.valor);
    eixoY->setRange(passos.first().valor, passos.last().valor);
    c->addAxis(eixoX, Qt::AlignBottom);
    c->addAxis(eixoY, Qt::AlignLeft);
    // A zoom moves the points under the marks.
    connect(eixoY, &QValueAxis::rangeChanged, this, [&a] { posicionarMarcas(a); });
    connect(eixoX, &QBarCategoryAxis::rangeChanged, this, [&a] { posicionarMarcas(a); });
    for (int s = 0; s < pagina.size(); ++s) {
        const SerieGrafico& serie = pagina[s];
        if (barra) {
            // A set keeps one colour: a recoloured bar goes into a set of
            // its own, stacked on its series' set where that one holds 0.
            auto* base = new QBarSet(serie.nome);
            base->setColor(serie.cor);
            // Runs from a lighter shade at the top to the series' own colour at the bottom.
            if (a.estado.estilo == 6) {
                QLinearGradient g(0, 0, 0, 1);
                g.setCoordinateMode(QGradient::ObjectBoundingMode);
                g.setColorAt(0, serie.cor.lighter(170));
                g.setColorAt(1, serie.cor);
                base->setBrush(g);
            }
            // With values 10, 20, 30 and the second bar recoloured, the base set holds 10, 0, 30
            // and the extra set 0, 20, 0. Stacked, they have the same heights as before.
            QList<QBarSet*> proprios;
            for (int i = 0; i < serie.pontos.size(); ++i) {
                const PontoGrafico& p = serie.pontos[i];
                if (p.cor.isValid() && p.cor != serie.cor) {
                    base->append(0);
                    auto* so = new QBarSet(QString());
                    so->setColor(p.cor);
                    // The set needs a value for each point, zeros included, to keep its bar at
                    // position i.
                    for (int j = 0; j < serie.pontos.size(); ++j)
                        so->append(j == i ? p.valor : 0);
                    proprios << so;
                } else {
                    base->append(p.valor);
                }
            }
            // Stacking is used only when there are extra sets; side by side, their zeros would
            // take up room and narrow the bars.
            QAbstractBarSeries* barras = proprios.isEmpty()
                                             ? static_cast<QAbstractBarSeries*>(new QBarSeries)
                                             : static_cast<QAbstractBarSeries*>(new QStackedBarSeries);
            barras->setName(serie.nome);
            barras->append(base);
            for (QBarSet* so : proprios)
                barras->append(so);
            // Qt attaches an axis only to a series that is already in the chart, so addSeries
            // comes first.
            c->addSeries(barras);
            barras->attachAxis(eixoX);
            barras->attachAxis(eixoY);
            // The series share each category, side by side.
            marcarValores(a, barras, serie, (s + 0.5) / pagina.size() - 0.5);
            connect(barras, &QAbstractBarSeries::clicked, this,
                    [this, s](int indice, QBarSet*) { SerieClick(true, s, indice); });
            // One legend entry per series, not per recoloured bar.
            const QList<QLegendMarker*> marcas = c->legend()->markers(barras);
            // The first marker belongs to the base set, which was appended first and carries the
            // series' name.
            for (int k = 1; k < marcas.size(); ++k)
                marcas[k]->setVisible(false);
        } else {
            auto* linha = new QLineSeries;
            linha->setName(serie.nome);
            linha->setColor(serie.cor);
            linha->setPointsVisible(true);
            // The index serves as x, which puts the point on the category of the same index and
            // lets a click be turned back into an index by rounding.
            for (int i = 0; i < serie.pontos.size(); ++i)
                linha->append(i, serie.pontos[i].valor);
            // The points are coloured after this, with the page's start added to the index,
            // because corDoPonto counts through the full series.
            c->addSeries(linha);
            linha->attachAxis(eixoX);
            linha->attachAxis(eixoY);
            for (int i = 0; i < serie.pontos.size(); ++i)
                linha->setPointConfiguration(
                    i, {{QXYSeries::PointConfiguration::Color, a.estado.corDoPonto(s, inicio + i)}});
            marcarValores(a, linha, serie, 0);
            connect(linha, &QXYSeries::clicked, this,
                    [this, s](const QPointF& p) { SerieClick(false, s, int(std::lround(p.x()))); });
        }
    }
    // Done once the axes and series are complete, since the positions depend on both.
    posicionarMarcas(a);

    if (Chart3DView::disponivel() && a.estado.tresD) {
        // Created at the first 3-D drawing and then reused; the stacked widget is its parent and
        // frees it.
        if (!a.tres) {
            a.tres = new Chart3DView(barra, a.pilha);
            // Recolouring draws the view again: not while it reports the click.
            a.tres->clicado = [this, barra](int serie, int ponto) {
                QMetaObject::invokeMethod(
                    this, [this, barra, serie, ponto] { SerieClick(barra, serie, ponto); },
                    Qt::QueuedConnection);
            };
            a.pilha->addWidget(a.tres);
        }
        a.tres->mostrar(a.estado);
        a.pilha->setCurrentWidget(a.tres);
    } else {
        // An existing 3-D view is kept hidden, so switching 3-D on again does not build it anew.
        a.pilha->setCurrentWidget(a.vista);
    }
}

// Gives the view only while it is the one shown. The pointer in the tab alone is not enough,
// because it stays set after 3-D is switched off.
Chart3DView* TFrmGrafico::vista3D(bool barra) const
{
    const Aba& a = barra ? barra_ : linha_;
    return a.tres && a.pilha->currentWidget() == a.tres ? a.tres : nullptr;
}

// Makes the value labels of one series and records where they belong; posicionarMarcas places
// them. deslocamento moves a label from the middle of its category to its own series: of two bar
// series, the first gets 0.5 / 2 - 0.5 = -0.25 and the second 0.25. Lines pass 0.
void TFrmGrafico::marcarValores(Aba& a, QAbstractSeries* serie, const SerieGrafico& s, double deslocamento)
{
    if (!s.marcas)
        return;
    for (int i = 0; i < s.pontos.size(); ++i) {
        // Being a child of the chart, the text moves and disappears with it. The value is rounded
        // to two places before the mask is applied.
        auto* t = new QGraphicsSimpleTextItem(
            ui::formatNumber(Decimal::fromDouble(s.pontos[i].valor).rounded(2), QStringLiteral("#,###,##0.00")), a.chart);
        QFont fonte = t->font();
        fonte.setPointSizeF(7);
        t->setFont(fonte);
        // Lifts the text above the bars and lines, which would otherwise be able to cover it.
        t->setZValue(10);
        // Kept in chart values, not pixels, so the place can be worked out again after a zoom or
        // resize.
        a.marcas << Aba::Marca{t, serie, QPointF(i + deslocamento, s.pontos[i].valor)};
    }
}

void TFrmGrafico::posicionarMarcas(Aba& a)
{
    // Centred over its point, just above it.
    for (const Aba::Marca& m : a.marcas) {
        // mapToPosition turns the value into chart coordinates with the axes of that series, so
        // the series must still be in the chart.
        const QPointF p = a.chart->mapToPosition(m.ponto, m.serie);
        const QRectF r = m.texto->boundingRect();
        // A text 40 wide and 12 high over a point at (100, 80) goes to (80, 66), leaving a gap of
        // 2 below it.
        m.texto->setPos(p.x() - r.width() / 2, p.y() - r.height() - 2);
    }
}

// The label texts in drawing order: series by series, point by point. Series with their marks
// switched off do not appear.
QStringList TFrmGrafico::marcas(bool barra) const
{
    QStringList r;
    for (const Aba::Marca& m : (barra ? barra_ : linha_).marcas)
        r << m.texto->text();
    return r;
}

QColor TFrmGrafico::EscolherCor(const QColor& cor)
{
    // When set, this function replaces the colour dialog, and its answer is taken as it is.
    if (escolherCor)
        return escolherCor(cor);
    const QColor escolhida = QColorDialog::getColor(cor, this);
    // A cancelled dialog gives an invalid colour; the old one is kept so that the state does not
    // receive it.
    return escolhida.isValid() ? escolhida : cor;
}

// Recolours the clicked point. serie and ponto come from the drawing, so ponto counts from the
// start of the page.
void TFrmGrafico::SerieClick(bool barra, int serie, int ponto)
{
    Aba& a = barra ? barra_ : linha_;
    const int inicio =
        a.estado.pontosPorPagina() > 0 ? (a.estado.pagina() - 1) * a.estado.pontosPorPagina() : 0;
    // A click from the 3-D view arrives later through the event queue, when page or data may have
    // changed, so the indexes are checked again. On page 2 with 12 points a page, point 3 is
    // number 15 of the series.
    if (serie < 0 || serie >= a.estado.series.size() || ponto < 0 ||
        inicio + ponto >= a.estado.series[serie].pontos.size())
        return;
    a.estado.recolorir(serie, ponto, EscolherCor(a.estado.corDoPonto(serie, inicio + ponto)));
    desenhar(a, barra);
}

void TFrmGrafico::SpeedButton_telaClick()
{
    Aba& a = abaAtiva();
    a.inteira = !a.inteira;
    // Hides the tab's column of controls so the chart gets its width; the window itself is not
    // resized.
    a.coluna->setVisible(!a.inteira);
    SpeedButton_tela->setText(a.inteira ? QStringLiteral("1/2 Tela") : QStringLiteral("Tela Inteira"));
}

QImage TFrmGrafico::imagemDoGrafico(const QSize& tamanho) const
{
    // The 3-D view as shown; the flat chart where it cannot be drawn.
    if (Chart3DView* tres = vista3D(barraAtiva())) {
        // A null picture means the view could not be drawn, and the flat chart below takes over.
        const QImage tresD = tres->imagem(tamanho);
        if (!tresD.isNull())
            return tresD;
    }
    QChartView* vista = barraAtiva() ? vista1 : vista2;
    QImage imagem(tamanho, QImage::Format_ARGB32);
    // Filled first, because a new QImage starts with undefined content.
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    QChart* c = vista->chart();
    // The chart is the one on screen, so its size is remembered here and put back after rendering.
    // The marks follow through plotAreaChanged.
    const QSizeF antes = c->size();
    c->resize(QSizeF(tamanho));
    // The source rectangle is read after the resize, so it has the same proportions as the target
    // and nothing is distorted.
    vista->scene()->render(&p, QRectF(QPointF(0, 0), QSizeF(tamanho)), c->sceneBoundingRect());
    c->resize(antes);
    return imagem;
}

// Lays out one sheet: two rows of header boxes, the texts in them, then the framed chart.
// Positions are screen pixels times px, so 736 pixels become 736 * 3.125 = 2300 units and end at
// 2450 on a page 2550 wide.
ui::ReportDocument TFrmGrafico::paginaImpressa(const Impressao& i) const
{
    // Letter at 300 units an inch; the layout's boxes at 96 pixels an inch.
    const double px = 300.0 / 96.0;
    ui::ReportDocument doc;
    doc.title = i.titulo;
    doc.pageSize = QSizeF(2550, 3300);
    const double x0 = 150, y0 = 150;
    const QString fonte = QStringLiteral("Liberation Sans");
    doc.newPage();
    doc.rect(QRectF(x0, y0, 573 * px, 62 * px));
    doc.rect(QRectF(x0 + 573 * px, y0, 162 * px, 62 * px));
    doc.rect(QRectF(x0, y0 + 62 * px, 574 * px, 40 * px));
    doc.rect(QRectF(x0 + 574 * px, y0 + 62 * px, 162 * px, 40 * px));
    if (!i.logo.isNull())
        doc.stretchedImage(QRectF(x0 + 10, y0 + 10, 63 * px, 51 * px), i.logo);
    // The title's room is its box less the logo's 63 pixels and 20 units on either side: 510 *
    // 3.125 - 40 = 1553.75. A title 1000 wide is moved right by 276.875; one that is too wide
    // starts at the left edge instead of running into the logo.
    const double larguraTitulo = 573 * px - 63 * px - 40;
    const double w = doc.textWidth(i.titulo, fonte, 14, true);
    doc.text(QPointF(x0 + 63 * px + 20 + std::max(0.0, (larguraTitulo - w) / 2), y0 + 36 * px), i.titulo,
             fonte, 14, true);
    doc.text(QPointF(x0 + 573 * px + 20, y0 + 30 * px), QStringLiteral("Folha : 1"), fonte, 8);
    if (i.comPeriodo)
        doc.text(QPointF(x0 + 20, y0 + 80 * px),
                 QString::fromUtf8("Período : ") + i.inicial + QString::fromUtf8(" à ") + i.final, fonte, 8);
    doc.text(QPointF(x0 + 20, y0 + 96 * px), i.descricao, fonte, 8);
    doc.text(QPointF(x0 + 574 * px + 20, y0 + 80 * px),
             QString::fromUtf8("Emissão : ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
             fonte, 8);
    doc.text(QPointF(x0 + 574 * px + 20, y0 + 96 * px), QStringLiteral("Usuário   : ") + i.usuario, fonte, 8);
    const QRectF quadro(x0, y0 + 108 * px, 736 * px, 401 * px);
    doc.rect(quadro);
    // The picture is asked for in the size of its frame on the page, 2153 by 1181 whole units, so
    // it is drawn at print resolution rather than enlarged from the screen.
    const QRectF grafico(quadro.x() + 20 * px, quadro.y() + 10 * px, 689 * px, 378 * px);
    doc.image(grafico, imagemDoGrafico(QSize(int(grafico.width()), int(grafico.height()))));
    return doc;
}

}  // namespace kv::finance::reports
