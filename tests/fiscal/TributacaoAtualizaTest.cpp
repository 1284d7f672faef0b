/*
 * Proves that rebuilding invoice tax summaries over a period gives back what the invoice save
 * itself writes. A test saves invoices through the real save path, keeps their summary rows as
 * text, damages or deletes the stored rows with plain SQL, runs the rebuild and compares again.
 * The save is therefore the reference, and hand-computed amounts only back it up. The tests share
 * the fixture's database and its current data module, which is replaced for each saved invoice, so
 * rows must be read back by invoice key. Other cases cover period limits, product links, failure,
 * stopping and the window that starts the run.
 */
#include "NotaSaidaFixture.h"

#include "db/DataSet.h"
#include "fiscal/AtualizacaoTributacao.h"
#include "fiscal/forms/FiscalForms.h"
#include "fiscal/forms/TfmTributacaoAtualiza.h"
#include "support/FormPictures.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/RegisterForms.h"

#include <QDateEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using fiscal::AtualizarTributacaoNotas;
using fiscal::PedidoAtualizacaoTributacao;

// NT_REGISTRO and NF_REGISTRO are left out on purpose: a rebuilt row may carry another NT_REGISTRO
// and still has to compare equal to the row the save wrote.
const char* const kColunasResumo =
    "NO_REGISTRO, NO_CODIGO, TRIBUTACAO_BASE25, TRIBUTACAO_BASE18, TRIBUTACAO_BASE12, TRIBUTACAO_BASE07, "
    "TRIBUTACAO_BASEISENTAS, TRIBUTACAO_BASEOUTRAS, TRIBUTACAO_BASESUBS, TRIBUTACAO_BASETOTAL, "
    "TRIBUTACAO_VLR25, TRIBUTACAO_VLR18, TRIBUTACAO_VLR12, TRIBUTACAO_VLR07, TRIBUTACAO_VLRISENTA, "
    "TRIBUTACAO_VLROUTRAS, TRIBUTACAO_VLRSUBS, TRIBUTACAO_VLRTOTAL, TRIBUTACAO_VLRRETIDA";

// Invoices written by the invoice save itself, then rebuilt.
class TributacaoAtualizaTest : public NotaSaidaTest {
protected:
    using Ajuste = std::function<void(db::DataSet&)>;
    // An item as the fixture adds it, plus an optional adjustment for columns that Item is not
    // used for here, such as the substitution amounts. An empty function means no adjustment.
    struct ItemNota {
        Item item;
        Ajuste mais;
    };

    // A saved invoice of company 0001 with these goods items; its summary as
    // the save writes it over the invoice's nature (key 1).
    int gravarNota(int numero, const QDate& emissao, const std::vector<ItemNota>& itensNota)
    {
        // A fresh module per invoice, so nothing of the previous one carries over. Assigning it
        // destroys the earlier module, so references obtained from that one must not be kept
        // across calls.
        dm = std::make_unique<invoicing::TdmNotaSaida>();
        novaNota();
        h().setValue("NF_NUMERO", numero);
        // The time of 10:00 makes the issue date a moment within the day, so period limits are
        // tried against a value that is not midnight.
        h().setValue("NF_DTAEMISSAO", QDateTime(emissao, QTime(10, 0)));
        for (const ItemNota& i : itensNota)
            adicionarItem(i.item, i.mais);
        // The summary is computed after the last item is added and before the save, because it has
        // to cover all the items and be stored along with them.
        dm->atualiza_tributacao2(1);
        const int nota = dm->registroNota();
        gravar();
        return nota;
    }

