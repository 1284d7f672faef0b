/*
 * Bills an import process as one or more invoices to its supplier, spreading the taxes and charges
 * of each marked addition over the addition's items. FaturarProcessoImportacao asks for a new
 * invoice, has ImportarProcessoImportacao fill it and saves it before going on to the next. The
 * FaturamentoImportacao passed along remembers how many items of each addition are already billed
 * and whether the process's fees were charged, so the same one must serve all the invoices of a
 * run. The statuses are first marked in the open data sets; GravarStatusImportacao then writes
 * them to the tables.
 */
#include "invoicing/ImportacaoProcesso.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/VolumesPesos.h"

#include <exception>

namespace kv::invoicing {

namespace {

// Intermediate precision of the spread: the columns keep 4 decimals.
constexpr int kCasas = 10;

Decimal dec(const QVariantMap& linha, const char* coluna)
{
    return decimalDe(linha.value(QLatin1String(coluna)));
}

Decimal dec(const db::DataSet& ds, const char* coluna)
{
    return valor(ds, coluna);
}

// Trimmed, so that a code or flag padded with blanks by its column still compares equal to the
// literals used below.
QString txt(const db::DataSet& ds, const char* coluna)
{
    return ds.field(QLatin1String(coluna)).asString().trimmed();
}

// a × parte / todo; 0 when todo is 0 (nothing to spread by).
Decimal proporcao(const Decimal& a, const Decimal& parte, const Decimal& todo)
{
    if (todo.isZero())
        return Decimal();
    // Multiplying first leaves a single rounding, at the last kept decimal: an amount of 100 for
    // an item of 30 in an addition of 120 gives 3000 / 120 = 25.
    return (a * parte).divided(todo, kCasas);
}

// Sums of one invoice, gathered at two levels: incluirItem adds the weights, the quantity, baseIpi
// and subtotal item by item, while the taxes and baseIcms are added once per addition, so the
// rounding of the items' shares does not build up in the header.
struct Totais {
    Decimal ii, ipi, icms, pis, cofins, baseIcms, baseIpi, subtotal;
    double pesoBruto = 0, pesoLiquido = 0, quantidade = 0;
};

// What stays the same for the whole process during one import. adicoes counts all the rows of the
// additions data set, marked or not, and is the divisor that shares the fees among the additions.
struct Processo {
    QVariantMap linha;
    QVariantMap configuracao;
    int adicoes = 0;
    Decimal siscomex, capatazia, fob;
};

// Nature `no` of an item: its code becomes the module's current one; the
// header takes it when it has none yet.
void naturezaDoItem(TdmNotaSaida& dm, int no)
{
    // Cleared first, so that an item without a nature, or with an unknown one, does not keep the
    // code of the item before it.
    dm.CfopItem.clear();
    if (no <= 0)
        return;
    const QVariantMap n = primeiraLinha(
        QStringLiteral(
            "select NO_REGISTRO, NO_CODIGO, NO_DESCRICAO from NATUREZAOPE where NO_REGISTRO = :no"),
        {{QStringLiteral("no"), no}});
    if (n.isEmpty())
        return;
    dm.CfopItem = textoDe(n, "NO_CODIGO");
    CabecalhoTela& t = dm.formulario.tela;
    // A nature already brought by the operation wins; otherwise the first item that has one
    // decides, and later items leave the header alone.
    if (t.codigoNatureza.trimmed().isEmpty() && !dm.CfopItem.isEmpty()) {
        t.codigoNatureza = dm.CfopItem;
        t.descricaoNatureza = textoDe(n, "NO_DESCRICAO");
        dm.QuNfSaida.setValue(QStringLiteral("NO_REGISTRO"), no);
    }
}

// The goods item of one addition item.
void incluirItem(TdmNotaSaida& dm, const db::DataSet& ad, const db::DataSet& ai, const Processo& p,
                 const Decimal& totalAdicao, const Decimal& outras, int numero, int qtdItens, Totais& tot)
{
    const QVariantMap& c = p.configuracao;
    db::DataSet& h = dm.QuNfSaida;
    db::DataSet& it = dm.cdsNfItens;
    dm.valoresAnteriores = ValoresAnterioresItem{};
    it.append();
    const double quantidade = ai.field(QStringLiteral("IT_QUANTIDADE")).asDouble();
    const Decimal totalItem = dec(ai, "IT_VLRTOTAL");
    auto set = [&it](const char* campo, const QVariant& v) { it.setValue(QLatin1String(campo), v); };
    auto setD = [&it](const char* campo, const Decimal& v) { it.setValue(QLatin1String(campo), v); };
    // Shares an amount of the addition by value. totalAdicao covers all the addition's items, also
    // those billed on other invoices, so an item's share does not depend on how the addition is
    // split.
    auto porValor = [&](const char* campoAdicao) {
        return proporcao(dec(ad, campoAdicao), totalItem, totalAdicao);
    };

    set("NF_REGISTRO", dm.registroNota());
    set("NO_REGISTRO", ai.field(QStringLiteral("NO_REGISTRO")).value());
    set("DV_REGISTRO", h.field(QStringLiteral("DV_REGISTRO")).value());
    set("IT_NUMERO", numero);
    for (const char* campo : {"PR_REGISTRO", "IT_PRODUTO", "IT_DESCRICAO", "IT_UNIDADE", "IT_QUANTIDADE"})
        set(campo, ai.field(QLatin1String(campo)).value());
    set("IT_COMPL_DESCR", ai.field(QStringLiteral("IT_DSC")).value());
    set("IT_OPERACAO", textoDe(c, "CO_UNDMEDMULTIPLA") == QLatin1String("S") ? 2 : 1);
    set("IT_PESO", quantidade * PesoDoProduto(int(ai.field(QStringLiteral("PR_REGISTRO")).asInteger())));

    // With IA_CALC_II_VALOR at S the duty goes into the price: 10.00 plus a duty of 30 over 20
    // units gives 11.50. outrasPorItem and the header then leave the duty out of the other
    // expenses, or it would count twice. A quantity of 0 keeps the price as it is, since there is
    // nothing to divide by.
    Decimal unitario = dec(ai, "IT_VLRUNITARIO");
    const Decimal duty = dec(ai, "IT_VALORII");
    if (txt(ad, "IA_CALC_II_VALOR") == QLatin1String("S") && qtdItens > 0 && duty > Decimal() &&
        quantidade != 0)
        unitario = unitario + duty.divided(Decimal::fromDouble(quantidade), kCasas);
    // Rounded before the subtotal is taken, so that the subtotal is exactly the stored price times
    // the quantity. IT_VLRTOTAL keeps the process's own total, without the duty added here.
    unitario = Arredondar(unitario, inteiroDe(c, "CO_CASASSAIDA"), 0);
    const Decimal subtotal = unitario * Decimal::fromDouble(quantidade);
    setD("IT_VLRUNITARIO", unitario);
    setD("IT_VLRSUBTOTAL", subtotal);
    setD("IT_VLRTOTAL", totalItem);
    for (const char* campo : {"IT_ALQDESCONTO", "IT_ALQCOMISSAO", "IT_VLRCOMISSAO"})
        setD(campo, Decimal());
    set("IT_TIPOPRODUTO", QStringLiteral("P"));

    set("IT_RTIPI", txt(ad, "IA_RTIPI"));
    set("IT_RTICMS", txt(ad, "IA_RTICMS"));
    set("IT_RTICMSTIPO", txt(ad, "IA_RTICMSTIPO"));
    const Decimal alqPis = dec(ad, "IA_ALQPIS");
    const Decimal alqCofins = dec(ad, "IA_ALQCOFINS");
    const Decimal alqIpi = dec(ad, "IA_ALQIPI");
    const Decimal alqIcms = dec(ad, "IA_ALQICMS");
    setD("IR_ALQPIS", alqPis);
    setD("IT_ALQCOFINS", alqCofins);
    setD("IT_ALQII", dec(ad, "IA_ALQII"));
    setD("IT_ALQIPI", alqIpi);
    setD("IT_ALQICMS", alqIcms);
    setD("IT_ALQREDICMS", dec(ad, "IA_ALQREDICMS"));

    const Decimal cem(100);
    Decimal ii, ipi, icms, baseIpi, baseIcms;
    if (dec(ad, "IA_VLRII") > Decimal())
        ii = porValor("IA_VLRII");
    // The base is worked back from the tax: an IPI of 50 at 10 percent gives 50 * 100 / 10 = 500.
    // A rate of 0 leaves the base at 0 instead of dividing by it; the ICMS below follows the same
    // rule.
    if (dec(ad, "IA_VLRIPI") > Decimal()) {
        ipi = porValor("IA_VLRIPI");
        if (alqIpi > Decimal())
            baseIpi = (ipi * cem).divided(alqIpi, kCasas);
    }
    if (dec(ad, "IA_VLRICMS") > Decimal()) {
        icms = porValor("IA_VLRICMS");
        if (alqIcms > Decimal())
            baseIcms = (icms * cem).divided(alqIcms, kCasas);
    }
    setD("IT_VLRII", ii);
    setD("IT_VLRIPI", ipi);
    setD("IT_VLRBASEIPI", baseIpi);
    setD("IT_VLRICMS", icms);
    setD("IT_VLRBASEICMS", baseIcms);
    setD("IT_VLRADICIONAL", porValor("IA_VLRADICIONAL"));
    setD("IT_VLRFRETE", porValor("IA_VLRFRETE"));
    setD("IT_VLRSEGURO", porValor("IA_VLRSEGURO"));
    const Decimal pis = porValor("IA_VLRPIS");
    const Decimal cofins = porValor("IA_VLRCOFINS");
    setD("IT_VLRPIS", pis);
    setD("IT_VLRCOFINS", cofins);
    // These two are spread by value over the whole process's FOB amount, unlike the equal split
    // per item that outrasPorItem makes for IT_VLROUTRASDESP. A FOB amount of 0 gives 0 for both.
    setD("IT_VLRCAPATASIA", proporcao(totalItem, p.capatazia, p.fob));
    setD("IT_VLRSISCOMEX", proporcao(totalItem, p.siscomex, p.fob));
    setD("IT_VLROUTRASDESP", outras);

    // Both columns start at 0 and at most one gets the subtotal, depending on the addition's IPI
    // situation; a code other than the two tested leaves both at 0.
    setD("IT_VLROUTRASIPI", Decimal());
    setD("IT_VLRISENTASIPI", Decimal());
    if (txt(ad, "IA_RTIPI") == QLatin1String("002"))
        setD("IT_VLRISENTASIPI", subtotal);
    else if (txt(ad, "IA_RTIPI") == QLatin1String("003"))
        setD("IT_VLROUTRASIPI", subtotal);
    set("IT_ESTOQUE", QStringLiteral("N"));  // the goods enter through the incoming side

    // Worked back from the tax like the IPI base; it needs both the amount and the rate above 0.
    setD("IT_BASEPIS",
         pis > Decimal() && alqPis > Decimal() ? (pis * cem).divided(alqPis, kCasas) : Decimal());
    setD("IT_BASECOFINS",
         cofins > Decimal() && alqCofins > Decimal() ? (cofins * cem).divided(alqCofins, kCasas) : Decimal());
    set("RTP_CODIGO_PIS", txt(ad, "IA_RTP_PIS"));
    set("RTP_CODIGO_COFINS", txt(ad, "IA_RTP_COFINS"));
    set("IT_ADICAONUMERO", ad.field(QStringLiteral("IA_NUMERO")).value());
    set("IT_ADICAOITEM", ai.field(QStringLiteral("IT_NUMERO")).value());
    set("IT_IPREGISTRO", ai.field(QStringLiteral("IP_REGISTRO")).value());
    it.post();

    tot.pesoBruto += ai.field(QStringLiteral("IP_PESOBRUTO1")).asDouble();
    tot.pesoLiquido += ai.field(QStringLiteral("IP_PESOLIQ1")).asDouble();
    tot.quantidade += ai.field(QStringLiteral("IP_QUANTIDADE1")).asDouble();
    // The IPI base adds up the subtotals stored in the process, while the next line adds up the
    // ones repriced above; they differ when the duty went into the price.
    tot.baseIpi += dec(ai, "IT_VLRSUBTOTAL");
    tot.subtotal += subtotal;
}

// Other expenses per item of an addition of K items: its taxes that enter as
// expenses, plus its share of the customs fee and handling charge.
Decimal outrasPorItem(const db::DataSet& ad, const Processo& p, int k, bool comTaxas)
{
    // PIS and COFINS always count as expenses, the ICMS unless its flag is N, the duty unless its
    // flag is S. The header applies the same tests to its own sums, so a change here has to be
    // made there too.
    Decimal s = dec(ad, "IA_VLRPIS") + dec(ad, "IA_VLRCOFINS");
    if (txt(ad, "IA_CALC_ICMS_VALOR") != QLatin1String("N"))
        s += dec(ad, "IA_VLRICMS");
    if (txt(ad, "IA_CALC_II_VALOR") != QLatin1String("S"))
        s += dec(ad, "IA_VLRII");
    const Decimal taxas = comTaxas ? p.siscomex + p.capatazia : Decimal();
    if (k <= 0)
        return s;
    // Split equally, not by value. Taxes of 300 in an addition of 3 items give 100 each; fees of
    // 600 in a process of 2 additions add 600 / (2 * 3) = 100, so each item carries 200.
    Decimal e = s.divided(Decimal(k), kCasas);
    if (taxas > Decimal() && p.adicoes > 0)
        e += taxas.divided(Decimal(qint64(p.adicoes) * k), kCasas);
    return e;
}

// Changes the current row of the data set, so the caller must already stand on the right one.
void marcarStatus(db::DataSet& ds, const char* campo, const QVariant& status)
{
    ds.edit();
    ds.setValue(QLatin1String(campo), status);
    ds.post();
}

}  // namespace

int ImportarProcessoImportacao(TdmNotaSaida& dm, const QString& ipRegistro, FaturamentoImportacao& andamento)
{
    db::DataSet& h = dm.QuNfSaida;
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& t = f.tela;
    if (h.state() != db::DataSet::State::Insert || !dm.cdsNfItens.isEmpty() || ipRegistro.trimmed().isEmpty())
        return 1;
    const int ip = codigoDigitado(ipRegistro);
    t.tipoParceiro = 1;  // the supplier
    Processo p;
    p.linha = primeiraLinha(
        QStringLiteral("select * from PROCESSOIMPORTACAO where CECODEMP = :e and IP_REGISTRO = :ip"),
        {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP}, {QStringLiteral("ip"), ip}});
    if (p.linha.isEmpty())
        return 1;
    p.configuracao = linhaConfiguracao(configuracaoEmpresa().CECODEMP);
    // Taken after the checks, so a refused call does not use up the first invoice. Only that one
    // carries the customs fee and the handling charge; repeating them would charge the process
    // again with each invoice.
    const bool primeira = andamento.notas == 0;
    ++andamento.notas;
    p.siscomex = dec(p.linha, "IP_VLRSISCOMEX");
    p.capatazia = dec(p.linha, "IP_VLRCAPATASIA");
    p.fob = dec(p.linha, "IP_VLRFOB");

