// Saving, cancelling and deleting the classic incoming invoice on the real
// engine: the checks, the instalment dialog before anything is written, one
// unit of work for serial links, items, header, titles, purchase prices and
// stock, and the delete's clean-up.

#include "NotaEntradaFixture.h"
#include "common/ConfiguracaoEmpresa.h"
#include "incoming/GravacaoNotaEntradaClassica.h"
#include "incoming/PedidoNotaEntradaClassica.h"
#include "incoming/SeriesEntrada.h"
#include "incoming/TDmNotaEntradaClassica.h"
#include "support/DecimalText.h"
#include "support/LoggedUserSession.h"
#include "support/QStringPrinting.h"

#include <QDateTime>

namespace kv::test {
namespace {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;
using incoming::EstadoNotaClassica;
using incoming::InteracaoNotaClassica;
using incoming::ItemNotaClassica;
using incoming::TDmNotaEntradaClassica;

// Drives the data module the way the form does: a draft is typed into dm, estado holds the values
// kept outside the data set, and a callback takes the place of the instalment dialog. The tests
// then read the stored rows back with SQL instead of trusting the module's own state.
class ClassicInvoiceSaveTest : public NotaEntradaTest {
public:
    using NotaEntradaTest::exec;

protected:
    // Runs after the base fixture's set-up, whose rows it builds on, and refills the fields of
    // estado that most cases alter. One test below also calls it by hand to start over between its
    // cases.
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        // The value 2 makes the company integrate purchases with the payables; the test without a
        // dialog uses 3 to switch that off. Integration also needs an operation that allows it.
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPRASFIN"), QStringLiteral("2"));
        // Decimal places for entry prices, matching the 3 passed to CalcularSubtotalItem in
        // item(): 10.0062 is stored and priced as 10.006.
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_CASASENTRADA"), 3);
        // An operation that updates purchase prices and does not integrate.
        exec(
            "insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, OE_INTEGRA, OS_REGISTRO, "
            "NO_REGISTRO, OE_ALTERA_VALOR_COMPRA) values (4, '0001', '3', 'COMPRA PRECO', 'N', 1, 5, 'S')");
        // Code and key differ on purpose: the user types 5, and the header must store 9.
        exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) values (9, 5, 'RAPIDO')");
        // The motor is under serial control and has a price of 99, so an unwanted price update
        // shows up. The screw, product 1, starts with no purchase price at all.
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_TIPO, PR_CONTROLESERIE, "
             "PR_VLRCOMPRA) "
             "values (2, '000002', 'MOTOR', 'P', 'S', 99)");
        // This nature exists but is not accepted for an entry, which separates the "inválida"
        // check from the "não encontrada" one, tested with the absent code 1999.
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (6, '5102', 'VENDA')");
        estado.formaPagto = QStringLiteral("1");
        estado.natureza = QStringLiteral("1102");
        // Issue and entry lie one day apart so that tests can tell which date was used: titles
        // count from the issue, the last purchase date follows the entry.
        estado.emissao = QDate(2024, 3, 9);
        estado.entrada = QDate(2024, 3, 10);
        estado.documentoParte = QStringLiteral("11222333000144");
    }

    // Starts a draft with one line of the screw: 2 × 10.006 = 20.012 and 2.00 of IPI, plus freight
    // of 5. Operation 2 integrates without updating prices, 3 does not integrate, and 4 updates
    // prices without integrating. No total is typed here; the save has to produce it.
    void novaNota(int operacao = 2)
    {
        dm.Incluir({});
        db::DataSet& n = dm.QuNfEntrada;
        n.setValue(QStringLiteral("NF_NUMERO"), 45);
        n.setValue(QStringLiteral("CFCODIGO"), 3);
        n.setValue(QStringLiteral("OE_REGISTRO"), operacao);
        n.setValue(QStringLiteral("NF_VLRFRETE"), dec("5"));
        item(1, "000001", "2", "10.0062");
    }
    // Adds one line to the draft. The number is taken from the module first, then the subtotal is
    // computed before the IPI that depends on it, and the row is posted last so that the save sees
    // it.
    void item(int produto, const char* codigo, const char* quantidade, const char* unitario)
    {
        ItemNotaClassica i;
        i.numero = dm.NovoItem();
        i.produto = produto;
        i.codigo = QLatin1String(codigo);
        i.quantidade = dec(quantidade);
        i.valorUnitario = dec(unitario);
        i.rtIpi = QStringLiteral("001");
        i.aliquotaIpi = dec("10");
        incoming::CalcularSubtotalItem(i, 3);
        incoming::CalcularIpiItem(i);
        escreverItemClassico(dm.QuNfItens, i);
        dm.QuNfItens.post();
    }
    // Builds the callback used as the instalment dialog. It records the request and the row counts
    // at that moment in the fixture, then returns the proposed plan unchanged with the wanted
    // answer. It captures this, so it must not outlive the fixture.
    InteracaoNotaClassica interacao(bool confirmar)
    {
        InteracaoNotaClassica i;
        i.parcelas = [this,
                      confirmar](const InstalmentDialogRequest& p) -> std::optional<InstalmentDialogResult> {
            ++dialogos;
            pedido = p;
            // Nothing of the invoice is written while the dialog is open.
            notasNoDialogo = contar("select count(*) from NOTAENTRADA");
            titulosNoDialogo = contar("select count(*) from FORTITULOS");
            InstalmentDialogResult r;
            r.confirmado = confirmar;
            r.plano = p.plano;
            return r;
        };
        return i;
    }
    incoming::ResultadoNotaClassica gravar(bool confirmar = true)
    {
        return incoming::GravarNotaEntradaClassica(dm, estado, interacao(confirmar));
    }
    // Loads a stored invoice and returns the key the module really holds, so callers can compare
    // it with the one they asked for.
    int abrir(int nota)
    {
        dm.CarregarNota(nota);
        return dm.registroNota();
    }

