#pragma once

#include "sales/ServiceOrders.h"
#include "users/Rights.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;

namespace kv::sales {

// "Cadastro de Ordem de Serviço": one service order with its items. The
// order and its items stay in the form until "&Gravar" stores them together.
class TfrmCadOrdemServico : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCadOrdemServico(QWidget* parent = nullptr);

    // Loads the order (0 or a missing key: the form empty).
    void LocalizarRegistro(int codigo);
    // Begins a new order: today's date, the company's suffix, the next number.
    void incluir();
    // Puts the loaded order into edit (refused with no order loaded).
    void editar();
    void excluir();
    // Checks and stores the order; answers whether it was stored.
    bool gravar();
    void cancelar();
    // The status of the current item (kept in the form until the save).
    void Status(int valor);
    void aprovarTodos();
    // Opens the item dialog: 1 insert, 2 edit, 3 reject the current item.
    void abrirItem(int modo);
    void imprimir();
    // The searches of the client, the contact and the technician (their
    // buttons and F2 in their fields).
    void pesquisarCliente();
    void pesquisarContato();
    void pesquisarTecnico();
    // The toolbar's rights; at creation those of the running menu item.
    void setDireitos(const users::Rights& direitos);

    bool FecharAoGravar = false;
    const ServiceOrder& ordem() const { return os_; }
    ServiceOrder& ordem() { return os_; }
    bool editando() const { return editando_; }
    void mostrarItens();

    QPushButton *btIncluir = nullptr, *btEditar = nullptr, *btExcluir = nullptr, *btLocalizar = nullptr;
    QPushButton *btGravar = nullptr, *btCancelar = nullptr, *btImprimir = nullptr, *btSair = nullptr;
    QPushButton *btItemInserir = nullptr, *btItemEditar = nullptr, *btItemExcluir = nullptr;
    QLineEdit *edNumero = nullptr, *edSufixo = nullptr, *edDataCad = nullptr, *edHoraCad = nullptr;
    QLineEdit *edCliente = nullptr, *edContato = nullptr, *edSolicitante = nullptr, *edTecnico = nullptr;
    QLineEdit *edNomeTec = nullptr, *edSerie = nullptr, *edPrevData = nullptr, *edPrevHora = nullptr;
    QLineEdit *edConcData = nullptr, *edConcHora = nullptr, *edEntData = nullptr, *edEntHora = nullptr;
    QLabel *lbCliente = nullptr, *lbContato = nullptr, *lbTecnico = nullptr;
    QComboBox *cbPrioridade = nullptr, *cbStatus = nullptr;
    QTextEdit *teDescricao = nullptr, *teServico = nullptr;
    QTabWidget* paginas = nullptr;
    QTableWidget* gridItens = nullptr;
    QWidget* painel = nullptr;

private:
    void estado(bool editando);
    void mostrarCabecalho();
    void coletar();
    void validarCliente();
    void validarContato();
    void validarTecnico();
    void focar(const QString& campo);
    int itemAtual() const;

    ServiceOrder os_;
    users::Rights direitos_;
    int clienteChave_ = 0;
    int ultimaChave_ = 0;
    bool editando_ = false;
};

}  // namespace kv::sales
