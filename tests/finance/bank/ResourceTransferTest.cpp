/*
 * Runs a transfer between two branches against a test database and reads the written rows back
 * with SQL. SetUp adds the client, revenue and expense that transferencia() looks up to build a
 * valid request, and processar turns that request into a payable and a receivable. The refusal
 * tests start from the same request, spoil a field, the user's rights or the schema, then check
 * both the exception and that no rows remain.
 */
#include "finance/bank/ResourceTransfer.h"
#include "ChequeFixture.h"
#include "db/DatabaseError.h"
#include "support/LoggedUserSession.h"

namespace kv::finance::bank {
namespace {

using RT = ResourceTransfer;

// The tests also use account 7 (code 70), type 3 and supplier 1, which SetUp below does not
// insert, so the base SetUp has to provide them.
class ResourceTransferTest : public test::ChequeFixture {
protected:
    void SetUp() override
    {
        ChequeFixture::SetUp();
        // The look-up of "9" matches the padded '00009', and its caption is CL_FANTASIA, FILIAL,
        // not the longer CL_RAZAO.
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_FANTASIA) VALUES (9, "
             "'0001', "
             "'00009', 'FILIAL LTDA', 'FILIAL')");
        // Codes 12 and 5 are what "12.5" finds. Registro 4 differs from the expense's 6, so a
        // mix-up of the two would show in the item lines.
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (4, '0001', "
             "12, 5, "
             "'TRANSFERENCIA RECEBIDA')");
        exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (6, '0001', 3, "
             "1, "
             "'TRANSFERENCIA ENVIADA')");
    }
    // Needs the rows of SetUp, because the look-up results are dereferenced at once. It builds a
    // fresh copy per call, so a test may change its own freely.
    RT::Transferencia transferencia()
    {
        RT::Transferencia t;
        t.data = {2026, 3, 20};
        t.documento = "TRF-01";
        t.conta = 7;
        t.tipo = 3;
        t.valor = Decimal::fromString("2500.75");
        t.filialOrigem = "0001";
        // Both the registro and the code are carried over: the receivable's item ends up with 4 in
        // RE_REGISTRO and 012005 in IT_RECEITA.
        const auto r = RT::receita("12.5");
        t.receita = r->registro;
        t.receitaCodigo = r->codigo;
        t.receitaDescricao = r->legenda;
        t.cliente = RT::cliente("9")->registro;
        t.observacaoOrigem = {"ENVIO A FILIAL", "MARCO"};
        t.filialDestino = "0002";
        const auto d = RT::despesa("3.1");
        t.despesa = d->registro;
        t.despesaCodigo = d->codigo;
        t.despesaDescricao = d->legenda;
        t.fornecedor = RT::fornecedor("1")->registro;
        // One note against two for the origin, so the unused note columns are covered as well.
        t.observacaoDestino = {"RECEBIDO DA MATRIZ"};
        return t;
    }
    // The text lands right after "from", so callers may add a WHERE clause to the table name.
    int linhas(const char* tabela) { return scalar(QString("select count(*) from %1").arg(tabela)).toInt(); }
};

// The field lookups: codes padded, captions, and what each refuses.
TEST_F(ResourceTransferTest, TheFieldsLookTheirCodesUp)
{
    // The typed 1 is padded to four digits before the search; an empty or unknown branch gives an
    // empty result.
    EXPECT_EQ(RT::filial("1")->codigo, "0001");
    EXPECT_EQ(RT::filial("1")->legenda, "MATRIZ LTDA");
    EXPECT_FALSE(RT::filial(""));
    EXPECT_FALSE(RT::filial("9"));
    // Registro 0 is a valid answer, so whether an account was found must be read from the result
    // itself, not from the number.
    const auto carteira = RT::conta("0");
    ASSERT_TRUE(carteira);
    EXPECT_EQ(carteira->registro, 0);
    EXPECT_EQ(carteira->legenda, "0 - Carteira");
    // 70 is the code the user types and 7 the registro that titles store.
    const auto setenta = RT::conta("70");
    ASSERT_TRUE(setenta);
    EXPECT_EQ(setenta->registro, 7);
    EXPECT_EQ(setenta->legenda, "Agencia : 1234-5    \nConta   : 98765-4\nBANCO UM\n");
    EXPECT_FALSE(RT::conta("71"));
    EXPECT_EQ(RT::tipo("3")->codigo, "0003");
    EXPECT_EQ(RT::tipo("3")->legenda, "CHEQUE");
    EXPECT_FALSE(RT::tipo("4"));

    struct Caso {
        const char* digitado;
        const char* codigo;
    };
    // Both sides of the dot are padded to three digits, 12.5 giving 012 and 005. A side that is
    // not a number counts as zero as a whole: 1a becomes 000, not 001.
    for (const Caso& c :
         {Caso{"12.5", "012.005"}, Caso{"", "000.000"}, Caso{"1a.2", "000.002"}, Caso{"003.001", "003.001"}})
        EXPECT_EQ(RT::codigoNormalizado(c.digitado), c.codigo) << c.digitado;
    EXPECT_EQ(RT::receita("12.5")->legenda, "TRANSFERENCIA RECEBIDA");
    EXPECT_FALSE(RT::receita(""));  // 000.000
    // 3.1 is the code of the expense, which the revenue look-up must not find.
    EXPECT_FALSE(RT::receita("3.1"));
    EXPECT_EQ(RT::despesa("3.1")->registro, 6);
    EXPECT_EQ(RT::cliente("9")->codigo, "00009");
    EXPECT_EQ(RT::cliente("9")->legenda, "FILIAL");
    EXPECT_FALSE(RT::cliente(""));
    EXPECT_EQ(RT::fornecedor("1")->legenda, "PAPELARIA");
    EXPECT_FALSE(RT::fornecedor("2"));
}

// A transfer writes the settled payable of the destination with its line and
// the settled receivable of the origin with its line; a second one writes a
// second pair.
TEST_F(ResourceTransferTest, ATransferWritesBothSettledTitlesWithTheirLines)
{
    const RT::Resultado r = RT::processar(transferencia());
    // Joining the columns lets one comparison cover the row. The payable belongs to destination
    // 0002 and supplier 1, and all three dates are the transfer's. The tail "||NSN" is an empty
    // second note, which coalesce would show as "-" if it were null, then not pending, settled,
    // not generated automatically.
    EXPECT_EQ(
        scalar(QString("select CECODEMP || '|' || CFCODIGO || '|' || cast(TI_DTAEMISSAO as date) || '|' || "
                       "cast(TI_DTAVENCIMENTO as date) || '|' || cast(TI_DTABAIXA as date) || '|' || "
                       "TI_DUPLICATA || '|' || TI_PARCELA || '/' || TI_PARCELATOTAL || '|' || TP_REGISTRO || "
                       "'|' || CT_REGISTRO || '|' || cast(TI_VLRBAIXADO as numeric(18,2)) || '|' || "
                       "cast(TI_VLRTOTAL as numeric(18,2)) || '|' || cast(TI_VLRTITULO as numeric(18,2)) || "
                       "'|' || TI_OBSERVACAO1 || '|' || coalesce(TI_OBSERVACAO2, '-') || '|' || "
                       "TI_PENDENTE || TI_BAIXADO || TI_GERADOAUTO from FORTITULOS where TI_REGISTRO = %1")
                   .arg(r.pagar))
            .toString()
            .toStdString(),
        "0002|1|2026-03-20|2026-03-20|2026-03-20|TRF-01|1/1|3|7|2500.75|2500.75|2500.75|RECEBIDO DA "
        "MATRIZ||NSN");
    // On the payable's line IT_RECEITA holds the expense code, 003.001 without its dot.
    EXPECT_EQ(
        scalar(QString("select IT_REGISTRO || '|' || IT_DESCRICAO || '|' || cast(IT_VLRTOTAL as "
                       "numeric(18,2)) || '|' || IT_RECEITA || '|' || DS_REGISTRO from FORTITITENS where "
                       "TI_REGISTRO = %1")
                   .arg(r.pagar))
            .toString()
            .toStdString(),
        "1|TRANSFERENCIA ENVIADA|2500.75|003001|6");
    // Notes 3 and 4 are joined without coalesce, so they must be stored as empty text: a null
    // would turn the whole string null.
    EXPECT_EQ(
        scalar(
            QString("select CECODEMP || '|' || CFCODIGO || '|' || cast(TI_DTABAIXA as date) || '|' || "
                    "TI_DUPLICATA || '|' || TP_REGISTRO || '|' || CT_REGISTRO || '|' || "
                    "cast(TI_VLRTITULO as numeric(18,2)) || '|' || TI_OBSERVACAO1 || '|' || TI_OBSERVACAO2 "
                    "|| '|' || TI_OBSERVACAO3 || TI_OBSERVACAO4 || '|' || TI_PENDENTE || TI_BAIXADO from "
                    "CLITITULOS where TI_REGISTRO = %1")
                .arg(r.receber))
            .toString()
            .toStdString(),
        "0001|9|2026-03-20|TRF-01|3|7|2500.75|ENVIO A FILIAL|MARCO||NS");
    EXPECT_EQ(
        scalar(
            QString("select IT_DESCRICAO || '|' || IT_RECEITA || '|' || RE_REGISTRO from CLITITITENS where "
                    "TI_REGISTRO = %1")
                .arg(r.receber))
            .toString()
            .toStdString(),
        "TRANSFERENCIA RECEBIDA|012005|4");
    // The same data again is not refused as a duplicate. The counts filter by document, so
    // payables from elsewhere do not matter.
    const RT::Resultado segunda = RT::processar(transferencia());
    EXPECT_NE(segunda.pagar, r.pagar);
    EXPECT_EQ(linhas("FORTITULOS WHERE TI_DUPLICATA = 'TRF-01'"), 2);
    EXPECT_EQ(linhas("CLITITULOS WHERE TI_DUPLICATA = 'TRF-01'"), 2);
}

// The wallet writes account 0 in both titles; a branch typed as 1 is 0001.
TEST_F(ResourceTransferTest, TheWalletAndABranchTypedShort)
{
    RT::Transferencia t = transferencia();
    t.conta = 0;
    // These values skip the field look-ups, so processar has to pad the branches itself.
    t.filialOrigem = "1";
    t.filialDestino = "2";
    const RT::Resultado r = RT::processar(t);
    // "00002" is account 0 followed by branch 0002. The wallet is thus stored as 0 and not as
    // null, which would make the joined text null.
    EXPECT_EQ(
        scalar(QString("select CT_REGISTRO || CECODEMP from FORTITULOS where TI_REGISTRO = %1").arg(r.pagar))
            .toString()
            .toStdString(),
        "00002");
    EXPECT_EQ(
        scalar(
            QString("select CT_REGISTRO || CECODEMP from CLITITULOS where TI_REGISTRO = %1").arg(r.receber))
            .toString()
            .toStdString(),
        "00001");
}

// Each check stops the run with its message before anything is written.
TEST_F(ResourceTransferTest, TheChecksStopBeforeAnythingIsWritten)
{
    using Campo = RT::Recusa::Campo;
    // Pairs one change to a valid transfer with the field and message it must produce.
    struct Caso {
        std::function<void(RT::Transferencia&)> mudar;
        Campo campo;
        const char* mensagem;
    };
    // Zero and negative amounts are both refused, and a blank branch counts as empty. For revenue
    // and expense just the code is cleared while the registro stays, so the check has to look at
    // the code.
    const QList<Caso> casos{
        {[](auto& t) { t.data = {}; }, Campo::Data, "Data inválida"},
        {[](auto& t) { t.valor = Decimal(); }, Campo::Valor, "Valor inválido"},
        {[](auto& t) { t.valor = Decimal(-1); }, Campo::Valor, "Valor inválido"},
        {[](auto& t) { t.filialOrigem = " "; }, Campo::FilialOrigem, "Filial de origem inválida"},
        {[](auto& t) { t.receitaCodigo.clear(); }, Campo::Receita, "Receita inválida"},
        {[](auto& t) { t.cliente = 0; }, Campo::Cliente, "Cliente inválido"},
        {[](auto& t) { t.filialDestino.clear(); }, Campo::FilialDestino, "Filial de destino inválida"},
        {[](auto& t) { t.despesaCodigo.clear(); }, Campo::Despesa, "Despesa inválida"},
        {[](auto& t) { t.fornecedor = 0; }, Campo::Fornecedor, "Fornecedor inválido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Starting afresh keeps the fault of one case from hiding that of the next.
        RT::Transferencia t = transferencia();
        c.mudar(t);
        try {
            RT::processar(t);
            // Reached only if processar returned normally. Unlike FAIL, it lets the remaining
            // cases run.
            ADD_FAILURE() << "not refused";
        } catch (const RT::Recusa& r) {
            EXPECT_EQ(r.campo(), c.campo);
            EXPECT_EQ(r.mensagem(), c.mensagem);
        }
    }
    // Payables are counted by document, while the receivables table must be empty altogether.
    EXPECT_EQ(linhas("FORTITULOS WHERE TI_DUPLICATA = 'TRF-01'"), 0);
    EXPECT_EQ(linhas("CLITITULOS"), 0);
}

// Both branches must be among the user's companies.
TEST_F(ResourceTransferTest, BothBranchesMustBeTheUsers)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO) VALUES (10, 'ana', 'Ana')");
    // Origin 0001 is granted and destination 0002 is not, so the refusal must name the destination
    // field.
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0001')");
    // The session object lives to the end of the test, so processar runs as user 10.
    kv::test::LoggedUserSession ana(10);
    try {
        RT::processar(transferencia());
        ADD_FAILURE() << "not refused";
    } catch (const RT::Recusa& r) {
        EXPECT_EQ(r.campo(), RT::Recusa::Campo::FilialDestino);
        EXPECT_EQ(r.mensagem(), "Este Usuário não tem direito de acessar esta empresa!");
    }
    EXPECT_EQ(linhas("CLITITULOS"), 0);
}

