/*
 * Drives the settlement of supplier titles against a test database and reads the tables back with
 * SQL, so what is asserted is the stored state and not only return values. A title is opened, a
 * request is built and optionally put through verificar, and baixar then writes the title and, for
 * some payment types, a movement in BANCOMOV. PayableSettlementCancel takes this back for one
 * title or for the titles of one cheque, while PayableRemainderTitles and PayableReplication deal
 * with the unpaid rest and the mirrored title. Checking and writing are separate calls: verificar
 * returns a refusal, whereas baixar and executar throw. Several tests force a failure to prove
 * that a unit of work leaves nothing half written.
 */
#include "SettlementFixture.h"

#include "common/IniRoutines.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/LockWait.h"
#include "db/Transaction.h"
#include "finance/payables/PayableRemainderTitles.h"
#include "finance/payables/PayableReplication.h"
#include "finance/payables/PayableSettlement.h"
#include "finance/payables/PayableSettlementCancel.h"
#include "finance/receivables/ReceivableSettlement.h"
#include "finance/receivables/TitleStatements.h"
#include "support/OtherStation.h"

#include <QFile>
#include <QSettings>
#include <QSqlQuery>

#include <functional>

namespace kv::finance::payables {
namespace {

// Adds request builders and two state readers to the shared fixture. Tests take a request that
// would pass and spoil one field, so a change to these defaults reaches many expectations at once.
class PayableSettlementTest : public test::SettlementFixture {
protected:
    // The settlement of title `registro` as "Baixar" would send it: its whole
    // value, account 70, type 0001, on 12/04/2026.
    PayableSettlement::Pedido pedido(int registro, const char* valorTitulo = "100")
    {
        PayableSettlement::Pedido p;
        p.registro = registro;
        // The acting company and the title's company start out equal. The procedure refuses a
        // title of another company, and the failure tests use that by changing empresa alone.
        p.empresa = p.empresaTitulo = QStringLiteral("0001");
        p.contaCodigo = QStringLiteral("70");
        p.contaRegistro = 7;
        p.tipoCodigo = QStringLiteral("0001");
        p.tipoRegistro = 11;
        p.dataBaixa = QDate(2026, 4, 12);
        // Paid equals owed, so there is no remainder, discount or excess until a test changes one
        // of the amounts.
        p.valorTitulo = p.valorBaixado = d(valorTitulo);
        return p;
    }
    // Settles as the procedure does it, committed.
    void baixado(int registro, const char* valor, const QString& cheque = {}, int tipo = 11,
                 const QDate& data = QDate(2026, 4, 12))
    {
        // Goes straight to baixar without verificar, so a test can set up a settled title without
        // meeting the rules on dates, cheques or expense codes.
        auto p = pedido(registro, valor);
        p.cheque = cheque;
        p.tipoRegistro = tipo;
        // Only register 20 changes the code. A caller passing 12 still sends code 0001 with
        // register 12, so the code cannot be used to tell which register was asked for.
        p.tipoCodigo = tipo == 20 ? QStringLiteral("0020") : QStringLiteral("0001");
        p.dataBaixa = data;
        PayableSettlement::baixar(p);
    }
    // Counts the whole table, whatever the account or title. Expected values therefore include
    // rows that a test inserted by hand.
    int contarBancomov() { return contar("select count(*) from BANCOMOV"); }
    QString baixa(int registro)
    {
        // Trimming keeps the comparison with S or N independent of blank padding in the column.
        return scalar(
                   QStringLiteral("select TI_BAIXADO from FORTITULOS where TI_REGISTRO = %1").arg(registro))
            .toString()
            .trimmed();
    }
};

TEST_F(PayableSettlementTest, SettlingBooksTheTitleAndAMovementOnlyWhenTheTypeMovesTheBank)
{
    aberto(1, "100");
    aberto(2, "50");
    // The settlement records the logged user, not a field of the request. The 5 set here is what
    // US_REGISTRO_BAIXA must hold further down.
    users::loggedUser().setId(5);
    auto p = pedido(1);
    // 100 of title plus 2.50 interest and 1.00 fine gives 103.50, so the parts account for the
    // whole amount paid.
    p.valorBaixado = d("103.50");
    p.juros = d("2.50");
    p.multa = d("1.00");
    p.cheque = QStringLiteral("000123");
    p.historico = QStringLiteral("PAGTO PAPELARIA");
    PayableSettlement::baixar(p);
    // baixar commits by itself. A transaction still active here would leave the following reads
    // looking at uncommitted work and would hold the row against other stations.
    EXPECT_FALSE(db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection)));
    EXPECT_EQ(baixa(1), "S");
    EXPECT_EQ(scalar("select TI_DTABAIXA from FORTITULOS where TI_REGISTRO = 1").toDate(),
              QDate(2026, 4, 12));
    EXPECT_EQ(valor("select TI_VLRBAIXADO from FORTITULOS where TI_REGISTRO = 1"), d("103.50"));
    EXPECT_EQ(valor("select TI_VLRJUROS from FORTITULOS where TI_REGISTRO = 1"), d("2.50"));
    EXPECT_EQ(valor("select TI_VLRMULTA from FORTITULOS where TI_REGISTRO = 1"), d("1"));
    EXPECT_EQ(valor("select TI_VLRDESCONTO from FORTITULOS where TI_REGISTRO = 1"), d("0"));
    EXPECT_EQ(scalar("select TI_CHEQUE from FORTITULOS where TI_REGISTRO = 1").toString(), "000123");
    EXPECT_EQ(contar("select CT_REGISTRO from FORTITULOS where TI_REGISTRO = 1"), 7);
    EXPECT_EQ(contar("select TP_REGISTRO from FORTITULOS where TI_REGISTRO = 1"), 11);
    EXPECT_EQ(contar("select US_REGISTRO_BAIXA from FORTITULOS where TI_REGISTRO = 1"), 5);
    // A non-tax title: empty reference and the zero apuração date.
    EXPECT_EQ(scalar("select REF_RECOLHIMENTO from FORTITULOS where TI_REGISTRO = 1").toString(), "");
    EXPECT_EQ(scalar("select DT_APURACAO_REC from FORTITULOS where TI_REGISTRO = 1").toDate(),
              QDate(1899, 12, 30));
    // The movement: money out of account 7 for the amount paid.
    const int movimento = contar("select MB_REGISTRO from FORTITULOS where TI_REGISTRO = 1");
    // Asserted, not merely expected, because the number is built into the next two queries, which
    // would mean nothing without a real movement.
    ASSERT_GT(movimento, 0);
    EXPECT_EQ(
        contar(QStringLiteral("select count(*) from BANCOMOV where MB_REGISTRO = %1 and CT_REGISTRO = 7 "
                              "and MB_TIPO = 'C' and MB_DOCUMENTO = '000123'")
                   .arg(movimento)),
        1);
    // One movement carries the full 103.50; interest and fine are kept apart on the title but not
    // in the bank.
    EXPECT_EQ(valor(QStringLiteral("select MB_VALOR from BANCOMOV where MB_REGISTRO = %1").arg(movimento)),
              d("103.50"));

