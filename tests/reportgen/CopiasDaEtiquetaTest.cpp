/*
 * Checks how linhasParaImprimir turns two client rows into the labels to print. A case pairs a
 * model with a number of labels to skip, and resumo cuts the result down to first column/copy
 * number, so one string list shows order, copies and blanks together.
 */
#include "reportgen/CopiasDaEtiqueta.h"
#include "reportgen/ModelosDeRelatorio.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

LinhasDoModelo doisClientes()
{
    return {{"CL_RAZAO", "QTDE", "DUPLICACAO"}, {{"ALFA", 2, "     "}, {"BETA", 1, "     "}}};
}

// Origin "1" takes the count from qtde. Origin "0" takes it from the row's column named by campo,
// whatever the letter case: "qtde" finds QTDE, so ALFA gets 2 copies and BETA 1.
ModeloDeRelatorio duplicando(const QString& origem, int qtde, const QString& campo)
{
    ModeloDeRelatorio m;
    m.tipoRel = "1";
    m.funcRel = "1";
    m.opcaoFuncRel = origem;
    m.qtdeDupl = qtde;
    m.campo = campo;
    return m;
}

QStringList resumo(const LinhasDoModelo& l)
{
    QStringList r;
    for (const QVariantList& linha : l.linhas)
        r << linha.value(0).toString() + "/" + linha.value(2).toString();
    return r;
}

TEST(CopiasDaEtiqueta, CopiesByOriginAndBlankLabelsFirst)
{
    struct Caso {
        const char* nome;
        ModeloDeRelatorio modelo;
        int pular;
        QStringList esperado;
    };
    // With funcRel unset the rows pass through unchanged: DUPLICACAO keeps its five spaces and a
    // skip of 3 adds no blank row.
    ModeloDeRelatorio normal;
    normal.tipoRel = "1";
    const QList<Caso> casos{
        {"fixed three", duplicando("1", 3, ""), 0, {"ALFA/1", "ALFA/2", "ALFA/3", "BETA/1", "BETA/2", "BETA/3"}},
        {"from the row's column", duplicando("0", 0, "qtde"), 0, {"ALFA/1", "ALFA/2", "BETA/1"}},
        {"database origin, blank field", duplicando("0", 5, ""), 0, {}},
        {"database origin, unknown field", duplicando("0", 5, "NADA"), 0, {}},
        {"skip three", duplicando("1", 1, ""), 3, {"/", "/", "/", "ALFA/1", "BETA/1"}},
        {"non-duplicating label skips none", normal, 3, {"ALFA/     ", "BETA/     "}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(resumo(linhasParaImprimir(c.modelo, doisClientes(), c.pular)), c.esperado) << c.nome;
}

}  // namespace
}  // namespace kv::reportgen
