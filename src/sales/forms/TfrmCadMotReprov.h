#pragma once

#include "users/Rights.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::sales {

// "Motivo de Reprovações": the reasons a service order item is rejected.
class TfrmCadMotReprov : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCadMotReprov(QWidget* parent = nullptr);

    void carregar();
    void incluir();
    void editar();
    bool gravar();
    void excluir();
    void cancelar();
    // The reason search; the list moves to the chosen reason.
    void localizar();
    // The toolbar's rights; at creation those of the running menu item.
    void setDireitos(const users::Rights& direitos);

    QTableWidget* grade = nullptr;
    QLineEdit *edCodigo = nullptr, *edDescricao = nullptr;
    QPushButton *btIncluir = nullptr, *btEditar = nullptr, *btExcluir = nullptr, *btLocalizar = nullptr;
    QPushButton *btGravar = nullptr, *btCancelar = nullptr, *btSair = nullptr;

private:
    void estado(bool editando);
    int codigo_ = 0;
    bool editando_ = false;
    users::Rights direitos_;
};

}  // namespace kv::sales
