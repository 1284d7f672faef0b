// The merchandise invoices of a run, over invoices the program's own saves
// wrote: the outgoing invoice's save for sales, the incoming one's for
// purchases.

#include "../incoming/NotaEntradaFixture.h"
#include "../invoicing/NotaSaidaFixture.h"

#include "AuditoriaLancamentos.h"
#include "BaseContabil.h"
#include "TitulosGravados.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "accounting/Mercantil.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/LocalAccountingTables.h"
#include "finance/bank/BankMovementEntry.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/ImportacaoPedidoEntrada.h"
#include "support/QStringPrinting.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using accounting::EscolhasIntegracao;
using accounting::IntegracaoContabil;
using accounting::RegistroTexto;
using accounting::ResultadoIntegracao;

// A text run of the merchandise item alone over March or September.
struct RodadaMercantil {
    // Holds both the text file and the on-line accounting base. QTemporaryDir deletes it on
    // destruction, so nothing a run writes reaches the next test.
    QTemporaryDir dados;
    // Kept after rodar returns, because the tests read registrosTexto and Notas from the run
    // itself and not from its result. The next rodar replaces it, so those lists must be checked
    // before running again.
    std::unique_ptr<IntegracaoContabil> run;

    // Loads the settings before overriding the data folder and company, then saves them, so that
    // the overrides sit on top of what was loaded and are also in the stored copy.
    void preparar()
    {
        LerConfiguracoes();
        configuracaoGlobal().dados = dados.path();
        configuracaoGlobal().codigo = "0001";
        GravarConfiguracoes();
        IntegracaoContabil::restaurarRotinas();
    }
    // Must run while the temporary folder still exists, hence from TearDown and not from a
    // destructor: the local tables are closed before the folder under them is deleted.
    void encerrar()
    {
        IntegracaoContabil::restaurarRotinas();
        LocalAccountingTables::instance().fecharTodas();
    }
    QString arquivo() const { return QDir(dados.path()).filePath("Integracao.Txt"); }
    // Runs the period from day 01 to day 30 of `mes`, given as month/year: "09/2024" becomes
    // 01/09/2024 to 30/09/2024. In March day 31 therefore falls outside the period. Preparar is
    // expected to return nothing, which means the choices were accepted, before Executar does the
    // work.
    ResultadoIntegracao rodar(int modo, const char* mes, const QStringList& empresas = {"0001"},
                              const char* tipo = "Korvane", bool mercantil = true)
    {
        run = std::make_unique<IntegracaoContabil>();
        EscolhasIntegracao e;
        e.dataInicial = QStringLiteral("01/%1").arg(QLatin1String(mes));
        e.dataFinal = QStringLiteral("30/%1").arg(QLatin1String(mes));
        e.empresas = empresas;
        e.modo = modo;
        e.tipo = QLatin1String(tipo);
        // These three items are on by default, as the run of every item below relies on, so they
        // have to be switched off for the log and records to hold invoices alone.
        e.baixaFornecedor = e.baixaCliente = e.bancoMov = false;
        e.mercantil = mercantil;
        e.caminhoTexto = arquivo();
        EXPECT_FALSE(run->Preparar(e));
        return run->Executar();
    }
};

// Builds an expected record with the same writer the run uses. Comparisons against it therefore
// check which records come out, with what accounts, text and amounts; the exact characters of each
// layout are checked by the golden files in compararLayouts.
QString registro(int dia, int mes, const char* debito, const char* credito, const QString& historico,
                 const char* valor, int layout = accounting::TextoLayout1)
{
    RegistroTexto r;
    r.dia = dia;
    r.mes = mes;
    r.contaDebito = QLatin1String(debito);
    r.contaCredito = QLatin1String(credito);
    r.historicoDebito1 = historico;
    // Layout 3 is expected with the history on the debit side only; the other layouts carry it on
    // both sides.
    if (layout != accounting::TextoLayout3)
        r.historicoCredito1 = historico;
    r.valor = dec(valor);
    return *accounting::GravarRegistroTexto(layout, r);
}

