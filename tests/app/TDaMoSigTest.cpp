/*
 * Runs the lookup data module that is built on the main one, together with the free Abertura
 * functions and the bank balance calculation. Rows are stored through the fixture's connection
 * before the data modules exist; the tests then use connectMain to open the main connection and
 * sig() to reach the lookup module. Bank balances are tested twice, once on saved rows written by
 * hand and once on rows the database keeps itself. Search hooks and company settings are global,
 * so they are reset after use.
 */
#include "LoginFixture.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "ui/LookupUseCounts.h"
#include "ui/SearchHooks.h"
#include "ui/TDaMoSig.h"
#include "ui/TKvQuery.h"
#include "users/LoginService.h"

#include <QDate>

namespace kv::test {
namespace {

class TDaMoSigTest : public LoginFixture {
protected:
    void TearDown() override
    {
        // The lookup module is built on daMoGer(), so it has to go before the base class tears
        // down what it stands on. The hooks are global and would otherwise carry over into the
        // next test.
        sig_.reset();
        ui::searchHooks() = {};
        LoginFixture::TearDown();
    }
    void connectMain()
    {
        // Calling daMoGer() ends the fixture's own connection, so the rows a test needs must be
        // written before this runs.
        daMoGer().DaKorvane.Params = users::LoginService::parametros("", databaseFile_, "");
        ASSERT_TRUE(daMoGer().DaKorvane.open());
    }
    // Created on first use: creating the main data module closes the
    // connection the fixture writes its rows through.
    ui::TDaMoSig& sig()
    {
        if (!sig_)
            sig_ = std::make_unique<ui::TDaMoSig>(daMoGer());
        return *sig_;
    }

