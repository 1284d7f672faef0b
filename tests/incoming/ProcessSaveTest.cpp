/*
 * Checks the save and the deletion of a whole import process by counting and reading rows in the
 * database. Each test fills the shared data sets through the fixture, process first, then an
 * addition, then its items, and calls the save or the deletion on them.
 */
#include "ImportacaoFixture.h"

#include "incoming/GravacaoProcessoImportacao.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using incoming::ExcluirProcessoImportacao;
using incoming::GravarProcessoImportacao;

// Counts by process key in the database itself, so rows still held in the data sets do not affect
// the result.
class ProcessSaveTest : public ImportacaoTest {
protected:
    int contar(const char* tabela, int ip)
    {
        return lido(QStringLiteral("select count(*) from %1 where IP_REGISTRO = %2").arg(QLatin1String(tabela)).arg(ip))
            .toInt();
    }
};

TEST_F(ProcessSaveTest, ItemsAreNumberedWithoutGapsAndTheProcessTakesFobAndCif)
{
    const int ip = novoProcesso({{"IP_VLRFRETE", vd("10")}, {"IP_VLRSEGURO", vd("2.5")}});
    const int ia = novaAdicao({});
    // The items are entered out of order and with gaps. Sorted by their old numbers 2, 5 and 9
    // they become 1, 2 and 3, with totals 10, 20 and 30.
    novoItem("1", "10", {{"IT_NUMERO", 9}, {"IT_VLRTOTAL", vd("30")}});
    novoItem("1", "10", {{"IT_NUMERO", 2}, {"IT_VLRTOTAL", vd("10")}});
    novoItem("1", "10", {{"IT_NUMERO", 5}, {"IT_VLRTOTAL", vd("20")}});
    const incoming::ResultadoImportacao r = GravarProcessoImportacao(*dados);
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();

    db::DataSet itens(QStringLiteral("select IT_NUMERO, IT_VLRTOTAL from PROCESSOIMPORTACAO_ADICOES_IT where "
                                     "IA_REGISTRO = %1 order by IT_NUMERO")
                          .arg(ia));
    itens.open();
    QStringList lidos;
    for (; !itens.eof(); itens.next())
        lidos << itens.field("IT_NUMERO").asString() + "=" + itens.field("IT_VLRTOTAL").asDecimal().toString(0);
    EXPECT_EQ(lidos, QStringList({"1=10", "2=20", "3=30"}));
    const QString p = QStringLiteral(" from PROCESSOIMPORTACAO where IP_REGISTRO = %1").arg(ip);
    // FOB is the sum of the items, 10 + 20 + 30 = 60; CIF adds freight 10 and insurance 2.5,
    // giving 72.5.
    EXPECT_EQ(lidoDecimal("select IP_VLRFOB" + p), dec("60"));
    EXPECT_EQ(lidoDecimal("select IP_VLRCIF" + p), dec("72.5"));
    EXPECT_EQ(lido("select IP_STATUS" + p).toString(), "P");
}

TEST_F(ProcessSaveTest, AFailureWritesNothingAndSaysWhy)
{
    const int ip = novoProcesso();
    novaAdicao({});
    novoItem("1", "10");
    novaAdicao({});
    // A key the database holds already: the server refuses the item after
    // the additions went through.
    exec("insert into PROCESSOIMPORTACAO_ADICOES_IT (IT_REGISTRO, IP_REGISTRO, IA_REGISTRO) values (-1, -1, -1)");
    // This key repeats the row inserted above, so the failure comes late, with other rows already
    // sent.
    novoItem("1", "10", {{"IT_REGISTRO", -1}});
    const incoming::ResultadoImportacao r = GravarProcessoImportacao(*dados);
    EXPECT_FALSE(r.ok);
    // Only the start is compared, as the text after it is left open.
    EXPECT_TRUE(r.mensagem.startsWith(QString::fromUtf8("Não foi possível Gravar este registro no momento.\n")))
        << r.mensagem.toStdString();
    // The process and its additions must be undone along with the items. The clashing row has
    // process key -1 and is not counted.
    EXPECT_EQ(contar("PROCESSOIMPORTACAO", ip), 0);
    EXPECT_EQ(contar("PROCESSOIMPORTACAO_ADICOES", ip), 0);
    EXPECT_EQ(contar("PROCESSOIMPORTACAO_ADICOES_IT", ip), 0);
    // The process stays in edit, so what was entered is not lost.
    EXPECT_TRUE(dados->quImportacao.isEditing());
}

TEST_F(ProcessSaveTest, DeletingRemovesTheProcessWithEveryAdditionAndItem)
{
    const int ip = novoProcesso();
    novaAdicao({});
    novoItem("1", "10");
    novaAdicao({});
    novoItem("1", "10");
    novoItem("2", "10");
    ASSERT_TRUE(GravarProcessoImportacao(*dados).ok);
    // A second process shows that the deletion is limited to the first. It also leaves the data
    // sets on the wrong process, which is why they are reopened below.
    const int outro = novoProcesso();
    novaAdicao({});
    novoItem("1", "10");
    ASSERT_TRUE(GravarProcessoImportacao(*dados).ok);
    // Without this check, the zero after the deletion could come from items that were never saved.
    ASSERT_EQ(contar("PROCESSOIMPORTACAO_ADICOES_IT", ip), 3);

    // The process found again, as the form shows it.
    dados->quImportacao.close();
    dados->quImportacao.setParam("data2", ip);
    dados->quImportacao.open();
    dados->quAdicao.close();
    dados->quAdicao.setParam("data1", ip);
    dados->quAdicao.open();
    // The deletion takes its process from the data sets. The items were not reopened for it, yet
    // all three have to go.
    const incoming::ResultadoImportacao r = ExcluirProcessoImportacao(*dados);
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    EXPECT_EQ(contar("PROCESSOIMPORTACAO", ip), 0);
    EXPECT_EQ(contar("PROCESSOIMPORTACAO_ADICOES", ip), 0);
    EXPECT_EQ(contar("PROCESSOIMPORTACAO_ADICOES_IT", ip), 0);
    EXPECT_EQ(contar("PROCESSOIMPORTACAO_ADICOES_IT", outro), 1);
}

}  // namespace
}  // namespace kv::test
