/*
 * Checks a report's preview without a database or a form. Definitions are filled in memory and
 * given to montar, whose result is a snapshot, so it is called again after each change. A second
 * test runs the break-title check over a table of cases.
 */
#include "reportgen/ReportPreview.h"

#include "common/Formatting.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

using V = VisualizacaoDoRelatorio;

ItemDoRelatorio campo(int linha, int coluna, int tamanho, const QString& titulo, int intervalo = 0)
{
    ItemDoRelatorio it;
    it.linha = linha;
    it.coluna = coluna;
    it.tamanho = tamanho;
    it.titulo = titulo;
    it.intervalo = intervalo;
    return it;
}

// The title lines as the header prints them; after a field of width 30 at
// column 1 a new field of that line is proposed at 32; a line longer than
// the width warns, the last one winning.
TEST(ReportPreviewTest, TitleLinesProposedColumnsAndTheExceededWarning)
{
    DefinicaoDoRelatorio d;
    d.tipo = "1";
    d.forma = "2";
    d.itens = {campo(0, 1, 10, "OCULTO"), campo(1, 1, 30, "RAZAO"), campo(1, 33, 5, "UF", 2), campo(2, 5, 3, "X")};
    V v = V::montar(d);
    EXPECT_EQ(v.maximoColunas, 80);
    // The width is 7 for each column plus 6: 80 columns give 566, and the 250 of the last check
    // give 1756.
    EXPECT_EQ(v.larguraDoPainel, 566);
    EXPECT_EQ(v.linhas[0], PadR("RAZAO", 30) + "  UF     ");
    EXPECT_EQ(v.linhas[1], "    X  ");
    EXPECT_EQ(v.linhas[2], "");
    EXPECT_EQ(V::montar(DefinicaoDoRelatorio{.tipo = "1", .forma = "2", .itens = {campo(1, 1, 30, "A")}}).colunaProposta(1),
              32);
    EXPECT_EQ(v.colunaProposta(3), 2);
    // X at column 5 with width 3 ends at position 7, which leaves 80 - 7 = 73.
    EXPECT_EQ(v.dica(2), "Linha 2\rPosições usadas: 7\rPosições livres: 73");
    EXPECT_TRUE(v.aviso().isEmpty());

    d.itens << campo(3, 1, 81, "LONGA") << campo(2, 10, 90, "MAIS");
    v = V::montar(d);
    EXPECT_TRUE(v.linhaExcedida(2));
    EXPECT_TRUE(v.linhaExcedida(3));
    EXPECT_FALSE(v.linhaExcedida(1));
    EXPECT_EQ(v.aviso(), "A quantidade de caracteres da linha 3 foi excedido. Alguns caracteres poderão não "
                         "aparecer no relatório.");
    d.tipo = "2";
    d.forma = "1";
    EXPECT_EQ(V::montar(d).larguraDoPainel, 1756);
}

TEST(ReportPreviewTest, BreakTitleChecks)
{
    // A value must be 1 to 3 and not above the number of breaks; empty passes even with none.
    const struct { const char* valor; int quebras; const char* mensagem; } casos[] = {
        {"", 0, ""},
        {"4", 3, "Quebra inválida"},
        {"1", 0, "Não é possível informar a quebra, não existem quebras informadas."},
        {"2", 1, "Não é possível selecionar esta quebra, só existe uma quebra informada."},
        {"3", 1, "Não é possível selecionar esta quebra, só existe uma quebra informada."},
        {"3", 2, "Não é possível selecionar esta quebra, só existem 2 quebras informadas."},
        {"1", 1, ""},
        {"2", 2, ""},
        {"3", 3, ""}};
    for (const auto& c : casos)
        EXPECT_EQ(V::mensagemDaQuebra(c.valor, c.quebras), QString::fromUtf8(c.mensagem)) << c.valor << c.quebras;
}

}  // namespace
}  // namespace kv::reportgen
