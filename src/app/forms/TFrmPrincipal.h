#pragma once

#include "app/forms/ListColumnSort.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class TFrmPrincipal;
}

namespace kv::app {

// The user manager's main window: the groups and users of the connected
// database, the dialogs that create and edit them (through userAdminForms()),
// their delete, and the program and database in the status bar.
class TFrmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // Pages of the right-hand side, in Notebook1's order.
    enum Page { PageDefault = 0, PageUsuarios = 1, PageGrupos = 2 };

    explicit TFrmPrincipal(QWidget* parent = nullptr);
    ~TFrmPrincipal() override;

    // Status bar: panel 0 the program name, panel 1 the server and path.
    void setStatusPanel(int index, const QString& text);
    QString statusPanel(int index) const;

    Page currentPage() const;

    // The lists' refill from the database (a failure is shown in a box).
    void FillUsers();
    void FillGroups();

public slots:
    void TreeView1Change();
    void LvDefaultDblClick();
    void LvUsuariosDblClick();
    void LvGruposDblClick();
    void LvUsuariosSelectItem();
    void LvGruposSelectItem();
    void LvUsuariosColumnClick(int column);
    void LvGruposColumnClick(int column);
    void LvDefaultColumnClick(int column);
    void LvUsuariosContextPopup(const QPoint& pos);
    void LvGruposContextPopup(const QPoint& pos);

    void Novo1Click();
    void NovoUsuario1Click();
    void NovoGrupo1Click();
    void Propriedades1Click();  // user properties
    void DefinirSenha1Click();
    void Propriedades2Click();  // group properties
    void AdicionaraoGrupo1Click();
    void Excluir1Click();  // every delete entry and the delete button
    void TbMenusClick();
    void Sair1Click();

    // The access test, run each time the window is shown.
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void showPage(Page page);
    void setUserEntriesVisible(bool visible);
    void setGroupEntriesVisible(bool visible);
    void hideItemEntries();
    void selectTreeNode(const QString& text);
    void onFocusChanged(QWidget* old, QWidget* now);
    void popupAt(QMenu& menu, const QPoint& listPos);
    // The first selected row's hidden id, or 0 when none is selected.
    static int selectedId(const QTreeWidget& list, int idColumn);

    std::unique_ptr<Ui::TFrmPrincipal> ui;
    QLabel* panels_[2] = {nullptr, nullptr};
    QMenu* popupUsuarios_ = nullptr;
    QMenu* popupGrupos_ = nullptr;
    QTreeWidgetItem* nodeGrupos_ = nullptr;
    QTreeWidgetItem* nodeUsuarios_ = nullptr;
    ListColumnSort sort_;
};

}  // namespace kv::app