// A failing insert leaves no row of the transfer and says which one failed.
TEST_F(ResourceTransferTest, AFailingInsertLeavesNoRow)
{
    // 2500.75 breaks this limit, so the receivable's item is the insert that fails. The other
    // tables accept their rows, and finding none there afterwards shows that the whole transfer
    // was undone.
    exec("ALTER TABLE CLITITITENS ADD CONSTRAINT CK_KV_TESTE CHECK (IT_VLRTOTAL < 1000)");
    try {
        RT::processar(transferencia());
        ADD_FAILURE() << "not refused";
    } catch (const db::DatabaseError& e) {
        // Just the opening is compared, up to the line break, so text after it may vary.
        EXPECT_TRUE(e.message().startsWith(
            "Ocorreu um erro enquanto foi processado a inclusão do item de contas a receber.\n"))
            << e.message().toStdString();
    }
    EXPECT_EQ(linhas("FORTITULOS WHERE TI_DUPLICATA = 'TRF-01'"), 0);
    // This table has no document to filter by in these tests, so the expense's description picks
    // out the transfer's line.
    EXPECT_EQ(linhas("FORTITITENS WHERE IT_DESCRICAO = 'TRANSFERENCIA ENVIADA'"), 0);
    EXPECT_EQ(linhas("CLITITULOS"), 0);
}

}  // namespace
}  // namespace kv::finance::bank