public:
    // Public, like exec and estado, because the check cases below reach them through a
    // ClassicInvoiceSaveTest reference from inside a derived test class, where protected access
    // through the base type is not allowed.
    TDmNotaEntradaClassica dm;
    EstadoNotaClassica estado;

protected:
    InstalmentDialogRequest pedido;
    int dialogos = 0;
    // Starts at -1 so that a dialog that did not open cannot pass for one that found 0 rows.
    int notasNoDialogo = -1;
    int titulosNoDialogo = -1;
};

TEST_F(ClassicInvoiceSaveTest, ANewIntegratingInvoiceShowsTheDialogFirstThenStoresEverythingTogether)
{
    novaNota();
    item(2, "000002", "1", "50");
    // The mark ties serial rows to this draft until the save gives them an invoice; until then
    // their invoice key is 0.
    const int marca = dm.marcaSeries();
    ASSERT_GT(marca, 0);
    // One row for the one motor on the invoice, stored as pending and with its number left as
    // proposed.
    incoming::GravarSeriesEntrada(marca, incoming::SeriesParaDigitar(2, marca, 1));
    // The entry takes the time of the save: a minute may turn while it runs.
    const QTime antes = QTime::currentTime();
    const auto r = gravar();
    const QTime depois = QTime::currentTime();
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    const int nota = r.registro;
    ASSERT_GT(nota, 0);
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(notasNoDialogo, 0);
    EXPECT_EQ(titulosNoDialogo, 0);
    EXPECT_EQ(pedido.documentoParte, "11222333000144");
    // The typed number 45 is padded with zeros to nine digits for the titles.
    EXPECT_EQ(pedido.plano.NumeroDocumento, "000000045");
    const QString daNota = QStringLiteral(" where NF_REGISTRO = %1").arg(nota);
    // 2 × 10.006 + 50 = 70.012, IPI 10 % of each: 2.00 + 5.00; freight 5.
    EXPECT_EQ(soma("select NF_VLRTOTALNF from NOTAENTRADA" + daNota), dec("82.012"));
    EXPECT_EQ(soma("select NF_VLRIPI from NOTAENTRADA" + daNota), dec("7"));
    // Five fields in one comparison: not cancelled N, entry N, company 0001, series 1, kind NF. In
    // SQL a null in a concatenation makes the whole result null, so a field left unset fails the
    // test too.
    EXPECT_EQ(
        scalar("select NF_CANCELADA || NF_ENTRADA || CECODEMP || NF_SERIE || NF_ESPECIE from NOTAENTRADA" +
               daNota)
            .toString(),
        "NN00011NF");
    const int minuto =
        scalar("select extract(hour from NF_DTAENTRADA) * 60 + extract(minute from NF_DTAENTRADA) "
               "from NOTAENTRADA" +
               daNota)
            .toInt();
    EXPECT_GE(minuto, antes.hour() * 60 + antes.minute());
    EXPECT_LE(minuto, depois.hour() * 60 + depois.minute());
    // Both lines must be flagged as having gone into stock, the serial-controlled motor included.
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS" + daNota + " and IT_ESTOQUE = 'S'"), 2);
    EXPECT_EQ(contar("select count(*) from TABLOG where NOME_TABELA = 'NOTAENTRADA' and TB_CODIGO = '45'"),
              1);
    EXPECT_EQ(contar("select count(*) from FORTITULOS" + daNota), 3);
    // The header keeps 82.012, but titles are in cents and must add up to 82.01. Three equal
    // shares cannot do that, since 3 × 27.33 = 81.99 and 3 × 27.34 = 82.02, so the instalments
    // have to differ by a cent.
    EXPECT_EQ(soma("select sum(TI_VLRTITULO) from FORTITULOS" + daNota), dec("82.01"));
    // The serial typed for the motor is the invoice's now.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from CONTROLESERIE where NF_REGISTRO_ENTRADA = %1 and "
                                    "CS_MARCA_ENTRADA is null and NF_REGISTRO_SAIDA is null")
                         .arg(nota)),
              1);
    // The older stock model took both items in.
    EXPECT_EQ(contar("select count(*) from SALDOESTOQUE where NF_ENTRADA = " + QString::number(nota)), 2);
    // The operation does not update prices.
    EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 2"), dec("99"));
    // The form is empty again.
    EXPECT_EQ(dm.registroNota(), 0);
    EXPECT_FALSE(dm.emEdicao());
}

