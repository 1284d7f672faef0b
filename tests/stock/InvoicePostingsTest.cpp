// Stored invoices move the stock model: outgoing invoices saved by the
// invoice's own save, incoming invoice rows, changes, deletions,
// cancellation, and the retroactive check that leaves a posting out.

#include "invoicing/NotaSaidaFixture.h"

#include "db/SchemaUpgrader.h"
#include "db/SqlScript.h"
#include "db/UnitOfWork.h"
#include "stock/TdmEstoque.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

class InvoicePostingsTest : public NotaSaidaTest {
protected:
    void SetUp() override
    {
        NotaSaidaTest::SetUp();
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, PR_MOV_ESTOQUE) "
             "values (10, '0001', 'P', '10', 'PARAFUSO', 'S')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, PR_MOV_ESTOQUE) "
             "values (12, '0001', 'S', '12', 'MONTAGEM', 'N')");
        exec("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO, EMT_MOVIMENTA_ESTOQUE) "
             "values (3, 'INVENTARIO', 'I', 'S')");
    }

    // An outgoing invoice of `qtde` units of product `produto`, saved by the save.
    void notaSaida(const char* qtde, int produto = 10)
    {
        novaNota();
        adicionarItem({}, [&](db::DataSet& it) {
            it.setValue("PR_REGISTRO", produto);
            it.setValue("IT_QUANTIDADE", QString::fromLatin1(qtde).toDouble());
            it.setValue("DV_REGISTRO", 1);
        });
        gravar();
    }

    // An incoming invoice of company 0001 entered on 01/09/2024 with one item.
    void notaEntrada(int registro, const char* qtde, const char* total, const char* estoque = "S")
    {
        db::UnitOfWork work;
        exec(QStringLiteral("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_NUMERO, CFCODIGO, NF_DTAEMISSAO, "
                            "NF_DTAENTRADA) values (%1, '0001', %1, 1, '2024-09-01', '2024-09-01')")
                 .arg(registro));
        exec(QStringLiteral("insert into NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, "
                            "IT_VLRUNITARIO, IT_VLRTOTAL, IT_ESTOQUE, DV_REGISTRO) values (%1, 1, 10, %2, %3 / %2, "
                            "%3, '%4', 1)")
                 .arg(registro)
                 .arg(QLatin1String(qtde), QLatin1String(total), QLatin1String(estoque)));
        work.commit();
    }

    QString saldo(const QDate& dia = QDate(2024, 12, 31))
    {
        return stock::TdmEstoque().ObterSaldo("0001", 1, 10, dia).toString(4);
    }
    int linhas() { return scalar("select count(*) from ESTOQUE_MOVIMENTO_DETALHE").toInt(); }
};

TEST_F(InvoicePostingsTest, AnIncomingItemMovesInAndDeletingItNetsZero)
{
    notaEntrada(1, "10", "50");
    EXPECT_EQ(saldo(), "10.0000");
    EXPECT_EQ(stock::TdmEstoque().UltimoCustoMedio("0001", 1, 10, 0, QDate(2024, 9, 1)).toString(4), "5.0000");
    EXPECT_EQ(scalar("select NF_TIPO || '-' || NF_REGISTRO || '-' || EMT_REGISTRO from ESTOQUE_MOVIMENTO_DETALHE")
                  .toString(),
              "E-1-1");
    // A changed quantity posts the reverse and the new item.
    exec("update NOTAENTRADAITENS set IT_QUANTIDADE = 4, IT_VLRTOTAL = 20 where NF_REGISTRO = 1");
    EXPECT_EQ(saldo(), "4.0000");
    exec("delete from NOTAENTRADAITENS where NF_REGISTRO = 1");
    EXPECT_EQ(saldo(), "0.0000");
    EXPECT_EQ(linhas(), 4);
    // An item that does not count for stock posts nothing.
    notaEntrada(2, "3", "30", "N");
    EXPECT_EQ(linhas(), 4);
}

TEST_F(InvoicePostingsTest, ASavedOutgoingInvoiceMovesOutAndItsCancellationNetsZero)
{
    notaEntrada(1, "10", "50");
    notaSaida("4");
    EXPECT_EQ(saldo(), "6.0000");
    const int nota = dm->registroNota();
    EXPECT_EQ(scalar(QStringLiteral("select EMT_TIPO || '-' || EMT_REGISTRO || '-' || DV_REGISTRO from "
                                    "ESTOQUE_MOVIMENTO_DETALHE where NF_TIPO = 'S' and NF_REGISTRO = %1")
                         .arg(nota))
                  .toString(),
              "S-2-1");
    // Saving it again with a changed quantity posts the reverse and the new one.
    dm->LocalizarRegistro(nota);
    dm->editarCabecalho();
    alterarItem(1, [](db::DataSet& it) { it.setValue("IT_QUANTIDADE", 3.0); });
    gravar();
    EXPECT_EQ(saldo(), "7.0000");
    exec(QStringLiteral("update NOTASAIDA set NF_STATUS = '2' where NF_REGISTRO = %1").arg(nota));
    EXPECT_EQ(saldo(), "10.0000");
}

TEST_F(InvoicePostingsTest, AServiceItemAndARefusedDatePostNothing)
{
    notaSaida("1", 12);
    EXPECT_EQ(linhas(), 0);
    // A count on 20/09 refuses the invoice of 10/09: its item leaves no row.
    stock::Contagem c;
    c.CECODEMP = "0001";
    c.DV_REGISTRO = 1;
    c.PR_REGISTRO = 10;
    c.EMT_REGISTRO = 3;
    c.EM_DATA = QDateTime(QDate(2024, 9, 20), QTime(0, 0));
    c.EM_QTDE = dec("7");
    c.EM_CUSTO = c.EM_CUSTO_MEDIO = dec("1");
    stock::TdmEstoque().LancarInventario(c);
    const int antes = linhas();
    notaSaida("2");
    EXPECT_EQ(linhas(), antes);
    EXPECT_EQ(saldo(), "7.0000");
}

// Invoices stored while the database did not post them yet (its postings
// off) are posted by the upgrade script, once: a second run adds nothing.
TEST_F(InvoicePostingsTest, TheUpgradePostsStoredInvoicesOnce)
{
    const char* gatilhos[] = {"TAIUD_NOTAENTRADAITENS_ESTOQUE", "TAIUD_NOTASAIDAITENS_ESTOQUE",
                              "TAIU_NOTAENTRADA_ESTOQUE", "TAIU_NOTASAIDA_ESTOQUE"};
    for (const char* g : gatilhos)
        exec(QStringLiteral("alter trigger %1 inactive").arg(QLatin1String(g)));
    notaEntrada(1, "10", "50");
    notaSaida("4");
    notaSaida("1", 12);
    EXPECT_EQ(linhas(), 0);
    for (const char* g : gatilhos)
        exec(QStringLiteral("alter trigger %1 active").arg(QLatin1String(g)));

    QString texto;
    for (const db::SchemaScript& s : db::bundledSchemaScripts())
        if (s.name.startsWith(QLatin1String("620_")))
            texto = s.text;
    ASSERT_FALSE(texto.isEmpty());
    for (int vez = 0; vez < 2; ++vez) {
        for (const QString& comando : db::splitSqlScript(texto))
            exec(comando);
        EXPECT_EQ(linhas(), 2);
        EXPECT_EQ(saldo(), "6.0000");
    }
}

}  // namespace
}  // namespace kv::test
