/*
 * Turns the current item of a sales order into a new item of the open invoice. Item numbers decide
 * the path: services are copied almost as the order holds them, while products first have their
 * tax situations and rates settled from a chain of sources and then their values worked out from
 * the order's amounts. Each path appends a row, fills it and posts it, and later steps for a
 * product read back columns written earlier. The invoice data module is the shared state: it
 * supplies the order item and the operation's settings, and it receives header marks and the
 * item's tax type.
 */
#include "invoicing/ItemPedidoNota.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/RecalculoItens.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/VolumesPesos.h"
#include "tax/TaxRounding.h"

namespace kv::invoicing {

namespace {

// Doubles as the yes mark of flag columns and as the item type of a service, so a change here
// reaches both.
const QString S = QStringLiteral("S");

// Used for rates as well as for money, so the rates rounded here reach the item with two decimals.
Decimal cents(const Decimal& v)
{
    return Arredondar(v, 2, 0);
}

// The row of ICMSTRIB of a situation; the code is read as a number and
// written with three digits, so "60" and "060" name the same situation.
struct SituacaoIcms {
    bool existe = false;
    // Stays 0 when the situation is not found. Type 2 makes importarProduto clear the item's ICMS
    // and ST.
    int tipo = 0;
    QString substituicao;
};

// A code that is blank or not a number gives an empty result without a query; callers then see
// type 0 and no substitution.
SituacaoIcms situacaoIcms(const QString& codigo)
{
    bool numero = false;
    const int n = codigo.trimmed().toInt(&numero);
    if (!numero)
        return {};
    const QVariantMap l = primeiraLinha(
        QStringLiteral("select RTC_TIPO, SUBSTITUICAO from ICMSTRIB where RTC_CODIGO = :codigo"),
        {{QStringLiteral("codigo"), StrZero(n, 3)}});
    if (l.isEmpty())
        return {};
    // The values fill the struct in the order its members are declared, so reordering the members
    // breaks this line.
    return {true, inteiroDe(l, "RTC_TIPO"), textoDe(l, "SUBSTITUICAO")};
}

// The values one order item's taxes are worked out into, in the order of
// their sources.
struct Determinacao {
    QString cstIcms;
    QString cstIpi;
    Decimal aliquotaIpi;
    Decimal reducaoIcms;
    // Taken from the order, the state rules, the product, the class or the state's internal rate,
    // then replaced outright for companies with CO_EPPME on.
    Decimal aliquotaSt;
    Decimal margemSt;
    // Code and rate travel as a pair: both come from the product or both from the fiscal class.
    QString codigoPis;
    QString codigoCofins;
    Decimal aliquotaPis;
    Decimal aliquotaCofins;
    // A percentage taken off the subtotal to get the PIS and COFINS base; the fiscal class is its
    // one source.
    Decimal reducaoPisCofins;
    // May still be empty after all sources; the item then gets 999.
    QString enquadramentoIpi;
    QString cest;
    // Follows from cstIcms through ICMSTRIB, so it can be set only once that code is final.
    bool substituicao = false;
    Decimal aliquotaIcms;
};

// Settles situations and rates for the current order item without writing to the item. Sources are
// asked in turn and mostly fill what is still blank, with one exception: the product's own ST
// rate, reduction and margin replace those of the state rules. With no ST rate on the order, 12 in
// the state rule and 18 on the product, the result is 18; with 0 on the product it stays 12; a 17
// on the order beats both.
Determinacao determinar(TdmNotaSaida& dm)
{
    const db::DataSet& pd = dm.cdsPDTodosItens;
    const NotaSaidaFormState& f = dm.formulario;
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    const QString classe = textoCampo(pd, "PR_CLASSFISCAL");
    Determinacao d;
    d.cstIcms = textoCampo(pd, "IT_RTICMS");
    d.aliquotaIpi = valor(pd, "IT_ALQIPI");
    d.reducaoIcms = valor(pd, "IT_REDUCAOICMS");
    d.aliquotaSt = valor(pd, "PR_ALQICMSSUB");
    d.margemSt = valor(pd, "PR_ALQMARGEM");

    // The operation.
    if (d.cstIcms.isEmpty() && !f.CstIcmsOperacao.trimmed().isEmpty())
        d.cstIcms = f.CstIcmsOperacao.trimmed();
    // The order row is not asked for an IPI situation, so the operation is the first source and
    // the fiscal class the second.
    if (!f.CstIpiOperacao.trimmed().isEmpty())
        d.cstIpi = f.CstIpiOperacao.trimmed();

    // The fiscal class's rules for the client's state.
    const QVariantMap uf = primeiraLinha(
        QStringLiteral("select CF_SAI_ALIQUOTA_ICMS, CF_SAI_IVA_ST, CF_SAI_REDUCAO_BASE from "
                       "CLASSIFICACAO_FISCAL_UF where CF_CODIGO = :classe and UF_DESTINO = :uf"),
        {{QStringLiteral("classe"), classe}, {QStringLiteral("uf"), f.ufParceiro.trimmed()}});
    // These rules come before the product but rank below it: they fill blanks here and may be
    // replaced in the next step.
    if (!uf.isEmpty()) {
        if (d.aliquotaSt.isZero())
            d.aliquotaSt = decimalDe(uf.value(QStringLiteral("CF_SAI_ALIQUOTA_ICMS")));
        if (d.margemSt.isZero())
            d.margemSt = decimalDe(uf.value(QStringLiteral("CF_SAI_IVA_ST")));
        if (d.reducaoIcms.sign() <= 0)
            d.reducaoIcms = decimalDe(uf.value(QStringLiteral("CF_SAI_REDUCAO_BASE")));
    }

    // The product in the register the company uses.
    const QVariantMap pr = primeiraLinha(
        QStringLiteral(
            "select PR_ALQICMSSUB, PR_REDUCAOICMS, PR_ALQMARGEM, RTP_SAI_CODIGO_PIS, "
            "RTP_SAI_CODIGO_COFINS, PR_ALQPISPASEP, PR_ALQCOFINS, PR_SAI_ENQUADRAMENTOIPI, PR_SAI_CEST "
            "from PRODUTOS where PR_REGISTRO = :produto and CECODEMP = :empresa"),
        {{QStringLiteral("produto"), pd.field(QStringLiteral("PR_REGISTRO")).asInteger()},
         {QStringLiteral("empresa"), EmpresaDoRegistro(EmpresaProdutos(c.CECODEMP))}});
    // A product absent from that register changes nothing, and the fiscal class then supplies the
    // PIS and COFINS codes and rates.
    if (!pr.isEmpty()) {
        const Decimal st = decimalDe(pr.value(QStringLiteral("PR_ALQICMSSUB")));
        const Decimal reducao = decimalDe(pr.value(QStringLiteral("PR_REDUCAOICMS")));
        const Decimal margem = decimalDe(pr.value(QStringLiteral("PR_ALQMARGEM")));
        // The test looks at the order's own value, not at d.aliquotaSt, which the state rule may
        // already have filled. Testing d here would let the state rule win over the product.
        if (st.sign() > 0 && valor(pd, "PR_ALQICMSSUB").isZero())
            d.aliquotaSt = st;
        if (reducao.sign() > 0 && valor(pd, "IT_REDUCAOICMS").isZero())
            d.reducaoIcms = reducao;
        if (margem.sign() > 0 && valor(pd, "PR_ALQMARGEM").isZero())
            d.margemSt = margem;
        d.codigoPis = textoDe(pr, "RTP_SAI_CODIGO_PIS");
        d.codigoCofins = textoDe(pr, "RTP_SAI_CODIGO_COFINS");
        d.aliquotaPis = decimalDe(pr.value(QStringLiteral("PR_ALQPISPASEP")));
        d.aliquotaCofins = decimalDe(pr.value(QStringLiteral("PR_ALQCOFINS")));
        d.enquadramentoIpi = textoDe(pr, "PR_SAI_ENQUADRAMENTOIPI");
        d.cest = textoDe(pr, "PR_SAI_CEST");
    }

    // The fiscal class.
    const QVariantMap cf = primeiraLinha(
        QStringLiteral(
            "select CF_SAI_PIS_PERC, CF_SAI_COFINS_PERC, RTP_SAI_CODIGO_PIS, RTP_SAI_CODIGO_COFINS, "
            "CF_ALQ_REDUCAO_PISCOFINS, CF_SAI_RTC_CODIGO, CF_SAI_RTI_CODIGO, CF_SAI_ENQUADRAMENTOIPI, "
            "CF_SAI_CEST, CF_SAI_ALIQUOTA_IPI, CF_SAI_REDUCAO_BASE, CF_SAI_IVA_ST "
            "from CLASSIFICACAO_FISCAL where CF_CODIGO = :classe"),
        {{QStringLiteral("classe"), classe}});
    if (!cf.isEmpty()) {
        // The rates must be taken before the codes below. Once the class's code is copied the code
        // is no longer empty, and the rate would stay at zero. A product with a code but a zero
        // rate keeps its zero, since the test is on the code.
        if (d.codigoPis.isEmpty())
            d.aliquotaPis = decimalDe(cf.value(QStringLiteral("CF_SAI_PIS_PERC")));
        if (d.codigoCofins.isEmpty())
            d.aliquotaCofins = decimalDe(cf.value(QStringLiteral("CF_SAI_COFINS_PERC")));
        if (d.codigoPis.isEmpty())
            d.codigoPis = textoDe(cf, "RTP_SAI_CODIGO_PIS");
        if (d.codigoCofins.isEmpty())
            d.codigoCofins = textoDe(cf, "RTP_SAI_CODIGO_COFINS");
        d.reducaoPisCofins = decimalDe(cf.value(QStringLiteral("CF_ALQ_REDUCAO_PISCOFINS")));
        if (d.cstIcms.isEmpty())
            d.cstIcms = textoDe(cf, "CF_SAI_RTC_CODIGO");
        if (d.cstIpi.isEmpty())
            d.cstIpi = textoDe(cf, "CF_SAI_RTI_CODIGO");
        if (d.enquadramentoIpi.isEmpty())
            d.enquadramentoIpi = textoDe(cf, "CF_SAI_ENQUADRAMENTOIPI");
        if (d.cest.isEmpty())
            d.cest = textoDe(cf, "CF_SAI_CEST");
        if (d.aliquotaIpi.isZero())
            d.aliquotaIpi = decimalDe(cf.value(QStringLiteral("CF_SAI_ALIQUOTA_IPI")));
        if (d.reducaoIcms.isZero())
            d.reducaoIcms = decimalDe(cf.value(QStringLiteral("CF_SAI_REDUCAO_BASE")));
        if (d.margemSt.isZero())
            d.margemSt = decimalDe(cf.value(QStringLiteral("CF_SAI_IVA_ST")));
    }

    // Without any ST rate, the destination state's internal rate.
    if (d.aliquotaSt.isZero())
        d.aliquotaSt = AliquotaICMS(f.ufParceiro.trimmed(), f.ufParceiro.trimmed());
    // Needs the final ICMS situation, which the fiscal class may have supplied just above.
    d.substituicao = situacaoIcms(d.cstIcms).substituicao == S;
    // Comes after every other source because it overrides them all, even a rate set on the order.
    if (c.flag(QStringLiteral("CO_EPPME")))
        d.aliquotaSt = f.aliquotaIcmsSimples;
    // Works from the data module alone, so none of the values gathered in d influence it.
    d.aliquotaIcms = PegarAliquotaICMS(dm);
    return d;
}

// The operation's nature for the client's state and the substitution:
// NO_REGISTRO within the company's state, NO_REGISTRO1 outside it, and
// NO_REGISTRO2 and NO_REGISTRO3 with substitution.
QVariant naturezaDoItem(const NotaSaidaFormState& f, bool substituicao)
{
    const bool mesmoEstado = f.ufParceiro.trimmed() == configuracaoEmpresa().EM_ESTADO.trimmed();
    // An item with substitution for a client in the company's own state takes index 2; the same
    // item sold to another state takes index 3.
    const int i = mesmoEstado ? (substituicao ? 2 : 0) : (substituicao ? 3 : 1);
    const QString natureza = f.NaturezasOperacao[size_t(i)].trimmed();
    // A blank nature gives a null value, so the item is left without a nature instead of pointing
    // at record 0.
    return natureza.isEmpty() ? QVariant() : QVariant(codigoDigitado(natureza));
}

// The quantity an item takes: with several units of measure on, the item is
// entered in its own unit (operation 1), so the order's quantity is its
// quantity there too.
void gravarQuantidade(db::DataSet& it, const db::DataSet& pd)
{
    if (configuracaoEmpresa().flag(QStringLiteral("CO_UNDMEDMULTIPLA")))
        it.setValue(QStringLiteral("IT_OPERACAO"), 1);
    it.setValue(QStringLiteral("IT_QUANTIDADE"), pd.field(QStringLiteral("IT_QUANTIDADE")).asDouble());
}

// A null on the order is skipped, so the new row keeps whatever the append gave that column.
void copiarTexto(db::DataSet& it, const db::DataSet& pd, const char* campo)
{
    const QVariant v = pd.field(QLatin1String(campo)).value();
    if (!v.isNull())
        it.setValue(QLatin1String(campo), v);
}

// Unlike copiarTexto this always writes, passing the amount through valor so the item receives a
// Decimal.
void copiarValor(db::DataSet& it, const db::DataSet& pd, const char* campo)
{
    it.setValue(QLatin1String(campo), valor(pd, campo));
}

// PR_PESO of the product whose sales code column holds the item's code.
double pesoPorCodigo(const QString& codigo)
{
    // A column name cannot be bound as a query parameter, so it is put into the text of the query,
    // while the code and the company are bound.
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    // The column comes from the configuration's fixed list, never from input.
    ConfiguracaoEmpresa mapa;
    // The choice is resolved into a throwaway configuration object, which leaves the shared one
    // untouched.
    DefinirCodigoProdutoVendas(mapa,
                               c.codigos.value(QStringLiteral("CO_VENDASPRODUTO")).toString().trimmed());
    const QVariantMap l = primeiraLinha(
        QStringLiteral("select first 1 PR_PESO from PRODUTOS where %1 = :codigo and CECODEMP = :empresa")
            .arg(mapa.campoCodigoVendas),
        {{QStringLiteral("codigo"), codigo},
         {QStringLiteral("empresa"), EmpresaDoRegistro(EmpresaProdutos(c.CECODEMP))}});
    // When no product matches, the row is empty and the weight comes out as 0.
    return l.value(QStringLiteral("PR_PESO")).toDouble();
}

// Keeps the order's amounts instead of working them out again, and does not go through determinar.
// The order's freight, insurance and other expenses are not shared out to services.
void importarServico(TdmNotaSaida& dm)
{
    const db::DataSet& pd = dm.cdsPDTodosItens;
    db::DataSet& it = dm.cdsNfItensServ;
    // Starts the new item with blank previous values, so those of the item handled before do not
    // carry over.
    dm.valoresAnteriores = ValoresAnterioresItem{};
    it.append();
    it.setValue(QStringLiteral("NF_REGISTRO"), dm.registroNota());
    it.setValue(QStringLiteral("IT_NUMERO"), pd.field(QStringLiteral("IT_NUMERO")).asInteger());
    it.setValue(QStringLiteral("IT_ESTOQUE"), S);
    for (const char* campo : {"IT_PRODUTO", "IT_DESCRICAO", "IT_COMPL_DESCR", "IT_UNIDADE"})
        copiarTexto(it, pd, campo);
    gravarQuantidade(it, pd);
    for (const char* campo : {"IT_VLRUNITARIO", "IT_ALQDESCONTO", "IT_ALQCOMISSAO", "IT_VLRCOMISSAO",
                              "IT_VLRSUBTOTAL", "IT_VLRTOTAL", "IT_ALQICMS", "IT_VLRICMS"})
        copiarValor(it, pd, campo);
    // The item's own discount and its share of the order's discount become one amount: 10.00 and
    // 2.50 are stored as 12.50.
    it.setValue(QStringLiteral("IT_VLRDESCONTO"),
                valor(pd, "IT_VLRDESCONTO") + valor(pd, "IT_VLRDESCRATEIO"));
    // The order keeps a service's ISS in its IPI columns.
    it.setValue(QStringLiteral("IT_ALQISS"), valor(pd, "IT_ALQIPI"));
    it.setValue(QStringLiteral("IT_VLRISS"), valor(pd, "IT_VLRIPI"));
    it.setValue(QStringLiteral("IT_TIPOPRODUTO"), S);
    // The substitution is read from the order's own ICMS situation, the one source used for a
    // service.
    it.setValue(QStringLiteral("NO_REGISTRO"),
                naturezaDoItem(dm.formulario, situacaoIcms(textoCampo(pd, "IT_RTICMS")).substituicao == S));
    it.post();
}

// Fills one product item from start to post. The steps depend on each other: shared expenses go
// into the ICMS base, that base into the ICMS and the ST, and the final situation decides the
// nature and whether the ICMS columns are cleared.
void importarProduto(TdmNotaSaida& dm, const QVariantMap& pedido)
{
    const db::DataSet& pd = dm.cdsPDTodosItens;
    db::DataSet& h = dm.QuNfSaida;
    db::DataSet& it = dm.cdsNfItens;
    NotaSaidaFormState& f = dm.formulario;
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    // Settled before the new row is appended, so the lookups run with no half-filled item in the
    // dataset.
    const Determinacao d = determinar(dm);

    dm.CfopItem = f.tela.codigoNatureza.trimmed();
    dm.valoresAnteriores = ValoresAnterioresItem{};
    it.append();
    it.setValue(QStringLiteral("NF_REGISTRO"), dm.registroNota());
    it.setValue(QStringLiteral("PR_REGISTRO"), pd.field(QStringLiteral("PR_REGISTRO")).value());
    it.setValue(QStringLiteral("DV_REGISTRO"), h.field(QStringLiteral("DV_REGISTRO")).value());
    it.setValue(QStringLiteral("IT_NUMERO"), pd.field(QStringLiteral("IT_NUMERO")).asInteger());
    for (const char* campo :
         {"IT_ESTOQUE", "IT_PRODUTO", "IT_DESCRICAO", "IT_COMPL_DESCR", "IT_UNIDADE", "IT_RTICMSTIPO"})
        copiarTexto(it, pd, campo);
    // For type 2 the IPI belongs to the ICMS base and to the item total.
    const bool ipiNaBase = textoCampo(pd, "IT_RTICMSTIPO") == QLatin1String("2");

    // The order's insurance, freight and other expenses, each item by its
    // share of the order total.
    const Decimal totalPedido = decimalDe(pedido.value(QStringLiteral("PV_VLRTOTALNF")));
    // Ties an order amount to its item column and to the marks that say it is added. Other
    // expenses have no mark on the item, hence the null pointer.
    struct Rateio {
        const char* pedido;
        const char* item;
        const char* somaNota;
        const char* somaItem;
    };
    // Adds up the shares as rounded for the item, so the base and the total agree with the three
    // columns.
    Decimal acrescimos;
    for (const Rateio& r : {Rateio{"PV_VLRSEGURO", "IT_VLRSEGURO", "NF_SOMASEGURO", "IT_SOMASEGURO"},
                            Rateio{"PV_VLRFRETE", "IT_VLRFRETE", "NF_SOMAFRETE", "IT_SOMAFRETE"},
                            Rateio{"PV_VLROUTRASDESP", "IT_VLROUTRASDESP", "NF_SOMAOUTRAS", nullptr}}) {
        const Decimal doPedido = decimalDe(pedido.value(QLatin1String(r.pedido)));
        Decimal parte;
        if (doPedido.sign() > 0) {
            // The header mark is set as soon as the order has the expense, even if no share can be
            // worked out. It is not cleared here, so one item cannot undo what another set.
            h.setValue(QLatin1String(r.somaNota), S);
            if (r.somaItem)
                it.setValue(QLatin1String(r.somaItem), S);
            // An order without a total has nothing to share by.
            if (!totalPedido.isZero())
                parte = (valor(pd, "IT_VLRTOTAL") * doPedido).divided(totalPedido, 2);
        }
        // Written even when the order has no such expense, so the column holds zero.
        it.setValue(QLatin1String(r.item), parte);
        acrescimos += parte;
    }

    gravarQuantidade(it, pd);
    const double quantidade = it.field(QStringLiteral("IT_QUANTIDADE")).asDouble();
    // Needs the quantity written just above: 10 units of 0.5 weigh 5. A code without a product
    // gives a weight of 0.
    it.setValue(QStringLiteral("IT_PESO"), quantidade * pesoPorCodigo(textoCampo(pd, "IT_PRODUTO")));
    const bool porPeso = c.flag(QStringLiteral("CO_UNDMEDMULTIPLA")) &&
                         it.field(QStringLiteral("IT_OPERACAO")).asInteger() == 2;
    const double base = porPeso ? it.field(QStringLiteral("IT_PESO")).asDouble() : quantidade;
    const Decimal unitario = valor(pd, "IT_VLRUNITARIO");
    const Decimal bruto = unitario * Decimal::fromDouble(base);

    for (const char* campo : {"IT_VLRUNITARIO", "IT_ALQCOMISSAO", "IT_VLRCOMISSAO", "IT_VLRSUBTOTAL"})
        copiarValor(it, pd, campo);
    const Decimal subtotal = valor(pd, "IT_VLRSUBTOTAL");
    // Both discounts go into one column, and IT_VLRDESCRATEIO is not written on the item, since a
    // recomputation would subtract that share again.
    const Decimal desconto = valor(pd, "IT_VLRDESCONTO") + valor(pd, "IT_VLRDESCRATEIO");
    it.setValue(QStringLiteral("IT_VLRDESCONTO"), desconto);
    // A gross value of 0 (unit price 0) has no discount rate.
    it.setValue(QStringLiteral("IT_ALQDESCONTO"),
                bruto.isZero() ? Decimal() : (desconto * Decimal(100)).divided(bruto, 4));

    Decimal baseIcms;
    it.setValue(QStringLiteral("IT_ALQREDICMS"), Decimal());
    // Without an ICMS rate the base and the reduction stay at zero, and so does the ICMS worked
    // out from them.
    if (d.aliquotaIcms.sign() > 0) {
        it.setValue(QStringLiteral("IT_ALQREDICMS"), d.reducaoIcms);
        // The reduction is a percentage of the gross, before discounts. With gross 250, reduction
        // 10%, subtotal 237.50 and expenses 25, the base is 237.50 - 25 + 25 = 237.50, and ICMS at
        // 18% is 42.75.
        const Decimal reducao = tax::percentOf(
            Decimal::fromDouble(pd.field(QStringLiteral("IT_QUANTIDADE")).asDouble()) * unitario,
            d.reducaoIcms);
        baseIcms = (ipiNaBase ? valor(pd, "IT_VLRTOTAL") : subtotal) - reducao + acrescimos;
    }
    it.setValue(QStringLiteral("IT_VLRBASEICMS"), baseIcms);

    it.setValue(QStringLiteral("IT_RTICMS"), d.cstIcms);
    it.setValue(QStringLiteral("IT_RTIPI"), d.cstIpi);
    it.setValue(QStringLiteral("IT_ENQUADRAMENTOIPI"),
                d.enquadramentoIpi.isEmpty() ? QStringLiteral("999") : d.enquadramentoIpi);
    it.setValue(QStringLiteral("IT_CEST"), d.cest);
    it.setValue(QStringLiteral("IT_ALQIPI"), cents(d.aliquotaIpi));
    it.setValue(QStringLiteral("IT_ALQICMS"), cents(d.aliquotaIcms));
    // Taken on the subtotal, so the shared expenses carry no IPI.
    const Decimal ipi = cents(tax::percentOf(subtotal, d.aliquotaIpi));
    const Decimal icms = cents(tax::percentOf(baseIcms, d.aliquotaIcms));
    it.setValue(QStringLiteral("IT_VLRIPI"), ipi);
    it.setValue(QStringLiteral("IT_VLRICMS"), icms);
    it.setValue(QStringLiteral("IT_TIPOPRODUTO"), QStringLiteral("P"));

    if (d.substituicao) {
        const Decimal aliquotaSt = cents(d.aliquotaSt);
        it.setValue(QStringLiteral("IT_ALQSUBSICMS"), aliquotaSt);
        it.setValue(QStringLiteral("IT_ALQIVA"), cents(d.margemSt));
        // The ST base grows from the ICMS base, so an item without an ICMS rate gets an ST base of
        // zero and no ST. A base of 237.50 with a 40% margin gives 332.50.
        const Decimal baseSt = baseIcms + tax::percentOf(baseIcms, d.margemSt);
        it.setValue(QStringLiteral("IT_VLRBASESUBS"), baseSt);
        if (baseSt.sign() > 0) {
            const Decimal icmsSt = cents(tax::percentOf(baseSt, aliquotaSt));
            it.setValue(QStringLiteral("IT_VLRICMSSUBS"), icmsSt);
            // The item's own ICMS is deducted: 18% of 332.50 is 59.85, less 42.75 leaves 17.10.
            it.setValue(QStringLiteral("IT_VLRRETIDA"), icmsSt - icms);
        }
    }

    // A situation none of the sources gave comes from the header's nature,
    // the operation or the product, the first that has one.
    if (d.cstIcms.isEmpty() || d.cstIpi.isEmpty()) {
        const QVariantMap produto = primeiraLinha(
            QStringLiteral("select RTC_CODIGO, RTI_CODIGO from PRODUTOS where PR_REGISTRO = :produto"),
            {{QStringLiteral("produto"), pd.field(QStringLiteral("PR_REGISTRO")).asInteger()}});
        // Picks the first source that is not blank, trimmed, or an empty string when none has a
        // value.
        const auto primeiro = [](std::initializer_list<QString> fontes) {
            for (const QString& s : fontes)
                if (!s.trimmed().isEmpty())
                    return s.trimmed();
            return QString();
        };
        // Writes to the item and leaves d unchanged, so later steps that need the situation
        // actually used must read it from the item.
        if (d.cstIcms.isEmpty())
            it.setValue(QStringLiteral("IT_RTICMS"),
                        primeiro({f.CstIcmsNaturezaNota, f.CstIcmsOperacao, textoDe(produto, "RTC_CODIGO")}));
        if (d.cstIpi.isEmpty())
            it.setValue(QStringLiteral("IT_RTIPI"),
                        primeiro({f.CstIpiNaturezaNota, f.CstIpiOperacao, textoDe(produto, "RTI_CODIGO")}));
    }

    // The IPI's column follows the situation the sources gave.
    Decimal isentasIpi, outrasIpi, baseIpi;
    // The subtotal lands in one column and the other two get zero. Any situation other than 002
    // and 003, an empty one included, counts as taxed.
    if (d.cstIpi == QLatin1String("002"))
        isentasIpi = subtotal;
    else if (d.cstIpi == QLatin1String("003"))
        outrasIpi = subtotal;
    else
        baseIpi = subtotal;
    it.setValue(QStringLiteral("IT_VLRISENTASIPI"), isentasIpi);
    it.setValue(QStringLiteral("IT_VLROUTRASIPI"), outrasIpi);
    it.setValue(QStringLiteral("IT_VLRBASEIPI"), baseIpi);

    // PIS and COFINS: the order's product first, the sources where it has none.
    QString codigoPis = textoCampo(pd, "RTP_SAI_CODIGO_PIS");
    QString codigoCofins = textoCampo(pd, "RTP_SAI_CODIGO_COFINS");
    Decimal aliquotaPis = valor(pd, "PR_ALQPISPASEP");
    Decimal aliquotaCofins = valor(pd, "PR_ALQCOFINS");
    // Code and rate are replaced together. An order product that has a code keeps its own rate,
    // even a zero one.
    if (codigoPis.isEmpty()) {
        codigoPis = d.codigoPis;
        aliquotaPis = d.aliquotaPis;
    }
    if (codigoCofins.isEmpty()) {
        codigoCofins = d.codigoCofins;
        aliquotaCofins = d.aliquotaCofins;
    }
    it.setValue(QStringLiteral("RTP_CODIGO_PIS"), codigoPis);
    it.setValue(QStringLiteral("RTP_CODIGO_COFINS"), codigoCofins);
    it.setValue(QStringLiteral("IR_ALQPIS"), aliquotaPis);
    it.setValue(QStringLiteral("IT_ALQCOFINS"), aliquotaCofins);

    // The ST withheld is not part of this sum.
    it.setValue(QStringLiteral("IT_VLRTOTAL"), subtotal + (ipiNaBase ? ipi : Decimal()) + acrescimos);

    const auto tributada = [](const QString& codigo) {
        return codigo == QLatin1String("01") || codigo == QLatin1String("02") ||
               codigo == QLatin1String("99");
    };
    // A subtotal of 200 with a 20% reduction gives a base of 160.00, and 1.65% of it is 2.64.
    const Decimal basePisCofins = d.reducaoPisCofins.sign() > 0
                                      ? cents(subtotal - tax::percentOf(subtotal, d.reducaoPisCofins))
                                      : cents(subtotal);
    // Situations outside the three above keep a base of zero, which makes the tax value zero as
    // well.
    Decimal basePis, baseCofins;
    if (tributada(codigoPis))
        basePis = basePisCofins;
    if (tributada(codigoCofins))
        baseCofins = basePisCofins;
    it.setValue(QStringLiteral("IT_BASEPIS"), basePis);
    it.setValue(QStringLiteral("IT_VLRPIS"), cents(tax::percentOf(basePis, aliquotaPis)));
    it.setValue(QStringLiteral("IT_BASECOFINS"), baseCofins);
    it.setValue(QStringLiteral("IT_VLRCOFINS"), cents(tax::percentOf(baseCofins, aliquotaCofins)));

    // The nature and the summary's band follow the situation the item ends with.
    const SituacaoIcms final = situacaoIcms(it.field(QStringLiteral("IT_RTICMS")).asString());
    dm.TipoTributacaoItem = final.tipo;
    it.setValue(QStringLiteral("NO_REGISTRO"), naturezaDoItem(f, final.substituicao == S));

    // Must come after all the ICMS and ST columns are written, or they would be filled again. The
    // total needs no correction, as neither the ICMS nor the ST was added to it.
    if (final.tipo == 2) {
        for (const char* campo : {"IT_ALQICMS", "IT_VLRBASEICMS", "IT_VLRICMS", "IT_VLRBASESUBS",
                                  "IT_ALQSUBSICMS", "IT_VLRICMSSUBS", "IT_VLRRETIDA"})
            it.setValue(QLatin1String(campo), Decimal());
    }
    it.post();
}

}  // namespace

// Expects cdsPDTodosItens to stand on the order item to import, with pedido holding the order's
// own row. Numbers from 10000 up mark services: 9999 is still a product, 10000 already a service.
void ImportarItemPedido(TdmNotaSaida& dm, const QVariantMap& pedido)
{
    if (dm.cdsPDTodosItens.field(QStringLiteral("IT_NUMERO")).asInteger() >= 10000)
        importarServico(dm);
    else
        importarProduto(dm, pedido);
}

}  // namespace kv::invoicing
