#include "platform/gui/GridTitleWidths.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace kv {

namespace {

// The most a title widens its column: a long title wraps no grid off screen.
constexpr int kLarguraMaxima = 400;

const QString kNome = QStringLiteral("kvTitleWidths");

}  // namespace

int titleWidth(const QHeaderView& h, int i)
{
    const QAbstractItemModel* m = h.model();
    if (!m)
        return 0;
    const QString texto = m->headerData(i, h.orientation(), Qt::DisplayRole).toString();
    const QVariant fonte = m->headerData(i, h.orientation(), Qt::FontRole);
    const QFontMetrics fm(fonte.isValid() ? fonte.value<QFont>() : h.font());
    int largura = 0;
    for (const QString& linha : texto.split(QLatin1Char('\n')))
        largura = std::max(largura, fm.horizontalAdvance(linha));
    const int margem = h.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &h);
    largura += 2 * margem;
    if (h.isSortIndicatorShown() && h.sortIndicatorSection() == i)
        largura += h.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &h) + margem;
    return largura;
}

namespace {

// Follows one header: the widths it gave, so that a title set after its
// column (a field name first, the form's title next) fits the column again,
// while a width anyone else set stands.
class Seguidor : public QObject {
public:
    explicit Seguidor(QHeaderView* h) : QObject(h), h_(h)
    {
        setObjectName(kNome);
        connect(h, &QHeaderView::sectionCountChanged, this, [this](int antes, int depois) {
            if (depois > antes)
                ajustar(antes, depois - 1);
        });
    }

    void ajustar(int primeira, int ultima)
    {
        if (!h_->model())
            return;
        for (int i = primeira; i <= ultima && i < h_->count(); ++i) {
            const int atual = h_->sectionSize(i);
            if (h_->isSectionHidden(i) || (atual != h_->defaultSectionSize() && atual != dados_.value(i, -1)))
                continue;
            const int largura =
                std::max(h_->defaultSectionSize(), std::min(titleWidth(*h_, i), kLarguraMaxima));
            dados_.insert(i, largura);
            if (largura != atual)
                h_->resizeSection(i, largura);
        }
    }

    // The model's titles, followed from now on.
    void seguirModelo()
    {
        QAbstractItemModel* m = h_->model();
        if (!m || m == modelo_)
            return;
        modelo_ = m;
        connect(m, &QAbstractItemModel::headerDataChanged, this,
                [this, m](Qt::Orientation o, int de, int ate) {
                    if (o == Qt::Horizontal && h_->model() == m)
                        ajustar(de, ate);
                });
        connect(m, &QAbstractItemModel::modelReset, this, [this] { ajustar(0, h_->count() - 1); });
    }

private:
    QHeaderView* h_;
    QPointer<QAbstractItemModel> modelo_;
    QHash<int, int> dados_;  // logical column -> the width given
};

class LarguraDosTitulos : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A title's room changes with the header's font as well.
        const QEvent::Type t = event->type();
        if (t != QEvent::Polish && t != QEvent::Show && t != QEvent::FontChange && t != QEvent::StyleChange)
            return false;
        auto* h = qobject_cast<QHeaderView*>(watched);
        if (!h || h->orientation() != Qt::Horizontal)
            return false;
        // Seguidor has no meta-object of its own: it is found by its name.
        auto* s = static_cast<Seguidor*>(h->findChild<QObject*>(kNome, Qt::FindDirectChildrenOnly));
        if (!s)
            s = new Seguidor(h);
        s->seguirModelo();
        s->ajustar(0, h->count() - 1);
        return false;
    }
};

}  // namespace

void fitColumnWidth(QTableView& view, int column, int width)
{
    view.setColumnWidth(
        column, std::max(width, std::min(titleWidth(*view.horizontalHeader(), column), kLarguraMaxima)));
}

void installGridTitleWidths()
{
    static QPointer<LarguraDosTitulos> instalado;
    if (instalado || !qApp)
        return;
    instalado = new LarguraDosTitulos(qApp);
    qApp->installEventFilter(instalado);
}

}  // namespace kv
