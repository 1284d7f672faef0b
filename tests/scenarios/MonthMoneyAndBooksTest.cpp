// The money steps of the month on their own, on fixed March dates (so the
// boletos' whole bar codes and typing lines are worked by hand): the client
// and the suppliers from their registry saves, the sales titles written by
// the receivables title writer in place of an invoice, the reference rows
// the steps need inserted. The whole month in order is MonthScenarioTest.
#include "MonthMoneyAndBooks.h"
#include "MonthClosing.h"

#include "ScenarioBooks.h"
#include "ScenarioCompany.h"  // also how a QString prints in a failure
#include "accounting/IntegracaoContabil.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "common/LocalFiscalTables.h"
#include "finance/collection/BankModule.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "support/TestEnvironment.h"
#include "users/LoggedUser.h"

#include "users/TConfigModulos.h"
#include <QTemporaryDir>

namespace kv::scenario {
namespace {

// Fixture for a company whose rows are mostly inserted under fixed register numbers and then named
// again in `m`. SetUp runs in dependency order: banks, accounts and types, then client, revenues,
// expenses and suppliers, then the accounting codes and the contract's rows, and last the sales
// titles. A number changed in an INSERT has to change in `m` and in the rows that refer to it.
class MonthMoneyTest : public kv::test::DatabaseTest {
protected:
    // An ASSERT that fails here ends SetUp at once, and gtest then skips the test body but still
    // runs TearDown.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();  // where the payables window and the reports read
        // A reference to the shared configuration, not a copy: the values set through `c`, here
        // and further down for the contract, stay in the program's one object until TearDown
        // replaces it.
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("Korvane");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_RECDESPCOD = QStringLiteral("0001");
        users::configModulos().Usuario = 0;
        users::loggedUser().setId(0);
        finance_collection::BankModules::restaurar();
        // MATCHING (CECODEMP) makes this work whether or not company 0001 already has a row: an
        // existing one is updated, otherwise one is inserted.
        exec(
            "UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ, EM_ENDERECO, EM_NUMERO, EM_CIDADE, "
            "EM_ESTADO, EM_CEP, EM_RECDESPCOD, EM_FORNECEDORCOD, EM_DEPARTAMENTOCOD) VALUES ('0001', "
            "'COMERCIO DO MES LTDA', '012345678000195', 'RUA UM', '10', 'SAO PAULO', 'SP', '01001000', "
            "'0001', "
            "'0001', '0001') MATCHING (CECODEMP)");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) VALUES (237, 'BANCO 237', 5)");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO 1')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_AGENCIADIG, "
             "CT_CONTA, "
             "CT_DIG, CT_CARTEIRA, CT_CODEMPRESABANCO, CT_NOSSONUMERO) VALUES (1, '0001', 1, 237, '1234', "
             "'5', "
             "'0056789', '6', '09', '4567890', 40)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_CONTA) VALUES "
             "(2, "
             "'0001', 2, 1, '4321', '0098765')");
        // Registers 7 and 8 come back as m.tipoCobranca and m.tipoPagamento, and 7 is also the
        // type named by the contract's operation.
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) VALUES (7, "
             "'0001', '0007', 'COBRANCA', 'S')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) VALUES (8, "
             "'0001', '0008', 'PAGAMENTO', 'S')");
        // The client as the client window saves it, its accounting account
        // typed on the form.
        m.cliente = gravarCliente(QStringLiteral("0001"), QStringLiteral("00001"),
                                  {{"CL_RAZAO", "CLIENTE PAGADOR SA"},
                                   {"CL_TIPO", "1"},
                                   {"CL_CNPJ", "98765432000198"},
                                   {"CL_ENDERECO", "AV BRASIL"},
                                   {"CL_NUMERO", "100"},
                                   {"CL_BAIRRO", "CENTRO"},
                                   {"CL_CIDADE", "RIO DE JANEIRO"},
                                   {"CL_EST", "RJ"},
                                   {"CL_CEP", "20000000"},
                                   {"PL_CTA", "00400"},
                                   {"CL_CONTACOMPLETA", "00400"}});
        // The client's number is generated by the save, so it is checked before the titles and the
        // contract use it.
        ASSERT_GT(m.cliente, 0);
        // Each tuple replaces %1 in the statement. The last three values are the reducer, interest
        // and discount flags: 21 is a plain revenue, 22 is interest, and 23 is a discount that
        // also reduces revenue.
        for (const char* r : {"(21, '0001', 1, 1, 'VENDAS', 'N', 'N', 'N')",
                              "(22, '0001', 1, 2, 'JUROS RECEBIDOS', 'N', 'S', 'N')",
                              "(23, '0001', 1, 3, 'DESCONTOS CONCEDIDOS', 'S', 'N', 'S')"})
            exec(QStringLiteral("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1, "
                                "RE_REDUTOR, RE_JUROS, RE_DESCONTO) VALUES %1")
                     .arg(QLatin1String(r)));
        // The two codes together form the expense as typed: register 14 has 3 and 12, which is the
        // "003.012" given to m.despesaServico.
        for (const char* d :
             {"(10, 1, 0, 'DESPESAS GERAIS')", "(11, 1, 3, 'JUROS PAGOS')",
              "(14, 3, 12, 'SERVICOS PRESTADOS')", "(15, 5, 1, 'IRRF RETIDO')",
              "(16, 5, 2, 'IRRF A RECOLHER')", "(17, 3, 0, 'SERVICOS')", "(18, 5, 0, 'IMPOSTOS')"})
            exec(QStringLiteral("INSERT INTO DESPESAS (DS_REGISTRO, DS_COD1, DS_COD2, DS_DESC1) VALUES %1")
                     .arg(QLatin1String(d)));
        // There is no WHERE because the insert above leaves the company out: every expense row is
        // assigned to 0001 in one go.
        exec("UPDATE DESPESAS SET CECODEMP = '0001'");
        exec("UPDATE DESPESAS SET DS_JUROS = 'S' WHERE DS_REGISTRO = 11");
        // The service supplier, its accounting account typed on the form,
        // and the tax authority, creditor of the withheld taxes, as the
        // supplier window saves them.
        m.fornecedor = gravarFornecedor(QStringLiteral("0001"), QStringLiteral("00001"),
                                        {{"FO_RAZAO", "SERVICOS GERAIS LTDA"},
                                         {"FO_CNPJ", "12345678000190"},
                                         {"DS_REGISTRO", 14},
                                         {"PL_CTA", "00300"},
                                         {"FO_CONTACOMPLETA", "00300"}});
        // Despite its name this is no RECEITAS register: it holds the tax authority's supplier
        // number, which the tax row below takes as its CFCODIGO.
        const int receita = gravarFornecedor(QStringLiteral("0001"), QStringLiteral("00002"),
                                             {{"FO_RAZAO", "RECEITA FEDERAL"}, {"FO_CNPJ", "11222333000181"}});
        ASSERT_GT(m.fornecedor, 0);
        ASSERT_GT(receita, 0);
        // IRRF on services: 1.5%, collected from 10.00, no base limit.
        exec(QStringLiteral(
                 "INSERT INTO IMPOSTO_CPAGAR (IP_REGISTRO, DS_REGISTRO, DS_NOVA_DESPESA, IP_COD_RECOLHIMENTO, "
                 "IP_PERCENTUAL, VAL_RECOLHIMENTO_GUIA, VAL_LIMITE_BASE_CALC, FLG_CALC_TIPO_OPER, FLG_TIPO_GUIAS, "
                 "CFCODIGO) VALUES (1, 15, 16, '1708', 1.5, 10, 0, 'N', 'D', %1)")
                 .arg(receita));
        // Links expense 14, the one the service supplier is saved with, to tax row 1. At that
        // row's 1.5%, a service of 1000.00 gives 15.00, above the 10.00 minimum, while one of
        // 600.00 gives 9.00, below it.
        exec("INSERT INTO TAB_IMPOSTORETIDOXDESPESA (ID_DESPESA, ID_IMPOSTO_PAGAR, CECODEMP) VALUES (14, 1, "
             "'0001')");

        // The accounting side: each registry row names its account, the
        // codes of interest and discount, and the books' company and chart.
        exec("UPDATE EMPRESAS SET EM_CODIGOCONFURADOR = '0001' WHERE CECODEMP = '0001'");
        exec("UPDATE CONTAS SET CT_CTCTB = '00050', CT_CONTACOMPLETA = '00050', CT_LIBERACONTABILIDADE = 'S' "
             "WHERE CT_REGISTRO = 1");
        exec("UPDATE CONTAS SET CT_CTCTB = '00051', CT_CONTACOMPLETA = '00051', CT_LIBERACONTABILIDADE = 'S' "
             "WHERE CT_REGISTRO = 2");
        // The flag goes on every revenue, while the account differs by row: 21 and 22 get a credit
        // account, and 23, the discount granted, gets a debit one.
        exec("UPDATE RECEITAS SET RE_LIBERACONTABILIDADE = 'S'");
        exec("UPDATE RECEITAS SET RE_CTCRE = '00111', RE_CONTACOMPLETACRED = '00111' WHERE RE_REGISTRO = 21");
        exec("UPDATE RECEITAS SET RE_CTCRE = '00201', RE_CONTACOMPLETACRED = '00201' WHERE RE_REGISTRO = 22");
        exec("UPDATE RECEITAS SET RE_CTDEB = '00220', RE_CONTACOMPLETA = '00220' WHERE RE_REGISTRO = 23");
        exec("UPDATE DESPESAS SET DS_LIBERACONTABILIDADE = 'S'");
        exec("UPDATE DESPESAS SET DS_CTDEB = '00200', DS_CONTACOMPLETA = '00200' WHERE DS_REGISTRO = 11");
        exec("UPDATE DESPESAS SET DS_CTDEB = '00100', DS_CONTACOMPLETA = '00100' WHERE DS_REGISTRO = 14");
        // Interest and discount on the expense side both name expense 11, while the revenue side
        // keeps them apart as 22 and 23. The two 'N' values at the end turn single entry off, in
        // line with the double entry that postTheBooks checks.
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_JURDESPESA, CO_DESDESPESA, CO_JURRECEITA, "
             "CO_DESRECEITA, CO_DESCRDEB1, CO_DESCRCRED1, CO_BXCLIDESCRDEB1, CO_BXCLIDESCRCRED1, "
             "CO_PARTIDASIMPLESDESP, CO_PARTIDASIMPLESREC) VALUES (1, '0001', 11, 11, 22, 23, "
             "'PAGTO <NDOCUMENTO>', 'CHEQUE <CHEQUE>', 'AVISO <CHEQUE>', 'RECTO <NDOCUMENTO>', 'N', 'N')");
        // The books are prepared in the fixture's own temporary folder, the same path
        // m.pastaContabil receives below, so the steps look where the books were made.
        prepararLivros(QStringLiteral("0001"), livros_.path());
        // Month 3 followed by year 2026, the month in which the three sales titles fall due.
        configuracaoGlobal().mesAno = 32026;

        // The contract's service, its billing operation (posting to
        // receivables) and the invoices' series.
        c.EM_CLIENTECOD = QStringLiteral("0001");
        c.EM_PRODUTOCOD = QStringLiteral("0001");
        exec("UPDATE EMPRESAS SET EM_NOTASERVICOS = 'S' WHERE CECODEMP = '0001'");
        // Has to follow the INSERT of CODIGOS row 1 above, since an UPDATE that finds no row
        // changes nothing and raises no error.
        exec("UPDATE CODIGOS SET CO_SERIES1 = '1', CO_VLRMINIMOIRRF = 10, CO_VLRMINIMOINSS = 10, "
             "CO_BASEMINIMACOFINS = 0 WHERE CO_REGISTRO = 1");
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) VALUES (9, '0001', "
             "'000009', "
             "'CONSULTORIA MENSAL')");
        // The operation ties the contract to rows already inserted: revenue 21, repeated in
        // m.receitaContrato, and collection type 7.
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_INTEGRA, RE_REGISTRO, TP_REGISTRO) "
             "VALUES "
             "(1, '0001', '0001', 'S', 21, 7)");
        m.produtoContrato = 9;
        m.receitaContrato = 21;
        m.operacaoContrato = 1;

        m.pasta = home();
        m.pastaContabil = livros_.path();
        m.fornecedorReduzido = QStringLiteral("1");
        m.contaCobranca = 1;
        m.codigoContaCobranca = QStringLiteral("1");
        m.contaPagadora = 2;
        m.codigoContaPagadora = QStringLiteral("2");
        m.tipoCobranca = 7;
        m.codigoTipoCobranca = QStringLiteral("0007");
        m.tipoPagamento = 8;
        m.codigoTipoPagamento = QStringLiteral("0008");
        m.despesaServico = QStringLiteral("003.012");
        // The sales titles as the invoice writes them: three instalments.
        const struct {
            QDate vencimento;
            const char* valor;
        } parcelas[3] = {{{2026, 3, 10}, "1000.00"}, {{2026, 3, 16}, "600.00"}, {{2026, 3, 20}, "400.00"}};
        // Each pass starts from a new writer, so nothing carries over between instalments. The
        // title's fields are filled before MontarTitulo, the item's before IncluirItem, and Gravar
        // comes last.
        for (int i = 0; i < 3; ++i) {
            finance::receivables::TIncluiContasAReceber t;
            t.Cliente = m.cliente;
            t.Empresa = m.empresa;
            t.Conta = m.contaCobranca;
            t.Parcela = i + 1;
            t.TotalParcelas = 3;
            t.Duplicata = QStringLiteral("000123");
            t.DataEmissao = QDate(2026, 3, 2);
            t.DataVencimento = parcelas[i].vencimento;
            // The amount is parsed from text, so 600.00 never passes through binary floating
            // point. Title value and total start out equal, with nothing added or deducted.
            t.ValorTitulo = t.ValorTotal = Decimal::fromString(QString::fromLatin1(parcelas[i].valor));
            t.Baixado = QStringLiteral("N");
            t.MontarTitulo();
            t.ItemDescricao = QStringLiteral("VENDAS");
            t.ItemRegistroReceita = 21;
            t.IncluirItem();
            ASSERT_TRUE(t.Gravar()) << t.Erro.toStdString();
        }
        // The registers are read back by due date, the order MonthMoney requires: 10, 16 and 20
        // March give 1000.00, 600.00 and 400.00. The query has no filter, so it relies on the
        // table holding only these three titles.
        m.titulosReceber.clear();
        for (const QString& r :
             rowsOf(QStringLiteral("select TI_REGISTRO from CLITITULOS order by TI_DTAVENCIMENTO")))
            m.titulosReceber << r.toInt();
    }
    // The books are closed while their folder still exists, because `livros_` deletes it only when
    // the fixture is destroyed. The shared configuration then goes back to its defaults, so the
    // next test inherits none of these values.
    void TearDown() override
    {
        fecharLivros();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    QTemporaryDir livros_;
    // Fields that SetUp leaves alone keep their defaults, such as vendedor at 0, which means the
    // contract has no seller.
    MonthMoney m;
};

// The order matters, as each step works on what the earlier ones left in the database. A fatal
// assertion inside a step returns from that step only and the next one still starts, so when
// several fail, read the first failure first.
TEST_F(MonthMoneyTest, TheMonthsMoneyGoesThroughTheBankAndTheBooksClose)
{
    // Starts with all registers at 0. The collection, payment and contract steps receive it by
    // reference to record their titles, and closeTheMonth takes it at the end.
    MoneyDone done;
    collectThroughTheBank(m, cobrancaDoMes(), done);
    payWithWithholding(m, pagamentoDoMes(), done);
    transferAndBalances(m, saldosDoMes());
    // The expected contract figures take the client's number as an argument because it is known
    // only once SetUp has saved the client.
    billTheContract(m, contratoDoMes(m.cliente), *boxes_, done);
    analyseTheMonth(m);
    // Comes after the settlements, the transfer and the contract's billing, because the
    // integration draws its entries from settlements and bank movements.
    postTheBooks(m, livrosDoMes());
    fiscalFileOfTheMonth(m, textoFiscalDoMes());
    in86OfTheMonth(m, in86DoMes());
    closeTheMonth(m, done);
}

}  // namespace
}  // namespace kv::scenario
