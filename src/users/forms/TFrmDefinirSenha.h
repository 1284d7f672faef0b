#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFrmDefinirSenha;
}

namespace kv::users {

// The modal "Definir Senha" dialog that replaces one user's login password.
// The caller sets CodUsuario and calls Executar(); nothing is reported back.
// Only US_SENHA changes.
class TFrmDefinirSenha : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDefinirSenha(QWidget* parent = nullptr);
    ~TFrmDefinirSenha() override;

    // In: the user's US_REGISTRO.
    int CodUsuario = 0;

    // The modal showing through ModalRunner.
    int Executar();

public slots:
    void BtnOKClick();
    void BtnCancelarClick();

private:
    std::unique_ptr<Ui::TFrmDefinirSenha> ui_;
};

}  // namespace kv::users
