/*
 * Exercises the exit's rules directly, without a form. A typed exit first goes through the checks,
 * which also resolve its codes to database keys; those keys then decide whether titles are due,
 * shape the instalment plan and accompany the exit into the save. The helpers in the fixture run
 * this chain in that order, and the tests read the resulting rows of exits, items, stock movements
 * and titles back with SQL. Other tests cover rereading, editing and deleting an exit, and the
 * small functions for grid and order lines.
 */
#include "SalesFixture.h"

#include "db/DatabaseError.h"
#include "sales/LooseSalesExit.h"
#include "support/LoggedUserSession.h"

#include <gtest/gtest.h>

namespace kv::sales::test {
namespace {

using finance::receivables::InstalmentDialogResult;

// The sales fixture with three operations: 0005 without a stock operation
// (it integrates), 0006 with stock operation 3 and integration, 0007 with
// stock operation 3 and no integration; a payment term in three monthly
// instalments and the company's suffix settings.
class LooseSalesExitTest : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        // The two parts 1 and 2 appear on the title items as the single code 001002.
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (101, '0001', 1, 2, "
             "'VENDAS')");
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, OD_INTEGRA, OS_REGISTRO, "
             "TP_REGISTRO, RE_REGISTRO) VALUES (12, '0001', '0006', 'VENDA AVULSA', 'S', 3, 4, 101)");
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, OD_INTEGRA, OS_REGISTRO) "
             "VALUES (13, '0001', '0007', 'REMESSA', 'N', 3)");
        // Three instalments, so an exit with this term yields three titles.
        exec("INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_INTERVALODIAS) "
             "VALUES (52, '00090', '3 X 30', 3, 30)");
        // The separator and the suffix type shape the title numbers: with type 1 document 123
        // gives 123/A, with type 2 it gives 123/1.
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_CARACTER_SUFIXO, CO_DEFAULT_TIPO_SUFIXO) VALUES (1, "
             "'0001', '/', '1')");
        exec("UPDATE CLIENTES SET CL_CNPJ = '12345678000190', CL_TIPO = '1' WHERE CFCODIGO = 1");
    }

    // The price is passed as text with a decimal point, so the Decimal is built from the exact
    // digits and not from a binary fraction.
    static SaidaAvulsaItem item(double quantidade, const char* preco)
    {
        SaidaAvulsaItem i;
        i.produto = 71;
        i.codigo = QStringLiteral("000100");
        i.descricao = QStringLiteral("PARAFUSO");
        i.unidade = QStringLiteral("UN");
        i.quantidade = quantidade;
        i.unitario = Decimal::fromString(QString::fromLatin1(preco));
        return i;
    }
    // A valid new exit worth 2.5 x 10.00 = 25.00, which the tests change in one respect or
    // another. Its fields hold codes as typed, not keys: client 12 is stored as key 1, seller 5 as
    // key 21 and term 00090 as key 52.
    static SaidaAvulsa saida(const char* operacao = "0006")
    {
        SaidaAvulsa s;
        s.documento = QStringLiteral("123");
        s.emissao = QStringLiteral("10/12/2026");
        s.operacao = QString::fromLatin1(operacao);
        s.cliente = QStringLiteral("12");
        s.vendedor1 = QStringLiteral("5");
        s.pagto = QStringLiteral("00090");
        s.itens << item(2.5, "10.00");
        return s;
    }
    // Checks, asks for the instalments as the dialog would confirm them
    // (through `ajustar`), and saves.
    int gravar(SaidaAvulsa& s, const std::function<void(InstalmentDialogResult&)>& ajustar = {})
    {
        // Filled by the checks and needed by the three calls that follow, so the checks have to
        // come first. The fixed time 9:30 ends up in the stored issue date.
        ChavesSaida c;
        const auto falha = verificarSaida(s, QTime(9, 30), &c);
        // GoogleTest's ASSERT macros need a function returning void, so a failed check is recorded
        // here and the helper carries on.
        EXPECT_FALSE(falha.has_value()) << (falha ? falha->mensagem.toStdString() : std::string());
        // Stays empty when the exit produces no titles, and the save accepts that.
        std::optional<InstalmentDialogResult> r;
        if (saidaGeraTitulos(s, c)) {
            InstalmentDialogResult d;
            d.confirmado = true;
            // Starts from the plan the exit itself asks for, so that `ajustar` only has to change
            // what a test is about.
            d.plano = pedidoDeParcelas(s, c).plano;
            if (ajustar)
                ajustar(d);
            r = d;
        }
        return gravarSaida(s, c, r);
    }
    int contar(const QString& sql) { return scalar(sql).toInt(); }
};

