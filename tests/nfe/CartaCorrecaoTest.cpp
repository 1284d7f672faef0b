#include "NfeGeracaoFixture.h"

#include "nfe/CartaCorrecaoNfe.h"
#include "nfe/forms/TfrmNotaSaidaCCe.h"
#include "support/FormDriving.h"

#include <QBuffer>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>

namespace kv::nfe::test {
namespace {

using kv::test::NfeAuthorityStandIn;

const QString kProtocoloCarta = QStringLiteral("135240000077777");

// Goes through a real PDF and the pdftotext program, whose output arrives on standard output
// because of the final dash. If the program cannot run, the result is empty and the callers' text
// checks fail.
QString textoPdf(const ui::ReportDocument& d, const QString& pasta)
{
    const QString pdf = pasta + "/carta.pdf";
    d.savePdf(pdf);
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    // The tool must be done before the PDF is removed below; the limit is 30 seconds.
    p.waitForFinished(30000);
    QFile::remove(pdf);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class CartaTest : public GeracaoTest {
protected:
    void SetUp() override
    {
        GeracaoTest::SetUp();
        autorizar();
        // Drops what the set-up left here, so a test starts from an empty list.
        boxes_->clear();
    }
    // The clock is a function that returns a fixed moment, which makes the event time and the
    // stored dates exact. The invoice data must agree with what the base fixture authorised, above
    // all the key.
    CartaCorrecaoNfe::Opcoes opcoesCarta(int lancamento = 10)
    {
        CartaCorrecaoNfe::Opcoes o;
        o.empresa = QStringLiteral("0001");
        o.Lancamento = lancamento;
        o.cOrgao = QStringLiteral("35");
        o.CNPJ_CPF = QStringLiteral("98765432000198");
        o.chNFe = chave;
        o.Destinatario = QStringLiteral("CLIENTE DESTINO S/A");
        o.agora = [] { return QDateTime(QDate(2024, 9, 12), QTime(9, 30, 15)); };
        return o;
    }
    // Writes a row directly, without the authority. The sequence doubles as the minute of the
    // event time, so it has to stay below 60; it also ends the identifier as two digits, 2 giving
    // 02.
    void cartaGravada(int lancamento, int seq, const QString& texto)
    {
        insert("insert into NOTASAIDA_CCE (CECODEMP, CCE_LANCAMENTO, NFE_ID, CCE_ID, CCE_COD_EVENTO, "
               "CCE_SEQ_EVENTO, CCE_CARTA_TEXTO, CCE_STATUS_DESC_REGISTRO, CCE_STATUS_DATA, "
               "CCE_DATA_HORA_EVENTO) "
               "values ('0001', ?, ?, ?, 110110, ?, ?, 'Evento registrado', ?, ?)",
               {lancamento, chave, chave + QString::number(seq).rightJustified(2, '0'), seq, texto,
                QDateTime(QDate(2024, 9, 11), QTime(10, 0)), QDateTime(QDate(2024, 9, 11), QTime(9, seq))});
    }
    // Only status 135, a registered event, carries a protocol number. Any other status is answered
    // with an empty one, as for a refusal.
    void registrar(int cStat)
    {
        autoridade.script(kEvento, NfeAuthorityStandIn::retEnvEvento(
                                       chave, "110110", cStat, cStat == 135 ? kProtocoloCarta : QString(),
                                       "2024-09-12T09:30:20-03:00"));
    }
    int cartas() { return scalar("select count(*) from NOTASAIDA_CCE").toInt(); }
};

TEST_F(CartaTest, ANewLetterTakesTheNextSequenceItsLotAndTheLastText)
{
    CartaCorrecaoNfe vazia(opcoesCarta(1234));
    vazia.Mostrar();
    EXPECT_TRUE(vazia.historico.isEmpty());
    EXPECT_TRUE(vazia.dataHoraEvento().isEmpty());
    vazia.Novo();
    EXPECT_EQ(vazia.sequencia(), "1");
    // The lot is the entry number followed by the sequence, as text: 1234 and 1 give 12341.
    EXPECT_EQ(vazia.lote(), "12341");
    EXPECT_EQ(vazia.codigoEvento(), "110110");
    EXPECT_EQ(vazia.dataHoraEvento(), "12092024093015");
    EXPECT_TRUE(vazia.textoProposto.isEmpty());
    EXPECT_TRUE(vazia.editando);

    cartaGravada(1234, 1, "PRIMEIRA CORRECAO DO TEXTO");
    cartaGravada(1234, 2, "SEGUNDA CORRECAO DO TEXTO");
    // A new object is needed to show what Mostrar reads from the table; the one above was loaded
    // before these rows existed.
    CartaCorrecaoNfe carta(opcoesCarta(1234));
    carta.Mostrar();
    EXPECT_EQ(carta.historico, (QStringList{"[11/09/2024 09:01:00] PRIMEIRA CORRECAO DO TEXTO",
                                            "[11/09/2024 09:02:00] SEGUNDA CORRECAO DO TEXTO"}));
    EXPECT_EQ(carta.mensagem, "Evento registrado em 11/09/2024 10:00:00");
    EXPECT_EQ(carta.sequencia(), "2");
    // The next sequence is the last one plus one, 2 + 1 = 3, and the last letter's text is
    // proposed as a starting point, since a new letter replaces the ones before it.
    carta.Novo();
    EXPECT_EQ(carta.sequencia(), "3");
    EXPECT_EQ(carta.lote(), "12343");
    EXPECT_EQ(carta.textoProposto, "SEGUNDA CORRECAO DO TEXTO");
    // The typed value is trimmed, and the lot follows the new sequence at once.
    carta.AlterarSequencia(" 5 ");
    EXPECT_EQ(carta.sequencia(), "5");
    EXPECT_EQ(carta.lote(), "12345");
}

TEST_F(CartaTest, ARegisteredLetterIsStoredWithItsAnswer)
{
    CartaCorrecaoNfe carta(opcoesCarta());
    carta.Mostrar();
    carta.Novo();
    registrar(135);
    // The text mixes both kinds of line break. Each one, CRLF or a lone LF, must become a single
    // space, both in the message sent and in the stored row.
    ASSERT_TRUE(carta.Enviar(*geracao->modulo(), "ONDE SE LE PRODUTO A\r\nLEIA-SE PRODUTO B\nNO ITEM 1"))
        << qPrintable(carta.mensagem);
    EXPECT_FALSE(carta.editando);
    const auto pedidos = autoridade.requests();
    ASSERT_FALSE(pedidos.isEmpty());
    EXPECT_TRUE(pedidos.last().valid)
        << qPrintable(pedidos.last().errors.join("; "));  // CC-e schema, infEvento signature
    EXPECT_TRUE(pedidos.last().message.contains(
        "<xCorrecao>ONDE SE LE PRODUTO A LEIA-SE PRODUTO B NO ITEM 1</xCorrecao>"));

    QSqlQuery q(db());
    ASSERT_TRUE(q.exec("select * from NOTASAIDA_CCE"));
    ASSERT_TRUE(q.next());
    // Reads a column as text. A null also reads as an empty string here, so the columns expected
    // to be null are tested with isNull instead.
    auto v = [&](const char* c) { return q.value(c).toString(); };
    EXPECT_EQ(v("CECODEMP"), "0001");
    EXPECT_EQ(v("CCE_LANCAMENTO"), "10");
    EXPECT_EQ(v("NFE_ID"), chave);
    EXPECT_EQ(v("CCE_ID"), chave + "01");
    EXPECT_EQ(v("CCE_LOTE"), "101");
    EXPECT_EQ(v("CCE_CODIGO_UF"), "35");
    // This is the fixed moment of agora, not the 09:30:20 of the authority's answer.
    EXPECT_EQ(q.value("CCE_DATA_HORA_EVENTO").toDateTime(), QDateTime(QDate(2024, 9, 12), QTime(9, 30, 15)));
    EXPECT_EQ(v("CCE_COD_EVENTO"), "110110");
    EXPECT_EQ(v("CCE_SEQ_EVENTO"), "1");
    EXPECT_TRUE(q.value("CCE_VERSAO_EVENTO").isNull());
    EXPECT_EQ(v("CCE_DESC_EVENTO"), "Carta de Correção");
    EXPECT_EQ(v("CCE_CARTA_TEXTO"), "ONDE SE LE PRODUTO A LEIA-SE PRODUTO B NO ITEM 1");
    EXPECT_TRUE(q.value("CCE_STATUS_ENVIO").isNull());
    EXPECT_EQ(v("CCE_STATUS_REGISTRO"), "135");
    EXPECT_TRUE(v("CCE_STATUS_DESC_REGISTRO").contains("Evento registrado"));
    EXPECT_EQ(v("CCE_PROTOCOLO"), kProtocoloCarta);
    EXPECT_EQ(q.value("CCE_STATUS_DATA").toDateTime(), QDateTime(QDate(2024, 9, 12), QTime(9, 30, 15)));
    EXPECT_TRUE(v("CCE_XML_ASSINADO").contains("<retEnvEvento"));
    EXPECT_EQ(carta.historico.size(), 1);
    // The message line now shows the stored letter's status and its moment of storing.
    EXPECT_TRUE(carta.mensagem.endsWith(" em 12/09/2024 09:30:15")) << qPrintable(carta.mensagem);
}

TEST_F(CartaTest, ARefusedLetterStoresNothingAndStaysInEditing)
{
    CartaCorrecaoNfe carta(opcoesCarta());
    carta.Mostrar();
    carta.Novo();
    // 573 is the authority's refusal of a duplicate event. Enviar reports it in mensagem, and
    // editing stays open so that the user can correct and send again.
    registrar(573);
    EXPECT_FALSE(carta.Enviar(*geracao->modulo(), "TEXTO DA CORRECAO QUALQUER"));
    EXPECT_EQ(cartas(), 0);
    EXPECT_TRUE(carta.editando);
    EXPECT_TRUE(carta.mensagem.contains("573")) << qPrintable(carta.mensagem);
    EXPECT_TRUE(carta.historico.isEmpty());

    // Over a thousand characters the official schema refuses: the letter is
    // checked before it leaves, so nothing is sent and the refusal names the
    // field.
    const QString longo = QString(1001, u'A');
    // The earlier refused letter has already been sent, so the check compares the count before and
    // after instead of expecting zero.
    const qsizetype pedidos = autoridade.requests().size();
    EXPECT_FALSE(carta.Enviar(*geracao->modulo(), longo));
    EXPECT_EQ(autoridade.requests().size(), pedidos);
    EXPECT_TRUE(carta.mensagem.contains("envCCe_v1.00.xsd")) << qPrintable(carta.mensagem);
    EXPECT_TRUE(carta.mensagem.contains("campo xCorrecao")) << qPrintable(carta.mensagem);
    EXPECT_EQ(cartas(), 0);
    EXPECT_TRUE(carta.editando);
}

TEST_F(CartaTest, TheStoredTextKeepsItsFirstThousandCharacters)
{
    CartaCorrecaoNfe carta(opcoesCarta());
    carta.Mostrar();
    carta.Novo();
    carta.nfe.CartaCorrecao.Id = chave + "01";
    // The C is character 1001 and must be the one lost. Gravar is called directly, with identifier
    // and status filled in by hand, because Enviar would stop a text of this length at the schema
    // check.
    carta.nfe.CartaCorrecao.xCorrecao = QString(1000, u'B') + "C";
    carta.nfe.Retorno.Status = "135";
    carta.Gravar();
    EXPECT_EQ(scalar("select CCE_CARTA_TEXTO from NOTASAIDA_CCE").toString(), QString(1000, u'B'));
}

TEST_F(CartaTest, ALetterRegisteredButNotStoredIsOnlyStoredAgain)
{
    // A row of the same sequence makes the store fail.
    cartaGravada(10, 1, "BLOQUEIO");
    CartaCorrecaoNfe carta(opcoesCarta());
    carta.Mostrar();
    // Novo adds one to the current sequence, so starting from 0 it gives 1 and collides with the
    // stored row.
    carta.AlterarSequencia("0");
    carta.Novo();  // sequence 1 again
    registrar(135);
    // False although the authority registered the letter: success needs the row as well.
    // registradaSemGravar remembers that half-finished state for the next call.
    EXPECT_FALSE(carta.Enviar(*geracao->modulo(), "TEXTO DA CORRECAO QUALQUER"));
    EXPECT_TRUE(carta.erroGravacao.startsWith(" Erro ao tentar gravar tabela de carta de correção: ["));
    EXPECT_TRUE(carta.registradaSemGravar);
    EXPECT_TRUE(carta.editando);
    const auto enviados = autoridade.requests().size();

    exec("delete from NOTASAIDA_CCE");
    // Only the storing is repeated. The new text passed here is ignored, and the row receives the
    // text and protocol that the authority already holds.
    EXPECT_TRUE(carta.Enviar(*geracao->modulo(), "OUTRO TEXTO QUALQUER AGORA"));
    EXPECT_EQ(autoridade.requests().size(), enviados);  // no second sending (it would be a 573)
    EXPECT_EQ(scalar("select CCE_CARTA_TEXTO from NOTASAIDA_CCE").toString(), "TEXTO DA CORRECAO QUALQUER");
    EXPECT_EQ(scalar("select CCE_PROTOCOLO from NOTASAIDA_CCE").toString(), kProtocoloCarta);
}

TEST_F(CartaTest, ThePrintedLetterAndItsLogo)
{
    cartaGravada(10, 1, "PRIMEIRA CORRECAO");
    cartaGravada(10, 2, "ONDE SE LE CAIXA LEIA-SE PACOTE");
    // Sets the protocol on both rows; the one printed is that of the latest letter.
    exec("update NOTASAIDA_CCE set CCE_PROTOCOLO = '135240000077777'");
    exec("update NOTASAIDA set NFE_PROTOCOLO = '135240000012345' where NF_REGISTRO = 10");
    CartaCorrecaoNfe carta(opcoesCarta());
    // Counts the images on the first page, which is how the presence of the logo is observed
    // without looking at pixels.
    const auto imagens = [](const ui::ReportDocument& d) {
        int n = 0;
        for (const auto& e : d.page(0).elements)
            n += e.kind == ui::ReportDocument::Element::Kind::Image;
        return n;
    };
    // Documento is called without Mostrar before it. It prints the letter with the highest
    // sequence, hence the identifier ending in 02 and the absence of the first letter's text.
    const QString texto = textoPdf(carta.Documento(), home());
    for (const QString& t :
         {QString("ONDE SE LE CAIXA LEIA-SE PACOTE"), QString("CLIENTE DESTINO S/A"),
          QString("EMPRESA TESTE LTDA"), QString("135240000077777"), chave + "02", QString("01001-000")})
        EXPECT_TRUE(texto.contains(t)) << qPrintable(t) << "\n" << qPrintable(texto);
    EXPECT_FALSE(texto.contains("PRIMEIRA CORRECAO"));

    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    for (const char* formato : {"JPG", "BMP"}) {
        QByteArray b;
        QBuffer buffer(&b);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, formato);
        insert("update EMPRESAS set EM_IMAGEM = ? where CECODEMP = '0001'", {b});
        // The same object prints both times, so the image has to be read afresh for each document.
        // The expected count is zero for the JPG and one for the BMP.
        EXPECT_EQ(imagens(carta.Documento()), QByteArray(formato) == "JPG" ? 0 : 1) << formato;
    }
}

TEST_F(CartaTest, TheDialogBrowsesAndEdits)
{
    cartaGravada(10, 1, "PRIMEIRA CORRECAO DO TEXTO");
    TfrmNotaSaidaCCe d;
    // The dialog loads its history when shown, so these fields have to be set first.
    d.Lancamento = 10;
    d.chNFe = chave;
    d.cOrgao = "35";
    d.modulo = geracao->modulo();
    d.show();
    EXPECT_EQ(d.lstHistorico->count(), 1);
    EXPECT_TRUE(d.btnImprimir->isEnabled());
    EXPECT_FALSE(d.btnEnviar->isEnabled());
    EXPECT_FALSE(d.mmTexto->isEnabled());
    // Editing swaps the buttons: sending opens, a new letter closes, and the text box receives the
    // last letter's text.
    d.btnNovoClick();
    EXPECT_EQ(d.mmTexto->toPlainText(), "PRIMEIRA CORRECAO DO TEXTO");
    EXPECT_TRUE(d.btnEnviar->isEnabled());
    EXPECT_FALSE(d.btnNovo->isEnabled());
    registrar(573);
    d.btnEnviarClick();
    EXPECT_TRUE(d.btnEnviar->isEnabled());  // still editing
    // Aborting leaves the editing state that the refusal had kept open, and sending is disabled
    // again.
    d.btnAbortarClick();
    EXPECT_FALSE(d.btnEnviar->isEnabled());
    // Opens a letter once more so that the picture shows the dialog while editing.
    d.btnNovoClick();
    kv::test::takeShot(d, "carta_correcao");
}

}  // namespace
}  // namespace kv::nfe::test