    // A type that does not move the bank books the title alone.
    auto c = pedido(2, "50");
    c.tipoCodigo = QStringLiteral("0002");
    c.tipoRegistro = 12;
    // The blanks around the reference must not reach the table: " 123 " is stored as "123".
    c.referencia = QStringLiteral(" 123 ");
    c.apuracao = QDate(2026, 3, 31);
    PayableSettlement::baixar(c);
    EXPECT_EQ(baixa(2), "S");
    EXPECT_TRUE(scalar("select MB_REGISTRO from FORTITULOS where TI_REGISTRO = 2").isNull());
    // The single row is still the first title's movement; the second settlement added none.
    EXPECT_EQ(contarBancomov(), 1);
    EXPECT_EQ(scalar("select REF_RECOLHIMENTO from FORTITULOS where TI_REGISTRO = 2").toString(), "123");
    EXPECT_EQ(scalar("select DT_APURACAO_REC from FORTITULOS where TI_REGISTRO = 2").toDate(),
              QDate(2026, 3, 31));

    // A second settlement is refused by the locked row.
    EXPECT_THROW(PayableSettlement::baixar(c), receivables::SettlementRefused);
}

// Another station holds the title: the payment waits at most the lock time,
// then tells the user someone else is changing it, and writes nothing.
TEST_F(PayableSettlementTest, ATitleAnotherStationHoldsIsRefusedAsBeingChangedAfterTheLockTime)
{
    aberto(1, "100");
    // Joins the title's flag and the movement count, so one comparison covers both tables: "N/0"
    // means open and no movement.
    const auto linha = [this] { return baixa(1) + '/' + QString::number(contarBancomov()); };
    EXPECT_EQ(linha(), "N/0");
    // A second connection to the same database file. Its update keeps the row locked until
    // release, which is what makes the settlement below wait.
    kv::test::OtherStation outra(databaseFile_);
    ASSERT_TRUE(outra.hold("update FORTITULOS set TI_CHEQUE = 'OUTRA' where TI_REGISTRO = 1"))
        << outra.error().toStdString();
    // The wait limit outlives a single call, so the old value is kept and put back after the
    // attempt. One second keeps the test short.
    const int antes = db::lockWaitTimeoutMs();
    db::setLockWaitTimeout(1000);
    QString texto;
    // Caught by hand because the text shown to the user is what matters. If nothing is thrown,
    // texto stays empty and the check on its content fails. Catching here also lets the restoring
    // line below run.
    try {
        PayableSettlement::baixar(pedido(1));
    } catch (const std::exception& e) {
        texto = receivables::textoDoErro(e);
    }
    db::setLockWaitTimeout(antes);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("alterado ou está sendo alterado por outro usuário")))
        << texto.toStdString();
    EXPECT_EQ(linha(), "N/0");
    // The lock has to go before the second attempt. The same request then succeeds, which shows
    // that the refusal left nothing behind that blocks a retry.
    outra.release();
    PayableSettlement::baixar(pedido(1));
    EXPECT_EQ(baixa(1), "S");
}

