#pragma once

#include <QDialog>
#include <QList>

#include <memory>

class QLineEdit;
class QWidget;

namespace Ui {
class TfrmMenus;
}

namespace kv::db {
class DataSet;
}

namespace kv::users {

// The modal "Cadastro de Menus": edits one row of the menu catalogue MENUS
// at a time, the row found through the generic search or a new one.
// `catalogoMenus` is the program's shared catalogue ("select * from menus"),
// reopened after every change so that other forms see the new catalogue; the
// search runs over it and its statement is put back afterwards.
//
// A new row is proposed the code that follows the item registered last
// (MenuCodeRules). A failed save rolls back, shows why and leaves the row in
// the form as typed, still editable.
class TfrmMenus : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMenus(db::DataSet& catalogoMenus, QWidget* parent = nullptr);
    ~TfrmMenus() override;

    // Shows the form modally through ModalRunner.
    int Executar();

    // The form's own query: the one catalogue row shown.
    db::DataSet& QuMenus() { return *quMenus_; }

    // Shows the catalogue row with this ME_REGISTRO ("0": no row).
    void AbrirMenu(const QString& registro);

public slots:
    void BtnIncluirClick();
    void BtnEditarClick();
    void BtnExcluirClick();
    void BtnLocalizarClick();
    void BtnGravarClick();
    void BtnCancelarClick();
    void BtnSairClick();
    // Leaving a level edit (0-based level).
    void EdNivelExit(int nivel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every way out drops a row being typed.
    void done(int result) override;

private:
    void QuMenusNewRecord(db::DataSet& ds);
    void atualizarEstado();
    void mostrarCadastro(QWidget* foco);

    std::unique_ptr<Ui::TfrmMenus> ui_;
    db::DataSet& catalogoMenus_;
    db::DataSet* quMenus_;
    QList<QLineEdit*> niveis_;
    QList<QWidget*> entradas_;
    // The row being written is a new one (kept across a failed save).
    bool novo_ = false;
    // The last proposal found its level full ("999").
    bool semProximoCodigo_ = false;
};

}  // namespace kv::users
