/*
 * Checks that a drawn report template survives being written as XML and read back, that unreadable
 * documents are refused, and that a template drives a printed report. The round trip is paraXml
 * followed by deXml, and the result is compared with the model it came from. The rendering test
 * takes the same path first, then passes the model read back and a few rows to relatorioDoModelo
 * and looks at the texts on the page.
 */
#include "reportgen/ModeloDeDesenho.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

// Builds a template that uses many properties at once: two columns, four bands, and a label, a
// field, a box, a picture and a page number. The group band has no items, so an empty band makes
// the round trip too.
ModeloDeDesenho etiquetaEmDuasColunas()
{
    ModeloDeDesenho m;
    m.larguraPagina = 216;
    m.alturaPagina = 279;
    m.margemEsquerda = 5;
    m.margemDireita = 5;
    m.colunas = 2;
    m.espacoEntreColunas = 6;
    BandaDoDesenho titulo{BandaDoDesenho::Tipo::Titulo, 12, {}, {}};
    ItemDoDesenho rotulo;
    // The ampersand, angle brackets and quotes have a meaning in XML and must be escaped on
    // writing, or the document could not be read back as the same text.
    rotulo.texto = "Atividades & <clientes> \"ção\"";
    rotulo.area = QRectF(1.5, 2, 80, 6);
    rotulo.negrito = true;
    rotulo.alinhamento = ItemDoDesenho::Alinhamento::Centro;
    titulo.itens << rotulo;
    BandaDoDesenho grupo{BandaDoDesenho::Tipo::CabecalhoGrupo, 8, "AT_CODIGO", {}};
    BandaDoDesenho detalhe{BandaDoDesenho::Tipo::Detalhe, 25.4, {}, {}};
    ItemDoDesenho campo;
    campo.tipo = ItemDoDesenho::Tipo::Campo;
    campo.campo = "CL_LIMITECREDITO";
    campo.mascara = "#,##0.00";
    campo.area = QRectF(0, 0, 40, 5);
    campo.fonte = "Courier New";
    campo.tamanho = 8.5;
    campo.italico = true;
    campo.alinhamento = ItemDoDesenho::Alinhamento::Direita;
    ItemDoDesenho caixa;
    caixa.tipo = ItemDoDesenho::Tipo::Caixa;
    caixa.area = QRectF(0, 0, 100, 25);
    ItemDoDesenho figura;
    figura.tipo = ItemDoDesenho::Tipo::Figura;
    // The length is given because the data contains a zero byte; without it QByteArray would stop
    // there and lose the last two bytes.
    figura.figura = QByteArray("\x89PNG\r\n\x1a\n\0\1", 10);
    figura.area = QRectF(60, 1, 20, 20);
    detalhe.itens << campo << caixa << figura;
    BandaDoDesenho rodape{BandaDoDesenho::Tipo::RodapePagina, 6, {}, {}};
    ItemDoDesenho pagina;
    pagina.tipo = ItemDoDesenho::Tipo::Pagina;
    pagina.texto = "Página ";
    rodape.itens << pagina;
    m.bandas = {titulo, grupo, detalhe, rodape};
    return m;
}

TEST(ModeloDeDesenho, RoundTripsItemByItem)
{
    const ModeloDeDesenho m = etiquetaEmDuasColunas();
    const QString xml = m.paraXml();
    EXPECT_TRUE(xml.contains("versao=\"1\""));
    const ModeloDeDesenho lido = ModeloDeDesenho::deXml(xml);
    ASSERT_EQ(lido.bandas.size(), m.bandas.size());
    // Bands are compared one by one before the whole, so a failure names the band. The size is
    // asserted first, which keeps the index inside both lists.
    for (qsizetype i = 0; i < m.bandas.size(); ++i)
        EXPECT_EQ(lido.bandas[i], m.bandas[i]) << i;
    EXPECT_EQ(lido, m);
    // Margins and the single gap come off the page width before it is shared: 216 - 5 - 5 - 6 =
    // 200, which gives 100 for each of the two columns.
    EXPECT_DOUBLE_EQ(m.larguraDaColuna(), (216.0 - 10 - 6) / 2);
}

TEST(ModeloDeDesenho, RefusesWhatItCannotRead)
{
    // The unknown band and the bad number come with version 1, the one paraXml writes, so their
    // refusal cannot be put down to the version.
    const QList<std::pair<const char*, QString>> casos{
        {"not a template", "<outro/>"},
        {"newer version", "<modeloDeRelatorio versao=\"2\"/>"},
        {"no version", "<modeloDeRelatorio/>"},
        {"unknown band", "<modeloDeRelatorio versao=\"1\"><banda tipo=\"lateral\"/></modeloDeRelatorio>"},
        {"bad number", "<modeloDeRelatorio versao=\"1\"><pagina largura=\"abc\"/></modeloDeRelatorio>"},
        {"broken XML", "<modeloDeRelatorio versao=\"1\"><banda tipo=\"detalhe\">"},
        {"empty", ""},
    };
    for (const auto& [nome, xml] : casos)
        EXPECT_THROW(ModeloDeDesenho::deXml(xml), std::runtime_error) << nome;
}

}  // namespace
}  // namespace kv::reportgen

