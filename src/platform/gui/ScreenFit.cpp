#include "platform/gui/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

namespace kv {

namespace {

const char* const kAjustada = "kvCabeNaTela";

QSize tamanhoPedido(const QWidget& janela)
{
    QSize s = janela.testAttribute(Qt::WA_Resized) ? janela.size() : janela.sizeHint();
    if (janela.layout())
        s = s.expandedTo(janela.layout()->minimumSize());
    return s.expandedTo(janela.minimumSize());
}

// Fits a window when it is first shown. Menus, tool tips and other
// pop-ups are no windows a clerk arranges.
class AjusteAoMostrar : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            const Qt::WindowType tipo = w->windowType();
            if (w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog))
                caberNaTela(w);
        }
        return false;
    }
};

}  // namespace

QSize menorTela()
{
    return {1366, 768};
}

void caberNaTela(QWidget* janela)
{
    if (!janela || janela->property(kAjustada).toBool())
        return;
    const QSize pedido = tamanhoPedido(*janela);
    const QSize tela = menorTela();
    if (pedido.width() <= tela.width() && pedido.height() <= tela.height())
        return;
    janela->setProperty(kAjustada, true);
    auto* conteudo = new QWidget;
    conteudo->setObjectName(janela->objectName() + QStringLiteral("_conteudo"));
    // The children not in the layout (or all of them, in a window placed
    // by coordinates) go with it, keeping their places and visibility.
    QList<QPair<QPointer<QWidget>, bool>> soltos;
    for (QWidget* w : janela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow())
            soltos << qMakePair(QPointer<QWidget>(w), w->isHidden());
    if (QLayout* l = janela->layout())
        conteudo->setLayout(l);  // takes the layout and its widgets away from the window
    for (const auto& [w, oculto] : soltos)
        if (w && w->parentWidget() == janela) {
            const QRect lugar = w->geometry();
            w->setParent(conteudo);
            w->setGeometry(lugar);
            w->setVisible(!oculto);
        }
    conteudo->setMinimumSize(pedido);
    auto* area = new QScrollArea(janela);
    area->setObjectName(janela->objectName() + QStringLiteral("_rolagem"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(conteudo);
    auto* layout = new QVBoxLayout(janela);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    // A fixed size would keep the window as large as before.
    janela->setMinimumSize(0, 0);
    janela->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int barra = area->verticalScrollBar()->sizeHint().width();
    janela->resize(std::min(pedido.width() + barra, tela.width()),
                   std::min(pedido.height() + barra, tela.height()));
}

void installScreenFit()
{
    static QPointer<AjusteAoMostrar> instalado;
    if (instalado || !qApp)
        return;
    instalado = new AjusteAoMostrar(qApp);
    qApp->installEventFilter(instalado);
}

}  // namespace kv
