/*
 * Exercises the settlement of receivable titles against the fixture's database and compares the
 * stored rows with amounts worked out by hand. A request goes either to the checks, which return a
 * refusal or nothing, or to the settlement itself, which throws when it fails; its effect is then
 * read back from CLITITULOS, CLITITITENS and BANCOMOV. Where a shortfall becomes new titles, those
 * are proposed, given a due date and written before the settlement runs. Both steps share one open
 * unit of work, so that a rollback or a failure takes away the new titles together with the
 * settlement.
 */
#include "finance/receivables/ReceivableSettlement.h"
#include "db/DataSet.h"
#include "db/LockWait.h"
#include "db/Transaction.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/RemainderTitles.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/receivables/TitlesFixture.h"
#include "support/OtherStation.h"

namespace kv::finance::receivables {
namespace {

using test::dec;

// Gives the tests a complete request and a compact reading of a title's lines, so that a test only
// has to change the field it is about.
class ReceivableSettlementTest : public test::TitlesTest {
protected:
    // Builds a request that passes the checks as it stands when the title exists and is open. Both
    // dates are 12/04/2026 and the account is 7; tests that need a refusal spoil one of these
    // fields afterwards.
    ReceivableSettlement::Pedido pedido(int registro, const char* titulo, const char* recebido)
    {
        ReceivableSettlement::Pedido p;
        p.registro = registro;
        p.empresa = QStringLiteral("0001");
        p.dataBaixa = QDate(2026, 4, 12);
        p.dataCompensacao = p.dataBaixa;
        p.contaRegistro = 7;
        p.tipoCodigo = QStringLiteral("1");
        p.valorTitulo = dec(titulo);
        p.valorBaixado = dec(recebido);
        // Interest and discount are not chosen by the test but derived from the two amounts: 100
        // against 150 gives interest 50, 100 against 80 gives discount 20. A test that changes an
        // amount later must set these two again itself.
        const auto v = ReceivableSettlement::aoSairDoValorBaixado(p.valorTitulo, p.valorBaixado);
        p.juros = v.juros;
        p.desconto = v.desconto;
        return p;
    }
    // Returns the values of a title's lines as one string, for example "48.00 32.00", in the order
    // of IT_REGISTRO. The fixed order and the two decimals let a test compare all the lines at
    // once.
    QString linhas(int titulo)
    {
        db::DataSet q(QStringLiteral(
            "select IT_VLRTOTAL from CLITITITENS where TI_REGISTRO = :t order by IT_REGISTRO"));
        q.setParam(QStringLiteral("t"), titulo);
        q.open();
        QStringList l;
        for (q.first(); !q.eof(); q.next())
            l << q.field(QStringLiteral("IT_VLRTOTAL")).asDecimal().toString(2);
        return l.join(QLatin1Char(' '));
    }
};

TEST_F(ReceivableSettlementTest, InterestFineAndDiscountFollowTheAmount)
{
    const auto acima = ReceivableSettlement::aoSairDoValorBaixado(dec("100"), dec("150"));
    EXPECT_EQ(acima.juros, dec("50"));
    EXPECT_TRUE(acima.jurosEditavel);
    EXPECT_TRUE(acima.desconto.isZero());
    // The excess is 150 - 100 = 50; with 30 of it taken as interest, the other 20 is the fine.
    EXPECT_EQ(ReceivableSettlement::multaPelosJuros(dec("100"), dec("150"), dec("30")), dec("20"));
    try {
        ReceivableSettlement::multaPelosJuros(dec("100"), dec("150"), dec("60"));
        // The refusal arrives as an exception, so a call that simply returned would pass unnoticed
        // without this failure.
        ADD_FAILURE() << "60 of interest on an excess of 50 was taken";
    } catch (const SettlementRefused& e) {
        EXPECT_EQ(e.texto(), QString::fromUtf8(
                                 "Juros não pode ser maior que o valor baixado menos o valor do titulo !"));
    }
    const auto abaixo = ReceivableSettlement::aoSairDoValorBaixado(dec("100"), dec("80"));
    EXPECT_EQ(abaixo.desconto, dec("20"));
    EXPECT_TRUE(abaixo.juros.isZero());
    EXPECT_FALSE(abaixo.jurosEditavel);
    const auto igual = ReceivableSettlement::aoSairDoValorBaixado(dec("100"), dec("100"));
    EXPECT_TRUE(igual.juros.isZero() && igual.desconto.isZero());
    // An equal amount is no shortfall, and a single cent below is already one.
    EXPECT_FALSE(ReceivableSettlement::faltaValor(dec("100"), dec("100")));
    EXPECT_TRUE(ReceivableSettlement::faltaValor(dec("100"), dec("99.99")));
}

TEST_F(ReceivableSettlementTest, TheChecksRefuseInTheirOrder)
{
    titulo(1, "100");
    auto p = pedido(1, "100", "150");
    // A request without fault yields no refusal. The variants below are copies of this one with a
    // single field spoiled, so each message can be traced to that field.
    EXPECT_FALSE(ReceivableSettlement::verificar(p));

    auto semConta = p;
    semConta.contaRegistro = 0;
    EXPECT_EQ(ReceivableSettlement::verificar(semConta)->texto, QString::fromUtf8("Conta não Preenchida."));

    // The discount revenue is needed only when there is a discount. That is why this case uses 80
    // against 100, while the later copies of p, which carry interest and no discount, still reach
    // their own checks with the setting removed.
    configuracaoEmpresa().codigos.remove(QStringLiteral("CO_DESRECEITA"));
    const auto desconto = ReceivableSettlement::verificar(pedido(1, "100", "80"));
    ASSERT_TRUE(desconto);
    EXPECT_EQ(desconto->texto,
              QString::fromUtf8("Receita de desconto não cadastrada no Configurador do Sistema !"));
    EXPECT_EQ(desconto->legenda, QString::fromUtf8("Atenção"));

    auto negativo = p;
    negativo.multa = dec("-1");
    EXPECT_EQ(ReceivableSettlement::verificar(negativo)->texto,
              QString::fromUtf8("Campo VALOR MULTA não pode ser negativo!"));

    auto jurosDemais = p;
    // The excess is 50, so 60 of interest is 10 too much. The message prints both amounts with a
    // decimal comma.
    jurosDemais.juros = dec("60");
    EXPECT_EQ(ReceivableSettlement::verificar(jurosDemais)->texto,
              "Total do  Juros 60,00 maior  Diferencia entre Valor Baixado/Titulo 50,00");

    auto antiga = p;
    antiga.dataBaixa = QDate(2001, 1, 1);
    EXPECT_EQ(ReceivableSettlement::verificar(antiga)->texto, QString::fromUtf8("Data de Baixa inválida."));
}

TEST_F(ReceivableSettlementTest, ANoticeAlreadyUsedOnTheAccountForcesItsDate)
{
    titulo(1, "100");
    titulo(2, "100");
    // Title 2 is received on 09/04 under notice AV-9, which ties that notice to that date. The
    // request for title 1 uses the same notice but is dated 12/04.
    receber(2, QDate(2026, 4, 9), QStringLiteral("AV-9"));
    auto p = pedido(1, "100", "100");
    p.aviso = QStringLiteral("AV-9");
    const auto r = ReceivableSettlement::verificar(p);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, QString::fromUtf8("A DATA DE BAIXA para o aviso nº AV-9 é inválida."));
    EXPECT_EQ(r->dataForcada, QDate(2026, 4, 9));
    // The refusal carries the date to use, and a caller can put it in the request and check again.
    // Here 12/04 becomes 09/04 and the same request passes.
    p.dataBaixa = r->dataForcada;
    EXPECT_FALSE(ReceivableSettlement::verificar(p));
}

TEST_F(ReceivableSettlementTest, AShortfallAsDiscountSettlesTheWholeTitle)
{
    titulo(1, "100");
    auto p = pedido(1, "100", "80");
    p.aviso = QStringLiteral("N-1");
    p.historico = QStringLiteral("RECEBIDO EM DINHEIRO");
    {
        // The strict guard lasts only for this block, so it covers the settlement and not the
        // reading queries that follow.
        db::UnitOfWork::GuardScope estrito(db::Guard::Strict);
        ReceivableSettlement::baixar(p);
    }
    db::DataSet t(QStringLiteral("select * from CLITITULOS where TI_REGISTRO = 1"));
    t.open();
    EXPECT_EQ(t.value(QStringLiteral("TI_BAIXADO")).toString(), "S");
    // The title keeps its value of 100: 80 received plus 20 discount accounts for all of it.
    // Compare the case with new titles, where the value itself goes down.
    EXPECT_EQ(t.field(QStringLiteral("TI_VLRTITULO")).asDecimal(), dec("100"));
    EXPECT_EQ(t.field(QStringLiteral("TI_VLRBAIXADO")).asDecimal(), dec("80"));
    EXPECT_EQ(t.field(QStringLiteral("TI_VLRDESCONTO")).asDecimal(), dec("20"));
    EXPECT_EQ(t.value(QStringLiteral("TI_AVISO")).toString(), "N-1");
    EXPECT_EQ(t.value(QStringLiteral("CT_REGISTRO")).toInt(), 7);
    // The request names the type by its code "1", while the title stores the number 11 of that
    // type.
    EXPECT_EQ(t.value(QStringLiteral("TP_REGISTRO")).toInt(), 11);
    EXPECT_EQ(t.field(QStringLiteral("TI_DTABAIXA")).asDate(), QDate(2026, 4, 12));
    // No condition is needed here because this settlement wrote the only bank movement in the
    // test.
    EXPECT_EQ(scalar("select MB_HISTORICO from BANCOMOV").toString(), "RECEBIDO EM DINHEIRO");
    EXPECT_EQ(scalar("select MB_DOCUMENTO from BANCOMOV").toString(), "N-1");

    // Settled now: a second settlement is refused with its number, and the
    // cancellation opens it again and removes its movement.
    EXPECT_EQ(ReceivableSettlement::jaBaixado(1), QString::fromUtf8("Título 1 já está baixado."));
    try {
        ReceivableSettlement::baixar(p);
        ADD_FAILURE() << "settled twice";
    } catch (const SettlementRefused& e) {
        EXPECT_EQ(e.texto(), QString::fromUtf8("Título 1 já está baixado."));
    }
    ReceivableSettlement::cancelarBaixa(1, QStringLiteral("0001"));
    EXPECT_EQ(scalar("select TI_BAIXADO from CLITITULOS where TI_REGISTRO = 1").toString(), "N");
    EXPECT_TRUE(scalar("select TI_DTABAIXA from CLITITULOS where TI_REGISTRO = 1").isNull());
    EXPECT_TRUE(scalar("select MB_REGISTRO from CLITITULOS where TI_REGISTRO = 1").isNull());
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0);
    EXPECT_TRUE(ReceivableSettlement::jaBaixado(1).isEmpty());
}

