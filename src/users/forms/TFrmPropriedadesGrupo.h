#pragma once

#include "users/forms/TFrmSelObjetos.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QTreeWidgetItem;

namespace Ui {
class TFrmPropriedadesGrupo;
}

namespace kv::db {
class DataSet;
}

namespace kv::users {

class GroupProperties;
struct RightsBoxLayout;

// The modal form in which the administrator edits one existing group: its
// description and flags, its members, and its rights on every menu item of
// the module being managed, shown as the module's menu tree.
//
// "&OK" and "&Aplicar" write the group row, the membership changes and the
// rights edits together in one transaction, so a failed save leaves the
// database as it was; the form then stays open with the edits. Saving also
// carries the rights of the item selected last to its descendants (when it
// is hidden or disabled) and to every item that opens the same form.
class TFrmPropriedadesGrupo : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPropriedadesGrupo(QWidget* parent = nullptr);
    ~TFrmPropriedadesGrupo() override;

    // In: the GU_REGISTRO of the group, set before the form is shown.
    int CodGrupo = 0;
    // In: the module whose menu tree is shown (ME_SISTEMA); the program
    // chosen at login unless the caller sets it.
    QString Sistema;

    // Appends the picked users that are not yet listed with the same caption
    // and key; returns how many were added. Nothing is written until saving.
    int addMembers(const QList<ObjectItem>& picked);
    // The members as listed.
    QList<ObjectItem> members() const;

public slots:
    void FormShow();
    void CarregarMembros();
    void MontarArvore();
    void TrViMenuChange();
    void RightsBoxClick(int index);
    void EdDescricaoChange();
    void ChBoAutorizaClienteClick();
    void LiViMembrosClick();
    void BtnAdicionarClick();
    void BtnRemoverClick();
    void BtnOKClick();
    void BtnAplicarClick();
    void BtnCancelarClick();
    void BtnAtualizarMenusClick();
    void BtnReconstruirMenusClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Saves through GroupProperties; false (after the failure box, none for
    // an abort) when anything failed.
    bool Gravar(bool fromOk);
    void applyLayout(const RightsBoxLayout& layout);
    void showRights(bool fromRow);
    void changed();

    std::unique_ptr<Ui::TFrmPropriedadesGrupo> ui_;
    std::unique_ptr<GroupProperties> data_;
    std::array<QCheckBox*, 7> boxes_{};
    std::array<QString, 7> boxColumns_;  // the GRUPOUSUARIOSITENS column each box shows
    db::DataSet* QuGrupo = nullptr;
    db::DataSet* QuUsuariosGrupos = nullptr;
    db::DataSet* QuMenuAlteracao = nullptr;
    int selectedRights_ = 0;  // GI_REGISTRO of the selected node's row, 0 when it has none
};

}  // namespace kv::users
