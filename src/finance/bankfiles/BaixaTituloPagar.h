#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>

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

enum class ResultadoBaixa { Baixado, JaBaixado, NaoEncontrado };

// Settles the title inside the open unit of work: its row is locked and its
// TI_BAIXADO read again first, so a title another run (or this one) already
// settled is left as it is. Server errors throw db::DatabaseError; the
// procedure's own writes are then undone by the server, the unit goes on.
ResultadoBaixa BaixarTituloPagar(const BaixaPagar& baixa);

}  // namespace kv::finance::bankfiles