// The log line expected for one refused component: the invoice number, the component's history and
// the reason. The reason goes through fromUtf8 because it has accented letters, while the other
// two are plain ASCII.
QString linhaConferencia(const char* nota, const char* historico, const char* mensagem)
{
    return "| " + PadC("D", 3) + " | " + PadC(QLatin1String(nota), 4) + "| " + PadR(QLatin1String(historico), 14) +
           " | " + PadR(QString::fromUtf8(mensagem), 97) + "|";
}

// The heading line of a log section. Both headings are written even when their section has no
// invoices, so a run in which nothing was refused logs exactly these two lines.
QString linhaSecao(const char* nome)
{
    return "| " + PadC("---", 3) + " | " + " --- | " + PadR(QLatin1String(nome), 15) + " | " + PadR(QString(), 97) +
           "|";
}

// Layouts 1 to 3 of both types and the worksheet of the month against the
// golden files `prefixo`...; nothing is refused.
void compararLayouts(RodadaMercantil& rodada, const char* prefixo, const char* mes)
{
    // The first callback makes a fresh run for each layout and type and reports whether the file
    // was written; the second supplies the worksheet's lines from a run in worksheet mode. Both
    // read the same saved invoices.
    accounting::fixture::CompararLayouts(
        QLatin1String(prefixo), rodada.arquivo(),
        [&](int modo, const char* tipo) {
            const ResultadoIntegracao r = rodada.rodar(modo, mes, {"0001"}, tipo);
            // Anything beyond the two headings would be a refused component, and a refusal holds
            // the file back.
            EXPECT_EQ(r.log, (QStringList{linhaSecao("Vendas"), linhaSecao("Compras")}));
            return r.arquivoGravado;
        },
        [&] { return rodada.rodar(accounting::PlanilhaContabil, mes).linhasPlanilha; });
}

// Nature 1 (5102) with an account pair and a history for each of the twelve
// sales components: debit 1nn, credit 2nn.
class MercantilVendasTest : public NotaSaidaTest {
protected:
    // The base set-up comes first because the update below changes a row, nature 1, that has to be
    // there already.
    void SetUp() override
    {
        NotaSaidaTest::SetUp();
        rodada.preparar();
        QStringList sets;
        int n = 1;
        // The position in this list gives the account numbers, and the list follows the order in
        // which a run writes the components. Moving a name changes the accounts the tests expect:
        // IRRF is eighth, so it gets 108 and 208.
        for (const char* c : {"VLROPER", "ICMS", "IPI", "ICMSRET", "ISS", "PIS", "COFINS", "IRRF", "FRETE", "SEGURO",
                              "DESCONTO", "OUTRASDESP"}) {
            // Each arg call replaces all occurrences of one marker, the name first and then the
            // number padded to two digits. For FRETE, the ninth, this gives FRETEDEB = '109',
            // FRETECRED = '209', FRETEHIS = 'HIST FRETE'.
            sets << QStringLiteral("%1DEB = '1%2', %1CRED = '2%2', %1HIS = 'HIST %1'")
                        .arg(QLatin1String(c))
                        .arg(n, 2, 10, QLatin1Char('0'));
            ++n;
        }
        exec("update NATUREZAOPE set " + sets.join(", ") + " where NO_REGISTRO = 1");
    }
    void TearDown() override
    {
        rodada.encerrar();
        NotaSaidaTest::TearDown();
    }
    // A saved invoice of one goods item carrying the given item amounts.
    void notaSalva(int numero, const QDate& emissao, const QList<std::pair<const char*, const char*>>& valores,
                   const char* seguro = nullptr)
    {
        novaNota();
        h().setValue("NF_NUMERO", numero);
        // The afternoon hour matters: an invoice issued on 30 September at 15:30 must still fall
        // in a period ending on 30/09, which a comparison with midnight of that day would miss.
        h().setValue("NF_DTAEMISSAO", QDateTime(emissao, QTime(15, 30)));
        // Insurance is set on the invoice header, unlike the other amounts, which belong to the
        // item.
        if (seguro)
            h().setValue("NF_VLRSEGURO", dec(seguro));
        // The item starts with a total of 100 and an ICMS of 18, and the given amounts override
        // these. An invoice saved with no amounts therefore still gives two records, and a test
        // that wants only the first must set ICMS to 0.
        adicionarItem({}, [&](db::DataSet& it) {
            for (const auto& [campo, valor] : valores)
                it.setValue(QLatin1String(campo), dec(valor));
        });
        gravar();
    }

