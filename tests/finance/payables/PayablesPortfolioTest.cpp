/*
 * Runs the payables portfolio against a small set of titles whose expected keys can be worked out
 * by hand. A filter goes through consulta or consultaDoUsuario to a statement, which abrir opens
 * as a list, while totais and calcularTotais sum up the same filter. The remittance test feeds
 * such an opened list to PortfolioRemittance::montar. The logged user is shared state, so tests
 * that set it put it back to 0 before they end.
 */
#include "SettlementFixture.h"

#include "db/DataSet.h"
#include "finance/payables/PayablesPortfolio.h"
#include "finance/payables/PortfolioRemittance.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv::finance::payables::test {
namespace {

using S = PortfolioSelection;

// Titles of companies 0001, 0002 and 0003 with the documents, cheques,
// values, types, accounts, borderos and expenses the selections pick on.
class PortfolioTest : public SettlementFixture {
protected:
    // Keys 101 to 106 are chosen so that a selection can be told by the keys it returns. Tests
    // that add titles use other keys, such as 110 or 5000 and up.
    void SetUp() override
    {
        SettlementFixture::SetUp();
        // Inserts company 0003, or renames it if the code already exists, so the statement can't
        // fail on a duplicate.
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0003', 'OUTRA') MATCHING (CECODEMP)");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (2, '0001', '00002', "
             "'GRAFICA')");
        despesa(12, "0009", 2, 1, "ALUGUEL");
        //     key  company doc       due          value     settled cheque    type acct supp bordero expense
        titulo(101, "0001", "12", "2026-04-10", "100.00", "N", "000100", 11, 7, 1, "B001", "001002");
        // Its document is the padded form of 101's, so 12 and 000012 must both find the two
        // titles. The fourth decimal of the value shows whether totals are kept exact.
        titulo(102, "0001", "000012", "2026-04-11", "200.0004", "S", "000200", 12, 8, 1, "B002", "002001");
        titulo(103, "0002", "ABC", "2026-04-12", "300.00", "N", "000300", 11, 9, 2, nullptr, "002001");
        // The null settled flag must count as open, and the null document keeps this title out of
        // the document selections.
        titulo(104, "0001", nullptr, "2026-04-13", "400.00", nullptr, nullptr, 11, 7, 2, nullptr, "001002");
        // Company 0003 is outside the usual list of 0001 and 0002, so this title shows up only
        // when that limit is absent.
        titulo(105, "0003", "12", "2026-04-14", "500.00", "N", nullptr, 11, 7, 1, nullptr, "001002");
        // Due in May, so with the April filter only selections that ignore the dates can return
        // it.
        titulo(106, "0001", "X-7", "2026-05-20", "600.00", "N", nullptr, 11, 7, 1, nullptr, "001002");
    }

