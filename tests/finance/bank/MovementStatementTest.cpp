#include "finance/bank/MovementStatement.h"
#include "MovementFixture.h"

namespace kv::finance::bank {
namespace {

using MS = MovementStatement;

// Account 7 in March 2026: three payments of cheque 000123 on the 5th (one
// line), one more on the 6th, two manual movements of one document, a
// deposit pending, a transfer pair of the same document as the cheque.
class MovementStatementTest : public test::MovementFixture {
protected:
    void SetUp() override
    {
        MovementFixture::SetUp();
        c1 = lanca(7, "C", "100", {2026, 3, 5}, {2026, 3, 5}, "000123", "B");
        c2 = lanca(7, "C", "200.10", {2026, 3, 5}, {2026, 3, 5}, "000123", "B");
        c3 = lanca(7, "C", "10", {2026, 3, 5}, {2026, 3, 5}, "000123", "B");
        c4 = lanca(7, "C", "7", {2026, 3, 6}, {2026, 3, 8}, "000123", "B");
        l1 = lanca(7, "D", "10", {2026, 3, 2}, {2026, 3, 3}, "DEP", "L");
        l2 = lanca(7, "D", "10", {2026, 3, 2}, {2026, 3, 3}, "DEP", "L");
        pendente = lanca(7, "D", "1000", {2026, 3, 20}, {}, "AV9", "B");
        transf = lanca(7, "C", "10", {2026, 3, 5}, {2026, 3, 5}, "000123", "B");
        exec(QString("UPDATE BANCOMOV SET MB_TRANSF = '1' WHERE MB_REGISTRO = %1").arg(transf));
        anterior = lanca(7, "D", "500", {2026, 2, 1}, {2026, 2, 1}, "INI", "L");
        lanca(8, "C", "10", {2026, 3, 5}, {2026, 3, 5}, "000123", "B");  // another account
    }
    MS::Filtro filtro(MS::Ordem ordem = MS::Ordem::Compensacao)
    {
        MS::Filtro f;
        f.conta = 7;
        f.inicio = {2026, 3, 1};
        f.fim = {2026, 3, 31};
        f.ordem = ordem;
        return f;
    }
    static QStringList chaves(const QList<MS::Linha>& ls)
    {
        QStringList r;
        for (const auto& l : ls)
            r << l.registros;
        return r;
    }
    QString k(int n) { return QString::number(n); }
    int c1, c2, c3, c4, l1, l2, pendente, transf, anterior;
};

// One document's title settlements of one day and kind are one line with
// the exact sum; another day, a manual movement or a transfer stand alone.
TEST_F(MovementStatementTest, OneDocumentsSettlementsOfADayAreOneLine)
{
    const QList<MS::Linha> ls = MS::linhas(filtro());
    QStringList esperado{k(l1), k(l2), k(c1) + "," + k(c2) + "," + k(c3), k(transf), k(c4)};
    // Lines of one date keep no order between them but the query's; compare as sets per date.
    ASSERT_EQ(ls.size(), 5);
    QStringList todas = chaves(ls);
    std::sort(todas.begin(), todas.end());
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(todas, esperado);
    const auto junta = std::find_if(ls.begin(), ls.end(), [&](const MS::Linha& l) { return l.registro == c1; });
    ASSERT_NE(junta, ls.end());
    EXPECT_EQ(junta->registros, k(c1) + "," + k(c2) + "," + k(c3));  // in query order
    EXPECT_EQ(junta->valor, Decimal::fromString("310.10"));
    EXPECT_EQ(junta->debito, "      310,10");
    EXPECT_EQ(junta->credito, "");
    EXPECT_EQ(ls.last().registro, c4);  // sorted by clearing date
    EXPECT_EQ(ls.first().credito, "       10,00");

    // Joining over a table of rows, without the database: 0,10 three times
    // is exactly 0,30; a credit settlement of another kind stays apart.
    auto mov = [](int r, const char* tipo, const char* valor) {
        MS::Movimento m;
        m.registro = r;
        m.tipo = tipo;
        m.valor = Decimal::fromString(valor);
        m.documento = " 55 ";
        m.origem = "B";
        m.lancamento = {2026, 1, 1};
        m.efetiva = {2026, 1, 1};
        return m;
    };
    const QList<MS::Linha> soma = MS::carregarMovimento(
        {mov(1, "D", "0.10"), mov(2, "D", "0.10"), mov(3, "C", "1"), mov(4, "D", "0.10")}, MS::Ordem::Pagamento);
    ASSERT_EQ(soma.size(), 2);
    EXPECT_EQ(soma[0].valor, Decimal::fromString("0.30"));
    EXPECT_EQ(soma[0].credito, "        0,30");
    EXPECT_EQ(soma[0].registros, "1,2,4");
    EXPECT_EQ(soma[0].documento, "55");
}

// The five selections and the pending switch on one fixture.
TEST_F(MovementStatementTest, TheSelectionsNarrowTheMovements)
{
    const auto movs = [&](const MS::Filtro& f) {
        QList<int> r;
        for (const auto& m : MS::movimentos(f))
            r << m.registro;
        std::sort(r.begin(), r.end());
        return r;
    };
    struct Caso {
        const char* nome;
        std::function<void(MS::Filtro&)> muda;
        QList<int> esperado;
    };
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) VALUES (9, '0001', '00009', 'CLI')");
    insert("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_VLRTITULO, MB_REGISTRO) VALUES (501, "
           "'0001', 9, 1000, ?)",
           {pendente});
    exec("INSERT INTO CLITITITENS (TI_REGISTRO, IT_REGISTRO, RE_REGISTRO, IT_RECEITA) VALUES (501, 1, 9, '002001')");
    exec("INSERT INTO CLITITITENS (TI_REGISTRO, IT_REGISTRO, RE_REGISTRO, IT_RECEITA) VALUES (501, 2, 9, '002001')");
    // A manual movement carrying the code itself is not a title's.
    exec(QString("UPDATE BANCOMOV SET RE_REGISTRO = 9 WHERE MB_REGISTRO = %1").arg(l1));
    const std::vector<Caso> casos{
        {"Data, compensação", [](MS::Filtro&) {}, {c1, c2, c3, c4, l1, l2, transf}},
        {"Data, pagamento, só pendentes", [](MS::Filtro& f) { f.ordem = MS::Ordem::Pagamento; }, {pendente}},
        {"Data, pagamento, todos",
         [](MS::Filtro& f) {
             f.ordem = MS::Ordem::Pagamento;
             f.soPendentes = false;
         },
         {c1, c2, c3, c4, l1, l2, pendente, transf}},
        {"Compensação ignora só pendentes", [](MS::Filtro& f) { f.soPendentes = true; },
         {c1, c2, c3, c4, l1, l2, transf}},
        {"Identificador", [](MS::Filtro& f) {
             f.selecao = MS::Selecao::Identificador;
             f.textoInicial = f.textoFinal = "DEP";
         },
         {l1, l2}},
        {"Valor 10 a 10", [](MS::Filtro& f) {
             f.selecao = MS::Selecao::Valor;
             f.numeroInicial = f.numeroFinal = Decimal::fromString("10");
         },
         {c3, l1, l2, transf}},
        {"Registro", [&](MS::Filtro& f) {
             f.selecao = MS::Selecao::Registro;
             f.numeroInicial = Decimal(c2);
             f.numeroFinal = Decimal(c3);
         },
         {c2, c3}},
        {"Código: uma vez por item", [](MS::Filtro& f) {
             f.selecao = MS::Selecao::Codigo;
             f.receita = 9;
             f.ordem = MS::Ordem::Pagamento;
         },
         {pendente, pendente}},
        {"início depois do fim", [](MS::Filtro& f) { f.inicio = {2026, 4, 1}; }, {}},
    };
    for (const Caso& c : casos) {
        MS::Filtro f = filtro();
        c.muda(f);
        QList<int> e = c.esperado;
        std::sort(e.begin(), e.end());
        EXPECT_EQ(movs(f), e) << c.nome;
    }

