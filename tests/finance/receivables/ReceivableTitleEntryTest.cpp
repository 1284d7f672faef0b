/*
 * Exercises the entry of a receivable title, from typing its lines to saving, editing and deleting
 * it, along with finding or creating the client that matches a supplier. The entry object holds
 * the title and its lines in memory and keeps running totals as lines are posted; the save
 * functions take that object and write the database. A new title is written from an instalment
 * plan, one title per instalment, and more when a balance is used. Failure tests check both sides:
 * the database is as it was before, and what was typed is still in the entry.
 */
#include "db/UnitOfWork.h"
#include "finance/receivables/ClientFromSupplier.h"
#include "finance/receivables/ReceivableTitleEntry.h"
#include "finance/receivables/ReceivableTitleSave.h"
#include "finance/receivables/TitlesFixture.h"
#include "ui/TKvQuery.h"

#include <stdexcept>

namespace kv::finance::receivables {
namespace {

using test::dec;

// Company 0001 with revenues in 0009: 001.001 plain, 001.002 interest,
// 001.003 a reducing discount, 001.004 with 001.001 linked at 11 %, 001.005
// the same linked as reducing, 001.000 a group.
class ReceivableTitleEntryTest : public test::TitlesTest {
protected:
    // The base set-up runs first because the statements here change and extend its rows. Revenue
    // 101, code 001.001, is among those rows and is the target of the linked revenues 104 and 105.
    void SetUp() override
    {
        TitlesTest::SetUp();
        exec("UPDATE EMPRESAS SET EM_RECDESPCOD = '0009', EM_DEPARTAMENTOCOD = '0009', EM_FORNECEDORCOD = '0009'");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1, RE_JUROS) "
             "VALUES (102, '0009', 1, 2, 'JUROS', 'S')");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1, RE_DESCONTO, RE_REDUTOR) "
             "VALUES (103, '0009', 1, 3, 'DESCONTO', 'S', 'S')");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1, RE_RECVINCULADA, "
             "RE_PERCVINCULADA, RE_REDVINCULADA) VALUES (104, '0009', 1, 4, 'SERVICO', 101, 11, 'N')");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1, RE_RECVINCULADA, "
             "RE_PERCVINCULADA, RE_REDVINCULADA) VALUES (105, '0009', 1, 5, 'SERVICO RETIDO', 101, 11, 'S')");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (100, '0009', 1, 0, 'GRUPO')");
        // This is the character between document and instalment letter, as in 000000123/A.
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_CARACTER_SUFIXO) VALUES (1, '0001', '/')");
        entrada.usuario = 5;
    }

    // A new title of client 1, type 12, due 10/04/2026, with lines of
    // the given revenues and values.
    void novoTitulo(QList<std::pair<const char*, const char*>> linhas, const char* documento = "123", int parcelas = 1)
    {
        // The title and its lines stay in the entry's data sets; nothing is in the database until
        // a save is called.
        entrada.incluir(QStringLiteral("0001"));
        db::DataSet& t = *entrada.QuTitulosR;
        t.setValue(QStringLiteral("CFCODIGO"), 1);
        t.setValue(QStringLiteral("TP_REGISTRO"), 12);
        t.setValue(QStringLiteral("TI_DTAVENCIMENTO"), QDate(2026, 4, 10));
        t.setValue(QStringLiteral("TI_DUPLICATA"), QString::fromLatin1(documento));
        t.setValue(QStringLiteral("TI_PARCELATOTAL"), parcelas);
        for (const auto& [receita, valor] : linhas)
            linha(receita, valor);
    }
    // Posts one line in the order the entry requires: open the line, set the revenue, set the
    // value, post. An ASSERT leaves only this function, so after a failure here the calling test
    // goes on.
    void linha(const char* receita, const char* valor)
    {
        ASSERT_TRUE(entrada.novaLinha());
        // An empty text means the code was accepted; otherwise the text is the refusal.
        ASSERT_EQ(entrada.definirReceita(QString::fromLatin1(receita)), QString());
        entrada.definirValor(dec(valor));
        ASSERT_TRUE(entrada.gravarLinha());
    }
    ReceivableTotals totais() { return entrada.totais(); }
    // Builds one instalment of a plan by hand. Instalment 1 is due on 10/04/2026 and each further
    // one a month later, so number 2 falls on 10/05. Any used amount other than zero also sets the
    // use flag, keeping the two fields in agreement.
    static Parcela parcela(int n, const char* valor, const char* usado = "0")
    {
        Parcela p;
        p.TI_PARCELA = n;
        p.PARCELA_STR = InstalmentPlan::LetraParcela(n);
        p.TI_DTAVENCIMENTO = QDate(2026, 4, 10).addMonths(n - 1);
        p.TI_VLRTITULO = dec(valor);
        p.VALOR_UTILIZADO = dec(usado);
        p.FLG_UTILIZACAO = dec(usado).isZero() ? QStringLiteral("N") : QStringLiteral("S");
        return p;
    }
    // Wraps the instalments with the suffix switched on. The options for completing the document,
    // using a balance or naming a supplier are left for the test to set.
    ReceivableTitleSave::Novo novo(QList<Parcela> parcelas)
    {
        ReceivableTitleSave::Novo n;
        n.plano.parcelas = parcelas;
        n.plano.sufixo = true;
        return n;
    }
    // Reads the saved lines from the database, not from the entry, as "code=value" in line order.
    // Three decimals are shown because an instalment's share can fall on half a cent, such as
    // 16.665.
    QString linhas(int titulo)
    {
        QSqlQuery q(db::connection());
        q.exec(QStringLiteral("select IT_RECEITA, IT_VLRTOTAL from CLITITITENS where TI_REGISTRO = %1 order by IT_REGISTRO")
                   .arg(titulo));
        QStringList l;
        while (q.next())
            l << q.value(0).toString() + QLatin1Char('=') +
                     Decimal::fromString(q.value(1).toString()).rounded(4).toString(3);
        return l.join(QLatin1Char(' '));
    }

    // Built together with the fixture and so before SetUp, which then gives it the user number.
    // Each test gets a new one.
    ReceivableTitleEntry entrada;
};