    RodadaMercantil rodada;
};

TEST_F(MercantilVendasTest, EveryComponentAboveZeroIsOneRecordInTheirOrder)
{
    // Ten item amounts, the item's own total of 100 and the header's insurance of 6.5 make up the
    // twelve components.
    notaSalva(4321, QDate(2024, 9, 30),
              {{"IT_VLRICMS", "18"}, {"IT_VLRIPI", "5"}, {"IT_VLRRETIDA", "3"}, {"IT_VLRISS", "2"},
               {"IT_VLRPIS", "1.65"}, {"IT_VLRCOFINS", "7.6"}, {"IT_VLRIRRF", "1.5"}, {"IT_VLRFRETE", "12"},
               {"IT_VLRDESCONTO", "4"}, {"IT_VLROUTRASDESP", "0.99"}},
              "6.5");
    const ResultadoIntegracao r = rodada.rodar(accounting::TextoLayout1, "09/2024");
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    // The order is part of the check, since the two lists are compared element by element. Each
    // value differs, so a component sent to another's accounts would show.
    const QStringList esperado{
        registro(30, 9, "101", "201", "HIST VLROPER", "100"),   registro(30, 9, "102", "202", "HIST ICMS", "18"),
        registro(30, 9, "103", "203", "HIST IPI", "5"),         registro(30, 9, "104", "204", "HIST ICMSRET", "3"),
        registro(30, 9, "105", "205", "HIST ISS", "2"),         registro(30, 9, "106", "206", "HIST PIS", "1.65"),
        registro(30, 9, "107", "207", "HIST COFINS", "7.6"),    registro(30, 9, "108", "208", "HIST IRRF", "1.5"),
        registro(30, 9, "109", "209", "HIST FRETE", "12"),      registro(30, 9, "110", "210", "HIST SEGURO", "6.5"),
        registro(30, 9, "111", "211", "HIST DESCONTO", "4"),    registro(30, 9, "112", "212", "HIST OUTRASDESP", "0.99")};
    EXPECT_EQ(rodada.run->registrosTexto, esperado);
    EXPECT_EQ(r.log, (QStringList{linhaSecao("Vendas"), linhaSecao("Compras")}));
    EXPECT_TRUE(r.arquivoGravado);
}

// Two invoices of the month, the later one first: each component above
// zero a record in its order, in every layout and the worksheet.
TEST_F(MercantilVendasTest, TextLayoutsAndWorksheetOfTheMonthsSales)
{
    notaSalva(4321, QDate(2024, 9, 30),
              {{"IT_VLRICMS", "18"}, {"IT_VLRIPI", "5"}, {"IT_VLRFRETE", "12"}, {"IT_VLRDESCONTO", "4"}}, "6.5");
    // The negative COFINS must leave no record and no log line, as compararLayouts accepts only
    // the two headings.
    notaSalva(98765, QDate(2024, 9, 15), {{"IT_VLRICMS", "1.8"}, {"IT_VLRPIS", "0.65"}, {"IT_VLRCOFINS", "-3"}});
    compararLayouts(rodada, "mercantil_vendas_", "09/2024");
}

