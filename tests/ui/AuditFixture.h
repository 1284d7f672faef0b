/*
 * Gives audit tests a small order-items table, a query set up to log its changes, and readers that
 * turn the audit tables into strings that are easy to compare. A test prepares a TKvQuery, changes
 * rows through it, and then reads TABLOG for the operations and CAMPLOG for the changed fields.
 * The two are joined by TB_REGISTRO.
 */
#pragma once

#include "ui/TKvQuery.h"

#include "db/DataSet.h"
#include "support/TestEnvironment.h"

#include <QStringList>

namespace kv::test {

// A fresh database with an order-items table audited by TKvQuery, and readers
// of the audit tables.
class AuditFixture : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The key has two columns, so an audited row is identified by order and item number
        // together.
        exec("CREATE TABLE PEDIDOITENS (PV_REGISTRO INTEGER NOT NULL, IT_NUMERO INTEGER NOT NULL, "
             "IT_PRODUTO VARCHAR(20), IT_QTDE INTEGER, IT_OBS VARCHAR(200), "
             "PRIMARY KEY (PV_REGISTRO, IT_NUMERO))");
    }

    // Everything is set before open, and the query is left open for the test to edit. The cached
    // flag lets the same statements be tested with and without cached updates.
    static void prepare(ui::TKvQuery& q, bool cached = false)
    {
        q.setSql(
            "Select PV_REGISTRO, IT_NUMERO, IT_PRODUTO, IT_QTDE, IT_OBS From PedidoItens Order By IT_NUMERO");
        q.setInsertSql("INSERT INTO PEDIDOITENS (PV_REGISTRO, IT_NUMERO, IT_PRODUTO, IT_QTDE, IT_OBS) "
                       "VALUES (:PV_REGISTRO, :IT_NUMERO, :IT_PRODUTO, :IT_QTDE, :IT_OBS)");
        // The OLD_ parameters hold the key as it was before the edit. Changing item 1 to 2
        // therefore still finds row 1; with the new value in the WHERE clause it would not.
        q.setModifySql("UPDATE PEDIDOITENS SET PV_REGISTRO = :PV_REGISTRO, IT_NUMERO = :IT_NUMERO, "
                       "IT_PRODUTO = :IT_PRODUTO, IT_QTDE = :IT_QTDE, IT_OBS = :IT_OBS "
                       "WHERE PV_REGISTRO = :OLD_PV_REGISTRO AND IT_NUMERO = :OLD_IT_NUMERO");
        q.setDeleteSql(
            "DELETE FROM PEDIDOITENS WHERE PV_REGISTRO = :OLD_PV_REGISTRO AND IT_NUMERO = :OLD_IT_NUMERO");
        q.setCachedUpdates(cached);
        q.Log = true;
        q.User = 7;
        q.Empresa = "0001";
        // Must name the same columns as the table's primary key and the WHERE clauses above.
        q.PrimaryKeys = QStringList{"PV_REGISTRO", "IT_NUMERO"};
        q.open();
    }

    // Adds and posts one row. The fields left out are still assigned, with an invalid QVariant, so
    // they carry no value.
    static void addItem(db::DataSet& q, int pedido, int numero, const QVariant& produto,
                        const QVariant& qtde = {}, const QVariant& obs = {})
    {
        q.append();
        q.setValue("PV_REGISTRO", pedido);
        q.setValue("IT_NUMERO", numero);
        q.setValue("IT_PRODUTO", produto);
        q.setValue("IT_QTDE", qtde);
        q.setValue("IT_OBS", obs);
        q.post();
    }

    // "OPERACAO|NOME_TABELA|EMPRESA|CHAVE_PRIMARIA|TB_CODIGO|TB_TIPO|COD_USUARIO" by TB_REGISTRO.
    static QStringList logRows(const QString& where = "1 = 1")
    {
        db::DataSet ds(
            "SELECT OPERACAO, NOME_TABELA, EMPRESA, CHAVE_PRIMARIA, TB_CODIGO, TB_TIPO, COD_USUARIO "
            "FROM TABLOG WHERE " +
            where + " ORDER BY TB_REGISTRO");
        ds.open();
        QStringList rows;
        for (; !ds.eof(); ds.next()) {
            QStringList cells;
            for (int i = 0; i < ds.fieldCount(); ++i)
                cells << ds.field(i).asString();
            rows << cells.join('|');
        }
        return rows;
    }

    // "CAMPO:VALOR_ANTIGO->VALOR_NOVO" of the newest entry (or of the given one).
    QStringList fieldRows(qint64 registro = 0)
    {
        // Zero stands for the newest entry, taken as the highest TB_REGISTRO. A test that made
        // several entries must pass the number to read an older one.
        if (registro == 0)
            registro = scalar("SELECT MAX(TB_REGISTRO) FROM TABLOG").toLongLong();
        db::DataSet ds("SELECT CAMPO, VALOR_ANTIGO, VALOR_NOVO FROM CAMPLOG WHERE TB_REGISTRO = :r ORDER BY "
                       "CM_REGISTRO");
        ds.setParam("r", registro);
        ds.open();
        QStringList rows;
        // A quantity changed from 5 to 8 reads as IT_QTDE:5->8.
        for (; !ds.eof(); ds.next())
            rows << ds.field(0).asString() + ':' + ds.field(1).asString() + "->" + ds.field(2).asString();
        return rows;
    }

    // A table name cannot be bound as a parameter, so it is joined into the text.
    int count(const QString& table) { return scalar("SELECT COUNT(*) FROM " + table).toInt(); }
};

}  // namespace kv::test
