/*
 * Works out what each tax linked to an expense withholds from a title line, and keeps the list of
 * tax titles that result. impostosDaDespesa reads the taxes, lerMes sums the supplier's month for
 * one of them, and calcular combines both without touching the database, so the figures must be
 * read before it is called. TaxTitleList holds its rows in memory, with the tax title's expense as
 * the row's identity. Amounts pass through decimal on their way from the database, and a null
 * there counts as zero.
 */
#include "finance/payables/WithholdingCalculator.h"

#include "registries/BoundStatement.h"
#include "db/Statement.h"

#include <QSqlQuery>

namespace kv::finance::payables {

namespace {

Decimal decimal(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.canConvert<Decimal>() && v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    return Decimal::fromString(v.toString()).rounded(4);
}

// The linked expenses of the company, as a filter on the line's expense.
const QString despesasVinculadas = QStringLiteral(
    "i.DS_REGISTRO in (select r.ID_DESPESA from TAB_IMPOSTORETIDOXDESPESA r where r.CECODEMP = :Empresa)");
// Both places of %1 take the same date column, since arg replaces every occurrence. A query using
// it must bind Ano and Mes.
const QString doMes = QStringLiteral(
    "extract(year from %1) = :Ano and extract(month from %1) = :Mes");

// The sum of one column expression over the lines, rounded to cents.
Decimal soma(const QString& sql, const QVariantMap& valores)
{
    QSqlQuery q = registries::executarComValores(sql, valores);
    return db::nextRow(q) ? decimal(q.value(0)).rounded(2) : Decimal();
}

}  // namespace

// The expense alone decides between update and append; the tax itself is not compared. On an
// update the caller's reg, tiRegistro and nomeFor are overwritten by those of the existing row,
// and the row keeps its position.
void TaxTitleList::gravar(TaxTitle titulo)
{
    for (TaxTitle& t : linhas_) {
        if (t.dsRegistro == titulo.dsRegistro) {
            titulo.reg = t.reg;
            titulo.tiRegistro = t.tiRegistro;
            titulo.nomeFor = t.nomeFor;
            t = std::move(titulo);
            return;
        }
    }
    // Row numbers only grow: neither remover nor clear turns the counter back, so a number is not
    // given twice by the same list. A new row starts without a title key, whatever the caller had
    // put there.
    titulo.reg = proximo_++;
    titulo.tiRegistro = QVariant();
    linhas_.append(std::move(titulo));
}

void TaxTitleList::remover(int dsRegistro)
{
    linhas_.removeIf([&](const TaxTitle& t) { return t.dsRegistro == dsRegistro; });
}

// Only valor changes; valorTotal keeps the figure it was stored with. An expense that is not in
// the list is ignored.
void TaxTitleList::atualizarValor(int dsRegistro, const Decimal& valor)
{
    for (TaxTitle& t : linhas_)
        if (t.dsRegistro == dsRegistro)
            t.valor = valor;
}

// The pointer leads into the list's own storage, so it must not be kept across gravar, remover or
// clear. Null means the expense has no tax title.
const TaxTitle* TaxTitleList::procurar(int dsRegistro) const
{
    for (const TaxTitle& t : linhas_)
        if (t.dsRegistro == dsRegistro)
            return &t;
    return nullptr;
}

// Example for a cumulative tax of 1.5% with limit 5000: the month's base 6000 plus a line of 4000
// gives 10000, so the tax is 150.00. If 90.00 was withheld already, this line withholds 60.00, and
// gera is true only with a minimum below 60.00.
WithholdingAmount WithholdingCalculator::calcular(const WithheldTax& imposto, const Decimal& valor,
                                                  const Decimal& valorTitulo, const MonthFigures& mes)
{
    WithholdingAmount r;
    Decimal jaRetido, gerado;
    r.base = valor;
    // For a tax counted per line the month's figures are ignored, and both deductions stay at
    // zero.
    if (imposto.acumulado()) {
        r.base = mes.base + valor;
        jaRetido = mes.retidoBaixados + mes.retidoAbertos;
        gerado = mes.gerado;
    }
    // The comparison is strict: a base equal to the limit gives no tax and no withholding.
    // valorTotal is still set below, and is then zero less what was already generated.
    if (r.base > imposto.valLimiteBaseCalc) {
        // The product is formed before the division, so rounding to cents happens once, at the
        // end.
        r.imposto = (imposto.percentual * r.base).divided(Decimal(100), 2);
        if (r.imposto - jaRetido > valorTitulo)
            r.imposto = valorTitulo;
        r.retencao = r.imposto - jaRetido;
    }
    r.valorTotal = r.imposto - gerado;
    r.gera = r.retencao > imposto.valRecolhimentoGuia;
    return r;
}

// The rows come in the order of the link table's key. The left joins keep a tax that has no
// expense or creditor on file; its texts are then empty and its keys 0. The reads below go by
// column position, so a change to the select list must be matched there.
QList<WithheldTax> WithholdingCalculator::impostosDaDespesa(int despesa)
{
    QSqlQuery q = registries::executarComValores(
        QStringLiteral(
            "select i.IP_REGISTRO, i.FLG_CALC_TIPO_OPER, i.FLG_TIPO_GUIAS, i.IP_PERCENTUAL, i.VAL_RECOLHIMENTO_GUIA,\n"
            "       i.VAL_LIMITE_BASE_CALC, i.DS_REGISTRO, dr.DS_DESC1 DES_RETENCAO,\n"
            "       F_FORMATACODIGO(dr.DS_COD1, 3) || F_FORMATACODIGO(dr.DS_COD2, 3) COD_DESP,\n"
            "       i.DS_NOVA_DESPESA, dn.DS_DESC1 DS_NOVA_DESP_DESC,\n"
            "       F_FORMATACODIGO(dn.DS_COD1, 3) || F_FORMATACODIGO(dn.DS_COD2, 3) COD_NOVA_DESP,\n"
            "       i.IP_COD_RECOLHIMENTO, coalesce(i.CFCODIGO, 0), f.FO_RAZAO\n"
            "from TAB_IMPOSTORETIDOXDESPESA r\n"
            "join IMPOSTO_CPAGAR i on i.IP_REGISTRO = r.ID_IMPOSTO_PAGAR\n"
            "left join DESPESAS dr on dr.DS_REGISTRO = i.DS_REGISTRO\n"
            "left join DESPESAS dn on dn.DS_REGISTRO = i.DS_NOVA_DESPESA\n"
            "left join FORNECEDORES f on f.CFCODIGO = i.CFCODIGO\n"
            "where r.ID_DESPESA = :Despesa\n"
            "order by r.IRD_REGISTRO"),
        {{QStringLiteral("Despesa"), despesa}});
    QList<WithheldTax> l;
    while (db::nextRow(q)) {
        WithheldTax t;
        t.ipRegistro = q.value(0).toInt();
        t.flgCalcTipoOper = q.value(1).toString();
        t.flgTipoGuias = q.value(2).toString();
        t.percentual = decimal(q.value(3));
        t.valRecolhimentoGuia = decimal(q.value(4));
        t.valLimiteBaseCalc = decimal(q.value(5));
        t.dsRetencao = q.value(6).toInt();
        t.desRetencao = q.value(7).toString();
        t.codDesp = q.value(8).toString();
        t.dsNovaDespesa = q.value(9).toInt();
        t.novaDespDesc = q.value(10).toString();
        t.codNovaDesp = q.value(11).toString();
        t.ipCodRecolhimento = q.value(12).toString();
        t.credor = q.value(13).toInt();
        t.nomeCredor = t.credor != 0 ? q.value(14).toString() : QString();
        l << t;
    }
    return l;
}

// Looks at the expense the tax books its withholding under, not at the link table that
// impostosDaDespesa follows. A key of zero or less answers no without a query.
bool WithholdingCalculator::despesaTemImposto(int despesa)
{
    if (despesa <= 0)
        return false;
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select count(*) from IMPOSTO_CPAGAR where DS_REGISTRO = :Despesa"),
        {{QStringLiteral("Despesa"), despesa}});
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

// Without a valid date there is no month to filter by, and all figures stay zero. The figures are
// read whatever the tax's kind; it is calcular that leaves them out for a tax counted per line.
MonthFigures WithholdingCalculator::lerMes(const QString& empresa, int fornecedor, const QDate& referencia,
                                           const WithheldTax& imposto)
{
    MonthFigures m;
    if (!referencia.isValid())
        return m;
    const QVariantMap base{{QStringLiteral("Empresa"), empresa},
                           {QStringLiteral("Fornecedor"), fornecedor},
                           {QStringLiteral("Ano"), referencia.year()},
                           {QStringLiteral("Mes"), referencia.month()}};
    const QString linhas =
        QStringLiteral("from FORTITITENS i join FORTITULOS t on t.TI_REGISTRO = i.TI_REGISTRO\n"
                       "where t.CECODEMP = :Empresa and ");
    // The settled base, each title's sum rounded to cents.
    {
        // One row per title comes back, and each is rounded before it is added: two titles of
        // 10.004 give 20.00, where rounding only the total would give 20.01. Lines with a nonzero
        // IT_REGISTRO_ORIGEM stay out of the base.
        QSqlQuery q = registries::executarComValores(
            QStringLiteral("select sum(i.IT_VLRTOTAL) ") + linhas +
                QStringLiteral("t.CFCODIGO = :Fornecedor and ") + doMes.arg(QStringLiteral("t.TI_DTABAIXA")) +
                QStringLiteral(" and coalesce(i.IT_REGISTRO_ORIGEM, 0) = 0 and ") + despesasVinculadas +
                QStringLiteral("\ngroup by t.TI_REGISTRO"),
            base);
        while (db::nextRow(q))
            m.base += decimal(q.value(0)).rounded(2);
    }
    // What this tax already withheld from the supplier in the month: on the
    // titles settled in it and on the open titles due in it. Counted by the
    // tax's own withholding lines, so that another tax's do not count, nor
    // the line of a tax title (which names the tax but withholds nothing)
    // when the supplier is the tax's creditor too.
    QVariantMap doImposto = base;
    doImposto.insert(QStringLiteral("Imposto"), imposto.ipRegistro);
    // Withholding lines carry negative values, so the sign is turned to get a positive amount. The
    // text ends in "and" because each of the two sums below adds its own condition on the title.
    const QString retidas = QStringLiteral("select sum(-i.IT_VLRTOTAL) ") + linhas +
                            QStringLiteral("t.CFCODIGO = :Fornecedor and i.IP_REGISTRO = :Imposto and "
                                           "coalesce(i.RETENCAO, 'N') = 'S' and ");
    m.retidoBaixados = soma(retidas + doMes.arg(QStringLiteral("t.TI_DTABAIXA")), doImposto);
    // The flag keeps titles marked as settled out of this sum, as they count by settlement date in
    // the one above. Without it, a title due and settled in the same month would be deducted
    // twice.
    m.retidoAbertos = soma(retidas + QStringLiteral("coalesce(t.TI_BAIXADO, 'N') <> 'S' and ") +
                               doMes.arg(QStringLiteral("t.TI_DTAVENCIMENTO")),
                           doImposto);
    // The tax titles already paid for the supplier: their lines book the
    // tax title's expense, and the title names the supplier as its origin.
    QVariantMap gerados = base;
    gerados.insert(QStringLiteral("Despesa"), imposto.dsNovaDespesa);
    m.gerado = soma(QStringLiteral("select sum(i.IT_VLRTOTAL) ") + linhas +
                        QStringLiteral("t.FO_ORIGEM = :Fornecedor and i.DS_REGISTRO = :Despesa and ") +
                        doMes.arg(QStringLiteral("t.TI_DTABAIXA")),
                    gerados);
    return m;
}

}  // namespace kv::finance::payables