    // The stored summary rows of an invoice, one text per row.
    QStringList resumo(int nota)
    {
        // Ordering by nature gives the list a fixed sequence, so two readings can be compared as
        // whole lists even if the rows were written in another order.
        db::DataSet q;
        q.setSql(QStringLiteral("select %1 from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = :n order by NO_REGISTRO")
                     .arg(QString::fromLatin1(kColunasResumo)));
        q.setParam("n", nota);
        q.open();
        QStringList linhas;
        for (q.first(); !q.eof(); q.next()) {
            QStringList valores;
            for (const QString& nome : q.fieldNames()) {
                const db::Field f = q.field(nome);
                // Null is spelled out because an empty or zero column must not compare equal to
                // one that was left unset.
                valores << nome + "=" + (f.isNull() ? QStringLiteral("null") : f.asString());
            }
            linhas << valores.join(' ');
        }
        return linhas;
    }
    // Reads one amount of an invoice's summary. The query does not select a nature, so use it for
    // invoices with a single summary row; for several rows the result would depend on which came
    // first.
    Decimal coluna(int nota, const char* nome)
    {
        // The cast to text brings the amount into Decimal without passing through a floating-point
        // value, so exact comparisons such as 55.5 hold.
        return Decimal::fromString(scalar(QStringLiteral("select cast(%1 as varchar(30)) from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = %2")
                                              .arg(QString::fromLatin1(nome))
                                              .arg(nota))
                                       .toString());
    }
    int contarResumo(int nota)
    {
        return scalar(QStringLiteral("select count(*) from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = %1").arg(nota))
            .toInt();
    }
    // The nature of each item in item order, as in "1,2,2". A null shows as -1, which keeps it
    // apart from a stored 0.
    QString naturezasItens(int nota)
    {
        db::DataSet q;
        q.setSql("select coalesce(NO_REGISTRO, -1) as N from NOTASAIDAITENS where NF_REGISTRO = :n order by IT_NUMERO");
        q.setParam("n", nota);
        q.open();
        QStringList n;
        for (q.first(); !q.eof(); q.next())
            n << q.field("N").asString();
        return n.join(',');
    }

    // A request for company 0001 by user 3. The audit queries below look for exactly these two
    // values, so changing them here means changing those queries too.
    static PedidoAtualizacaoTributacao pedido(const QDate& inicio, const QDate& fim)
    {
        PedidoAtualizacaoTributacao p;
        p.empresa = QStringLiteral("0001");
        p.inicio = inicio;
        p.fim = fim;
        p.usuario = 3;
        return p;
    }
    static PedidoAtualizacaoTributacao setembro() { return pedido(QDate(2024, 9, 1), QDate(2024, 9, 30)); }

    // A banded item without a nature of its own, its base its subtotal.
    static Item banda(const char* aliquota, const char* base, const char* icms)
    {
        // Subtotal and total repeat the base, so a row's base total is the plain sum of the bases
        // passed in. A cfop of 0 leaves the item without a nature, which is stored as 0 and later
        // replaced by the invoice's.
        return {.aliquota = aliquota, .base = base, .icms = icms, .subtotal = base, .total = base, .cfop = 0};
    }

    const QDate dia10{2024, 9, 10};
};