    MS::Filtro f = filtro();
    f.selecao = MS::Selecao::Codigo;
    try {
        MS::movimentos(f);
        ADD_FAILURE() << "no refusal";
    } catch (const MovementRefusal& r) {
        EXPECT_EQ(r.mensagem(), "Código Inválido.");
    }
    EXPECT_EQ(MS::codigoSelecao("2.1", true, 7), 9);
    EXPECT_EQ(MS::codigoSelecao("2.1", false, 7), 0);
    EXPECT_EQ(MS::codigoSelecao("1.2", false, 8), 13);
    f = filtro();
    f.conta = 0;
    EXPECT_THROW(MS::movimentos(f), MovementRefusal);
}

// Balances by clearing and by payment date, worked on the fixture.
TEST_F(MovementStatementTest, BalancesByClearingAndByPaymentDate)
{
    // Cleared before 01/03: 500. Up to 31/03: 500 + 20 - 310.10 - 10 - 7.
    const MS::SaldosCompensados c = MS::saldosCompensados(7, {2026, 3, 1}, {2026, 3, 31}, {2026, 3, 5});
    EXPECT_EQ(c.anterior, Decimal::fromString("500"));
    EXPECT_EQ(c.final, Decimal::fromString("192.90"));
    // "Today" the 5th: what cleared on the 5th counts, the 8th not yet.
    EXPECT_EQ(c.atual, Decimal::fromString("199.90"));
    const MS::SaldosPagamento p = MS::saldosPagamento(7, {2026, 3, 1}, {2026, 3, 31}, {2026, 3, 20});
    EXPECT_EQ(p.anterior, Decimal::fromString("500"));
    EXPECT_EQ(p.creditos, Decimal::fromString("1020"));
    EXPECT_EQ(p.debitos, Decimal::fromString("327.10"));
    EXPECT_EQ(p.atual, Decimal::fromString("1192.90"));
    // An empty range still has balances; both ends of the period count.
    const MS::SaldosPagamento d = MS::saldosPagamento(7, {2026, 3, 5}, {2026, 3, 5}, {2026, 3, 4});
    EXPECT_EQ(d.debitos, Decimal::fromString("320.10"));
    EXPECT_EQ(d.atual, Decimal::fromString("520"));
    const MS::SaldosCompensados vazio = MS::saldosCompensados(7, {2026, 4, 2}, {2026, 4, 1}, {2026, 4, 1});
    EXPECT_EQ(vazio.anterior, Decimal::fromString("192.90"));
}

// The titles behind a line: a cheque lists every settled title of that
// cheque, account and day; without a document the line's own; a manual
// line none.
TEST_F(MovementStatementTest, TheTitlesBehindALine)
{
    exec(QString("UPDATE FORTITULOS SET TI_CHEQUE = '000123', CT_REGISTRO = 7, TI_BAIXADO = 'S', "
                 "TI_DTABAIXA = '2026-03-05', MB_REGISTRO = %1 WHERE TI_REGISTRO = 101")
             .arg(c1));
    exec(QString("UPDATE FORTITULOS SET TI_CHEQUE = '000123', CT_REGISTRO = 7, TI_BAIXADO = 'S', "
                 "TI_DTABAIXA = '2026-03-05', MB_REGISTRO = %1 WHERE TI_REGISTRO = 102")
             .arg(c2));
    // Same cheque, another day: not this line's.
    exec(QString("UPDATE FORTITULOS SET TI_CHEQUE = '000123', CT_REGISTRO = 7, TI_BAIXADO = 'S', "
                 "TI_DTABAIXA = '2026-03-06', MB_REGISTRO = %1 WHERE TI_REGISTRO = 103")
             .arg(c4));
    const QList<MS::Linha> ls = MS::linhas(filtro());
    const auto linha = [&](int r) {
        return *std::find_if(ls.begin(), ls.end(), [&](const MS::Linha& l) { return l.registro == r; });
    };
    QList<int> titulos;
    for (const auto& t : MS::titulos(linha(c1)))
        titulos << t.registro;
    EXPECT_EQ(titulos, QList<int>({101, 102}));
    EXPECT_EQ(MS::titulos(linha(c1)).first().fantasia, "PAPELARIA");
    EXPECT_EQ(MS::titulos(linha(c4)).size(), 1);
    EXPECT_TRUE(MS::titulos(linha(l1)).isEmpty());
    MS::Linha semDocumento = linha(c4);
    semDocumento.documento.clear();
    EXPECT_EQ(MS::titulos(semDocumento).first().registro, 103);
    const auto itens = MS::itens(101, false);
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens.first().descricao, "ITEM DO 101");
    EXPECT_EQ(itens.first().total, Decimal::fromString("1234.56"));
}

}  // namespace
}  // namespace kv::finance::bank