TEST_F(ReceivableTitleEntryTest, NewTitleStartsTodayWithBothFlagsOffTheCompanyAndTheUser)
{
    entrada.incluir(QStringLiteral("0001"));
    const db::DataSet& t = *entrada.QuTitulosR;
    EXPECT_EQ(t.field(QStringLiteral("TI_DTAEMISSAO")).value().toDate(), QDate::currentDate());
    EXPECT_EQ(t.field(QStringLiteral("FLG_ANTECIPACAO")).asString(), QStringLiteral("N"));
    EXPECT_EQ(t.field(QStringLiteral("FLG_UTILIZACAO")).asString(), QStringLiteral("N"));
    EXPECT_EQ(t.field(QStringLiteral("CECODEMP")).asString(), QStringLiteral("0001"));
    EXPECT_EQ(t.field(QStringLiteral("US_REGISTRO_LANCAMENTO")).asInteger(), 5);
    EXPECT_TRUE(entrada.inserindo());
}

TEST_F(ReceivableTitleEntryTest, LinesKeepTheTitleTotals)
{
    novoTitulo({{"1.1", "100"}, {"001002", "10"}, {"1.3", "5"}});
    // Interest adds to the title and the reducing discount subtracts: 100 + 10 - 5 = 105. The
    // total below leaves both out and is the plain 100.
    EXPECT_EQ(totais().titulo, dec("105"));
    EXPECT_EQ(totais().juros, dec("10"));
    EXPECT_EQ(totais().desconto, dec("5"));
    EXPECT_EQ(totais().total, dec("100"));

    // 100 -> 80 lowers by 20.
    entrada.QuCliTitItens->first();
    entrada.definirValor(dec("80"));
    // The totals must move by the difference between old and new value, not by the new value: 105
    // - 20 = 85.
    ASSERT_TRUE(entrada.gravarLinha());
    EXPECT_EQ(totais().titulo, dec("85"));
    // Deleting the reducing 5 raises by 5.
    entrada.QuCliTitItens->last();
    entrada.excluirLinha();
    // The removed line had lowered the title, so taking it away works in the opposite direction:
    // 85 + 5 = 90.
    EXPECT_EQ(totais().titulo, dec("90"));
    EXPECT_EQ(totais().desconto, dec("0"));
    EXPECT_EQ(totais().total, dec("80"));
    // A value typed with three places is stored and counted to cents.
    linha("1.1", "12.346");
    EXPECT_EQ(entrada.QuCliTitItens->field(QStringLiteral("IT_VLRTOTAL")).asDecimal(), dec("12.35"));
    // The rounded value is what counts: 90 + 12.35 = 102.35. Counting the typed 12.346 would let
    // the title drift from the sum of its lines.
    EXPECT_EQ(totais().titulo, dec("102.35"));
    EXPECT_EQ(entrada.QuCliTitItens->field(QStringLiteral("IT_RECEITA")).asString(), QStringLiteral("001001"));
}

