/*
 * Turns service item rows into the texts of the print record and formats their sums. The callers
 * load one row at a time into the same record, so each load overwrites the item before it.
 */
#include "invoiceprint/ServicosNota.h"

#include "invoiceprint/CargaRegistro.h"
#include "invoiceprint/ConfiguracaoImpressao.h"
#include "invoiceprint/RegistroImpressao.h"
#include "invoicing/CamposNota.h"
#include "ui/NumberMask.h"

namespace kv::invoiceprint {

Decimal SomaServicos(const QList<QVariantMap>& servicos)
{
    // An empty list gives the starting value, which prints as a zero sum.
    Decimal soma;
    for (const QVariantMap& s : servicos)
        soma += invoicing::decimalDe(s.value(QStringLiteral("IT_VLRTOTAL")));
    return soma;
}

QString TotalServicosTexto(const Decimal& soma)
{
    return ui::formatNumber(soma, QStringLiteral("###,###,##0.00"));
}

void carregarServico(RegistroImpressao& r, const QVariantMap& i, const ConfiguracaoImpressao& config)
{
    // A column absent from the row gives an empty text, so nothing from the previous item survives
    // in that field.
    const auto txt = [&](const char* campo) { return i.value(QLatin1String(campo)).toString(); };
    r.ItemProduto = txt("IT_PRODUTO");
    r.ItemDescricao = txt("IT_DESCRICAO");
    r.ItemComplemento = txt("IT_COMPL_DESCR");
    r.ItemSituacaoTributaria = txt("IT_RTICMS");
    r.ItemUnidade = txt("IT_UNIDADE");
    r.ItemQuantidade = ui::formatNumber(quantidadeDoItem(i), kMascaraValor);
    r.ItemValorUnitario = valorUnitarioImpresso(invoicing::decimalDe(i.value(QStringLiteral("IT_VLRUNITARIO"))), config);
    // The line shows IT_VLRSUBTOTAL while SomaServicos adds IT_VLRTOTAL, so the printed lines need
    // not add up to the printed sum.
    r.ItemValorTotal = ui::formatNumber(invoicing::decimalDe(i.value(QStringLiteral("IT_VLRSUBTOTAL"))), kMascaraValor);
    for (int k = 0; k < 10; ++k)
        r.ItemObs[k] = i.value(QStringLiteral("OBS%1").arg(k + 1)).toString();
    r.ItemNumero = txt("IT_NUMERO");
    r.ItemAliquotaIcms.clear();
    r.ItemAliquotaIpi.clear();
    r.ItemValorIpi.clear();
}

QString textoSimples(const Decimal& v)
{
    QString s = v.toString();
    // Zeros are cut only behind a decimal point, so "100" stays whole; "2.50" becomes "2,5" and
    // "1.00" loses its point too, giving "1".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace kv::invoiceprint