TEST_F(ReceivableSettlementTest, AShortfallAsNewTitlesReducesTheTitleAndItsLines)
{
    titulo(1, "100", {"60", "40"});
    db::UnitOfWork unidade;
    // The remainder dialog writes its title inside the settlement's unit.
    auto resto = RemainderTitles::propor(1, dec("20"), Decimal(), 1, 0);
    EXPECT_EQ(resto.duplicata, "D1");
    ASSERT_EQ(resto.linhas.size(), 2);
    // The 20 is shared equally between the two lines, 10 each, and not in the 60 to 40 proportion
    // of the original title.
    EXPECT_EQ(resto.linhas[0].valor, dec("10"));
    resto.vencimento = QDate(2026, 5, 10);
    EXPECT_TRUE(RemainderTitles::verificar(resto).isEmpty());
    const int novo = RemainderTitles::gravar(1, resto);
    auto p = pedido(1, "100", "80");
    // This flag decides what happens to the 20 missing. With it, the discount that pedido worked
    // out is not stored and the title is reduced instead.
    p.gerarTitulos = true;
    ReceivableSettlement::baixar(p);
    // The inner writes become permanent only here; the remainder title and the reduced title are
    // committed together.
    unidade.commit();

    db::DataSet t(QStringLiteral("select * from CLITITULOS where TI_REGISTRO = 1"));
    t.open();
    EXPECT_EQ(t.field(QStringLiteral("TI_VLRTITULO")).asDecimal(), dec("80"));
    EXPECT_EQ(t.field(QStringLiteral("TI_VLRTOTAL")).asDecimal(), dec("80"));
    EXPECT_EQ(t.field(QStringLiteral("TI_VLRORIGINAL")).asDecimal(), dec("100"));
    EXPECT_EQ(t.field(QStringLiteral("TI_VLRBAIXADO")).asDecimal(), dec("80"));
    EXPECT_TRUE(t.field(QStringLiteral("TI_VLRDESCONTO")).asDecimal().isZero());
    // The lines shrink in proportion to the title, by 80/100: 60 becomes 48 and 40 becomes 32.
    // Their sum stays equal to the new title value.
    EXPECT_EQ(linhas(1), "48.00 32.00");

    db::DataSet n(QStringLiteral("select * from CLITITULOS where TI_REGISTRO = :r"));
    n.setParam(QStringLiteral("r"), novo);
    n.open();
    // The new title points back to the one it came from, and stays open with its own due date.
    EXPECT_EQ(n.value(QStringLiteral("TI_ORIGEM")).toInt(), 1);
    EXPECT_EQ(n.value(QStringLiteral("TI_BAIXADO")).toString(), "N");
    EXPECT_EQ(n.field(QStringLiteral("TI_VLRTITULO")).asDecimal(), dec("20"));
    EXPECT_EQ(n.value(QStringLiteral("CFCODIGO")).toInt(), 1);
    EXPECT_EQ(n.value(QStringLiteral("TI_OBSERVACAO1")).toString(), "NOTA");
    EXPECT_EQ(n.field(QStringLiteral("TI_DTAVENCIMENTO")).asDate(), QDate(2026, 5, 10));
    EXPECT_EQ(linhas(novo), "10.00 10.00");
}