// An instalment the user marked in the dialog is settled as the invoice
// writes it, on its due date, when the user may settle payables.
TEST_F(ClassicInvoiceSaveTest, AMarkedInstalmentIsSettledAsItIsWritten)
{
    LoggedUserSession sessao(users::kSuperUsuario);
    novaNota();
    InteracaoNotaClassica i = interacao(true);
    // Wraps the confirming callback so that its plan comes back with the second instalment marked;
    // the result below must show S for that one and N for its neighbours.
    i.parcelas = segundaMarcada(i.parcelas);
    const auto r = incoming::GravarNotaEntradaClassica(dm, estado, i);
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    EXPECT_EQ(parcelasBaixadas(QStringLiteral("NF_REGISTRO = %1").arg(r.registro)),
              QStringLiteral("1:N 2:S 3:N"));
}

TEST_F(ClassicInvoiceSaveTest, ACancelledDialogStoresNothingAndTheSecondSaveKeepsTheKey)
{
    novaNota();
    const auto primeira = gravar(false);
    EXPECT_FALSE(primeira.gravada);
    // An empty error tells the user's own cancel apart from a refused or failed save, which
    // carries a text.
    EXPECT_TRUE(primeira.erro.isEmpty());
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 0);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from SALDOESTOQUE"), 0);
    // The draft must stay a new invoice after the cancel, or the next save would treat it as an
    // edit of a row that does not exist.
    ASSERT_TRUE(dm.nova());
    const int chave = dm.registroNota();
    ASSERT_GT(chave, 0);
    const auto segunda = gravar(true);
    ASSERT_TRUE(segunda.gravada) << segunda.erro.toStdString();
    // The key is already reserved when the dialog is cancelled. The second save reuses it, and the
    // counts below show one item and three titles, not a doubled set.
    EXPECT_EQ(segunda.registro, chave);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS where NF_REGISTRO = " + QString::number(chave)),
              1);
    EXPECT_EQ(contar("select count(*) from FORTITULOS where NF_REGISTRO = " + QString::number(chave)), 3);
}

TEST_F(ClassicInvoiceSaveTest, NoDialogUnlessBothTheCompanyAndTheOperationIntegrate)
{
    // Each case switches off one side: first the company with an integrating operation, then the
    // operation under an integrating company.
    struct Caso {
        const char* comprasFin;
        int operacao;
    } casos[] = {{"3", 2}, {"2", 3}};
    for (const Caso& c : casos) {
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPRASFIN"), QLatin1String(c.comprasFin));
        // Both cases run on the same fixture and database, so the counter is reset here, while the
        // invoices add up to the 2 checked at the end.
        dialogos = 0;
        novaNota(c.operacao);
        const auto r = gravar();
        ASSERT_TRUE(r.gravada) << r.erro.toStdString();
        EXPECT_EQ(dialogos, 0) << c.comprasFin << c.operacao;
        EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    }
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 2);
}

