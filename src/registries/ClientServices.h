#pragma once

#include <QString>
#include <QVariant>

class QObject;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The client's fixed revenues (services under contract): the items of its
// FIXOS_RECEITAS entries with their product and revenue, read only.
class ClientServices {
public:
    // The read-only query with its calculated columns CalcStatus,
    // CalcMES_BASE and calc_Receita.
    static db::DataSet* criarQuServicos(QObject* parent);
    // CarregarServicos: the services of a client key given as text (0 when
    // it is no number).
    static void carregar(db::DataSet& servicos, const QString& cliente);

    // The month name of the base month (empty below 0 or for no month).
    static QString mesBase(const QVariant& mes);
    // "Ativo" for 'S', otherwise "Inativo".
    static QString status(const QVariant& ativo);
    // The two-level revenue code: each part a number (0 when blank) padded to
    // three digits, joined by ".": 1 and 23 give "001.023".
    static QString codigoReceita(const QVariant& cod1, const QVariant& cod2);
};

}  // namespace kv::registries