TEST_F(PayableSettlementTest, ThePaidTitleIsReducedAndItsLinesSpreadWhenTheRestBecameTitles)
{
    aberto(1, "100", {"60", "40"});
    auto p = pedido(1);
    // 80 is paid on a title of 100. With gerarTitulos set, the other 20 goes to new titles, so it
    // must not also be booked as a discount: the request carries 20 but the title ends with 0.
    p.valorBaixado = d("80");
    p.desconto = d("20");
    p.gerarTitulos = true;
    PayableSettlement::baixar(p);
    // The original value stays at 100 as the record of what was owed, while the title and total
    // values drop to the 80 paid.
    EXPECT_EQ(valor("select TI_VLRORIGINAL from FORTITULOS where TI_REGISTRO = 1"), d("100"));
    EXPECT_EQ(valor("select TI_VLRTITULO from FORTITULOS where TI_REGISTRO = 1"), d("80"));
    EXPECT_EQ(valor("select TI_VLRTOTAL from FORTITULOS where TI_REGISTRO = 1"), d("80"));
    EXPECT_EQ(valor("select TI_VLRDESCONTO from FORTITULOS where TI_REGISTRO = 1"), d("0"));
    EXPECT_EQ(valor("select TI_VLRBAIXADO from FORTITULOS where TI_REGISTRO = 1"), d("80"));
    // Lines shrink in the proportion 80/100: 60 becomes 48 and 40 becomes 32, which again add up
    // to 80. Their original values are kept, as on the title.
    EXPECT_EQ(valor("select IT_VLRTOTAL from FORTITITENS where TI_REGISTRO = 1 and IT_REGISTRO = 1"),
              d("48"));
    EXPECT_EQ(valor("select IT_VLRTOTAL from FORTITITENS where TI_REGISTRO = 1 and IT_REGISTRO = 2"),
              d("32"));
    EXPECT_EQ(valor("select IT_VLRORIGINAL from FORTITITENS where TI_REGISTRO = 1 and IT_REGISTRO = 1"),
              d("60"));

    // Thirds that do not divide: the last line takes what is left.
    aberto(2, "100", {"33.33", "33.33", "33.34"});
    // 33.33 times 10/100 rounds to 3.33 for each of the first two lines, 6.66 together, so the
    // last takes 10 - 6.66 = 3.34. Rounding the last one on its own would give 3.33 and a sum of
    // 9.99, one cent short of the title.
    PayableSettlement::reduzirTitulo(2, d("100"), d("10"));
    EXPECT_EQ(valor("select sum(IT_VLRTOTAL) from FORTITITENS where TI_REGISTRO = 2"), d("10"));
    EXPECT_EQ(valor("select IT_VLRTOTAL from FORTITITENS where TI_REGISTRO = 2 and IT_REGISTRO = 1"),
              d("3.33"));
    EXPECT_EQ(valor("select IT_VLRTOTAL from FORTITITENS where TI_REGISTRO = 2 and IT_REGISTRO = 3"),
              d("3.34"));
}

TEST_F(PayableSettlementTest, TheChecksRefuseInTheirOrderAndWriteNothing)
{
    aberto(1, "100");
    aberto(2, "100");
    // Title 2 serves two cases: it is the one already settled, and its cheque 777 fixes 3 April as
    // the date for that cheque. It is settled by plain SQL, so it has no movement in BANCOMOV.
    exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S', TI_DTABAIXA = '2026-04-03', TI_CHEQUE = '777' "
         "WHERE TI_REGISTRO = 2");
    // A cancelled cheque 555 on account 7.
    exec(
        "INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_DOCUMENTO, MB_CHEQUE_CANCELADO, "
        "MB_ORIGEM, "
        "MB_EFETIVADO, MB_VALOR, MB_DATALACTO, MB_DATAEFETIVA) VALUES (900, 7, 'C', '555', 'S', 'L', 'S', 0, "
        "'2026-04-01', '2026-04-01')");
    const QString atencao = QString::fromUtf8("Atenção");
    // One way to spoil a valid request, with the refusal expected for it: message, field
    // concerned, caption and kind. An empty campo or legenda is itself an expectation, not a value
    // left unchecked.
    struct Caso {
        const char* nome;
        std::function<void(PayableSettlement::Pedido&)> mudar;
        QString texto;
        QString campo;
        QString legenda;
        MessageKind tipo;
    };
    const QList<Caso> casos{
        {"settled", [](auto& p) { p.registro = 2; }, QString::fromUtf8("Título 2 já está baixado."), "", "",
         MessageKind::Error},
        {"no account", [](auto& p) { p.contaCodigo = QStringLiteral("  "); },
         QString::fromUtf8("Conta não Preenchida."), "MaConta", "", MessageKind::Error},
        {"interest", [](auto& p) { p.juros = d("1"); },
         QString::fromUtf8("Despesa de juros não cadastrada no Configurador do Sistema !"), "NuJuros",
         atencao, MessageKind::Error},
        {"fine", [](auto& p) { p.multa = d("1"); },
         QString::fromUtf8("Despesa de multa não cadastrada no Configurador do Sistema !"), "NuMulta",
         atencao, MessageKind::Error},
        {"discount",
         [](auto& p) {
             // 80 paid plus 20 discount covers the 100 exactly, so the refusal comes from the
             // missing discount expense and not from an unexplained difference.
             p.valorBaixado = d("80");
             p.desconto = d("20");
         },
         QString::fromUtf8("Despesa de desconto não cadastrada no Configurador do Sistema !"), "NuDesconto",
         atencao, MessageKind::Error},
        {"negative discount", [](auto& p) { p.desconto = d("-1"); },
         QString::fromUtf8("Campo VALOR DESCONTO não pode ser negativo!"), "NuDesconto", atencao,
         MessageKind::Error},
        {"negative interest", [](auto& p) { p.juros = d("-1"); },
         QString::fromUtf8("Campo VALOR JUROS não pode ser negativo!"), "NuJuros", atencao,
         MessageKind::Error},
        {"negative fine", [](auto& p) { p.multa = d("-0.01"); },
         QString::fromUtf8("Campo VALOR MULTA não pode ser negativo!"), "NuMulta", atencao,
         MessageKind::Error},
        {"empty date", [](auto& p) { p.dataBaixa = QDate(); }, QString::fromUtf8("Data de Baixa inválida."),
         "MaBaixa", "", MessageKind::Warning},
        {"old date", [](auto& p) { p.dataBaixa = QDate(2001, 1, 1); },
         QString::fromUtf8("Data de Baixa inválida."), "MaBaixa", "", MessageKind::Warning},
        {"cheque date", [](auto& p) { p.cheque = QStringLiteral("777"); },
         QString::fromUtf8("A DATA DE BAIXA para o cheque nº 777 é inválida."), "MaBaixa", "",
         MessageKind::Information},
        {"cancelled cheque",
         [](auto& p) {
             // The cheque type matters here: the same number 555 sent with the default type 0001
             // passes after the loop.
             p.cheque = QStringLiteral("555");
             p.tipoCodigo = QStringLiteral("20");
             p.tipoRegistro = 20;
         },
         QString::fromUtf8("cheque já foi Cancelado."), "MaCheque", "", MessageKind::Error},
        {"interest above the excess",
         [](auto& p) {
             // Paying 110 on 100 leaves an excess of 10.00, and interest of 10.01 is one cent more
             // than that excess can explain.
             p.valorBaixado = d("110");
             p.juros = d("10.01");
         },
         QStringLiteral("Total do  Juros 10,01 maior Diferenia entre Valor Baixado/Titulo 10,00"), "NuJuros",
         "", MessageKind::Error},
    };
    for (const Caso& c : casos) {
        // Names the running case in any failure message, since every case shares the same
        // assertion lines.
        SCOPED_TRACE(c.nome);
        ConfiguracaoEmpresa& conf = configuracaoEmpresa();
        // These three cases need the expense codes to be absent. The others need them present,
        // otherwise a case that sends interest, such as the one above the excess, could stop at
        // the missing expense instead of at its own rule.
        const bool semDespesas = QString::fromLatin1(c.nome) == "interest" ||
                                 QString::fromLatin1(c.nome) == "fine" ||
                                 QString::fromLatin1(c.nome) == "discount";
        // conf refers to the shared configuration, so the codes are written on every pass, in both
        // directions; a 0 left by one case would otherwise carry over to the next. After the loop
        // they stay at 301.
        for (const char* col : {"CO_JURDESPESA", "CO_MULDESPESA", "CO_DESDESPESA"})
            conf.codigos.insert(QString::fromLatin1(col), semDespesas ? 0 : 301);
        auto p = pedido(1);
        c.mudar(p);
        // The answer is always yes, so no case can end as a declined question.
        const auto r = PayableSettlement::verificar(p, [](const QString&) { return true; });
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->texto, c.texto);
        EXPECT_EQ(r->campo, c.campo);
        EXPECT_EQ(r->legenda, c.legenda);
        EXPECT_EQ(r->tipo, c.tipo);
        // This refusal also carries a date: that of the title already paid with cheque 777. Titles
        // paid by one cheque must share one settlement date.
        if (QString::fromLatin1(c.nome) == "cheque date")
            EXPECT_EQ(r->dataForcada, QDate(2026, 4, 3));
    }
    // The same cheque with the first title's date passes; a cancelled cheque
    // of another type, or on another account, passes too.
    auto p = pedido(1);
    p.cheque = QStringLiteral("777");
    p.dataBaixa = QDate(2026, 4, 3);
    EXPECT_FALSE(PayableSettlement::verificar(p, {}).has_value());
    p = pedido(1);
    p.cheque = QStringLiteral("555");
    EXPECT_FALSE(PayableSettlement::verificar(p, {}).has_value());
    // verificar only reads. Title 1 is still open after all the cases, and the one movement
    // counted next is the cancelled cheque inserted at the start.
    EXPECT_EQ(baixa(1), "N");
    EXPECT_EQ(contarBancomov(), 1);
}