TEST_F(ClassicInvoiceSaveTest, AnEditReplacesOnlyTheOpenTitlesAndItsOwnStockPostings)
{
    novaNota();
    const int nota = gravar().registro;
    ASSERT_GT(nota, 0);
    // Settles one of the three titles, which leaves two open for the edit to replace.
    pagarPrimeiraParcela(QStringLiteral("NF_REGISTRO = %1").arg(nota));
    ASSERT_EQ(abrir(nota), nota);
    dm.Editar();
    // Loading must bring the last item number along, so that the line added next becomes number 2
    // and does not collide with the stored one.
    EXPECT_EQ(dm.UltimoItem, 1);
    item(1, "000001", "1", "20");
    const auto r = gravar();
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    const QString daNota = QStringLiteral(" where NF_REGISTRO = %1").arg(nota);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 1);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS" + daNota), 2);
    EXPECT_EQ(contar("select count(*) from FORTITULOS" + daNota + " and TI_BAIXADO = 'S'"), 1);
    // The two open titles are gone and a full plan of three has come in their place. Together with
    // the settled one the invoice now has four.
    EXPECT_EQ(contar("select count(*) from FORTITULOS" + daNota + " and TI_BAIXADO <> 'S'"), 3);
    // Taken back once, posted again: the balance is the two items' three units.
    EXPECT_EQ(soma("select sum(SE_QTDE) from SALDOESTOQUE where NF_ENTRADA = " + QString::number(nota)),
              dec("3"));
}

TEST_F(ClassicInvoiceSaveTest, WithoutAPaymentTermOneInstalmentFallsOnTheTypedDate)
{
    // With no payment term, the save reads the condition field as a date in day/month/year form
    // and plans a single instalment on it.
    estado.formaPagto.clear();
    novaNota();
    dm.QuNfEntrada.setValue(QStringLiteral("NF_CONDICAO"), QStringLiteral("20/04/2024"));
    const auto r = gravar();
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    // The plan handed to the dialog already has the one instalment, so it is fixed before the user
    // confirms.
    ASSERT_EQ(pedido.plano.parcelas.size(), 1);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 1);
    EXPECT_EQ(scalar("select cast(TI_DTAVENCIMENTO as date) from FORTITULOS").toDate(), QDate(2024, 4, 20));
}

TEST_F(ClassicInvoiceSaveTest, PurchasePricesFollowTheEntryPlacesThenCents)
{
    novaNota(4);
    const auto r = gravar();
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    // 10.0062 to three places is 10.006, then to cents 10.01.
    EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1"), dec("10.01"));
    // This is the typed entry date; the issue date is a day earlier.
    EXPECT_EQ(scalar("select cast(PR_DTAULTIMACOMPRA as date) from PRODUTOS where PR_REGISTRO = 1").toDate(),
              QDate(2024, 3, 10));
}

