/*
 * Writes the commission rows of one client's monthly billing through a stored procedure, in one
 * unit of work. gravarComissoesCliente settles the title first, asking tituloGerado when the run
 * names none, so the billing's titles must already be written. The rows of a run share its title,
 * invoice, title value and issue date.
 */
#include "sales/BillingCommissions.h"

#include "db/UnitOfWork.h"
#include "sales/OrderReads.h"

namespace kv::sales {

namespace {

// 0, the default of the key fields, becomes null, so no row points to a record 0.
QVariant chaveOuNulo(int chave)
{
    return chave >= 1 ? QVariant(chave) : QVariant();
}

// Sent as text, which keeps the Decimal's digits free of binary rounding.
QVariant valorOuNulo(const Decimal& v)
{
    return v > Decimal() ? QVariant(v.toString()) : QVariant();
}

}  // namespace

// The lowest key wins when several automatic titles match, which makes the choice repeatable.
int BillingCommissions::tituloGerado(const QString& empresa, int cliente, const QDate& vencimento)
{
    return readValue(
               QStringLiteral("select first 1 TI_REGISTRO from CLITITULOS where CECODEMP = :E and CFCODIGO = "
                              ":C and TI_DTAVENCIMENTO = :V and TI_GERADOAUTO = 'S' order by TI_REGISTRO"),
               {{QStringLiteral("E"), empresa},
                {QStringLiteral("C"), cliente},
                {QStringLiteral("V"), vencimento}})
        .toInt();
}

int BillingCommissions::gravarComissoesCliente(const BilledCommissionRun& run)
{
    if (run.itens.isEmpty())
        return 0;
    db::UnitOfWork work;
    // Companies sharing a client register bill the same client on the same
    // due day: another company's title would carry this company's
    // commission, and that company's next run of the month would delete it.
    const int titulo = run.titulo > 0 ? run.titulo : tituloGerado(run.empresa, run.cliente, run.vencimento);
    int gravadas = 0;
    for (const BilledCommissionItem& item : run.itens) {
        const bool primeiro = item.vendedor1 > 0 && item.comissao1 > Decimal();
        const bool segundo = item.vendedor2 >= 1 && item.comissao2 > Decimal();
        // One row carries both sellers, so one that qualifies is enough: seller 7 at 0 with seller
        // 9 at 2.5 writes V1 = 7, C1 null, V2 = 9, C2 = 2.5.
        if (!primeiro && !segundo)
            continue;
        // Decides which parameter takes the item's key: FR for a contract item, LA for a manual
        // entry, with the other null.
        const bool contrato = item.origem == BilledCommissionItem::Origem::Contrato;
        writeStatement(
            QStringLiteral("execute procedure SP_COMISSAO_INSERT(:TI, :PR, :NF, :V1, :V2, :C1, :C2, :VT, :DT, :FR, "
                           ":LA, :VP)"),
            {{QStringLiteral("TI"), chaveOuNulo(titulo)},
             {QStringLiteral("PR"), chaveOuNulo(item.produto)},
             {QStringLiteral("NF"), chaveOuNulo(run.nota)},
             {QStringLiteral("V1"), chaveOuNulo(item.vendedor1)},
             {QStringLiteral("V2"), chaveOuNulo(item.vendedor2)},
             {QStringLiteral("C1"), valorOuNulo(item.comissao1)},
             {QStringLiteral("C2"), valorOuNulo(item.comissao2)},
             {QStringLiteral("VT"), run.valorTitulo.toString()},
             {QStringLiteral("DT"), run.emissao},
             {QStringLiteral("FR"), contrato ? chaveOuNulo(item.registro) : QVariant()},
             {QStringLiteral("LA"), contrato ? QVariant() : chaveOuNulo(item.registro)},
             {QStringLiteral("VP"), item.valorTotal.toString()}});
        ++gravadas;
    }
    // An exception in the loop leaves before this line, so a partly written run is not committed
    // here.
    work.commit();
    return gravadas;
}

}  // namespace kv::sales