TEST_F(MercantilVendasTest, RefusedComponentsAreLoggedAndHoldTheFileBackWhileTheRestGoOn)
{
    // One account of spaces and one null: both have to count as blank, the first on the credit
    // side of ICMS and the second on the debit side of IPI.
    exec("update NATUREZAOPE set ICMSCRED = '   ', IPIDEB = null where NO_REGISTRO = 1");
    // PIS negative and COFINS zero give nothing at all.
    notaSalva(77, QDate(2024, 9, 10),
              {{"IT_VLRICMS", "18"}, {"IT_VLRIPI", "5"}, {"IT_VLRPIS", "-1"}, {"IT_VLRCOFINS", "0"}});
    const ResultadoIntegracao r = rodada.rodar(accounting::TextoLayout1, "09/2024");
    // The accepted component stays in the run's list even though the file is not written, so a
    // refusal stops neither the components after it nor the purchases section.
    EXPECT_EQ(rodada.run->registrosTexto, QStringList{registro(10, 9, "101", "201", "HIST VLROPER", "100")});
    EXPECT_EQ(r.log, (QStringList{linhaSecao("Vendas"),
                                  linhaConferencia("77", "HIST ICMS", "Conta Crédito está em branco."),
                                  linhaConferencia("77", "HIST IPI", "Conta Débito está em branco."),
                                  linhaSecao("Compras")}));
    // A single refused component is enough to hold back the whole text file, so that no partial
    // file is left on disk.
    EXPECT_FALSE(r.arquivoGravado);
    EXPECT_FALSE(QFile::exists(rodada.arquivo()));
}

TEST_F(MercantilVendasTest, TwoCompaniesInvoicesOfOneNumberAndDayAreOneEntryAndThePeriodTakesTheWholeLastDay)
{
    notaSalva(10, QDate(2024, 9, 30), {});
    exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0002', 'FILIAL', 1)");
    configuracaoEmpresa().CECODEMP = QStringLiteral("0002");
    // The data module is made anew after the current company changes, so that the second invoice
    // 10 is entered under 0002.
    dm = std::make_unique<invoicing::TdmNotaSaida>();
    notaSalva(10, QDate(2024, 9, 30), {});
    notaSalva(11, QDate(2024, 10, 1), {});  // next month
    // Makes sure both invoices are really stored; otherwise the sums below could not show that two
    // rows were joined.
    ASSERT_EQ(scalar("select count(*) from NOTASAIDA where NF_NUMERO = 10").toInt(), 2);

    rodada.rodar(accounting::TextoLayout1, "09/2024", {"0001", "0002"});
    // Invoices that share number and day are added across the chosen companies: 100 + 100 = 200
    // and 18 + 18 = 36. Invoice 11, issued on 1 October, adds nothing.
    EXPECT_EQ(rodada.run->registrosTexto, (QStringList{registro(30, 9, "101", "201", "HIST VLROPER", "200"),
                                                       registro(30, 9, "102", "202", "HIST ICMS", "36")}));
    // With only 0002 chosen the same entry falls back to 100 and 18, so the sum follows the
    // company list and not the number alone.
    rodada.rodar(accounting::TextoLayout1, "09/2024", {"0002"});
    EXPECT_EQ(rodada.run->registrosTexto, (QStringList{registro(30, 9, "101", "201", "HIST VLROPER", "100"),
                                                       registro(30, 9, "102", "202", "HIST ICMS", "18")}));
}

