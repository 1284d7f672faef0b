#pragma once

#include "finance/payables/PayableSettlement.h"
#include "finance/receivables/ReceivableSettlement.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace kv::test {

// Where a settlement's money goes: the account (its key and code as typed)
// and the title type (its key and code as typed).
struct ContaDaBaixa {
    int conta = 0;
    QString contaCodigo;
    int tipo = 0;
    QString tipoCodigo;
};

// A receivable title received as the settlement form sends it: above the
// title's value the interest typed and the rest a fine, below it a
// discount. The form's checks run first; their refusal is given and
// nothing is written.
inline std::optional<QString> receberTitulo(int registro, const QString& empresa, const QDate& data,
                                            const Decimal& valorTitulo, const Decimal& recebido,
                                            const ContaDaBaixa& onde, const Decimal& juros = {})
{
    using finance::receivables::ReceivableSettlement;
    ReceivableSettlement::Pedido p;
    p.registro = registro;
    p.empresa = empresa;
    p.dataBaixa = p.dataCompensacao = data;
    p.contaRegistro = onde.conta;
    p.tipoCodigo = onde.tipoCodigo;
    p.valorTitulo = valorTitulo;
    p.valorBaixado = recebido;
    const ReceivableSettlement::Valores v = ReceivableSettlement::aoSairDoValorBaixado(valorTitulo, recebido);
    p.juros = v.juros;
    p.desconto = v.desconto;
    if (recebido > valorTitulo) {
        p.juros = juros;
        p.multa = ReceivableSettlement::multaPelosJuros(valorTitulo, recebido, juros);
    }
    if (const auto recusa = ReceivableSettlement::verificar(p))
        return recusa->texto;
    ReceivableSettlement::baixar(p);
    return std::nullopt;
}

// A payable title paid in full on `data` as "Baixar" sends it.
inline void pagarTitulo(int registro, const QString& empresa, const QDate& data, const Decimal& valor,
                        const ContaDaBaixa& onde)
{
    finance::payables::PayableSettlement::Pedido p;
    p.registro = registro;
    p.empresa = p.empresaTitulo = empresa;
    p.contaCodigo = onde.contaCodigo;
    p.contaRegistro = onde.conta;
    p.tipoCodigo = onde.tipoCodigo;
    p.tipoRegistro = onde.tipo;
    p.dataBaixa = data;
    p.valorTitulo = p.valorBaixado = valor;
    finance::payables::PayableSettlement::baixar(p);
}

}  // namespace kv::test
