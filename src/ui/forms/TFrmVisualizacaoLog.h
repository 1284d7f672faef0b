#pragma once

#include "ui/ChangeLogQueries.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace kv::db {
class DataSet;
class DataSetModel;
}  // namespace kv::db

namespace kv::ui {

// The change-log viewer: the logged headers and items of outgoing invoices
// and sales orders, and the before and after values of outgoing operations,
// deleted operations on a pink background. It reads the log tables only.
class TFrmVisualizacaoLog : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVisualizacaoLog(QWidget* parent = nullptr);
    ~TFrmVisualizacaoLog() override;

    // The background of a deleted operation's row ("Registros Excluidos").
    static QColor corExcluido();

    QTabWidget* pgLog = nullptr;
    // "Nota Saida"
    QLineEdit *edNota = nullptr, *edDataNota = nullptr, *edClienteNota = nullptr, *edProdutoNota = nullptr;
    QComboBox* cbTipo = nullptr;
    QPushButton *btnPesquisarNota = nullptr, *sbClienteNota = nullptr, *sbProdutoNota = nullptr;
    QTableView *gridNotas = nullptr, *gridItensNota = nullptr;
    // "Pedido Vendas"
    QLineEdit *edPedido = nullptr, *edDataPedido = nullptr, *edClientePedido = nullptr,
              *edProdutoPedido = nullptr;
    QPushButton *btnPesquisarPedido = nullptr, *sbClientePedido = nullptr, *sbProdutoPedido = nullptr;
    QTableView *gridPedidos = nullptr, *gridItensPedido = nullptr;
    // "Op. Saida"
    QLineEdit *edCodigoOp = nullptr, *edDataOp = nullptr;
    QPushButton* btnPesquisarOp = nullptr;
    QTableView *gridOpAntes = nullptr, *gridOpDepois = nullptr;
    QPushButton* btnSair = nullptr;

    db::DataSet* notas() const { return notas_.get(); }
    db::DataSet* itensNota() const { return itensNota_.get(); }
    db::DataSet* pedidos() const { return pedidos_.get(); }
    db::DataSet* operacoes() const { return operacoes_.get(); }

    // Leaving a client or product box: validates it (false: a warning was shown).
    bool validarCliente(QLineEdit* box);
    bool validarProduto(QLineEdit* box);
    bool validarCodigoOperacao();

public slots:
    void PesquisarNotas();
    void PesquisarPedidos();
    void PesquisarOperacoes();
    void PesquisarCliente();
    void PesquisarProduto();

private:
    void open(db::DataSet& ds, const LogStatement& st);
    void showItems(db::DataSet& header, const QString& key, db::DataSet& items, bool pedido);
    static QDate dateOf(const QLineEdit* box);

    std::unique_ptr<db::DataSet> notas_, itensNota_, pedidos_, itensPedido_, operacoes_;
};

}  // namespace kv::ui