    std::unique_ptr<ui::TDaMoSig> sig_;
};

TEST_F(TDaMoSigTest, EveryDataSetOpensAndReadsItsRow)
{
    // Chosen so that each query below returns exactly one record. Rows refer to one another by
    // number: purchase order 30 names supplier 7, contact 1 and buyer 8, the sales order and the
    // stock exit name client 9, and the fixed income item names product 11. A changed key has to
    // be changed in the rows that point to it too.
    const QStringList rows{
        "INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_TITPED) VALUES (1, '0001', 'PEDIDO')",
        "INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (341, 'ITAU')",
        "INSERT INTO CONTAS (CECODEMP, CT_CODIGO) VALUES ('0001', 10)",
        "INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, TP_PAGAMENTO) "
        "VALUES (4, '0001', '01', 'BOLETO', 3)",
        "INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (2, '0001', 1, "
        "'ANA')",
        "INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (3, '0001', 1, "
        "'VENDAS')",
        "INSERT INTO FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO) VALUES (6, '1', 'A VISTA')",
        "INSERT INTO UF (UF_UF) VALUES ('SP')",
        "INSERT INTO ATIVIDADE (AT_CODIGO, AT_DESCRICAO) VALUES ('0001', 'COMERCIO')",
        "INSERT INTO CARIMBOSNF (CR_TITULO) VALUES ('ISENTO')",
        "INSERT INTO INDICESECONOMICOS (IE_CODIGO, IE_DESCRICAO) VALUES (1, 'IGPM')",
        "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_TIPO, CL_CPF, CL_TELRES1, CL_RAZAO) "
        "VALUES (9, '0001', '2', '12345678901', '1133334444', 'JOSE')",
        "INSERT INTO CLI_EDCOBRANCA (CFCODIGO, CB_CODIGO, CB_APELIDO) VALUES (9, '000001', 'COBRA')",
        "INSERT INTO CLI_EDENTREGA (CFCODIGO, CG_CODIGO, CG_APELIDO) VALUES (9, '000001', 'ENTREGA')",
        "INSERT INTO CLI_EDFATURAMENTO (CFCODIGO, CF_CODIGO, CF_APELIDO) VALUES (9, '000001', 'FATURA')",
        "INSERT INTO CLI_COBRANCA (CM_DESCRICAO) VALUES ('CARTEIRA')",
        "INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_TIPO, FO_CNPJ, FO_INSC, FO_TEL1, FO_RAZAO) "
        "VALUES (7, '0001', 'J', '1234567890123', '123456789012', '1122223333', 'FORN')",
        "INSERT INTO FORCONTATOS (CFCODIGO, FC_REGISTRO, FC_NOME) VALUES (7, 1, 'CONTATO')",
        "INSERT INTO COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) VALUES (8, '0001', 1, "
        "'BIA')",
        "INSERT INTO TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) VALUES (5, 1, 'RAPIDO')",
        "INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) VALUES (11, '0001', '000001', "
        "'PARAFUSO')",
        "INSERT INTO GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) VALUES (1, '0001', 1, "
        "'PECAS')",
        "INSERT INTO NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) VALUES (12, '5102', 'VENDA')",
        "INSERT INTO OPSAIDA (CECODEMP, OD_CODIGO, OD_DESCRICAO) VALUES ('0001', '01', 'VENDA')",
        "INSERT INTO OPENTRADA (CECODEMP, OE_CODIGO, OE_DESCRICAO) VALUES ('0001', '01', 'COMPRA')",
        "INSERT INTO OPCOMPRA (CECODEMP, OR_CODIGO, OR_DESCRICAO) VALUES ('0001', 1, 'REVENDA')",
        // The one stock operation read: the database's own opening balance is taken out.
        "DELETE FROM OPESTOQUE",
        "INSERT INTO OPESTOQUE (OS_CODIGO, OS_DESCRICAO) VALUES (1, 'AJUSTE')",
        "INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO) VALUES (1, '000', 'TRIBUTADA')",
        "INSERT INTO IPITRIB (RTI_CODIGO, RTI_DESCRICAO) VALUES ('50', 'SAIDA TRIBUTADA')",
        "INSERT INTO FORTITULOS (CECODEMP, CFCODIGO, TI_PARCELA, TI_PARCELATOTAL) VALUES ('0001', 7, 2, 12)",
        "INSERT INTO NOTASAIDA (CECODEMP, NF_NUMERO, NF_RAZAO) VALUES ('0001', 100, 'JOSE')",
        "INSERT INTO NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_NUMERO, CFCODIGO) VALUES (20, '0001', 55, 7)",
        "INSERT INTO CONTROLESERIE (CECODEMP, PR_REGISTRO, CS_SERIE, CS_STATUS) VALUES ('0001', 1, 'SN-9', 'A')",
        "INSERT INTO ORDCOMPRA (OC_REGISTRO, CECODEMP, OC_CODIGO, CFCODIGO, FC_REGISTRO, CO_REGISTRO) "
        "VALUES (30, '0001', 1, 7, 1, 8)",
        "INSERT INTO PEDIDOVENDAS (CECODEMP, PV_TIPO, PV_NUMERO, CFCODIGO) VALUES ('0001', 'PV', 1, 9)",
        "INSERT INTO DESPESAS (CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES ('0001', 1, 2, 'ALUGUEL')",
        "INSERT INTO RECEITAS (CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES ('0001', 3, 4, 'SERVICOS')",
        "INSERT INTO FIXOSDESPESAS (CECODEMP, CFCODIGO, FD_DESCRICAO) VALUES ('0001', 7, 'LUZ')",
        "INSERT INTO FIXOS_RECEITAS (FR_REGISTRO, CFCODIGO, CECODEMP) VALUES (1, 9, '0001')",
        "INSERT INTO FIXOS_RECEITAS_ITENS (FR_REGISTRO, PR_REGISTRO, IT_VALOR) VALUES (1, 11, 99)",
        "INSERT INTO SAIDA_AVULSA (CECODEMP, SA_DOCUMENTO, CFCODIGO) VALUES ('0001', '000001', 9)",
        "INSERT INTO BANCOMOV (CT_REGISTRO, MB_TIPO, MB_VALOR, MB_HISTORICO) VALUES (1, 'D', 10, 'DEPOSITO')",
        "INSERT INTO BANCOSLD (CT_REGISTRO, SB_DATA, SB_VLRREAL) VALUES (1, '2026-01-01', 5)",
    };
    // List order matters for OPESTOQUE: its DELETE has to run before the one row of that table
    // goes in.
    for (const QString& row : rows)
        exec(row);
    connectMain();
    ui::TDaMoSig& s = sig();

    struct Case {
        const char* name;
        db::DataSet* dataSet;
        QVariantMap params;
        const char* field;
        QString expected;
    };
    // Shared by the cases that take just the company code. Where a lookup reads one record within
    // a company, the case adds that record's key as Data2.
    const QVariantMap empresa{{"Data1", "0001"}};
    // Several expected texts are computed from stored columns: payment 3 reads 'TED', instalment 2
    // of 12 reads '002/012', expense codes 1 and 2 join to '001002', income codes 3 and 4 to
    // '003004', and the client's CPF 12345678901 gets its dots and dash.
    const Case cases[] = {
        {"QuCodigoPesq", s.QuCodigoPesq, empresa, "CO_TITPED", "PEDIDO"},
        {"QuBancosPesq", s.QuBancosPesq, {}, "BC_DESCRICAO", "ITAU"},
        {"QuContasPesq", s.QuContasPesq, {}, "CT_CODIGO", "10"},
        {"QuTipos", s.QuTipos, {{"Data1", "0001"}, {"Data2", 4}}, "TP_DESCRICAO", "BOLETO"},
        {"QuTiposPesq", s.QuTiposPesq, empresa, "PagamentoTexto", "TED"},
        {"QuVendedor", s.QuVendedor, empresa, "VE_DESCRICAO", "ANA"},
        {"QuVendedorPesq", s.QuVendedorPesq, empresa, "VE_DESCRICAO", "ANA"},
        {"QuDepartamentos", s.QuDepartamentos, {{"Data1", "0001"}, {"Data2", 3}}, "DE_DESCRICAO", "VENDAS"},
        {"QuDepartamentosPesq", s.QuDepartamentosPesq, empresa, "DE_DESCRICAO", "VENDAS"},
        {"QuFoPagto", s.QuFoPagto, {{"Data1", 6}}, "FO_DESCRICAO", "A VISTA"},
        {"QuFoPagtoPesq", s.QuFoPagtoPesq, {}, "FO_DESCRICAO", "A VISTA"},
        {"QuUF", s.QuUF, {}, "UF_UF", "SP"},
        {"QuAtividades", s.QuAtividades, {}, "AT_DESCRICAO", "COMERCIO"},
        {"QuCarimbos", s.QuCarimbos, {}, "CR_TITULO", "ISENTO"},
        {"quIndicesEconomicos", s.quIndicesEconomicos, {}, "IE_DESCRICAO", "IGPM"},
        {"QuCliente", s.QuCliente, empresa, "Identificador", "123.456.789-01"},
        {"QuCliEdCobranca", s.QuCliEdCobranca, {}, "CB_APELIDO", "COBRA"},
        {"QuCliEdEntrega", s.QuCliEdEntrega, {}, "CG_APELIDO", "ENTREGA"},
        {"QuCliEdFaturamento", s.QuCliEdFaturamento, {}, "CF_APELIDO", "FATURA"},
        {"QuCliCobranca", s.QuCliCobranca, {}, "CM_DESCRICAO", "CARTEIRA"},
        // A 13-digit CNPJ is shown as stored.
        {"QuFornecedores", s.QuFornecedores, empresa, "CnpjCpf", "1234567890123"},
        {"QuCompradores", s.QuCompradores, {{"Data1", "0001"}, {"Data2", 8}}, "CO_DESCRICAO", "BIA"},
        {"QuCompradoresPesq", s.QuCompradoresPesq, empresa, "CO_DESCRICAO", "BIA"},
        {"QuTransp", s.QuTransp, {{"Data1", 5}}, "TR_NOME", "RAPIDO"},
        {"QuProdutos", s.QuProdutos, empresa, "PR_DESCRICAO", "PARAFUSO"},
        {"QuGrupoProdutoPesq", s.QuGrupoProdutoPesq, empresa, "GR_DESCRICAO", "PECAS"},
        {"QuNatureza", s.QuNatureza, {{"Data1", 12}}, "NO_DESCRICAO", "VENDA"},
        {"QuNaturezaPesq", s.QuNaturezaPesq, {}, "NO_CODIGO", "5102"},
        {"QuOpSaida", s.QuOpSaida, empresa, "OD_DESCRICAO", "VENDA"},
        {"QuOpEntrada", s.QuOpEntrada, empresa, "OE_DESCRICAO", "COMPRA"},
        {"QuOpCompra", s.QuOpCompra, empresa, "OR_DESCRICAO", "REVENDA"},
        {"QuOpEstoque", s.QuOpEstoque, {}, "OS_DESCRICAO", "AJUSTE"},
        {"QuIcmsTrib", s.QuIcmsTrib, {}, "RTC_DESCRICAO", "TRIBUTADA"},
        {"QuIcmsTribPesq", s.QuIcmsTribPesq, {}, "RTC_CODIGO", "000"},
        {"QuIpiTrib", s.QuIpiTrib, {}, "RTI_CODIGO", "50"},
        {"QuPagarTitPesq", s.QuPagarTitPesq, empresa, "Parcela", "002/012"},
        {"QuNfSaidaPesq", s.QuNfSaidaPesq, empresa, "NF_RAZAO", "JOSE"},
        {"QuNfEntrada", s.QuNfEntrada, {{"Data1", "0001"}, {"Data2", 20}}, "NF_NUMERO", "55"},
        {"QuNfEntradaPesq", s.QuNfEntradaPesq, empresa, "NF_NUMERO", "55"},
        {"QuControleSerie", s.QuControleSerie, {}, "CS_SERIE", "SN-9"},
        {"QuOrdemC", s.QuOrdemC, {{"Data1", "0001"}, {"Data2", 30}}, "OC_CODIGO", "1"},
        {"QuOrdemCPesq", s.QuOrdemCPesq, empresa, "FC_NOME", "CONTATO"},
        {"QuPedVendas", s.QuPedVendas, empresa, "CL_RAZAO", "JOSE"},
        {"QuDespesas", s.QuDespesas, {}, "DESPESA", "001002"},
        {"QuReceitas", s.QuReceitas, {}, "RECEITA", "003004"},
        {"QuFixoDespesa", s.QuFixoDespesa, {}, "FO_RAZAO", "FORN"},
        {"QuServico", s.QuServico, {}, "PR_DESCRICAO", "PARAFUSO"},
        {"QrySaidaAvulsa", s.QrySaidaAvulsa, {}, "CL_RAZAO", "JOSE"},
        {"QuLactoBco", s.QuLactoBco, {}, "MB_HISTORICO", "DEPOSITO"},
        {"Query_Saldo",
         s.Query_Saldo,
         {{"Data0", 1}, {"Data1", QDate(2026, 2, 1)}, {"Data2", 1}},
         "SB_DATA",
         "2026-01-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.dataSet, nullptr);
        for (auto it = c.params.begin(); it != c.params.end(); ++it)
            c.dataSet->setParam(it.key(), it.value());
        ASSERT_NO_THROW(c.dataSet->open());
        // The exact count catches a join that multiplies or loses the row, and also rows that the
        // database brings along from its own start data.
        ASSERT_EQ(c.dataSet->recordCount(), 1);
        const QVariant value = c.dataSet->value(c.field);
        // Dates are compared in ISO form and other values as text. Trimming removes the padding
        // that fixed-width character columns can bring.
        if (value.typeId() == QMetaType::QDate)
            EXPECT_EQ(value.toDate().toString(Qt::ISODate), c.expected);
        else
            EXPECT_EQ(value.toString().trimmed(), c.expected);
        c.dataSet->close();
    }
}

TEST_F(TDaMoSigTest, DisplayTextsOfPartiesFollowTheirKind)
{
    // The 14 digits of client 1 are split as 12.345.678/0001-99. Client 2 has 15 digits, and the
    // extra one ends up in the first group, giving 012.345.678/0001-99, so the groups after it
    // keep their usual length.
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_TIPO, CL_CNPJ, CL_TEL1, CL_RAMALCOM1) "
         "VALUES (1, '0001', '1', '12345678000199', '1130001000', '12')");
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_TIPO, CL_CNPJ) VALUES (2, '0001', '1', "
         "'012345678000199')");
    // Kind F takes its number and phone from FO_CPF and FO_TELRES2. FO_INSC is filled as well, so
    // that the empty Insc_Virtual below comes from the kind and not from a missing value.
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_TIPO, FO_CPF, FO_TELRES2, FO_INSC) "
         "VALUES (3, '0001', 'F', '98765432100', '1140004000', '123456789012')");
    connectMain();
    db::DataSet& cli = *sig().QuCliente;
    cli.setParam("Data1", "0001");
    cli.open();
    // Both clients belong to company 0001 and are in the open set, so the cursor must be moved to
    // the wanted one before value() reads it.
    ASSERT_TRUE(cli.locate("CFCODIGO", 1));
    EXPECT_EQ(cli.value("Identificador").toString(), "12.345.678/0001-99");
    EXPECT_EQ(cli.value("Telefone").toString(), "1130001000");
    EXPECT_EQ(cli.value("Ramal").toString(), "12");
    ASSERT_TRUE(cli.locate("CFCODIGO", 2));
    EXPECT_EQ(cli.value("Identificador").toString(), "012.345.678/0001-99");

    db::DataSet& forn = *sig().QuFornecedores;
    forn.setParam("Data1", "0001");
    forn.open();
    EXPECT_EQ(forn.value("CnpjCpf").toString(), "987.654.321-00");
    EXPECT_EQ(forn.value("Telefone2").toString(), "1140004000");
    EXPECT_EQ(forn.value("Insc_Virtual").toString(), "");  // only a company's
}

