/*
 * Prints invoices as DANFE PDFs and reads them back with outside programs, so that the checks rest
 * on what a reader or a scanner would see. The fixture brings an invoice to the wanted status, the
 * form or desenharDanfe produces the pages, and lerPdf returns their text and the bar code of page
 * 1. The programs pdftotext, pdftoppm and zbarimg must be installed for the tests to pass.
 */
#include "NfeGeracaoFixture.h"

#include "nfe/NfeDanfe.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace kv::nfe::test {
namespace {

using kv::test::NfeAuthorityStandIn;

QString executar(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    // waitForFinished is also false when the program could not be started, so a missing tool shows
    // up as this same text after the call.
    if (!p.waitForFinished(60000))
        return QStringLiteral("<timeout>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The DANFE's text as pdftotext reads it, and the bar code as zbarimg reads
// it from a 150 dpi picture of page 1, the resolution of an ordinary print
// or scan.
struct Leitura {
    QString texto;
    QString barras;
};
Leitura lerPdf(const QString& pdf, const QString& pasta)
{
    Leitura l;
    l.texto = executar("pdftotext", {"-layout", pdf, "-"});
    const QString png = pasta + "/pagina";
    // With -singlefile the picture is named exactly pagina.png, without a page number, which is
    // the name used below.
    executar("pdftoppm", {"-r", "150", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, png});
    // All symbologies are switched off and Code 128 alone is switched on again, so another kind of
    // bar code would read as empty. --raw leaves out the type prefix.
    l.barras = executar("zbarimg", {"--raw", "-q", "-Sdisable", "-Scode128.enable", png + ".png"}).trimmed();
    // The picture is deleted unless KV_KEEP_DANFE holds a path to copy it to. QFile::copy does not
    // overwrite, so an earlier picture at that path stays.
    if (qEnvironmentVariableIsEmpty("KV_KEEP_DANFE"))
        QFile::remove(png + ".png");
    else
        QFile::copy(png + ".png", qEnvironmentVariable("KV_KEEP_DANFE"));
    return l;
}

class DanfeTest : public GeracaoTest {};

TEST_F(DanfeTest, AuthorisedDanfeReadsBackWithItsBarCode)
{
    exec("update NOTASAIDA set NF_DADOSADICIONAIS = 'PEDIDO 55' || ascii_char(13) || ascii_char(10) || 'ENTREGA "
         "NO PORTAO 2'");
    autorizar();
    const QString pdf = geracao->DanfePdf();
    ASSERT_EQ(pdf, pasta + "NFE/PDF/" + chave + ".PDF");
    const Leitura l = lerPdf(pdf, home());
    for (int i = 0; i < 44; i += 4)
        EXPECT_TRUE(l.texto.contains(chave.mid(i, 4))) << i;
    const QString grupos = chaveEmGrupos(chave);
    // 44 digits in groups of four make 11 groups.
    EXPECT_EQ(grupos.split(' ').size(), 11);
    EXPECT_TRUE(l.texto.contains(grupos)) << qPrintable(l.texto);
    EXPECT_TRUE(l.texto.contains("Nº 123"));
    EXPECT_TRUE(l.texto.contains("SÉRIE 1"));
    EXPECT_TRUE(l.texto.contains("FOLHA 1/1"));
    EXPECT_TRUE(l.texto.contains("135240000012345"));
    EXPECT_TRUE(l.texto.contains("COMPUTADOR PORTATIL"));
    EXPECT_TRUE(l.texto.contains("RIO DE JANEIRO"));
    EXPECT_TRUE(l.texto.contains("100,00"));
    EXPECT_TRUE(l.texto.contains("SEM VALOR FISCAL"));
    EXPECT_TRUE(l.texto.contains("PEDIDO 55"));
    EXPECT_TRUE(l.texto.contains("ENTREGA NO PORTAO 2"));
    EXPECT_EQ(l.barras, chave);
    // The recipient file was written first.
    EXPECT_TRUE(QFile::exists(pasta + geracao->modulo()->DiretorioXmlDestinatario() + chave + "-nfe.xml"));
}

TEST_F(DanfeTest, LandscapeAndManyItemsOverPages)
{
    autorizar();
    NotaNfe n = lerNotaNfe(10);
    QString xml = n.texto("NFE_XMLASSINADO");
    // Ninety copies of the item: more than one page holds.
    const int ini = int(xml.indexOf("<det nItem=\"1\">"));
    // The 6 is the length of "</det>", so the cut takes in the closing tag and the copies join up
    // as whole elements.
    const int fim = int(xml.indexOf("</det>", ini)) + 6;
    const QString det = xml.mid(ini, fim - ini);
    QString muitos;
    for (int i = 0; i < 90; ++i)
        muitos += det;
    xml.replace(ini, fim - ini, muitos);
    for (const bool paisagem : {false, true}) {
        DanfeOpcoes o;
        o.paisagem = paisagem;
        const ui::ReportDocument doc = desenharDanfe(xml, o);
        EXPECT_GT(doc.pageCount(), 1) << paisagem;
        EXPECT_EQ(doc.pageSize.width() > doc.pageSize.height(), paisagem);
        // Both places of %1 take the page count, so three pages expect "FOLHA 3/3" on the last
        // one, whose index is the count less one.
        EXPECT_TRUE(doc.pageText(doc.pageCount() - 1).contains(QString("FOLHA %1/%1").arg(doc.pageCount())));
        const QString arquivo = home() + (paisagem ? "/l.pdf" : "/p.pdf");
        doc.savePdf(arquivo);
        EXPECT_EQ(lerPdf(arquivo, home()).barras, chave) << paisagem;
        QFile::remove(arquivo);
    }
    EXPECT_THROW(desenharDanfe("<nfeProc/>", {}), std::runtime_error);
}

TEST_F(DanfeTest, SecurityFormContingencyPrintsWithoutARecipientFile)
{
    // The emission type is set on the company's settings and on the invoice alike, and before
    // abrir, so that the form starts out in contingency.
    exec("update CODIGOS set NFE_TIPO_EMISSAO = '2', NFE_JST_CONTIGENCIA = 'Autorizador fora do ar ha mais de uma hora'");
    exec("update NOTASAIDA set NFE_TIPO_EMISSAO = 2, NFE_STATUS = 'S'");
    TNfeGeracao& g = abrir();
    g.Gerar();
    ASSERT_EQ(coluna("NFE_STATUS"), "G");
    EXPECT_TRUE(g.botoes().danfe);
    g.Danfe();
    // This local hides the fixture's `chave`, which the other tests use; here the key is the one
    // Gerar stored.
    const QString chave = coluna("NFE_ID");
    const QString pdf = pasta + "NFE/PDF/" + chave + ".PDF";
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(pasta + g.modulo()->DiretorioXmlDestinatario() + chave + "-nfe.xml"));
    const Leitura l = lerPdf(pdf, home());
    EXPECT_TRUE(l.texto.contains("DANFE EM CONTINGÊNCIA")) << qPrintable(l.texto);
    EXPECT_EQ(l.barras, chave);
    // Any other status is refused.
    exec("update NOTASAIDA set NFE_STATUS = 'S'");
    // The refusal comes as a message box and not as an exception, so the test reads the last box
    // shown.
    TNfeGeracao& s = abrir();
    s.Danfe();
    EXPECT_EQ(boxes_->last().text, "Nota Fiscal Eletrônica Inválida!");
}

TEST(DanfeTexts, AdditionalInformationBox)
{
    EXPECT_EQ(linhasInfCpl("A|B", 140, 6), QStringList({"A", "B"}));
    const QString longa(300, u'x');
    // 300 letters wrap at 140 into 140, 140 and 20, and the bar starts a new line. Below, eight
    // short lines are cut to the limit of six.
    const QStringList l = linhasInfCpl(longa + "|fim", 140, 6);
    EXPECT_EQ(l, QStringList({QString(140, u'x'), QString(140, u'x'), QString(20, u'x'), "fim"}));
    EXPECT_EQ(linhasInfCpl("1|2|3|4|5|6|7|8", 140, 6).size(), 6);
    EXPECT_EQ(chaveEmGrupos("35240912345678000195550010000001231000012345"),
              "3524 0912 3456 7800 0195 5500 1000 0001 2310 0001 2345");
}

}  // namespace
}  // namespace kv::nfe::test
