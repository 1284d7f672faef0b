// The balance procedures and the statement view of the older stock model.

#include "db/DataSet.h"
#include "db/SchemaUpgrader.h"
#include "db/SqlScript.h"
#include "support/DecimalText.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

// Operations 101 and 350 enter, 201 and 450 leave, 501 moves nothing; the
// database's own 3 is the opening balance. Product 10 (group 7) is priced
// 4 / 10 with 5 / 12 in the company's own currency, product 11 has only
// the plain prices.
class OlderModelBalancesTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 101, 'COMPRA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (2, 201, 'VENDA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (4, 350, 'DEVOLUCAO')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (5, 450, 'TRANSFERENCIA')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (6, 501, 'OUTRA')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO, "
             "GR_REGISTRO, PR_VLRCOMPRA, PR_VLRVENDA, PR_VLRCOMPRAREAL, PR_VLRVENDAREAL) values (10, '0001', 'P', "
             "'000010', 'B', 'PARAFUSO', 7, 4, 10, 5, 12)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO, "
             "PR_VLRCOMPRA, PR_VLRVENDA) values (11, '0001', 'P', '000011', 'A', 'PORCA', 2, 3)");
    }
    void mover(const char* empresa, int produto, const char* momento, const char* qtde, int operacao,
               int tipo = 1, int chave = 1, const char* valor = "5")
    {
        exec(QStringLiteral("execute procedure SP_ESTOQUE_INSERT('%1', %2, '%3', %4, %5, %6, %7, %8, 0)")
                 .arg(QLatin1String(empresa))
                 .arg(produto)
                 .arg(QLatin1String(momento), QLatin1String(qtde), QLatin1String(valor))
                 .arg(operacao)
                 .arg(tipo)
                 .arg(chave));
    }
    QString linhas(const QString& sql)
    {
        db::DataSet q(sql);
        q.open();
        QStringList l;
        for (q.first(); !q.eof(); q.next()) {
            QStringList c;
            for (int i = 0; i < q.fieldCount(); ++i)
                c << q.field(i).asString().trimmed();
            l << c.join(',');
        }
        return l.join('\n');
    }
};

TEST_F(OlderModelBalancesTest, ProductBalancesCountEntriesAndExitsByCodeWithTheirValues)
{
    mover("0001", 10, "2026-03-01 10:00:00", "10", 3, 0, 0);  // opening balance
    mover("0001", 10, "2026-03-02 10:00:00", "4", 2, 4, 70);  // sale
    mover("0001", 10, "2026-03-02 18:00:00", "-1", 2, 4, 70);  // part of it taken back
    mover("0001", 10, "2026-03-03 10:00:00", "2", 4);         // return in
    mover("0001", 10, "2026-03-03 11:00:00", "1", 5);         // transfer out
    mover("0001", 10, "2026-03-03 12:00:00", "50", 6);        // moves nothing
    mover("0001", 10, "2026-03-04 09:00:00", "100", 1);       // after the day asked
    mover("0002", 10, "2026-03-01 09:00:00", "7", 1);         // another company
    mover("0001", 11, "2026-03-01 09:00:00", "3", 1);
    const QString colunas = QStringLiteral(
        "select CECODEMP, PR_REGISTRO, GR_REGISTRO, QTDE, TOTAL_CUSTO, TOTAL_VENDA, PR_VLRCOMPRAREAL, "
        "PR_VLRVENDAREAL, TOTAL_CUSTO_REAL, TOTAL_VENDA_REAL from SP_SALDO_ESTOQUE_PRODUTOS('2026-03-03', %1, "
        "'0001', '0001', '%2') order by PR_REGISTRO");
    // 10 - 4 + 1 + 2 - 1 = 8; product 11 falls back on its plain prices.
    EXPECT_EQ(linhas(colunas.arg("null, null", "PR_CHAVE01")),
              "0001,10,7,8,32,80,5,12,40,96\n0001,11,,3,6,9,2,3,6,9");
    EXPECT_EQ(linhas(colunas.arg("'000011', '000011'", "PR_CODIGO")), "0001,11,,3,6,9,2,3,6,9");
    EXPECT_EQ(linhas(colunas.arg("'B', null", "PR_CHAVE01")), "0001,10,7,8,32,80,5,12,40,96");
    EXPECT_EQ(linhas(colunas.arg("null, null", "PR_QUALQUER")).count('\n'), 1);  // any other name: PR_CODIGO
    EXPECT_EQ(linhas("select CECODEMP, PR_REGISTRO, GR_REGISTRO, QTDE from SP_SALDO_ESTOQUE('2026-03-02') "
                     "order by CECODEMP, PR_REGISTRO"),
              "0001,10,7,7\n0001,11,,3\n0002,10,7,7");
    // The statement view names each row's document and operation.
    EXPECT_EQ(linhas("select OS_CODIGO, ORIGEM, REG_GERADOR, DOCUMENTO, PR_DESCRICAO from VW_EXTRATOESTOQUE "
                     "where CECODEMP = '0001' and PR_REGISTRO = 10 and OS_CODIGO in (301, 201) order by SE_REGISTRO"),
              "301,Saldo Inicial,,,PARAFUSO\n201,Nota Fiscal de Saída,NOTASAIDA 70,70,PARAFUSO\n"
              "201,Nota Fiscal de Saída,NOTASAIDA 70,70,PARAFUSO");
}

