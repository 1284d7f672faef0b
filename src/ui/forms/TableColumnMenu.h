#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

class QAction;
class QMenu;
class QPoint;
class QTableView;
class QWidget;

namespace kv::ui {

// The grids' pop-up menu of column actions, one menu for all the grids of a
// form: "Remover" hides the column last right-clicked, "Configurar" lets the
// user choose and order the columns shown (TfConfItens), "Restaurar" brings
// back the columns as the form built them. The actions act on the grid the
// menu was last opened on, else on the grid that has the focus, else on the
// first grid added.
//
// A TKvDBGrid acts through its own routines (its layout is kept per user in
// GRIDPERFUSU); any other table view (a grid of the form's own rows) keeps
// its layout while it lives.
//
// Forms add their own actions after the column actions (`menu()->addAction`),
// e.g. "Ver Log" or, after a separator, an export.
class TableColumnMenu : public QObject {
    Q_OBJECT
public:
    // The menu is a child of `owner`, named `menuName`; its actions are
    // named "Remover", "Configurar" and "Restaurar".
    explicit TableColumnMenu(QWidget* owner, const QString& menuName = QStringLiteral("PopupMenu1"));

    QMenu* menu() const { return menu_; }
    // Shows the menu on the grid's right click and keeps the grid's present
    // columns (widths, order, visibility) as its design layout: add a grid
    // once its columns are built.
    void addGrid(QTableView* grid);
    // What a right click does, without showing the menu: the grid and the
    // column under the click (visual index, -1 for none) become the target.
    void apontar(QTableView* grid, int colunaVisual);
    // The grid the actions act on now (null when no grid was added).
    QTableView* alvo() const;

    void RemoverColuna();
    void ConfigurarColunas();
    void RestaurarColunas();

private:
    struct Desenho {
        QVector<int> larguras;  // by logical column
        QVector<bool> ocultas;  // by logical column
    };
    void mostrar(QTableView* grid, const QPoint& pos);

    QMenu* menu_ = nullptr;
    QVector<QPointer<QTableView>> grades_;
    QHash<QTableView*, Desenho> desenhos_;
    QPointer<QTableView> ultimo_;
    int coluna_ = -1;  // logical column of the last right click on ultimo_
};

}  // namespace kv::ui
