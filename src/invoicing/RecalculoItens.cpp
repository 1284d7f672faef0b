/*
 * Spreads an invoice's discount over its items and recomputes their taxes, and separately chooses
 * the ICMS rate for an item being entered. The recalculation walks the items twice: the first pass
 * takes the earlier discount share out, the second puts the new one in, and the order matters
 * because the second works on the totals the first restored. In both, an item is prepared,
 * computed and posted before moving on. The ICMS sums of the last pass run end up in the invoice
 * header.
 */
#include "invoicing/RecalculoItens.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "common/Formatting.h"
#include "invoicing/CamposNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "tax/TaxRounding.h"

namespace kv::invoicing {

namespace {

QString texto(const db::DataSet& ds, const char* campo)
{
    return ds.field(QLatin1String(campo)).asString();
}

// The steps one item goes through with its new subtotal S, total T and
// discount Dsc; R is the PIS/COFINS base reduction of its classification.
void calcularItem(db::DataSet& it, const Decimal& S, const Decimal& T, const Decimal& Dsc, const Decimal& R)
{
    // Under the multiple-unit setting, an item with operation 2 is priced by weight; in other
    // cases by quantity.
    const bool porPeso = configuracaoEmpresa().flag(QStringLiteral("CO_UNDMEDMULTIPLA")) &&
                         it.field(QStringLiteral("IT_OPERACAO")).asInteger() == 2;
    const double q = porPeso ? it.field(QStringLiteral("IT_PESO")).asDouble()
                             : it.field(QStringLiteral("IT_QUANTIDADE")).asDouble();
    // The ICMS base starts from this gross value less Dsc, while PIS/COFINS start from T and IPI
    // from S. The caller must therefore change all three by the same share, or the taxes of the
    // item would disagree.
    const Decimal G = valor(it, "IT_VLRUNITARIO") * Decimal::fromDouble(q);
    // Other expenses enter the base in every case; insurance and freight just when the item marks
    // them with "S".
    Decimal despesas = tax::roundCents(valor(it, "IT_VLROUTRASDESP"));
    if (texto(it, "IT_SOMASEGURO") == QLatin1String("S"))
        despesas += tax::roundCents(valor(it, "IT_VLRSEGURO"));
    if (texto(it, "IT_SOMAFRETE") == QLatin1String("S"))
        despesas += tax::roundCents(valor(it, "IT_VLRFRETE"));
    Decimal B = G - Dsc + despesas;
    // Added ahead of the reduction, so the reduction applies to the IPI too.
    if (texto(it, "IT_RTICMSTIPO").trimmed() == QLatin1String("2"))
        B = tax::roundCents(B + valor(it, "IT_VLRIPI"));
    const Decimal reducaoIcms = valor(it, "IT_ALQREDICMS");
    // With B 1000 and a reduction of 10 percent, Red is 100 and the base becomes 900. Red is kept
    // because the ST base below subtracts it as well.
    const Decimal Red = reducaoIcms.sign() > 0 ? tax::roundCents(tax::percentOf(B, reducaoIcms)) : Decimal();
    B = tax::roundCents(B - Red);
    const Decimal aliquotaIcms = valor(it, "IT_ALQICMS");
    // An item with rate 0 shows no base, so it adds nothing to the invoice's base total.
    it.setValue(QStringLiteral("IT_VLRBASEICMS"), aliquotaIcms.isZero() ? Decimal() : tax::roundCents(B));

    // Situations 01, 02 and 99 get the reduced base: T 200 with R 10 gives 180. Any other
    // situation keeps 200. PIS and COFINS are decided apart, each by its own code.
    const auto baseReduzida = [&](const QString& situacao) {
        const QString s = situacao.trimmed();
        if (s == QLatin1String("01") || s == QLatin1String("02") || s == QLatin1String("99"))
            return tax::roundCents(T - tax::percentOf(T, R));
        return T;
    };
    const Decimal basePis = baseReduzida(texto(it, "RTP_CODIGO_PIS"));
    const Decimal baseCofins = baseReduzida(texto(it, "RTP_CODIGO_COFINS"));
    it.setValue(QStringLiteral("IT_BASEPIS"), basePis);
    it.setValue(QStringLiteral("IT_BASECOFINS"), baseCofins);
    it.setValue(QStringLiteral("IT_VLRPIS"), tax::roundCents(tax::percentOf(basePis, valor(it, "IR_ALQPIS"))));
    it.setValue(QStringLiteral("IT_VLRCOFINS"),
                tax::roundCents(tax::percentOf(baseCofins, valor(it, "IT_ALQCOFINS"))));
    it.setValue(QStringLiteral("IT_VLRSUBTOTAL"), S);
    it.setValue(QStringLiteral("IT_VLRTOTAL"), T);

    // S goes to the exempt, the other or the taxed IPI field according to the code.
    const QString rtIpi = texto(it, "IT_RTIPI").trimmed();
    if (rtIpi == QLatin1String("002"))
        it.setValue(QStringLiteral("IT_VLRISENTASIPI"), S);
    else if (rtIpi == QLatin1String("003"))
        it.setValue(QStringLiteral("IT_VLROUTRASIPI"), S);
    else
        it.setValue(QStringLiteral("IT_VLRBASEIPI"), S);
    it.setValue(QStringLiteral("IT_VLRIPI"), tax::roundCents(tax::percentOf(S, valor(it, "IT_ALQIPI"))));
    // Reads the base back from the item, so the zero set for a zero rate carries through. A base
    // of 900 at 18 percent gives 162.
    const Decimal icms = tax::roundCents(tax::percentOf(valor(it, "IT_VLRBASEICMS"), aliquotaIcms));
    it.setValue(QStringLiteral("IT_VLRICMS"), icms);

    // ST is recomputed for items that already have an ST base; one without it is not given any
    // here.
    const QVariant substituicao =
        firstValue(QStringLiteral("select SUBSTITUICAO from ICMSTRIB where RTC_CODIGO = :codigo"),
                   {{QStringLiteral("codigo"), texto(it, "IT_RTICMS")}});
    if (substituicao.toString() == QLatin1String("S") && valor(it, "IT_VLRBASESUBS").sign() > 0) {
        // The ST base carries the IPI, as the item form's own computation
        // gives it, whether or not the ICMS base does.
        const Decimal base = valor(it, "IT_VLRIPI") + (G - Dsc - Red) + despesas;
        // A base of 1000 with IVA 40 gives 1400, at 18 percent 252; with own ICMS of 180 the
        // amount retained is 72.
        const Decimal baseSubs = tax::roundCents(base + tax::percentOf(base, valor(it, "IT_ALQIVA")));
        const Decimal icmsSubs = tax::roundCents(tax::percentOf(baseSubs, valor(it, "IT_ALQSUBSICMS")));
        it.setValue(QStringLiteral("IT_VLRBASESUBS"), baseSubs);
        it.setValue(QStringLiteral("IT_VLRICMSSUBS"), icmsSubs);
        it.setValue(QStringLiteral("IT_VLRRETIDA"), icmsSubs - icms);
    }
}

// Before an item is computed: its classification's reduction (R keeps the
// earlier item's value when the product has none), the item to return to
// after the post, and its present values as the previous ones.
void prepararItem(TdmNotaSaida& dm, Decimal& R)
{
    db::DataSet& it = dm.cdsNfItens;
    const QVariant reducao = firstValue(
        QStringLiteral("select C.CF_ALQ_REDUCAO_PISCOFINS from PRODUTOS P "
                       "join CLASSIFICACAO_FISCAL C on C.CF_CODIGO = P.PR_CLASSFISCAL where P.PR_REGISTRO = :p"),
        {{QStringLiteral("p"), it.field(QStringLiteral("PR_REGISTRO")).asInteger()}});
    if (reducao.isValid())
        R = decimalDe(reducao);
    dm.ItemReposicionar = int(it.field(QStringLiteral("IT_NUMERO")).asInteger());
    // Must come before the computation overwrites the fields. The edit opened next is closed by
    // the caller's post().
    dm.valoresAnteriores.copiarValores(it);
    it.edit();
}

}  // namespace

// Import-type "I" aside, complementary invoices and a closed or empty item set are also left
// untouched. The empty test keeps the division by recordCount() further down from having a zero
// divisor.
void RecalcularItens(TdmNotaSaida& dm)
{
    db::DataSet& h = dm.QuNfSaida;
    db::DataSet& it = dm.cdsNfItens;
    if (dm.tipoNota() == QLatin1String("I") || texto(h, "NF_COMPLEMENTAR") == QLatin1String("S") ||
        !it.isOpen() || it.isEmpty())
        return;
    const Decimal D = valor(h, "NF_VLRDESCNOTA");
    dm.cdsTributacaoTemp.limpar();
    Decimal totalBase, totalIcms;
    // Declared outside the loops because it carries over from one item to the next.
    Decimal R;

    // The share of an earlier discount goes back into each item.
    for (it.first(); !it.eof(); it.next()) {
        prepararItem(dm, R);
        const Decimal rateio = valor(it, "IT_VLRDESCRATEIO");
        // An item with subtotal 90 and share 10 goes back to 100. Its own discount is passed
        // alone, since IT_VLRDESCONTO does not include the share. Items without a share keep their
        // taxes but still count in the sums.
        if (rateio.sign() > 0)
            calcularItem(it, tax::roundCents(valor(it, "IT_VLRSUBTOTAL") + rateio),
                         tax::roundCents(valor(it, "IT_VLRTOTAL") + rateio), tax::roundCents(valor(it, "IT_VLRDESCONTO")),
                         R);
        totalIcms += valor(it, "IT_VLRICMS");
        totalBase += valor(it, "IT_VLRBASEICMS");
        // Clearing the share keeps a second run from giving it back twice.
        it.setValue(QStringLiteral("IT_VLRDESCRATEIO"), Decimal());
        it.post();
    }

    // Used just as a threshold: 0.01 over three items rounds to 0.00, and then no second pass
    // runs.
    const Decimal porItem = D.divided(Decimal(it.recordCount()), 2);
    // Items plus the charges the header marks as summed: 900 with marked freight of 100 gives
    // 1000.
    const Decimal U = [&] {
        Decimal u = valor(h, "NF_VLRSUBITEM");
        if (texto(h, "NF_SOMASEGURO") == QLatin1String("S"))
            u += valor(h, "NF_VLRSEGURO");
        if (texto(h, "NF_SOMAFRETE") == QLatin1String("S"))
            u += valor(h, "NF_VLRFRETE");
        if (texto(h, "NF_SOMAOUTRAS") == QLatin1String("S"))
            u += valor(h, "NF_VLROUTRASDESP");
        return u;
    }();
    // Nothing can be spread over a base of 0.
    const Decimal P = U.isZero() ? Decimal() : (D * Decimal(100)).divided(U, 4);
    dm.editarCabecalho();
    // A discount of 50 over 1000 is stored as 5 percent. It is written even when nothing is
    // spread, so removing the discount brings the rate back to 0.
    h.setValue(QStringLiteral("NF_ALQDESCONTO"), P);

    if (porItem.sign() > 0 && P.sign() > 0) {
        dm.formulario.operacaoAlterada = false;
        dm.cdsTributacaoTemp.limpar();
        // The sums of the first pass were made without the new share, so they start over.
        totalBase = totalIcms = Decimal();
        for (it.first(); !it.eof(); it.next()) {
            prepararItem(dm, R);
            // Taken from the restored total: 200 at 5 percent gives 10. It must be read before
            // calcularItem writes the lowered total.
            const Decimal A = tax::roundCents(tax::percentOf(valor(it, "IT_VLRTOTAL"), P));
            it.setValue(QStringLiteral("IT_VLRDESCRATEIO"), A);
            // Subtotal and total fall by the share while the discount grows by it, so that the
            // ICMS base, computed from the gross value, falls too.
            calcularItem(it, tax::roundCents(valor(it, "IT_VLRSUBTOTAL") - A),
                         tax::roundCents(valor(it, "IT_VLRTOTAL") - A),
                         tax::roundCents(A) + tax::roundCents(valor(it, "IT_VLRDESCONTO")), R);
            it.post();
            totalIcms += valor(it, "IT_VLRICMS");
            totalBase += valor(it, "IT_VLRBASEICMS");
        }
    }
    dm.editarCabecalho();
    // When the second pass was skipped these are the sums of the first, and the items then carry
    // no share.
    h.setValue(QStringLiteral("NF_VLRBASEICMS_CALC"), totalBase);
    h.setValue(QStringLiteral("NF_VLRBASEICMS"), totalBase);
    h.setValue(QStringLiteral("NF_VLRICMS"), totalIcms);
}

// Goes through the sources of a rate in rising precedence, each replacing the one before. An
// interstate rate of 12 with a product rate of 7 gives 7, and a sale for own use then replaces
// that with the company state's internal rate.
Decimal PegarAliquotaICMS(TdmNotaSaida& dm)
{
    const db::DataSet& pd = dm.cdsPDTodosItens;
    const NotaSaidaFormState& f = dm.formulario;
    const QString ufEmpresa = configuracaoEmpresa().EM_ESTADO;
    const Decimal interestadual = AliquotaICMS(ufEmpresa, f.ufParceiro);
    // On another item page the answer is 0 and TipoTributacaoItem keeps its value.
    if (f.paginaItem != 0)
        return {};
    const QString cf = texto(pd, "PR_CLASSFISCAL");
    bool ok = false;
    // A code that is not a number gives type 0; a valid one is looked up as three digits. Type 1
    // alone starts from the interstate rate, the others from 0.
    const int codigo = texto(pd, "IT_RTICMS").trimmed().toInt(&ok);
    dm.TipoTributacaoItem = ok ? dm.TipoTributacao(StrZero(codigo, 3)) : 0;
    Decimal aliquota = dm.TipoTributacaoItem == 1 ? interestadual : Decimal();

    const Decimal porEstado = decimalDe(firstValue(
        QStringLiteral("select CF_SAI_ALIQUOTA_ICMS from CLASSIFICACAO_FISCAL_UF where CF_CODIGO = :cf and "
                       "UF_DESTINO = :uf"),
        {{QStringLiteral("cf"), cf}, {QStringLiteral("uf"), f.ufParceiro}}));
    // Here and for the product, 0 means no rate was given, so it cannot lower the rate to zero.
    if (porEstado.sign() > 0)
        aliquota = porEstado;
    const Decimal doProduto = valor(pd, "PR_ALQICMS");
    if (doProduto.sign() > 0)
        aliquota = doProduto;
    // The company's state as both origin and destination gives its internal rate.
    if (f.usoConsumo || f.contribuinteIcms == QLatin1String("NAO"))
        aliquota = AliquotaICMS(ufEmpresa, ufEmpresa);
    if (f.aliquotaInterna.sign() > 0)
        aliquota = f.aliquotaInterna;
    db::DataSet classe;
    classe.setSql(QStringLiteral(
        "select CF_ENT_ALIQUOTA_ICMS, CF_SAI_ALIQUOTA_ICMS from CLASSIFICACAO_FISCAL where CF_CODIGO = :cf"));
    classe.setParam(QStringLiteral("cf"), cf);
    classe.open();
    // The classification's general rate is a last resort, used when no earlier source gave one; a
    // supplier takes the entry rate, others the exit rate.
    if (!classe.isEmpty() && aliquota.sign() <= 0)
        aliquota = f.parceiroFornecedor ? valor(classe, "CF_ENT_ALIQUOTA_ICMS") : valor(classe, "CF_SAI_ALIQUOTA_ICMS");
    // Comes last and without a test for zero, so under this setting the form's rate wins even when
    // it is 0.
    if (configuracaoEmpresa().flag(QStringLiteral("CO_EPPME")))
        aliquota = f.aliquotaIcmsSimples;
    return aliquota;
}

}  // namespace kv::invoicing