TEST_F(LooseSalesExitTest, ANewExitIsOneUnitWithItsItemsTitlesAndStockExits)
{
    SaidaAvulsa s = saida();
    s.documento = QStringLiteral("123");
    s.itens << item(3.5, "2.00");
    const int k = gravar(s);
    EXPECT_EQ(k, 1);
    // The items keep their fractional quantities and totals: 2.5 x 10 = 25 and 3.5 x 2 = 7.
    EXPECT_EQ(coluna("select IT_REGISTRO || ' ' || IT_QUANTIDADE || ' ' || IT_VLRTOTAL from SAIDA_AVULSA_ITENS "
                     "order by IT_REGISTRO"),
              QStringList({"1 2.500000000000000 25.0000", "2 3.500000000000000 7.0000"}));
    // The value is 25 + 7 = 32, from the unrounded quantities. The empty second seller is turned
    // into -1 because in SQL a null inside a concatenation would make the whole text null.
    EXPECT_EQ(coluna("select SA_DOCUMENTO || ' ' || SA_VALOR || ' ' || CECODEMP || ' ' || US_REGISTRO || ' ' || "
                     "CFCODIGO || ' ' || VE_REGISTRO || ' ' || coalesce(VE_REGISTRO2, -1) || ' ' || FO_REGISTRO "
                     "from SAIDA_AVULSA"),
              QStringList({"123 32.0000 0001 7 1 21 -1 52"}));
    // The typed day joined with the time of day handed to the checks.
    EXPECT_EQ(coluna("select cast(SA_DATA_EMISSAO as varchar(30)) from SAIDA_AVULSA"),
              QStringList({"2026-12-10 09:30:00.0000"}));
    // Whole quantities, halves to the even one: 2.5 moves 2, 3.5 moves 4.
    EXPECT_EQ(coluna("select SE_QTDE || ' ' || OS_REGISTRO || ' ' || TM_REGISTRO || ' ' || SA_REGISTRO "
                     "from SALDOESTOQUE where TM_REGISTRO = 2 order by SE_REGISTRO"),
              QStringList({"2.000000000000000 3 2 1", "4.000000000000000 3 2 1"}));
    // Letters by the configuration, the typed document and the separator.
    EXPECT_EQ(coluna("select TI_DUPLICATA || ' ' || TI_PARCELA || '/' || TI_PARCELATOTAL || ' ' || NF_REGISTRO || "
                     "' ' || SA_REGISTRO from CLITITULOS order by TI_PARCELA"),
              QStringList({"123/A 1/3 0 1", "123/B 2/3 0 1", "123/C 3/3 0 1"}));
    // 32 does not divide evenly by three: rounding each part to 10.67 would add up to 32.01. The
    // titles together must still give exactly 32.
    EXPECT_EQ(scalar("select cast(sum(TI_VLRTITULO) as numeric(18,2)) from CLITITULOS").toString(), "32");
    // No product on the exit: the operation's revenue.
    EXPECT_EQ(contar("select count(*) from CLITITITENS where IT_RECEITA = '001002' and RE_REGISTRO = 101"), 3);
}

