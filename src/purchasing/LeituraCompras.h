#pragma once

#include "platform/Decimal.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace kv::db {
class UnitOfWork;
}

namespace kv::purchasing {

// The connection the purchasing screens read on: the second connection when
// it is open, the main one otherwise (a program started without it).
QSqlDatabase conexaoLeitura();

// Rows of a statement, column name (upper case) -> value, its :names bound
// from `params`. Exact numerics come as their text (high precision).
QList<QVariantMap> lerLinhas(const QSqlDatabase& db, const QString& sql, const QVariantMap& params = {});
QVariantMap lerLinha(const QSqlDatabase& db, const QString& sql, const QVariantMap& params = {});
// The first column of the first row; invalid when there is none.
QVariant lerValor(const QSqlDatabase& db, const QString& sql, const QVariantMap& params = {});

// Runs a statement that writes inside the unit of work.
void escrever(db::UnitOfWork& work, const QString& sql, const QVariantMap& params = {});
QVariant lerNaUnidade(db::UnitOfWork& work, const QString& sql, const QVariantMap& params = {});
// Inserts one row of `tabela` with the columns given (column -> value).
void inserirLinha(db::UnitOfWork& work, const QString& tabela, const QVariantMap& colunas);
// The insert of many rows of one table with the same columns: its text is
// written once, and each row gives its values in the columns' order.
class InsercaoDeLinhas {
public:
    InsercaoDeLinhas(const QString& tabela, const QStringList& colunas);
    void inserir(db::UnitOfWork& work, const QVariantList& valores) const;

private:
    QString sql_;
    QHash<QString, qsizetype> posicoes_;
};
// Changes the row of `tabela` whose key column `chave` has the value
// `colunas` holds for it to the other columns given.
void atualizarLinha(db::UnitOfWork& work, const QString& tabela, const QString& chave, const QVariantMap& colunas);

// Runs a save that opens its own unit of work, again (up to three times in
// all) while the server reports a conflict: another station moved a counter
// the save updates and committed first; the next try sees the counter as it
// now is. Any other failure, or the third conflict, reaches the caller.
void GravarRepetindoEmConflito(const std::function<void()>& gravarUmaVez);

// Column values as the purchasing structs keep them: a null or blank as 0 or
// empty.
int inteiro(const QVariant& v);
Decimal decimal(const QVariant& v);
QString texto(const QVariant& v);
// A numeric code shorter than four digits padded to four (3 -> 0003);
// anything else as it is.
QString codigoQuatroDigitos(const QString& codigo);
// 0 is written as null (an empty key).
QVariant chaveOuNulo(int registro);

}  // namespace kv::purchasing
