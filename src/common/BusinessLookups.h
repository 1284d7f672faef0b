#pragma once

#include <QString>

namespace kv {

// Single-purpose reads of the business forms: company configuration, tax
// rates, operations. Each opens its own query on the main connection; values
// are bound, column names only come from code. Database errors reach the
// caller.

// The two-letter state codes of Brazil, the only names the ICMS rate table's
// columns are built from ("SP" gives the column SP_).
bool EhUfValida(const QString& uf);

// The ICMS rate in percent from the origin state to the destination state:
// the origin's column of the ALQICMS row of the destination; 0 when the
// destination has no row or the origin is not a state code.
double AliquotaICMS(const QString& origem, const QString& destino);

// The state of a client (CL_EST of CLIENTES by CFCODIGO); empty when none.
QString UfDoCliente(int cliente);
// The internal ICMS rate of the client's state.
double AliquotaIcmsDestino(int cliente);
// The rate from the selected company's state (EM_ESTADO of the company's
// configuration) to the client's.
double AliquotaIcmsInterestadual(int cliente);

// The company whose configuration record a company uses, trimmed; empty when
// the company has no row.
QString EmpresaConfigurador(const QString& empresa);
// The company whose products a company uses, trimmed.
QString EmpresaProdutos(const QString& empresa);
// The company whose departments a company uses, trimmed.
QString PegarEmpresaDepartamentos(const QString& empresa);

// The division of an outgoing ("S") or incoming ("E") operation of the
// current company; 0 when it has none and for any other kind.
int DivisaoDaOperacao(const QString& tipo, int operacao);

// 1 gives 51, 2 gives 52, 4 gives 54; any other value comes back unchanged.
int StatusAprovacaoItem(int tipo);

// "and " when a filter has been started, else "where ".
QString ConectorWhere(const QString& condicao);
// "(campo = v1) or (campo = v2)..." for the integers in valores (separated by
// commas or blanks); a value that is not an integer is left out, so nothing
// but numbers reaches the statement.
QString MontarCondicaoOr(const QString& campo, const QString& valores);

}  // namespace kv