TEST_F(ClassicInvoiceSaveTest, EachCheckStopsTheSaveWithItsTextAndWritesNothing)
{
    // An empty legenda means that the caption is not compared. foco names the field the form
    // should put the cursor in, and preparar spoils exactly one thing in an otherwise valid draft.
    struct Caso {
        const char* texto;
        const char* legenda;
        const char* foco;
        std::function<void(ClassicInvoiceSaveTest&)> preparar;
    } casos[] = {
        {"Fornecedor não encontrado.", "KvMarlo", "CFCODIGO",
         [](ClassicInvoiceSaveTest& t) { t.dm.QuNfEntrada.setValue(QStringLiteral("CFCODIGO"), 77); }},
        {"Cliente não encontrado.", "KvMarlo", "CFCODIGO",
         [](ClassicInvoiceSaveTest& t) {
             // Code 3 exists as a supplier; with type C it is looked up among the clients instead
             // and is not found.
             t.dm.QuNfEntrada.setValue(QStringLiteral("NF_TIPO_CLI_FOR"), "C");
         }},
        {"Forma de Pagamento não encontrado.", "Supervisor", "FO_REGISTRO",
         [](ClassicInvoiceSaveTest& t) { t.estado.formaPagto = QStringLiteral("99"); }},
        {"É necessário informar a data de pagamento.", "", "NF_CONDICAO",
         [](ClassicInvoiceSaveTest& t) {
             t.estado.formaPagto.clear();
             // The 31st of February is no date, so without a payment term it counts as a missing
             // one.
             t.dm.QuNfEntrada.setValue(QStringLiteral("NF_CONDICAO"), QStringLiteral("31/02/2024"));
         }},
        {"Natureza de operação não encontrada.", "Supervisor", "NO_REGISTRO",
         [](ClassicInvoiceSaveTest& t) { t.estado.natureza = QStringLiteral("1999"); }},
        {"Natureza de Operação inválida.", "KvMarlo", "NO_REGISTRO",
         [](ClassicInvoiceSaveTest& t) { t.estado.natureza = QStringLiteral("5102"); }},
        {"Data de Emissão Inválida.", "KvMarlo", "NF_DTAEMISSAO",
         [](ClassicInvoiceSaveTest& t) { t.estado.emissao = QDate(1990, 1, 1); }},
        {"Data de Entrada Inválida.", "KvMarlo", "NF_DTAENTRADA",
         [](ClassicInvoiceSaveTest& t) { t.estado.entrada = QDate(1990, 1, 1); }},
        {"Não é possível efetuar está operação, mês já está fechado.", "KvMarlo", "NF_DTAEMISSAO",
         [](ClassicInvoiceSaveTest& t) {
             // Closing the stock alone is enough to block March 2024, the month of both typed
             // dates; the financial side stays open with N.
             t.exec("insert into FECHAMENTO_MENSAL (FM_REGISTRO, MES, ANO, FINANCEIRO, ESTOQUE) "
                    "values (1, 3, 2024, 'N', 'S')");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // Each later case gets a fresh database and estado, since a spoiled value or the closed
        // month would otherwise leak into the next one. The first case uses the set-up the
        // framework has already done.
        if (&c != &casos[0]) {
            TearDown();
            SetUp();
        }
        // Operation 4 updates purchase prices, which gives the price checks at the end something
        // to catch: a save that went through would set the screw to 10.01. The draft must exist
        // before preparar changes it.
        novaNota(4);
        c.preparar(*this);
        const auto r = gravar();
        EXPECT_FALSE(r.gravada);
        EXPECT_EQ(r.erro, QString::fromUtf8(c.texto));
        if (*c.legenda)
            EXPECT_EQ(r.legenda, QLatin1String(c.legenda));
        EXPECT_EQ(r.foco, QLatin1String(c.foco));
        // The draft stays open for correction after a refusal.
        EXPECT_TRUE(dm.emEdicao());
        EXPECT_EQ(dialogos, 0);
        EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 0);
        // A stop comes before any purchase price is touched.
        EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 2"), dec("99"));
        EXPECT_TRUE(scalar("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1").isNull());
    }
}

TEST_F(ClassicInvoiceSaveTest, AnUnknownCarrierFailsTheStoreAndLeavesNeitherTitlesNorPrices)
{
    // Operation 2 integrates already; with price updates switched on as well, the failing save has
    // both titles and prices to undo.
    exec("update OPENTRADA set OE_ALTERA_VALOR_COMPRA = 'S' where OE_REGISTRO = 2");
    novaNota();
    estado.transportadora = QStringLiteral("77");
    const auto r = gravar();
    EXPECT_FALSE(r.gravada);
    EXPECT_TRUE(r.erro.startsWith(QStringLiteral("Não foi possível Gravar este registro no momento.")))
        << r.erro.toStdString();
    // The unknown carrier is not caught by the checks ahead of the dialog; it fails later, while
    // storing, so the dialog has been shown once.
    EXPECT_EQ(dialogos, 1);
    // The log is in the list too: a failed save leaves no trace of itself there.
    for (const char* tabela : {"NOTAENTRADA", "NOTAENTRADAITENS", "FORTITULOS", "SALDOESTOQUE", "TABLOG"})
        EXPECT_EQ(contar(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))), 0) << tabela;
    EXPECT_TRUE(scalar("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1").isNull());
    // The typed invoice is still there to mend and save again.
    EXPECT_TRUE(dm.emEdicao());
    estado.transportadora = QStringLiteral("5");
    // Same module and same draft, with just the carrier corrected. Code 5 must now be stored as
    // key 9.
    const auto again = gravar();
    ASSERT_TRUE(again.gravada) << again.erro.toStdString();
    EXPECT_EQ(scalar("select TR_REGISTRO from NOTAENTRADA").toInt(), 9);
}

