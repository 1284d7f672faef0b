#pragma once

#include <QObject>
#include <QString>

namespace kv::db {
class DataSet;
class Transaction;
class UnitOfWork;
}  // namespace kv::db

namespace kv::users {

// The three scope lists of one user, as the user-properties form edits them:
// sellers (USUARIOS_VEND), companies (USUARIOS_EMP) and sales-order approval
// levels (USUARIOS_NIVEL). Each list holds the user's rows only and collects
// its changes as cached updates until the owner stores them in its own
// transaction. A row in Insert is the "pending" row the pickers fill.
class UserScopes : public QObject {
    Q_OBJECT
public:
    explicit UserScopes(QObject* parent = nullptr);
    ~UserScopes() override;

    // Opens the three lists limited to this user (US_REGISTRO).
    void open(int usRegistro);
    int usuario() const { return usuario_; }

    db::DataSet& vendedores() const { return *vendedores_; }
    db::DataSet& empresas() const { return *empresas_; }
    db::DataSet& niveis() const { return *niveis_; }

    // Whether the user's list (posted rows; the pending row is left out)
    // already holds the seller, company or level.
    bool hasVendedor(int veRegistro) const;
    bool hasEmpresa(const QString& cecodemp) const;
    bool hasNivel(int nvNivel) const;

    // Drops a pending row of the list, and starts a new one for the user.
    static void dropPending(db::DataSet& list);
    void startPending(db::DataSet& list) const;

    // Appends a posted row for a seller or level not yet listed; false when
    // it is already there.
    bool addVendedor(int veRegistro, const QString& nome, const QVariant& codigo);
    bool addNivel(int nvRegistro, const QVariant& nvNivel, const QString& descricao, const QString& aprovar);

    // Double click on a level: US_APROVAR "S" unless it already is "S", then "N".
    void toggleAprovar();

    // Writes the pending changes of all three lists inside the caller's
    // transaction (nothing is committed or cleared); after the commit call
    // commitUpdates().
    void applyUpdates(db::Transaction& transaction);
    void commitUpdates();
    void cancelUpdates();
    bool updatesPending() const;

    // Deletes every stored seller row of the user inside `work` and reloads
    // the seller list (its pending changes are dropped).
    void excluirTodosVendedores(db::UnitOfWork& work);
    // Writes the level list's pending changes inside `work`; the list is
    // reloaded once the unit commits.
    void gravarNiveis(db::UnitOfWork& work);

private:
    bool contains(const db::DataSet& list, const QString& field, const QVariant& value) const;

    int usuario_ = 0;
    db::DataSet* vendedores_;
    db::DataSet* empresas_;
    db::DataSet* niveis_;
};

}  // namespace kv::users
