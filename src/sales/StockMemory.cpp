#include "sales/StockMemory.h"

#include <QLocale>

namespace kv::sales {

double StockMemory::entrada(int produto, double saldoBanco)
{
    aberta_ = true;
    auto it = saldos_.find(produto);
    if (it == saldos_.end())
        it = saldos_.insert(produto, saldoBanco);
    return it.value();
}

bool StockMemory::temSaldo(int produto, double quantidade) const
{
    if (!aberta_ || !saldos_.contains(produto))
        return true;
    // Quantities carry three places: a balance that equals the quantity to
    // the third place covers it.
    return saldos_.value(produto) - quantidade > -0.0005;
}

StockMemory::Lancamento StockMemory::lancar(int produto, double quantidade, bool negativoPermitido)
{
    Lancamento l;
    if (!aberta_ || !saldos_.contains(produto))
        return l;
    l.painel.saldoEstoque = saldos_.value(produto);
    l.painel.lancado = quantidade;
    l.painel.saldoFinal = l.painel.saldoEstoque - quantidade;
    if (!negativoPermitido && !temSaldo(produto, quantidade)) {
        l.aceito = false;
        return l;
    }
    saldos_[produto] = l.painel.saldoFinal;
    return l;
}

StockMemory::Lancamento StockMemory::lancarNovo(int produto, double quantidade, bool negativoPermitido)
{
    return lancar(produto, quantidade, negativoPermitido);
}

StockMemory::Lancamento StockMemory::lancarAlteracao(int produto, double quantidade, double anterior,
                                                     bool negativoPermitido)
{
    if (aberta_ && saldos_.contains(produto))
        saldos_[produto] += anterior;
    return lancar(produto, quantidade, negativoPermitido);
}

void StockMemory::excluido(int produto, double anterior)
{
    if (saldos_.contains(produto))
        saldos_[produto] += anterior;
}

QString StockMemory::formatar(double quantidade)
{
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    QString s = br.toString(quantidade, 'f', 3);
    return s == QLatin1String("-0,000") ? QStringLiteral("0,000") : s;
}

}  // namespace kv::sales
