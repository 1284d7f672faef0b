#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace kv::db {
class DataSet;
class Transaction;
}  // namespace kv::db

namespace kv::registries {

// The rules of the seller registry, apart from its window. Every value that
// comes from the user or the session goes into the statements bound.
class SellerRules {
public:
    // What the commission area shows. A = the user administers sellers,
    // U = the user is bound to no seller (unrestricted), L = the user is bound
    // to the shown seller.
    struct Comissao {
        bool comissaoVisivel = false;  // the rate edit and "Aprova Pedidos?"
        bool mascaraHabilitada = false;
        bool carregarTaxa = false;  // the rate may be read into the form at all
        bool editar = false;
        bool excluir = false;
    };
    // After Incluir: the rate only for A and U.
    static Comissao aposIncluir(bool a, bool u, bool direitoEditar, bool direitoExcluir);
    // After Localizar: the rate for A and (L or U); Editar and Excluir with
    // their rights and (A and U) or L.
    static Comissao aposLocalizar(bool a, bool u, bool l, bool direitoEditar, bool direitoExcluir);

    // US_ADMVENDEDOR of the user is exactly 'S'.
    static bool administraVendedores(int usuario);
    // The user is bound to at least one seller.
    static bool vinculadoAVendedores(int usuario);
    // The user's link to the seller of the company: the seller's mask when
    // there is one (an empty text for a null mask), none without a link.
    static std::optional<QString> vinculo(const QString& empresa, int veRegistro, int usuario);

    // The group whose members may not be bound to a seller: the setting
    // "Grupo Supervisor" of the global configuration key, 1 when it is not
    // set or not a number.
    static int grupoSupervisor();
    static bool supervisor(int usuario);
    // US_NOME of a user; none when there is no such user.
    static std::optional<QString> nomeUsuario(int usuario);

    // A signature whose saved size divided by 1024 exceeds 50 is refused.
    static bool assinaturaAceita(qint64 bytes);
    // A blank mask is shown and stored as "NONO".
    static QString mascaraPadrao(const QVariant& mascara);

    // The reason a seller may not be deleted, checked before any question:
    // invoices first, then sales orders; empty when nothing refers to it.
    static QString recusaExclusao(int veRegistro);
    // The box text of a delete the database refused.
    static QString falhaExclusao(const QString& erroServidor);
    // Removes the seller's user links and applies the seller's pending delete
    // in one transaction; on failure everything is rolled back and rethrown.
    static void excluir(db::DataSet& vendedores, int veRegistro);

    // The seller's notes, one line per row, in the order read.
    static QStringList observacoes(int veRegistro);
    // Replaces the seller's notes by the lines, inside the caller's transaction.
    static void gravarObservacoes(db::Transaction& transacao, int veRegistro, const QStringList& linhas);
};

}  // namespace kv::registries
