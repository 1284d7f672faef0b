#include "finance/bank/ChequeIssue.h"
#include "ChequeFixture.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "common/Formatting.h"
#include "finance/bank/ChequeTitleList.h"
#include "reportgen/TfrmGeradorRelatorios.h"
#include "platform/TextPrintStream.h"
#include "support/CupsTestServer.h"
#include "support/LoggedUserSession.h"

namespace kv::finance::bank {
namespace {

using I = ChequeIssue;

class ChequeIssueTest : public test::ChequeFixture {
protected:
    I::Registro registro(const ChequeTitleList& lista, const QString& numero)
    {
        I::Registro r;
        r.conta = 7;
        r.numero = numero;
        r.portador = "PAPELARIA CENTRAL";
        r.dataBaixa = {2026, 3, 15};
        r.localidade = "SAO PAULO";
        r.linhas = lista.linhas();
        r.empresa = "0001";
        r.historico = "PAGAMENTO POR CHEQUE";
        return r;
    }
};

// The list's line of a title, column by column, and what is read back from it.
TEST_F(ChequeIssueTest, TheListLineHoldsItsFixedColumns)
{
    ChequeTitleList lista;
    ASSERT_TRUE(lista.adicionar(101));
    const QString l = lista.textos().at(0);
    EXPECT_EQ(l.mid(0, 10), "101       ");
    EXPECT_EQ(l.mid(10, 18), "          1.234,56");
    EXPECT_EQ(l.mid(28, 5), "     ");
    EXPECT_EQ(l.mid(33, 40), QString("NF 100").leftJustified(40));
    EXPECT_EQ(l.mid(73, 1), " ");
    EXPECT_EQ(l.mid(74), QString("PAPELARIA CENTRAL LTDA").leftJustified(40));
    EXPECT_EQ(l.size(), 114);
    EXPECT_EQ(I::valorDoTexto(l), Decimal::fromString("1234.56"));
    EXPECT_EQ(lista.linhas().at(0).titulo, 101);
    EXPECT_EQ(lista.linhas().at(0).valor, Decimal::fromString("1234.56"));
    // A text longer than its column is not cut.
    EXPECT_EQ(I::textoDaLinha(1, Decimal(5), QString(45, 'X'), "F").mid(33, 46), QString(45, 'X') + " ");
}

// One title twice is one line; a settled or unknown title is skipped
// silently; the label follows the total.
TEST_F(ChequeIssueTest, AddingSkipsRepeatedSettledAndUnknownTitles)
{
    ChequeTitleList lista;
    EXPECT_EQ(lista.rotuloTotal(), "Total dos Lançamentos ->");
    EXPECT_TRUE(lista.adicionar(101));
    EXPECT_FALSE(lista.adicionar(101));
    EXPECT_FALSE(lista.adicionar(104));
    EXPECT_FALSE(lista.adicionar(999));
    EXPECT_EQ(lista.textos().size(), 1);
    EXPECT_EQ(lista.rotuloTotal(), "Total dos Lançamentos -> 1.234,56");
    lista.limpar();
    EXPECT_EQ(lista.rotuloTotal(), "Total dos Lançamentos ->");
    EXPECT_EQ(lista.total(), Decimal());
}

// Removing two lines of three takes both out and lowers the total by both.
TEST_F(ChequeIssueTest, RemovingLinesLowersTheTotalByWhatTheyShow)
{
    ChequeTitleList lista;
    for (int t : {101, 102, 103})
        ASSERT_TRUE(lista.adicionar(t));
    EXPECT_EQ(lista.total(), Decimal::fromString("13590.23"));
    lista.remover({0, 2});
    ASSERT_EQ(lista.textos().size(), 1);
    EXPECT_EQ(lista.linhas().at(0).titulo, 102);
    EXPECT_EQ(lista.total(), Decimal::fromString("12345.67"));
    EXPECT_EQ(lista.rotuloTotal(), "Total dos Lançamentos -> 12.345,67");

    ChequeTitleList outra;
    outra.adicionar(101);
    outra.adicionar(103);
    outra.remover({0});  // 1.234,56
    EXPECT_EQ(outra.total(), Decimal(10));
}

// A title of a second company leaves the titles without one company.
TEST_F(ChequeIssueTest, ASecondCompanyLeavesTheTitlesWithoutOne)
{
    ChequeTitleList lista;
    lista.adicionar(101);
    EXPECT_EQ(lista.empresa(), "0001");
    lista.adicionar(105);
    EXPECT_EQ(lista.empresa(), "");
    lista.remover({1});
    EXPECT_EQ(lista.empresa(), "0001");
}

// The back of the cheque: six lines, the value as the list shows it right in
// nine (12.345,67 fills them, never cut); a seventh title is not there.
TEST_F(ChequeIssueTest, TheBackCarriesTheFirstSixTitles)
{
    for (int t = 110; t < 117; ++t)
        titulo(t, "0001", "1", "NF");
    ChequeTitleList lista;
    lista.adicionar(102);
    for (int t = 110; t < 117; ++t)
        lista.adicionar(t);
    const QStringList verso = I::verso(lista.linhas());
    ASSERT_EQ(verso.size(), 6);
    EXPECT_EQ(verso.at(0), QString("NF 200").leftJustified(40) + " " +
                               QString("PAPELARIA CENTRAL LTDA").leftJustified(40) + "  12.345,67");
    EXPECT_TRUE(verso.at(1).endsWith("     1,00"));
    EXPECT_EQ(I::linhaDoVerso({1, Decimal::fromString("1234567.89"), "A", "B", {}}).right(12),
              "1.234.567,89");
    // The list holds eight; the sixth on the back is title 114.
    EXPECT_EQ(lista.textos().size(), 8);
    EXPECT_EQ(I::verso(lista.linhas().mid(0, 5)).at(5), "");
}

// The account proposes the number after its last cheque, finds its bank's
// layout, and tells an issued number.
TEST_F(ChequeIssueTest, TheAccountProposesTheNextNumberAndItsLayout)
{
    const auto setenta = I::conta("70");
    ASSERT_TRUE(setenta);
    EXPECT_EQ(setenta->registro, 7);
    EXPECT_EQ(setenta->numeroProposto, "000001");
    EXPECT_EQ(setenta->layout, 5);
    EXPECT_EQ(setenta->descricaoLayout, "PAGUE-SE A");
    const auto oitenta = I::conta("80");
    ASSERT_TRUE(oitenta);
    EXPECT_EQ(oitenta->numeroProposto, "000124");
    EXPECT_EQ(oitenta->layout, -1);
    EXPECT_FALSE(I::conta("99"));
    EXPECT_FALSE(I::conta("7x"));

    struct Caso {
        const char* digitado;
        const char* guardado;
    };
    for (const Caso& c : {Caso{"123", "000123"}, Caso{"000045", "000045"}, Caso{" 7 ", "000007"},
                          Caso{"1234567", ""}, Caso{"12A", ""}, Caso{"-5", ""}, Caso{"", ""}})
        EXPECT_EQ(I::numeroNormalizado(c.digitado), c.guardado) << c.digitado;
    EXPECT_EQ(I::proximoNumero("ABC"), "000001");
    EXPECT_EQ(I::proximoNumero(""), "000001");

    EXPECT_TRUE(I::contaDaEmpresa("70", "0001"));
    EXPECT_FALSE(I::contaDaEmpresa("80", "0001"));

    EXPECT_FALSE(I::chequeEmitido(7, "000050"));
    exec("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_VALOR, MB_DOCUMENTO, MB_DATALACTO, "
         "MB_ORIGEM) VALUES (900, 7, 'C', 10, '000050', '2026-03-01', 'L')");
    EXPECT_TRUE(I::chequeEmitido(7, "000050"));
    EXPECT_FALSE(I::chequeEmitido(8, "000050"));
    exec("INSERT INTO BANCOMOV (MB_REGISTRO, CT_REGISTRO, MB_TIPO, MB_VALOR, MB_DOCUMENTO, MB_DATALACTO, "
         "MB_ORIGEM) VALUES (901, 7, 'D', 10, '000051', '2026-03-01', 'L')");
    EXPECT_FALSE(I::chequeEmitido(7, "000051"));  // a deposit is no cheque

    EXPECT_EQ(I::tipo("0003", "0001"), 3);
    EXPECT_FALSE(I::tipo("0003", "0002"));
    EXPECT_EQ(I::tipo("0003", ""), 3);
    EXPECT_EQ(I::tipoDoCheque("0001"), "");
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, TP_REGISTRO_EMISSAO_CHEQUE) VALUES (1, '0001', 3)");
    EXPECT_EQ(I::tipoDoCheque("0001"), "0003");
}

// The cheque on the fixture's layout, byte for byte: the value with its
// asterisks, the words over two lines never inside a word, the payee, the
// place and date, blank lines down to the end of the form, the back.
class ChequeStreamTest : public ChequeIssueTest {
protected:
    std::unique_ptr<reportgen::TfrmGeradorRelatorios> gerador()
    {
        auto g = std::make_unique<reportgen::TfrmGeradorRelatorios>();
        g->Imprime1.Cheque.Cheque = true;
        g->Imprime1.Cheque.Valor = Decimal::fromString("150.00");
        g->Imprime1.Cheque.Favorecido = "PAPELARIA CENTRAL";
        g->Imprime1.Cheque.Data = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
        g->Imprime1.Cheque.LayOut = 5;
        g->Imprime1.Cheque.VersoCheque1 = "NF 100";
        return g;
    }
    static QByteArray esperado(bool verso, bool avulso = false)
    {
        // The printer's start code, then the engine's condensed mode; the text
        // printer gets the month without its accent.
        QByteArray b("\x0f\x0f");
        const QString data = PadR("SAO PAULO", 22) + " " + PadC("15", 5) + "    " + PadR("Marco", 18) + "    2026";
        QStringList linhas{"\x12" + QString(50, ' ') + PadC("(150,00)", 16) + "\x0f",
                           "",
                           QString(10, ' ') + "(CENTO E CINQUENTA REAIS)" + QString(15, '*'),
                           QString(1, ' ') + QString(50, '*'),
                           "     PAPELARIA CENTRAL",
                           "",
                           QString(30, ' ') + PadL(data, 50)};
        // A continuous form is advanced to its end, line 10.
        if (!avulso)
            linhas << "" << "";
        if (verso)
            linhas << QString(15, ' ') + "NF 100" << QString(15, ' ') << QString(15, ' ') << QString(15, ' ')
                   << QString(15, ' ') << QString(15, ' ');
        for (const QString& l : linhas)
            b += l.toLatin1() + "\r\n";
        return b + "\r\n\r\n\r\n";
    }
};

TEST_F(ChequeStreamTest, TheChequeIsWrittenByteForByteToAFile)
{
    const QString arquivo = impressoraEmArquivo("cheque.prn");
    auto g = gerador();
    ASSERT_TRUE(g->Executar("SAO PAULO", "S", "N"));
    EXPECT_EQ(ler(arquivo).toStdString(), esperado(false).toStdString());

    QFile::remove(arquivo);
    auto comVerso = gerador();
    ASSERT_TRUE(comVerso->Executar("SAO PAULO", "S", "S"));
    EXPECT_EQ(ler(arquivo).toStdString(), esperado(true).toStdString());

    // A loose cheque ends at its last item.
    QFile::remove(arquivo);
    auto avulso = gerador();
    avulso->ChequeAvulso = true;
    ASSERT_TRUE(avulso->Executar("SAO PAULO", "S", "N"));
    EXPECT_EQ(ler(arquivo).toStdString(), esperado(false, true).toStdString());

    // No cheque asked for, a cheque of the bank's hands, or a layout without
    // items print nothing.
    QFile::remove(arquivo);
    auto nada = gerador();
    nada->Imprime1.Cheque.LayOut = 77;
    EXPECT_FALSE(nada->Executar("SAO PAULO", "S", "N"));
    auto pegado = gerador();
    pegado->Imprime1.Cheque.PegadoBanco = true;
    EXPECT_FALSE(pegado->Executar("SAO PAULO", "S", "N"));
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(ChequeStreamTest, TheChequeReachesARawQueueUnchanged)
{
    kv::test::CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const QString impresso = server.folder() + "/out/cheque.prn";
    ASSERT_TRUE(server.addRawQueue("Cheques", impresso)) << server.error().toStdString();
    TConfigurarImpressora c;
    c.Tipo = "1";
    c.Compactada = true;
    c.Porta = "1";
    c.PathImpressora = "cups:Cheques";
    c.Gravar();
    auto g = gerador();
    ASSERT_TRUE(g->Executar("SAO PAULO", "S", "S"));
    EXPECT_EQ(server.waitForOutput(impresso).toStdString(), esperado(true).toStdString());
}

// A printed cheque records the account's number, one copy with 'N' marks and
// empty signatures, one item per title, and marks the titles left open.
TEST_F(ChequeIssueTest, APrintedChequeIsRecordedAndTheTitlesMarked)
{
    ChequeTitleList lista;
    lista.adicionar(101);
    lista.adicionar(103);
    I::Registro r = registro(lista, "000001");
    r.tipoMarca = 3;
    const I::Resultado res = I::registrar(r);
    EXPECT_TRUE(res.falhas.isEmpty());
    EXPECT_TRUE(res.baixados.isEmpty());
    EXPECT_EQ(scalar("select CT_NUMCHEQUE from CONTAS where CT_REGISTRO = 7").toString(), "000001");
    EXPECT_EQ(I::conta("70")->numeroProposto, "000002");
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE").toInt(), 1);
    EXPECT_EQ(
        scalar(
            QString("select CT_REGISTRO || '|' || CC_NUMCHEQUE || '|' || CC_PORTADOR || '|' || CC_DATA || "
                    "'|' || CC_LOCALIDADE || '|' || CC_VISADO || CC_CRUZADO || '|' || CC_ASSINATURA1 || "
                    "CC_ASSINATURA2 || CC_ASSINATURA3 || '|' || coalesce(CC_IMPRESSO, '-') from COPIACHEQUE "
                    "where CC_REGISTRO = %1")
                .arg(res.copia))
            .toString(),
        "7|000001|PAPELARIA CENTRAL|2026-03-15|SAO PAULO|NN||-");
    EXPECT_EQ(
        scalar(
            "select list(TI_REGISTRO) from (select TI_REGISTRO from COPIACHEQUEITENS order by TI_REGISTRO)")
            .toString(),
        "101,103");
    for (int t : {101, 103})
        EXPECT_EQ(
            scalar(
                QString("select CT_REGISTRO || '|' || TI_CHEQUE || '|' || TP_REGISTRO || '|' || TI_BAIXADO "
                        "from FORTITULOS where TI_REGISTRO = %1")
                    .arg(t))
                .toString(),
            "7|000001|3|N");
    // The same number again is refused and records nothing.
    EXPECT_THROW(I::registrar(r), I::ChequeJaEmitido);
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE").toInt(), 1);
    EXPECT_THROW(I::registrar(registro(lista, "12A")), db::DatabaseError);
}

// With "Baixa Automática" answered Yes the titles are settled through the
// settlement procedure with the cheque, account, date and type, each in its
// own company; a title the user may not settle is reported alone and the
// rest is recorded.
TEST_F(ChequeIssueTest, TheTitlesAnsweredYesAreSettled)
{
    ChequeTitleList lista;
    lista.adicionar(101);
    lista.adicionar(103);
    lista.adicionar(105);  // of 0002: settled in its own company
    I::Registro r = registro(lista, "000009");
    r.baixar = {101, 105};
    r.tipo = 3;
    const I::Resultado res = I::registrar(r);
    EXPECT_EQ(res.baixados, (QList<int>{101, 105}));
    EXPECT_TRUE(res.falhas.isEmpty()) << res.falhas.value(0).mensagem.toStdString();
    EXPECT_EQ(
        scalar(
            "select TI_BAIXADO || '|' || TI_CHEQUE || '|' || CT_REGISTRO || '|' || TP_REGISTRO || '|' || "
            "cast(TI_DTABAIXA as date) || '|' || cast(TI_VLRBAIXADO as numeric(18,2)) from FORTITULOS where "
            "TI_REGISTRO = 101")
            .toString(),
        "S|000009|7|3|2026-03-15|1234.56");
    for (int t : {101, 105})
        EXPECT_EQ(scalar(QString("select MB_TIPO || '|' || MB_DOCUMENTO || '|' || CT_REGISTRO from BANCOMOV where "
                                 "MB_REGISTRO = (select MB_REGISTRO from FORTITULOS where TI_REGISTRO = %1)")
                             .arg(t))
                      .toString(),
                  "C|000009|7")
            << t;
    EXPECT_EQ(scalar("select CECODEMP || TI_BAIXADO from FORTITULOS where TI_REGISTRO = 105").toString(), "0002S");
    // Not answered: open, marked only.
    EXPECT_EQ(scalar("select TI_BAIXADO || TI_CHEQUE from FORTITULOS where TI_REGISTRO = 103").toString(),
              "N000009");
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUEITENS").toInt(), 3);
}

TEST_F(ChequeIssueTest, ATitleOfACompanyTheUserMayNotUseIsLeftOpen)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'CAIXA')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0001')");
    kv::test::LoggedUserSession sessao(7);
    ChequeTitleList lista;
    lista.adicionar(101);
    lista.adicionar(105);
    I::Registro r = registro(lista, "000009");
    r.baixar = {101, 105};
    const I::Resultado res = I::registrar(r);
    EXPECT_EQ(res.baixados, QList<int>{101});
    ASSERT_EQ(res.falhas.size(), 1);
    EXPECT_EQ(res.falhas.at(0).titulo, 105);
    EXPECT_EQ(res.falhas.at(0).mensagem, QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!"));
    EXPECT_EQ(scalar("select TI_BAIXADO || TI_CHEQUE from FORTITULOS where TI_REGISTRO = 105").toString(),
              "N000009");
}

// Two workstations recording the same number at once: one records it, the
// other is refused and records nothing.
TEST_F(ChequeIssueTest, TwoConnectionsNeverRecordOneNumber)
{
    ChequeTitleList lista;
    lista.adicionar(101);
    const I::Registro r = registro(lista, "000042");
    const Concorrencia c =
        concorrer([&] { I::registrar(r); }, [&](const QString& conexao) { I::registrar(r, conexao); });
    EXPECT_TRUE(c.esperou);  // waiting for the first one's account row
    EXPECT_EQ(c.resultado, "recusado");
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUE where CC_NUMCHEQUE = '000042'").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from COPIACHEQUEITENS").toInt(), 1);
}

}  // namespace
}  // namespace kv::finance::bank