TEST_F(PayableSettlementTest, AnAccountOfAnotherCompanyAsksAndAPendingWithholdingRefuses)
{
    aberto(1, "100");
    auto p = pedido(1);
    p.contaCodigo = QStringLiteral("90");
    p.contaRegistro = 9;
    QStringList perguntas;
    // Collects the questions and declines them, so both the wording and the effect of a "no" can
    // be checked.
    auto r = PayableSettlement::verificar(p, [&](const QString& t) {
        perguntas << t;
        return false;
    });
    ASSERT_TRUE(r.has_value());
    // A declined question gives a result without text: the settlement must stop, but there is
    // nothing more to tell the user. Callers have to test for the result itself and not for a
    // message.
    EXPECT_TRUE(r->texto.isEmpty());
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(
        perguntas.first().contains(QString::fromUtf8("Conta selecionada não pertence à empresa ATIVA!\n"
                                                     "Deseja continuar?")));
    EXPECT_TRUE(perguntas.first().startsWith(QString::fromUtf8("#")));
    EXPECT_FALSE(PayableSettlement::verificar(p, [](const QString&) { return true; }).has_value());

    // The tax title withheld from supplier 1's document (tax 44), as the save
    // wrote them, the document still open.
    const InclusionResult documento = documentoComRetencao("1000");
    // The document of 1000 yields one tax title of 15 and leaves 985 for the supplier, the two
    // amounts paid below.
    ASSERT_EQ(documento.titulosImposto.size(), 1);
    auto imposto = pedido(documento.titulosImposto[0], "15");
    // Names the supplier whose document the tax was withheld from, so the check can look for that
    // document's open titles.
    imposto.fornecedorOrigem = 1;
    r = PayableSettlement::verificar(imposto, {});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->texto,
              QString::fromUtf8("Título(s) referente a essa retenção ainda PENDENTE, baixa não permitida !"));
    EXPECT_EQ(r->legenda, QString::fromUtf8("Atenção"));
    // Once the source title is paid the tax title may be.
    baixado(documento.primeiroTitulo, "985", {}, 12);
    EXPECT_FALSE(PayableSettlement::verificar(imposto, {}).has_value());
}

TEST_F(PayableSettlementTest, CentsAsTheFormattedValueGiveTiesToTheEvenCent)
{
    // Exact halves go to the even cent: 80.005 falls to 80.00 and 80.015 rises to 80.02. Anything
    // past the half, such as 80.0151, rounds up as usual, and negatives mirror positives.
    const QList<std::pair<const char*, const char*>> casos{
        {"80.004", "80.00"}, {"80.005", "80.00"}, {"80.015", "80.02"}, {"80.0151", "80.02"},
        {"0.125", "0.12"},   {"0.375", "0.38"},   {"-2.345", "-2.34"}, {"100", "100.00"}};
    for (const auto& [de, para] : casos)
        EXPECT_EQ(PayableSettlement::centavosDoFormato(d(de)), d(para)) << de;
    // The shortfall is judged after rounding to cents. 99.994 becomes 99.99 and is short of 100,
    // while 99.995 is a tie that goes to 100.00 and counts as fully paid.
    EXPECT_TRUE(PayableSettlement::faltaValor(d("100"), d("99.994")));
    EXPECT_FALSE(PayableSettlement::faltaValor(d("100"), d("99.995")));
    EXPECT_FALSE(PayableSettlement::faltaValor(d("100"), d("100.001")));
}

