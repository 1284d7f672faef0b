/*
 * Checks the services that write receivable and payable titles, with their lines, cost centre
 * split, settlement and bank movement, by reading the tables after each call. A service is filled
 * through its public fields, then MontarTitulo() takes up the title, IncluirItem() takes up a line
 * each time it is called, and Gravar() writes them together. Failures come back as false with a
 * text in Erro, and a failed save must leave no rows unless the caller had already opened a unit
 * of work. The same object can be filled and saved again, so fields that are not set anew keep
 * their values.
 */
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/TIncluiContasApagar.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "finance/receivables/TitlesFixture.h"

namespace kv::finance::receivables {
namespace {

using test::dec;

class TitleCreationServiceTest : public test::TitlesTest {
protected:
    // One receivable title of `valor` with one line, as the instalment
    // writers fill it.
    void preparar(TIncluiContasAReceber& s, const char* valorTitulo, int item = 1)
    {
        // Does not touch Registro, Portador or the settlement date, account and type. A test that
        // needs them sets them before calling, so they are in place when MontarTitulo() runs.
        s.Cliente = 1;
        s.Empresa = QStringLiteral("0001");
        s.Tipo = 12;
        s.Conta = 7;
        s.DataEmissao = QDate(2026, 3, 1);
        s.DataVencimento = QDate(2026, 4, 10);
        s.Duplicata = QStringLiteral("000001234/A");
        s.Parcela = 1;
        s.TotalParcelas = 3;
        s.ValorTitulo = dec(valorTitulo);
        // ValorTotal is the value of the line and ValorTitulo that of the title; with a single
        // line the two are equal.
        s.ValorTotal = dec(valorTitulo);
        s.Pendente = QStringLiteral("N");
        s.Baixado = QStringLiteral("N");
        // The title has to be taken up before its lines, and each line's fields have to be set
        // before the IncluirItem() that reads them.
        s.MontarTitulo();
        s.Item = item;
        s.ItemReceita = QStringLiteral("001001");
        s.ItemRegistroReceita = 101;
        s.ItemDescricao = QStringLiteral("VENDAS");
        s.IncluirItem();
    }
};

TEST_F(TitleCreationServiceTest, RegistroZeroAlwaysTakesANewKeyAndAGivenOneUpdatesInPlace)
{
    TIncluiContasAReceber s;
    preparar(s, "100");
    ASSERT_TRUE(s.Gravar()) << s.Erro.toStdString();
    const int primeiro = s.Titulo;
    preparar(s, "100");  // the same document and instalment again
    ASSERT_TRUE(s.Gravar()) << s.Erro.toStdString();
    // Registro was left at 0, so the second save makes a new title even though document and
    // instalment repeat. Equal data is not treated as the same title.
    EXPECT_NE(s.Titulo, primeiro);
    EXPECT_GT(primeiro, 0);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 2);
    EXPECT_EQ(valor(QStringLiteral("select TI_VLRTOTAL from CLITITULOS where TI_REGISTRO = %1").arg(primeiro)),
              dec("100"));
    EXPECT_EQ(scalar(QStringLiteral("select IT_DESCRICAO from CLITITITENS where TI_REGISTRO = %1").arg(primeiro))
                  .toString(),
              "VENDAS");

    // The key and instalment of an existing row: every field rewritten there.
    s.Registro = primeiro;
    // Set before preparar(), whose call to MontarTitulo() takes up the title's fields; set later,
    // it would miss this save.
    s.Portador = QStringLiteral("NOVO PORTADOR");
    preparar(s, "250.5", 2);  // the row keeps its line 1
    ASSERT_TRUE(s.Gravar()) << s.Erro.toStdString();
    EXPECT_EQ(s.Titulo, primeiro);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 2);
    EXPECT_EQ(valor(QStringLiteral("select TI_VLRTITULO from CLITITULOS where TI_REGISTRO = %1").arg(primeiro)),
              dec("250.50"));
    EXPECT_EQ(scalar(QStringLiteral("select TI_PORTADOR from CLITITULOS where TI_REGISTRO = %1").arg(primeiro))
                  .toString(),
              "NOVO PORTADOR");

