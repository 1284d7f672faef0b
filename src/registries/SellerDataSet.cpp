/*
 * Reads and writes one seller row of vendedores through a cached, logged query. The select and
 * update texts are built from a single column list, and are rebuilt whenever the commission switch
 * changes. Updates and deletes go to the base class, while an insert is composed here. That insert
 * fetches its key, writes the log under it and then calls aposInserir, all on the transaction
 * passed in.
 */
#include "registries/SellerDataSet.h"

#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace kv::registries {

SellerDataSet::SellerDataSet(QObject* parent) : ui::TKvQuery(parent)
{
    Log = true;
    PrimaryKeys = QStringList{QStringLiteral("VE_CODIGO")};
    setObjectName(QStringLiteral("QuVendedores"));
    setCachedUpdates(true);
    setDeleteSql(QStringLiteral("delete from vendedores where VE_REGISTRO = :OLD_VE_REGISTRO"));
    // comissaoCarregada_ is still false here, so the first commands select the rate as null until
    // a caller switches it on.
    montarComandos();
}

void SellerDataSet::setComissaoCarregada(bool carregada)
{
    if (carregada == comissaoCarregada_)
        return;
    comissaoCarregada_ = carregada;
    montarComandos();
}

// Splits the columns into those read and those assigned, which differ only in VE_COMISSAO. Calling
// it again replaces both texts, so it must follow each change of comissaoCarregada_.
void SellerDataSet::montarComandos()
{
    QStringList todas = colunas();
    // colunas() omits the key because the insert must not name it; the select needs it, so it is
    // put back here.
    todas.prepend(QStringLiteral("VE_REGISTRO"));
    QStringList lidas, atribuicoes;
    for (const QString& c : todas) {
        // The cast keeps a field of the usual name in the result. Skipping the assignment matters
        // as much: otherwise an update would write the null over the stored rate.
        if (c == QLatin1String("VE_COMISSAO") && !comissaoCarregada_) {
            lidas << QStringLiteral("cast(null as double precision) as VE_COMISSAO");
            continue;
        }
        lidas << c;
        // Both %1 marks are replaced by the one argument, so VE_UF becomes "VE_UF = :VE_UF".
        atribuicoes << QStringLiteral("%1 = :%1").arg(c);
    }
    setSql(QStringLiteral(
               "select %1 from vendedores\nwhere cecodemp=:Data1 and ve_registro =:data2\nOrder by ve_codigo")
               .arg(lidas.join(QStringLiteral(", "))));
    // The row is found by its OLD_ key because VE_REGISTRO is itself among the assigned columns.
    setModifySql(QStringLiteral("update vendedores set %1 where VE_REGISTRO = :OLD_VE_REGISTRO")
                     .arg(atribuicoes.join(QStringLiteral(", "))));
}

// A column added here enters the select, the update and the insert together, so it must exist in
// the table.
QStringList SellerDataSet::colunas()
{
    return {QStringLiteral("CECODEMP"),        QStringLiteral("VE_CODIGO"),
            QStringLiteral("VE_DESCRICAO"),    QStringLiteral("VE_CNPJ"),
            QStringLiteral("VE_CPF"),          QStringLiteral("VE_RG"),
            QStringLiteral("VE_INSC"),         QStringLiteral("VE_ENDERECO"),
            QStringLiteral("VE_NUMERO"),       QStringLiteral("VE_COMPLEMENTO"),
            QStringLiteral("VE_BAIRRO"),       QStringLiteral("VE_CIDADE"),
            QStringLiteral("VE_UF"),           QStringLiteral("VE_CEP"),
            QStringLiteral("VE_FONE"),         QStringLiteral("VE_EMAIL"),
            QStringLiteral("VE_DEPARTAMENTO"), QStringLiteral("VE_COMISSAO"),
            QStringLiteral("MASCARACOMISSAO"), QStringLiteral("VE_CLASSIFICACAO"),
            QStringLiteral("VE_GERENCIA"),     QStringLiteral("US_REGISTRO"),
            QStringLiteral("VE_ASSINATURA"),   QStringLiteral("VE_APROVAPEDIDO")};
}

void SellerDataSet::applyChange(const RowChange& change, db::Transaction& transaction)
{
    if (change.kind != RowChange::Kind::Insert) {
        ui::TKvQuery::applyChange(change, transaction);
        return;
    }
    const QStringList c = colunas();
    QStringList valores;
    for (const QString& nome : c)
        valores << QLatin1Char(':') + nome;
    const QString sql = QStringLiteral("insert into vendedores (%1) values (%2) returning VE_REGISTRO")
                            .arg(c.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    // Each placeholder bears its column's name, which is how its value is found among the new
    // values. A name without a field yields nullopt, as distinct from a field that holds null.
    QSqlQuery q = db::executeStatement(transaction.database(), sql,
                                       [&](const QString& nome) -> std::optional<QVariant> {
                                           const int i = fieldIndex(nome);
                                           if (i < 0)
                                               return std::nullopt;
                                           return change.newValues.value(i);
                                       });
    if (!db::nextRow(q))
        throw db::DatabaseError(QStringLiteral("The new seller's key did not come back"));
    chaveInserida_ = q.value(0).toInt();
    // The log shows the key the database gave, as it would for a row read back.
    RowChange gravada = change;
    // The change is const, so the key goes into a copy. The size test keeps the write inside the
    // list of values.
    if (const int i = fieldIndex(QStringLiteral("VE_REGISTRO")); i >= 0 && i < gravada.newValues.size())
        gravada.newValues[i] = chaveInserida_;
    logChange(gravada, transaction);
    // Runs last, when both row and log are written; an exception from it passes on to the caller,
    // who holds the transaction.
    if (aposInserir)
        aposInserir(chaveInserida_, transaction);
}

}  // namespace kv::registries