// Operation 0007 produces no titles, so the only title in this test is the one inserted by hand.
TEST_F(LooseSalesExitTest, KeysComeFromTheGeneratorAndSkipWhatDeletedExitsLeft)
{
    SaidaAvulsa a = saida("0007");
    SaidaAvulsa b = saida("0007");
    EXPECT_EQ(gravar(a), 1);
    EXPECT_EQ(gravar(b), 2);
    // Removes the exit with the highest key, the case in which a key taken from the current
    // maximum would be handed out twice.
    excluirSaida(2);
    // The deleted exit's items go with it, its stock movements stay.
    EXPECT_EQ(contar("select count(*) from SAIDA_AVULSA_ITENS where SA_REGISTRO = 2"), 0);
    EXPECT_EQ(contar("select count(*) from SALDOESTOQUE where SA_REGISTRO = 2 and TM_REGISTRO = 2"), 1);
    // A key an earlier program left on titles is never taken again.
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, SA_REGISTRO, TI_VLRTITULO) VALUES (900, '0001', "
         "1, 3, 10)");
    SaidaAvulsa c = saida("0007");
    // Key 2 was used by the deleted exit and key 3 is still named by a title, so the next exit
    // gets 4. Taking 3 would attach that foreign title to the new exit.
    EXPECT_EQ(gravar(c), 4);
    EXPECT_EQ(contar("select count(*) from CLITITULOS where SA_REGISTRO = 3"), 1);
    // The last exit is the highest one present, whatever gaps lie below it.
    EXPECT_EQ(ultimaSaida(QStringLiteral("0001")), 4);
}

TEST_F(LooseSalesExitTest, OperationsDecideStockAndTitlesAndAnEditDoesNeither)
{
    // Integrating but without a stock operation: nothing but the exit.
    SaidaAvulsa s = saida("0005");
    gravar(s);
    // Titles need both conditions: operation 0005 integrates but has no stock operation, and 0007
    // below has a stock operation but does not integrate.
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from SALDOESTOQUE where TM_REGISTRO = 2"), 0);
    // A stock operation without integration: stock, no titles.
    SaidaAvulsa r = saida("0007");
    gravar(r);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
    // Counted over the whole table, so this single movement also confirms that the first exit
    // moved nothing.
    EXPECT_EQ(contar("select count(*) from SALDOESTOQUE where TM_REGISTRO = 2"), 1);

    // Editing an exit whose operation moves stock and integrates.
    SaidaAvulsa v = saida("0006");
    const int k = gravar(v);
    // Remembered before the edit, so the later comparison shows whether the edit added or removed
    // titles.
    const int titulos = contar("select count(*) from CLITITULOS");
    // Codes come back in their stored, padded form, so the typed 12 returns as 00012, while the
    // date returns as typed, without the time.
    std::optional<SaidaAvulsa> e = lerSaida(k);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->cliente, "00012");
    EXPECT_EQ(e->operacao, "0006");
    EXPECT_EQ(e->emissao, "10/12/2026");
    e->itens << item(1, "4.00");
    // Operation 12 does move stock and integrate, so the answer false can only come from the exit
    // being an existing one.
    ChavesSaida integrando;
    integrando.operacao = 12;
    EXPECT_FALSE(saidaGeraTitulos(*e, integrando));
    gravar(*e);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), titulos);
    // Still the one movement of the first save: the item added by the edit is stored but moves no
    // stock.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from SALDOESTOQUE where SA_REGISTRO = %1").arg(k)), 1);
    // Items added while editing continue after the highest number.
    EXPECT_EQ(coluna(QStringLiteral("select IT_REGISTRO from SAIDA_AVULSA_ITENS where SA_REGISTRO = %1 order by 1").arg(k)),
              QStringList({"1", "2"}));
    // The value does follow the edit: 25 from the first item plus 1 x 4.
    EXPECT_EQ(scalar(QStringLiteral("select SA_VALOR from SAIDA_AVULSA where SA_REGISTRO = %1").arg(k)).toDouble(), 29.0);
}

