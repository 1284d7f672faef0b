#include "invoicing/ImpressaoNota.h"

#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/TdmNotaSaida.h"

namespace kv::invoicing {

QString TipoImpressao(const TdmNotaSaida& dm)
{
    if (dm.formulario.notaServico)
        return QStringLiteral("SERVICO");
    const QVariantMap e = primeiraLinha(QStringLiteral("select EM_NOTACONSOLIDADA from EMPRESAS where CECODEMP = :e"),
                                        {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP}});
    return textoDe(e, "EM_NOTACONSOLIDADA") == QLatin1String("S") ? QStringLiteral("C") : QStringLiteral("M");
}

ImpressaoNotaRequest PedidoImpressao(int registro, int numero, bool visualizar, const QString& tipo)
{
    ImpressaoNotaRequest r;
    r.registro = registro;
    r.numeroInicial = numero;
    r.numeroFinal = numero;
    r.modo = ModoImpressao(visualizar);
    r.tipo = tipo;
    return r;
}

}  // namespace kv::invoicing