TEST_F(ClassicInvoiceSaveTest, DeleteKeepsOrTakesTheTitlesAndRestoresTheLastStandingPrice)
{
    // An earlier entry of the screw at 7.50 stays when this invoice goes.
    novaNota(4);
    dm.QuNfItens.first();
    dm.QuNfItens.edit();
    // Written straight into the row, past item(): the unit value is what the price is taken from,
    // both at the save and when a later invoice is deleted.
    dm.QuNfItens.setValue(QStringLiteral("IT_VLRUNITARIO"), dec("7.5"));
    dm.QuNfItens.post();
    ASSERT_TRUE(gravar().gravada);
    novaNota();
    const int nota = gravar().registro;
    ASSERT_GT(nota, 0);
    exec(QStringLiteral("insert into CONTROLESERIE (CECODEMP, PR_REGISTRO, CS_SERIE, NF_REGISTRO_ENTRADA, "
                        "CS_STATUS) values ('0001', 2, 'X1', %1, 'A')")
             .arg(nota));
    // Operation 2 left the price at the 7.50 of the first invoice. It is set to 10.01 by hand so
    // that the 7.5 expected after the delete proves a restore, and not just an unchanged value.
    exec("update PRODUTOS set PR_VLRCOMPRA = 10.01 where PR_REGISTRO = 1");

    // Refusing the instalments' delete keeps them.
    ASSERT_EQ(abrir(nota), nota);
    // The second argument is the user's answer about the instalments: false deletes the invoice
    // and leaves its titles, true asks for both.
    const auto r = incoming::ExcluirNotaEntradaClassica(dm, false);
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    const QString daNota = QStringLiteral(" where NF_REGISTRO = %1").arg(nota);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA" + daNota), 0);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS" + daNota), 0);
    EXPECT_EQ(contar("select count(*) from FORTITULOS" + daNota), 3);
    // The serial taken in by this invoice goes with it.
    EXPECT_EQ(contar("select count(*) from CONTROLESERIE"), 0);
    // Whatever rows the invoice leaves in the stock table must cancel out, so the sum is checked
    // and not the row count.
    EXPECT_EQ(soma("select sum(SE_QTDE) from SALDOESTOQUE where NF_ENTRADA = " + QString::number(nota)),
              dec("0"));
    EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1"), dec("7.5"));
}

TEST_F(ClassicInvoiceSaveTest, ASettledTitleRefusesTheDeleteOfTheTitlesAndAnEntrylessPriceStays)
{
    novaNota();
    const int nota = gravar().registro;
    pagarPrimeiraParcela(QStringLiteral("NF_REGISTRO = %1").arg(nota));
    exec("update PRODUTOS set PR_VLRCOMPRA = 10.01 where PR_REGISTRO = 1");
    ASSERT_EQ(abrir(nota), nota);
    // Asking for the titles as well is refused as a whole while one is settled: the invoice and
    // all three titles stay, as the counts below confirm.
    const auto recusada = incoming::ExcluirNotaEntradaClassica(dm, true);
    EXPECT_FALSE(recusada.gravada);
    EXPECT_TRUE(recusada.erro.startsWith(QStringLiteral("Existem títulos baixados.")))
        << recusada.erro.toStdString();
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 1);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 3);

    // Undoing the payment removes the obstacle. The invoice is then loaded again and the same
    // request goes through.
    cancelarPagamentos(QStringLiteral("NF_REGISTRO = %1").arg(nota));
    ASSERT_EQ(abrir(nota), nota);
    const auto r = incoming::ExcluirNotaEntradaClassica(dm, true);
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from NOTAENTRADA"), 0);
    // The only entry of the screw is gone: its price stays as it was.
    EXPECT_EQ(soma("select PR_VLRCOMPRA from PRODUTOS where PR_REGISTRO = 1"), dec("10.01"));
}