TEST_F(ReceivableTitleEntryTest, ALinkedRevenueAddsItsShareAlreadyCounted)
{
    struct Caso {
        const char* receita;
        const char* vinculada;
        const char* titulo;
    };
    // Both cases take 11 % of 200, which is 22. The plain link adds it, giving 222; the reducing
    // link stores it as -22.00, giving 178.
    for (const Caso& c : {Caso{"1.4", "22.00", "222"}, Caso{"1.5", "-22.00", "178"}}) {
        novoTitulo({});
        linha(c.receita, "200");
        // Only one line was typed; the second was added by the entry when the first was posted.
        // The cursor is left on the added line, which is what the field checks below read.
        ASSERT_EQ(entrada.QuCliTitItens->recordCount(), 2) << c.receita;
        const db::DataSet& l = *entrada.QuCliTitItens;
        EXPECT_EQ(l.field(QStringLiteral("IT_RECEITA")).asString(), QStringLiteral("001001"));
        EXPECT_EQ(l.field(QStringLiteral("IT_VLRTOTAL")).asDecimal(), dec(c.vinculada));
        EXPECT_EQ(l.field(QStringLiteral("IT_REGISTRO")).asInteger(), 2);
        EXPECT_EQ(totais().titulo, dec(c.titulo));
        // Confirming the linked line changes nothing more.
        ASSERT_TRUE(entrada.gravarLinha());
        EXPECT_EQ(totais().titulo, dec(c.titulo));
        // Drops the unsaved title so that the next case starts from an empty one.
        entrada.cancelar();
    }
}

TEST_F(ReceivableTitleEntryTest, RevenueCodeRefusals)
{
    novoTitulo({});
    ASSERT_TRUE(entrada.novaLinha());
    // After a refusal the line stays open without a revenue, so another code can be tried on it.
    EXPECT_EQ(entrada.definirReceita(QStringLiteral("9.9")), QStringLiteral("Código de Receita inválido."));
    EXPECT_EQ(entrada.definirReceita(QStringLiteral("1.0")), QStringLiteral("Este Código de Receita é um Grupo."));
    // A line without a code is not posted, and a second one waits for it.
    EXPECT_FALSE(entrada.gravarLinha());
}

