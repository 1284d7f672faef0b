/*
 * Numbers, reads and prepares for writing the notes of clients and their classifications. The
 * criar methods make the data sets with their statements, and the ler methods point an existing
 * one at a client, a number or the whole table and reopen it. The proxima methods only calculate a
 * number; they neither store nor reserve it, and a new record starts with 0 until another is set.
 * The history is a separate data set without statements for writing, whose calculated fields are
 * meant for display.
 */
#include "registries/ClientNotes.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "registries/BoundStatement.h"

#include <QDate>
#include <QSqlQuery>
#include <QTime>

namespace kv::registries {

namespace {

// max() over no rows still returns one row, holding null, so both a missing row and a null give 1.
// Gaps are not filled: with 1, 2 and 5 stored the next is 6.
int maisUm(QSqlQuery q)
{
    return db::nextRow(q) && !q.value(0).isNull() ? q.value(0).toInt() + 1 : 1;
}

}  // namespace

int ClientNotes::proximaClassificacao()
{
    return maisUm(consultarComParametro(
        QStringLiteral("select max(CLASS_OBSCLIENTE_REGISTRO) maximo from class_obscliente")));
}

// The count restarts for each client, so a note is identified by client and number together, as
// the where clauses of criarObservacoes show.
int ClientNotes::proximaObservacao(int cliente)
{
    return maisUm(consultarComParametro(
        QStringLiteral("select max(obs_registro) maximo from obscliente where cfcodigo = :C"),
        QStringLiteral("C"), cliente));
}

std::optional<QString> ClientNotes::descricaoClassificacao(int registro)
{
    QSqlQuery q = consultarComParametro(
        QStringLiteral("select descricao from class_obscliente where class_obscliente_registro = :R"),
        QStringLiteral("R"), registro);
    // No such classification gives nullopt, while one whose description is null gives an empty
    // text; callers can tell the two apart.
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(0).toString();
}

db::DataSet* ClientNotes::criarClassificacoes(QObject* parent)
{
    auto* ds = new db::DataSet(QStringLiteral("SELECT * FROM CLASS_OBSCLIENTE"), parent);
    ds->setCachedUpdates(true);
    ds->setInsertSql(QStringLiteral("insert into CLASS_OBSCLIENTE (CLASS_OBSCLIENTE_REGISTRO, DESCRICAO) "
                                    "values (:CLASS_OBSCLIENTE_REGISTRO, :DESCRICAO)"));
    // The OLD_ values are those from before the edit: with them the row is still found when its
    // number itself was changed.
    ds->setModifySql(QStringLiteral(
        "update CLASS_OBSCLIENTE set CLASS_OBSCLIENTE_REGISTRO = :CLASS_OBSCLIENTE_REGISTRO, "
        "DESCRICAO = :DESCRICAO where CLASS_OBSCLIENTE_REGISTRO = :OLD_CLASS_OBSCLIENTE_REGISTRO"));
    ds->setDeleteSql(QStringLiteral(
        "delete from CLASS_OBSCLIENTE where CLASS_OBSCLIENTE_REGISTRO = :OLD_CLASS_OBSCLIENTE_REGISTRO"));
    ds->onNewRecord = [](db::DataSet& d) { d.setValue(QStringLiteral("CLASS_OBSCLIENTE_REGISTRO"), 0); };
    return ds;
}

db::DataSet* ClientNotes::criarObservacoes(QObject* parent)
{
    // The opening statement names no client, so the set has its columns but shows nobody's notes
    // until lerObservacoes gives it another statement.
    auto* ds = new db::DataSet(QStringLiteral("SELECT * FROM OBSCLIENTE WHERE CFCODIGO IS NULL"), parent);
    ds->setCachedUpdates(true);
    ds->setInsertSql(QStringLiteral("insert into OBSCLIENTE (CFCODIGO, OBS_REGISTRO, DATA, HORA, "
                                    "CLASS_OBSCLIENTE_REGISTRO, HISTREDUZIDO, "
                                    "OBSERVACAO, US_REGISTRO) values (:CFCODIGO, :OBS_REGISTRO, :DATA, "
                                    ":HORA, :CLASS_OBSCLIENTE_REGISTRO, "
                                    ":HISTREDUZIDO, :OBSERVACAO, :US_REGISTRO)"));
    ds->setModifySql(QStringLiteral(
        "update OBSCLIENTE set CFCODIGO = :CFCODIGO, OBS_REGISTRO = :OBS_REGISTRO, DATA = :DATA, HORA = "
        ":HORA, "
        "CLASS_OBSCLIENTE_REGISTRO = :CLASS_OBSCLIENTE_REGISTRO, HISTREDUZIDO = :HISTREDUZIDO, "
        "OBSERVACAO = :OBSERVACAO, US_REGISTRO = :US_REGISTRO "
        "where CFCODIGO = :OLD_CFCODIGO and OBS_REGISTRO = :OLD_OBS_REGISTRO"));
    // Both parts of the key are needed: with the number alone, the notes of other clients bearing
    // the same number would go too.
    ds->setDeleteSql(QStringLiteral(
        "delete from OBSCLIENTE where CFCODIGO = :OLD_CFCODIGO and OBS_REGISTRO = :OLD_OBS_REGISTRO"));
    ds->onNewRecord = [](db::DataSet& d) { d.setValue(QStringLiteral("OBS_REGISTRO"), 0); };
    return ds;
}

db::DataSet* ClientNotes::criarHistorico(QObject* parent)
{
    auto* ds = new db::DataSet(QStringLiteral("SELECT * FROM OBSCLIENTE WHERE CFCODIGO IS NULL"), parent);
    // Date and time are separate columns, joined here for display; a missing one leaves its side
    // of the blank empty.
    ds->addCalculatedField(QStringLiteral("DataHora"), [](const db::DataSet& d) {
        return d.value(QStringLiteral("DATA")).toDate().toString(QStringLiteral("dd/MM/yyyy")) +
               QLatin1Char(' ') +
               d.value(QStringLiteral("HORA")).toTime().toString(QStringLiteral("hh:mm:ss"));
    });
    // Runs a query of its own each time the field is calculated. A note without a classification,
    // or whose classification no longer exists, shows an empty text; longer descriptions are cut
    // to 80 characters.
    ds->addCalculatedField(QStringLiteral("TipoObs"), [](const db::DataSet& d) {
        const QVariant c = d.value(QStringLiteral("CLASS_OBSCLIENTE_REGISTRO"));
        return c.isNull() ? QString() : descricaoClassificacao(c.toInt()).value_or(QString()).left(80);
    });
    return ds;
}

// Serves for moving from one client to the next on the same data set: it is closed and its
// parameters dropped before the new statement goes in.
void ClientNotes::lerHistorico(db::DataSet& ds, int cliente)
{
    ds.close();
    ds.clearParams();
    // The time breaks ties within a day, so the latest note of the latest date comes first.
    ds.setSql(QStringLiteral("SELECT * FROM OBSCLIENTE WHERE CFCODIGO = :C order by data desc, hora desc"));
    ds.setParam(QStringLiteral("C"), cliente);
    ds.open();
}

void ClientNotes::lerClassificacoes(db::DataSet& ds, int registro)
{
    ds.close();
    // Without this, the :R of an earlier reading of one number would stay behind for the statement
    // of the whole list, which has no such parameter.
    ds.clearParams();
    if (registro > 0) {
        ds.setSql(QStringLiteral("SELECT * FROM CLASS_OBSCLIENTE WHERE CLASS_OBSCLIENTE_REGISTRO = :R"));
        ds.setParam(QStringLiteral("R"), registro);
    } else {
        ds.setSql(QStringLiteral("SELECT * FROM CLASS_OBSCLIENTE ORDER BY CLASS_OBSCLIENTE_REGISTRO"));
    }
    ds.open();
}

// The client is always part of the condition, as a note's number alone does not identify it; zero
// or a negative number reads all the client's notes.
void ClientNotes::lerObservacoes(db::DataSet& ds, int cliente, int registro)
{
    ds.close();
    ds.clearParams();
    QString sql = QStringLiteral("SELECT * FROM OBSCLIENTE WHERE CFCODIGO = :C");
    ds.setParam(QStringLiteral("C"), cliente);
    if (registro > 0) {
        sql += QStringLiteral(" AND OBS_REGISTRO = :R");
        ds.setParam(QStringLiteral("R"), registro);
    }
    // The order is added last because the condition on the number may still come before it.
    ds.setSql(sql + QStringLiteral(" ORDER BY OBS_REGISTRO"));
    ds.open();
}

}  // namespace kv::registries