    const QVariantMap fo = primeiraLinha(
        QStringLiteral(
            "select FO_REDUZIDO, FO_RAZAO, FO_EST, CFCODIGO from VW_PESQFORNECEDORES where CFCODIGO = :f"),
        {{QStringLiteral("f"), inteiroDe(p.linha, "FO_REGISTRO")}});
    h.setValue(QStringLiteral("NF_TIPO_CLI_FOR"), QStringLiteral("F"));
    if (!fo.isEmpty()) {
        t.codigoParceiro = textoDe(fo, "FO_REDUZIDO");
        t.nomeParceiro = textoDe(fo, "FO_RAZAO");
        t.ufParceiro = textoDe(fo, "FO_EST");
        f.ufParceiro = t.ufParceiro;
        h.setValue(QStringLiteral("CFCODIGO"), inteiroDe(fo, "CFCODIGO"));
    }
    // The process's OD_REGISTRO is looked up in OPENTRADA, the incoming operations, and that same
    // key goes into the header's OD_REGISTRO. On an import invoice the column therefore does not
    // point to OPSAIDA.
    const QVariantMap oe =
        primeiraLinha(QStringLiteral("select OE_CODIGO, OE_DESCRICAO, DV_REGISTRO, NO_REGISTRO from "
                                     "OPENTRADA where OE_REGISTRO = :o"),
                      {{QStringLiteral("o"), inteiroDe(p.linha, "OD_REGISTRO")}});
    if (!oe.isEmpty()) {
        t.codigoOperacao = textoDe(oe, "OE_CODIGO");
        // The header keeps the operation shown, as the operation edit's exit would.
        h.setValue(QStringLiteral("OD_REGISTRO"), inteiroDe(p.linha, "OD_REGISTRO"));
        t.descricaoOperacao = textoDe(oe, "OE_DESCRICAO");
        // An operation without a usable DV_REGISTRO falls back to 1, and the items copy the value
        // from the header.
        h.setValue(QStringLiteral("DV_REGISTRO"),
                   inteiroDe(oe, "DV_REGISTRO") > 0 ? inteiroDe(oe, "DV_REGISTRO") : 1);
        if (inteiroDe(oe, "NO_REGISTRO") > 0) {
            const QVariantMap n = primeiraLinha(
                QStringLiteral(
                    "select NO_REGISTRO, NO_CODIGO, NO_DESCRICAO from NATUREZAOPE where NO_REGISTRO = :n"),
                {{QStringLiteral("n"), inteiroDe(oe, "NO_REGISTRO")}});
            if (!n.isEmpty()) {
                t.codigoNatureza = textoDe(n, "NO_CODIGO");
                t.descricaoNatureza = textoDe(n, "NO_DESCRICAO");
                h.setValue(QStringLiteral("NO_REGISTRO"), inteiroDe(n, "NO_REGISTRO"));
            }
        }
    }