TEST_F(TDaMoSigTest, BalanceAddsCreditsAndSubtractsDebitsClearedOnTheSavedDay)
{
    // Each text holds account, kind, value and clearing date. The first three count for account 1
    // on 10 March: D adds 150.25 + 49.75 = 200.00 and C takes off 300.10.
    const char* moves[] = {
        "(1, 'D', 150.25, '2026-03-10')",
        "(1, 'D', 49.75, '2026-03-10')",
        "(1, 'C', 300.10, '2026-03-10')",
        "(1, 'C', 999, '2026-03-11')",   // a later day
        "(2, 'D', 5000, '2026-03-10')",  // another account
        "(1, 'D', 10, NULL)",            // not cleared
    };
    // The movements go in before the DELETE below, because inserting them makes the triggers write
    // balance rows that would mix with those set by hand.
    for (const char* m : moves)
        exec(QString("INSERT INTO BANCOMOV (CT_REGISTRO, MB_TIPO, MB_VALOR, MB_DATAEFETIVA) VALUES %1")
                 .arg(m));
    // Saved rows of their own in place of those the movements' triggers keep.
    exec("DELETE FROM BANCOSLD");
    exec("INSERT INTO BANCOSLD (CT_REGISTRO, SB_DATA, SB_VLRREAL) VALUES (1, '2026-03-01', 1000)");
    exec("INSERT INTO BANCOSLD (CT_REGISTRO, SB_DATA, SB_VLRREAL) VALUES (1, '2026-03-10', 2000)");
    exec("INSERT INTO BANCOSLD (CT_REGISTRO, SB_DATA, SB_VLRREAL) VALUES (2, '2026-03-10', 777)");
    connectMain();
    // The latest saved row up to 15 March is the 2000 of 10 March, so the result is 2000 + 200.00
    // - 300.10 = 1899.90. The 999 cleared on 11 March stays out although it lies before the date
    // asked for, as movements are taken from the saved day alone.
    EXPECT_EQ(sig().Saldos(1, QDate(2026, 3, 15)), Decimal::fromString("1899.9"));
    // Falls back to the row of 1 March. No movement cleared that day, so the saved 1000 comes back
    // unchanged.
    EXPECT_EQ(sig().Saldos(1, QDate(2026, 3, 5)), Decimal(1000));
    EXPECT_EQ(sig().Saldos(1, QDate(2026, 2, 1)), Decimal());  // no saved balance yet
}

