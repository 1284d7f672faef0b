/*
 * Prepares a small stock database and offers short calls to post to it and read it back. SetUp
 * inserts the company, the movement types and two products; mover and contar then fill a movement
 * or a count and hand it to the shared estoque object. saldo and custo ask that same object for
 * its figures, while linhas reads the movement table directly, so a test can compare what is
 * calculated with what is stored. Postings go in the order of the calls, and a count takes the
 * balance and cost left by those before it.
 */
#pragma once

#include "stock/TdmEstoque.h"
#include "support/DecimalText.h"
#include "support/TestEnvironment.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariant>

namespace kv::test {

// Company 0001 whose configuration names adjustment type 5; types 1 entry and
// 2 exit (shipped), 3 inventory, 4 an entry that moves nothing, 5 adjustment,
// 6 transfer, 7 return of an exit, 8 return of an entry; products 10 and 11.
class StockTest : public DatabaseTest {
protected:
    // The base class goes first because exec needs its database. The configuration row precedes
    // the company, which refers to it by CO_REGISTRO 1.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_AJUSTE) values (1, '0001', 5)");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0001', 'MATRIZ', 1)");
        tipo(3, "INVENTARIO", "I");
        tipo(4, "ENTRADA SEM ESTOQUE", "E", "N");
        tipo(5, "AJUSTE", "A");
        tipo(6, "TRANSFERENCIA", "T");
        tipo(7, "DEVOLUCAO", "D");
        tipo(8, "RETORNO", "R");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, PR_UNDCOMPRA) "
             "values (10, '0001', 'P', '10', 'PARAFUSO', 'UN')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, PR_UNDCOMPRA) "
             "values (11, '0001', 'P', '11', 'PORCA', 'UN')");
    }

    // The texts are placed between quotes in the statement as they are, so they must not contain
    // an apostrophe.
    void tipo(int registro, const char* descricao, const char* letra, const char* movimenta = "S")
    {
        exec(QStringLiteral("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO, "
                            "EMT_MOVIMENTA_ESTOQUE, EMT_INVENTARIO_FINAL) values (%1, '%2', '%3', '%4', 'N')")
                 .arg(registro)
                 .arg(QLatin1String(descricao), QLatin1String(letra), QLatin1String(movimenta)));
    }

    // A movement of product 10 in division 1 on the day, as the manual
    // movement posts it: total = quantity x unit cost.
    void mover(int tipo, const char* letra, QDate dia, const char* qtde, const char* custo,
               const char* altera = "S", int produto = 10, int divisao = 1)
    {
        // tipo and letra describe the same movement type and nothing here compares them; the
        // caller has to pass a matching pair, such as 5 with "A".
        stock::Movimento m;
        m.CECODEMP = QStringLiteral("0001");
        m.DV_REGISTRO = divisao;
        m.PR_REGISTRO = produto;
        m.EMT_REGISTRO = tipo;
        m.EMT_TIPO = QString::fromLatin1(letra);
        // Midnight for all, so movements of one day share the same moment and linhas tells them
        // apart by EM_ID.
        m.EM_DATA = QDateTime(dia, QTime(0, 0));
        m.EM_QTDE = dec(qtde);
        m.EM_CUSTO = dec(custo);
        m.EM_UNITARIO = dec(custo);
        // Calculated in decimals from the texts: "4" at "2.5" gives exactly 10.
        m.EM_CUSTO_TOTAL = dec(qtde) * dec(custo);
        m.NF_TIPO = QStringLiteral("A");
        m.ALTERA_CUSTO = QString::fromLatin1(altera);
        estoque.IncluirMovimento(m);
    }

    void contar(QDate dia, const char* qtde, const char* custo, int produto = 10, int divisao = 1)
    {
        stock::Contagem c;
        c.CECODEMP = QStringLiteral("0001");
        c.DV_REGISTRO = divisao;
        c.PR_REGISTRO = produto;
        c.EMT_REGISTRO = 3;
        c.EM_DATA = QDateTime(dia, QTime(0, 0));
        c.EM_QTDE = dec(qtde);
        // A count has a single cost here, used as unit, average and plain cost alike.
        c.EM_CUSTO = c.EM_CUSTO_MEDIO = c.EM_UNITARIO = dec(custo);
        c.EM_CUSTO_TOTAL = dec(qtde) * dec(custo);
        // Balance and average cost before the count. Both must be read before LancarInventario,
        // which posts the count itself.
        c.SALDO_ANT = estoque.ObterSaldo(c.CECODEMP, divisao, produto, dia);
        c.CUSTO_ANT = estoque.UltimoCustoMedio(c.CECODEMP, divisao, produto, 0, dia);
        // Each count gets a document of its own, so item number 1 cannot repeat within one.
        c.NF_NUMERO = estoque.NovoDocumento();
        c.IT_NUMERO = 1;
        c.EM_OBSERVACAO = QStringLiteral("Inventário.");
        estoque.LancarInventario(c);
    }

    // Text with four decimals, such as "70.0000", which compares simply and reads well in a
    // failure message.
    QString saldo(QDate dia, int produto = 10, int divisao = 1)
    {
        return estoque.ObterSaldo(QStringLiteral("0001"), divisao, produto, dia).toString(4);
    }
    QString custo(QDate dia, int produto = 10, int divisao = 1)
    {
        return estoque.UltimoCustoMedio(QStringLiteral("0001"), divisao, produto, 0, dia).toString(4);
    }
    // "kind qty balance average" of each movement of the product, in order.
    QStringList linhas(int produto = 10, int divisao = 1)
    {
        // Goes past estoque to the table, so the balance and average are those saved with each
        // movement. The casts bring the numbers over as text, without passing through floating
        // point.
        QSqlQuery q(db());
        q.exec(QStringLiteral("select EMT_TIPO, CAST(EM_QTDE AS VARCHAR(30)), CAST(EM_SALDO AS VARCHAR(30)), "
                              "CAST(EM_CUSTO_MEDIO AS VARCHAR(30)) from ESTOQUE_MOVIMENTO_DETALHE where "
                              "PR_REGISTRO = %1 and DV_REGISTRO = %2 order by EM_DATA, EM_ID")
                   .arg(produto)
                   .arg(divisao));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString());
        return out;
    }

    // Shared by the helpers above. It is built with the fixture object, before SetUp runs, so its
    // constructor cannot count on the rows inserted there.
    stock::TdmEstoque estoque;
};

}  // namespace kv::test