TEST_F(ReceivableTitleEntryTest, OneInstalmentKeepsTheLinesAndTheDocument)
{
    novoTitulo({{"1.1", "60"}, {"1.2", "40"}});
    const ReceivableTitleSave::Escrito e = ReceivableTitleSave::gravarNovo(entrada, novo({parcela(1, "100")}));
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
    // With a single instalment the document stays 123, although the plan has the suffix switched
    // on.
    EXPECT_EQ(scalar(QStringLiteral("select TI_DUPLICATA from CLITITULOS where TI_REGISTRO = %1").arg(e.ultimoTitulo))
                  .toString(),
              QStringLiteral("123"));
    EXPECT_EQ(linhas(e.ultimoTitulo), QStringLiteral("001001=60.000 001002=40.000"));
    // The three values are joined to be compared at once: the client's name as bearer, the due
    // date of the instalment and the user who made the entry.
    EXPECT_EQ(scalar(QStringLiteral("select TI_PORTADOR || '|' || TI_DTAVENCIMENTO || '|' || US_REGISTRO_LANCAMENTO "
                                    "from CLITITULOS where TI_REGISTRO = %1")
                         .arg(e.ultimoTitulo))
                  .toString(),
              QStringLiteral("PADARIA PAO BOM LTDA|2026-04-10 00:00:00.0000|5"));
    // The entry was never posted itself.
    EXPECT_TRUE(entrada.inserindo());
}

TEST_F(ReceivableTitleEntryTest, InstalmentsApportionTheLinesExactly)
{
    novoTitulo({{"1.1", "33.33"}, {"1.1", "33.33"}, {"1.1", "33.34"}}, "123", 3);
    ReceivableTitleSave::Novo n = novo({parcela(1, "50"), parcela(2, "50"), parcela(3, "50")});
    // Pads the number to nine digits before the suffix, so 123 becomes 000000123/A.
    n.completarDocumento = true;
    const ReceivableTitleSave::Escrito e = ReceivableTitleSave::gravarNovo(entrada, n);
    ASSERT_EQ(contar("select count(*) from CLITITULOS"), 3);
    // Each line is multiplied by the instalment's value over the title's, here 50/100: 33.33 gives
    // 16.665 and 33.34 gives 16.670. The half cents are kept, so the lines add up to exactly 50.
    EXPECT_EQ(linhas(e.primeiroTitulo), QStringLiteral("001001=16.665 001001=16.665 001001=16.670"));
    // The inner query fixes the order in which the documents are joined; without it the list could
    // come in another order.
    EXPECT_EQ(scalar(QStringLiteral("select list(TI_DUPLICATA, ',') from (select TI_DUPLICATA from CLITITULOS "
                                    "order by TI_REGISTRO)"))
                  .toString(),
              QStringLiteral("000000123/A,000000123/B,000000123/C"));
    EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_PARCELATOTAL = 3"), 3);
    // The form shows the last title this save wrote.
    EXPECT_EQ(e.ultimoTitulo, contar("select max(TI_REGISTRO) from CLITITULOS"));
}

