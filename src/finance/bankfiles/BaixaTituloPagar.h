#pragma once

#include "finance/bankfiles/BankfilesServices.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace kv::finance::bankfiles {

// One payable title settled by a bank file, with what SP_FORTITULOS_BAIXA
// takes: no interest, fine, correction or discount, as the bank paid the
// amount the file names.
struct BaixaPagar {
    QString empresa;  // handed to the procedure
    int titulo = 0;
    QDate dataPagamento;
    Decimal valorBaixado, valorTitulo;
    int conta = 0;  // CT_REGISTRO, 0 none
    QString cheque;
    int tipoRegistro = 0;  // TP_REGISTRO; 0: none passed
    int usuario = 0;
    QString historico;
};

enum class ResultadoBaixa { Baixado, Parcial, JaBaixado, NaoEncontrado, Recusado };

// Settles the title inside the open unit of work: its row is locked and its
// TI_BAIXADO read again first, so a title another run (or this one) already
// settled is left as it is. Server errors throw db::DatabaseError; the
// procedure's own writes are then undone by the server, the unit goes on.
ResultadoBaixa BaixarTituloPagar(const BaixaPagar& baixa);


// What a bank's return did to one title.
struct BaixaDoBanco {
    ResultadoBaixa resultado = ResultadoBaixa::NaoEncontrado;
    int saldo = 0;   // Parcial: the key of the title that keeps the shortfall
    QString motivo;  // Parcial and Recusado: the line the return's report lists
};

// Settles a title a bank's return reports as paid for what the bank paid,
// never for the title's face value: nothing paid refuses it; less than its
// value settles the amount paid and leaves the rest open (SaldoDoPagamento;
// refused when none is installed); the rest as BaixarTituloPagar. Server
// errors throw db::DatabaseError.
BaixaDoBanco BaixarPagamentoDoBanco(const BaixaPagar& baixa);

}  // namespace kv::finance::bankfiles
