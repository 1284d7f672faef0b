#pragma once

#include <QString>
#include <QVariant>

namespace kv::db {
class DataSet;
class Transaction;
}  // namespace kv::db

namespace kv::reportgen {

// The item rows of a generator registry's header, held as cached changes
// until the header is saved: the save writes the header's key into every
// row and applies them in the header's transaction, before the header.
class ItensDoCadastro {
public:
    ItensDoCadastro(db::DataSet& itens, QString campoChave) : itens_(itens), campoChave_(std::move(campoChave)) {}

    // Reopens the rows of `chave` (0: none), dropping what was pending.
    void abrir(const QVariant& chave);
    // Writes `chave` into every row and applies the rows in `t`.
    void gravar(db::Transaction& t, const QVariant& chave);
    // After the commit.
    void confirmar();
    void descartar();

private:
    db::DataSet& itens_;
    QString campoChave_;
};

}  // namespace kv::reportgen