TEST_F(ReceivableTitleEntryTest, ABalanceUseWritesTheRemainderOpenAndTwoSettledTitles)
{
    novoTitulo({{"1.1", "33.33"}, {"1.1", "33.33"}, {"1.1", "33.34"}}, "NF123");
    // The instalment is worth 100 and uses 30 of the balance, which is given as a negative amount.
    ReceivableTitleSave::Novo n = novo({parcela(1, "100", "30")});
    n.saldo = dec("-30");
    n.utilizarSaldo = true;
    const ReceivableTitleSave::Escrito e = ReceivableTitleSave::gravarNovo(entrada, n);
    ASSERT_EQ(contar("select count(*) from CLITITULOS"), 3);
    const int aberto = e.primeiroTitulo;
    // What the balance does not cover, 100 - 30 = 70, stays open as the first title written.
    EXPECT_EQ(scalar(QStringLiteral("select TI_VLRTITULO || TI_BAIXADO from CLITITULOS where TI_REGISTRO = %1").arg(aberto))
                  .toString(),
              QStringLiteral("70.0000N"));
    // The shares come out in whole cents: 33.33 x 0.7 = 23.331 gives 23.33 and 33.34 x 0.7 =
    // 23.338 gives 23.34. Together they make exactly 70.
    EXPECT_EQ(linhas(aberto), QStringLiteral("001001=23.330 001001=23.330 001001=23.340"));
    QSqlQuery q(db::connection());
    q.exec(QStringLiteral("select TI_REGISTRO, TI_VLRTITULO, TI_BAIXADO, TI_REGISTROPAI, TI_REGISTROPAISALDO, "
                          "TI_DUPLICATA, TI_DTAVENCIMENTO from CLITITULOS where TI_REGISTRO <> %1 order by TI_REGISTRO")
               .arg(aberto));
    ASSERT_TRUE(q.next());
    const int primeiro = q.value(0).toInt();
    EXPECT_EQ(Decimal::fromString(q.value(1).toString()), dec("30"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("S"));
    // The settled part of 30 hangs on the open title as its parent and has no balance parent; the
    // field is empty and reads as 0. It is due today, not on the instalment's date.
    EXPECT_EQ(q.value(3).toInt(), aberto);
    EXPECT_EQ(q.value(4).toInt(), 0);
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("NF123"));
    EXPECT_EQ(q.value(6).toDate(), QDate::currentDate());
    EXPECT_EQ(linhas(primeiro), QStringLiteral("001001=10.000 001001=10.000 001001=10.000"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("S"));
    // The second settled title refers to the first one through the balance parent, which links the
    // two sides of the use.
    EXPECT_EQ(q.value(4).toInt(), primeiro);
}

TEST_F(ReceivableTitleEntryTest, AFailedInstalmentLeavesNothingOfTheSave)
{
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_TIPO, FO_RAZAO, FO_CNPJ) "
         "VALUES (3, '0009', '00003', 'J', 'FORNECEDOR SA', '99888777000166')");
    // A document longer than the column makes the second title fail.
    novoTitulo({{"1.1", "100"}}, "1", 2);
    ReceivableTitleSave::Novo n = novo({parcela(1, "50"), parcela(2, "50")});
    // The first instalment is valid, so the failure comes after there is already something to
    // undo.
    n.plano.parcelas[1].PARCELA_STR = QStringLiteral("XXXXXXXXXXXXXXXXXXXX");
    // Naming a supplier makes the save create a client as well. The count by CNPJ below proves
    // that this client is undone together with the titles.
    n.fornecedor = QStringLiteral("00003");
    EXPECT_THROW(ReceivableTitleSave::gravarNovo(entrada, n), std::exception);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from CLITITITENS"), 0);
    EXPECT_EQ(contar("select count(*) from CLIENTES where CL_CNPJ = '99888777000166'"), 0);
    // A unit left open after the exception would take in the work of whatever runs next.
    EXPECT_FALSE(db::UnitOfWork::current());
    // What was typed is still there for another try.
    EXPECT_TRUE(entrada.inserindo());
    EXPECT_EQ(entrada.QuCliTitItens->recordCount(), 1);
}

TEST_F(ReceivableTitleEntryTest, AnEditedTitleIsWrittenWithItsLinesAndNamedByItsDocument)
{
    titulo(40, "100", {"60", "40"});
    // The title has to be located before it can be edited, and an empty answer from editar means
    // the edit was allowed.
    entrada.localizar(40);
    ASSERT_EQ(entrada.editar(false), QString());
    entrada.QuCliTitItens->first();
    entrada.definirValor(dec("50"));
    ASSERT_TRUE(entrada.gravarLinha());
    linha("1.2", "5");
    ReceivableTitleSave::gravarEdicao(entrada);
    // The 60 line drops to 50 and a new interest line of 5 is added: 50 + 40 + 5 = 95, with the 5
    // also shown as interest.
    EXPECT_EQ(valor("select TI_VLRTITULO from CLITITULOS where TI_REGISTRO = 40"), dec("95"));
    EXPECT_EQ(valor("select TI_VLRJUROS from CLITITULOS where TI_REGISTRO = 40"), dec("5"));
    EXPECT_EQ(linhas(40), QStringLiteral("001001=50.000 001001=40.000 001002=5.000"));
    // The use flag and the number of the user who changed the title are joined, hence N followed
    // by 5.
    EXPECT_EQ(scalar("select FLG_UTILIZACAO || US_REGISTRO_ALTEROU from CLITITULOS where TI_REGISTRO = 40").toString(),
              QStringLiteral("N5"));
    // Takes the newest log row of the table, which must name the title by its document D40 and not
    // by its number 40. The value is trimmed because trailing blanks do not matter here.
    EXPECT_EQ(scalar("select first 1 TB_CODIGO from TABLOG where upper(NOME_TABELA) = 'CLITITULOS' order by TB_REGISTRO desc")
                  .toString()
                  .trimmed(),
              QStringLiteral("D40"));
}