    // Inserts a title with a single line. The value is passed as text and cast to NUMERIC(18,4),
    // so 200.0004 never goes through a binary double. Each line has expense key 11, which leaves
    // the code in IT_RECEITA as the one thing that sets the titles' expenses apart.
    void titulo(int registro, const char* empresa, const char* documento, const char* vencimento, const char* valor,
                const char* baixado, const char* cheque, int tipo, int conta, int fornecedor, const char* bordero,
                const char* despesa)
    {
        // A null pointer must become an invalid QVariant, which is bound as SQL NULL, and not an
        // empty text.
        auto v = [](const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
        insert("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, CT_REGISTRO, TI_DUPLICATA, "
               "TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_BAIXADO, TI_CHEQUE, CODBORDERO, "
               "TI_OBSERVACAO1) VALUES (?, ?, ?, ?, ?, ?, '2026-03-01', ?, CAST(? AS NUMERIC(18,4)), ?, ?, ?, "
               "'OBS')",
               {registro, empresa, fornecedor, tipo, conta, v(documento), vencimento, valor, v(baixado), v(cheque),
                v(bordero)});
        insert("INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO, IT_RECEITA, IT_DESCRICAO, "
               "IT_VLRTOTAL) VALUES (?, 1, 11, ?, 'ITEM', 1)",
               {registro, despesa});
    }

    // April 2026 with the other fields at their defaults. Unchanged, it selects by date, as the
    // first case of the selection table relies on.
    static PortfolioFilter filtro()
    {
        PortfolioFilter f;
        f.dataInicial = QDate(2026, 4, 1);
        f.dataFinal = QDate(2026, 4, 30);
        return f;
    }

    // Keys of the listed titles, in the list's order.
    QList<int> chaves(const PortfolioStatement& s)
    {
        // A fresh data set for each call keeps one list's position and rows from reaching the
        // next.
        db::DataSet lista;
        PayablesPortfolio::abrir(lista, s);
        QList<int> l;
        for (lista.first(); !lista.eof(); lista.next())
            l << lista.value("TI_REGISTRO").toInt();
        return l;
    }
    // Builds the statement and lists it in one step, for filters that must be accepted. The check
    // is an EXPECT because the ASSERT macros can't be used in a function that returns a value.
    QList<int> chaves(const PortfolioFilter& f, const QStringList& empresas = {"0001", "0002"}, bool todas = false)
    {
        const PortfolioStatement s = PayablesPortfolio::consulta(f, empresas, todas);
        EXPECT_TRUE(s.ok()) << s.aviso.toStdString() << s.erroData.toStdString();
        return chaves(s);
    }
};

// Each case changes a fresh April filter and states the exact keys, in order, or the message that
// must refuse it.
TEST_F(PortfolioTest, TheTenSelectionsListTheirTitlesInTheirOrder)
{
    // A non-null aviso marks a case that must be refused; its esperado is then not looked at.
    struct Caso {
        const char* nome;
        std::function<void(PortfolioFilter&)> ajuste;
        QList<int> esperado;
        const char* aviso = nullptr;
    };
    // Typed codes are normalised before they are compared: expenses 2.1 and 002.001 both become
    // 002001, so that range holds one code and finds 102 and 103. A lone dot has no digits and
    // counts as a missing expense.
    const std::vector<Caso> casos = {
        {"data", [](PortfolioFilter&) {}, {101, 102, 103, 104}},
        {"data outside the range", [](PortfolioFilter& f) { f.dataInicial = QDate(2026, 4, 12); }, {103, 104}},
        {"document 12", [](PortfolioFilter& f) { f.selecao = S::Documento; f.inicial = f.final = "12"; },
         {101, 102}},
        {"document 000012", [](PortfolioFilter& f) { f.selecao = S::Documento; f.inicial = f.final = "000012"; },
         {101, 102}},
        {"document abc as zeros + ABC",
         [](PortfolioFilter& f) { f.selecao = S::Documento; f.inicial = f.final = "abc"; }, {103}},
        {"document ignores the dates",
         [](PortfolioFilter& f) {
             // Lower-case x-7 finds X-7, and does so although 106 is due on 20 May, outside the
             // filter's dates.
             f.selecao = S::Documento;
             f.inicial = f.final = "x-7";
         },
         {106}},
        {"document containing nothing: every title with a document",
         [](PortfolioFilter& f) { f.selecao = S::Documento; f.contendo = true; }, {101, 102, 103, 106}},
        {"document containing 2", [](PortfolioFilter& f) { f.selecao = S::Documento; f.contendo = true; f.inicial = "2"; },
         {101, 102}},
        {"cheque", [](PortfolioFilter& f) { f.selecao = S::Cheque; f.inicial = "000150"; f.final = "000300"; },
         {102, 103}},
        {"value to 3 decimals",
         [](PortfolioFilter& f) {
             // Both ends belong to the range: 103 is worth exactly 300, and 102 with 200.0004 lies
             // just above the lower end.
             f.selecao = S::Valor;
             f.valorInicial = d("200.000");
             f.valorFinal = d("300");
         },
         {102, 103}},
        {"supplier", [](PortfolioFilter& f) { f.selecao = S::Fornecedor; f.fornecedor = 2; f.inicial = "2"; },
         {103, 104}},
        {"unknown supplier selects nothing", [](PortfolioFilter& f) { f.selecao = S::Fornecedor; f.fornecedor = 0; },
         {}},
        {"expenses", [](PortfolioFilter& f) { f.selecao = S::Despesas; f.inicial = "2.1"; f.final = "002.001"; },
         {102, 103}},
        {"expenses missing", [](PortfolioFilter& f) { f.selecao = S::Despesas; f.inicial = "001.002"; f.final = "."; },
         {}, "Informe os números das despesas inicial e final."},
        {"entry keys ignore the dates",
         [](PortfolioFilter& f) { f.selecao = S::Lancamento; f.inicial = "102"; f.final = "106"; },
         {102, 103, 104, 106}},
        {"entry keys missing", [](PortfolioFilter& f) { f.selecao = S::Lancamento; f.inicial = "102"; }, {},
         "Informe o número do lançamento inicial e final."},
        {"type", [](PortfolioFilter& f) { f.selecao = S::Tipo; f.inicial = "0002"; }, {102}},
        {"account", [](PortfolioFilter& f) { f.selecao = S::ContaCorrente; f.inicial = "70"; f.conta = 7; },
         {101, 104}},
        {"unknown account selects nothing",
         [](PortfolioFilter& f) { f.selecao = S::ContaCorrente; f.inicial = "77"; f.conta = 0; }, {}},
        {"bordero", [](PortfolioFilter& f) { f.selecao = S::Bordero; f.inicial = "B001"; f.final = "B002"; },
         {101, 102}},
        {"bordero missing", [](PortfolioFilter& f) { f.selecao = S::Bordero; f.final = "B002"; }, {},
         "Informe o número do Bordero inicial e final."},
        {"open only (null counts as open)", [](PortfolioFilter& f) { f.somenteAberto = true; }, {101, 103, 104}},
        {"one company", [](PortfolioFilter& f) { f.empresa = "0002"; }, {103}},
        // A typed company the user may not see lists nothing.
        {"company outside the user's list when typed", [](PortfolioFilter& f) { f.empresa = "0003"; }, {}},
    };
    // The trace names the case in each failure message, since all cases share the same checks.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PortfolioFilter f = filtro();
        c.ajuste(f);
        const PortfolioStatement s = PayablesPortfolio::consulta(f, {"0001", "0002"}, false);
        if (c.aviso) {
            // A refused filter yields the message and no SQL, and the totals refuse it too. There
            // is nothing to open, hence the continue.
            EXPECT_EQ(s.aviso, QString::fromUtf8(c.aviso));
            EXPECT_TRUE(s.sql.isEmpty());
            EXPECT_FALSE(PayablesPortfolio::totais(f, {"0001"}, false).ok());
            continue;
        }
        // A failed ASSERT leaves the whole test, so a statement that was refused is never opened
        // and the later cases don't run.
        ASSERT_TRUE(s.ok());
        // The comparison covers order as well as content, so a changed sort fails here too.
        EXPECT_EQ(chaves(s), c.esperado);
    }
}