TEST_F(ReceivableSettlementTest, ADifferenceInThreeTitlesIsProposedToTheCent)
{
    titulo(1, "200");
    Decimal lancado;
    QStringList propostos;
    for (int lancados = 0; lancados < 3; ++lancados) {
        auto t = RemainderTitles::propor(1, dec("100"), lancado, 3, lancados);
        propostos << t.valor().toString(2);
        // Each proposal has to know what was entered before it. After two titles of 33.33 the sum
        // is 66.66, so the last one gets 33.34 and nothing is left over.
        lancado += t.valor();
    }
    EXPECT_EQ(propostos, QStringList({"33.33", "33.33", "33.34"}));
    EXPECT_TRUE(RemainderTitles::restante(dec("100"), lancado).isZero());
    // Two lines share each title's value, cut.
    titulo(2, "20", {"10", "10"});
    // One third of 10 is 3.33, and half of that is 1.665, which is cut to 1.66 and not rounded up
    // to 1.67.
    EXPECT_EQ(RemainderTitles::propor(2, dec("10"), Decimal(), 3, 0).linhas[0].valor, dec("1.66"));
}

TEST_F(ReceivableSettlementTest, CancellingOrAFailedSettlementLeavesEverythingAsItWas)
{
    titulo(1, "100");
    {
        db::UnitOfWork unidade;
        for (int i = 0; i < 2; ++i) {
            auto t = RemainderTitles::propor(1, dec("30"), Decimal(), 3, i);
            t.vencimento = QDate(2026, 6, 1 + i);
            RemainderTitles::gravar(1, t);
        }
        // The original plus the two remainder titles are visible inside the unit, which shows that
        // the rollback below has something to undo.
        EXPECT_EQ(contar("select count(*) from CLITITULOS"), 3);
        unidade.rollback();  // the dialog cancelled after two of three
    }
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
    EXPECT_EQ(contar("select count(*) from CLITITITENS"), 1);

    {
        db::UnitOfWork unidade;
        auto t = RemainderTitles::propor(1, dec("30"), Decimal(), 1, 0);
        t.vencimento = QDate(2026, 6, 1);
        RemainderTitles::gravar(1, t);
        auto p = pedido(1, "100", "70");
        p.gerarTitulos = true;
        p.empresa = QStringLiteral("0002");  // not the title's company: the procedure refuses it
        // The remainder title is already written when this throws. The unit then goes out of scope
        // without a commit, and that must remove the title as well.
        EXPECT_ANY_THROW(ReceivableSettlement::baixar(p));
    }
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
    EXPECT_EQ(valor("select TI_VLRTITULO from CLITITULOS where TI_REGISTRO = 1"), dec("100"));
    EXPECT_EQ(linhas(1), "100.00");
}

