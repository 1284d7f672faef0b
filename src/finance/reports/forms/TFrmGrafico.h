#pragma once

#include "finance/reports/ChartViewerState.h"
#include "ui/ReportDocument.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QAbstractSeries;
class QChart;
class QGraphicsSimpleTextItem;
class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace kv::finance::reports {

class Chart3DView;

// "Exibição de Gráfico": the base window of the analyses' charts, a bar
// chart on the "Barra" tab and a line chart on the "Linha" tab, each with
// its own look, zoom and pages of points. It loads nothing: a descendant
// fills barras() and linhas() and calls redesenhar(), and binds "Imprimir"
// (SpeedButton2) to its print. Only descendants are created.
//
// With "&3D" checked each chart shows in 3-D (Chart3DView): its depth,
// "Rotação", "Elevação" and "Perpesctiva" move the view and "Estilo" offers
// all seven bar shapes. That view needs OpenGL: where the display gives none
// the charts stay flat, "&3D" and its bars keep their ranges and defaults,
// disabled, and "Estilo" offers only "Retângulo" and "Retângulo Degradê".
class TFrmGrafico : public QDialog {
    Q_OBJECT
public:
    explicit TFrmGrafico(QWidget* parent = nullptr);
    ~TFrmGrafico() override;

    ChartViewerState& barras() { return barra_.estado; }
    ChartViewerState& linhas() { return linha_.estado; }
    // Draws both charts from their states (the current page of each).
    void redesenhar();
    // Puts "Barra" first (the horizontal analyses).
    void colocarBarraPrimeiro();
    // Whether the tab shown is the bar chart's.
    bool barraAtiva() const;

    // EscolherCor: the colour dialog preset with `cor`; the chosen colour, or
    // `cor` when cancelled. Tests replace the dialog.
    std::function<QColor(const QColor& cor)> escolherCor;
    QColor EscolherCor(const QColor& cor);
    // SerieClick: recolours the clicked point of the page shown.
    void SerieClick(bool barra, int serie, int ponto);

    // The print page of the shown chart (TFrmPrintGrafico): Letter, the four
    // boxes of the header and the chart drawn in at 300 dpi. The shown chart
    // keeps its series, their order and colours.
    struct Impressao {
        QString titulo = QString::fromUtf8("COMPARATIVO MENSAL - DÉFICIT/SUPERÁVIT");
        bool comPeriodo = true;
        QString inicial, final, descricao, usuario;
        QImage logo;
    };
    ui::ReportDocument paginaImpressa(const Impressao& i) const;
    // The chart of the tab shown as a picture of that many pixels.
    QImage imagemDoGrafico(const QSize& tamanho) const;

    QWidget* Panel5;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2;  // "Barra", "Linha"
    QChart *Chart1, *Chart2;
    QChartView *vista1, *vista2;
    QComboBox* ComboBox2;
    QCheckBox *CheckBox_barra, *CheckBox2, *CheckBox_Degrade2, *CheckBox_Degrade1;
    QScrollBar *ScrollBar_barra, *ScrollBar8_barra, *ScrollBar7_barra, *ScrollBar6_barra;
    QScrollBar *ScrollBar2, *ScrollBar3, *ScrollBar4, *ScrollBar5;
    QPushButton *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    QGroupBox *RadioGroup2_barra, *RadioGroup1;
    QPushButton *BitBtn5, *BitBtn6, *BitBtn10, *BitBtn7, *BitBtn8, *BitBtn9;
    QPushButton *BFirstPage, *ButtonNext, *ButtonPrevious, *BLastPage;
    QPushButton *BFirstPage2, *ButtonNext2, *ButtonPrevious2, *BLastPage2;
    QSpinBox *SpinEdit1, *SpinEdit2;
    QLabel *Label_pag2, *Label_pag;
    QPushButton *SpeedButton2, *SpeedButton_tela, *SpeedButton1;

    // "Tela Inteira" / "1/2 Tela" of the tab shown.
    void SpeedButton_telaClick();

    // The value marks over the points of the page shown, in series and
    // point order ("#,###,##0.00").
    QStringList marcas(bool barra) const;

    // The 3-D view of a chart while it is the one shown, else null.
    Chart3DView* vista3D(bool barra) const;

private:
    struct Aba {
        ChartViewerState estado;
        QChart* chart = nullptr;
        QWidget* coluna = nullptr;  // the left column
        QLabel* rotulo = nullptr;
        QPushButton *primeiro = nullptr, *proximo = nullptr, *anterior = nullptr, *ultimo = nullptr;
        bool inteira = false;
        QStackedWidget* pilha = nullptr;  // the flat chart or its 3-D view
        QChartView* vista = nullptr;
        Chart3DView* tres = nullptr;  // made when first shown
        // A value mark over each point: the text, its series and place.
        struct Marca {
            QGraphicsSimpleTextItem* texto = nullptr;
            QAbstractSeries* serie = nullptr;
            QPointF ponto;
        };
        QList<Marca> marcas;
    };
    QWidget* montarAba(Aba& a, bool barra);
    void desenhar(Aba& a, bool barra);
    void mudouPagina(Aba& a, bool barra);
    void marcarValores(Aba& a, QAbstractSeries* serie, const SerieGrafico& s, double deslocamento);
    static void posicionarMarcas(Aba& a);
    Aba& abaAtiva();
    Aba barra_, linha_;
};

}  // namespace kv::finance::reports