    h.setValue(QStringLiteral("NF_TIPO"), QStringLiteral("I"));
    h.setValue(QStringLiteral("NF_TRANSPORTE"), textoDe(p.linha, "IP_TRANSPORTE"));
    h.setValue(QStringLiteral("NF_VLRSEGURO"), dec(p.linha, "IP_VLRSEGURO"));
    h.setValue(QStringLiteral("NF_VLRFRETE"), dec(p.linha, "IP_VLRFRETE"));
    h.setValue(QStringLiteral("NF_ALQDESCONTO"), Decimal());
    h.setValue(QStringLiteral("NF_VLRDESCNOTA"), Decimal());
    h.setValue(QStringLiteral("PV_REGISTRO"), ip);
    h.setValue(QStringLiteral("NF_NUMEROPEDIDO"), textoDe(p.linha, "IP_NUMERO"));

    db::DataSet& ad = dm.importacao.cdsConsultaImportacao_Ad;
    Totais tot;
    int numero = 1;
    bool deixada = false;
    p.adicoes = ad.recordCount();
    QString calcIcms, calcIi;
    for (ad.first(); !ad.eof(); ad.next()) {
        const QString marca = ad.field(QStringLiteral("X")).asString();
        // A blank mark means the addition was left for later, which keeps the process at status A
        // below. Any other mark that is not X is skipped without that effect.
        if (marca.trimmed() != QLatin1String("X")) {
            if (marca.trimmed().isEmpty())
                deixada = true;
            continue;
        }
        const int ia = int(ad.field(QStringLiteral("IA_REGISTRO")).asInteger());
        // Count and total of the whole addition, whatever was billed before: the first divides the
        // expenses per item, the second is the denominator of the shares by value.
        const QVariantMap soma =
            primeiraLinha(QStringLiteral("select count(*) as QTDITENS, sum(IT_VLRTOTAL) as TOTAL "
                                         "from PROCESSOIMPORTACAO_ADICOES_IT where IP_REGISTRO = "
                                         ":ip and IA_REGISTRO = :ia"),
                          {{QStringLiteral("ip"), ip}, {QStringLiteral("ia"), ia}});
        const int k = inteiroDe(soma, "QTDITENS");
        const Decimal totalAdicao = dec(soma, "TOTAL");
        dm.TipoTributacaoItem = dm.TipoTributacao(txt(ad, "IA_RTICMS"));
        const Decimal outras = outrasPorItem(ad, p, k, primeira);
        // Both flags outlive the loop: the header's expenses and total below follow those of the
        // last marked addition.
        calcIcms = txt(ad, "IA_CALC_ICMS_VALOR");
        calcIi = txt(ad, "IA_CALC_II_VALOR");

        // The order is fixed down to the key because items already billed are recognised by
        // position alone; another order on the next invoice would bill some items twice and miss
        // others.
        db::DataSet ai(
            QStringLiteral("select * from PROCESSOIMPORTACAO_ADICOES_IT where IP_REGISTRO = :ip and "
                           "IA_REGISTRO = :ia order by IT_NUMERO, IT_REGISTRO"));
        ai.setParam(QStringLiteral("ip"), ip);
        ai.setParam(QStringLiteral("ia"), ia);
        ai.open();
        // Gives 0 for an addition that no invoice of this run has reached.
        const int jaFaturados = andamento.itensFaturados.value(ia);
        int posicao = 0;
        int faturadosAgora = 0;
        Decimal totalFaturado;
        for (ai.first(); !ai.eof(); ai.next(), ++posicao) {
            if (posicao < jaFaturados)
                continue;  // billed by an earlier invoice of this process
            // numero runs on across the additions, so the limit holds for the invoice as a whole.
            // With 10 per invoice and additions of 8 and 5 items, the first invoice takes 8 and 2;
            // the next skips the first addition and the two billed positions of the second, and
            // takes the last 3.
            if (andamento.limitar && andamento.itensPorNota > 0 && numero > andamento.itensPorNota)
                break;
            naturezaDoItem(dm, int(ai.field(QStringLiteral("NO_REGISTRO")).asInteger()));
            incluirItem(dm, ad, ai, p, totalAdicao, outras, numero, k, tot);
            totalFaturado += dec(ai, "IT_VLRTOTAL");
            ++numero;
            ++faturadosAgora;
        }
        // An addition without items is billed, whole, by the first invoice.
        const bool semItens = k == 0 && primeira;
        // Nothing of this addition went into the invoice, because it was billed before or the
        // limit was already reached, so its taxes must not be added either.
        if (faturadosAgora == 0 && !semItens)
            continue;
        andamento.itensFaturados[ia] = jaFaturados + faturadosAgora;
        const bool completa = jaFaturados + faturadosAgora >= k;
        // A whole addition brings its own values; a slice its items' share.
        auto parte = [&](const char* campo) {
            // An addition billed in one go takes its stored amounts, free of the spread's
            // rounding. A slice of 400 out of 1000 takes 200 of an ICMS of 500, and the slice of
            // 600 that ends the addition takes 300.
            return jaFaturados == 0 && completa ? dec(ad, campo)
                                                : proporcao(dec(ad, campo), totalFaturado, totalAdicao);
        };
        tot.ii += parte("IA_VLRII");
        tot.ipi += parte("IA_VLRIPI");
        tot.icms += parte("IA_VLRICMS");
        tot.pis += parte("IA_VLRPIS");
        tot.cofins += parte("IA_VLRCOFINS");
        tot.baseIcms += parte("IA_VLRBASEICMS");
        // Marked only once the last item is billed; an addition cut by the limit keeps its status
        // until a later invoice finishes it.
        if (completa)
            marcarStatus(ad, "IA_STATUS", QStringLiteral("B"));
    }
    db::DataSet& proc = dm.importacao.cdsConsultaImportacao;
    if (proc.isOpen() && proc.locate(QStringLiteral("IP_REGISTRO"), ip))
        marcarStatus(proc, "IP_STATUS", deixada ? QStringLiteral("A") : QStringLiteral("B"));