// The typed text holds quotes and conditions that would list every title if they became part of
// the SQL. Bound as a value, it is just a document or company that no title has.
TEST_F(PortfolioTest, TypedValuesAreBoundNeverWrittenIntoTheStatement)
{
    PortfolioFilter f = filtro();
    f.selecao = S::Documento;
    f.inicial = f.final = "12' or 1=1 --";
    const PortfolioStatement s = PayablesPortfolio::consulta(f, {"0001"}, false);
    EXPECT_FALSE(s.sql.contains("1=1"));
    EXPECT_TRUE(chaves(s).isEmpty());
    // No document contains the rest of this text, so the list is empty even if the percent sign
    // matches anything.
    f.contendo = true;
    f.inicial = "%' or '1'='1";
    EXPECT_TRUE(chaves(PayablesPortfolio::consulta(f, {"0001"}, false)).isEmpty());
    f = filtro();
    f.empresa = "0001' or 'a'='a";
    EXPECT_TRUE(chaves(PayablesPortfolio::consulta(f, {"0001"}, false)).isEmpty());
}

// The entry selection ignores the dates when it picks titles, yet an invalid date still refuses
// the filter. One date at a time is invalid, so each message can be tied to its own field.
TEST_F(PortfolioTest, DatesMustBeValidWhateverTheSelection)
{
    PortfolioFilter f = filtro();
    f.selecao = S::Lancamento;
    f.inicial = "1";
    f.final = "200";
    f.dataInicial = QDate();
    EXPECT_EQ(PayablesPortfolio::consulta(f, {}, true).erroData, QString::fromUtf8("Data inicial inválida."));
    f.dataInicial = QDate(2026, 1, 1);
    f.dataFinal = QDate();
    EXPECT_EQ(PayablesPortfolio::consulta(f, {}, true).erroData, QString::fromUtf8("Data final inválida."));
}