TEST_F(OlderModelBalancesTest, TheAverageCostOfAPeriodReadsEntriesByTheirCode)
{
    exec("update PRODUTOS set PR_VLRCOMPRA = 45 where PR_REGISTRO = 10");
    mover("0001", 10, "2026-03-02 10:00:00", "10", 1, 3, 1, "40");
    mover("0001", 10, "2026-03-03 10:00:00", "10", 4, 3, 2, "60");
    mover("0001", 10, "2026-03-03 11:00:00", "5", 2, 4, 3, "99");  // an exit, not an entry
    mover("0001", 10, "2026-03-04 23:30:00", "5", 6, 3, 4, "99");  // moves nothing
    const auto custo = [&](const char* de, const char* ate) {
        return scalar(QStringLiteral("select VALOR from SP_RETORNACUSTOMEDIO(10, 2, '0001', '%1', '%2')")
                          .arg(QLatin1String(de), QLatin1String(ate)))
            .toDouble();
    };
    EXPECT_EQ(custo("2026-03-01", "2026-03-31"), 100);  // (400 + 600) / 20 x 2
    EXPECT_EQ(custo("2026-03-02 12:00:00", "2026-03-02"), 80);  // whole days
    EXPECT_EQ(custo("2026-03-05", "2026-03-31"), 90);  // no entry: the purchase value
}

TEST_F(OlderModelBalancesTest, TheOpeningBalanceOperationIsThereOnce)
{
    EXPECT_EQ(linhas("select OS_REGISTRO, OS_CODIGO from OPESTOQUE where OS_CODIGO = 301"), "3,301");
    // Operations the registry adds are keyed after it.
    EXPECT_GE(scalar("select gen_id(GEN_OPESTOQUE, 0) from RDB$DATABASE").toInt(), 3);
}

// A database upgraded from the time documents posted into the movement rows
// alone and then into both: the fold copies only what the balance rows lack,
// and a rerun (an upgrade stopped and started again) copies nothing more.
TEST_F(OlderModelBalancesTest, TheUpgradeFoldsTheMovementRowsOnce)
{
    exec("create table ESTOQUE_MOVIMENTO (EM_REGISTRO integer not null primary key, CECODEMP varchar(4), "
         "PR_REGISTRO integer, EM_DATA timestamp, EM_QUANTIDADE double precision, EM_VLRUNITARIO numeric(18,4), "
         "OS_REGISTRO integer, TIPO_MOV integer, REGISTRO_TAB integer, REG_EXCLUIDO integer)");
    const auto antigo = [this](int chave, const char* momento, const char* qtde, int operacao, int tipo,
                               int documento) {
        exec(QStringLiteral("insert into ESTOQUE_MOVIMENTO values (%1, '0001', 10, '%2', %3, 5, %4, %5, %6, 0)")
                 .arg(chave)
                 .arg(QLatin1String(momento), QLatin1String(qtde))
                 .arg(operacao)
                 .arg(tipo)
                 .arg(documento));
    };
    // Before the balance rows were fed: an invoice with two equal items, and
    // a sale.
    antigo(1, "2025-01-10 00:00:00", "3", 1, 3, 40);
    antigo(2, "2025-01-10 00:00:00", "3", 1, 3, 40);
    antigo(3, "2025-01-11 00:00:00", "2", 2, 4, 41);
    // Since then, in both: a sale and its take-back.
    antigo(4, "2026-03-02 00:00:00", "4", 2, 4, 70);
    mover("0001", 10, "2026-03-02 00:00:00", "4", 2, 4, 70);
    antigo(5, "2026-03-02 00:00:00", "-4", 2, 4, 70);
    mover("0001", 10, "2026-03-02 00:00:00", "-4", 2, 4, 70);
    // Of an invoice with two equal items, one twin already there.
    antigo(6, "2026-03-05 00:00:00", "1", 1, 3, 42);
    antigo(7, "2026-03-05 00:00:00", "1", 1, 3, 42);
    mover("0001", 10, "2026-03-05 00:00:00", "1", 1, 3, 42);

    QString copia;
    for (const db::SchemaScript& s : db::bundledSchemaScripts())
        if (s.name.startsWith(QLatin1String("672_")))
            for (const QString& comando : db::splitSqlScript(s.text))
                if (comando.startsWith(QLatin1String("EXECUTE BLOCK")))
                    copia = comando;
    ASSERT_FALSE(copia.isEmpty());
    const QString saldo = QStringLiteral(
        "select cast(SE_DATA as date), SE_QTDE, TM_REGISTRO, NF_ENTRADA, NF_SAIDA from SALDOESTOQUE order by SE_DATA, "
        "SE_REGISTRO");
    const QString esperado = QStringLiteral(
        "10/01/2025,3,3,40,\n10/01/2025,3,3,40,\n11/01/2025,2,4,,41\n"
        "02/03/2026,4,4,,70\n02/03/2026,-4,4,,70\n05/03/2026,1,3,42,\n05/03/2026,1,3,42,");
    for (int vez = 0; vez < 2; ++vez) {
        exec(copia);
        EXPECT_EQ(linhas(saldo).toStdString(), esperado.toStdString()) << "run " << vez + 1;
    }
    EXPECT_EQ(linhas("select QTDE from SP_SALDO_ESTOQUE('2026-12-31')").toStdString(), "6");
}

}  // namespace
}  // namespace kv::test