    // A key with another instalment is a new row under that key.
    s.Registro = 9000;
    preparar(s, "10", 1);
    // 9000 is not in use, so the row is inserted under the key that was given and no generated one
    // replaces it.
    ASSERT_TRUE(s.Gravar()) << s.Erro.toStdString();
    EXPECT_EQ(s.Titulo, 9000);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 3);
}

TEST_F(TitleCreationServiceTest, TwoLinesWithoutItemFailAndLeaveNothing)
{
    TIncluiContasAReceber s;
    preparar(s, "100");
    s.Item = 0;
    s.ValorTotal = dec("40");
    s.IncluirItem();  // 0 taken as 1, like the first one: the key repeats
    // Adding the line does not check for the repeat; both are held, and the clash only shows when
    // Gravar() writes them.
    EXPECT_EQ(s.QtdItens, 2);
    EXPECT_FALSE(s.Gravar());
    EXPECT_FALSE(s.Erro.isEmpty());
    // The title itself was valid, so finding no row proves that title and lines are undone
    // together.
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from CLITITITENS"), 0);
}

TEST_F(TitleCreationServiceTest, TheCallersTransactionIsJoinedAndLeftToTheCaller)
{
    {
        // With a unit already open, Gravar() works inside it and leaves both commit and rollback
        // to the owner.
        db::UnitOfWork unidade;
        TIncluiContasAReceber s;
        preparar(s, "100");
        ASSERT_TRUE(s.Gravar());
        preparar(s, "50");
        s.Item = 0;
        s.IncluirItem();
        EXPECT_FALSE(s.Gravar());
        // The failure neither ended the unit nor undid the first title in it.
        EXPECT_TRUE(unidade.isActive());
        // The two rows are the first title and the one whose lines failed. Nothing is cleaned up
        // inside the caller's unit, so a caller that sees false has to roll back or it would keep
        // a title with incomplete lines.
        EXPECT_EQ(contar("select count(*) from CLITITULOS"), 2);
        // Ends the unit and takes both titles with it, including the one whose Gravar() had
        // succeeded.
        unidade.rollback();
    }
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
}

TEST_F(TitleCreationServiceTest, ABornSettledTitleIsSettledOnItsDueDateForItsWholeValue)
{
    TIncluiContasAReceber s;
    // A settlement date is what makes the title be born settled, even though preparar() sets
    // Baixado to N. The account and the type of the settlement go with it.
    s.DataBaixa = QDate(2026, 3, 5);
    s.ContaBaixa = 7;
    s.TipoBaixa = 5;  // replaces the title's type
    preparar(s, "123.45");
    ASSERT_TRUE(s.Gravar()) << s.Erro.toStdString();
    db::DataSet t(QStringLiteral("select * from CLITITULOS where TI_REGISTRO = :r"));
    t.setParam(QStringLiteral("r"), s.Titulo);
    t.open();
    EXPECT_EQ(t.value(QStringLiteral("TI_BAIXADO")).toString(), "S");
    // The date given was 5 March, yet the row is settled and cleared on 10 April, the due date:
    // DataBaixa says that the title is settled, not when.
    EXPECT_EQ(t.field(QStringLiteral("TI_DTABAIXA")).asDate(), QDate(2026, 4, 10));
    EXPECT_EQ(t.field(QStringLiteral("TI_DTACOMPENSACAO")).asDate(), QDate(2026, 4, 10));
    EXPECT_EQ(t.field(QStringLiteral("TI_VLRBAIXADO")).asDecimal(), dec("123.45"));
    // preparar() asked for type 12; the settlement's type 5 is the one stored.
    EXPECT_EQ(t.value(QStringLiteral("TP_REGISTRO")).toInt(), 5);
    EXPECT_EQ(t.value(QStringLiteral("CT_REGISTRO")).toInt(), 7);
    EXPECT_EQ(s.CodigoTipoBaixa, "1");
}