TEST_F(LooseSalesExitTest, NumberedSuffixesAndARecordedAdvanceUse)
{
    // Switches the suffixes from letters to numbers for this test.
    exec("UPDATE CODIGOS SET CO_DEFAULT_TIPO_SUFIXO = '2'");
    SaidaAvulsa s = saida();
    // One item of 3 x 100.00, so the plan shares out 300.00 and the first instalment is large
    // enough to take the advance of 50.
    s.itens = {item(3, "100.00")};
    const int k = gravar(s, [](InstalmentDialogResult& d) {
        // The dialog's advance balance pays 50 of the first instalment.
        d.plano.parcelas[0].FLG_UTILIZACAO = QStringLiteral("S");
        d.plano.parcelas[0].VALOR_UTILIZADO = Decimal::fromString(QStringLiteral("50"));
    });
    // Five titles but only three different numbers: the pair recording the advance reuses a number
    // of the three instalments. Without distinct the list would have five entries.
    EXPECT_EQ(coluna(QStringLiteral("select distinct TI_DUPLICATA from CLITITULOS where SA_REGISTRO = %1 order by 1").arg(k)),
              QStringList({"123/1", "123/2", "123/3"}));
    // The use is a settled pair of titles of the exit besides the three.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from CLITITULOS where SA_REGISTRO = %1 and TI_BAIXADO = 'S'").arg(k)), 2);
    // Three instalments plus the settled pair.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from CLITITULOS where SA_REGISTRO = %1").arg(k)), 5);
}

