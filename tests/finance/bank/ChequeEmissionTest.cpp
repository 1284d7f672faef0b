#include "finance/bank/ChequeEmission.h"
#include "ChequeFixture.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "finance/bank/ChequeCopies.h"
#include "finance/bank/ChequeIssue.h"
#include "finance/bank/ChequeRefusal.h"
#include "reportgen/TfrmGeradorRelatorios.h"
#include "support/CupsTestServer.h"
#include "ui/TImprime.h"

namespace kv::finance::bank {
namespace {

using CE = ChequeEmission;

// The fixture's titles 101-103 fall due on 10/03/2026 (104 is settled, 105
// belongs to 0002); a second supplier and more dates come per test.
class ChequeEmissionTest : public test::ChequeFixture {
protected:
    void SetUp() override
    {
        ChequeFixture::SetUp();
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA) VALUES (2, "
             "'0001', '00002', 'GRAFICA NORTE LTDA', 'GRAFICA')");
    }
    static CE::Emissao emissao(const QString& primeiro = "100")
    {
        CE::Emissao e = emissaoDeMarco();
        e.numeroInicial = primeiro;
        return e;
    }
    QString cheque(int titulo)
    {
        return scalar(QString("select TI_CHEQUE from FORTITULOS where TI_REGISTRO = %1").arg(titulo))
            .toString();
    }
    int contar(const QString& sql) { return scalar(sql).toInt(); }
};

// One cheque per title from 100: 000100, 000101, 000102 on the copies (each
// with its title) and on the titles, the account's last number 102, and the
// next emission proposed from 000103.
TEST_F(ChequeEmissionTest, OneChequePerTitleNumbersTheTitlesFromTheFirst)
{
    CE::Emissao e = emissao();
    e.dataFixa = QDate(2026, 3, 20);
    e.tipo = 3;
    const QList<CE::Cheque> cheques = CE::emitir(e);
    ASSERT_EQ(cheques.size(), 3);
    EXPECT_EQ(cheques.at(0).numero, "000100");
    EXPECT_EQ(cheques.at(2).numero, "000102");
    EXPECT_EQ(cheques.at(1).valor, Decimal::fromString("12345.67"));
    EXPECT_EQ(cheque(101), "000100");
    EXPECT_EQ(cheque(102), "000101");
    EXPECT_EQ(cheque(103), "000102");
    EXPECT_EQ(cheque(104), "");
    EXPECT_EQ(cheque(105), "");
    EXPECT_EQ(scalar("select TP_REGISTRO from FORTITULOS where TI_REGISTRO = 103").toInt(), 3);
    EXPECT_EQ(scalar("select CT_NUMCHEQUE from CONTAS where CT_REGISTRO = 7").toString(), "102");
    EXPECT_EQ(ChequeIssue::conta("70")->numeroProposto, "000103");
    EXPECT_EQ(scalar("select list(C.CC_NUMCHEQUE || ':' || I.TI_REGISTRO, ' ') from COPIACHEQUE C join "
                     "COPIACHEQUEITENS I on I.CC_REGISTRO = C.CC_REGISTRO where C.CT_REGISTRO = 7")
                  .toString()
                  .split(' ')
                  .size(),
              3);
    EXPECT_EQ(contar("select count(*) from COPIACHEQUE C join COPIACHEQUEITENS I on I.CC_REGISTRO = "
                     "C.CC_REGISTRO where C.CC_NUMCHEQUE = '000101' and I.TI_REGISTRO = 102"),
              1);
    EXPECT_EQ(scalar("select CC_PORTADOR || '|' || CC_DATA || '|' || CC_LOCALIDADE || '|' || CC_VISADO || "
                     "CC_CRUZADO || '|' || CC_ASSINATURA1 || CC_ASSINATURA2 || CC_ASSINATURA3 || '|' || "
                     "coalesce(CC_IMPRESSO, '-') from COPIACHEQUE where CC_NUMCHEQUE = '000100'")
                  .toString(),
              "JOAO DA SILVA|2026-03-20|SAO PAULO|NN||-");
    // Nothing settled: that waits for the print.
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_BAIXADO = 'S'"), 1);

    // A second emission of the period finds no title left without a cheque.
    try {
        CE::emitir(emissao("103"));
        FAIL() << "no titles left";
    } catch (const ChequeRefusal& r) {
        EXPECT_EQ(r.mensagem(), "Não há titulos neste período.");
    }
}

// What the emission selects: open titles of the company in the period,
// without a cheque, of the account or of none, of the typed supplier.
TEST_F(ChequeEmissionTest, TheSelectionLeavesOutWhatCannotTakeACheque)
{
    titulo(106, "0001", "20", "COM CHEQUE");
    exec("UPDATE FORTITULOS SET TI_CHEQUE = '000077' WHERE TI_REGISTRO = 106");
    titulo(107, "0001", "30", "OUTRA CONTA");
    exec("UPDATE FORTITULOS SET CT_REGISTRO = 8 WHERE TI_REGISTRO = 107");
    titulo(108, "0001", "40", "ESTA CONTA");
    exec("UPDATE FORTITULOS SET CT_REGISTRO = 7, CFCODIGO = 2 WHERE TI_REGISTRO = 108");
    titulo(109, "0001", "50", "FORA DO PERIODO");
    exec("UPDATE FORTITULOS SET TI_DTAVENCIMENTO = '2026-04-01' WHERE TI_REGISTRO = 109");
    titulo(110, "0001", "60", "CHEQUE EM BRANCO");
    exec("UPDATE FORTITULOS SET TI_CHEQUE = '   ' WHERE TI_REGISTRO = 110");

    const auto chaves = [](const QList<CE::Titulo>& t) {
        QList<int> r;
        for (const CE::Titulo& x : t)
            r << x.registro;
        return r;
    };
    CE::Filtro f{"0001", 7, {2026, 3, 1}, {2026, 3, 31}, {}, CE::Agrupamento::PorTitulo};
    EXPECT_EQ(chaves(CE::SelecionarTitulos(f)), (QList<int>{101, 102, 103, 108, 110}));
    f.fim = {2026, 4, 1};
    EXPECT_EQ(chaves(CE::SelecionarTitulos(f)), (QList<int>{101, 102, 103, 108, 109, 110}));
    f.fornecedor = "00002";
    EXPECT_EQ(chaves(CE::SelecionarTitulos(f)), (QList<int>{108}));
    f.fornecedor.clear();
    f.conta = 8;
    f.fim = {2026, 3, 31};
    EXPECT_EQ(chaves(CE::SelecionarTitulos(f)), (QList<int>{101, 102, 103, 107, 110}));
    f.empresa = "0002";
    EXPECT_EQ(chaves(CE::SelecionarTitulos(f)), (QList<int>{105}));
}

// The four groupings over titles read in order: where a cheque starts, its
// date, its payee and its number.
TEST_F(ChequeEmissionTest, TheGroupingsStartACheque)
{
    using A = CE::Agrupamento;
    const auto t = [](int chave, int dia, int fornecedor, const char* portador) {
        CE::Titulo x;
        x.registro = chave;
        x.vencimento = QDate(2026, 3, dia);
        x.fornecedor = fornecedor;
        x.portador = QString::fromUtf8(portador);
        x.razao = fornecedor == 1 ? "PAPELARIA CENTRAL LTDA" : "GRAFICA NORTE LTDA";
        x.valor = Decimal::fromUnits(chave, 0);
        return x;
    };
    // By day (and supplier): day 10 twice, then day 12.
    const QList<CE::Titulo> porDia{t(1, 10, 1, "JOAO"), t(2, 10, 2, "MARIA"), t(3, 12, 1, "")};
    // By supplier: supplier 1 on two dates read first, then 2.
    const QList<CE::Titulo> porFornecedor{t(1, 15, 1, ""), t(2, 10, 1, "JOAO"), t(3, 11, 2, "")};
    struct Caso {
        const char* nome;
        QList<CE::Titulo> titulos;
        A agrupamento;
        QString favorecido;
        QStringList esperado;  // number/date/payee/titles/value per cheque
    };
    const QList<Caso> casos{
        {"por titulo",
         porDia,
         A::PorTitulo,
         "",
         {"000007/10/JOAO/1/1", "000008/10/MARIA/2/2", "000009/12//3/3"}},
        {"por dia, ao banco",
         porDia,
         A::PorDia,
         "BANCO UM",
         {"000007/10/BANCO UM/1,2/3", "000008/12/BANCO UM/3/3"}},
        {"por dia e fornecedor",
         porDia,
         A::PorDiaFornecedor,
         "",
         {"000007/10/JOAO/1/1", "000008/10/MARIA/2/2", "000009/12//3/3"}},
        {"por fornecedor",
         porFornecedor,
         A::PorFornecedor,
         "",
         {"000007/15/PAPELARIA CENTRAL LTDA/1,2/3", "000008/11/GRAFICA NORTE LTDA/3/3"}},
        {"por fornecedor, favorecido",
         porFornecedor,
         A::PorFornecedor,
         " FULANO ",
         {"000007/15/FULANO/1,2/3", "000008/11/FULANO/3/3"}},
    };
    for (const Caso& c : casos) {
        QStringList obtido;
        for (const CE::Cheque& ch : CE::agrupar(c.titulos, c.agrupamento, 7, c.favorecido)) {
            QStringList titulos;
            for (int x : ch.titulos)
                titulos << QString::number(x);
            obtido << QString("%1/%2/%3/%4/%5")
                          .arg(ch.numero)
                          .arg(ch.data.day())
                          .arg(ch.portador, titulos.join(','))
                          .arg(ch.valor.toString());
        }
        EXPECT_EQ(obtido, c.esperado) << c.nome;
    }
    EXPECT_TRUE(CE::agrupar({}, A::PorDia, 1, "").isEmpty());
    EXPECT_EQ(CE::agrupamento(true, true), A::PorDiaFornecedor);
    EXPECT_EQ(CE::agrupamento(false, true), A::PorFornecedor);
}

// Refused before anything is written: no account, a first number that is
// no number or a range past six digits, an account whose bank has no layout,
// no titles; a number of the range already on a copy of the account.
TEST_F(ChequeEmissionTest, RefusalsWriteNothing)
{
    struct Caso {
        int conta;
        QString numero;
        QDate fim;
        QString mensagem;
    };
    const QList<Caso> casos{
        {0, "100", {2026, 3, 31}, "Favor informar uma conta."},
        {7, "ABC", {2026, 3, 31}, "Número do Cheque inválido."},
        {7, "", {2026, 3, 31}, "Número do Cheque inválido."},
        {7, "999998", {2026, 3, 31}, "Número do Cheque inválido."},
        {8, "100", {2026, 3, 31}, "Não existe Lay-Out cadastrado para esta conta, verifique!!!"},
        {7, "100", {2026, 3, 5}, "Não há titulos neste período."},
    };
    for (const Caso& c : casos) {
        CE::Emissao e = emissao(c.numero);
        e.conta = c.conta;
        e.fim = c.fim;
        try {
            CE::emitir(e);
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const ChequeRefusal& r) {
            EXPECT_EQ(r.mensagem(), c.mensagem);
        }
    }
    CE::Emissao semData = emissao();
    semData.dataFixa = QDate();
    try {
        CE::emitir(semData);
        ADD_FAILURE() << "a fixed date that is no date";
    } catch (const ChequeRefusal& r) {
        EXPECT_EQ(r.mensagem(), "Data de Emissao inválida.");
    }
    // 000101 is taken on account 7 (on account 8 it would not matter).
    exec("INSERT INTO COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE) VALUES (50, 8, '000100')");
    EXPECT_EQ(CE::emitir(emissao("100")).size(), 3);
    exec("UPDATE FORTITULOS SET TI_CHEQUE = NULL");
    exec("DELETE FROM COPIACHEQUEITENS");
    exec("DELETE FROM COPIACHEQUE WHERE CT_REGISTRO = 7 AND CC_NUMCHEQUE <> '000101'");
    exec("UPDATE CONTAS SET CT_NUMCHEQUE = NULL WHERE CT_REGISTRO = 7");
    EXPECT_THROW(CE::emitir(emissao("99")), ChequeIssue::ChequeJaEmitido);
    EXPECT_EQ(contar("select count(*) from COPIACHEQUE"), 2);
    EXPECT_EQ(contar("select count(*) from COPIACHEQUEITENS"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_CHEQUE is not null"), 0);
    EXPECT_TRUE(scalar("select CT_NUMCHEQUE from CONTAS where CT_REGISTRO = 7").isNull());
    EXPECT_EQ(CE::emitir(emissao("102")).size(), 3);
}

// A failure in the middle of the emission leaves no copy, mark or number.
TEST_F(ChequeEmissionTest, AFailureInsideTheEmissionLeavesNothing)
{
    exec("CREATE EXCEPTION E_TESTE_CHEQUE 'marca recusada'");
    exec("CREATE TRIGGER T_TESTE_CHEQUE FOR FORTITULOS BEFORE UPDATE AS BEGIN "
         "IF (NEW.TI_REGISTRO = 103 AND NEW.TI_CHEQUE IS NOT NULL) THEN EXCEPTION E_TESTE_CHEQUE; END");
    try {
        CE::emitir(emissao());
        FAIL() << "the mark of 103 is refused";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("marca recusada")) << e.message().toStdString();
    }
    EXPECT_EQ(contar("select count(*) from COPIACHEQUE"), 0);
    EXPECT_EQ(contar("select count(*) from COPIACHEQUEITENS"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_CHEQUE is not null"), 0);
    EXPECT_TRUE(scalar("select CT_NUMCHEQUE from CONTAS where CT_REGISTRO = 7").isNull());
}

// Two workstations emitting on one account at once never share a number:
// the second waits for the first one's account row and is refused.
TEST_F(ChequeEmissionTest, TwoConnectionsNeverShareANumber)
{
    titulo(106, "0001", "20", "SEGUNDA ESTACAO");
    exec("UPDATE FORTITULOS SET TI_DTAVENCIMENTO = '2026-04-10' WHERE TI_REGISTRO = 106");
    const Concorrencia c = concorrer([&] { CE::emitir(emissao()); },
                                     [&](const QString& conexao) {
                                         CE::Emissao e = emissao("101");
                                         e.inicio = {2026, 4, 1};
                                         e.fim = {2026, 4, 30};
                                         CE::emitir(e, {}, conexao);
                                     });
    EXPECT_TRUE(c.esperou);
    EXPECT_EQ(c.resultado, "recusado");
    EXPECT_EQ(contar("select count(*) from COPIACHEQUE where CC_NUMCHEQUE = '000101'"), 1);
    EXPECT_EQ(cheque(106), "");
}

// The printed cheques' titles settle with the values of the settlement
// procedure: the typed date (or each title's due date), the title's value,
// no interest or discount, the account, the cheque number, the title's type,
// the user and the history.
TEST_F(ChequeEmissionTest, TheSettlementTakesEachTitlesValueAndTheCheque)
{
    exec("UPDATE FORTITULOS SET TI_DTAVENCIMENTO = '2026-03-12' WHERE TI_REGISTRO = 102");
    CE::Emissao e = emissao();
    e.tipo = 3;
    const QList<CE::Cheque> cheques = CE::emitir(e);
    CE::Baixa b{"0001", 7, {}, 42, "PAGAMENTO POR CHEQUE"};
    EXPECT_EQ(CE::baixar(cheques.mid(0, 2), b), (QList<int>{101, 102}));
    EXPECT_EQ(
        scalar("select TI_BAIXADO || '|' || TI_DTABAIXA || '|' || cast(TI_VLRBAIXADO as numeric(15, 2)) "
               "|| '|' || cast(TI_VLRJUROS + TI_VLRMULTA + TI_VLRDESCONTO as numeric(15, 2)) || '|' || "
               "CT_REGISTRO || '|' || TI_CHEQUE || '|' || TP_REGISTRO || '|' || US_REGISTRO_BAIXA from "
               "FORTITULOS where TI_REGISTRO = 102")
            .toString(),
        "S|2026-03-12|12345.67|0.00|7|000101|3|42");
    EXPECT_EQ(
        scalar("select M.MB_TIPO || '|' || M.MB_DOCUMENTO || '|' || cast(M.MB_VALOR as numeric(15, 2)) || "
               "'|' || M.MB_HISTORICO "
               "|| '|' || M.MB_ORIGEM from BANCOMOV M join FORTITULOS T on T.MB_REGISTRO = M.MB_REGISTRO "
               "where T.TI_REGISTRO = 101")
            .toString(),
        "C|000100|1234.56|PAGAMENTO POR CHEQUE|B");
    EXPECT_EQ(scalar("select TI_BAIXADO from FORTITULOS where TI_REGISTRO = 103").toString(), "N");

    // A typed date settles on it.
    CE::baixar(cheques.mid(2), {"0001", 7, {2026, 3, 18}, 42, ""});
    EXPECT_EQ(scalar("select TI_DTABAIXA from FORTITULOS where TI_REGISTRO = 103").toDate(),
              QDate(2026, 3, 18));
}

// One refused settlement undoes the others: nothing is settled and the
// failure reaches the caller.
TEST_F(ChequeEmissionTest, ARefusedSettlementSettlesNone)
{
    const QList<CE::Cheque> cheques = CE::emitir(emissao());
    exec("UPDATE FORTITULOS SET TI_BAIXADO = 'S' WHERE TI_REGISTRO = 103");
    try {
        CE::baixar(cheques, {"0001", 7, {}, 1, ""});
        FAIL() << "103 is settled already";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("103")) << e.message().toStdString();
    }
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_BAIXADO = 'S' and TI_REGISTRO in (101, 102)"),
              0);
    EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0);
}

// Printing reads each cheque's copy of the account: the bytes are those of
// the cheque print for the copy's value, payee, date and place. A print that
// fails stops there and names its cheque; the ones after it stay on their
// copies.
class ChequeEmissionPrintTest : public ChequeEmissionTest {
protected:
    QByteArray esperado(const QString& valor, const QString& favorecido, const QDate& data)
    {
        const QString arquivo = impressoraEmArquivo("esperado.prn");
        reportgen::TfrmGeradorRelatorios g;
        g.Imprime1.Cheque.Cheque = true;
        g.Imprime1.Cheque.Valor = Decimal::fromString(valor);
        g.Imprime1.Cheque.Favorecido = favorecido;
        g.Imprime1.Cheque.Data = QDateTime(data, QTime(0, 0));
        g.Imprime1.Cheque.LayOut = 5;
        EXPECT_TRUE(g.Executar("SAO PAULO", "N", "N"));
        const QByteArray b = ler(arquivo);
        QFile::remove(arquivo);
        return b;
    }
};

TEST_F(ChequeEmissionPrintTest, EachChequePrintsFromItsCopy)
{
    // Another account's copy with the same number is never the one printed.
    exec("INSERT INTO COPIACHEQUE (CC_REGISTRO, CT_REGISTRO, CC_NUMCHEQUE, CC_PORTADOR, CC_DATA, "
         "CC_LOCALIDADE) VALUES (60, 8, '000100', 'OUTRA CONTA', '2026-01-01', 'RIO')");
    CE::Emissao e = emissao();
    e.favorecido = "PAPELARIA CENTRAL";
    const QList<CE::Cheque> cheques = CE::emitir(e);
    const QByteArray primeiro = esperado("1234.56", "PAPELARIA CENTRAL", {2026, 3, 10});
    const QByteArray terceiro = esperado("10", "PAPELARIA CENTRAL", {2026, 3, 10});
    ASSERT_FALSE(primeiro.isEmpty());
    const QString arquivo = impressoraEmArquivo("cheques.prn");
    QList<QByteArray> impressos;
    const CE::Impressao r =
        CE::imprimir(7, 5, {"000100", "000101", "000102", "000999"}, false, [&](const QString&) {
            if (QFile::exists(arquivo))
                impressos << ler(arquivo);
        });
    impressos << ler(arquivo);
    EXPECT_EQ(r.impressos, (QStringList{"000100", "000101", "000102"}));  // 000999 has no copy
    EXPECT_TRUE(r.falhou.isEmpty());
    ASSERT_EQ(impressos.size(), 3);
    EXPECT_EQ(impressos.at(0).toStdString(), primeiro.toStdString());
    EXPECT_TRUE(impressos.at(1).contains("(12.345,67)")) << impressos.at(1).toStdString();
    EXPECT_EQ(impressos.at(2).toStdString(), terceiro.toStdString());
    (void)cheques;
}

TEST_F(ChequeEmissionPrintTest, AFailedPrintNamesItsChequeAndTheCopyPrintsLater)
{
    CE::emitir(emissao());
    const QString arquivo = impressoraEmArquivo("cheques.prn");
    const CE::Impressao r = CE::imprimir(7, 5, {"000100", "000101", "000102"}, false, [&](const QString& n) {
        if (n == "000101")
            impressoraEmArquivo("nao/existe/cheques.prn");
    });
    EXPECT_EQ(r.impressos, QStringList{"000100"});
    EXPECT_EQ(r.falhou, "000101");
    EXPECT_EQ(r.motivo, "Impressora não preparada\rA pasta do arquivo de impressão " + home() +
                            "/nao/existe/cheques.prn não existe.");
    EXPECT_TRUE(QFile::exists(arquivo));
    // The copy of the cheque that failed is there to be printed again.
    const int copia = scalar("select CC_REGISTRO from COPIACHEQUE where CC_NUMCHEQUE = '000101'").toInt();
    const QString copias = impressoraEmArquivo("copia.prn");
    ui::TImprime saida;
    ASSERT_TRUE(ChequeCopies::imprimirCopia(saida, copia, 1));
    EXPECT_TRUE(ler(copias).contains("CHEQUE: 000101")) << ler(copias).toStdString();
}

TEST_F(ChequeEmissionPrintTest, TheChequeReachesARawQueueUnchanged)
{
    kv::test::CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const QString impresso = server.folder() + "/out/cheque.prn";
    ASSERT_TRUE(server.addRawQueue("Cheques", impresso)) << server.error().toStdString();
    exec("UPDATE FORTITULOS SET TI_DTAVENCIMENTO = '2026-05-10' WHERE TI_REGISTRO <> 101");
    CE::Emissao e = emissao();
    e.favorecido = "PAPELARIA CENTRAL";
    ASSERT_EQ(CE::emitir(e).size(), 1);
    const QByteArray bytes = esperado("1234.56", "PAPELARIA CENTRAL", {2026, 3, 10});
    TConfigurarImpressora c;
    c.Tipo = "1";
    c.Compactada = true;
    c.Porta = "1";
    c.PathImpressora = "cups:Cheques";
    c.Gravar();
    EXPECT_EQ(CE::imprimir(7, 5, {"000100"}, false).impressos, QStringList{"000100"});
    EXPECT_EQ(server.waitForOutput(impresso).toStdString(), bytes.toStdString());
}

}  // namespace
}  // namespace kv::finance::bank