TEST_F(ClassicInvoiceSaveTest, PendingSerialsOfTwoInvoicesNeverMixAndACancelRemovesOnlyItsOwn)
{
    // A second module plays another clerk with a draft open on the same database.
    TDmNotaEntradaClassica outra;
    outra.Incluir({});
    const int marcaOutra = outra.marcaSeries();
    incoming::GravarSeriesEntrada(marcaOutra, incoming::SeriesParaDigitar(2, marcaOutra, 2));

    novaNota();
    item(2, "000002", "3", "50");
    const int marca = dm.marcaSeries();
    ASSERT_NE(marca, marcaOutra);
    // Three blank rows to match the quantity of 3 on the motor's line; just the first gets a
    // number.
    std::vector<incoming::SerieEntrada> linhas = incoming::SeriesParaDigitar(2, marca, 3);
    ASSERT_EQ(linhas.size(), 3u);
    linhas[0].serie = QStringLiteral("A1");
    incoming::GravarSeriesEntrada(marca, linhas);
    // The dialog opened again lists this invoice's three rows, not the other's.
    EXPECT_EQ(incoming::SeriesParaDigitar(2, marca, 0).size(), 3u);
    const int nota = gravar().registro;
    ASSERT_GT(nota, 0);
    EXPECT_EQ(
        contar(QStringLiteral("select count(*) from CONTROLESERIE where NF_REGISTRO_ENTRADA = %1").arg(nota)),
        3);
    // Blank numbers are linked like the typed one.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from CONTROLESERIE where NF_REGISTRO_ENTRADA = %1 and "
                                    "coalesce(CS_SERIE, '') = ''")
                         .arg(nota)),
              2);
    // Key 0 means pending: the other draft's two rows were not swept up by this save.
    EXPECT_EQ(contar("select count(*) from CONTROLESERIE where NF_REGISTRO_ENTRADA = 0"), 2);

    // The other clerk cancels: only his rows go.
    incoming::CancelarNotaEntradaClassica(outra);
    EXPECT_EQ(contar("select count(*) from CONTROLESERIE"), 3);

    // An edit's new serial is linked by its save; a cancelled edit removes only
    // what it made.
    ASSERT_EQ(abrir(nota), nota);
    dm.Editar();
    incoming::GravarSeriesEntrada(dm.marcaSeries(), incoming::SeriesParaDigitar(2, dm.marcaSeries(), 1));
    incoming::CancelarNotaEntradaClassica(dm);
    EXPECT_EQ(contar("select count(*) from CONTROLESERIE"), 3);
    ASSERT_EQ(abrir(nota), nota);
    dm.Editar();
    // The same step as in the edit just cancelled, but now saved: the three linked serials plus
    // the new one make 4.
    incoming::GravarSeriesEntrada(dm.marcaSeries(), incoming::SeriesParaDigitar(2, dm.marcaSeries(), 1));
    ASSERT_TRUE(gravar().gravada);
    EXPECT_EQ(
        contar(QStringLiteral("select count(*) from CONTROLESERIE where NF_REGISTRO_ENTRADA = %1").arg(nota)),
        4);
}

TEST_F(ClassicInvoiceSaveTest, AnOrderBroughtTwiceAppendsItsItemsOnceAndItsDiscount)
{
    // The order with key 40 is the one the user knows as number 12. Its item is worth 100, so a
    // discount of 2.5 % and one of 2.5 come to the same amount.
    exec("update ORDCOMPRA set OC_ALQDESCONTO = 2.5, OC_VLRDESCONTO = 2.5, DE_REGISTRO = 4 where OC_REGISTRO "
         "= 40");
    dm.Incluir({});
    auto p = incoming::TrazerPedidoClassico(dm, QStringLiteral("12"));
    ASSERT_TRUE(p.encontrado);
    ASSERT_EQ(p.acrescentados.size(), 1u);
    EXPECT_EQ(p.acrescentados[0].codigo, "000001");
    // The order's item number is kept on the invoice line; it is stored as IT_NITEMORDEM when the
    // invoice is saved.
    EXPECT_EQ(p.acrescentados[0].itemOrdem, 1);
    EXPECT_EQ(p.acrescentados[0].subtotal, dec("100"));
    p = incoming::TrazerPedidoClassico(dm, QStringLiteral("12"));
    // The second call still finds the order but reports no added lines, and the data set keeps its
    // one row.
    EXPECT_TRUE(p.acrescentados.empty());
    EXPECT_EQ(dm.QuNfItens.recordCount(), 1);
    db::DataSet& n = dm.QuNfEntrada;
    EXPECT_EQ(n.value(QStringLiteral("OC_REGISTRO")).toInt(), 40);
    EXPECT_EQ(n.value(QStringLiteral("CFCODIGO")).toInt(), 3);
    EXPECT_EQ(n.value(QStringLiteral("DE_REGISTRO")).toInt(), 4);
    EXPECT_EQ(n.field(QStringLiteral("NF_DESCONTO")).asDecimal(), dec("2.5"));
    // No such order, or a number that is not one: no discount, nothing added.
    for (const char* numero : {"99", "1x"}) {
        p = incoming::TrazerPedidoClassico(dm, QLatin1String(numero));
        EXPECT_FALSE(p.encontrado) << numero;
        EXPECT_EQ(n.field(QStringLiteral("NF_DESCONTO")).asDecimal(), dec("0")) << numero;
    }
    EXPECT_EQ(dm.QuNfItens.recordCount(), 1);
    // Saved, the order's item is the invoice's.
    n.setValue(QStringLiteral("NF_NUMERO"), 46);
    // Operation 3 does not integrate, so this save needs neither dialog nor titles.
    n.setValue(QStringLiteral("OE_REGISTRO"), 3);
    const auto r = gravar();
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    EXPECT_EQ(contar("select count(*) from NOTAENTRADAITENS where IT_NITEMORDEM = 1 and PR_REGISTRO = 1"), 1);
}