TEST_F(TitleCreationServiceTest, OldSettlementDatesAreStoredEmpty)
{
    struct Caso {
        const char* nome;
        QDate data;
    };
    // Dates up to the last day of 1900 are tried next to a date that is not set, and each must
    // count as no settlement date at all.
    const Caso casos[] = {{"31/12/1900", QDate(1900, 12, 31)},
                          {"30/12/1899", QDate(1899, 12, 30)},
                          {"15/06/1900", QDate(1900, 6, 15)},
                          {"none", QDate()}};
    for (const Caso& c : casos) {
        TIncluiContasAReceber r;
        r.DataBaixa = c.data;
        preparar(r, "10");
        ASSERT_TRUE(r.Gravar()) << c.nome << r.Erro.toStdString();
        EXPECT_TRUE(scalar(QStringLiteral("select TI_DTABAIXA from CLITITULOS where TI_REGISTRO = %1").arg(r.Titulo))
                        .isNull())
            << c.nome;
        // With the date taken as empty, the title must also stay open; a settled title without a
        // date would contradict itself.
        EXPECT_EQ(scalar(QStringLiteral("select TI_BAIXADO from CLITITULOS where TI_REGISTRO = %1").arg(r.Titulo))
                      .toString(),
                  "N")
            << c.nome;

        // The payable service is held to the same rule with the same dates, so the two cannot
        // drift apart unnoticed.
        TIncluiContasApagar p;
        p.Fornecedor = 3;
        p.DataVencimento = QDate(2026, 4, 10);
        p.DataBaixa = c.data;
        p.ValorTitulo = dec("10");
        p.MontarTitulo();
        // Belongs to the line, so it may be set after MontarTitulo() as long as it comes before
        // IncluirItem().
        p.ValorTotal = dec("10");
        p.IncluirItem();
        ASSERT_TRUE(p.Gravar()) << c.nome << p.Erro.toStdString();
        EXPECT_TRUE(scalar(QStringLiteral("select TI_DTABAIXA from FORTITULOS where TI_REGISTRO = %1").arg(p.Titulo))
                        .isNull())
            << c.nome;
        EXPECT_EQ(scalar(QStringLiteral("select TI_GERADOAUTO from FORTITULOS where TI_REGISTRO = %1").arg(p.Titulo))
                      .toString(),
                  "N");
    }
}

TEST_F(TitleCreationServiceTest, ThePayableSplitSharesEachDocumentLineOverTheInstalments)
{
    TIncluiContasApagar p;
    p.Empresa = QStringLiteral("0001");
    p.Fornecedor = 3;
    p.DataVencimento = QDate(2026, 4, 10);
    p.TotalParcelas = 3;
    p.ValorTitulo = dec("33.33");
    p.Rateios = {{1, dec("50.00")}, {2, dec("50.00")}};
    p.ItensDocumento = {{1, 41}, {2, 42}};
    p.Ratear = true;
    p.MontarTitulo();
    p.Item = 1;
    p.ValorTotal = dec("33.33");
    p.IncluirItem();
    p.Item = 2;
    p.ValorTotal = dec("0");  // a line of no value gets 0 %
    p.IncluirItem();
    ASSERT_TRUE(p.Gravar()) << p.Erro.toStdString();

    db::DataSet r(QStringLiteral("select IT_REGISTRO, DE_REGISTRO, RCC_PERCRAT, RCC_VALOR, CECODEMP from "
                                 "RATEIOCENTROCUSTO where TI_REGISTRO = :t order by IT_REGISTRO, DE_REGISTRO"));
    r.setParam(QStringLiteral("t"), p.Titulo);
    r.open();
    // Each of the two title lines is split over both cost centres, which makes 2 x 2 = 4 rows. The
    // order by in the query lets them be compared one by one with the list below.
    ASSERT_EQ(r.recordCount(), 4);
    const struct {
        int item, centro;
        const char *percentual, *valor;
    } esperados[] = {{1, 41, "50.02", "16.67"}, {1, 42, "50.02", "16.67"}, {2, 41, "0", "16.67"}, {2, 42, "0", "16.67"}};
    for (const auto& e : esperados) {
        SCOPED_TRACE(r.recNo());
        EXPECT_EQ(r.value(QStringLiteral("IT_REGISTRO")).toInt(), e.item);
        EXPECT_EQ(r.value(QStringLiteral("DE_REGISTRO")).toInt(), e.centro);
        EXPECT_EQ(r.field(QStringLiteral("RCC_PERCRAT")).asDecimal(), dec(e.percentual));
        EXPECT_EQ(r.field(QStringLiteral("RCC_VALOR")).asDecimal(), dec(e.valor));
        EXPECT_EQ(r.value(QStringLiteral("CECODEMP")).toString(), "0001");
        // The data set is moved on by hand in step with the list of expected rows.
        r.next();
    }
}