TEST_F(ReceivableTitleEntryTest, AFailedEditKeepsWhatWasTyped)
{
    titulo(40, "100");
    entrada.localizar(40);
    ASSERT_EQ(entrada.editar(false), QString());
    entrada.QuTitulosR->setValue(QStringLiteral("TI_DUPLICATA"), QStringLiteral("DOCUMENTO LONGO DEMAIS"));
    EXPECT_THROW(ReceivableTitleSave::gravarEdicao(entrada), std::exception);
    // The edit must stay open with the long document in it, so the user can correct it, while the
    // database still has D40.
    EXPECT_TRUE(entrada.editando());
    EXPECT_EQ(entrada.QuTitulosR->field(QStringLiteral("TI_DUPLICATA")).asString(),
              QStringLiteral("DOCUMENTO LONGO DEMAIS"));
    EXPECT_EQ(scalar("select TI_DUPLICATA from CLITITULOS where TI_REGISTRO = 40").toString(), QStringLiteral("D40"));
}

TEST_F(ReceivableTitleEntryTest, DeletingTakesTheLinesAndTheBalanceUseChoice)
{
    // One way of deleting title 58, whose balance came from title 57: the choice to keep 57, the
    // company that owns 57, and what is left of 57 afterwards.
    struct Caso {
        std::optional<bool> manter;
        const char* empresa57;
        int restam57;
        const char* baixado57;
    };
    // Keeping reopens title 57. Not keeping deletes it, but only if it belongs to the company
    // given to the deletion: in the last case it belongs to 0002 and stays, still settled.
    for (const Caso& c : {Caso{true, "0001", 1, "N"}, Caso{false, "0001", 0, ""}, Caso{false, "0002", 1, "S"}}) {
        // The cases reuse the numbers 57 and 58, so the rows of the previous case have to go
        // first.
        exec("DELETE FROM CLITITITENS");
        exec("DELETE FROM CLITITULOS");
        titulo(57, "30", {}, c.empresa57);
        exec("UPDATE CLITITULOS SET TI_BAIXADO = 'S', TI_DTABAIXA = '2026-03-01', TI_VLRBAIXADO = 30, "
             "FLG_UTILIZACAO = 'S' WHERE TI_REGISTRO = 57");
        titulo(58, "30");
        exec("UPDATE CLITITULOS SET TI_BAIXADO = 'S', FLG_UTILIZACAO = 'S', TI_REGISTROPAISALDO = 57 "
             "WHERE TI_REGISTRO = 58");
        entrada.localizar(58);
        ReceivableTitleSave::excluir(entrada, c.manter, QStringLiteral("0001"));
        EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_REGISTRO = 58"), 0);
        EXPECT_EQ(contar("select count(*) from CLITITITENS where TI_REGISTRO = 58"), 0);
        EXPECT_EQ(contar("select count(*) from CLITITULOS where TI_REGISTRO = 57"), c.restam57);
        // When title 57 was deleted there is no flag to read, and the count above has already
        // covered that case.
        if (c.restam57)
            EXPECT_EQ(scalar("select TI_BAIXADO from CLITITULOS where TI_REGISTRO = 57").toString(),
                      QString::fromLatin1(c.baixado57));
        EXPECT_FALSE(entrada.temTitulo());
    }
}