// The instalment the user marked, with the account and type the dialog took
// for it, is settled as the exit writes it when the user may settle
// receivables; without that right every instalment stays open.
TEST_F(LooseSalesExitTest, AMarkedInstalmentIsSettledAsItIsWrittenWhenTheUserMay)
{
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (70, '0001', 70)");
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
         "VALUES (71, '0001', '0071', 'DEPOSITO', 'S')");
    // Each expected text is the instalment number and its settled flag. The account follows only
    // if the settlement date equals the due date and the settled amount equals the title's value,
    // so a partial settlement would read 1:S and fail.
    struct Caso {
        const char* nome;
        int usuario;
        QStringList titulos;
    } casos[] = {
        {"no right to settle receivables", 7, {"1:N", "2:N", "3:N"}},
        {"the settlement of receivables visible and enabled", users::kSuperUsuario, {"1:S:70", "2:N", "3:N"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Lives for one turn of the loop, so each case saves under its own user.
        kv::test::LoggedUserSession sessao(c.usuario);
        SaidaAvulsa s = saida();
        s.itens = {item(3, "10.00")};
        // Both cases send the same marked instalment, account and type; only the user's right
        // differs. Their exits share one database, hence the query by key below.
        const int k = gravar(s, [](InstalmentDialogResult& d) {
            d.plano.parcelas[0].TI_BAIXADO = QStringLiteral("S");
            d.contaBaixa = 70;
            d.tipoBaixa = 71;
            d.codigoTipoBaixa = QStringLiteral("0071");
        });
        // Settled in full on its due date, into the dialog's account.
        const QString titulos = QStringLiteral(
            "select TI_PARCELA || ':' || TI_BAIXADO || iif(TI_BAIXADO = 'S' and TI_DTABAIXA = TI_DTAVENCIMENTO "
            "and TI_VLRBAIXADO = TI_VLRTITULO, ':' || CT_REGISTRO, '') from CLITITULOS where SA_REGISTRO = %1 "
            "order by TI_PARCELA");
        EXPECT_EQ(coluna(titulos.arg(k)), c.titulos);
    }
}

TEST_F(LooseSalesExitTest, AFailingStockExitLeavesNothingOfTheSave)
{
    // Lets the save fail on its own stock movement, whatever it has written before that point.
    exec("CREATE EXCEPTION E_SEM_ESTOQUE 'sem estoque'");
    exec("CREATE TRIGGER T_SEM_ESTOQUE FOR SALDOESTOQUE BEFORE INSERT AS BEGIN IF (NEW.TM_REGISTRO = 2) THEN "
         "EXCEPTION E_SEM_ESTOQUE; END");
    SaidaAvulsa s = saida();
    // The steps are written out here instead of calling gravar, so that the exception is expected
    // from the save alone and not from the checks or the plan.
    ChavesSaida c;
    ASSERT_FALSE(verificarSaida(s, QTime(8, 0), &c).has_value());
    InstalmentDialogResult d;
    d.confirmado = true;
    d.plano = pedidoDeParcelas(s, c).plano;
    EXPECT_THROW(gravarSaida(s, c, d), db::DatabaseError);
    EXPECT_EQ(s.registro, 0);  // the typed exit is still a new one
    // The exit, its items and its titles must all be undone along with the failed movement,
    // otherwise an exit without its stock movements would remain.
    EXPECT_EQ(contar("select count(*) from SAIDA_AVULSA"), 0);
    EXPECT_EQ(contar("select count(*) from SAIDA_AVULSA_ITENS"), 0);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
    // A fixed first line, then the database's own text on the next.
    EXPECT_EQ(textoFalhaGravacao("sem estoque"), "Não foi possível gravar este registro no momento.\nsem estoque");
}

TEST_F(LooseSalesExitTest, TheChecksRunInTheSaveOrderWithTheirTexts)
{
    // One change to an otherwise valid exit and the refusal it must cause. A null text marks a
    // change that the checks accept.
    struct Caso {
        std::function<void(SaidaAvulsa&)> mudar;
        const char* mensagem;
        const char* foco;
        bool aviso;
    };
    // Blank and impossible dates have different texts: the empty mask counts as not informed,
    // while 31/02 is filled in but is no real day. Two equal sellers send the focus to the first
    // seller. A second seller without a first is accepted, as are an empty document, client and
    // payment term. Only the exit without items comes back with the warning flag set.
    const Caso casos[] = {
        {[](SaidaAvulsa& s) { s.emissao = "  /  /    "; }, "Necessário informar a data de emissão.", "MaskEditEmissao", false},
        {[](SaidaAvulsa& s) { s.emissao = "31/02/2026"; }, "Data inválida.", "MaskEditEmissao", false},
        {[](SaidaAvulsa& s) { s.pedido = "4711"; }, "Pedido não encontrado.", "EditPedido", false},
        {[](SaidaAvulsa& s) { s.operacao = " "; }, "Necessário informar a operação de saída.", "EditOper", false},
        {[](SaidaAvulsa& s) { s.operacao = "99"; }, "Operação de saída não encontrada.", "EditOper", false},
        {[](SaidaAvulsa& s) { s.cliente = "999"; }, "Cliente não encontrado.", "EditCliente", false},
        {[](SaidaAvulsa& s) { s.vendedor1 = "77"; }, "Vendedor não encontrado.", "EditVendedor1", false},
        {[](SaidaAvulsa& s) { s.vendedor2 = "7X"; }, "Vendedor não encontrado.", "EditVendedor2", false},
        {[](SaidaAvulsa& s) { s.vendedor2 = "5"; }, "Os vendedores precisam ser diferentes.", "EditVendedor1", false},
        {[](SaidaAvulsa& s) { s.pagto = "123"; }, "Forma de pagamento não encontrada.", "EditPagto", false},
        {[](SaidaAvulsa& s) { s.itens.clear(); }, "É necessário especificar pelo menos 1 item.", "DBGridItens", true},
        {[](SaidaAvulsa& s) { s.vendedor1.clear(), s.vendedor2 = "6"; }, nullptr, nullptr, false},
        {[](SaidaAvulsa& s) { s.documento.clear(), s.cliente.clear(), s.pagto.clear(); }, nullptr, nullptr, false},
    };
    for (const Caso& c : casos) {
        SaidaAvulsa s = saida();
        c.mudar(s);
        // The keys are not wanted here, so the optional last argument is left out.
        const auto f = verificarSaida(s, QTime(10, 0));
        if (!c.mensagem) {
            // The streamed text is evaluated only if the expectation fails, so an empty result is
            // not dereferenced in the normal case.
            EXPECT_FALSE(f.has_value()) << f->mensagem.toStdString();
            continue;
        }
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(f.has_value()) << c.mensagem;
        EXPECT_EQ(f->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f->foco, QString::fromLatin1(c.foco)) << c.mensagem;
        EXPECT_EQ(f->aviso, c.aviso) << c.mensagem;
    }
}

TEST_F(LooseSalesExitTest, AClosedStockMonthBlocksNewAndEditedExits)
{
    SaidaAvulsa s = saida("0007");
    // Has to be saved before the month is closed, since the checks would refuse it afterwards.
    const int k = gravar(s);
    // Closes December 2026, the month of the exits, for stock only; the financial side stays open,
    // so the stock flag alone must block.
    exec("INSERT INTO FECHAMENTO_MENSAL (FM_REGISTRO, MES, ANO, FINANCEIRO, ESTOQUE) VALUES (1, 12, 2026, 'N', 'S')");
    // The same refusal for a new exit and for one read back from the database.
    for (SaidaAvulsa t : {saida("0007"), *lerSaida(k)}) {
        const auto f = verificarSaida(t, QTime(10, 0));
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->mensagem, "Não é possível efetuar está operação, mês já está fechado.");
        EXPECT_EQ(f->legenda, "KvMarlo");
    }
}

