/*
 * Finds the ICMS rate of a company for a date. AliquotaIcmsSimples chains the steps: the date
 * gives a twelve-month window, the window a billed revenue and the revenue a band of
 * planilha_simples_icms. The queries all run on the second connection and write nothing.
 */
#include "tax/SimplesIcmsRate.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "tax/TaxRounding.h"

namespace kv::tax {

namespace {

QString secondConnection()
{
    return QString::fromLatin1(db::kSecondConnection);
}

}  // namespace

// The day of the month does not matter: any date in March 2024 gives 1 March 2023 to 29 February
// 2024.
JanelaFaturamento JanelaFaturamentoSimples(const QDate& data)
{
    const QDate primeiroDoMes(data.year(), data.month(), 1);
    return {primeiroDoMes.addYears(-1), primeiroDoMes.addDays(-1)};
}

Decimal FaturamentoSimples(const QString& empresa, const JanelaFaturamento& janela)
{
    // Grouped by invoice: two invoices with equal other expenses each count
    // theirs.
    db::DataSet query;
    query.setConnectionName(secondConnection());
    // The condition on na discards rows the left joins left unmatched, so an invoice counts, other
    // expenses included, only when at least one of its items has a billing nature.
    query.sql() << QStringLiteral("select a.nf_registro, COALESCE(a.nf_vlroutrasdesp, 0) as OutrasDespesas,")
                << QStringLiteral("  sum(b.it_vlrtotal) as Faturamento")
                << QStringLiteral(" FROM NotaSaida a")
                << QStringLiteral(" left join notasaidaitens b on (a.nf_registro = b.nf_registro)")
                << QStringLiteral(" left join NaturezaOpe na on (na.no_registro = b.no_registro)")
                << QStringLiteral(" where (a.nf_tipo in ('M', 'C', 'I', 'S'))")
                << QStringLiteral("  and (na.no_flge_faturamento = 'S')")
                << QStringLiteral("  and ((a.nf_status <> '2') and (a.nf_status <> '4'))")
                << QStringLiteral("  and (a.nf_tipo_cli_for = 'C')")
                << QStringLiteral("  and a.nf_dtaemissao >= :Inicio")
                << QStringLiteral("  and a.nf_dtaemissao < :Fim")
                << QStringLiteral("  and a.cecodemp = :Empresa")
                << QStringLiteral("group by a.nf_registro, a.nf_vlroutrasdesp");
    query.setParam(QStringLiteral("Inicio"), QDateTime(janela.inicio, QTime(0, 0)));
    // The whole last day counts, whatever time the invoice carries.
    query.setParam(QStringLiteral("Fim"), QDateTime(janela.fim.addDays(1), QTime(0, 0)));
    query.setParam(QStringLiteral("Empresa"), empresa);
    query.open();
    Decimal total;
    for (query.first(); !query.eof(); query.next())
        total += query.field(QStringLiteral("OutrasDespesas")).asDecimal() +
                 query.field(QStringLiteral("Faturamento")).asDecimal();
    return total;
}

Decimal AliquotaIcmsSimples(const QString& empresa, const QDate& data)
{
    // Bands can meet a cent apart: with one ending at 1000.00 and the next starting at 1000.01, an
    // unrounded 1000.004 would fall between them.
    const Decimal receita = roundCents(FaturamentoSimples(empresa, JanelaFaturamentoSimples(data)));
    db::DataSet band;
    band.setConnectionName(secondConnection());
    // Both limits are inclusive. Should bands overlap, the order makes the one with the lowest
    // start win, as only the first row is read.
    band.sql() << QStringLiteral("select psi_Aliq_Icms from planilha_simples_icms")
               << QStringLiteral("where psi_Faixa_De <= :Receita and psi_Faixa_Ate >= :Receita")
               << QStringLiteral("order by psi_Faixa_De, psi_registro");
    band.setParam(QStringLiteral("Receita"), receita);
    band.open();
    if (!band.isEmpty())
        return band.field(0).asDecimal();
    // Also reached by a revenue below the first band: 0 with bands starting at 0.01 gets the
    // highest rate.
    db::DataSet highest;
    highest.setConnectionName(secondConnection());
    highest.setSql(QStringLiteral("select Max(psi_Aliq_Icms) as psi_Aliq_Icms from planilha_simples_icms"));
    highest.open();
    return highest.isEmpty() ? Decimal() : highest.field(0).asDecimal();
}

}  // namespace kv::tax
