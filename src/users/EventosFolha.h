#pragma once

#include <QSqlDatabase>
#include <QString>

namespace kv::users {

// Texts of the payroll events a company uses.

// The payslip kind of EE_RECIBO (0 "Férias" ... 9 "13º Salário (2ª Parcela)");
// empty for any other value.
QString reciboTexto(int recibo);
// The month of EE_MESAPLICACAO: 0 "Todos", 1 to 12 the month's name; empty
// otherwise.
QString mesAplicacaoTexto(int mes);

// Looks the event `codigo` up in PROVDESC for a use of `tipo` (1 earnings,
// 2 deductions, 3 any). A code of 0 or less is no event: true, nothing set.
// Unknown: `texto` is "EVENTO Ñ CADASTRADO", false. Known: `texto` is its
// description and `tipoTexto` its PD_TIPO; when the event does not fit the
// use, `texto` is "EVENTO INVÁLIDO" and the result false.
bool buscarEvento(const QSqlDatabase& db, int codigo, int tipo, QString* texto, QString* tipoTexto);

}  // namespace kv::users