    const Decimal taxas = primeira ? p.siscomex + p.capatazia : Decimal();
    Decimal outras = tot.pis + tot.cofins + taxas;
    if (calcIcms != QLatin1String("N"))
        outras += tot.icms;
    if (calcIi != QLatin1String("S"))
        outras += tot.ii;
    Decimal total = valor(h, "NF_VLRSEGURO") + tot.subtotal + tot.ipi + valor(h, "NF_VLRFRETE") + outras;
    // With the flag at S the ICMS is already inside outras, with N it is not and comes in here, so
    // in both cases it enters the total once.
    if (calcIcms != QLatin1String("S"))
        total += tot.icms;
    auto setH = [&h](const char* campo, const QVariant& v) { h.setValue(QLatin1String(campo), v); };
    auto setHD = [&h](const char* campo, const Decimal& v) { h.setValue(QLatin1String(campo), v); };
    setHD("NF_VLROUTRASDESP", outras);
    setHD("NF_VLRTOTALNF", total);
    setHD("NF_VLRBASEICMS", tot.baseIcms);
    setHD("NF_VLRBASEICMS_CALC", tot.baseIcms);
    setHD("NF_VLRII", tot.ii);
    setHD("NF_VLRIPI", tot.ipi);
    setHD("NF_VLRICMS", tot.icms);
    setHD("NF_VLRICMS_CALC", tot.icms);
    setHD("NF_VLRPIS", tot.pis);
    setHD("NF_VLRCOFINS", tot.cofins);
    setHD("NF_VLRSISCOMEX", primeira ? p.siscomex : Decimal());
    setH("NF_MARCA1", textoDe(p.linha, "IP_MARCA1"));
    setH("NF_ESPESIE1", textoDe(p.linha, "IP_ESPECIE1"));
    setH("NF_NUMERO1", textoDe(p.linha, "IP_NUMERO1"));
    setHD("NF_VLRBASEIPI", tot.baseIpi);
    setHD("NF_VLRSUBITEM", tot.subtotal);
    setH("NF_PESOBRUTO1", tot.pesoBruto);
    setH("NF_PESOLIQ1", tot.pesoLiquido);
    setH("NF_QUANTIDADE1", tot.quantidade);
    // The total above already holds the freight, the insurance and the other expenses, and these
    // flags say so for all three.
    for (const char* campo : {"NF_SOMAFRETE", "NF_SOMASEGURO", "NF_SOMAOUTRAS"})
        setH(campo, QStringLiteral("S"));
    f.ItensImportacao = true;
    CalcularVolumesPesos(dm);
    return p.adicoes;
}