TEST_F(PortfolioTest, TheUsersCompaniesLimitTheListWhenNoCompanyIsTyped)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (5, 'ANA')");
    exec("INSERT INTO USUARIOS_EMP (USU_EMPCOD, US_REGISTRO, CECODEMP) VALUES (1, 5, '0001')");
    exec("INSERT INTO USUARIOS_EMP (USU_EMPCOD, US_REGISTRO, CECODEMP) VALUES (2, 5, '0002')");
    PortfolioFilter f = filtro();
    f.selecao = S::Documento;
    f.inicial = f.final = "12";
    // The id outlives this test's database rows, so it is set back to 0 below. The checks are
    // EXPECTs, which let the test reach that line even when one fails.
    users::loggedUser().setId(5);
    EXPECT_EQ(chaves(PayablesPortfolio::consultaDoUsuario(f)), (QList<int>{101, 102}));
    // A user without company rows sees every company.
    users::loggedUser().setId(0);
    // 105 belongs to company 0003 and joins the list once no company rows limit it.
    EXPECT_EQ(chaves(PayablesPortfolio::consultaDoUsuario(f)), (QList<int>{101, 102, 105}));
}

// A user limited to company 0001 who types 0003 sees none of its titles,
// in the list or the totals; his own company typed lists as before.
TEST_F(PortfolioTest, ATypedCompanyOutsideTheUsersListsNothing)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (5, 'ANA')");
    exec("INSERT INTO USUARIOS_EMP (USU_EMPCOD, US_REGISTRO, CECODEMP) VALUES (1, 5, '0001')");
    PortfolioFilter f = filtro();
    f.selecao = S::Documento;
    f.inicial = f.final = "12";
    f.empresa = QStringLiteral("0003");
    // Nobody is logged in yet, so the typed company alone decides and 105 is listed.
    EXPECT_EQ(chaves(PayablesPortfolio::consultaDoUsuario(f)), (QList<int>{105}));  // every company
    users::loggedUser().setId(5);
    EXPECT_TRUE(chaves(PayablesPortfolio::consultaDoUsuario(f)).isEmpty());
    // The totals are built by a separate call, so the company limit has to be checked there as
    // well as in the list.
    const PortfolioTotals t = PayablesPortfolio::calcularTotais(PayablesPortfolio::totaisDoUsuario(f));
    EXPECT_EQ(t.abertos + t.baixados, 0);
    EXPECT_EQ(PortfolioTotals::valor(t.valorTotal()), "0,00");
    f.empresa = QStringLiteral("0001");
    EXPECT_EQ(chaves(PayablesPortfolio::consultaDoUsuario(f)), (QList<int>{101, 102}));
    users::loggedUser().setId(0);
}

