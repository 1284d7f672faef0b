#pragma once

#include <QLoggingCategory>

#include "db/DataSetModel.h"

#include <QMap>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTableView>

class QLabel;

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// Where the grids report the layouts they could not read or save.
Q_DECLARE_LOGGING_CATEGORY(gridLayoutLog)

// One column of a grid's design layout.
struct TKvDefGrid {
    int Indice = 0;   // position in column order
    int Largura = 0;  // width
    bool Visivel = true;
    int LarguraVista = 0;  // width last seen while drawing
};

// The suite's data grid: a table view over a data set whose column layout
// (order, width, visibility) is kept per user and grid number in GRIDPERFUSU,
// with column actions (hide, configure, restore the design layout), a sort
// arrow in the title of the sort column and two keyboard options.
//
// Columns are the model's columns; a column's field name is the data set
// field it shows. "Index" of a column is its place in column order (visual
// index, 0 = first data column). Give the grid a model with a fixed column
// list (DataSetModel::setColumns): the layout survives the data set closing
// and opening again only while the number of columns stays the same.
//
// Typical use in a form:
//     grid->setDataSet(query, {"CECODEMP", "EM_RAZAO"});
//     grid->setCodGrid(53);
//     grid->setCodUsu(configModulos().Usuario);   // after the grid is built
class TKvDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TKvDBGrid(QWidget* parent = nullptr);
    // Saves the layout when AutoSave is on.
    ~TKvDBGrid() override;

    // Shows a data set through a model owned by the grid (empty fields: all).
    kv::db::DataSetModel* setDataSet(kv::db::DataSet* dataSet, const QStringList& fields = {});
    // Or a model the caller owns; its selection is bound to the data set.
    void setDataSetModel(kv::db::DataSetModel* model);
    kv::db::DataSetModel* dataSetModel() const { return model_; }
    kv::db::DataSet* dataSet() const;

    // User whose layout is shown; setting it loads the layout.
    int CodUsu() const { return codUsu_; }
    void setCodUsu(int codUsu);
    // Grid number in GRIDPERFUSU; another number forgets the design layout.
    int CodGrid() const { return codGrid_; }
    void setCodGrid(int codGrid);
    // Connection of the layout statements (empty: the main connection).
    QString DataBaseNameMenu() const { return dataBaseNameMenu_; }
    void setDataBaseNameMenu(const QString& name) { dataBaseNameMenu_ = name; }

    // Pop-up menu of the grid (shown on right click over cells and titles).
    QMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    // Appends "Remover", "Configurar" and "Restaurar" to the pop-up menu.
    bool AddMenu() const { return addMenu_; }
    void setAddMenu(bool add);

    QPixmap ImageTitleAsc() const { return imageAsc_; }
    void setImageTitleAsc(const QPixmap& image);
    QPixmap ImageTitleDec() const { return imageDec_; }
    void setImageTitleDec(const QPixmap& image);
    bool ShowImageTitle() const { return showImageTitle_; }
    void setShowImageTitle(bool show);
    // Field name of the sort column; set by field name or by title.
    QString NomeColOrd() const { return nomeColOrd_; }
    void setNomeColOrd(const QString& name);
    // Sort column (index in column order) and direction.
    int sortColumn() const;
    bool sortAscending() const { return sortAscending_; }

    bool EnterAvanca = false;      // Enter moves to the next column
    bool InsertInsereReg = false;  // the Insert key appends a row
    bool AutoSave = true;          // save the layout when destroyed

    void GravarLayout();
    void RemoverColuna();
    void ConfigurarColunas();
    void RestaurarColunas();

    // Column access by index in column order.
    int columnCount() const;
    QString fieldNameAt(int index) const;
    QString titleAt(int index) const;
    int widthAt(int index) const;  // a hidden column's own width too
    bool visibleAt(int index) const;
    int indexOfField(const QString& fieldName) const;  // ignoring case; -1 when none
    void setColumnLayout(int index, int width, bool visible);
    void moveColumn(int from, int to);

    // The column of the last right click (-1: none, or left of the data columns).
    int lastRightClickColumn() const { return rightClickColumn_; }
    // Whether the layout query of the last load opened (saving is on).
    bool layoutLoaded() const { return loaded_; }
    // The sort arrow (for forms that style it, and tests).
    QLabel* sortArrow() const { return arrow_; }

signals:
    // A title was clicked, after the sort column and direction were updated:
    // the form sorts its data here. `index` is in column order.
    void titleClicked(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int logicalAt(int index) const;
    void recordDesignLayout();
    void applyDesignLayout();
    void placeArrow();
    void titleClick(int logical);
    void showPopup(const QPoint& globalPos, int logicalColumn);
    void setRightClickColumn(int logicalColumn);
    void refreshFieldNames();
    QString connectionName() const;

    QPointer<kv::db::DataSetModel> model_;
    int codUsu_ = 0;
    int codGrid_ = 0;
    QString dataBaseNameMenu_;
    QPointer<QMenu> popupMenu_;
    bool addMenu_ = false;
    QPixmap imageAsc_, imageDec_;
    bool showImageTitle_ = false;
    QString nomeColOrd_;

    QMap<QString, TKvDefGrid> design_;    // key: upper-case field name (alphabetical)
    QMap<QString, QString> designNames_;  // upper-case -> field name as given
    bool designRecorded_ = false;
    bool loaded_ = false;
    int sortLogical_ = 0;
    bool sortAscending_ = true;
    int rightClickColumn_ = -1;
    QStringList fieldNames_;       // by logical column, kept when the data set goes away
    QMap<int, int> hiddenWidths_;  // logical column -> its width while hidden
    QLabel* arrow_ = nullptr;
};

}  // namespace kv::ui
