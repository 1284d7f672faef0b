#include "purchasing/NumeracaoPedidoCompra.h"

#include "common/DocumentSequence.h"
#include "db/UnitOfWork.h"
#include "purchasing/LeituraCompras.h"

#include <algorithm>

namespace kv::purchasing {

namespace {

const QString kTipoNumeroPedido = QStringLiteral("ORDCOMPRA");

const DocumentSequence& sequenciaPedidos()
{
    static const DocumentSequence sequencia(
        kTipoNumeroPedido, DocumentNumberSource{QStringLiteral("ORDCOMPRA"), QStringLiteral("OC_CODIGO"), {}, {}});
    return sequencia;
}

int sortear(db::UnitOfWork& work, int candidato)
{
    return inteiro(lerNaUnidade(work, QStringLiteral("execute procedure KV_DRAW_DOCUMENT_NUMBER '', '', :K, :N"),
                                {{"K", kTipoNumeroPedido}, {"N", candidato}}));
}

int seguinte(db::UnitOfWork& work)
{
    const int armazenado = inteiro(lerNaUnidade(work, QStringLiteral("select max(OC_CODIGO) from ORDCOMPRA")));
    const int sorteado = int(sequenciaPedidos().last(work, QStringLiteral("")));
    return std::max(armazenado, sorteado) + 1;
}

bool ocupado(db::UnitOfWork& work, int numero)
{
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
    if (digitado <= 0 || digitado == proposto)
        return {sortear(work, seguinte(work)), false};
    if (!ocupado(work, digitado)) {
        const int numero = sortear(work, digitado);
        if (numero == digitado)
            return {numero, false};
        // Taken by another workstation meanwhile: that walk is given back.
        escrever(work,
                 QStringLiteral("delete from KV_DOCUMENT_NUMBERS where CECODEMP = '' and SERIE = '' "
                                "and KIND = :K and NUMERO = :N"),
                 {{"K", kTipoNumeroPedido}, {"N", numero}});
    }
    return {sortear(work, seguinte(work)), true};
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