// Covers a full round trip: save, damage, rebuild, compare, then run again. The audit log is
// checked along the way, because the rebuild also edits the items and those edits have to be
// traceable.
TEST_F(TributacaoAtualizaTest, TheRebuiltSummaryIsTheOneTheInvoiceSaveWroteAndTheItemsTakeTheNature)
{
    // One item for each of the four bands, one exempt and one other. The ICMS adds up to 18 + 24 +
    // 3.5 + 10 = 55.5, the last two items adding nothing, and the withheld amount 8.2 comes from
    // the first item alone.
    const int a = gravarNota(1, dia10,
                             {{banda("18", "100", "18"),
                               [](db::DataSet& it) {
                                   it.setValue("IT_VLRBASESUBS", dec("140"));
                                   it.setValue("IT_VLRICMSSUBS", dec("25.2"));
                                   it.setValue("IT_VLRRETIDA", dec("8.2"));
                               }},
                              {banda("12", "200", "24"), {}},
                              {banda("7", "50", "3.5"), {}},
                              {banda("25", "40", "10"), {}},
                              {{.aliquota = "0", .base = "0", .icms = "0", .subtotal = "30", .total = "30",
                                .rtIcms = "040", .tipo = 2, .cfop = 0},
                               {}},
                              {{.aliquota = "0", .base = "0", .icms = "0", .subtotal = "20", .total = "20",
                                .rtIcms = "090", .tipo = 3, .cfop = 0},
                               {}}});
    const int b = gravarNota(2, dia10, {{banda("18", "55.55", "10"), {}}});
    const QStringList salvoA = resumo(a), salvoB = resumo(b);
    // All items fall under the invoice's nature, so each invoice must have one row. Stopping here
    // keeps the later comparisons from passing on two empty lists.
    ASSERT_EQ(salvoA.size(), 1);
    ASSERT_EQ(salvoB.size(), 1);
    EXPECT_EQ(naturezasItens(a), "0,0,0,0,0,0");
    // Spoil what the save wrote: the rebuild must put it back exactly.
    exec("update NOTASAIDA_TRIBUTACAO set TRIBUTACAO_BASE18 = 999, TRIBUTACAO_VLRTOTAL = 0, "
         "TRIBUTACAO_VLRRETIDA = 0");
    // A surplus row for nature 2, which no item of this invoice has. The rebuild must remove it:
    // correcting the amounts of nature 1 alone would leave two rows and the comparison with the
    // saved list would fail.
    exec("insert into NOTASAIDA_TRIBUTACAO (NT_REGISTRO, NF_REGISTRO, NO_REGISTRO, NO_CODIGO) values (900, " +
         QString::number(a) + ", 2, '6102')");

    const auto r = AtualizarTributacaoNotas(setembro());
    EXPECT_EQ(r.notas, 2);
    EXPECT_EQ(r.resumos, 2);
    EXPECT_FALSE(r.interrompida);
    EXPECT_EQ(resumo(a), salvoA);
    EXPECT_EQ(resumo(b), salvoB);
    EXPECT_EQ(coluna(a, "TRIBUTACAO_VLRTOTAL"), dec("55.5"));
    EXPECT_EQ(coluna(a, "TRIBUTACAO_VLRRETIDA"), dec("8.2"));

    // Every item had no nature: each takes the invoice's, one audit entry each.
    EXPECT_EQ(naturezasItens(a), "1,1,1,1,1,1");
    // The condition on TB_CODIGO narrows the count to the six items of the first invoice; the
    // single item of the second one is not in it.
    EXPECT_EQ(scalar("select count(*) from TABLOG where NOME_TABELA = 'NOTASAIDAITENS' and OPERACAO = 'U' "
                     "and COD_USUARIO = 3 and EMPRESA = '0001' and TB_CODIGO = '1' and CHAVE_PRIMARIA like "
                     "'%,IT_NUMERO=%'")
                  .toInt(),
              6);
    EXPECT_EQ(scalar("select count(*) from CAMPLOG C join TABLOG T on T.TB_REGISTRO = C.TB_REGISTRO "
                     "where T.TB_CODIGO = '1' and C.CAMPO = 'NO_REGISTRO' and C.VALOR_NOVO = '1' "
                     "and C.VALOR_ANTIGO = '0'")
                  .toInt(),
              6);
    // Counted over both invoices: six items and one item make seven changed fields. An extra
    // logged column on any item would raise the number.
    EXPECT_EQ(scalar("select count(*) from CAMPLOG C join TABLOG T on T.TB_REGISTRO = C.TB_REGISTRO "
                     "where T.CHAVE_PRIMARIA like '%,IT_NUMERO=%'")
                  .toInt(),
              7);
    // The oldest entry belongs to item 1 of the first invoice, which fixes the format of the
    // composite key as well as the order in which items are logged.
    EXPECT_EQ(scalar("select first 1 CHAVE_PRIMARIA from TABLOG where CHAVE_PRIMARIA like '%,IT_NUMERO=%' "
                     "order by TB_REGISTRO")
                  .toString(),
              QStringLiteral("NF_REGISTRO=%1,IT_NUMERO=1").arg(a));

    // A second run changes no item, so it logs nothing more.
    const int entradas = scalar("select count(*) from TABLOG").toInt();
    AtualizarTributacaoNotas(setembro());
    EXPECT_EQ(resumo(a), salvoA);
    EXPECT_EQ(scalar("select count(*) from TABLOG").toInt(), entradas);
}

