#pragma once

#include "ChequeFixture.h"
#include "finance/bank/BankMovements.h"
#include "finance/bank/BankSql.h"

#include "db/Connection.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>

namespace kv::finance::bank::test {

// The cheque fixture's companies and accounts (7 = code 70 of 0001, 8 =
// code 80 of 0002) with revenue 9 "002.001" and expense 3 "001.002" of
// 0001, and expense 13 "001.002" of 0002, whose codes are its own.
class MovementFixture : public ChequeFixture {
protected:
    void SetUp() override
    {
        ChequeFixture::SetUp();
        openSecondConnection();
        exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) "
             "VALUES (3, '0001', 1, 2, 'MATERIAL DE ESCRITORIO')");
        exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) "
             "VALUES (13, '0002', 1, 2, 'MATERIAL DA FILIAL')");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) "
             "VALUES (9, '0001', 2, 1, 'VENDAS')");
    }

    int lanca(int conta, const char* tipo, const char* valor, QDate lancamento, QDate efetiva,
              const char* doc = "", const char* origem = "L", const char* historico = "")
    {
        BankMovement m;
        m.conta = conta;
        m.tipo = QString::fromLatin1(tipo);
        m.valor = Decimal::fromString(QString::fromLatin1(valor));
        m.dataLancamento = lancamento;
        m.dataEfetiva = efetiva;
        m.documento = QString::fromLatin1(doc);
        m.historico = QString::fromLatin1(historico);
        m.origem = QString::fromLatin1(origem);
        return BankMovements().incluir(m);
    }

    // The movement's row: column -> value as text (null -> "<null>").
    QVariantMap linha(int registro)
    {
        // Read as the bank root reads, NUMERIC as its exact text.
        QSqlQuery q = consultar(QStringLiteral("select * from BANCOMOV where MB_REGISTRO = :R"),
                                {{QStringLiteral("R"), registro}});
        QVariantMap r;
        if (!q.next())
            return r;
        for (int i = 0; i < q.record().count(); ++i) {
            const QString nome = q.record().fieldName(i);
            r.insert(nome, q.value(i).isNull()        ? QStringLiteral("<null>")
                           : nome == QLatin1String("MB_VALOR") ? decimalLido(q.value(i)).toString(4)
                                                              : q.value(i).toString().trimmed());
        }
        return r;
    }

    void fecharMes(int mes, int ano, const char* financeiro = "S")
    {
        insert("INSERT INTO FECHAMENTO_MENSAL (MES, ANO, FINANCEIRO, ESTOQUE) VALUES (?, ?, ?, 'N')",
               {mes, ano, financeiro});
    }

    // A balance procedure's SALDOFINAL, exact.
    Decimal saldo(const char* procedimento, const char* data, int conta)
    {
        QSqlQuery q = consultar(QStringLiteral("select SALDOFINAL from %1(:D, :C)").arg(procedimento),
                                {{QStringLiteral("D"), QDate::fromString(data, Qt::ISODate).startOfDay()},
                                 {QStringLiteral("C"), conta}});
        return q.next() ? decimalLido(q.value(0)) : Decimal(-999999);
    }
    int contar(const QString& sql) { return scalar(sql).toInt(); }
    QString linha_(int registro, const char* coluna) { return linha(registro).value(coluna).toString(); }
};

}  // namespace kv::finance::bank::test