TEST(ClassicInvoiceSerialCountTest, UnitsRoundHalfToEvenAndTheTextFollowsTheCount)
{
    // A serial needs a whole unit, so quantities are rounded, but unlike the money values with
    // ties to the even number: 2.5 gives 2 and 3.5 gives 4. Negative quantities give no rows.
    struct Caso {
        const char* quantidade;
        int linhas;
    } casos[] = {{"3", 3}, {"1", 1}, {"2.5", 2}, {"3.5", 4}, {"0", 0}, {"-2", 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(incoming::QuantidadeSeries(dec(c.quantidade)), c.linhas) << c.quantidade;
    EXPECT_EQ(incoming::PromptSeries(1), "Insira o número de série:");
    EXPECT_EQ(incoming::PromptSeries(3), "Insira os números de série:");
}

// The titles fall due from the issue date (09/03/2024) by the term's days to
// the first instalment, then every FO_INTERVALODIAS (30) days.
TEST_F(ClassicInvoiceSaveTest, TheTitlesFallDueFromTheIssueDate)
{
    const struct {
        int ttDias;
        const char* esperados;
    } casos[] = {
        {0, "09/03 08/04 08/05"},   // 09/03 + 0; + 30 = 08/04; + 30 = 08/05
        {10, "19/03 18/04 18/05"},  // 09/03 + 10 = 19/03; + 30 = 18/04; + 30 = 18/05
        {30, "08/04 08/05 07/06"},  // 09/03 + 30 = 08/04; + 30 = 08/05; + 30 = 07/06
    };
    for (const auto& c : casos) {
        // All three cases change the same payment term and leave their invoices behind, which is
        // why the query below is limited to the invoice just saved.
        exec(QStringLiteral("update FORMAPAGTO set FO_TTDIAS = %1 where FO_REGISTRO = 1").arg(c.ttDias));
        novaNota();
        const auto r = gravar();
        ASSERT_TRUE(r.gravada) << r.erro.toStdString();
        // The derived table puts the dates in instalment order before list() joins them into one
        // text, so a wrong date and a wrong order both show in a single comparison.
        EXPECT_EQ(scalar(QStringLiteral(
                             "select list(V, ' ') from (select lpad(extract(day from TI_DTAVENCIMENTO), 2, "
                             "'0') || '/' || lpad(extract(month from TI_DTAVENCIMENTO), 2, '0') V from "
                             "FORTITULOS where NF_REGISTRO = %1 order by TI_PARCELA)")
                             .arg(r.registro))
                      .toString(),
                  c.esperados)
            << "FO_TTDIAS " << c.ttDias;
    }
}

// The stock takes the items' cost: 10 @ 10,00 received on an empty stock
// is an average of 100,00 / 10 = 10,0000.
TEST_F(ClassicInvoiceSaveTest, TheStockPostingCarriesTheItemsCost)
{
    // Built by hand because novaNota() would add its own line and freight, and the average is to
    // come from this one item.
    dm.Incluir({});
    db::DataSet& n = dm.QuNfEntrada;
    n.setValue(QStringLiteral("NF_NUMERO"), 46);
    n.setValue(QStringLiteral("CFCODIGO"), 3);
    n.setValue(QStringLiteral("OE_REGISTRO"), 3);
    // The line also carries 10 % IPI, which is 10.00 here. An expected average of 10.0000, and not
    // 110 / 10 = 11, shows that the tax stays out of the cost.
    item(1, "000001", "10", "10");
    const auto r = gravar();
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    // Takes the latest movement by date, with the key breaking ties, and compares balance and
    // average as text, so the four decimal places are checked too.
    EXPECT_EQ(
        scalar("select first 1 cast(EM_SALDO as varchar(20)) || ' @ ' || cast(EM_CUSTO_MEDIO as varchar(20)) "
               "from ESTOQUE_MOVIMENTO_DETALHE where PR_REGISTRO = 1 order by EM_DATA desc, EM_ID desc")
            .toString(),
        "10.0000 @ 10.0000");
}

}  // namespace
}  // namespace kv::test
