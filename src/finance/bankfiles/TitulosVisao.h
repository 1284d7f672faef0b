#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace kv::finance::bankfiles {

// A payable title as VW_TITULOSFORNECEDORES shows it, with its stored
// typed line, for the forms that read a bank's return by title number.
struct TituloVisao {
    int TI_REGISTRO = 0;
    QString CECODEMP, EM_RAZAO;
    int CFCODIGO = 0;
    QString FO_REDUZIDO, FO_RAZAO, FO_FANTASIA, FO_CNPJ, FO_CPF;
    QString TI_DUPLICATA, TI_CHEQUE;
    QDate TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_DTABAIXA;
    Decimal TI_VLRTITULO, TI_VLRBAIXADO, TI_VLRJUROS, TI_VLRMULTA, TI_VLRDESCONTO;
    QString TI_PORTADOR, TI_BAIXADO;
    int DE_REGISTRO = 0;
    QString DE_CODIGO, DE_DESCRICAO;
    int TP_REGISTRO = 0;
    QString TP_CODIGO, TP_DESCRICAO;
    int CT_REGISTRO = 0;
    QString CT_CONTA, CT_AGENCIA, BC_CODIGO;
    QString TI_CODBARRA;  // FORTITULOS, trimmed
};

// The titles with those keys, of any company; keys not there are absent.
QHash<int, TituloVisao> TitulosDaVisao(const QList<int>& chaves);

}  // namespace kv::finance::bankfiles
