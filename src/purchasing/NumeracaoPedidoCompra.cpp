/*
 * Gives purchase orders their number and key inside the save's unit of work. Drawn numbers are
 * kept in KV_DOCUMENT_NUMBERS under the kind ORDCOMPRA with blank company and series, so a number
 * counts as taken when either that table or ORDCOMPRA has it. numerarPedido tries a typed number
 * first and falls back to the next of the series.
 */
#include "purchasing/NumeracaoPedidoCompra.h"

#include "db/UnitOfWork.h"
#include "purchasing/LeituraCompras.h"

namespace kv::purchasing {

namespace {

const QString kTipoNumeroPedido = QStringLiteral("ORDCOMPRA");

int sortear(db::UnitOfWork& work, int candidato)
{
    return inteiro(lerNaUnidade(work, QStringLiteral("execute procedure KV_DRAW_DOCUMENT_NUMBER '', '', :K, :N"),
                                {{"K", kTipoNumeroPedido}, {"N", candidato}}));
}

// The next number of the series, drawn: one above the highest stored and the
// highest drawn, in one call to the server.
int seguinte(db::UnitOfWork& work)
{
    return inteiro(lerNaUnidade(work, QStringLiteral("execute procedure SP_PROXIMO_NUMERO_ORDCOMPRA :K"),
                                {{"K", kTipoNumeroPedido}}));
}

bool ocupado(db::UnitOfWork& work, int numero)
{
    // Both queries select a constant, so a valid value means a row was found.
    return lerNaUnidade(work, QStringLiteral("select first 1 1 from ORDCOMPRA where OC_CODIGO = :N"), {{"N", numero}})
               .isValid() ||
           lerNaUnidade(work,
                        QStringLiteral("select 1 from KV_DOCUMENT_NUMBERS where CECODEMP = '' and SERIE = '' "
                                       "and KIND = :K and NUMERO = :N"),
                        {{"K", kTipoNumeroPedido}, {"N", numero}})
               .isValid();
}

}  // namespace

NumeroPedido numerarPedido(db::UnitOfWork& work, int digitado, int proposto)
{
    // The proposal may be out of date by the time of the save: with 120 proposed and 120 still in
    // the field, a fresh number is drawn instead of insisting on 120.
    if (digitado <= 0 || digitado == proposto)
        return {seguinte(work), false};
    if (!ocupado(work, digitado)) {
        const int numero = sortear(work, digitado);
        // The procedure may return another number than the candidate, so the result must be
        // compared before it is used.
        if (numero == digitado)
            return {numero, false};
        // Taken by another workstation meanwhile: that walk is given back.
        escrever(work,
                 QStringLiteral("delete from KV_DOCUMENT_NUMBERS where CECODEMP = '' and SERIE = '' "
                                "and KIND = :K and NUMERO = :N"),
                 {{"K", kTipoNumeroPedido}, {"N", numero}});
    }
    return {seguinte(work), true};
}

int novaChavePedido(db::UnitOfWork& work)
{
    return inteiro(lerNaUnidade(work, QStringLiteral("execute procedure SP_GENERATOR_ORDCOMPRA")));
}

QString ultimoNumeroSorteadoSql()
{
    return QStringLiteral("select max(NUMERO) from KV_DOCUMENT_NUMBERS where CECODEMP = '' and SERIE = '' "
                          "and KIND = :K");
}

QVariantMap parametrosSequenciaPedido()
{
    return {{"K", kTipoNumeroPedido}};
}

}  // namespace kv::purchasing