int TotalItensImportacao(int ipRegistro)
{
    // Counts the items of all the process's additions, without regard to which ones are marked.
    return inteiroDe(
        primeiraLinha(QStringLiteral("select count(*) as TOTITENS from PROCESSOIMPORTACAO_ADICOES_IT "
                                     "where IP_REGISTRO = :ip"),
                      {{QStringLiteral("ip"), ipRegistro}}),
        "TOTITENS");
}

FaturamentoImportacao LimiteItensImportacao(const QString& empresa)
{
    const QVariantMap c = linhaConfiguracao(empresa);
    // Only the limits are filled in; the same object then goes from invoice to invoice and gathers
    // the progress.
    FaturamentoImportacao l;
    l.itensPorNota = inteiroDe(c, "CO_NFSAIDAITENS");
    l.limitar = textoDe(c, "CO_NFSAIDAITENS_LIMITE") == QLatin1String("S");
    return l;
}

int NotasDaImportacao(int totalItens, const FaturamentoImportacao& limite)
{
    // A limit of 0 items would make no invoice at all: one invoice takes them.
    if (!limite.limitar || limite.itensPorNota <= 0 || totalItens <= 0)
        return 1;
    // Rounds up: 25 items at 10 per invoice give 34 / 10 = 3 invoices, and 20 items give 29 / 10 =
    // 2.
    return (totalItens + limite.itensPorNota - 1) / limite.itensPorNota;
}