#include "reportgen/RelatorioDoModelo.h"
#include "ui/ReportDataSource.h"
#include "ui/ReportDocument.h"

namespace kv::reportgen {
namespace {

TEST(RelatorioDoModelo, DrawsBandsAndFieldsOverTheRows)
{
    ModeloDeDesenho m;
    BandaDoDesenho titulo{BandaDoDesenho::Tipo::Titulo, 10, {}, {}};
    ItemDoDesenho rotulo;
    rotulo.texto = "Clientes";
    rotulo.area = QRectF(0, 0, 50, 5);
    titulo.itens << rotulo;
    BandaDoDesenho grupo{BandaDoDesenho::Tipo::CabecalhoGrupo, 6, "CIDADE", {}};
    ItemDoDesenho cidade;
    cidade.tipo = ItemDoDesenho::Tipo::Campo;
    cidade.campo = "CIDADE";
    // For a field item the text is a prefix: the printed line is this text followed by the value,
    // as in "Cidade: CAMPINAS".
    cidade.texto = "Cidade: ";
    grupo.itens << cidade;
    BandaDoDesenho detalhe{BandaDoDesenho::Tipo::Detalhe, 5, {}, {}};
    ItemDoDesenho razao;
    razao.tipo = ItemDoDesenho::Tipo::Campo;
    razao.campo = "RAZAO";
    detalhe.itens << razao;
    m.bandas = {titulo, grupo, detalhe};
    // Through the stored document, as the runner reads it.
    const ModeloDeDesenho lido = ModeloDeDesenho::deXml(m.paraXml());
    // The rows come already ordered by city. The group header is printed when CIDADE changes, so
    // three rows with two cities give two headers.
    ui::BandedReport r = relatorioDoModelo(
        lido, ui::ReportDataSource::fromRows({{{"CIDADE", "CAMPINAS"}, {"RAZAO", "ALFA"}},
                                              {{"CIDADE", "CAMPINAS"}, {"RAZAO", "BETA"}},
                                              {{"CIDADE", "SANTOS"}, {"RAZAO", "GAMA"}}}));
    ASSERT_EQ(r.groups.size(), 1);
    const ui::ReportDocument doc = r.render();
    ASSERT_EQ(doc.pageCount(), 1);
    QStringList textos;
    // The page may hold elements of other kinds; the texts alone are gathered, in the order they
    // were drawn.
    for (const auto& e : doc.page(0).elements)
        if (e.kind == ui::ReportDocument::Element::Kind::Text)
            textos << e.text;
    EXPECT_EQ(textos, (QStringList{"Clientes", "Cidade: CAMPINAS", "ALFA", "BETA", "Cidade: SANTOS", "GAMA"}));
}

// A text pasted with control characters and Windows line ends reads back as
// it is shown: the controls dropped (a tab kept), each line end one LF.
TEST(ModeloDeDesenho, PastedControlsAndLineEndsRoundTripAsShown)
{
    ModeloDeDesenho m;
    BandaDoDesenho b{BandaDoDesenho::Tipo::Detalhe, 10, {}, {}};
    ItemDoDesenho rotulo;
    // Traced piece by piece: \r\n becomes one LF, \x01 goes and leaves "Linha 2", the lone \r
    // becomes LF, the tab stays, and the last three controls go. XML 1.0 cannot hold \x01 or \x1b
    // at all, so keeping them would make the document unreadable.
    rotulo.texto = QString::fromUtf8("Linha 1\r\nLinha\x01 2\rLinha\t3\x1b\x7f\u0085 fim");
    b.itens << rotulo;
    m.bandas << b;
    const ModeloDeDesenho lido = ModeloDeDesenho::deXml(m.paraXml());
    ASSERT_EQ(lido.bandas.size(), 1);
    ASSERT_EQ(lido.bandas[0].itens.size(), 1);
    EXPECT_EQ(lido.bandas[0].itens[0].texto, QString::fromUtf8("Linha 1\nLinha 2\nLinha\t3 fim"));
    // The function alone gives the same text as the full round trip, so a text can be brought to
    // its stored form without writing XML.
    EXPECT_EQ(textoDoDesenho(rotulo.texto), lido.bandas[0].itens[0].texto);
}

}  // namespace
}  // namespace kv::reportgen