TEST_F(MercantilVendasTest, TheWorksheetListsEachEntryAndAnUncheckedItemReadsNothing)
{
    notaSalva(5, QDate(2024, 9, 3), {{"IT_VLRICMS", "18"}});
    const ResultadoIntegracao p = rodada.rodar(accounting::PlanilhaContabil, "09/2024");
    // The history is passed twice, once for each side of the entry. A component yields its own
    // group of worksheet lines, appended in component order.
    QStringList esperado = accounting::PlanilhaContabilDetalhe(3, 9, "101", "201", QString(), "MV", "HIST VLROPER",
                                                               "HIST VLROPER", dec("100"));
    esperado << accounting::PlanilhaContabilDetalhe(3, 9, "102", "202", QString(), "MV", "HIST ICMS", "HIST ICMS",
                                                    dec("18"));
    EXPECT_EQ(p.linhasPlanilha, esperado);

    // With the invoices off as well, the run has no item left. Even the section headings are
    // missing from the log, unlike a run that looks for invoices and finds none.
    const ResultadoIntegracao nada =
        rodada.rodar(accounting::TextoLayout1, "09/2024", {"0001"}, "Korvane", /*mercantil=*/false);
    EXPECT_TRUE(rodada.run->Notas.linhas.isEmpty());
    EXPECT_TRUE(nada.log.isEmpty());
    EXPECT_TRUE(rodada.run->registrosTexto.isEmpty());
}

// Fills in the choices by hand because rodar turns settlements and bank movements off. The five
// kinds of entry get distinct days, so the days alone show the order in which the items were
// written.
TEST_F(MercantilVendasTest, ATextRunOfEveryItemWritesProvisionsThenSettlementsMovementsAndInvoices)
{
    // Setting ICMS to 0 removes the item's usual 18, leaving this invoice a single record.
    notaSalva(8, QDate(2024, 9, 25), {{"IT_VLRICMS", "0"}});
    exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_CTDEB, DS_CTCRE) "
         "values (10, '0001', 1, 1, '00100', '00101')");
    exec("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_CTDEB, RE_CTCRE) "
         "values (20, '0001', 2, 1, '00200', '00201')");
    exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_CTCTB, BC_CODIGO) values (1, '0001', 12, '00050', "
         "341)");
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, PL_CTA) values (1, '0001', '00300')");
    // The title by the title writer, issued on 2 and settled on 20 September;
    // the movement by the movement entry.
    accounting::fixture::TituloGravado t;
    t.registro = 1;
    t.parte = 1;
    // The title refers to the bank account by its key, 1, whereas the movement below names the
    // same account by its code, 12.
    t.conta = 1;
    t.emissao = QDate(2024, 9, 2);
    t.baixa = QDate(2024, 9, 20);
    t.linhas = {accounting::fixture::Linha(10, "40")};
    accounting::fixture::GravarTitulo(true, t);
    finance::bank::BankMovementEntry::Lancamento mv;
    mv.contaCodigo = "12";
    mv.lancamento = mv.efetiva = QDate(2024, 9, 21);
    mv.valor = dec("15");
    mv.credito = true;
    mv.historico = "TARIFA";
    mv.receita = 20;
    finance::bank::BankMovementEntry::gravar(mv);
    rodada.run = std::make_unique<IntegracaoContabil>();
    EscolhasIntegracao e;
    e.dataInicial = "01/09/2024";
    e.dataFinal = "30/09/2024";
    e.empresas = {"0001"};
    e.modo = accounting::TextoLayout1;
    e.tipo = "Korvane";
    // Settlements and movements are not mentioned because they are on by default; provisions and
    // invoices have to be asked for.
    e.provisaoFornecedor = e.provisaoCliente = e.mercantil = true;
    e.caminhoTexto = rodada.arquivo();
    ASSERT_FALSE(rodada.run->Preparar(e));
    const ResultadoIntegracao r = rodada.run->Executar();
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    QStringList dias;
    // A layout 1 record begins with day and month, as in "20/09", so its first five characters
    // identify the entry.
    for (const QString& reg : rodada.run->registrosTexto)
        dias << reg.left(5);
    // The provision (supplier, bank), its settlement, the movement, the invoice.
    EXPECT_EQ(dias, QStringList({"02/09", "02/09", "20/09", "20/09", "21/09", "25/09"}));
    EXPECT_TRUE(r.arquivoGravado);
    QFile f(rodada.arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Six line ends for six records: the file has one line for each record and no heading or
    // closing line.
    EXPECT_EQ(QString::fromLatin1(f.readAll()).count(QLatin1Char('\n')), 6);
}

