#pragma once

#include "users/forms/TFrmSelObjetos.h"

#include <QDialog>
#include <QList>

#include <memory>

namespace Ui {
class TFrmCadGrupo;
}

namespace kv::db {
class DataSet;
}  // namespace kv::db

namespace kv::users {

class GroupCreation;

// The modal "Novo grupo" form, which creates groups one after another.
// `listaGrupos` is the shared list of all groups by name (used for the
// duplicate test, opened on show, reopened after each creation, closed with
// the form); `catalogoMenus` is the shared menu catalogue of every module
// ("select * from menus"), from which the new group's rights rows are made.
//
// A group is written in one unit of work (GroupCreation): its row, one membership row per
// listed member and one rights row per catalogue item (defaultMenuRights).
// When any of it fails nothing is written, the failure is shown and the
// form keeps the typed values and the members.
class TFrmCadGrupo : public QDialog {
    Q_OBJECT
public:
    TFrmCadGrupo(db::DataSet& listaGrupos, db::DataSet& catalogoMenus, QWidget* parent = nullptr);
    ~TFrmCadGrupo() override;

    // Key of the group being created (from SP_GENERATOR_GRUPOUSUARIOS).
    int CodGrupo = 0;

    // FormShow, then the modal showing through ModalRunner. A database error
    // while opening the queries reaches the caller.
    int Executar();

    // The form's own query, holding the one pending new group.
    db::DataSet& QuGrupo() { return *quGrupo_; }
    // The members listed for the next group, in list order.
    QList<ObjectItem> Membros() const;

public slots:
    void FormShow();
    void EdNomeChange();
    void LvMembrosClick();
    void BtnAdicionarClick();
    void BtnRemoverClick();
    void BtnCriarClick();
    void BtnFecharClick();

protected:
    // Every way out: cancel the pending row and close both group queries.
    void done(int result) override;

private:
    void novoRegistro();
    void mostrarPrioridade();

    std::unique_ptr<Ui::TFrmCadGrupo> ui_;
    db::DataSet& listaGrupos_;
    db::DataSet& catalogoMenus_;
    db::DataSet* quGrupo_;
    db::DataSet* quMembros_;
    db::DataSet* quItens_;
    std::unique_ptr<GroupCreation> creation_;
};

}  // namespace kv::users