// Titles 110 and 111 are picked by key because 110 is due in February, which a date selection for
// April would drop.
TEST_F(PortfolioTest, AdvanceBalanceVariants)
{
    // 110 is an advance of 0001 whose balance paid 111 in April.
    titulo(110, "0001", "ADV", "2026-02-01", "50.00", "S", nullptr, 11, 7, 1, nullptr, "001002");
    titulo(111, "0001", "USE", "2026-04-20", "50.00", "S", nullptr, 11, 7, 1, nullptr, "001002");
    // The flag and the parent key together make 111 a use of 110's balance; the last step of the
    // test shows that the flag alone does not.
    exec("UPDATE FORTITULOS SET FLG_UTILIZACAO = 'S', TI_REGISTROPAISALDO = 110 WHERE TI_REGISTRO = 111");
    PortfolioFilter f = filtro();
    f.selecao = S::Lancamento;
    f.inicial = "110";
    f.final = "111";
    EXPECT_EQ(chaves(f), (QList<int>{110})) << "no company typed: the advance stays";
    f.empresa = "0001";
    // 111 is left out as a use of a balance, and 110 because 111 names it as its parent.
    EXPECT_EQ(chaves(f), (QList<int>{})) << "company typed: the used advance goes too";
    f.somenteAberto = true;
    EXPECT_EQ(chaves(f), (QList<int>{}));
    f.somenteAberto = false;
    // Turns the list round to the titles paid from a balance: 111 appears and its parent 110 does
    // not. Both are settled, so asking for open titles as well leaves nothing.
    f.utilizacaoSaldo = true;
    EXPECT_EQ(chaves(f), (QList<int>{111}));
    f.somenteAberto = true;
    EXPECT_EQ(chaves(f), (QList<int>{}));
    // 'S' with no parent key is an ordinary title.
    exec("UPDATE FORTITULOS SET TI_REGISTROPAISALDO = 0 WHERE TI_REGISTRO = 111");
    // With parent key 0, 111 is no longer a use and 110 no longer a used advance, so both come
    // back even with the company typed.
    f.utilizacaoSaldo = false;
    f.somenteAberto = false;
    EXPECT_EQ(chaves(f), (QList<int>{110, 111}));
}

TEST_F(PortfolioTest, ManyUsedAdvancesAreExcludedThroughASubquery)
{
    // More parents than a literal list may hold.
    QSqlQuery q(db());
    // Each title is due inside April and marked as a use, so any of them would show in the list if
    // the exclusion failed. The parents from 20000 up match no title.
    q.prepare("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DTAVENCIMENTO, TI_VLRTITULO, "
              "FLG_UTILIZACAO, TI_REGISTROPAISALDO) VALUES (?, '0001', 1, '2026-04-15', 1, 'S', ?)");
    // After each exec the positional binding starts again at the first placeholder, so one
    // prepared query serves all 1600 rows.
    for (int i = 0; i < 1600; ++i) {
        q.addBindValue(5000 + i);
        q.addBindValue(20000 + i);
        ASSERT_TRUE(q.exec());
    }
    PortfolioFilter f = filtro();
    f.empresa = "0001";
    EXPECT_EQ(chaves(f), (QList<int>{101, 102, 104}));
}

TEST_F(PortfolioTest, RowsCarryTheJoinedColumnsAndTheTitlesOwnAccountAndNote)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (3, 'BIA')");
    exec("UPDATE FORTITULOS SET US_REGISTRO_LANCAMENTO = 3 WHERE TI_REGISTRO = 101");
    PortfolioFilter f = filtro();
    f.selecao = S::Lancamento;
    f.inicial = f.final = "101";
    db::DataSet lista;
    PayablesPortfolio::abrir(lista, PayablesPortfolio::consulta(f, {"0001"}, false));
    // Must hold before the values below are read, since they come from the current row.
    ASSERT_EQ(lista.recordCount(), 1);
    // The column gives the account's code 70, not its key 7 stored in the title.
    EXPECT_EQ(lista.value("CONTA").toInt(), 70);
    EXPECT_EQ(lista.value("OBSERVACAO").toString(), "OBS");
    EXPECT_EQ(lista.value("USU_LCTO").toString(), "BIA");
    EXPECT_EQ(lista.value("EM_RAZAO").toString(), "MATRIZ");
    EXPECT_EQ(lista.value("TP_CODIGO").toString(), "0001");
    EXPECT_TRUE(lista.value("FO_CNPJ").isNull() || lista.value("FO_CNPJ").toString().startsWith(' '));
}

