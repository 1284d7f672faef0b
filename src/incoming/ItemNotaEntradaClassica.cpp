/*
 * Works out the amounts of one classic invoice item and carries the item to and from the current
 * row of a data set. The calculations change the item in place and read what earlier ones left in
 * it: the subtotal comes first, then the IPI, then the ICMS, whose base may include that IPI.
 * Nothing here opens, moves or posts the data set, so the caller positions it before a read and
 * posts it after a write.
 */
#include "incoming/ItemNotaEntradaClassica.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "invoicing/CamposNota.h"

namespace kv::incoming {

using invoicing::valor;

namespace {

const Decimal kCemClassico(100);
// One hundredth, exact: a percentage times it is its share.
const Decimal kCentesimo = Decimal::fromUnits(1, 2);

// Tax amounts of the classic item are kept to cents, halves away from zero.
Decimal centavos(const Decimal& v)
{
    return v.rounded(2);
}

// Trimmed because the codes are later compared whole, such as "002" or "2"; padding spaces would
// make those tests miss.
QString textoItemClassico(const db::DataSet& ds, const char* campo)
{
    return ds.field(QLatin1String(campo)).asString().trimmed();
}

int inteiroItemClassico(const db::DataSet& ds, const char* campo)
{
    return int(ds.field(QLatin1String(campo)).asInteger());
}

}  // namespace

Decimal arredondarEntrada(const Decimal& valor, int casas)
{
    return Arredondar(valor, casas, 0);
}

void AplicarProdutoItem(ItemNotaClassica& item, const ProdutoItemClassico& produto, const Decimal& aliquotaEstado,
                        int casas)
{
    item.produto = produto.registro;
    // Replaced whatever the item held; CalcularIpiItem later branches on it.
    item.rtIpi = produto.situacaoIpi;
    if (item.valorUnitario == Decimal())
        item.valorUnitario = arredondarEntrada(produto.valorCompra, casas);
    if (item.aliquotaIpi <= Decimal())
        item.aliquotaIpi = produto.aliquotaIpi;
    // With an item rate of 0, a product at 18 gives 18, and a product at 0 with a state rate of 12
    // gives 12. An item already at 7 keeps 7.
    if (item.aliquotaIcms <= Decimal())
        item.aliquotaIcms = produto.aliquotaIcms > Decimal() ? produto.aliquotaIcms : aliquotaEstado;
    if (item.unidade.trimmed().isEmpty())
        item.unidade = produto.unidade;
    item.descricao = produto.descricao;
    item.reducaoIcms = produto.reducaoIcms;
}

void CalcularSubtotalItem(ItemNotaClassica& item, int casas, const ProdutoItemClassico* produto)
{
    // The unit value is rounded before the product, so 3 × 1.235 at two places is 3 × 1.24 = 3.72,
    // not 3.705. The item's own unit value is left as typed.
    item.subtotal = item.quantidade * arredondarEntrada(item.valorUnitario, casas);
    // With a product the rates are overwritten, zero ones included; without one, rates typed in
    // the item stay.
    if (produto) {
        item.aliquotaIpi = produto->aliquotaIpi;
        item.aliquotaIcms = produto->aliquotaIcms;
        item.reducaoIcms = produto->reducaoIcms;
    }
}

bool CalcularIpiItem(ItemNotaClassica& item)
{
    // Clearing the rate as well as the value matters: CalcularImpostosItem looks at the rate alone
    // and would otherwise charge the IPI again.
    if (item.rtIpi == QLatin1String("002")) {
        item.ipi = item.aliquotaIpi = item.outrasIpi = Decimal();
        item.isentasIpi = item.subtotal;
        return false;
    }
    if (item.rtIpi == QLatin1String("003")) {
        item.ipi = item.aliquotaIpi = item.isentasIpi = Decimal();
        item.outrasIpi = item.subtotal;
        return false;
    }
    if (item.aliquotaIpi <= Decimal())
        return false;
    item.isentasIpi = item.outrasIpi = Decimal();
    // A rate of 10 on 33.35 gives 3.335, kept as 3.34.
    item.ipi = centavos(item.aliquotaIpi * item.subtotal * kCentesimo);
    return true;
}

void CalcularIcmsItem(ItemNotaClassica& item, bool ipiNaBase)
{
    // The situation's type decides here, not its code in rtIcms. The rate is cleared too, so a
    // later CalcularImpostosItem leaves the ICMS at 0.
    if (item.tipoIcms == QLatin1String("2")) {
        item.aliquotaIcms = item.icms = item.outras = Decimal();
        item.isentas = item.subtotal;
        return;
    }
    if (item.tipoIcms == QLatin1String("3")) {
        item.aliquotaIcms = item.isentas = item.icms = Decimal();
        item.outras = item.subtotal;
        return;
    }
    item.isentas = item.outras = Decimal();
    if (item.aliquotaIcms == Decimal()) {
        item.icms = Decimal();
        return;
    }
    // The IPI is read as it stands, so it has to be worked out before this call. For 100.00 with
    // 10.00 of IPI at 18%, the ICMS is 19.80 with the IPI in the base and 18.00 without.
    const Decimal base = ipiNaBase ? item.subtotal + item.ipi : item.subtotal;
    item.icms = centavos(base * item.aliquotaIcms * kCentesimo);
}

void CalcularImpostosItem(ItemNotaClassica& item, bool ipiNaBase)
{
    if (item.subtotal <= Decimal())
        return;
    // The IPI comes before the ICMS because the base below may add it.
    item.ipi = item.aliquotaIpi > Decimal() ? centavos(item.subtotal * item.aliquotaIpi * kCentesimo) : Decimal();
    if (item.aliquotaIcms > Decimal()) {
        // The reduction applies to the subtotal alone; the IPI is added whole afterwards. With
        // 200.00, a reduction of 10%, 10.00 of IPI and a rate of 18%, the base is 180.00 + 10.00 =
        // 190.00 and the ICMS 34.20. The base is stored unrounded.
        Decimal base = item.subtotal - item.reducaoIcms * item.subtotal * kCentesimo;
        if (ipiNaBase)
            base += item.ipi;
        item.baseIcms = base;
        item.icms = centavos(base * item.aliquotaIcms * kCentesimo);
    } else {
        item.icms = Decimal();
    }
}

QString SituacaoDigitada(const QString& texto, bool ipi)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return ipi ? QStringLiteral("001") : QString();
    bool numero = false;
    const int n = t.toInt(&numero);
    // "5" becomes "005", while "123", "1A" and "-1" stay as typed; the test for a negative number
    // keeps the sign from being padded.
    if (t.size() < 3 && numero && n >= 0)
        return StrZero(n, 3);
    return t;
}