TEST_F(PayableSettlementTest, TheUndoProcedureReopensTheTitleAndTakesItsMovement)
{
    aberto(1, "100");
    baixado(1, "100", QStringLiteral("10"));
    ASSERT_EQ(contarBancomov(), 1);
    // Calls the stored procedure directly with title and company, so the undo is tested apart from
    // the cancellation class.
    exec("EXECUTE PROCEDURE SP_FORTITULOS_TIRABAIXA(1, '0001')");
    EXPECT_EQ(baixa(1), "N");
    EXPECT_TRUE(scalar("select TI_DTABAIXA from FORTITULOS where TI_REGISTRO = 1").isNull());
    EXPECT_TRUE(scalar("select US_REGISTRO_BAIXA from FORTITULOS where TI_REGISTRO = 1").isNull());
    EXPECT_TRUE(scalar("select MB_REGISTRO from FORTITULOS where TI_REGISTRO = 1").isNull());
    EXPECT_EQ(valor("select TI_VLRBAIXADO from FORTITULOS where TI_REGISTRO = 1"), d("0"));
    EXPECT_EQ(valor("select TI_VLRTITULO from FORTITULOS where TI_REGISTRO = 1"), d("100"));
    EXPECT_EQ(contarBancomov(), 0);
    // Open now, or of another company: refused.
    for (const char* sql : {"EXECUTE PROCEDURE SP_FORTITULOS_TIRABAIXA(1, '0001')",
                            "EXECUTE PROCEDURE SP_FORTITULOS_TIRABAIXA(1, '0002')"}) {
        // A plain QSqlQuery reports the procedure's error as a false return, which is exactly what
        // is asserted.
        QSqlQuery q(db());
        EXPECT_FALSE(q.exec(QString::fromLatin1(sql))) << sql;
    }
}

TEST_F(PayableSettlementTest, CancellingAChequeReopensAllItsTitlesAndMarksTheCheque)
{
    // The amounts add up to 100 + 100 + 30.50 = 230.50, the total expected later in the text of
    // the cancelled cheque.
    for (int t : {1, 2, 3})
        aberto(t, t == 3 ? "30.50" : "100");
    for (int t : {1, 2, 3})
        baixado(t, t == 3 ? "30.50" : "100", QStringLiteral("4321"), 20);
    const auto titulos = PayableSettlementCancel::titulosDoCheque(QStringLiteral("4321"), 7);
    ASSERT_EQ(titulos.size(), 3);
    // The lookup needs both number and account. Another account, a number with a letter and an
    // empty number each give an empty list and no error. The empty case matters because the list
    // decides which titles are reopened.
    EXPECT_TRUE(PayableSettlementCancel::titulosDoCheque(QStringLiteral("4321"), 8).isEmpty());
    EXPECT_TRUE(PayableSettlementCancel::titulosDoCheque(QStringLiteral("43A"), 7).isEmpty());
    EXPECT_TRUE(PayableSettlementCancel::titulosDoCheque(QString(), 7).isEmpty());

    PayableSettlementCancel::Plano p;
    // The plan starts from title 2, but the titles in titulosCheque are all reopened with it,
    // since a cheque cannot be cancelled for only part of what it paid.
    p.titulo = 2;
    p.empresa = QStringLiteral("0001");
    p.contaRegistro = 7;
    p.titulosCheque = titulos;
    p.opcao = PayableSettlementCancel::CancelarCheque;
    p.cheque = QStringLiteral("4321");
    p.registrarCancelamento = true;
    p.contaTela = 7;
    p.tipoTela = 20;
    p.dataTela = QDate(2026, 4, 12);
    // The return value is the number of titles reopened.
    EXPECT_EQ(PayableSettlementCancel::executar(p), 3);
    for (int t : {1, 2, 3})
        EXPECT_EQ(baixa(t), "N") << t;
    // The three payment movements are gone and a single entry for the cancelled cheque stands in
    // their place.
    ASSERT_EQ(contarBancomov(), 1);
    EXPECT_EQ(scalar("select MB_HISTORICO from BANCOMOV").toString(),
              QStringLiteral("Cheque Cancelado                 230,50"));
    // Read in column order: cancelled S, type C, origin L, effective S, then the number 4321. It
    // is the same shape as the cheque 555 row that the refusal test inserts by hand.
    EXPECT_EQ(scalar("select MB_CHEQUE_CANCELADO || MB_TIPO || MB_ORIGEM || MB_EFETIVADO || MB_DOCUMENTO "
                     "from BANCOMOV")
                  .toString(),
              "SCLS4321");
    // The 230,50 lives only in the text; the entry itself is worth zero, so it adds nothing to the
    // sum of the account's movements.
    EXPECT_EQ(valor("select MB_VALOR from BANCOMOV"), d("0"));

    // That number pays no other title on the account.
    aberto(4, "10");
    PayableSettlement::Pedido novo;
    novo.registro = 4;
    novo.empresa = novo.empresaTitulo = QStringLiteral("0001");
    novo.contaCodigo = QStringLiteral("70");
    novo.contaRegistro = 7;
    // Only the type's code is set here, without its register. The refusal test sends "20" where
    // this sends "0020", and both are recognised as the cheque type.
    novo.tipoCodigo = QStringLiteral("0020");
    novo.cheque = QStringLiteral("4321");
    novo.dataBaixa = QDate(2026, 4, 12);
    novo.valorTitulo = novo.valorBaixado = d("10");
    const auto r = PayableSettlement::verificar(novo, {});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->texto, QString::fromUtf8("cheque já foi Cancelado."));
}