// Another station holds the title: the settlement waits at most the lock
// time, then tells the user someone else is changing it, and writes nothing;
// once the other lets go it settles.
TEST_F(ReceivableSettlementTest, ATitleAnotherStationHoldsIsRefusedAsBeingChangedAfterTheLockTime)
{
    titulo(1, "100");
    // Joins the settled flag, the amount received and the number of bank movements, so one
    // comparison shows that none of the three moved. An open title without movements reads
    // "N/0.0000/0".
    const auto linha = [this] {
        return scalar("select coalesce(TI_BAIXADO, 'N') || '/' || coalesce(TI_VLRBAIXADO, 0) || '/' || "
                      "(select count(*) from BANCOMOV) "
                      "from CLITITULOS where TI_REGISTRO = 1")
            .toString();
    };
    EXPECT_EQ(linha(), "N/0.0000/0");
    kv::test::OtherStation outra(databaseFile_);
    ASSERT_TRUE(outra.hold("update CLITITULOS set TI_AVISO = 'OUTRA' where TI_REGISTRO = 1"))
        << outra.error().toStdString();
    // The wait is a setting shared with other tests, so the old value is kept and put back after
    // the catch, on success and failure alike.
    const int antes = db::lockWaitTimeoutMs();
    db::setLockWaitTimeout(1000);
    QString texto;
    try {
        ReceivableSettlement::baixar(pedido(1, "100", "100"));
    } catch (const std::exception& e) {
        texto = textoDoErro(e);
    }
    db::setLockWaitTimeout(antes);
    // If the settlement did not throw, the text stays empty and this check fails, so the try block
    // needs no failure of its own.
    EXPECT_TRUE(texto.contains(QString::fromUtf8("alterado ou está sendo alterado por outro usuário")))
        << texto.toStdString();
    // A transaction left open after the refusal would disturb the second attempt below.
    EXPECT_FALSE(db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection)));
    EXPECT_EQ(linha(), "N/0.0000/0");
    outra.release();
    ReceivableSettlement::baixar(pedido(1, "100", "100"));
    // The first ten characters hold the flag and the amount, and leave the movement count out of
    // the comparison.
    EXPECT_EQ(linha().left(10), "S/100.0000");
}

