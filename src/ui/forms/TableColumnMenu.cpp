#include "ui/forms/TableColumnMenu.h"

#include "platform/gui/ModalRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfConfItens.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QTableView>

#include <functional>

namespace kv::ui {

namespace {

// Right clicks on a grid's cells or titles, reported to the menu.
class RightClickWatch : public QObject {
public:
    RightClickWatch(QTableView* grid, std::function<bool(QTableView*, int logical, const QPoint&)> aoClicar)
        : QObject(grid), grid_(grid), aoClicar_(std::move(aoClicar))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto* e = static_cast<QContextMenuEvent*>(event);
        const int logical = watched == grid_->horizontalHeader()
                                ? grid_->horizontalHeader()->logicalIndexAt(e->pos())
                                : grid_->columnAt(e->pos().x());
        return aoClicar_(grid_, logical, e->globalPos());
    }

private:
    QTableView* grid_;
    std::function<bool(QTableView*, int, const QPoint&)> aoClicar_;
};

}  // namespace

TableColumnMenu::TableColumnMenu(QWidget* owner, const QString& menuName) : QObject(owner)
{
    menu_ = new QMenu(owner);
    menu_->setObjectName(menuName);
    const std::pair<const char*, void (TableColumnMenu::*)()> acoes[] = {
        {"Remover", &TableColumnMenu::RemoverColuna},
        {"Configurar", &TableColumnMenu::ConfigurarColunas},
        {"Restaurar", &TableColumnMenu::RestaurarColunas},
    };
    for (const auto& [nome, acao] : acoes) {
        QAction* a = menu_->addAction(QString::fromLatin1(nome));
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, acao);
    }
}

void TableColumnMenu::addGrid(QTableView* grid)
{
    grades_ << grid;
    Desenho d;
    for (int c = 0; c < grid->horizontalHeader()->count(); ++c) {
        d.larguras << grid->columnWidth(c);
        d.ocultas << grid->isColumnHidden(c);
    }
    desenhos_.insert(grid, d);
    auto* kv = qobject_cast<TKvDBGrid*>(grid);
    if (kv)
        kv->setPopupMenu(menu_);  // the grid shows it and keeps its own right-click column
    auto* watch = new RightClickWatch(grid, [this, kv](QTableView* g, int logical, const QPoint& global) {
        ultimo_ = g;
        coluna_ = logical;
        if (kv)
            return false;
        menu_->popup(global);
        return true;
    });
    grid->viewport()->installEventFilter(watch);
    grid->horizontalHeader()->installEventFilter(watch);
    connect(grid, &QObject::destroyed, this, [this, grid] { desenhos_.remove(grid); });
}

void TableColumnMenu::apontar(QTableView* grid, int colunaVisual)
{
    ultimo_ = grid;
    coluna_ = colunaVisual < 0 ? -1 : grid->horizontalHeader()->logicalIndex(colunaVisual);
}

QTableView* TableColumnMenu::alvo() const
{
    if (ultimo_)
        return ultimo_;
    for (const QPointer<QTableView>& g : grades_)
        if (g && g->hasFocus())
            return g;
    for (const QPointer<QTableView>& g : grades_)
        if (g)
            return g;
    return nullptr;
}

void TableColumnMenu::RemoverColuna()
{
    QTableView* g = alvo();
    if (!g)
        return;
    if (auto* kv = qobject_cast<TKvDBGrid*>(g)) {
        kv->RemoverColuna();
        return;
    }
    if (g != ultimo_ || coluna_ < 0 || coluna_ >= g->horizontalHeader()->count())
        return;
    g->setColumnHidden(coluna_, true);
}

void TableColumnMenu::RestaurarColunas()
{
    QTableView* g = alvo();
    if (!g)
        return;
    if (auto* kv = qobject_cast<TKvDBGrid*>(g)) {
        kv->RestaurarColunas();
        return;
    }
    const Desenho d = desenhos_.value(g);
    QHeaderView* h = g->horizontalHeader();
    for (int c = 0; c < h->count() && c < d.larguras.size(); ++c) {
        h->moveSection(h->visualIndex(c), c);
        g->setColumnHidden(c, d.ocultas.at(c));
        if (!d.ocultas.at(c))
            g->setColumnWidth(c, d.larguras.at(c));
    }
}

void TableColumnMenu::ConfigurarColunas()
{
    QTableView* g = alvo();
    if (!g)
        return;
    if (auto* kv = qobject_cast<TKvDBGrid*>(g)) {
        kv->ConfigurarColunas();
        return;
    }
    QHeaderView* h = g->horizontalHeader();
    TfConfItens dialog(g->window());
    bool todas = true;
    QVector<int> porVisual;  // logical column of each visual position
    for (int v = 0; v < h->count(); ++v) {
        const int c = h->logicalIndex(v);
        porVisual << c;
        dialog.addItem(g->model()->headerData(c, Qt::Horizontal).toString(), !g->isColumnHidden(c));
        todas = todas && !g->isColumnHidden(c);
    }
    dialog.setMarcarTodas(todas);
    if (ModalRunner::exec(dialog) != QDialog::Accepted)
        return;
    // The list keeps its entries' titles; two columns of one title take
    // their places in the order they were listed.
    QListWidget* lista = dialog.itemList();
    QVector<bool> usada(porVisual.size(), false);
    for (int i = 0; i < lista->count(); ++i) {
        const QString titulo = lista->item(i)->text();
        for (int k = 0; k < porVisual.size(); ++k) {
            const int c = porVisual.at(k);
            if (usada.at(k) || g->model()->headerData(c, Qt::Horizontal).toString() != titulo)
                continue;
            usada[k] = true;
            const bool mostrar = lista->item(i)->checkState() == Qt::Checked;
            g->setColumnHidden(c, !mostrar);
            if (mostrar && g->columnWidth(c) == 0)
                g->setColumnWidth(c, desenhos_.value(g).larguras.value(c, 80));
            h->moveSection(h->visualIndex(c), i);
            break;
        }
    }
}

}  // namespace kv::ui