TEST_F(PortfolioTest, TotalsFollowTheListAndAreExact)
{
    // Open are 100 + 300 + 400 = 800 and settled 200.0004, so the sum is 1000.0004. The sums keep
    // the fourth decimal; the texts round to 1.000,00, and the shares to 80,00% and 20,00%.
    PortfolioFilter f = filtro();
    PortfolioTotals t = PayablesPortfolio::calcularTotais(PayablesPortfolio::totais(f, {"0001", "0002"}, false));
    EXPECT_EQ(t.abertos, 3);  // 101, 103 and 104 (null)
    EXPECT_EQ(t.baixados, 1);
    EXPECT_EQ(t.valorAberto, d("800"));
    EXPECT_EQ(t.valorBaixado, d("200.0004"));
    EXPECT_EQ(PortfolioTotals::valor(t.valorTotal()), "1.000,00");
    EXPECT_EQ(t.percentualAberto(), "80,00%");
    EXPECT_EQ(t.percentualBaixado(), "20,00%");

    // Only settled titles: blank open count, zero open value, 0,00 % / 100,00 %.
    f.selecao = S::Documento;
    // Finds 101 as well as 102, because 12 and 000012 compare as equal. Settling 101 then leaves
    // no open title in the selection.
    f.inicial = f.final = "000012";
    exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S' WHERE TI_REGISTRO = 101");
    t = PayablesPortfolio::calcularTotais(PayablesPortfolio::totais(f, {"0001", "0002"}, false));
    // A zero count is shown as blank, while a zero value is shown as 0,00.
    EXPECT_EQ(PortfolioTotals::contagem(t.abertos), "");
    EXPECT_EQ(PortfolioTotals::valor(t.valorAberto), "0,00");
    EXPECT_EQ(PortfolioTotals::contagem(t.baixados), "2");
    EXPECT_EQ(t.percentualAberto(), "0,00%");
    EXPECT_EQ(t.percentualBaixado(), "100,00%");

    // An empty list keeps the shares as they were (no text).
    f.inicial = f.final = "999";
    // With no title there is no total to divide by, so the share stays an empty text and does not
    // become 0,00%.
    t = PayablesPortfolio::calcularTotais(PayablesPortfolio::totais(f, {"0001"}, false));
    EXPECT_EQ(t.total(), 0);
    EXPECT_EQ(t.percentualAberto(), "");
    EXPECT_EQ(PortfolioTotals::contagem(1234), "1.234");
}

