#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "platform/Decimal.h"

namespace kv::finance_collection {

// One record of a bank's return file as the bank module reads it: the
// boleto it refers to and what the bank did with it.
struct TituloRetorno {
    QString NossoNumero, SeuNumero, NumeroDocumento, Carteira;
    QString OcorrenciaOriginal;  // the bank's two-digit code
    QString MotivoRejeicaoComando;
    QString DescricaoOcorrencia;  // begins with the two-digit code
    QDate DataVencimento, DataDocumento, DataOcorrencia, DataCredito, DataProcessamento;
    Decimal ValorDocumento, ValorPago, ValorDesconto, ValorAbatimento, ValorMoraJuros, ValorMulta, ValorIOF,
        ValorDespesaCobranca, ValorOutrasDespesas, ValorOutrosCreditos;
    QString SacadoNome, SacadoNumeroCPFCGC;
    QString Agencia, Conta, Banco;  // the beneficiary account at the bank
};

// What was read of a return file: the records up to an error, and the file's date.
struct RetornoLido {
    QList<TituloRetorno> Titulos;
    QDate DataArquivo;
};

}  // namespace kv::finance_collection
