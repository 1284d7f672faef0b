#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace kv::registries {

// One product a supplier sells us (FORPRDP), as the products page lists it.
struct ProdutoFornecedor {
    int produto = 0;           // PR_REGISTRO
    int produtoGuardado = 0;   // the stored link's PR_REGISTRO; 0 for a new one
    QString codigoFornecedor;  // CODFORPRD
    QString codigo;            // the product's purchases code column
    QString descricao;         // PR_DESCRICAO
    // Worked out from the incoming invoices and the stock; empty when not.
    QVariant ultimaCompra, quantidadeEstoque, valorUltimaCompra, quantidadeUltimaCompra;
};

// A product found by the code users type for purchases.
struct ProdutoEncontrado {
    int registro = 0;
    QString prCodigo;
    QString descricao;
};

// The cached list of a supplier's products: changes are written by `gravar`
// inside the supplier's save transaction.
class SupplierProducts {
public:
    // The PRODUTOS column of the purchases code kind ("2".."4" the keys,
    // anything else PR_CODIGO).
    static QString colunaCodigo(const QString& tipoCompras);
    // The column named when it is one of the code kinds' columns, else PR_CODIGO.
    static QString colunaValida(const QString& coluna);

    // Re-reads the supplier's list; pending changes are dropped.
    void abrir(int fornecedor, const QString& coluna);
    void fechar();
    int fornecedor() const { return fornecedor_; }
    const QList<ProdutoFornecedor>& produtos() const { return produtos_; }

    // The product of the registry company whose purchases code is `codigo`.
    static std::optional<ProdutoEncontrado> localizar(const QString& codigo, const QString& coluna,
                                                      const QString& empresaProduto);
    // The purchases code of the product with that key (what a search gives).
    static QString codigoDoProduto(int registro, const QString& coluna);
    // The product is already linked to the supplier, stored or in the list.
    bool jaAdicionado(int produto) const;

    // Fills the worked-out columns of every row: the supplier's last incoming
    // invoice item of the product and its stock now. A database error
    // reaches the caller, the rows not reached left blank.
    void calcular();

    void incluir(const ProdutoFornecedor& p);
    void alterar(int indice, const ProdutoFornecedor& p);
    void excluir(int indice);

    // Makes the stored links of the supplier the list's, inside the caller's
    // transaction; throws db::DatabaseError.
    void gravar();
    // After the transaction committed: the list is what is stored.
    void gravado();

private:
    int fornecedor_ = 0;
    QString coluna_;
    QList<ProdutoFornecedor> produtos_;
    QList<int> guardados_;  // PR_REGISTRO of the stored links as read
};

}  // namespace kv::registries
