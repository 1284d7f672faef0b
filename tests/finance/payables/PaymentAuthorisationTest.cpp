/*
 * Checks the payment authorisation slips at three levels: the text of one block, the sequence of
 * blocks over pages and copies, and a whole run that chooses between a preview file and the
 * printer. Titles inserted into FORTITULOS are read back by A::titulos through a filter, laid out
 * by A::bloco and sent by A::escrever to a TextPrintStream. The tests then compare the bytes that
 * reach a file, the printer's path or a CUPS queue. The expected amounts, dates and line positions
 * follow from the rows that titulo() inserts.
 */
#include "finance/payables/PaymentAuthorisation.h"
#include "PayablesFixture.h"
#include "common/TConfigurarImpressora.h"
#include "platform/TextPrintStream.h"
#include "support/CupsTestServer.h"

#include <QDir>
#include <QFile>

namespace kv::finance::payables {
namespace {

using A = PaymentAuthorisation;

class PaymentAuthorisationTest : public test::PayablesFixture {
protected:
    void SetUp() override
    {
        PayablesFixture::SetUp();
        // Both types exist in company 0001 only. Titles refer to a type by TP_REGISTRO (7), while
        // the filter and the description lookup take TP_CODIGO ("0007").
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (7, '0001', '0007', "
             "'MATERIAL DE ESCRITORIO')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (8, '0001', '0008', "
             "'SERVICOS')");
    }
    // A title of company 0001 emitted on `emissao` (day of March 2026), due a month later.
    void titulo(int registro, int emissao, int tipo = 7, const char* empresa = "0001")
    {
        // The same day number serves March and April, so it must exist in both: day 31 would give
        // an invalid due date. Only observations 1 and 4 are filled, and the document number is NF
        // plus the record number, which lets a test recognise a title in the printed text.
        insert("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
               "TI_DTAVENCIMENTO, TI_VLRTITULO, TP_REGISTRO, TI_CHEQUE, TI_OBSERVACAO1, TI_OBSERVACAO4) "
               "VALUES (?, ?, 1, ?, ?, ?, 1234.5, ?, '000123', 'COMPRA DE PAPEL', 'ULTIMA')",
               {registro, empresa, QStringLiteral("NF%1").arg(registro), QDate(2026, 3, emissao),
                QDate(2026, 4, emissao), tipo});
    }
    // Covers the whole of March for company 0001. The date kind and the type keep their defaults,
    // so the range applies to the emission date and no type is excluded.
    static A::Filtro marco()
    {
        A::Filtro f;
        f.inicial = {2026, 3, 1};
        f.final = {2026, 3, 31};
        f.empresa = "0001";
        return f;
    }
    // Returns the bytes exactly as written, so line ends and control characters can be checked.
    // Each call reuses one file name and expects to find only its own output there. The count from
    // A::escrever is handed out through linhas when the caller passes a pointer.
    QByteArray escrito(const QList<A::Titulo>& titulos, int vias, int* linhas = nullptr)
    {
        const QString arquivo = home() + "/autorizacao.prn";
        TextPrintStream s;
        s.open(arquivo);
        const int n = A::escrever(s, titulos, vias);
        // The stream has to be closed before the file is read, or text still held in its buffer
        // could be absent from the result.
        s.close();
        if (linhas)
            *linhas = n;
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // The separator between blocks is 132 dashes. A block's own rules are 65 wide and start with a
    // slash, a bar or a backslash, so an exact comparison can't confuse the two.
    static QString tracos() { return QString(132, '-'); }
};

TEST_F(PaymentAuthorisationTest, TheBlockIsSixteenLinesOfSixtyFiveCharacters)
{
    A::Titulo t;
    t.vencimento = {2026, 4, 10};
    t.emissao = {2026, 3, 10};
    t.duplicata = "NF123";
    t.cheque = "000123";
    t.razao = "PAPELARIA CENTRAL";
    t.reduzido = "00001";
    t.tipo = "MATERIAL DE ESCRITORIO";
    // The two empty observations still take their lines, which keeps ULTIMA on the fourth
    // observation line instead of moving it up.
    t.observacoes = {"COMPRA DE PAPEL", "", "", "ULTIMA"};
    t.valor = Decimal::fromString("1234567.5");
    // Amounts are right-aligned with Brazilian separators, so 1234567.5 becomes 1.234.567,50. The
    // type description is limited to 15 characters here: MATERIAL DE ESCRITORIO prints as MATERIAL
    // DE ESC.
    const QStringList esperado{"/---------------------------------------------------------------\\",
                               "| AUTORIZACAO PARA PAGAMENTO   | Vencimento:         10/04/2026 |",
                               "|---------------------------------------------------------------|",
                               "| Fornecedor: PAPELARIA CENTRAL                         (00001) |",
                               "| Cheque....: 000123                                            |",
                               "| Documento : NF123             Emissao....:         10/03/2026 |",
                               "|                                                               |",
                               "| Observacao:                   Valor......:       1.234.567,50 |",
                               "| COMPRA DE PAPEL                                               |",
                               "|                                                               |",
                               "|                                                               |",
                               "| ULTIMA                                                        |",
                               "|                                                               |",
                               "| Visto:______________________   Adquirido para MATERIAL DE ESC |",
                               "\\---------------------------------------------------------------/",
                               ""};
    const QStringList bloco = A::bloco(t);
    EXPECT_EQ(bloco, esperado);
    // The sixteenth entry is an empty string that spaces the blocks, so the width rule covers only
    // the first fifteen.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(bloco[i].size(), 65) << i;

    // Nothing is cut: a long name widens its line; a missing date is blank.
    t.razao = QString(45, 'X');
    t.vencimento = {};
    const QStringList largo = A::bloco(t);
    // The supplier name has a field of 41 characters. With 45 letters the line grows by the 4 in
    // excess, from 65 to 69, and the closing bar moves right.
    EXPECT_EQ(largo[3].size(), 69);
    EXPECT_EQ(largo[1], "| AUTORIZACAO PARA PAGAMENTO   | Vencimento:                    |");
}

TEST_F(PaymentAuthorisationTest, FourBlocksFillAPageAndTheCounterRunsOnAcrossCopies)
{
    // Record number, document number and emission day rise together, so the expected order is NF1
    // to NF6.
    for (int i = 1; i <= 6; ++i)
        titulo(i, i);
    const QList<A::Titulo> seis = A::titulos(marco());
    ASSERT_EQ(seis.size(), 6);
    int linhas = 0;
    const QStringList seisBlocos = QString::fromLatin1(escrito(seis, 1, &linhas)).split("\r\n");
    // 6 x 16 lines, then after blocks 1-3 a dash line, after 4 a form feed,
    // after 5 and 6 a dash line again.
    ASSERT_EQ(seisBlocos.size(), 6 * 17 + 1);
    // With its separator a block takes 17 entries: block b starts at b * 17, its document line is
    // 5 further on and its separator 16 further on. For b = 3 the separator is entry 67, the form
    // feed. The extra entry in the total is the empty text after the last line end.
    for (int b = 0; b < 6; ++b) {
        EXPECT_TRUE(seisBlocos[b * 17].startsWith("/---")) << b;
        // The document number starts at column 14, after the label. The space that follows it in
        // the expected text makes sure that the number ends there.
        EXPECT_EQ(seisBlocos[b * 17 + 5].mid(14, 4), QStringLiteral("NF%1 ").arg(b + 1));
        EXPECT_EQ(seisBlocos[b * 17 + 16], b == 3 ? QString(QChar(12)) : tracos()) << b;
    }
    EXPECT_EQ(seisBlocos.count(tracos()), 5);
    EXPECT_EQ(linhas, 6 * 16 + 5);  // the form feed is not counted

    // Three titles in two copies: the fourth block (the second copy's first)
    // ends the page.
    const QList<A::Titulo> tres = seis.mid(0, 3);
    const QStringList duasVias = QString::fromLatin1(escrito(tres, 2, &linhas)).split("\r\n");
    ASSERT_EQ(duasVias.size(), 6 * 17 + 1);
    EXPECT_EQ(duasVias[3 * 17 + 16], QString(QChar(12)));
    // NF1 in the fourth place shows that the whole list is repeated for the second copy (1, 2, 3,
    // 1, 2, 3) and that titles are not doubled one by one.
    EXPECT_EQ(duasVias[3 * 17 + 5].mid(14, 3), "NF1");
    EXPECT_EQ(linhas, 6 * 16 + 5);
}

TEST_F(PaymentAuthorisationTest, TheSelectionIsOfTheDateTypeAndCompany)
{
    titulo(1, 5);
    titulo(2, 6, 8);
    titulo(3, 7, 7, "0002");
    // Title 2 now falls due inside March while titles 1 and 3 stay due in April, so the switch to
    // the due date below must still give exactly one title.
    exec("UPDATE FORTITULOS SET TI_DTAVENCIMENTO = '2026-03-20' WHERE TI_REGISTRO = 2");
    exec("UPDATE FORTITULOS SET TI_DTAEMISSAO = '2026-02-20', TI_BAIXADO = 'S' WHERE TI_REGISTRO = 1");
    A::Filtro f = marco();
    EXPECT_EQ(A::titulos(f).size(), 1);  // 2 only: 1 was emitted in February, 3 is another company's
    f.data = A::Data::Vencimento;
    ASSERT_EQ(A::titulos(f).size(), 1);
    EXPECT_EQ(A::titulos(f)[0].duplicata, "NF2");
    // A whole year takes the dates out of play. Title 3 is still absent, because the company
    // condition holds whatever the range.
    f.inicial = {2026, 1, 1};
    f.final = {2026, 12, 31};
    EXPECT_EQ(A::titulos(f).size(), 2);  // settled and open alike
    f.tipo = "0007";
    ASSERT_EQ(A::titulos(f).size(), 1);
    EXPECT_EQ(A::titulos(f)[0].tipo, "MATERIAL DE ESCRITORIO");
    EXPECT_EQ(A::titulos(f)[0].valor, Decimal::fromString("1234.50"));
    f.tipo = "0009";  // no such type: nothing, and no message
    EXPECT_TRUE(A::titulos(f).isEmpty());
    // The text must be compared as a plain type code. If it became part of the SQL statement, its
    // or-condition would bring titles back.
    f.tipo = "0007' or '1'='1";
    EXPECT_TRUE(A::titulos(f).isEmpty());
}

TEST_F(PaymentAuthorisationTest, TheTypeCodeIsFourDigitsOrNothing)
{
    // Blanks around the digits are dropped and the rest is padded with zeros on the left, so " 12
    // " gives 0012. A single character that is not a digit empties the whole code, as 7a shows.
    const struct {
        const char* digitado;
        const char* codigo;
    } casos[] = {{"7", "0007"}, {" 12 ", "0012"}, {"0007", "0007"}, {"abc", ""}, {"", ""}, {"7a", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(A::codigoTipo(c.digitado), QString(c.codigo)) << c.digitado;
    EXPECT_EQ(A::descricaoTipo("0008", "0001"), "SERVICOS");
    // A type belongs to a company: code 0008 exists for 0001, and the same code asked for 0002
    // gives an empty text, not an error.
    EXPECT_EQ(A::descricaoTipo("0008", "0002"), "");
    EXPECT_EQ(A::descricaoTipo("", "0001"), "");
}

TEST_F(PaymentAuthorisationTest, TheRunChecksDatesAndRowsAndPicksTheOutput)
{
    A::Filtro semData = marco();
    // One missing date is enough to stop the run. The table has no titles yet, so the answer
    // SemDatas also shows that the dates are checked before the rows.
    semData.final = {};
    EXPECT_EQ(A::imprimir(semData, true, 1).resultado, A::Resultado::SemDatas);
    EXPECT_EQ(A::textoSemDatas(), "Informe uma Data Inicial e uma Data Final!!!");
    const auto vazio = A::imprimir(marco(), true, 1);
    EXPECT_EQ(vazio.resultado, A::Resultado::SemMovimento);
    EXPECT_TRUE(vazio.destino.isEmpty());  // nothing opened
    EXPECT_EQ(A::textoSemMovimento(),
              QString::fromUtf8("Não foi encontrado movimento com a seleção informada"));

    titulo(1, 5);
    TConfigurarImpressora c;
    c.Tipo = "2";
    c.Linhas = 60;
    c.Porta = "1";
    c.PathImpressora = home() + "/direto.prn";
    // The run takes its printer from the saved configuration, not from this object, so each change
    // to c needs a Gravar before the next imprimir.
    c.Gravar();
    // Not a matrix printer: the preview even with the preview unchecked.
    const auto desmarcado = A::imprimir(marco(), false, 1);
    EXPECT_EQ(desmarcado.resultado, A::Resultado::Impresso);
    EXPECT_TRUE(desmarcado.visualizar);
    EXPECT_NE(desmarcado.destino, c.PathImpressora);
    // The 16 lines of the block and its dash line make 17. The empty line that opens the output
    // for kind 2 is not in the count.
    EXPECT_EQ(desmarcado.linhas, 17);
    QFile previa(desmarcado.destino);
    ASSERT_TRUE(previa.open(QIODevice::ReadOnly));
    EXPECT_TRUE(previa.readAll().startsWith("\r\n/---"));  // kind 2 starts with an empty line
    previa.close();
    // The run leaves the preview file behind for whoever shows it, so the test deletes it.
    QFile::remove(desmarcado.destino);

    // A matrix printer prints straight to its port, accents removed.
    c.Tipo = "1";
    c.Compactada = true;
    c.Gravar();
    exec(QString::fromUtf8("UPDATE FORTITULOS SET TI_OBSERVACAO2 = 'MANUTENÇÃO' WHERE TI_REGISTRO = 1"));
    const auto direto = A::imprimir(marco(), false, 1);
    EXPECT_FALSE(direto.visualizar);
    EXPECT_EQ(direto.destino, c.PathImpressora);
    QFile porta(c.PathImpressora);
    ASSERT_TRUE(porta.open(QIODevice::ReadOnly));
    const QByteArray bytes = porta.readAll();
    // With kind 1 and Compactada set, a control byte comes first and the block follows at once,
    // without the empty line seen for kind 2.
    EXPECT_TRUE(bytes.startsWith("\x0f/---"));
    EXPECT_TRUE(bytes.contains("| MANUTENCAO "));
    // Checked, the preview whatever the printer.
    const auto marcado = A::imprimir(marco(), true, 1);
    EXPECT_TRUE(marcado.visualizar);
    QFile::remove(marcado.destino);
}

TEST_F(PaymentAuthorisationTest, ARawQueueGetsThePreviewsBytes)
{
    kv::test::CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const QString impresso = server.folder() + "/out/autorizacao.prn";
    ASSERT_TRUE(server.addRawQueue("Matricial", impresso)) << server.error().toStdString();
    // Five titles are one more than a page holds, so the bytes compared include the form feed
    // after the fourth block and the start of a second page.
    for (int i = 1; i <= 5; ++i)
        titulo(i, i);
    const QList<A::Titulo> lista = A::titulos(marco());
    const QByteArray previa = escrito(lista, 1);
    TextPrintStream s;
    // The cups: prefix makes the stream print to the queue of that name instead of opening a file.
    s.open("cups:Matricial");
    A::escrever(s, lista, 1);
    s.close();
    // The queue delivers its job after close has returned, so the test waits for the output file.
    // Equal bytes mean that neither the stream nor the queue changed the text on the way.
    EXPECT_EQ(server.waitForOutput(impresso), previa);
}

}  // namespace
}  // namespace kv::finance::payables