TEST_F(PayableSettlementTest, RemovingAChequeDeletesItsMovementsAndCopyAndWritesNoEntry)
{
    aberto(1, "100");
    aberto(2, "40");
    baixado(1, "100", QStringLiteral("88"), 20);
    baixado(2, "40", QStringLiteral("88"), 20);
    // Copy 1 belongs to cheque 88 and has one item for each title. Copy 2, for cheque 89 on the
    // same account, is there to show that the removal goes by number and not by account alone.
    exec("INSERT INTO COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE) VALUES (1, 7, '88')");
    exec("INSERT INTO COPIACHEQUEITENS (CI_REGISTRO, CC_REGISTRO, TI_REGISTRO) VALUES (1, 1, 1)");
    exec("INSERT INTO COPIACHEQUEITENS (CI_REGISTRO, CC_REGISTRO, TI_REGISTRO) VALUES (2, 1, 2)");
    exec("INSERT INTO COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE) VALUES (2, 7, '89')");
    ASSERT_EQ(contarBancomov(), 2);
    PayableSettlementCancel::Plano p;
    p.titulo = 1;
    p.empresa = QStringLiteral("0001");
    p.contaRegistro = 7;
    p.titulosCheque = PayableSettlementCancel::titulosDoCheque(QStringLiteral("88"), 7);
    p.opcao = PayableSettlementCancel::ExcluirCheque;
    p.cheque = QStringLiteral("88");
    p.registrarCancelamento = true;  // the type is the cheque's: still no entry
    p.contaTela = 7;
    p.tipoTela = 20;
    p.dataTela = QDate(2026, 4, 12);
    EXPECT_EQ(PayableSettlementCancel::executar(p), 2);
    // Unlike CancelarCheque, which leaves a zero-value entry, ExcluirCheque leaves no movement at
    // all.
    EXPECT_EQ(contarBancomov(), 0);
    EXPECT_EQ(contar("select count(*) from COPIACHEQUE"), 1);
    EXPECT_EQ(contar("select count(*) from COPIACHEQUEITENS"), 0);
    EXPECT_EQ(baixa(1) + baixa(2), "NN");
}

TEST_F(PayableSettlementTest, AFailureOnOneTitleOfTheChequeLeavesEveryTitleSettled)
{
    aberto(1, "100");
    aberto(2, "40");
    aberto(3, "10");
    for (int t : {1, 2, 3})
        baixado(t, t == 1 ? "100" : (t == 2 ? "40" : "10"), QStringLiteral("99"), 20);
    exec("INSERT INTO COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE) VALUES (1, 7, '99')");
    auto titulos = PayableSettlementCancel::titulosDoCheque(QStringLiteral("99"), 7);
    ASSERT_EQ(titulos.size(), 3);
    // Spoiling the middle entry of the list places the failure among titles that could be
    // reopened, so the test covers work already done as well as work still to come.
    titulos[1].empresa = QStringLiteral("0002");  // the procedure finds no such title
    PayableSettlementCancel::Plano p;
    p.titulo = 1;
    p.empresa = QStringLiteral("0001");
    p.contaRegistro = 7;
    p.titulosCheque = titulos;
    p.opcao = PayableSettlementCancel::ExcluirCheque;
    p.cheque = QStringLiteral("99");
    EXPECT_THROW(PayableSettlementCancel::executar(p), db::DatabaseError);
    // The failed unit must be closed as well as undone, or the next operation on the main
    // connection would run inside it.
    EXPECT_FALSE(db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection)));
    // All or nothing: titles, movements and the cheque's copy are exactly as they were before the
    // attempt.
    EXPECT_EQ(baixa(1) + baixa(2) + baixa(3), "SSS");
    EXPECT_EQ(contarBancomov(), 3);
    EXPECT_EQ(contar("select count(*) from COPIACHEQUE"), 1);
}

TEST_F(PayableSettlementTest, TheReplicaGoesInTheCancellationsUnitAndComesBackOnFailure)
{
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, TI_VLRTITULO, TI_BAIXADO) VALUES (500, '0001', 100, "
         "'N')");
    exec("INSERT INTO CLITITITENS (TI_REGISTRO, IT_REGISTRO, CECODEMP, IT_VLRTOTAL) VALUES (500, 1, '0001', "
         "100)");
    aberto(1, "100");
    baixado(1, "100");
    // TI_REPLICADO is the only link from the payable to its mirror in CLITITULOS; replica reads
    // the key from here.
    exec("UPDATE FORTITULOS SET TI_REPLICADO = 500 WHERE TI_REGISTRO = 1");
    EXPECT_EQ(PayableSettlementCancel::replica(1), 500);
    // An empty text means the mirror is still open and does not stand in the way of the
    // cancellation.
    EXPECT_TRUE(PayableSettlementCancel::replicaBaixada(500).isEmpty());

    PayableSettlementCancel::Plano p;
    p.titulo = 1;
    p.empresa = QStringLiteral("0002");  // fails: the title is 0001's
    // Asks for the mirror to be deleted in the same unit as the reopening. No cheque list is
    // given, so the plan covers title 1 alone.
    p.replicaExcluir = 500;
    EXPECT_THROW(PayableSettlementCancel::executar(p), db::DatabaseError);
    // The mirror is still there although its deletion was part of the plan, so a failed
    // cancellation cannot separate the two titles.
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 1);
    EXPECT_EQ(baixa(1), "S");
    // The same plan succeeds once the company is right, and the mirror's lines go together with
    // its header.
    p.empresa = QStringLiteral("0001");
    EXPECT_EQ(PayableSettlementCancel::executar(p), 1);
    EXPECT_EQ(contar("select count(*) from CLITITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from CLITITITENS"), 0);
    EXPECT_EQ(baixa(1), "N");

    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, TI_BAIXADO) VALUES (501, '0001', 'S')");
    // A settled mirror is reported as a ready message for the user. It has to be asked for before
    // executar, because the mirror's own settlement must be cancelled first.
    EXPECT_EQ(
        PayableSettlementCancel::replicaBaixada(501),
        QString::fromUtf8("O Título Replicado nº[501] está baixado.\nPara cancelar a baixa do Titulo atual é "
                          "necessário primeiro cancelar a baixa do Título Replicado."));
}

