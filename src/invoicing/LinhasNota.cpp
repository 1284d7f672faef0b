/*
 * Counts the body lines of a printed invoice, from the item set open in the data module or from
 * stored rows, with one shared rule per product. The discount and separator counts go into the
 * form state, where CalcularLinhasLivres takes them off the body's total. The stamp count must
 * therefore be set before ContarLinhasDesconto, and that must run before CalcularLinhasLivres.
 */
#include "invoicing/LinhasNota.h"

#include "db/DataSet.h"
#include "common/FirstValue.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/ProdutosDaNota.h"
#include "invoicing/TdmNotaSaida.h"

namespace kv::invoicing {

namespace {

// With all three flags "S" and 3 rows in PRDDESCRICAO a product takes 1 + 1 + 3 = 5 lines, or 6
// when discounted on layout "29".
int linhasDoProduto(int produto, bool itemComDesconto, const QString& layout)
{
    int linhas = 0;
    // Answered from the save's reads of every item's product when it runs
    // inside them.
    const QVariantMap p =
        produto > 0 ? firstRow(sqlImpressaoProduto(), {{QStringLiteral("p"), produto}}) : QVariantMap();
    if (p.isEmpty())
        linhas = 1;
    else {
        const QString desc = textoDe(p, "PR_IMPDESC");
        const QString comp = textoDe(p, "PR_IMPCOMPDESC");
        const QString tec = textoDe(p, "PR_IMPDESCTEC");
        if (desc == QLatin1String("S"))
            ++linhas;
        if (comp == QLatin1String("S"))
            ++linhas;
        // This fallback asks for three empty flags: a product whose flags hold some other text,
        // such as "N", adds no line here.
        if (desc.isEmpty() && comp.isEmpty() && tec.isEmpty())
            ++linhas;
        if (tec == QLatin1String("S"))
            linhas += inteiroDe(primeiraLinha(QStringLiteral("select count(*) as N from PRDDESCRICAO where "
                                                             "PR_REGISTRO = :p"),
                                              {{QStringLiteral("p"), produto}}),
                                "N");
    }
    if (layout == QLatin1String("29") && itemComDesconto)
        ++linhas;
    return linhas;
}

}  // namespace

int ContarLinhasItens(TdmNotaSaida& dm)
{
    const db::DataSet& itens = dm.cdsNfItens;
    const QString layout = dm.formulario.LayoutNota;
    int linhas = 0;
    if (itens.isOpen()) {
        const int colProduto = itens.fieldIndex(QStringLiteral("PR_REGISTRO"));
        const int colDesconto = itens.fieldIndex(QStringLiteral("IT_ALQDESCONTO"));
        // Rows are read by index, which leaves the set's current record alone; a missing product
        // column gives product 0, which counts as one line.
        for (int row = 0; row < itens.recordCount(); ++row) {
            const int produto = colProduto < 0 ? 0 : itens.value(row, colProduto).toInt();
            const bool desconto = colDesconto >= 0 &&
                                  decimalDe(itens.value(row, colDesconto)) > Decimal();
            linhas += linhasDoProduto(produto, desconto, layout);
        }
    }
    if (dm.QuNfSaida.isOpen() && !dm.QuNfSaida.isEmpty() && valor(dm.QuNfSaida, "NF_VLRDESCNOTA") > Decimal() &&
        layout != QLatin1String("27"))
        ++linhas;
    return linhas;
}

int ContarLinhasItensNota(int registro, const QString& layout)
{
    const QVariantMap p{{QStringLiteral("r"), registro}};
    int linhas = 0;
    for (const QVariantMap& item :
         todasLinhas(QStringLiteral("select PR_REGISTRO, IT_ALQDESCONTO from NOTASAIDAITENS where NF_REGISTRO = :r "
                                    "and IT_TIPOPRODUTO = 'P'"),
                     p))
        linhas += linhasDoProduto(inteiroDe(item, "PR_REGISTRO"),
                                  decimalDe(item.value(QStringLiteral("IT_ALQDESCONTO"))) > Decimal(), layout);
    const QVariantMap nota =
        primeiraLinha(QStringLiteral("select NF_VLRDESCNOTA from NOTASAIDA where NF_REGISTRO = :r"), p);
    if (decimalDe(nota.value(QStringLiteral("NF_VLRDESCNOTA"))) > Decimal() && layout != QLatin1String("27"))
        ++linhas;
    return linhas;
}

void ContarLinhasDesconto(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    f.LinhasDesconto = 0;
    // Stamps alone already call for a separator. It is set before the early return, so it holds
    // even with no invoice open.
    f.LinhaSeparadora = f.LinhasCarimbos > 0 ? 1 : 0;
    const db::DataSet& h = dm.QuNfSaida;
    if (!h.isOpen() || h.isEmpty())
        return;
    // Tested against zero and not for a positive amount, so a negative value takes its line as
    // well.
    if (!valor(h, "NF_VLRDESCITEN").isZero())
        ++f.LinhasDesconto;
    if (!valor(h, "NF_VLRICMSZONA").isZero())
        ++f.LinhasDesconto;
    if (f.LinhasDesconto > 0)
        f.LinhaSeparadora = 1;
}

void CalcularLinhasLivres(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    // With 20 body lines, 3 stamp lines, 1 discount line and the separator, 20 - 3 - 1 - 1 = 15
    // are left. The result is not held at zero.
    f.LinhasLivres = f.TotalLinhasCorpo - f.LinhasCarimbos - f.LinhasDesconto - f.LinhaSeparadora;
}

}  // namespace kv::invoicing
