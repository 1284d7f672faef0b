#include "sales/OrderImport.h"

#include "sales/OrderReads.h"
#include "sales/SalesOrderStore.h"

#include <QSet>

namespace kv::sales {

bool copiarPedido(int origem, SalesOrder& destino, int primeiroNivelPedido)
{
    const SalesOrder fonte = carregarPedido(origem);
    if (fonte.header.isEmpty())
        return false;
    static const QSet<QString> fora{QStringLiteral("PV_NUMERO"),     QStringLiteral("PV_REGISTRO"),
                                    QStringLiteral("VE_APROVADO"),   QStringLiteral("PV_DTAAPROVACAO"),
                                    QStringLiteral("VE_GERENCIA"),   QStringLiteral("VE_DESCRICAO"),
                                    QStringLiteral("PV_DTAEMISSAO"), QStringLiteral("PV_DTASAIDA")};
    for (auto it = fonte.header.constBegin(); it != fonte.header.constEnd(); ++it)
        if (!fora.contains(it.key()))
            destino.header.insert(it.key(), it.value());
    destino.header.insert(QStringLiteral("NV_REGISTRO"), primeiroNivelPedido);
    const int chave = destino.key();
    destino.produtos.clear();
    destino.servicos.clear();
    destino.programacao.clear();
    for (OrderRow item : fonte.produtos) {
        item.insert(QStringLiteral("PV_REGISTRO"), chave);
        destino.produtos << item;
    }
    for (OrderRow item : fonte.servicos) {
        item.insert(QStringLiteral("PV_REGISTRO"), chave);
        destino.servicos << item;
    }
    destino.observacao.clear();
    return true;
}

}  // namespace kv::sales
