#include "reportgen/ModeloDeDesenho.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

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
    for (qsizetype i = 0; i < m.bandas.size(); ++i)
        EXPECT_EQ(lido.bandas[i], m.bandas[i]) << i;
    EXPECT_EQ(lido, m);
    EXPECT_DOUBLE_EQ(m.larguraDaColuna(), (216.0 - 10 - 6) / 2);
}

TEST(ModeloDeDesenho, RefusesWhatItCannotRead)
{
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