// The request names a single day, yet three days are taken. Six invoices surround that day: two
// days before, one before, the day itself, one after, two after, and one on the day for another
// company.
TEST_F(TributacaoAtualizaTest, ThePeriodTakesTheDayBeforeAndTheDayAfterAndNoOtherCompany)
{
    const QDate d(2024, 9, 10);
    const int antes2 = gravarNota(1, d.addDays(-2), {{banda("18", "100", "18"), {}}});
    const int antes1 = gravarNota(2, d.addDays(-1), {{banda("18", "100", "18"), {}}});
    const int noDia = gravarNota(3, d, {{banda("18", "100", "18"), {}}});
    const int depois1 = gravarNota(4, d.addDays(1), {{banda("18", "100", "18"), {}}});
    const int depois2 = gravarNota(5, d.addDays(2), {{banda("18", "100", "18"), {}}});
    const int outra = gravarNota(6, d, {{banda("18", "100", "18"), {}}});
    // The company is changed in the table after the save, since the invoice was saved under
    // company 0001 like the others.
    exec("update NOTASAIDA set CECODEMP = '0002' where NF_REGISTRO = " + QString::number(outra));
    // With every summary gone, a row found afterwards proves that its invoice was rebuilt, and a
    // count of 0 proves that it was left alone.
    exec("delete from NOTASAIDA_TRIBUTACAO");

    EXPECT_EQ(AtualizarTributacaoNotas(pedido(d, d)).notas, 3);
    const std::vector<std::pair<int, int>> esperado = {{antes2, 0}, {antes1, 1}, {noDia, 1},
                                                       {depois1, 1}, {depois2, 0}, {outra, 0}};
    for (const auto& [nota, linhas] : esperado)
        EXPECT_EQ(contarResumo(nota), linhas) << nota;
}

// Only a rate of 0 looks up the kind of its situation, as the save does: a
// rate outside the bands (12,5 %, 4 %) counts in no band, its subtotal in
// the row's base; at 0 % kind 2 is exempt and kind 3 other, "40" read as 040
// and a code that is no number as none.
TEST_F(TributacaoAtualizaTest, TheBandsAndTheKindsOfSituationAreTheSaves)
{
    // One second item per case, always with base and subtotal 80, beside a constant first item of
    // 100 at 18 %. The expected bases are those of the whole row, so a wrongly classified 80 shows
    // up at once.
    struct Caso {
        const char* aliquota;
        const char* situacao;
        int tipo;  // the kind the item form found for the situation
        const char* isentas;
        const char* outras;
        const char* icms;
    };
    const std::vector<Caso> casos = {
        {"12.5", "040", 2, "0", "0", "10"}, {"4", "090", 3, "0", "0", "3.2"}, {"0", "040", 2, "80", "0", "0"},
        {"0", "090", 3, "0", "80", "0"},    {"0", "40", 2, "80", "0", "0"},   {"0", "XY", 0, "0", "0", "0"}};
    std::vector<int> notas;
    std::vector<QStringList> salvos;
    for (size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        notas.push_back(gravarNota(int(i) + 1, dia10,
                                   {{banda("18", "100", "18"), {}},
                                    {{.aliquota = c.aliquota, .base = "80", .icms = c.icms, .subtotal = "80",
                                      .total = "80", .rtIcms = c.situacao, .tipo = c.tipo, .cfop = 0},
                                     {}}}));
        // Taken right after each save, before the delete below wipes the table; it is the
        // reference the rebuilt row is held against.
        salvos.push_back(resumo(notas.back()));
    }
    exec("delete from NOTASAIDA_TRIBUTACAO");
    const auto r = AtualizarTributacaoNotas(setembro());
    // Every case counts as changed because its summary had been deleted.
    EXPECT_EQ(r.alteradas, int(casos.size()));
    for (size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.aliquota, c.situacao).toStdString());
        EXPECT_EQ(resumo(notas[i]), salvos[i]) << "the save's summary";
        ASSERT_EQ(contarResumo(notas[i]), 1);
        EXPECT_EQ(coluna(notas[i], "TRIBUTACAO_BASE18"), dec("100"));
        EXPECT_EQ(coluna(notas[i], "TRIBUTACAO_BASEISENTAS"), dec(c.isentas));
        EXPECT_EQ(coluna(notas[i], "TRIBUTACAO_BASEOUTRAS"), dec(c.outras));
        EXPECT_EQ(coluna(notas[i], "TRIBUTACAO_BASE12"), dec("0"));
        // Both subtotals make the row's base: 100 + 80; the ICMS both values.
        EXPECT_EQ(coluna(notas[i], "TRIBUTACAO_BASETOTAL"), dec("180"));
        // At 12.5 % this gives 18 + 10 = 28, at 4 % 18 + 3.2 = 21.2, and in the zero-rate cases it
        // stays 18. A rate outside the bands thus loses its band but not its ICMS.
        EXPECT_EQ(coluna(notas[i], "TRIBUTACAO_VLRTOTAL"), dec("18") + dec(c.icms));
    }
}

