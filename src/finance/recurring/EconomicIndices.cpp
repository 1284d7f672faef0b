/*
 * Keeps economic indices and their dated values in two tables joined by IE_REGISTRO. No state is
 * held in memory: the database is what the methods share, and queries are built where they are
 * used, with parameters bound by name. Saving an index or a value and deleting an index check
 * their rules first and throw RecurringRuleError before anything is written. The writes then run
 * inside a db::UnitOfWork and take effect at commit(). The helpers at the top number the values
 * within an index, find a day already taken and insert one row.
 */
#include "finance/recurring/EconomicIndices.h"

#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"

#include "finance/recurring/RecurringRuleError.h"
#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::recurring {

namespace {

// IT_CODIGO counts within one index, so the maximum is taken for that index alone. coalesce turns
// the null that max gives for an index without values into 0, and gravarValor then numbers its
// first value 1.
int maiorCodigoDoIndice(int indice)
{
    db::DataSet q(QStringLiteral(
        "select coalesce(max(IT_CODIGO), 0) from INDICESECONOMICOSITENS where IE_REGISTRO = :Indice"));
    q.setParam(QStringLiteral("Indice"), indice);
    q.open();
    return int(q.field(0).asInteger());
}

// `exceto` is the code of the value being edited, which must not clash with itself when it is
// saved with its date unchanged. Without it -1 is bound, which excludes nothing because
// gravarValor numbers from 1.
bool diaCadastrado(int indice, const QDate& data, const std::optional<int>& exceto)
{
    db::DataSet q(
        QStringLiteral("select count(*) from INDICESECONOMICOSITENS where IE_REGISTRO = :Indice and "
                       "IT_DATA = :Data and IT_CODIGO <> :Exceto"));
    q.setParam(QStringLiteral("Indice"), indice);
    q.setParam(QStringLiteral("Data"), data);
    q.setParam(QStringLiteral("Exceto"), exceto.value_or(-1));
    q.open();
    return q.field(0).asInteger() > 0;
}

// Starts no unit of work itself, so gravarValor can call it once per day and commit all the rows
// together. The caller chooses `codigo` and checks that the day is free.
void inserirValor(int indice, int codigo, const QDate& data, const Decimal& valor)
{
    db::DataSet ins(QStringLiteral("insert into INDICESECONOMICOSITENS (IE_REGISTRO, IT_CODIGO, IT_DATA, "
                                   "IT_VALOR) values (:Indice, :Codigo, :Data, :Valor)"));
    ins.setParam(QStringLiteral("Indice"), indice);
    ins.setParam(QStringLiteral("Codigo"), codigo);
    ins.setParam(QStringLiteral("Data"), data);
    // The column is a double: the value goes as the double the typed text
    // names, and comes back through Decimal::fromDouble with its places.
    ins.setParam(QStringLiteral("Valor"), valor.toDouble());
    ins.execSql();
}

}  // namespace

QString EconomicIndices::recusaData(int tipo, const QDate& data)
{
    // An invalid date gets no message here; gravarValor tests validity before it asks. For a
    // factor, 01/03/2024 passes and 02/03/2024 is refused.
    if (tipo == kFator && data.isValid() && data.day() != 1)
        return QStringLiteral("Só é possível cadastrar fatores no primeiro dia do mês.");
    return {};
}

std::optional<Decimal> EconomicIndices::valorNoDia(int indice, const QDate& data)
{
    db::DataSet q(QStringLiteral(
        "select IT_VALOR from INDICESECONOMICOSITENS where IE_REGISTRO = :Indice and IT_DATA = :Data"));
    q.setParam(QStringLiteral("Indice"), indice);
    q.setParam(QStringLiteral("Data"), data);
    q.open();
    // A row with a null value counts as no value, the same as no row, so the caller cannot mistake
    // it for zero.
    if (q.isEmpty() || q.field(0).isNull())
        return std::nullopt;
    return Decimal::fromDouble(q.field(0).value().toDouble());
}