// Posts the same two invoices through three runs that differ only in the identifier: an empty one,
// a new one, and the new one again in lower case. Only the second may write, so the rows read back
// after each run show whether it did.
TEST_F(MercantilVendasTest, OnLineEachInvoiceIsABatchOfItsOwnUnderTheRunsIdentifier)
{
    EXPECT_EQ(IntegracaoContabil().RotinaDoItem(accounting::ItemIntegracao::Mercantil), "IntegrarMercantil");
    QList<accounting::fixture::ContaPlano> plano = {{"10000", "1", ""}, {"11000", "2", ""}, {"11100", "3", ""}, {"11101", "4", ""}};
    // 103 is here although IPI must fail: with its debit account valid, the refusal can come only
    // from the credit side.
    static const char* const contas[] = {"101", "102", "201", "202", "103"};
    for (const char* c : contas)
        plano.append({"11101", "5", c});
    plano.append({"19999", "4", "203"});  // of another grade
    // Month and year are held in one integer, here in step with the September 2024 period. It is
    // set before the accounting base is prepared.
    configuracaoGlobal().mesAno = 92024;
    accounting::fixture::PrepararBaseContabil("0001", plano);
    notaSalva(5, QDate(2024, 9, 3), {{"IT_VLRICMS", "18"}});
    notaSalva(6, QDate(2024, 9, 4), {{"IT_VLRICMS", "2"}, {"IT_VLRIPI", "1"}});
    auto online = [&](const char* identificador) {
        rodada.run = std::make_unique<IntegracaoContabil>();
        EscolhasIntegracao e;
        e.dataInicial = "01/09/2024";
        e.dataFinal = "30/09/2024";
        e.empresas = {"0001"};
        e.destino = "0001";
        e.nomeDestino = " Matriz Ltda";
        e.modo = accounting::OnLine;
        e.baixaFornecedor = e.baixaCliente = e.bancoMov = false;
        e.mercantil = true;
        e.identificador = QLatin1String(identificador);
        e.caminhoDados = rodada.dados.path();
        EXPECT_FALSE(rodada.run->Preparar(e));
        return rodada.run->Executar();
    };
    const QString ano = QDir(rodada.dados.path()).filePath("Contabil/2024");
    // Reads the posted rows back from the base as text: debit, credit, amount, batch, history
    // code, identifier and the multiple flag. Reading afresh at each call lets the test compare
    // the base before and after a run.
    auto linhas = [&] {
        QStringList out;
        for (const accounting::fixture::LinhaLancada& l : accounting::fixture::LerLancamentos(ano, "0001"))
            out << QStringList{l.debito, l.credito, l.valor.toString(2), l.lote, l.codigoHistorico, l.identificador,
                               l.multiplo ? "T" : "F"}
                       .join('|');
        return out;
    };
    // value(0) returns an empty string when the log is empty, so a missing message fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(online("").log.value(0),
              linhaConferencia("----", "", "Identificador não informado."));
    EXPECT_TRUE(linhas().isEmpty());

    const ResultadoIntegracao r = online("NF0924");
    // The IPI's credit account is of another grade: that component is refused.
    EXPECT_EQ(r.log, (QStringList{linhaSecao("Vendas"), linhaConferencia("6", "HIST IPI", "Conta Crédito inválida."),
                                  linhaSecao("Compras")}));
    // Each invoice has its own batch number, and the history code carries the invoice number.
    // Invoice 6 keeps its first two components although its IPI was refused: on line, a refusal
    // drops only that component, while in a text run it holds back the file.
    EXPECT_EQ(linhas(), QStringList({"101|201|100.00|0000001|5|NF0924|T", "102|202|18.00|0000001|5|NF0924|T",
                                     "101|201|100.00|0000002|6|NF0924|T", "102|202|2.00|0000002|6|NF0924|T"}));
    accounting::fixture::AuditarLancamentos(ano, "0001");

    // The identifier matches the one already posted despite the different case, while the log
    // repeats it as typed.
    EXPECT_EQ(online("nf0924").log.value(0),
              linhaConferencia("----", "nf0924", "Identificador já integrado no período."));
    // Still the four rows of the second run, so the repeated identifier posted nothing.
    EXPECT_EQ(linhas().size(), 4);
}

