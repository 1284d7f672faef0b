/*
 * Checks how a report definition in XML is loaded, measured, filled from the database and written
 * out as text lines or painted pages. The fixture builds a DefinicaoXml, carregar parses it and
 * loads it into a TRelConf that draws on the fixture's QImage, and abrir then opens the tables
 * with a filter and a fixed order. The parsed document stays in the fixture because loading and
 * opening both read it, so loading has to come first. The tests then compare pages, printed files
 * and pixels with worked numbers or golden files, while recusa covers definitions that loading
 * turns down.
 */
#include "XmlDefinitions.h"

#include "reportgen/XmlDocument.h"
#include "reportgen/XmlReportLayout.h"
#include "reportgen/XmlReportQuery.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace kv::reportgen {
namespace {

using test::campoXml;
using test::condicionalXml;
using test::DefinicaoXml;
using test::rotuloXml;

// carregar gives its TRelConf the address of imagem, so the image has to outlive the report;
// reports are locals of a test body and go before the fixture does. A second carregar in one test
// overwrites documento and hands out the same image again.
class XmlReportEngineTest : public test::DatabaseTest {
protected:
    // `n` clients of company 0001, CFCODIGO 1 … n, in code order.
    void clientes(int n, int desde = 1)
    {
        // One arg(i) fills both %1 places, so code and name agree. Client 1 gets the limit 1 *
        // 1000 + 234.5 = 1234.5 and the day 1 % 9 + 1 = 2, hence 2026-03-02. The remainder keeps
        // the day between 1 and 9, so the fixed 0 before it still gives a valid date.
        for (int i = desde; i < desde + n; ++i)
            exec(QStringLiteral("insert into CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_LIMITECREDITO, CL_DATACAD) "
                                "values (%1, '0001', 'CLIENTE %1', %2, '2026-03-0%3')")
                     .arg(i)
                     .arg(i * 1000 + 234.5)
                     .arg(i % 9 + 1));
    }
    void contatos(int cliente, int n)
    {
        // CC_REGISTRO restarts at 1 for each client and the name repeats it, so two clients'
        // contacts differ only by CFCODIGO.
        for (int i = 1; i <= n; ++i)
            exec(QStringLiteral("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME) values (%1, %2, 'CONTATO %2')")
                     .arg(cliente)
                     .arg(i));
    }
    // Parses into the fixture's documento and not a local, since abrir passes the same tree to
    // AbrirTabelas afterwards. A load that returns false is a non-fatal failure: the report is
    // still returned and the test goes on.
    std::unique_ptr<TRelConf> carregar(const DefinicaoXml& d)
    {
        auto r = std::make_unique<TRelConf>(&imagem);
        documento = lerDocumentoXml(d.texto().toUtf8());
        EXPECT_TRUE(r->CarregarConfiguracao(documento));
        return r;
    }
    // The order by is appended to the filter, so the filter may not be empty or carry an order of
    // its own. Ordering by CFCODIGO is what lets the tests expect client 1 on the first page. EMP
    // is bound to the company that clientes writes.
    std::unique_ptr<TRelConf> abrir(const DefinicaoXml& d, const QString& filtro = QStringLiteral("m.CECODEMP = :EMP"))
    {
        auto r = carregar(d);
        r->AbrirTabelas(documento, filtro + QStringLiteral(" order by m.CFCODIGO"), {{"EMP", "0001"}});
        return r;
    }
    // Wants DefinicaoXmlRecusada with exactly this message; another type of exception escapes and
    // fails the test. The image is local because a static helper has no fixture to borrow from.
    static void recusa(const DefinicaoXml& d, const QString& mensagem)
    {
        QImage folha;
        TRelConf r(&folha);
        try {
            r.CarregarConfiguracao(lerDocumentoXml(d.texto().toUtf8()));
            ADD_FAILURE() << "loaded, expected " << mensagem.toStdString();
        } catch (const DefinicaoXmlRecusada& e) {
            EXPECT_EQ(e.mensagem(), mensagem);
        }
    }
    // A report of one client a page: header, the client's contacts as
    // detail rows, a detail footer, a page footer.
    static DefinicaoXml relatorioDeContatos(int altura, int cabecalho, int rodape, bool finalDoDetalhe = true)
    {
        DefinicaoXml d;
        d.configuracao["NomRel"] = "CONTATOS";
        d.configuracao["Altura"] = QString::number(altura);
        d.configuracao["Largura"] = "40";
        d.configuracao["Etiqueta"] = "False";
        // The detail rows get what these two bands leave of the page: altura - cabecalho - rodape,
        // for example 66 - 10 - 5 = 51.
        d.bandas = QStringLiteral("<Cabecalho Imprime=\"True\" Tamanho=\"%1\"/><Rodape Imprime=\"True\" "
                                  "Tamanho=\"%2\"/><Detalhe Imprime=\"True\" Tamanho=\"1\" Indice=\"0\" "
                                  "NomTab=\"CLICONTATOS\"><Rodape Imprime=\"True\" Tamanho=\"1\" Final=\"%3\"/>"
                                  "</Detalhe>")
                       .arg(cabecalho)
                       .arg(rodape)
                       .arg(finalDoDetalhe ? "True" : "False");
        d.componentes = {campoXml("RAZAO", "CL_RAZAO", "M", "CLIENTES", 1, 1, 20, QString::fromUtf8("CABEÇARIO")),
                         campoXml("NOME", "CC_NOME", "S", "CLICONTATOS", cabecalho + 1, 3, 15, "DETALHE"),
                         rotuloXml("FIM", "FIM DOS CONTATOS", cabecalho + 2, 3, 16, QString::fromUtf8("RODAPÉ DETALHE")),
                         rotuloXml("PE", QString::fromUtf8("RODAPÉ"), altura, 1, 6, QString::fromUtf8("RODAPÉ"))};
        // :CFCODIGO takes the current client's value and the bare CFCODIGO is the contacts'
        // column, so this link limits the rows to that client.
        d.secundarias = QStringLiteral(
            "<Secundarias Total=\"1\"><Secundaria001 NomTab=\"CLICONTATOS\" Apelido=\"Contatos\"><Campos Total=\"1\">"
            "<Campo001 NomCamp=\"CC_NOME\" DescCamp=\"Nome\"/></Campos><Complementares Total=\"0\"/>"
            "<Relacionamentos Total=\"1\"><Relacionamento01 Rel=\":CFCODIGO=CFCODIGO\"/></Relacionamentos>"
            "</Secundaria001></Secundarias>");
        return d;
    }
    // A label is 3 lines high, so 10 rows need a page of 30 lines. With 3 columns each label gets
    // 60 / 3 = 20 characters, enough for the name's 18.
    static DefinicaoXml etiquetas(int colunas, int linhas)
    {
        DefinicaoXml d;
        d.configuracao["Largura"] = "60";
        d.configuracao["Altura"] = QString::number(linhas * 3);
        d.bandas = QStringLiteral("<Coluna Tamanho=\"0\" Total=\"%1\"/><Linha Tamanho=\"0\" Total=\"%2\"/>")
                       .arg(colunas)
                       .arg(linhas);
        d.componentes = {campoXml("RAZAO", "CL_RAZAO", "M", "CLIENTES", 1, 1, 18, "CORPO"),
                         campoXml("CODIGO", "CFCODIGO", "M", "CLIENTES", 2, 1, 6, "CORPO", "", 1)};
        return d;
    }
    // Golden files are read as UTF-8 and compared as QString, while the printed files are decoded
    // as Latin-1, so the two need not have the same bytes. A file that cannot be opened fails the
    // test and yields an empty text.
    QString golden(const char* nome)
    {
        QFile f(QStringLiteral(KV_REPORTGEN_GOLDEN_DIR "/") + QLatin1String(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        return QString::fromUtf8(f.readAll());
    }

    QImage imagem;
    ElementoXml documento;
};

TEST_F(XmlReportEngineTest, MeasuresAndTheLabelCellAt96PixelsPerInch)
{
    DefinicaoXml d;
    d.configuracao["UnPadrao"] = "0";
    d.configuracao["TipImp"] = "1";
    d.configuracao["Largura"] = "21";
    d.configuracao["Altura"] = "29,7";
    // Comma and point both serve as the decimal mark. The cell width below depends on it: a right
    // margin read as 0 would give 254 pixels instead of 249.
    d.configuracao["Esquerda"] = "0,4";
    d.configuracao["Direita"] = "0.4";
    d.bandas = "<Coluna Tamanho=\"0,2\" Total=\"3\"/>";
    const auto r = carregar(d);
    // Measures round up to whole pixels: 21 cm is 21 / 2.54 * 96 = 793.7, so 794; 0.4 cm is 15.1,
    // so 16; 0.2 cm is 7.6, so 8.
    EXPECT_EQ(r->Largura.Pixels(), 794);
    EXPECT_EQ(r->Esquerda.Pixels(), 16);
    EXPECT_EQ(r->Colunas.Pixels(), 8);
    // Both margins and the two gaps between three columns come off first: 794 - 16 - 16 - 2 * 8 =
    // 746, and a third of that is 248.7, so 249. Celula is the pixel count turned back into
    // centimetres, 249 / 96 * 2.54 = 6.588, hence 6.59 and not 6.6.
    EXPECT_EQ(r->Colunas.CelulaPixels(), 249);
    EXPECT_DOUBLE_EQ(r->Colunas.Celula(), 6.59);
    // The definition has no Linha element, so one row is the default.
    EXPECT_EQ(r->Linhas.Total(), 1);
    // Millimetres and inches round up too; an exact inch stays.
    EXPECT_EQ(r->ConverterParaPixels(1, imagem, true, 210), 794);
    EXPECT_EQ(r->ConverterParaPixels(2, imagem, true, 1), 96);
    EXPECT_EQ(r->ConverterParaPixels(0, imagem, true, 2.54), 96);
}

TEST_F(XmlReportEngineTest, LoadingKindsBandsAndPlaceholders)
{
    DefinicaoXml d;
    // Two components with the same name are both kept; loading does not merge them.
    d.componentes = {rotuloXml("CLIENTE", "X", 1, 1, 5, "CORPO"), rotuloXml("CLIENTE", "X", 2, 1, 12, "CORPO")};
    {
        const auto r = carregar(d);
        EXPECT_TRUE(r->Etiqueta);  // no Etiqueta: labels
        EXPECT_FALSE(r->Cabecalho.Imprime());
        EXPECT_FALSE(r->Detalhe.Imprime());
        EXPECT_EQ(r->Colunas.Total() * r->Linhas.Total(), 1);
        ASSERT_EQ(r->componentes.size(), 2u);
        // A ShowLay attribute read after the name replaces the placeholder.
        EXPECT_EQ(r->componentes[0]->ShowLay, "");
    }
    d.configuracao["Etiqueta"] = "false";
    EXPECT_FALSE(carregar(d)->Etiqueta);

    QImage folha;
    TRelConf r(&folha);
    TRotulo c(&r);
    // The placeholder is the name between brackets, fitted to the width: 5 leaves room for 3
    // letters, 12 for 10, so 3 blanks are added. A new width alone is enough to change it.
    c.SetTamanho(5);
    c.SetNome("CLIENTE");
    EXPECT_EQ(c.ShowLay, "[CLI]");
    c.SetTamanho(12);
    EXPECT_EQ(c.ShowLay, "[CLIENTE   ]");
    // Centring 2 letters in 7 leaves 5 blanks, and the odd one goes after the text. Longer text is
    // cut at the width, but a negative width returns it whole.
    EXPECT_EQ(TRelConf::Alinhar("AB", 2, 7), "  AB   ");
    EXPECT_EQ(TRelConf::Alinhar("AB", 1, 4), "  AB");
    EXPECT_EQ(TRelConf::Alinhar("ABCDEF", 0, 4), "ABCD");
    EXPECT_EQ(TRelConf::Alinhar("ABC", 0, -1), "ABC");
}

TEST_F(XmlReportEngineTest, TheSameDefinitionInEveryEncodingLoadsItsBand)
{
    DefinicaoXml d;
    d.componentes = {rotuloXml("A", "X", 1, 1, 5, QString::fromUtf8("CABEÇARIO"))};
    const QString texto = d.texto();
    QString latin = texto;
    latin.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
    QString semDeclaracao = texto;
    semDeclaracao.remove("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // In Latin-1 the Ç is the single byte C7, and C7 followed by A is not valid UTF-8. The third
    // text has no declaration, so the reader cannot rely on XML's default encoding and has to fall
    // back, or the band's name would not survive.
    for (const QByteArray& bytes : {texto.toUtf8(), latin.toLatin1(), semDeclaracao.toLatin1()}) {
        QImage folha;
        TRelConf r(&folha);
        ASSERT_TRUE(r.CarregarConfiguracao(lerDocumentoXml(bytes)));
        EXPECT_EQ(r.componentes.at(0)->Local, QString::fromUtf8("CABEÇARIO"));
    }
}

TEST_F(XmlReportEngineTest, RefusalsNameTheElementAndAttribute)
{
    // The expected messages give the path of elements, then a colon and the attribute at fault.
    DefinicaoXml semLargura;
    semLargura.configuracao.remove("Largura");
    recusa(semLargura, "Tabulador/Layout/Configuracao: Largura");
    DefinicaoXml detalheVazio;
    detalheVazio.bandas = "<Detalhe Imprime=\"True\" Tamanho=\"0\" Indice=\"0\" NomTab=\"CLICONTATOS\"/>";
    recusa(detalheVazio, "Tabulador/Layout/Configuracao/Detalhe: Tamanho");
    DefinicaoXml semColunas;
    semColunas.bandas = "<Coluna Tamanho=\"0\" Total=\"0\"/>";
    recusa(semColunas, "Tabulador/Layout/Configuracao/Coluna: Total");
    DefinicaoXml componente;
    // The @@ becomes the component's number, 0001 in the path expected. A width that is not a
    // number is refused, not read as 0.
    componente.componentes = {"<Componente@@ TipComp=\"Rotulo\" Texto=\"X\" Nome=\"A\" Tamanho=\"dez\"/>"};
    recusa(componente, "Tabulador/Layout/Configuracao/Componentes/Componente0001: Tamanho");
}

TEST_F(XmlReportEngineTest, TheSheetShowsMarginsHeaderAndFirstCell)
{
    DefinicaoXml d;
    d.configuracao["UnPadrao"] = "0";
    d.configuracao["TipImp"] = "1";
    d.configuracao["Largura"] = "10";
    d.configuracao["Altura"] = "10";
    for (const char* m : {"Esquerda", "Direita", "Superior", "Inferior"})
        d.configuracao[m] = "1";
    d.bandas = "<Cabecalho Imprime=\"True\" Tamanho=\"1\"/><Coluna Tamanho=\"0\" Total=\"2\"/>";
    // Loading alone paints the sheet on imagem; no table has to be opened first.
    const auto r = carregar(d);
    // 10 cm: 378 px; margins 38; header 38; two columns of 151.
    ASSERT_EQ(r->Largura.Pixels(), 378);
    // The margins leave 378 - 2 * 38 = 302 pixels, which two columns share as 151 each. The row's
    // height is 302 as well, because the header's 38 pixels are not taken off it.
    ASSERT_EQ(r->Colunas.CelulaPixels(), 151);
    ASSERT_EQ(r->Linhas.CelulaPixels(), 302);
    // The picture is kept only when KV_SCREENSHOTS names a folder.
    if (!qEnvironmentVariable("KV_SCREENSHOTS").isEmpty())
        imagem.save(qEnvironmentVariable("KV_SCREENSHOTS") + "/folha-xml.png");
    EXPECT_EQ(imagem.width(), 378 + 2 + 1 + 6);
    // Some pixel of the segment has the colour (the lines are dashed).
    const auto traco = [&](int x0, int y0, int x1, int y1, const QColor& cor) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (imagem.pixelColor(x, y) == cor)
                    return true;
        return false;
    };
    EXPECT_TRUE(traco(38, 100, 38, 300, Qt::blue));                 // the left margin
    EXPECT_TRUE(traco(60, 40, 300, 40, QColor(0, 255, 0)));          // the header's top
    EXPECT_TRUE(traco(38 + 2, 60, 38 + 2, 79, QColor(0, 255, 0)));   // and its left side
    EXPECT_TRUE(traco(39, 100, 39, 300, Qt::red));                   // the first cell's left side
    EXPECT_TRUE(traco(38 + 151 + 4, 100, 38 + 151 + 4, 300, Qt::red));  // and its right side
    EXPECT_TRUE(traco(100, 38 + 302 + 4, 150, 38 + 302 + 4, Qt::red));  // and its bottom
    // x = 250 lies in the second column, which starts at 38 + 151 = 189. Only the first cell is
    // outlined, so this stretch stays blank.
    EXPECT_FALSE(traco(250, 150, 250, 250, Qt::red));
    EXPECT_EQ(imagem.pixelColor(250, 200), QColor(Qt::white));
}

TEST_F(XmlReportEngineTest, FieldTextsFormatsAndConditions)
{
    clientes(1);
    // The limit is left out so that the second record can show how a null prints.
    exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO) values (2, '0001', 'ZULU')");
    DefinicaoXml d;
    // In a condition a text field stands left of the sign and a number stands right of it, which
    // is why the same > sign reads differently in MAIOR and TEXTO. The first text is for a
    // condition that holds, the second for one that fails. A value that cannot be compared with a
    // number, such as X, prints #ERRO#, and a text of & prints the field itself.
    d.componentes = {campoXml("LIMITE", "CL_LIMITECREDITO", "M", "CLIENTES", 1, 1, 10, "CORPO", "#.##0,00", 1),
                     campoXml("DATA", "CL_DATACAD", "M", "CLIENTES", 2, 1, 10, "CORPO", "dd/mm/aaaa"),
                     condicionalXml("MAIOR", "CFCODIGO", ">", "1", "MENOR", "MAIOR", 5),
                     condicionalXml("TEXTO", "CL_RAZAO", ">", "M", "DEPOIS", "ANTES", 6),
                     condicionalXml("ERRO", "CFCODIGO", "=", "X", "A", "B", 8),
                     condicionalXml("PROPRIO", "CFCODIGO", "=", "1", "&amp;", "NAO", 4)};
    const auto r = abrir(d);
    ASSERT_EQ(r->TotalRegistros(), 2);
    const auto texto = [&](const char* nome) { return r->TextoDoComponente(*r->componente(nome)); };
    EXPECT_EQ(texto("LIMITE"), "  1.234,50");
    EXPECT_EQ(texto("DATA"), "02/03/2026");
    EXPECT_EQ(texto("MAIOR"), "MAIOR");  // 1 > 1 fails
    EXPECT_EQ(texto("TEXTO"), "ANTES ");  // both texts in the width  // "CLIENTE 1" > "M" fails
    EXPECT_EQ(texto("ERRO"), "#ERRO#  ");
    EXPECT_EQ(texto("PROPRIO"), "1   ");
    // With one label to a page, the next page is the next client.
    r->ProximaPagina();
    EXPECT_EQ(texto("LIMITE"), QString(10, ' '));  // null: blanks
    EXPECT_EQ(texto("TEXTO"), "DEPOIS");             // "ZULU" > "M"
    EXPECT_EQ(texto("MAIOR"), "MAIOR");              // 1 > 2 fails: as ValComp Sinal field
}

TEST_F(XmlReportEngineTest, LabelPagesAndTheirText)
{
    clientes(65);
    const auto r = abrir(etiquetas(3, 10));
    // 3 by 10 is 30 labels a page, so 65 clients make 30 + 30 + 5. The last page keeps all its 30
    // lines although most labels are missing.
    EXPECT_EQ(r->TotalPaginas(), 3);
    const QStringList ultima = r->LinhasDaPagina(3);
    ASSERT_EQ(ultima.size(), 30);
    EXPECT_EQ(ultima.join('\n').count("CLIENTE"), 5);
    EXPECT_EQ(r->LinhasDaPagina(1).join('\n').count("CLIENTE"), 30);

    // Navigation stops at both ends.
    r->UltimaPagina();
    r->ProximaPagina();
    EXPECT_EQ(r->PaginaAtual(), 3);
    r->PrimeiraPagina();
    r->PaginaAnterior();
    EXPECT_EQ(r->PaginaAtual(), 1);

    // The whole text, as written to a file.
    const QString arquivo = home() + "/etiquetas.txt";
    r->ImprimirTodas(arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // 3 pages of 30 lines give 90 line ends, the very last line included.
    EXPECT_EQ(bytes.count("\r\n"), 90);
    // The inner search finds the first line end, the outer one starts a byte later and finds the
    // second, and + 2 keeps its CR LF. The golden file therefore needs CR LF too.
    EXPECT_EQ(QString::fromLatin1(bytes.left(bytes.indexOf("\r\n", bytes.indexOf("\r\n") + 1) + 2)),
              golden("etiquetas-pagina1-linhas1-2.txt"));
}

TEST_F(XmlReportEngineTest, ReportPagesFollowTheDetailRowsOfEachMainRow)
{
    clientes(3);
    contatos(1, 120);
    contatos(2, 51);
    // Client 3 has no contacts: one page of its own.
    const auto r = abrir(relatorioDeContatos(66, 10, 5));
    // 51 rows fit on a page, so client 1's 120 contacts take 51 + 51 + 18 on three pages. A new
    // client starts a new page even when the last one has room.
    EXPECT_EQ(r->TotalPaginas(), 3 + 1 + 1);
    // Page 1: client 1's first 51 contacts, no free row for the footer.
    QStringList p1 = r->LinhasDaPagina(1);
    EXPECT_TRUE(p1[0].startsWith("CLIENTE 1 "));
    // The digit keeps the CONTATOS of the detail footer out of the count.
    const QRegularExpression contato("CONTATO \\d");
    EXPECT_EQ(p1.join('\n').count(contato), 51);
    EXPECT_FALSE(p1.join('\n').contains("FIM DOS CONTATOS"));
    EXPECT_TRUE(p1[65].startsWith(QString::fromUtf8("RODAPÉ")));
    // Page 3: the last 18, then the footer right after them.
    const QStringList p3 = r->LinhasDaPagina(3);
    EXPECT_EQ(p3.join('\n').count(contato), 18);
    // Index 10 is the first row below the header, so 18 contacts fill 10 to 27 and the footer
    // lands on 28.
    EXPECT_TRUE(p3[10 + 18].contains("FIM DOS CONTATOS")) << p3[10 + 18].toStdString();
    // Client 2: exactly a page of contacts, no footer.
    EXPECT_FALSE(r->LinhasDaPagina(4).join('\n').contains("FIM DOS CONTATOS"));
    // Client 3: no detail rows, the footer on its first free row.
    EXPECT_EQ(r->LinhasDaPagina(5).join('\n').count(contato), 0);
    EXPECT_TRUE(r->LinhasDaPagina(5)[10].contains("FIM DOS CONTATOS"));

    const QString arquivo = home() + "/contatos.txt";
    r->ImprimirTodas(arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    // Page 3 begins after 2 * 66 lines, and 13 lines cover its 10 header lines and 3 contacts.
    // Splitting takes away only the LF, so each piece keeps its CR and the join restores the text
    // as written.
    EXPECT_EQ(QString::fromLatin1(linhas.mid(0 + 66 * 2, 13).join('\n')), golden("contatos-pagina3-inicio.txt"));
}

TEST_F(XmlReportEngineTest, CondensedTextEnclosesEveryLine)
{
    clientes(2);
    DefinicaoXml d = etiquetas(1, 1);
    d.configuracao["Comp"] = "True";
    const auto r = abrir(d);
    const QString arquivo = home() + "/comprimido.txt";
    r->ImprimirPaginaAtual(arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    // One page is one label of 3 lines, so the second client is not in the file. The fourth piece
    // is the empty rest after the final LF.
    ASSERT_EQ(linhas.size(), 3 + 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(linhas[i].startsWith('\x0f')) << i;
        // The closing code comes before the carriage return, and the next line has to open
        // condensed print again.
        EXPECT_TRUE(linhas[i].endsWith("\x12\r")) << i;
    }
}

TEST_F(XmlReportEngineTest, PrinterDefinitionsArePaintedPageByPage)
{
    clientes(2);
    contatos(1, 3);
    DefinicaoXml d;
    d.configuracao["TipImp"] = "1";
    d.configuracao["UnPadrao"] = "0";
    d.configuracao["Largura"] = "21";
    d.configuracao["Altura"] = "29,7";
    d.configuracao["Etiqueta"] = "False";
    d.componentes = {campoXml("RAZAO", "CL_RAZAO", "M", "CLIENTES", 2, 2, 20, "CORPO"),
                     campoXml("CONTATO", "CC_NOME", "S", "CLICONTATOS", 3, 2, 20, "CORPO")};
    // Only the Secundarias part is borrowed. Without a Detalhe band the contacts add neither rows
    // nor pages: client 1 still takes one page and shows just the first of its three contacts.
    d.secundarias = relatorioDeContatos(66, 10, 5).secundarias;
    const auto r = abrir(d);
    ASSERT_EQ(r->TotalPaginas(), 2);
    const QString pdf = (qEnvironmentVariable("KV_SCREENSHOTS").isEmpty() ? home() : qEnvironmentVariable("KV_SCREENSHOTS")) + "/clientes.pdf";
    {
        // The block ends the writer's life before the file is read back, so the PDF is complete by
        // then.
        QPdfWriter w(pdf);
        w.setResolution(300);
        r->ImprimirTodas(w);
    }
    const QStringList paginas = test::pdfPages(pdf);
    // Guards the two indexes below; the exact page count was already checked on the report.
    ASSERT_GE(paginas.size(), 2);
    EXPECT_EQ(paginas[0].simplified(), "CLIENTE 1 CONTATO 1");
    EXPECT_EQ(paginas[1].simplified(), "CLIENTE 2");
}

}  // namespace
}  // namespace kv::reportgen
