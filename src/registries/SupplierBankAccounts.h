#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::registries {

// One bank account of a supplier (FORNCONTA).
struct ContaFornecedor {
    int registro = 0;  // FB_REGISTRO, within the supplier
    int fornecedor = 0;
    QString banco;  // BC_CODIGO as typed
    QString bancoDescricao;
    QString nome;
    QString documento;  // FB_CNJPJ: CNPJ or CPF, digits
    int tipo = 1;       // 1 Conta Corrente, 2 Poupança
    QString agencia;
    QString agenciaDigito;
    QString conta;
    QString digito;
};

// The cached list of a supplier's bank accounts: changes stay in the list
// until `aplicar`, which stores each on its own so that a rejected row does
// not keep the others from being stored.
class SupplierBankAccounts {
public:
    // Re-reads the list of the supplier (accounts whose bank is missing are
    // not listed), dropping pending changes.
    void abrir(int fornecedor);
    void fechar();
    int fornecedor() const { return fornecedor_; }
    const QList<ContaFornecedor>& contas() const { return contas_; }
    bool pendente() const { return !novas_.isEmpty() || !alteradas_.isEmpty() || !apagadas_.isEmpty(); }

    // The field a refused account puts the focus on.
    enum class Campo { Nenhum, Banco, Nome, Documento, Conta, Agencia };
    struct Recusa {
        Campo campo = Campo::Nenhum;
        QString mensagem;
        bool aviso = true;  // the warning box captioned "AVISO"; false: a plain message
    };
    // The dialog's "Gravar" checks in order, padding the account to 10 and
    // the agency to 5 digits and writing the bank's name; nullopt when the
    // account may be posted.
    static std::optional<Recusa> conferir(ContaFornecedor& conta);
    // The bank's name, none when BANCOS has no such code.
    static std::optional<QString> descricaoBanco(const QString& codigo);

    // The number the next new account gets: the highest of the list plus one.
    int proximoRegistro() const;
    // Adds a checked account under the list's supplier and the next number.
    void incluir(ContaFornecedor conta);
    void alterar(int indice, const ContaFornecedor& conta);

    // Payable titles using the account; throws db::DatabaseError.
    static int titulosDaConta(int fornecedor, int registro);
    // Removes the account from the list (stored at the next `aplicar`).
    void excluir(int indice);

    // Stores the pending changes, each row on its own; returns the server's
    // message of every rejected row (those rows stay pending).
    QStringList aplicar();

private:
    static QString chave(const ContaFornecedor& c);
    int fornecedor_ = 0;
    QList<ContaFornecedor> contas_;
    QStringList novas_, alteradas_;
    QList<ContaFornecedor> apagadas_;
};

}  // namespace kv::registries
