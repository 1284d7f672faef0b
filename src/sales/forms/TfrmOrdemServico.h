#pragma once

#include "sales/ServiceOrderManagement.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kv::sales {

// "Gerenciamento de Ordens de Serviço": the filtered list of service orders
// with the items of the selected one; orders and items change status here,
// and orders are completed through the registry form.
class TfrmOrdemServico : public QWidget {
    Q_OBJECT
public:
    explicit TfrmOrdemServico(QWidget* parent = nullptr);

    void filtrar();
    void limparParametros();
    // The selected order's status: 0 .. 3 stored at once, 4 completion.
    void Status(int valor);
    void concluirTodos();
    void StatusI(int valor);
    void aprovarTodosItens();
    void novaOs();
    void imprimir();
    void abrirSelecionada();
    // Completes one order through the registry form; answers whether it was saved.
    bool concluir(int codigoOs);

    // The client and rejection reason searches (their buttons and F2).
    void pesquisarCliente();
    void pesquisarMotivo();

    ServiceOrderFilter filtroDaTela() const;
    const QList<OrderRow>& linhas() const { return linhas_; }
    const QList<OrderRow>& itens() const { return itens_; }

    QLineEdit *edNumero = nullptr, *edSufixo = nullptr, *edCliente = nullptr, *edMotivo = nullptr;
    QLineEdit *edInicial = nullptr, *edFinal = nullptr;
    QLabel* lbCliente = nullptr;
    QComboBox* cbFiltro = nullptr;
    QList<QRadioButton*> rbPrioridade;
    QList<QRadioButton*> rbStatus;
    QTableWidget *gridOrdens = nullptr, *gridItens = nullptr;
    QPushButton *btFiltrar = nullptr, *btLimpar = nullptr, *btImprimir = nullptr, *btNova = nullptr,
                *btSair = nullptr;
    QString CodigoCliente;

private:
    void carregarItens();
    void validarCliente();
    void validarMotivo();
    int linhaAtual() const;

    QList<OrderRow> linhas_;
    QList<OrderRow> itens_;
};

}  // namespace kv::sales