// The split rows of a title take their keys together; with the generator
// behind keys already in use (a key restored from a copy, rows of another
// program), the next title's rows still get fresh keys, one after another.
TEST_F(TitleCreationServiceTest, TheSplitRowsNeverTakeAKeyInUse)
{
    // Saves one instalment with two lines over two cost centres, which makes four split rows, and
    // returns the title's key. It checks with EXPECT because a GoogleTest ASSERT can only be used
    // in a function that returns void.
    const auto gravar = [](int parcela) {
        TIncluiContasApagar p;
        p.Empresa = QStringLiteral("0001");
        p.Fornecedor = 3;
        p.DataVencimento = QDate(2026, 4, 10);
        p.Parcela = parcela;
        p.TotalParcelas = 2;
        p.ValorTitulo = dec("20.00");
        p.Rateios = {{1, dec("30.00")}, {2, dec("10.00")}};
        p.ItensDocumento = {{1, 41}, {2, 42}};
        p.Ratear = true;
        p.MontarTitulo();
        for (int item : {1, 2}) {
            p.Item = item;
            p.ValorTotal = dec("10.00");
            p.IncluirItem();
        }
        EXPECT_TRUE(p.Gravar()) << p.Erro.toStdString();
        return p.Titulo;
    };
    // The keys come back in ascending order, so first() and last() are the lowest and the highest.
    const auto chaves = [](int titulo) {
        db::DataSet r(QStringLiteral("select RCC_REGISTRO from RATEIOCENTROCUSTO where TI_REGISTRO = :t "
                                     "order by RCC_REGISTRO"));
        r.setParam(QStringLiteral("t"), titulo);
        r.open();
        QList<int> lidas;
        for (; !r.eof(); r.next())
            lidas << r.value(QStringLiteral("RCC_REGISTRO")).toInt();
        return lidas;
    };
    const QList<int> primeiras = chaves(gravar(1));
    ASSERT_EQ(primeiras.size(), 4);  // 2 lines x 2 cost centres
    // Four keys with a distance of 3 between the ends have no gap, so they were taken as one run.
    EXPECT_EQ(primeiras.last() - primeiras.first(), 3);
    // Puts the generator just behind the used keys. With keys 5 to 8 it is set to 3, so the next
    // value, 4, is free but the one after it, 5, is taken. Testing only the first key of the run
    // would not be enough.
    exec(QStringLiteral("set generator GEN_RATEIOCENTROCUSTO to %1").arg(primeiras.first() - 2));
    const QList<int> segundas = chaves(gravar(2));
    ASSERT_EQ(segundas.size(), 4);
    for (int k : segundas)
        EXPECT_FALSE(primeiras.contains(k)) << k;
}