QList<EconomicIndices::Indice> EconomicIndices::indices()
{
    // IE_REGISTRO breaks the tie between indices that share a code, which keeps the list order
    // stable.
    db::DataSet q(QStringLiteral("select IE_REGISTRO, IE_CODIGO, IE_DESCRICAO, IE_TIPO from INDICESECONOMICOS "
                                 "order by IE_CODIGO, IE_REGISTRO"));
    q.open();
    QList<Indice> out;
    for (q.first(); !q.eof(); q.next())
        out << Indice{int(q.field(0).asInteger()), int(q.field(1).asInteger()), q.field(2).asString().trimmed(),
                      int(q.field(3).asInteger())};
    return out;
}

QList<EconomicIndices::Valor> EconomicIndices::valores(int indice)
{
    db::DataSet q(QStringLiteral("select IT_CODIGO, IT_DATA, IT_VALOR from INDICESECONOMICOSITENS where "
                                 "IE_REGISTRO = :Indice order by IT_DATA desc"));
    q.setParam(QStringLiteral("Indice"), indice);
    q.open();
    QList<Valor> out;
    // Unlike valorNoDia, a null value stays in the list as a default Decimal, so its row can still
    // be shown and reached by its code.
    for (q.first(); !q.eof(); q.next())
        out << Valor{int(q.field(0).asInteger()), q.field(1).asDate(),
                     q.field(2).isNull() ? Decimal() : Decimal::fromDouble(q.field(2).value().toDouble())};
    return out;
}

int EconomicIndices::proximoCodigo()
{
    // Nothing is reserved by this reading. An empty table gives 0 + 1 = 1.
    db::DataSet q(QStringLiteral("select coalesce(max(IE_CODIGO), 0) + 1 from INDICESECONOMICOS"));
    q.open();
    return int(q.field(0).asInteger());
}

int EconomicIndices::gravarIndice(int registro, const std::optional<int>& codigo, const QString& descricao,
                                  int tipo)
{
    if (!codigo)
        throw RecurringRuleError(QStringLiteral("Necessário informar o código do índice."));
    if (descricao.trimmed().isEmpty())
        throw RecurringRuleError(QStringLiteral("Necessário informar a descrição do índice."));
    db::UnitOfWork t;
    if (registro > 0) {
        db::DataSet upd(QStringLiteral("update INDICESECONOMICOS set IE_CODIGO = :Codigo, IE_DESCRICAO = "
                                       ":Descricao, IE_TIPO = :Tipo where IE_REGISTRO = :Registro"));
        upd.setParam(QStringLiteral("Codigo"), *codigo);
        upd.setParam(QStringLiteral("Descricao"), descricao.trimmed());
        upd.setParam(QStringLiteral("Tipo"), tipo);
        upd.setParam(QStringLiteral("Registro"), registro);
        upd.execSql();
    } else {
        const QVariantMap valores{{QStringLiteral("Codigo"), *codigo},
                                  {QStringLiteral("Descricao"), descricao.trimmed()},
                                  {QStringLiteral("Tipo"), tipo}};
        // The insert passes null for the key and reads the stored one back through `returning`. It
        // therefore needs a result row, and it runs on the unit of work's own connection.
        QSqlQuery q = db::executeStatement(
            t.database(),
            QStringLiteral(
                "insert into INDICESECONOMICOS (IE_REGISTRO, IE_CODIGO, IE_DESCRICAO, IE_TIPO) values "
                "(null, :Codigo, :Descricao, :Tipo) returning IE_REGISTRO"),
            [&valores](const QString& nome) -> std::optional<QVariant> {
                // nullopt marks a name the map does not hold, which keeps it apart from a
                // parameter whose value is null.
                if (!valores.contains(nome))
                    return std::nullopt;
                return valores.value(nome);
            });
        if (db::nextRow(q))
            registro = q.value(0).toInt();
        q.finish();
    }
    t.commit();
    return registro;
}