TEST_F(ReceivableTitleEntryTest, AFailedDeleteLeavesTheBalanceTitle)
{
    titulo(57, "30");
    exec("UPDATE CLITITULOS SET TI_BAIXADO = 'S', FLG_UTILIZACAO = 'S' WHERE TI_REGISTRO = 57");
    titulo(58, "30");
    exec("UPDATE CLITITULOS SET FLG_UTILIZACAO = 'S', TI_REGISTROPAISALDO = 57 WHERE TI_REGISTRO = 58");
    exec("CREATE EXCEPTION E_TESTE_EXCLUSAO 'recusado'");
    // The trigger refuses only title 58, so any work done on title 57 in the same deletion
    // succeeds and has to be undone.
    exec("CREATE TRIGGER T_TESTE_EXCLUSAO FOR CLITITULOS BEFORE DELETE AS BEGIN "
         "IF (OLD.TI_REGISTRO = 58) THEN EXCEPTION E_TESTE_EXCLUSAO; END");
    entrada.localizar(58);
    EXPECT_THROW(ReceivableTitleSave::excluir(entrada, true, QStringLiteral("0001")), std::exception);
    // With the choice to keep, a successful deletion would have reopened title 57. Both flags
    // still being S shows that it did not stay reopened.
    EXPECT_EQ(scalar("select TI_BAIXADO || FLG_UTILIZACAO from CLITITULOS where TI_REGISTRO = 57").toString(),
              QStringLiteral("SS"));
    EXPECT_EQ(contar("select count(*) from CLITITITENS where TI_REGISTRO = 58"), 1);
    // The entry lets go of the title only after a deletion that worked.
    EXPECT_TRUE(entrada.temTitulo());
}

TEST_F(ReceivableTitleEntryTest, TheClientOfASupplier)
{
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_TIPO, FO_RAZAO, FO_CNPJ, FO_CIDADE) "
         "VALUES (3, '0009', '00001', 'J', 'FORNECEDOR SA', '99888777000166', 'SANTOS')");
    // A client of that CNPJ only in another registry.
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_CNPJ, CL_TIPO) "
         "VALUES (20, '0002', '00020', 'OUTRO', '99888777000166', '1')");
    const ClientFromSupplier::Resultado r = ClientFromSupplier::incluir(QStringLiteral("00001"), QStringLiteral("0001"));
    EXPECT_TRUE(r.novo);
    // Client 20 has the same CNPJ but belongs to registry 0002. The search looks only in the
    // registry company 0001 uses, so a new client is made.
    EXPECT_NE(r.cliente, 20);
    // 00001 is client 1's already: the registry's next free code.
    EXPECT_EQ(r.reduzido, QStringLiteral("00002"));
    // The expected text is the joined columns: registry 0009, type 1 for the supplier's J, then
    // name, city and N for the detailed invoice.
    EXPECT_EQ(scalar(QStringLiteral("select CECODEMP || CL_TIPO || CL_RAZAO || CL_CIDADE || CL_DETALHARFATURA from "
                                    "CLIENTES where CFCODIGO = %1")
                         .arg(r.cliente))
                  .toString(),
              QStringLiteral("00091FORNECEDOR SASANTOSN"));
    // Found the second time.
    const ClientFromSupplier::Resultado again = ClientFromSupplier::incluir(QStringLiteral("00001"), QStringLiteral("0001"));
    // The first call's client now matches by CNPJ, so no second one is made and the same number
    // comes back.
    EXPECT_FALSE(again.novo);
    EXPECT_EQ(again.cliente, r.cliente);
    // A free reduced code is kept, and an apostrophe is only data.
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_TIPO, FO_RAZAO, FO_CPF) "
         "VALUES (4, '0009', '00044', 'F', 'JOSE D''AVILA', '123''45')");
    const ClientFromSupplier::Resultado p = ClientFromSupplier::incluir(QStringLiteral("00044"), QStringLiteral("0001"));
    EXPECT_TRUE(p.novo);
    EXPECT_EQ(p.reduzido, QStringLiteral("00044"));
    // The CPF 123'45 arrives unchanged and is followed by type 2, which stands for the supplier's
    // F.
    EXPECT_EQ(scalar(QStringLiteral("select CL_CPF || CL_TIPO from CLIENTES where CFCODIGO = %1").arg(p.cliente)).toString(),
              QStringLiteral("123'452"));
}

}  // namespace
}  // namespace kv::finance::receivables