TEST_F(TitleCreationServiceTest, OneBankMovementPerSettledTitleWhoseTypeAsksForOne)
{
    struct Caso {
        const char* nome;
        int tipo;
        int movimentos;
        bool pendente;
    };
    // Gives the number of movements each settlement type must produce and whether the movement
    // stays pending.
    const Caso casos[] = {{"type with movements", 11, 1, false},
                          {"type without", 12, 0, false},
                          {"pending credits", 13, 1, true}};
    for (const Caso& c : casos) {
        // The titles of earlier cases stay, but their movements are removed so that the count
        // belongs to this case alone.
        exec("DELETE FROM BANCOMOV");
        TIncluiContasAReceber s;
        s.DataBaixa = QDate(2026, 3, 5);
        s.ContaBaixa = 7;
        s.TipoBaixa = c.tipo;
        preparar(s, "80");
        ASSERT_TRUE(s.Gravar()) << c.nome << s.Erro.toStdString();
        EXPECT_EQ(contar("select count(*) from BANCOMOV"), c.movimentos) << c.nome;
        // A type that asks for no movement must also leave the title's link to one empty.
        if (c.movimentos == 0) {
            EXPECT_TRUE(scalar(QStringLiteral("select MB_REGISTRO from CLITITULOS where TI_REGISTRO = %1")
                                   .arg(s.Titulo))
                            .isNull());
            continue;
        }
        // Reaches the movement through the key stored on the title, so the test fails if the
        // movement exists but is not linked.
        db::DataSet m(QStringLiteral("select M.* from BANCOMOV M join CLITITULOS T on T.MB_REGISTRO = "
                                     "M.MB_REGISTRO where T.TI_REGISTRO = :t"));
        m.setParam(QStringLiteral("t"), s.Titulo);
        m.open();
        ASSERT_EQ(m.recordCount(), 1) << c.nome;
        // D marks money coming in; the payable test below expects C for money going out.
        EXPECT_EQ(m.value(QStringLiteral("MB_TIPO")).toString(), "D");
        EXPECT_EQ(m.value(QStringLiteral("MB_ORIGEM")).toString(), "B");
        EXPECT_EQ(m.value(QStringLiteral("CT_REGISTRO")).toInt(), 7);
        EXPECT_EQ(m.value(QStringLiteral("CECODEMP")).toString(), "0001");
        EXPECT_EQ(m.field(QStringLiteral("MB_VALOR")).asDecimal(), dec("80"));
        // A pending credit is recorded with its value but has no effective date and is marked N
        // until it takes effect.
        EXPECT_EQ(m.value(QStringLiteral("MB_DATAEFETIVA")).isNull(), c.pendente) << c.nome;
        EXPECT_EQ(m.value(QStringLiteral("MB_EFETIVADO")).toString(), c.pendente ? "N" : "S") << c.nome;
    }
}

TEST_F(TitleCreationServiceTest, APayableBornSettledRecordsMoneyOut)
{
    TIncluiContasApagar p;
    p.Empresa = QStringLiteral("0001");
    p.Fornecedor = 3;
    p.Conta = 7;
    p.Tipo = 11;
    p.Cheque = QStringLiteral("000123");
    p.DataVencimento = QDate(2026, 4, 10);
    // The settlement date alone makes Gravar() settle the payable, as it does for a receivable.
    p.DataBaixa = QDate(2026, 4, 1);
    p.ValorTitulo = dec("99.90");
    p.MontarTitulo();
    p.ValorTotal = dec("99.90");
    p.IncluirItem();
    ASSERT_TRUE(p.Gravar()) << p.Erro.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select TI_BAIXADO from FORTITULOS where TI_REGISTRO = %1").arg(p.Titulo))
                  .toString(),
              "S");
    EXPECT_EQ(scalar(QStringLiteral("select M.MB_TIPO from BANCOMOV M join FORTITULOS T on T.MB_REGISTRO = "
                                    "M.MB_REGISTRO where T.TI_REGISTRO = %1")
                         .arg(p.Titulo))
                  .toString(),
              "C");
    // Settling it again is refused by the database.
    EXPECT_FALSE(p.Baixar());
    // Erro holds a fixed heading, a line break and then the database's own message, so the
    // beginning and the reason are checked separately.
    EXPECT_TRUE(p.Erro.startsWith(QString::fromUtf8("Problemas na Baixa. Baixa não Efetuada\n")));
    EXPECT_TRUE(p.Erro.contains(QString::fromUtf8("já está baixado."))) << p.Erro.toStdString();
}