void EconomicIndices::excluirIndice(int indice)
{
    db::DataSet uso(QStringLiteral("select count(*) from FIXOS_RECEITAS_ITENS where IE_REGISTRO = :Indice"));
    uso.setParam(QStringLiteral("Indice"), indice);
    uso.open();
    if (uso.field(0).asInteger() > 0)
        throw RecurringRuleError(
            QStringLiteral("Este índice é usado por receitas fixas e não pode ser excluído."));
    db::UnitOfWork t;
    // The values go before the index they belong to, so no step leaves a value pointing at an
    // index that is gone.
    for (const char* sql : {"delete from INDICESECONOMICOSITENS where IE_REGISTRO = :Indice",
                            "delete from INDICESECONOMICOS where IE_REGISTRO = :Indice"}) {
        db::DataSet del(QString::fromLatin1(sql));
        del.setParam(QStringLiteral("Indice"), indice);
        del.execSql();
    }
    t.commit();
}

int EconomicIndices::gravarValor(int indice, int tipo, const std::optional<int>& codigo, const QDate& data,
                                 const Decimal& valor, bool preencherMes, int* diasPreenchidos)
{
    // Zeroed before the checks, so a refused save leaves 0 in the caller's variable and not the
    // count of an earlier call.
    if (diasPreenchidos)
        *diasPreenchidos = 0;
    if (!data.isValid())
        throw RecurringRuleError(QStringLiteral("Data inválida."));
    if (const QString recusa = recusaData(tipo, data); !recusa.isEmpty())
        throw RecurringRuleError(recusa);
    if (diaCadastrado(indice, data, codigo))
        throw RecurringRuleError(QStringLiteral("Data já cadastrada."));

    db::UnitOfWork t;
    int gravado = 0;
    if (codigo) {
        db::DataSet upd(QStringLiteral("update INDICESECONOMICOSITENS set IT_DATA = :Data, IT_VALOR = :Valor "
                                       "where IE_REGISTRO = :Indice and IT_CODIGO = :Codigo"));
        upd.setParam(QStringLiteral("Data"), data);
        upd.setParam(QStringLiteral("Valor"), valor.toDouble());
        upd.setParam(QStringLiteral("Indice"), indice);
        upd.setParam(QStringLiteral("Codigo"), *codigo);
        upd.execSql();
        gravado = *codigo;
    } else {
        gravado = maiorCodigoDoIndice(indice) + 1;
        inserirValor(indice, gravado, data, valor);
    }
    int preenchidos = 0;
    // Editing a value changes that one day only. A factor is left out because recusaData allows it
    // no day but the first.
    if (preencherMes && !codigo && tipo != kFator) {
        int proximo = gravado;
        // Runs from the day after `data` until the month changes, so the last day of a month fills
        // nothing. A new value on 29/03/2024 with code 12 gives 30/03 code 13 and 31/03 code 14.
        // If 30/03 already has a value, it is skipped, 31/03 takes 13 and the count is 1.
        for (QDate dia = data.addDays(1); dia.month() == data.month(); dia = dia.addDays(1)) {
            if (diaCadastrado(indice, dia, std::nullopt))
                continue;
            inserirValor(indice, ++proximo, dia, valor);
            ++preenchidos;
        }
    }
    t.commit();
    // Set after commit(), so the count stands for days that were stored.
    if (diasPreenchidos)
        *diasPreenchidos = preenchidos;
    return gravado;
}

void EconomicIndices::excluirValor(int indice, int codigo)
{
    db::UnitOfWork t;
    // Both columns are needed to name one value, since the same IT_CODIGO occurs in different
    // indices.
    db::DataSet del(QStringLiteral(
        "delete from INDICESECONOMICOSITENS where IE_REGISTRO = :Indice and IT_CODIGO = :Codigo"));
    del.setParam(QStringLiteral("Indice"), indice);
    del.setParam(QStringLiteral("Codigo"), codigo);
    del.execSql();
    t.commit();
}

}  // namespace kv::finance::recurring
