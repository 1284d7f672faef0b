#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "platform/Decimal.h"

namespace kv::finance_collection {

// What a bank's occurrence code asks of the settlement: settle the title
// (liquidation), record the bank's fee as its own movement, only report the
// record (confirmations and rejections), or report a code the bank's table
// does not know. Records of modules that do not map their codes keep the
// settlement's own reading of the code.
enum class AcaoOcorrencia { PeloCodigo, Liquidacao, Tarifa, Registro, Desconhecida };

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
    AcaoOcorrencia Acao = AcaoOcorrencia::PeloCodigo;
    bool OcorrenciaRejeitada = false;  // for Registro: a rejection of the bank
    int LinhaArquivo = 0;              // the record's line in the file (its first, for CNAB 240)
};

// What was read of a return file: the records up to an error, and the file's date.
struct RetornoLido {
    QList<TituloRetorno> Titulos;
    QDate DataArquivo;
    // The beneficiary account the file's header names (empty when the
    // module does not say): the run refuses a file of an account it does not have.
    QString Banco, Agencia, Conta;
};

}  // namespace kv::finance_collection