// The incoming invoice of the order's ten screws and a typed screw, saved by
// the incoming save; the supplier carries both account columns.
class MercantilComprasTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        rodada.preparar();
        // The two columns hold different accounts, so the credit side of a record shows which one
        // the integration type selected.
        exec("update FORNECEDORES set PL_CTA = '00300', FO_CONTACOMPLETA = '2.1.1.01' where CFCODIGO = 3");
    }
    void TearDown() override
    {
        rodada.encerrar();
        NotaEntradaTest::TearDown();
    }
    // Saves invoice 45 with two items, the first on account 00410 and the second on the account
    // given, which may be empty. It returns void because ASSERT macros need that; a failed one
    // leaves only this function, not the calling test.
    void notaSalva(const char* contaSegundo)
    {
        dm().Abrir(0);
        db::DataSet& n = dm().cdsNotaEntrada;
        n.setValue(QStringLiteral("NF_NUMERO"), 45);
        // Entry and issue fall on different days so that the records can show which one dates
        // them; the tests expect the 9th, the day of issue.
        n.setValue(QStringLiteral("NF_DTAENTRADA"), QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
        n.setValue(QStringLiteral("NF_DTAEMISSAO"), QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
        estado.cabecalho.operacao = QStringLiteral("2");
        estado.cabecalho.natureza = QStringLiteral("1102");
        estado.cabecalho.fornecedor = QStringLiteral("3");
        estado.cabecalho.formaPagto = QStringLiteral("1");
        // The supplier has to be resolved and the order loaded before its marked items can be
        // imported.
        ASSERT_TRUE(incoming::SairFornecedor(dm(), estado.cabecalho).ok());
        ASSERT_TRUE(incoming::CarregarPedido(dm(), 40));
        ASSERT_EQ(incoming::ImportarItensMarcados(dm(), estado.itensAprovados), 1);
        db::DataSet& it = dm().cdsItenNota;
        ASSERT_TRUE(it.locate(QStringLiteral("IT_NUMERO"), 1));
        // Only the imported item gets an ICMS amount, so of the two items it alone produces a
        // second record.
        it.edit();
        it.setValue(QStringLiteral("CTACONTABIL"), QStringLiteral("00410"));
        it.setValue(QStringLiteral("IT_VLRICMS"), dec("12"));
        it.post();
        // `it` refers to the dataset and not to a row, so after this call the same name writes to
        // the new item.
        dm().NovoItem();
        it.setValue(QStringLiteral("PR_REGISTRO"), 1);
        it.setValue(QStringLiteral("PR_TIPO"), QStringLiteral("P"));
        it.setValue(QStringLiteral("IT_QUANTIDADE"), dec("1"));
        it.setValue(QStringLiteral("IT_VLRUNITARIO"), dec("5"));
        for (const char* c : {"IT_VLRSUBTOTAL", "IT_VLRTOTAL", "IT_VLRBASEICMS"})
            it.setValue(QLatin1String(c), dec("5"));
        it.setValue(QStringLiteral("CTACONTABIL"), QLatin1String(contaSegundo));
        it.post();
        incoming::InteracaoGravacaoEntrada i;
        // Answers no to the inventory question, so the save can go on without a user.
        i.solucionarInventario = [] { return false; };
        const auto r = incoming::GravarNotaEntrada(dm(), estado, i);
        ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    }

    incoming::EstadoNotaEntrada estado;
    RodadaMercantil rodada;
};

// Shows that purchases take the debit account from the item and the credit account from the
// supplier: PL_CTA for the default type, FO_CONTACOMPLETA for "Outros". The invoice has two
// accounts, so it gives two operation values, 100 and 5, instead of one of 105.
TEST_F(MercantilComprasTest, EachItemAccountIsARowOfItsOwnAgainstTheSupplierOfEitherType)
{
    notaSalva("00420");
    ASSERT_EQ(contar("select count(*) from NOTAENTRADAITENS"), 2);
    rodada.rodar(accounting::TextoLayout1, "03/2024");
    EXPECT_EQ(rodada.run->registrosTexto,
              (QStringList{registro(9, 3, "00410", "00300", "Valor Da Operacao", "100"),
                           registro(9, 3, "00410", "00300", "Valor Icms", "12"),
                           registro(9, 3, "00420", "00300", "Valor Da Operacao", "5")}));
    rodada.rodar(accounting::TextoLayout3, "03/2024", {"0001"}, "Outros");
    EXPECT_EQ(rodada.run->registrosTexto,
              (QStringList{registro(9, 3, "00410", "2.1.1.01", "Valor Da Operacao", "100", accounting::TextoLayout3),
                           registro(9, 3, "00410", "2.1.1.01", "Valor Icms", "12", accounting::TextoLayout3),
                           registro(9, 3, "00420", "2.1.1.01", "Valor Da Operacao", "5", accounting::TextoLayout3)}));
}

// The invoice's two item accounts against the supplier's account of each
// type, in every layout and the worksheet.
TEST_F(MercantilComprasTest, TextLayoutsAndWorksheetOfTheMonthsPurchases)
{
    notaSalva("00420");
    compararLayouts(rodada, "mercantil_compras_", "03/2024");
}

TEST_F(MercantilComprasTest, ASelectionThatFailsIsNamedInTheLogHeaderAndHoldsTheFileBack)
{
    notaSalva("00420");
    // Dropping a column the selection needs makes the query itself fail, which is a different path
    // from a refused component.
    exec("alter table NOTAENTRADAITENS drop CENTROCUSTO");
    const ResultadoIntegracao r = rodada.rodar(accounting::TextoLayout1, "03/2024");
    // Sales and purchases share one failure entry. It is reported in falhas with its message,
    // while the log stays empty, without even the section headings.
    ASSERT_EQ(r.falhas.size(), 1);
    EXPECT_EQ(r.falhas[0].first, "Vendas/Compras");
    EXPECT_FALSE(r.falhas[0].second.isEmpty());
    // Neither the sales nor the purchases are written.
    EXPECT_TRUE(rodada.run->registrosTexto.isEmpty());
    EXPECT_TRUE(r.log.isEmpty());
    EXPECT_FALSE(r.arquivoGravado);
}

TEST_F(MercantilComprasTest, AnItemWithoutAccountIsRefusedAndOneAccountSumsItsItems)
{
    // The second item has an empty account, so its value of 5 is refused while the first item's
    // records stay.
    notaSalva("");
    const ResultadoIntegracao r = rodada.rodar(accounting::TextoLayout1, "03/2024");
    EXPECT_EQ(rodada.run->registrosTexto, (QStringList{registro(9, 3, "00410", "00300", "Valor Da Operacao", "100"),
                                                       registro(9, 3, "00410", "00300", "Valor Icms", "12")}));
    EXPECT_TRUE(r.log.contains(linhaConferencia("45", "Valor Da Operacao", "Conta Débito está em branco.")));
    EXPECT_FALSE(r.arquivoGravado);

    // Puts both items on one account; their operation values then merge into 100 + 5 = 105, and
    // ICMS stays 12 because only the first item has any.
    exec("update NOTAENTRADAITENS set CTACONTABIL = '00410'");
    rodada.rodar(accounting::TextoLayout1, "03/2024");
    EXPECT_EQ(rodada.run->registrosTexto, (QStringList{registro(9, 3, "00410", "00300", "Valor Da Operacao", "105"),
                                                       registro(9, 3, "00410", "00300", "Valor Icms", "12")}));
}

}  // namespace
}  // namespace kv::test