bool AliquotaIpiValida(const Decimal& aliquota)
{
    return aliquota >= Decimal() && aliquota < kCemClassico;
}

ItemNotaClassica lerItemClassico(const db::DataSet& ds)
{
    ItemNotaClassica i;
    i.numero = inteiroItemClassico(ds, "IT_NUMERO");
    i.produto = inteiroItemClassico(ds, "PR_REGISTRO");
    i.codigo = textoItemClassico(ds, "IT_PRODUTO");
    // Free text keeps its outer spaces, unlike the codes.
    i.descricao = ds.field(QStringLiteral("IT_DESCRICAO")).asString();
    i.unidade = textoItemClassico(ds, "IT_UNIDADE");
    i.itemOrdem = inteiroItemClassico(ds, "IT_NITEMORDEM");
    i.quantidade = valor(ds, "IT_QUANTIDADE");
    i.valorUnitario = valor(ds, "IT_VLRUNITARIO");
    i.subtotal = valor(ds, "IT_VLRSUBTOTAL");
    i.rtIpi = textoItemClassico(ds, "IT_RTIPI");
    i.aliquotaIpi = valor(ds, "IT_ALQIPI");
    i.ipi = valor(ds, "IT_VLRIPI");
    i.isentasIpi = valor(ds, "IT_VLRISENTASIPI");
    i.outrasIpi = valor(ds, "IT_VLROUTRASIPI");
    i.rtIcms = textoItemClassico(ds, "IT_RTICMS");
    i.tipoIcms = textoItemClassico(ds, "IT_RTICMSTIPO");
    i.situacaoIcms = inteiroItemClassico(ds, "RTC_REGISTRO");
    i.aliquotaIcms = valor(ds, "IT_ALQICMS");
    i.icms = valor(ds, "IT_VLRICMS");
    i.isentas = valor(ds, "IT_VLRISENTAS");
    i.outras = valor(ds, "IT_VLROUTRAS");
    i.baseIcms = valor(ds, "IT_VLRBASEICMS");
    i.reducaoIcms = valor(ds, "IT_ALQREDICMS");
    return i;
}

void escreverItemClassico(db::DataSet& ds, const ItemNotaClassica& i)
{
    // Blank text is stored as null.
    auto texto = [&ds](const char* campo, const QString& v) {
        ds.setValue(QLatin1String(campo), v.isEmpty() ? QVariant() : QVariant(v));
    };
    // A key of 0 or less means no link and is stored as null, not as a reference to a row 0.
    auto chave = [&ds](const char* campo, int v) {
        ds.setValue(QLatin1String(campo), v > 0 ? QVariant(v) : QVariant());
    };
    ds.setValue(QStringLiteral("IT_NUMERO"), i.numero);
    chave("PR_REGISTRO", i.produto);
    texto("IT_PRODUTO", i.codigo);
    texto("IT_DESCRICAO", i.descricao);
    texto("IT_UNIDADE", i.unidade);
    chave("IT_NITEMORDEM", i.itemOrdem);
    chave("RTC_REGISTRO", i.situacaoIcms);
    texto("IT_RTIPI", i.rtIpi);
    texto("IT_RTICMS", i.rtIcms);
    // One character is enough, as CalcularIcmsItem compares the type with "2" and "3".
    texto("IT_RTICMSTIPO", i.tipoIcms.left(1));
    // The pointers refer to members of `i` and serve within this call. A new amount needs an entry
    // here and a matching read in lerItemClassico, or it is lost between the two.
    const std::pair<const char*, const Decimal*> valores[] = {
        {"IT_QUANTIDADE", &i.quantidade}, {"IT_VLRUNITARIO", &i.valorUnitario},
        {"IT_VLRSUBTOTAL", &i.subtotal},  {"IT_ALQIPI", &i.aliquotaIpi},
        {"IT_VLRIPI", &i.ipi},            {"IT_VLRISENTASIPI", &i.isentasIpi},
        {"IT_VLROUTRASIPI", &i.outrasIpi}, {"IT_ALQICMS", &i.aliquotaIcms},
        {"IT_VLRICMS", &i.icms},          {"IT_VLRISENTAS", &i.isentas},
        {"IT_VLROUTRAS", &i.outras},      {"IT_VLRBASEICMS", &i.baseIcms},
        {"IT_ALQREDICMS", &i.reducaoIcms},
    };
    for (const auto& [campo, v] : valores)
        ds.setValue(QLatin1String(campo), *v);
}

}  // namespace kv::incoming
