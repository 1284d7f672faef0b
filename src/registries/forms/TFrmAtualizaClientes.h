#pragma once

#include "users/Rights.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace Ui {
class TFrmAtualizaClientes;
}

namespace kv::registries {

// "Atualização de Clientes": the update of the clients registered in a date
// range from the external database FrotaDB. While the update runs, "Fechar"
// reads "Cancelar" and asks for a stop, which the update confirms at its next
// client. "Iniciar" needs the rights to include and to edit on the form's
// menu items (loaded by the form's name). Opened modally; frees itself when
// closed.
class TFrmAtualizaClientes : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAtualizaClientes(QWidget* parent = nullptr);
    ~TFrmAtualizaClientes() override;

    QLineEdit* EdDataInicial = nullptr;
    QLineEdit* EdDataFinal = nullptr;
    QProgressBar* PbProgresso = nullptr;
    QPushButton* BtnIniciar = nullptr;
    QPushButton* BtnFechar = nullptr;

    void setDireitos(const users::Rights& direitos);
    bool emExecucao() const { return executando_; }

public slots:
    void BtnIniciarClick();
    void BtnFecharClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    std::unique_ptr<Ui::TFrmAtualizaClientes> ui_;
    bool podeIniciar_ = false;
    bool executando_ = false;
    bool cancelamento_ = false;
};

}  // namespace kv::registries