TEST_F(PayableSettlementTest, AnotherUsersSettlementNeedsAuthorisationUnlessTheUserMayChangeIt)
{
    using U = PayableSettlementCancel::Usuario;
    struct Caso {
        U usuario;
        int usuarioBaixa;
        bool pede;
    };
    // The braces hold the user's id and then three flags: supervisor, may change others' titles,
    // and not to be asked again. Any one flag is enough to skip the authorisation, and so is being
    // the user who settled the title.
    const QList<Caso> casos{
        {{5, false, false, false}, 5, false},  // his own
        {{5, false, false, false}, 6, true},   // another user's
        {{5, true, false, false}, 6, false},   // a supervisor
        {{5, false, true, false}, 6, false},   // may change other users' titles
        {{5, false, false, true}, 6, false},   // said not to be asked again
        {{5, false, false, false}, 0, true},   // settled by nobody known
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PayableSettlementCancel::precisaAutorizar(c.usuario, c.usuarioBaixa), c.pede)
            << c.usuarioBaixa;
}

TEST_F(PayableSettlementTest, RemainderTitlesCopyThePaidTitleAndPointBackAtIt)
{
    aberto(1, "100", {"70", "30"});
    // Fills columns that the copy must carry over. They also have to be non-null for the joined
    // comparison further down to work.
    exec("UPDATE FORTITULOS SET NF_REGISTRO = 3, OC_REGISTRO = 4, TI_OBSERVACAO2 = 'SEGUNDA' WHERE "
         "TI_REGISTRO = 1");
    auto t = PayableRemainderTitles::iniciar(1);
    EXPECT_EQ(t.duplicata, "D1");
    EXPECT_EQ(t.emissao, QDate(2026, 3, 1));
    // The lines are copied with their expenses but with zero values, because the amount still to
    // be paid is not known until receberSaldo.
    ASSERT_EQ(t.linhas.size(), 2);
    EXPECT_EQ(t.linhas.at(0).despesa, "001002");
    EXPECT_TRUE(t.linhas.at(0).valor.isZero());
    // The whole balance of 20 goes to the last line; the first stays at zero for the user to
    // divide as needed.
    PayableRemainderTitles::receberSaldo(t, d("20"));
    EXPECT_EQ(t.linhas.at(1).valor, d("20"));
    EXPECT_TRUE(t.linhas.at(0).valor.isZero());

    QString campo;
    // The due date is checked before the lines: missing first, then earlier than the issue date,
    // here 1 February against 1 March.
    EXPECT_EQ(PayableRemainderTitles::verificar(t, &campo), "Favor informar a data de vencimento");
    t.vencimento = QDate(2026, 2, 1);
    EXPECT_EQ(PayableRemainderTitles::verificar(t),
              QString::fromUtf8("Data de vencimento menor que a data de emissão."));
    t.vencimento = QDate(2026, 5, 10);
    EXPECT_TRUE(PayableRemainderTitles::verificar(t).isEmpty());
    // A copy loses its lines, so that t keeps its own for gravar below.
    auto vazio = t;
    vazio.linhas.clear();
    EXPECT_EQ(PayableRemainderTitles::verificar(vazio, &campo), "Favor informar os itens.");

    const int novo = PayableRemainderTitles::gravar(1, t);
    ASSERT_GT(novo, 1);
    // In SQL a null in any joined column makes the whole result null, so this one comparison also
    // proves that every listed column was filled. The leading 1 is TI_ORIGEM, pointing back at the
    // paid title.
    EXPECT_EQ(scalar(QStringLiteral(
                         "select TI_ORIGEM || '/' || CECODEMP || '/' || TP_REGISTRO || '/' || CT_REGISTRO "
                         "|| '/' || CFCODIGO || '/' || NF_REGISTRO || '/' || OC_REGISTRO || '/' || "
                         "DE_REGISTRO || '/' || TI_BAIXADO || '/' || TI_OBSERVACAO2 || '/' || TI_PORTADOR "
                         "from FORTITULOS where TI_REGISTRO = %1")
                         .arg(novo))
                  .toString(),
              "1/0001/11/7/1/3/4/4/N/SEGUNDA/PAPELARIA CENTRAL");
    // The new title is worth the balance of 20, not the 100 of the title it was copied from.
    EXPECT_EQ(valor(QStringLiteral("select TI_VLRTITULO from FORTITULOS where TI_REGISTRO = %1").arg(novo)),
              d("20"));
    // Both lines are written, including the one still at zero.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from FORTITITENS where TI_REGISTRO = %1").arg(novo)), 2);
    // Deleting the remainder takes its two lines along and leaves the paid title with its own two.
    PayableRemainderTitles::excluir(novo);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 1);
    EXPECT_EQ(contar("select count(*) from FORTITITENS"), 2);
}