int FaturarProcessoImportacao(TdmNotaSaida& dm, int ipRegistro, const PassosFaturamento& passos)
{
    FaturamentoImportacao andamento = LimiteItensImportacao(configuracaoEmpresa().CECODEMP);
    const int notas = NotasDaImportacao(TotalItensImportacao(ipRegistro), andamento);
    int feitas = 0;
    try {
        for (int n = 1; n <= notas; ++n) {
            // This step has to leave the header being inserted and without goods items, or the
            // import below returns without filling anything.
            if (!passos.incluir())
                break;
            ImportarProcessoImportacao(dm, QString::number(ipRegistro), andamento);
            ++feitas;
            // The last invoice is not saved here but left open on the form. A save that stops ends
            // the run, because the next invoice would need the form; the stopped one still counts
            // in feitas.
            if (n < notas && !passos.gravar())
                break;
        }
    } catch (const std::exception&) {
        // The first failure ends the billing; what was filled stays on screen.
    }
    return feitas;
}

int AtivarFaturamentoImportacao(TdmNotaSaida& dm, const PassosFaturamento& passos)
{
    PedidoFaturamentoImportacao& pedido = dm.importacao.pedido;
    if (!pedido.notaSolicitada)
        return 0;
    // Taken back before the work starts, so that activating the window again does not bill the
    // same request twice.
    pedido.notaSolicitada = false;
    dm.formulario.ItensImportacao = true;
    if (pedido.novasNotas)
        return FaturarProcessoImportacao(dm, pedido.ipRegistro, passos);
    // No new invoices were asked for, so the existing one is opened. The number alone could match
    // another series or a sales invoice, hence the process and the type in the search.
    const QVariantMap nota = primeiraLinha(
        QStringLiteral("select NF_REGISTRO from NOTASAIDA where NF_NUMERO = :numero "
                       "and PV_REGISTRO = :ip and NF_TIPO = 'I'"),
        {{QStringLiteral("numero"), pedido.numeroNota}, {QStringLiteral("ip"), pedido.ipRegistro}});
    if (nota.isEmpty())
        return 0;
    dm.LocalizarRegistro(inteiroDe(nota, "NF_REGISTRO"));
    return 1;
}