// Items typed in the invoice form each carry their operation nature: the
// rebuild gives them the summary the save gave them, one row per nature,
// and a run over invoices that are already so changes nothing and says so.
TEST_F(TributacaoAtualizaTest, InvoicesTypedInTheFormGetTheSavesSummaryAndARunThatChangesNothingSaysSo)
{
    const int duas = gravarNota(1, dia10,
                                {{{.cfop = 1}, {}},
                                 {{.aliquota = "12", .base = "200", .icms = "24", .subtotal = "200", .total = "200",
                                   .cfop = 2, .cfopCodigo = "6102"},
                                  {}},
                                 {{.aliquota = "4", .base = "80", .icms = "3.2", .subtotal = "80", .total = "80",
                                   .rtIcms = "090", .tipo = 3, .cfop = 2, .cfopCodigo = "6102"},
                                  {}}});
    // With an item without a nature: it counts under the invoice's.
    const int mista = gravarNota(2, dia10, {{banda("18", "100", "18"), {}}, {{.cfop = 2, .cfopCodigo = "6102"}, {}}});
    const QStringList salvoDuas = resumo(duas), salvoMista = resumo(mista);
    // Both invoices must have a row for nature 1 and one for nature 2; in the second, the row for
    // nature 1 comes from the item that has no nature of its own.
    ASSERT_EQ(salvoDuas.size(), 2);
    ASSERT_EQ(salvoMista.size(), 2);

    // The first run links the items to their product (none here: key 0)
    // and the item without a nature to the invoice's, the summaries as they
    // are; the second finds nothing to do.
    auto r = AtualizarTributacaoNotas(setembro());
    EXPECT_EQ(r.notas, 2);
    // An invoice counts as changed when only its items were updated, while resumos counts the
    // summary rows written. That is why 2 and 0 stand together here.
    EXPECT_EQ(r.alteradas, 2);
    EXPECT_EQ(r.resumos, 0);
    EXPECT_EQ(naturezasItens(mista), "1,2");
    r = AtualizarTributacaoNotas(setembro());
    EXPECT_EQ(r.notas, 2);
    EXPECT_EQ(r.alteradas, 0);
    EXPECT_EQ(r.resumos, 0);
    EXPECT_EQ(resumo(duas), salvoDuas);
    EXPECT_EQ(resumo(mista), salvoMista);

    // Spoiled, each is rebuilt to what the save wrote.
    exec("update NOTASAIDA_TRIBUTACAO set TRIBUTACAO_BASE18 = 1, TRIBUTACAO_BASEOUTRAS = 80");
    // The second invoice also loses a row, so the rebuild is tried on an absent row as well as on
    // wrong amounts.
    exec("delete from NOTASAIDA_TRIBUTACAO where NO_REGISTRO = 2 and NF_REGISTRO = " + QString::number(mista));
    r = AtualizarTributacaoNotas(setembro());
    EXPECT_EQ(r.alteradas, 2);
    // Two invoices with two natures each: four rows are written, including the one deleted above.
    EXPECT_EQ(r.resumos, 4);
    EXPECT_EQ(resumo(duas), salvoDuas);
    EXPECT_EQ(resumo(mista), salvoMista);
    EXPECT_EQ(naturezasItens(duas), "1,2,2");
    EXPECT_EQ(naturezasItens(mista), "1,2");
    // Nature 6102 of the first: 12 % base 200 and the 4 % item in no band,
    // its base 200 + 80, its ICMS 24 + 3,20.
    db::DataSet q;
    q.setSql("select TRIBUTACAO_BASE12, TRIBUTACAO_BASEOUTRAS, TRIBUTACAO_BASETOTAL, TRIBUTACAO_VLRTOTAL from "
             "NOTASAIDA_TRIBUTACAO where NO_REGISTRO = 2 and NF_REGISTRO = :n");
    q.setParam("n", duas);
    q.open();
    ASSERT_FALSE(q.isEmpty());
    EXPECT_EQ(q.field("TRIBUTACAO_BASE12").asDecimal(), dec("200"));
    // The damage had put 80 here, the subtotal of the 4 % item. It must return to 0, because
    // situation kind 3 is considered only at a rate of 0.
    EXPECT_EQ(q.field("TRIBUTACAO_BASEOUTRAS").asDecimal(), dec("0"));
    EXPECT_EQ(q.field("TRIBUTACAO_BASETOTAL").asDecimal(), dec("200") + dec("80"));
    EXPECT_EQ(q.field("TRIBUTACAO_VLRTOTAL").asDecimal(), dec("24") + dec("3.2"));
}