TEST_F(ReceivableSettlementTest, ADeletedRemainderTitleTakesItsLines)
{
    titulo(1, "100");
    auto t = RemainderTitles::propor(1, dec("30"), Decimal(), 1, 0);
    t.vencimento = QDate(2026, 6, 1);
    const int novo = RemainderTitles::gravar(1, t);
    // Edited: the lines are rewritten, not added.
    t.linhas[0].valor = dec("25");
    // The same object is written a second time and must find the title it created the first time.
    // The title value follows the line, from 30 to 25.
    RemainderTitles::gravar(1, t);
    EXPECT_EQ(linhas(novo), "25.00");
    EXPECT_EQ(valor(QStringLiteral("select TI_VLRTITULO from CLITITULOS where TI_REGISTRO = %1").arg(novo)),
              dec("25"));
    RemainderTitles::excluir(novo);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from CLITITULOS where TI_REGISTRO = %1").arg(novo)), 0);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from CLITITITENS where TI_REGISTRO = %1").arg(novo)), 0);
}

TEST_F(ReceivableSettlementTest, RemainderTitleChecksAndRevenueCodes)
{
    RemainderTitles::Titulo t;
    // The empty title lacks its lines too, so this message shows that the due date is checked
    // before them. Each step below mends one fault to reach the next check.
    EXPECT_EQ(RemainderTitles::verificar(t), "Favor informar a data de vencimento");
    t.vencimento = QDate(2026, 1, 1);
    t.emissao = QDate(2026, 2, 1);
    EXPECT_EQ(RemainderTitles::verificar(t),
              QString::fromUtf8("Data de vencimento menor que a data de emissão."));
    t.emissao = QDate(2025, 12, 1);
    EXPECT_EQ(RemainderTitles::verificar(t), "Favor informar os itens.");

    exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (100, '0009', 1, "
         "0, 'GRUPO')");
    const auto boa = RemainderTitles::verificarReceita(QStringLiteral("001.001"), QStringLiteral("0009"));
    EXPECT_TRUE(boa.texto.isEmpty());
    EXPECT_EQ(boa.reRegistro, 101);
    EXPECT_EQ(boa.descricao, "VENDAS");
    // Each half of the code is filled with zeros to three digits, so "1  1" is read as 001 and
    // 001.
    EXPECT_EQ(RemainderTitles::verificarReceita(QStringLiteral("1  1"), QStringLiteral("0009")).codigo,
              "001001");
    // A second half of zero marks a group, which cannot be used on a title; a code that is not
    // registered gets the other message.
    EXPECT_EQ(RemainderTitles::verificarReceita(QStringLiteral("001000"), QStringLiteral("0009")).texto,
              QString::fromUtf8("Este Código de Receita é um Grupo."));
    EXPECT_EQ(RemainderTitles::verificarReceita(QStringLiteral("009009"), QStringLiteral("0009")).texto,
              QString::fromUtf8("Código de Receita inválido."));
}

}  // namespace
}  // namespace kv::finance::receivables