// Needs the invoice's number in the header and the additions data set still as the import marked
// it, since both the process and the finished additions are read from there.
void GravarStatusImportacao(TdmNotaSaida& dm)
{
    db::DataSet& h = dm.QuNfSaida;
    const int ip = int(h.field(QStringLiteral("PV_REGISTRO")).asInteger());
    const int numero = int(h.field(QStringLiteral("NF_NUMERO")).asInteger());
    db::DataSet& ad = dm.importacao.cdsConsultaImportacao_Ad;
    if (ad.isOpen())
        for (ad.first(); !ad.eof(); ad.next()) {
            // Takes the marked additions that are fully billed and have no invoice number yet. One
            // finished by an earlier invoice keeps that invoice's number.
            if (txt(ad, "X") != QLatin1String("X") || txt(ad, "IA_STATUS") != QLatin1String("B") ||
                ad.field(QStringLiteral("NF_NUMERO")).asInteger() > 0)
                continue;
            executarComando(
                QStringLiteral("update PROCESSOIMPORTACAO_ADICOES set IA_STATUS = 'B', NF_NUMERO = "
                               ":numero where IA_REGISTRO = :ia and IP_REGISTRO = :ip"),
                {{QStringLiteral("numero"), numero},
                 {QStringLiteral("ia"), ad.field(QStringLiteral("IA_REGISTRO")).asInteger()},
                 {QStringLiteral("ip"), ip}});
            // Repeated in the data set so that the next invoice's call finds the number and passes
            // this addition over.
            marcarStatus(ad, "NF_NUMERO", numero);
        }
    db::DataSet& proc = dm.importacao.cdsConsultaImportacao;
    // Writes the status the import worked out for the process; when the data set is closed or
    // stands without this process, the table keeps its own.
    if (proc.isOpen() && proc.locate(QStringLiteral("IP_REGISTRO"), ip))
        executarComando(
            QStringLiteral("update PROCESSOIMPORTACAO set IP_STATUS = :s where IP_REGISTRO = :ip"),
            {{QStringLiteral("s"), txt(proc, "IP_STATUS")}, {QStringLiteral("ip"), ip}});
}

}  // namespace kv::invoicing