// Three items show the three outcomes: a code found in the invoice's company, a code that exists
// only in another company, and a key that is already set.
TEST_F(TributacaoAtualizaTest, AnItemWithoutProductKeyTakesTheCompanysProductByCodeOrZero)
{
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CHAVE01) values (55, '0001', 'A1')");
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CHAVE01) values (56, '0002', 'B2')");
    // Builds an adjustment that sets the product code. It captures the pointer and not the text,
    // which works because the arguments are string literals and outlive the call.
    const auto codigo = [](const char* c) { return [c](db::DataSet& it) { it.setValue("IT_PRODUTO", c); }; };
    const int nota = gravarNota(1, dia10,
                                {{banda("18", "100", "18"), codigo("A1")},
                                 {banda("12", "100", "12"), codigo("B2")},
                                 {banda("7", "100", "7"), [](db::DataSet& it) {
                                      it.setValue("IT_PRODUTO", "A1");
                                      it.setValue("PR_REGISTRO", 77);
                                  }}});
    // The third item keeps its key 77. Its code A1 would lead to product 55, so finding 77 at the
    // end shows that an existing key is not looked up again.
    exec("update NOTASAIDAITENS set PR_REGISTRO = null where IT_NUMERO < 3");
    AtualizarTributacaoNotas(setembro());
    // The inner query orders the items, so the joined text reads by item number: 55 for A1, 0 for
    // B2 of company 0002, and 77 untouched.
    EXPECT_EQ(scalar("select list(PR_REGISTRO, ',') from (select PR_REGISTRO from NOTASAIDAITENS where "
                     "NF_REGISTRO = " +
                     QString::number(nota) + " order by IT_NUMERO)")
                  .toString(),
              "55,0,77");
}

// Each invoice stands or falls as a unit: work finished before a failure stays, the failing
// invoice is left unchanged as a whole, and the run ends there.
TEST_F(TributacaoAtualizaTest, AFailureAtTheThirdInvoiceKeepsTheTwoBeforeRebuiltAndTheThirdAsItWas)
{
    std::vector<int> notas;
    for (int n = 1; n <= 4; ++n)
        notas.push_back(gravarNota(n, dia10, {{banda("18", "100", "18"), [](db::DataSet& it) {
                                                   it.setValue("IT_PRODUTO", "A1");
                                               }}}));
    // Clearing the product keys gives the rebuild something to change on the items too, so a
    // half-done third invoice would be visible in more than its summary.
    exec("update NOTASAIDAITENS set PR_REGISTRO = null");
    exec("update NOTASAIDA_TRIBUTACAO set TRIBUTACAO_BASE18 = 1");
    const QStringList terceiraAntes = resumo(notas[2]);
    // Makes the database refuse a summary row for the third invoice. Its key minus itself is 0, so
    // the division raises an error on insert; rows of other invoices skip the statement and are
    // stored normally.
    exec("create trigger TRG_TESTE_FALHA for NOTASAIDA_TRIBUTACAO before insert as begin "
         "if (new.NF_REGISTRO = " +
         QString::number(notas[2]) + ") then new.NO_REGISTRO = 1 / (new.NF_REGISTRO - new.NF_REGISTRO); end");

    try {
        AtualizarTributacaoNotas(setembro());
        // Reached only if the update returns normally. Another type of exception would not be
        // caught below and would fail the test as well.
        FAIL() << "the third invoice must fail";
    } catch (const fiscal::FalhaAtualizacaoTributacao& e) {
        EXPECT_EQ(e.numero(), 3);
        EXPECT_EQ(e.nfRegistro(), notas[2]);
        // Only the start of the text is compared: it must name the invoice by number and series,
        // while the rest may vary.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromUtf8("Nota fiscal 3 série 1: ")))
            << e.what();
    }
    for (int i : {0, 1}) {
        EXPECT_EQ(coluna(notas[i], "TRIBUTACAO_BASE18"), dec("100"));
        EXPECT_EQ(naturezasItens(notas[i]), "1");
    }
    // The third keeps its summary, its product link and its items' nature.
    EXPECT_EQ(resumo(notas[2]), terceiraAntes);
    EXPECT_EQ(naturezasItens(notas[2]), "0");
    EXPECT_TRUE(scalar("select PR_REGISTRO from NOTASAIDAITENS where NF_REGISTRO = " + QString::number(notas[2]))
                    .isNull());
    // The fourth invoice still has the damaged value 1, so the run did not go on past the failure.
    EXPECT_EQ(coluna(notas[3], "TRIBUTACAO_BASE18"), dec("1"));
}

