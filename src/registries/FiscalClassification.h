#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace kv::db {
class DataSet;
class Transaction;
}  // namespace kv::db

namespace kv::registries {

// The fiscal classifications (CLASSIFICACAO_FISCAL) with their sale taxation
// per destination state (CLASSIFICACAO_FISCAL_UF), apart from their window.
class FiscalClassification {
public:
    // The destination states a new classification gets a row for, in order.
    static const QStringList& estados();

    // The classification's data set (Data1 = CF_REGISTRO) and its state rows'
    // (Data1 = CF_REGISTRO), both with cached updates.
    static db::DataSet* criarQuClass(QObject* parent);
    static db::DataSet* criarQuClassUF(QObject* parent);

    // A new key from SP_GENERATOR_CLASSFISCAL.
    static int novaChave();

    // Appends one row per state for the classification `registro`: rates 0,
    // internal-rate flags "N".
    static void acrescentarEstados(db::DataSet& uf, int registro, const QString& codigo);

    // Saves the classification and its state rows in one transaction; a new
    // classification's state rows take its code first. On failure nothing is
    // written, both data sets keep their values (the classification back in
    // insert or edit) and the error is rethrown.
    static void gravar(db::DataSet& classe, db::DataSet& uf);
    // The state rows' part of that save, inside its transaction: a new
    // classification's code copied into them, their changes applied. The
    // caller commits their updates after the commit.
    static void aplicarEstados(db::DataSet& classe, db::DataSet& uf, db::Transaction& transaction);
    // Deletes the classification in one transaction; its state rows go along.
    static void excluir(db::DataSet& classe);

    // Writes IVA, ICMS and base reduction into the state rows at `linhas`
    // (0-based row numbers), leaving the others as they are.
    static void replicar(db::DataSet& uf, const QList<int>& linhas, const Decimal& iva, const Decimal& icms,
                         const Decimal& reducao);

    // The typed internal-rate flag, upper case; nullopt when it is neither
    // "S" nor "N" (the caller shows the message and stores "N").
    static std::optional<QString> simNao(const QString& digitado);

    // The classification code with its points, hyphens, commas and blanks
    // taken out, as products are matched against it.
    static QString codigoSemPontuacao(const QString& codigo);

    // Copies the shown classification's taxation into every product with the
    // same code digits (stored with or without the points) of the given
    // companies (every company when `empresas` is empty), in one transaction.
    // `rtcRegistroEntrada` is the entry ICMS situation's RTC_REGISTRO. The
    // progress callback gets (done, total). Returns the products changed;
    // throws on failure with nothing changed.
    static int atualizarProdutos(const db::DataSet& classe, const QVariant& rtcRegistroEntrada,
                                 const QStringList& empresas,
                                 const std::function<void(int, int)>& progresso = {});

    // The companies whose products "Atualizar Produtos" may touch: those the
    // logged user may work in (empty: every company).
    static QStringList empresasDoUsuario();
};

}  // namespace kv::registries