TEST_F(TDaMoSigTest, BalanceOnKeptRowsIsTheClearedBalanceBeforeTheNextDay)
{
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (1, '0001', 1)");
    // Each text holds kind, value, entry date and clearing date. The entry date must have no
    // influence: 0.0002 is entered on 2 March but counts from the 4th, and 250.5 has no clearing
    // date and stays out of each result.
    const char* moves[] = {
        "('D', 1000.0001, '2026-03-01', '2026-03-01')", "('C', 0.0002, '2026-03-02', '2026-03-04')",
        "('C', 250.5, '2026-03-03', NULL)",              "('D', 80.25, '2026-03-02', '2026-03-06')",
        "('C', 30, '2026-03-05', '2026-03-06')",
    };
    // Cutting the first and last character strips the outer parentheses, so the values fit behind
    // account number 1 inside a single pair. The saved balance rows come from the triggers as
    // these movements go in; the test writes none itself.
    for (const char* m : moves)
        exec(QString("INSERT INTO BANCOMOV (CT_REGISTRO, MB_TIPO, MB_VALOR, MB_DATALACTO, MB_DATAEFETIVA) "
                     "VALUES (1, %1)").arg(QString::fromLatin1(m).mid(1, qsizetype(strlen(m)) - 2)));
    // Traced by clearing date: 1000.0001 on 1 March, minus 0.0002 gives 999.9999 on the 4th, plus
    // 80.25 minus 30 gives 1050.2499 on the 6th. The 3rd still shows the balance of the 1st, 28
    // February lies before the first movement and gives 0, and 1 April carries the last balance
    // on.
    const struct {
        QDate data;
        const char* saldo;
    } casos[] = {{QDate(2026, 2, 28), "0"},          {QDate(2026, 3, 1), "1000.0001"},
                 {QDate(2026, 3, 3), "1000.0001"},   {QDate(2026, 3, 4), "999.9999"},
                 {QDate(2026, 3, 6), "1050.2499"},   {QDate(2026, 4, 1), "1050.2499"}};
    QStringList finais;
    // The procedure is asked for the day after, where its SALDOFINAL must equal the balance at the
    // end of the day in question. It is read before connectMain, while the fixture's connection is
    // still open. The cast to text keeps the four decimals out of floating point.
    for (const auto& c : casos)
        finais << scalar(QString("SELECT CAST(SALDOFINAL AS VARCHAR(30)) FROM SP_SALDOCOMPENSADO('%1', 1)")
                             .arg(c.data.addDays(1).toString(Qt::ISODate))).toString();
    connectMain();
    for (int i = 0; i < int(std::size(casos)); ++i) {
        // Saldos and the stored procedure are held to the same figure, so a rule changed in one of
        // them alone shows up here.
        EXPECT_EQ(sig().Saldos(1, casos[i].data), Decimal::fromString(casos[i].saldo)) << casos[i].saldo;
        EXPECT_EQ(Decimal::fromString(finais[i]), Decimal::fromString(casos[i].saldo)) << casos[i].saldo;
    }
}