// Walks one list through several remittances, changing the selection, the paying account and the
// title type in turn.
TEST_F(PortfolioTest, TheRemittanceTakesTheListedTitlesThatAreNeitherSelectedNorSettled)
{
    exec("UPDATE TIPOS SET TP_PAGAMENTO = 1 WHERE TP_REGISTRO = 11");
    exec("INSERT INTO ATIVIDADE (AT_CODIGO, AT_DESCRICAO, AT_CONCESSIONARIA) VALUES ('0001', 'LUZ', 'S')");
    // Supplier 2 gets the utility activity and bank details, which makes 104 the utility bill
    // here. Supplier 1, who owns 101, gets neither.
    exec("UPDATE FORNECEDORES SET AT_CODIGO = '0001', BC_CODIGO = 341, FO_AGENCIA = 1234 WHERE CFCODIGO = 2");
    exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (237, 'BANCO 237')");
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO) VALUES (23, '0001', 237, 237)");
    const QString conta48 = QString(48, QLatin1Char('8'));
    // The lengths matter: 48 characters for the utility bill 104 and 47 for the ordinary title
    // 101.
    exec(QStringLiteral("UPDATE FORTITULOS SET TI_CODBARRA = '%1' WHERE TI_REGISTRO = 104").arg(conta48));
    exec(QStringLiteral("UPDATE FORTITULOS SET TI_CODBARRA = '%1' WHERE TI_REGISTRO = 101").arg(QString(47, '2')));
    // 101, 102 (settled) and 104 listed; 101 selected.
    PortfolioFilter f = filtro();
    f.empresa = "0001";
    db::DataSet lista;
    PayablesPortfolio::abrir(lista, PayablesPortfolio::consulta(f, {"0001"}, false));
    ASSERT_EQ(lista.recordCount(), 3);
    // The set holds row positions in the list, not title keys: 0 is the first row, 101.
    const QSet<int> selecionadas{0};

    auto r = PortfolioRemittance::montar(lista, selecionadas, 23, "01/04/2026", "30/04/2026");
    EXPECT_EQ(r.DataInicial, "01/04/2026");
    ASSERT_EQ(r.titulos.size(), 1) << "101 is selected, 102 settled";
    const auto& conta = r.titulos.first();
    EXPECT_EQ(conta.TI_REGISTRO, 104);
    EXPECT_EQ(conta.AT_CONCESSIONARIA, "S");
    EXPECT_EQ(conta.Barra_Certa, "N") << "a utility bill paid from bank 237";
    EXPECT_EQ(conta.TP_PAGAMENTO, 1);
    // Comes from the barcode, which consists of eights, and not from the supplier's bank 341.
    EXPECT_EQ(conta.cod_banco, "888");
    EXPECT_EQ(conta.BC_CODIGO_FORNECEDOR, 341);
    EXPECT_EQ(conta.FO_AGENCIA, "1234");
    EXPECT_EQ(conta.TI_VLRTITULO, d("400"));

    // From another bank the same bill is right; nothing selected: 101 and 104.
    r = PortfolioRemittance::montar(lista, {}, 7, "", "");
    // Account 7 replaces account 23, which is held at bank 237. The barcode of 104 is unchanged,
    // so its flag turns from N to S through the paying account alone.
    ASSERT_EQ(r.titulos.size(), 2);
    EXPECT_EQ(r.titulos.at(0).TI_REGISTRO, 101);
    EXPECT_EQ(r.titulos.at(0).Barra_Certa, "S") << "47 characters, not a utility";
    EXPECT_EQ(r.titulos.at(1).Barra_Certa, "S");
    EXPECT_EQ(r.TitulosRejeitados, 0);

    // A boleto type without a supplier account is flagged, and so is a type
    // unknown to the company.
    exec("UPDATE TIPOS SET TP_PAGAMENTO = 2 WHERE TP_REGISTRO = 11");
    // Runs the list's statement again, so that its rows reflect the changed type before the next
    // remittance.
    lista.refresh();
    r = PortfolioRemittance::montar(lista, {}, 7, "", "");
    // Only 101 is counted. Flagged titles stay in titulos, marked by PINTA, so a caller can't take
    // the size of that list as the number accepted.
    EXPECT_EQ(r.TitulosRejeitados, 1);
    EXPECT_EQ(r.titulos.at(0).PINTA, "S");
    EXPECT_EQ(r.titulos.at(1).PINTA, "N") << "the utility bill is paid as a boleto";
    exec("UPDATE TIPOS SET CECODEMP = '0002' WHERE TP_REGISTRO = 11");
    lista.refresh();
    r = PortfolioRemittance::montar(lista, {}, 7, "", "");
    // The type now belongs to company 0002 while the titles are of 0001, so 104 is flagged along
    // with 101.
    EXPECT_EQ(r.TitulosRejeitados, 2);
    EXPECT_EQ(r.titulos.at(0).PINTA, "S");

    // A data set that was never opened gives an empty remittance.
    db::DataSet vazia;
    EXPECT_TRUE(PortfolioRemittance::montar(vazia, {}, 7, "", "").titulos.isEmpty());
}

// Plain text functions, tested without the fixture and its database.
TEST(PortfolioTexts, DocumentPaddingAndExpenseCodes)
{
    // Documents are compared at twelve characters: 12 gets ten zeros in front. Blanks around the
    // text are trimmed and letters raised first, so abc gets nine.
    EXPECT_EQ(PayablesPortfolio::documentoComparado("12"), "000000000012");
    EXPECT_EQ(PayablesPortfolio::documentoComparado(" abc "), "000000000ABC");
    // The part before the separator is padded to six digits and the rest is kept. Without a
    // separator the whole text is padded, and a part that is not a number becomes six zeros.
    EXPECT_EQ(PayablesPortfolio::zerarDocumento("12/3", "/"), "000012/3");
    EXPECT_EQ(PayablesPortfolio::zerarDocumento("12", "/"), "000012");
    EXPECT_EQ(PayablesPortfolio::zerarDocumento("AB/3", "/"), "000000/3");
    // Each group is padded to three digits and the dot dropped. A blank mask or a letter in a
    // group gives an empty code.
    EXPECT_EQ(PayablesPortfolio::codigoDespesa("1.2"), "001002");
    EXPECT_EQ(PayablesPortfolio::codigoDespesa("001.002"), "001002");
    EXPECT_EQ(PayablesPortfolio::codigoDespesa("   .   "), "");
    EXPECT_EQ(PayablesPortfolio::codigoDespesa("0A1.002"), "");
}

}  // namespace
}  // namespace kv::finance::payables::test