TEST_F(TitleCreationServiceTest, ProcessarBaixaRecordsTheMissingMovementOfATitleSavedSettled)
{
    // The row is settled but points to movement 999, which does not exist. A link that is merely
    // filled in must therefore not be taken as proof of a movement.
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, CT_REGISTRO, TI_DTAVENCIMENTO, "
         "TI_DTABAIXA, TI_VLRTITULO, TI_BAIXADO, MB_REGISTRO) VALUES (50, '0001', 1, 11, 7, '2026-04-10', "
         "'2026-04-11', 70, 'S', 999)");
    db::DataSet linha(QStringLiteral("select * from CLITITULOS where TI_REGISTRO = 50"));
    linha.open();
    TIncluiContasAReceber s;
    // The service has to be asked for the movement, and TituloMovimento names the title that will
    // receive its key.
    s.GeraMovimento = true;
    s.ValorTitulo = dec("70");
    s.DataVencimento = QDate(2026, 4, 10);
    s.DataBaixa = QDate(2026, 4, 11);
    s.Conta = 7;
    s.Tipo = 11;
    s.TituloMovimento = 50;
    ASSERT_TRUE(s.ProcessarBaixa(linha)) << s.Erro.toStdString();
    EXPECT_GT(s.MovimentoBancario, 0);
    // The title now points to the new movement in place of 999.
    EXPECT_EQ(scalar("select MB_REGISTRO from CLITITULOS where TI_REGISTRO = 50").toInt(), s.MovimentoBancario);
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 1);
    // The movement is dated on the settlement day, 11 April, and not on the due date of the 10th.
    EXPECT_EQ(scalar("select MB_DATALACTO from BANCOMOV").toDate(), QDate(2026, 4, 11));

    // Its movement now exists: nothing more is written.
    linha.refresh();
    // The open data set keeps the values it read, so it was refreshed first to hold the new
    // movement's key in place of 999.
    ASSERT_TRUE(s.ProcessarBaixa(linha));
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 1);
}

TEST_F(TitleCreationServiceTest, ProcessarBaixaSettlesAnOpenTitleWithASettlementDate)
{
    // An open title this time: the service gets a company and a settlement date but no value, so
    // the 45 checked below has to come from the title's row.
    titulo(60, "45");
    db::DataSet linha(QStringLiteral("select * from CLITITULOS where TI_REGISTRO = 60"));
    linha.open();
    TIncluiContasAReceber s;
    s.Empresa = QStringLiteral("0001");
    s.DataBaixa = QDate(2026, 4, 12);
    ASSERT_TRUE(s.ProcessarBaixa(linha)) << s.Erro.toStdString();
    EXPECT_EQ(scalar("select TI_BAIXADO from CLITITULOS where TI_REGISTRO = 60").toString(), "S");
    EXPECT_EQ(valor("select TI_VLRBAIXADO from CLITITULOS where TI_REGISTRO = 60"), dec("45"));
}

}  // namespace
}  // namespace kv::finance::receivables

namespace kv::finance::receivables {
namespace {

// Every write of the services runs inside a unit of work: the strict guard,
// which refuses a write on the main connection outside one, lets them all
// through.
TEST_F(TitleCreationServiceTest, EveryWriteRunsInsideAUnitOfWork)
{
    // Seeded before the guard turns strict, so the fixture's own writes are not subject to it.
    titulo(1, "100");
    db::UnitOfWork::GuardScope estrito(db::Guard::Strict);
    TIncluiContasAReceber s;
    s.DataBaixa = QDate(2026, 4, 1);
    s.ContaBaixa = 7;
    s.TipoBaixa = 11;
    preparar(s, "10");
    EXPECT_TRUE(s.Gravar()) << s.Erro.toStdString();
    s.TituloMovimento = s.Titulo;
    s.Conta = 7;
    // No unit is open at this point, so the movement call has to open its own when it is used
    // apart from Gravar().
    EXPECT_TRUE(s.GerarMovimentoBancario()) << s.Erro.toStdString();
    TIncluiContasApagar p;
    p.Fornecedor = 3;
    p.ValorTitulo = dec("5");
    p.MontarTitulo();
    p.IncluirItem();
    EXPECT_TRUE(p.Gravar()) << p.Erro.toStdString();
    // The seeded title and the one saved here; the payable goes to its own table.
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 2);
}

}  // namespace
}  // namespace kv::finance::receivables