TEST_F(TDaMoSigTest, SharedLookupsOpenByUseCount)
{
    // Suppliers are looked up under the company in EM_FORNECEDORCOD, here 0002, and not under the
    // current company 0001. One supplier is stored for each, so the wrong choice would show 'DA
    // FILIAL'.
    configuracaoGlobal().codigo = "0001";
    configuracaoEmpresa().EM_FORNECEDORCOD = "0002";
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO) VALUES (1, '0002', 'DA MATRIZ')");
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO) VALUES (2, '0001', 'DA FILIAL')");

    // Closed connection: the box names the lookup and the count stays zero.
    sig();
    EXPECT_FALSE(ui::AberturaEstados(1));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().caption, "Supervisor");
    EXPECT_TRUE(boxes_->last().text.startsWith("Problemas na Abertura - Estados\r"));
    EXPECT_EQ(sig().QuUF->tag(), 0);

    connectMain();
    // Two opens and one close leave a count of 1 and the set open. The next close reaches 0 and
    // closes it, and one more stays at 0.
    EXPECT_TRUE(ui::AberturaEstados(1));
    EXPECT_TRUE(ui::AberturaEstados(1));
    EXPECT_TRUE(ui::AberturaEstados(2));
    EXPECT_TRUE(sig().QuUF->isOpen());
    EXPECT_EQ(sig().QuUF->tag(), 1);
    EXPECT_TRUE(ui::AberturaEstados(2));
    EXPECT_TRUE(ui::AberturaEstados(2));
    EXPECT_FALSE(sig().QuUF->isOpen());
    EXPECT_EQ(sig().QuUF->tag(), 0);
    EXPECT_TRUE(ui::AberturaEstados(5));
    EXPECT_EQ(sig().QuUF->tag(), 0);

    EXPECT_TRUE(ui::AberturaTitulosPagar(1, true));  // skipped
    EXPECT_EQ(sig().QuPagarTitPesq->tag(), 0);

    ASSERT_TRUE(ui::AberturaFornecedores(1));
    ASSERT_EQ(sig().QuFornecedores->recordCount(), 1);
    EXPECT_EQ(sig().QuFornecedores->value("FO_RAZAO").toString(), "DA MATRIZ");
    EXPECT_TRUE(ui::AberturaFornecedores(2));

    // The flag picks the data set: true opens QuTipos, whose record key in Data2 is left unset
    // here, and false opens QuTiposPesq, the list for a company.
    ASSERT_TRUE(ui::AberturaTipos(1, true));  // only the company bound
    EXPECT_EQ(sig().QuTipos->recordCount(), 0);
    EXPECT_TRUE(ui::AberturaTipos(2, true));
    EXPECT_TRUE(ui::AberturaTipos(1, false));
    EXPECT_EQ(sig().QuTiposPesq->sqlText(), "select * from Tipos where cecodemp=:Data1");
    EXPECT_TRUE(ui::AberturaTipos(2, false));
    EXPECT_TRUE(ui::AberturaIcmsTrib(1, true));
    EXPECT_TRUE(ui::AberturaIpiTrib(1, false));
    EXPECT_TRUE(ui::AberturaAtividades(1));
    // Still the one box from the closed connection, so the skipped call, the surplus close and
    // mode 5 reported no problem.
    EXPECT_EQ(boxes_->count(), 1);
    // Both settings are global objects that outlive the test, so they are put back to their
    // defaults.
    configuracaoEmpresa() = {};
    configuracaoGlobal() = {};
}

}  // namespace
}  // namespace kv::test
