/*
 * Shows three lines of a report under a column ruler, with a coloured mark at the end of each
 * line. The constructor builds the widgets once; mostrar can then be called for each new preview,
 * replacing the text, the mark positions and the stored values. Ruler and text share one
 * fixed-width font, so that their characters are equally wide.
 */
#include "reportgen/forms/TFrmPreview.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kv::reportgen {

namespace {

// Each number is padded on the left to ten characters, so its last digit stands on the column it
// names: "........10........20" has the 0 of 20 at column 20.
QString regua()
{
    QString r;
    for (int c = 10; c <= 250; c += 10)
        r += QString::number(c).rightJustified(10, QLatin1Char('.'));
    return r;
}

}  // namespace

TFrmPreview::TFrmPreview(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmPreview"));
    setWindowTitle(QStringLiteral("Visualização"));
    const QFont courier(QStringLiteral("Courier New"), 9);
    auto* l = new QVBoxLayout(this);
    LbRegua = new QLabel(regua(), this);
    LbRegua->setObjectName(QStringLiteral("LbRegua"));
    LbRegua->setFont(courier);
    l->addWidget(LbRegua);
    Painel = new QWidget(this);
    Painel->setObjectName(QStringLiteral("PaLinhas"));
    Painel->setEnabled(false);
    auto* pl = new QVBoxLayout(Painel);
    pl->setContentsMargins(0, 0, 0, 0);
    MeLinhas = new QPlainTextEdit(Painel);
    MeLinhas->setObjectName(QStringLiteral("MeLinhas"));
    MeLinhas->setReadOnly(true);
    MeLinhas->setLineWrapMode(QPlainTextEdit::NoWrap);
    MeLinhas->setFont(courier);
    MeLinhas->setFixedHeight(QFontMetrics(courier).lineSpacing() * 3 + 12);
    pl->addWidget(MeLinhas);
    l->addWidget(Painel);
    const char* cores[] = {"red", "lime", "navy"};
    // The marks are in no layout, so mostrar can place them freely over the text.
    for (int i = 0; i < 3; ++i) {
        auto* m = new QFrame(Painel);
        m->setObjectName(QStringLiteral("Marca%1").arg(i + 1));
        m->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(cores[i])));
        m->setFixedSize(3, QFontMetrics(courier).lineSpacing());
        Marcas[size_t(i)] = m;
    }
}

void TFrmPreview::mostrar(const VisualizacaoDoRelatorio& v)
{
    MaximoColunas = v.maximoColunas;
    Painel->setFixedWidth(v.larguraDoPainel);
    MeLinhas->setPlainText(v.linhas[0] + QLatin1Char('\n') + v.linhas[1] + QLatin1Char('\n') + v.linhas[2]);
    const int altura = QFontMetrics(MeLinhas->font()).lineSpacing();
    for (int i = 0; i < 3; ++i) {
        QFrame* m = Marcas[size_t(i)];
        // The step across is a fixed 7 pixels per character, so a 40-character line has its mark
        // at x = 282; a change of font needs a new factor here.
        m->move(7 * int(v.linhas[size_t(i)].size()) + 2, 4 + i * altura);
        // dica counts lines from 1, while linhas counts from 0.
        m->setToolTip(QString(v.dica(i + 1)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        m->raise();
    }
    LinhaExcedida1 = v.linhaExcedida(1);
    LinhaExcedida2 = v.linhaExcedida(2);
    LinhaExcedida3 = v.linhaExcedida(3);
}

void TFrmPreview::mouseDoubleClickEvent(QMouseEvent* event)
{
    Painel->setEnabled(!Painel->isEnabled());
    QWidget::mouseDoubleClickEvent(event);
}

}  // namespace kv::reportgen
