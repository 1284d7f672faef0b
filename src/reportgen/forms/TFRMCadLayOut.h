#pragma once

#include "reportgen/LayoutDeArquivo.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::reportgen {

// "Cadastro de LayOut": one text-file layout of this module at a time, with
// its items ("Configuração do LayOut").
class TFRMCadLayOut : public QWidget {
    Q_OBJECT
public:
    explicit TFRMCadLayOut(QWidget* parent = nullptr);

    void Incluir();
    void Editar();
    bool Gravar();
    void Cancelar();
    void Excluir();
    void Localizar();
    void ConfigurarLayout();
    // Shows the layout of that code; 0 (or a code of none) shows nothing.
    void carregar(int codigo);
    int codigo() const { return codigo_; }
    bool editando() const { return estado_ != Estado::Navegando; }

    QLabel* lbCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnLocalizar = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;
    QPushButton* btnConfiguracao = nullptr;

private:
    enum class Estado { Navegando, Incluindo, Editando };
    void ajustar();
    int codigo_ = 0;
    Estado estado_ = Estado::Navegando;
};

}  // namespace kv::reportgen