// A requested stop is a normal result and not an error: the call returns, sets interrompida and
// counts what was done.
TEST_F(TributacaoAtualizaTest, AStopEndsTheUpdateBetweenInvoices)
{
    const int a = gravarNota(1, dia10, {{banda("18", "100", "18"), {}}});
    const int b = gravarNota(2, dia10, {{banda("18", "100", "18"), {}}});
    exec("update NOTASAIDA_TRIBUTACAO set TRIBUTACAO_BASE18 = 1");
    PedidoAtualizacaoTributacao p = setembro();
    int chamadas = 0;
    // The first call answers true and the second false, so one invoice is completed and the next
    // is not begun. The counter is captured by reference and must outlive the update.
    p.continuar = [&](int, int) { return ++chamadas < 2; };
    const auto r = AtualizarTributacaoNotas(p);
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(r.notas, 1);
    EXPECT_EQ(coluna(a, "TRIBUTACAO_BASE18"), dec("100"));
    EXPECT_EQ(coluna(b, "TRIBUTACAO_BASE18"), dec("1"));
}

// Goes through the window as a user would, after checking that it is registered under the name and
// with the request and result types the invoice form relies on.
TEST_F(TributacaoAtualizaTest, TheInvoiceFormsButtonFindsTheWindowWhichRebuildsThePeriod)
{
    fiscal::installFiscalForms();
    const ui::RegisterForms::Entry* e = ui::RegisterForms::find("TfmTributacaoAtualiza");
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->entryPoint.has_value());
    // The extra parentheses are needed: without them the preprocessor would split the macro
    // argument at the comma between the two template types.
    EXPECT_EQ(e->entryPoint->types, (ui::FormEntryTypes::of<invoicing::TributacaoAtualizaRequest,
                                                           invoicing::TributacaoAtualizaResult>()));

    const int nota = gravarNota(1, dia10, {{banda("18", "100", "18"), {}}});
    exec("update NOTASAIDA_TRIBUTACAO set TRIBUTACAO_BASE18 = 1");
    // Must exist before the first click, since it answers the messages the window shows and keeps
    // their texts for the checks.
    ScriptedAnswerer respostas;
    fiscal::TfmTributacaoAtualiza f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Atualiza Tributação das Notas Fiscais"));
    // The period starts on the 11th while the invoice is dated the 10th. It is still rebuilt,
    // because the window's run also takes the day before.
    f.DateEdit1->setDate(QDate(2024, 9, 11));
    f.DateEdit2->setDate(QDate(2024, 9, 20));
    f.BtnGravar->click();
    ASSERT_EQ(respostas.count(), 1);
    EXPECT_EQ(respostas.last().text, "Arquivo Atualizado com Sucesso!!!");
    EXPECT_EQ(coluna(nota, "TRIBUTACAO_BASE18"), dec("100"));
    EXPECT_EQ(f.barra->value(), f.barra->maximum());
    // The second click depends on this, as a disabled button ignores click().
    EXPECT_TRUE(f.BtnGravar->isEnabled());
    // Pressed again there is nothing left to update, and it says so.
    f.BtnGravar->click();
    ASSERT_EQ(respostas.count(), 2);
    EXPECT_EQ(respostas.last().text, QString::fromUtf8("Nenhuma nota fiscal do período precisou ser atualizada."));
    fotografar(f, "TfmTributacaoAtualiza");
}

}  // namespace
}  // namespace kv::test