TEST_F(PayableSettlementTest, AnExpenseCodeOfARemainderLineIsLookedUpInTheRegistryCompany)
{
    // Registers the group itself, 1 with sub-code 0, which is the code 001000 in the cases below.
    // Without it that code would be unknown and not recognised as a group.
    despesa(30, "0009", 1, 0, "GRUPO");
    struct Caso {
        const char* digitado;
        const char* codigo;
        int registro;
        QString texto;
    };
    // A code is two halves of three digits. The dot is dropped and each half is padded with zeros,
    // so "1  2  " reads as 001 and 002. A refused code still comes back normalised, but with
    // register 0.
    const QList<Caso> casos{
        {"001.002", "001002", 11, {}},
        {"001002", "001002", 11, {}},
        {"1  2  ", "001002", 11, {}},
        {"001000", "001000", 0, QString::fromUtf8("Este Código de Despesa é um grupo.")},
        {"009009", "009009", 0, QString::fromUtf8("Código de despesa inválido.")},
    };
    for (const Caso& c : casos) {
        const auto r = PayableRemainderTitles::verificarDespesa(QString::fromLatin1(c.digitado), "0009");
        EXPECT_EQ(r.codigo, c.codigo) << c.digitado;
        EXPECT_EQ(r.dsRegistro, c.registro) << c.digitado;
        EXPECT_EQ(r.texto, c.texto) << c.digitado;
    }
    // The code accepted for company 0009 is refused for 0001: the lookup stays within the company
    // passed in.
    EXPECT_FALSE(PayableRemainderTitles::verificarDespesa("001002", "0001").texto.isEmpty());
}

TEST_F(PayableSettlementTest, ReplicationIsOfferedOnlyToListedCompaniesAndRemembersTheLastChoice)
{
    // Without the setting the list is empty, and an empty list offers replication to nobody.
    EXPECT_TRUE(PayableReplication::cnpjsReplicacao().isEmpty());
    EXPECT_FALSE(PayableReplication::oferecida(QStringLiteral("012345678000190")));
    {
        // The inner block matters: QSettings writes pending changes when it is destroyed, so the
        // file is up to date before the list is read again.
        QSettings s(qEnvironmentVariable("KORVANE_SETTINGS"), QSettings::IniFormat);
        s.setValue("payables/ReplicacaoCnpjs", QStringLiteral("012345678000190; 099999999000199"));
    }
    EXPECT_EQ(PayableReplication::cnpjsReplicacao().size(), 2);
    EXPECT_TRUE(PayableReplication::oferecida(QStringLiteral("012345678000190")));
    // Punctuation and the leading zero do not count: the 14 digits of the formatted number match
    // the 15-digit entry in the list.
    EXPECT_TRUE(PayableReplication::oferecida(QStringLiteral("12.345.678/0001-90")));
    EXPECT_FALSE(PayableReplication::oferecida(QStringLiteral("011111111000111")));
    EXPECT_FALSE(PayableReplication::oferecida(QString()));

    // Only two observations are given; the request below must still return four, the missing ones
    // as empty strings.
    aberto(1, "123.45", {}, "0001", {.observacao = {QStringLiteral("NOTA"), QStringLiteral("DOIS")}});
    auto r = PayableReplication::pedido(1, QStringLiteral("0001"));
    ASSERT_TRUE(r.replicacao.has_value());
    // With nothing remembered yet, the title's own company is proposed and the revenue code stays
    // empty.
    EXPECT_EQ(r.empresa, "0001");
    EXPECT_EQ(r.replicacao->fornecedorReduzido, "00001");
    EXPECT_EQ(r.replicacao->fornecedorRazao, "PAPELARIA CENTRAL");
    EXPECT_EQ(r.replicacao->documento, "D1");
    EXPECT_EQ(r.replicacao->vencimento, QDate(2026, 4, 10));
    EXPECT_EQ(r.replicacao->observacoes, (QStringList{"NOTA", "DOIS", "", ""}));
    EXPECT_EQ(r.replicacao->valor, d("123.45"));
    EXPECT_TRUE(r.replicacao->receita.isEmpty());
    GravarIni(QStringLiteral("BaixaFornecedor"), QStringLiteral("EMPRESA"), QStringLiteral("0002"),
              QStringLiteral("KVMARLO.INI"));
    GravarIni(QStringLiteral("BaixaFornecedor"), QStringLiteral("RECEITA"), QStringLiteral("001001"),
              QStringLiteral("KVMARLO.INI"));
    // The request is built again because the remembered values are read when it is made. They now
    // replace the title's company and fill in the revenue code.
    r = PayableReplication::pedido(1, QStringLiteral("0001"));
    EXPECT_EQ(r.empresa, "0002");
    EXPECT_EQ(r.replicacao->receita, "001001");

    // The settlement and the mirror's key are one write.
    PayableSettlement::Pedido p;
    // No account code is set, only its register: baixar writes by register, while a blank code is
    // a matter for verificar.
    p.registro = 1;
    p.empresa = p.empresaTitulo = QStringLiteral("0001");
    p.contaRegistro = 7;
    p.dataBaixa = QDate(2026, 4, 12);
    p.valorTitulo = p.valorBaixado = d("123.45");
    // The second argument is the mirror's key, stored in TI_REPLICADO in the same unit as the
    // settlement.
    PayableSettlement::baixar(p, 600);
    EXPECT_EQ(contar("select TI_REPLICADO from FORTITULOS where TI_REGISTRO = 1"), 600);
    aberto(2, "5");
    p.registro = 2;
    p.empresa = QStringLiteral("0002");  // the procedure refuses: nothing of it stays
    EXPECT_THROW(PayableSettlement::baixar(p, 601), db::DatabaseError);
    // Key 601 must not survive the refused settlement, or the title would point to a mirror while
    // still being open.
    EXPECT_TRUE(scalar("select TI_REPLICADO from FORTITULOS where TI_REGISTRO = 2").isNull());
}

}  // namespace
}  // namespace kv::finance::payables
