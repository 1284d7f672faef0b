/*
 * Carries a user's column widths, order and visibility between a plain table view and the layout
 * store. Keeping a layout first applies the stored one, then attaches a watcher to the table;
 * header signals restart its timer, and either the timer or a hide event writes the columns. Names
 * and logical columns are paired by index, so the name list has to follow the view's logical
 * column order.
 */
#include "ui/forms/TableLayout.h"

#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "ui/GridLayoutStore.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace kv::ui {

namespace {

GridLayoutStore loja()
{
    return GridLayoutStore(QString::fromLatin1(db::kMainConnection));
}

// Stores the table's layout a moment after the user changed it (a drag
// resizes a column many times) and at the latest when the table is hidden.
class GuardiaoDeLayout : public QObject {
public:
    // Being a child of the table, the watcher dies with it and needs no other owner.
    GuardiaoDeLayout(QTableView& tabela, int usuario, int grid, QStringList colunas)
        : QObject(&tabela), tabela_(tabela), usuario_(usuario), grid_(grid), colunas_(std::move(colunas))
    {
        espera_.setSingleShot(true);
        // Starting a running timer begins the 500 ms again, so a drag that emits forty resizes
        // ends in one store, half a second after the last. Hiding a column arrives here too, as a
        // resize to 0.
        espera_.setInterval(500);
        connect(&espera_, &QTimer::timeout, this, &GuardiaoDeLayout::gravar);
        QHeaderView* h = tabela.horizontalHeader();
        connect(h, &QHeaderView::sectionResized, &espera_, qOverload<>(&QTimer::start));
        connect(h, &QHeaderView::sectionMoved, &espera_, qOverload<>(&QTimer::start));
        tabela.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window is known once the table shows; its closing stores what
        // is pending even when the table sat on a page not in front.
        if (watched == &tabela_ && event->type() == QEvent::Show && tabela_.window() != &tabela_ &&
            janela_ != tabela_.window()) {
            janela_ = tabela_.window();
            janela_->installEventFilter(this);
        }
        // An active timer means a change is still unsaved; without one, hiding writes nothing.
        // Stopping it first prevents a second write of the same layout.
        if ((watched == &tabela_ || watched == janela_) && event->type() == QEvent::Hide &&
            espera_.isActive()) {
            espera_.stop();
            gravar();
        }
        return false;
    }

private:
    // Called from a timer slot and an event filter, and Qt does not support exceptions passing
    // through its event delivery.
    void gravar()
    {
        try {
            gravarLayoutDaTabela(tabela_, usuario_, grid_, colunas_);
        } catch (const db::DatabaseError&) {
            // The layout is the user's comfort, never a reason to stop.
        }
    }

    QTableView& tabela_;
    int usuario_;
    int grid_;
    QStringList colunas_;
    QTimer espera_;
    QPointer<QWidget> janela_;
};

}  // namespace

void carregarLayoutDaTabela(QTableView& tabela, int usuario, int grid, const QStringList& colunas)
{
    if (usuario < 1)
        return;
    QMap<QString, GridColumnLayout> guardadas;
    try {
        guardadas = loja().load(usuario, grid);
    } catch (const db::DatabaseError&) {
        return;
    }
    QHeaderView* cabecalho = tabela.horizontalHeader();
    // Names without a column, and columns without a name, are left alone.
    const int total = std::min(int(colunas.size()), cabecalho->count());
    std::vector<std::pair<int, int>> posicoes;  // stored position, logical column
    for (int c = 0; c < total; ++c) {
        // Saving upper-cases the names as well, so the lookup does not depend on the caller's
        // spelling.
        const auto it = guardadas.constFind(colunas[c].toUpper());
        if (it == guardadas.cend())
            continue;
        // A hidden column reports width 0 and is stored so; skipping it keeps the design width for
        // when the column is shown again.
        if (it->width > 0)
            tabela.setColumnWidth(c, it->width);
        tabela.setColumnHidden(c, !it->visible);
        posicoes.emplace_back(it->pos, c);
    }
    // Placing from left to right fills the positions in turn. With A, B, C stored at 2, 0, 1, the
    // moves give B A C, then B C A, and A already stands at 2. The visual index is read afresh
    // because each move shifts other columns, and the clamp handles a position stored when the
    // table had more columns.
    std::sort(posicoes.begin(), posicoes.end());
    for (const auto& [pos, c] : posicoes)
        cabecalho->moveSection(cabecalho->visualIndex(c), std::clamp(pos, 0, cabecalho->count() - 1));
}

void gravarLayoutDaTabela(const QTableView& tabela, int usuario, int grid, const QStringList& colunas)
{
    if (usuario < 1)
        return;
    const GridLayoutStore l = loja();
    const QHeaderView* cabecalho = tabela.horizontalHeader();
    const int total = std::min(int(colunas.size()), cabecalho->count());
    for (int c = 0; c < total; ++c) {
        const QString nome = colunas[c].toUpper();
        // The visual index counts hidden columns too, so a hidden one keeps its place in the
        // order.
        l.save(usuario, grid,
               GridColumnLayout{nome, cabecalho->visualIndex(c), tabela.columnWidth(c),
                                !tabela.isColumnHidden(c)});
    }
}

void manterLayoutDaTabela(QTableView& tabela, int usuario, int grid, const QStringList& colunas)
{
    if (usuario < 1)
        return;
    // Loading comes before the watcher exists, so applying the stored layout does not itself start
    // a store. Each call attaches another watcher, so one call per table is enough.
    carregarLayoutDaTabela(tabela, usuario, grid, colunas);
    new GuardiaoDeLayout(tabela, usuario, grid, colunas);
}

}  // namespace kv::ui
