/*
 * Fills a new invoice's header and goods items from a stored sales order. ImportarPedido puts the
 * order's payment form, operation, carrier, sellers and client into the screen state and the
 * header, runs the loaders that take it from there, and then sends the order's items one by one to
 * ImportarItemPedido. The form state ties the steps together: the situations of the header's
 * nature have to be in it before the first item, and ProximoItemPedido carries the position from
 * one part of a split order to the next. The totals wait until the items are in.
 */
#include "invoicing/ImportacaoPedido.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/ItemPedidoNota.h"
#include "invoicing/OperacaoNatureza.h"
#include "invoicing/PagamentoVendedores.h"
#include "invoicing/NotaSaidaTotais.h"
#include "invoicing/ParceiroNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/VolumesPesos.h"
#include "tax/TaxRounding.h"

namespace kv::invoicing {

int ImportarPedido(TdmNotaSaida& dm, int pvRegistro, int numeroNota)
{
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& t = f.tela;
    db::DataSet& h = dm.QuNfSaida;
    // Emptied ahead of the checks below, so a call that gives back 1 without importing has still
    // cleared the natures and situations in the form state.
    f.NaturezasOperacao = {};
    f.CstIcmsOperacao.clear();
    f.CstIpiOperacao.clear();
    if (h.state() != db::DataSet::State::Insert || !dm.cdsNfItens.isEmpty() || pvRegistro == 0)
        return 1;
    const QString empresa = configuracaoEmpresa().CECODEMP;
    const QVariantMap pv =
        primeiraLinha(QStringLiteral("select * from VW_PESQPEDIDO where CECODEMP = :e and PV_REGISTRO = :pv"),
                      {{QStringLiteral("e"), empresa}, {QStringLiteral("pv"), pvRegistro}});
    if (pv.isEmpty())
        return 1;
    // Later parts go on from where the part before left the counter, so the parts of an order have
    // to be imported in sequence on the same form state.
    if (numeroNota <= 1)
        f.ProximoItemPedido = 1;

    const QVariantMap fo =
        primeiraLinha(QStringLiteral("select FO_CODIGO from FORMAPAGTO where FO_REGISTRO = :k"),
                      {{QStringLiteral("k"), inteiroDe(pv, "FO_REGISTRO")}});
    if (!fo.isEmpty())
        t.codigoFormaPagto = textoDe(fo, "FO_CODIGO");
    const QVariantMap op =
        primeiraLinha(QStringLiteral("select OD_CODIGO, DV_REGISTRO from OPSAIDA where OD_REGISTRO = :k"),
                      {{QStringLiteral("k"), inteiroDe(pv, "OD_REGISTRO")}});
    if (!op.isEmpty()) {
        t.codigoOperacao = textoDe(op, "OD_CODIGO");
        if (!textoDe(op, "DV_REGISTRO").isEmpty())
            h.setValue(QStringLiteral("DV_REGISTRO"), inteiroDe(op, "DV_REGISTRO"));
    }
    // The order already holds the carrier's code; the query confirms that the carrier exists, and
    // an unknown one leaves the screen's carrier code as it was.
    const QVariantMap tr =
        primeiraLinha(QStringLiteral("select TR_CODIGO from TRANSPORTADORA where TR_CODIGO = :k"),
                      {{QStringLiteral("k"), inteiroDe(pv, "TR_CODIGO")}});
    if (!tr.isEmpty())
        t.codigoTransportadora = StrZero(inteiroDe(tr, "TR_CODIGO"), 5);

    const char* vendedores[] = {"VE_REGISTRO", "VE_REGISTRO2", "VE_REGISTRO3", "VE_REGISTRO4"};
    const char* comissoesPedido[] = {"PV_COMISSAOVENDEDOR", "PV_COMISSAOVENDEDOR2", "PV_COMISSAOVENDEDOR3",
                                     "PV_COMISSAOVENDEDOR4"};
    // A seller keeps the order's slot: with sellers 1 and 3 given, slot 2 is passed over and the
    // other still goes to VE_REGISTRO3 and NF_COMISSAO_VENDEDOR3. A seller missing from VENDEDORES
    // is passed over whole, commission included.
    for (int n = 1; n <= 4; ++n) {
        if (textoDe(pv, vendedores[n - 1]).isEmpty())
            continue;
        const int ve = inteiroDe(pv, vendedores[n - 1]);
        const QVariantMap v = primeiraLinha(
            QStringLiteral(
                "select VE_CODIGO, VE_DESCRICAO, MASCARACOMISSAO from VENDEDORES where VE_REGISTRO = :k"),
            {{QStringLiteral("k"), ve}});
        if (v.isEmpty())
            continue;
        t.vendedores[n - 1].codigo = StrZero(inteiroDe(v, "VE_CODIGO"), 5);
        t.vendedores[n - 1].descricao = textoDe(v, "VE_DESCRICAO");
        h.setValue(QLatin1String(vendedores[n - 1]), ve);
        h.setValue(QStringLiteral("NF_COMISSAO_VENDEDOR%1").arg(n),
                   decimalDe(pv.value(QLatin1String(comissoesPedido[n - 1]))));
        // There is one mask for the four slots, so the last seller found decides it.
        t.mascaraComissao = textoDe(v, "MASCARACOMISSAO");
        MostrarComissao(dm, n, ve);
    }

    const QVariantMap cl = primeiraLinha(
        QStringLiteral(
            "select CFCODIGO, CL_REDUZIDO, CL_RAZAO, CL_EST, CL_CONTRIBUINTEICMS, CL_CNPJ from CLIENTES "
            "where CFCODIGO = :k"),
        {{QStringLiteral("k"), inteiroDe(pv, "CFCODIGO")}});
    if (!cl.isEmpty()) {
        h.setValue(QStringLiteral("CFCODIGO"), inteiroDe(cl, "CFCODIGO"));
        t.codigoParceiro = textoDe(cl, "CL_REDUZIDO");
        t.nomeParceiro = textoDe(cl, "CL_RAZAO");
        t.ufParceiro = textoDe(cl, "CL_EST");
        f.ufParceiro = t.ufParceiro;
        f.contribuinteIcms = textoDe(cl, "CL_CONTRIBUINTEICMS");
        f.CnpjParceiro = textoDe(cl, "CL_CNPJ");
    }
    // The loaders are handed nothing but dm, so the codes above must be in place first. The
    // operation also has to be loaded before the query below, which takes the nature's code from
    // the screen state.
    CarregarFormaPagto(dm);
    CarregarOperacaoSaida(dm);
    CarregarTransportadora(dm);
    // The header's nature, as the operation proposed it, gives the items the
    // situations no other source has.
    const QVariantMap natureza = primeiraLinha(
        QStringLiteral("select RTC_CODIGO, RTI_CODIGO from NATUREZAOPE where NO_CODIGO = :codigo"),
        {{QStringLiteral("codigo"), t.codigoNatureza.trimmed()}});
    f.CstIcmsNaturezaNota = textoDe(natureza, "RTC_CODIGO");
    f.CstIpiNaturezaNota = textoDe(natureza, "RTI_CODIGO");

    h.setValue(QStringLiteral("NF_FRETE"), textoDe(pv, "PV_FRETE"));
    h.setValue(QStringLiteral("NF_TRANSPORTE"), textoDe(pv, "PV_TRANSPORTE"));
    for (const char* campo : {"NF_VLROUTRASDESP", "NF_VLRSEGURO", "NF_VLRFRETE", "NF_ALQDESCONTO",
                              "NF_VLRSUBTOTAL", "NF_VLRRETIDO"})
        h.setValue(QLatin1String(campo), Decimal());
    h.setValue(QStringLiteral("PV_REGISTRO"), pvRegistro);

    db::DataSet& itensPedido = dm.cdsPDTodosItens;
    itensPedido.close();
    itensPedido.setParam(QStringLiteral("PV_REGISTRO"), pvRegistro);
    itensPedido.open();
    const int porNota = f.TotalLinhasCorpo;
    int posicao = 0;
    // With 10 lines per invoice, part 1 takes items 1 to 10 and leaves the counter at 11, which
    // fails 11 <= 10. Part 2 skips positions 1 to 10 as lower than 11 and goes on while the
    // counter is at most 20. Without the limit every item is taken.
    for (itensPedido.first(); !itensPedido.eof(); itensPedido.next()) {
        ++posicao;
        if (f.LimitarLinhasCorpo &&
            !(posicao >= f.ProximoItemPedido && f.ProximoItemPedido <= porNota * numeroNota))
            continue;
        ImportarItemPedido(dm, pv);
        ++f.ProximoItemPedido;
    }
    // Read before the set is closed, and counts the whole order, including the items this part
    // skipped.
    const int quantidade = itensPedido.recordCount();
    itensPedido.close();

    const Decimal total = valor(h, "NF_VLRTOTALSRV") + decimalDe(pv.value(QStringLiteral("PV_VLRTOTALNF"))) +
                          decimalDe(pv.value(QStringLiteral("PV_VLRFRETE"))) +
                          decimalDe(pv.value(QStringLiteral("PV_VLRSEGURO"))) +
                          decimalDe(pv.value(QStringLiteral("PV_VLROUTRASDESP"))) + valor(h, "NF_VLRIPI");
    // The order's discounts reach the invoice through its items.
    h.setValue(QStringLiteral("NF_VLRDESCNOTA"), Decimal());
    h.setValue(QStringLiteral("NF_VLRTOTALNF"), Arredondar(total, 2, 0));
    // The order's total already holds its services and IPI, which the items
    // brought in added to the header again: the total shown is worked out
    // from the invoice's own items, as the save will store it.
    CalcularTotaisNota(dm);
    CalcularVolumesPesos(dm);
    return quantidade;
}

}  // namespace kv::invoicing
