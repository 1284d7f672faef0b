#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::sales {

// A receivable title of an order as its "Financeiro" tab lists it.
struct TituloDoPedido {
    int cliente = 0, conta = 0, tipo = 0;
    QString parcela;  // "TI_PARCELA/TI_PARCELATOTAL"
    QString duplicata;
    QDate vencimento, baixa;
    Decimal valor;
};
// The titles whose PV_REGISTRO is the order, by due date; none for key 0.
QList<TituloDoPedido> titulosDoPedido(int pvRegistro);
Decimal totalDosTitulos(const QList<TituloDoPedido>& titulos);

// The suffix a new document starts with: the company's SUFIXO_PEDIDO for an
// order, SUFIXO_ORCAMENTO otherwise (CODIGOS), blank when none.
QString sufixoInicial(const QString& colunaSufixo, const QString& empresa);

// An amount typed the Brazilian way ("1.234,56", "10,5" or "10.5"); 0 for a
// blank or unreadable text.
Decimal lerValorDigitado(const QString& texto);

}  // namespace kv::sales