TEST_F(LooseSalesExitTest, GridLinesAndOrderLines)
{
    // An entirely empty line is silently dropped, but one with a code and no product is refused,
    // because the user typed something that was not found.
    SaidaAvulsaItem vazio;
    SaidaAvulsaItem semProduto;
    semProduto.codigo = QStringLiteral("999");
    SaidaAvulsaItem zerado = item(0, "0");
    SaidaAvulsaItem meio = item(0.4, "0");
    EXPECT_EQ(destinoDoItem(vazio, false), DestinoItem::Descartar);
    EXPECT_EQ(destinoDoItem(semProduto, false), DestinoItem::Recusar);
    // The flag matters only for a known product with nothing to sell: with true the line is
    // dropped, with false it is stored. A price of 1 is enough to keep it either way.
    EXPECT_EQ(destinoDoItem(zerado, true), DestinoItem::Descartar);
    EXPECT_EQ(destinoDoItem(zerado, false), DestinoItem::Gravar);
    // 0.4 rounds to 0 whole units, so without a price it counts as empty.
    EXPECT_EQ(destinoDoItem(meio, true), DestinoItem::Descartar);
    EXPECT_EQ(destinoDoItem(item(0, "1"), true), DestinoItem::Gravar);
    // Halves go to the even neighbour, so 2.5 goes down, 3.5 goes up and -0.5 becomes 0.
    EXPECT_EQ(quantidadeInteira(2.5), 2);
    EXPECT_EQ(quantidadeInteira(3.5), 4);
    EXPECT_EQ(quantidadeInteira(-0.5), 0);

    exec("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, CFCODIGO) VALUES (301, '0001', 45, 1)");
    exec("INSERT INTO PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_PRODUTO, IT_DESCRICAO, IT_UNIDADE, "
         "IT_QUANTIDADE, IT_VLRUNITARIO) VALUES (301, 1, 71, '000100', 'PARAFUSO', 'UN', 2.5, 3)");
    exec("INSERT INTO PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_PRODUTO, IT_DESCRICAO, "
         "IT_QUANTIDADE, IT_VLRUNITARIO) VALUES (301, 10001, 72, '000200', 'MONTAGEM', 1, 80)");
    EXPECT_EQ(pedidoPorNumero("45"), 301);
    // A number that cannot be read gives key 0, the same as no order, and no error.
    EXPECT_EQ(pedidoPorNumero("4X"), 0);
    const QList<SaidaAvulsaItem> l = itensDoPedido(301);
    ASSERT_EQ(l.size(), 1);
    // The order holds 2.5, but the exit receives the whole quantity 2.
    EXPECT_EQ(l[0].quantidade, 2.0);
    EXPECT_EQ(l[0].unitario.toString(2), "3.00");
    EXPECT_EQ(l[0].codigo, "000100");
}

}  // namespace
}  // namespace kv::sales::test
