#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "platform/Decimal.h"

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
Decimal AliquotaICMS(const QString& origem, const QString& destino);

// The state of a client (CL_EST of CLIENTES by CFCODIGO); empty when none.
QString UfDoCliente(int cliente);
// The internal ICMS rate of the client's state.
Decimal AliquotaIcmsDestino(int cliente);
// The rate from the selected company's state (EM_ESTADO of the company's
// configuration) to the client's.
Decimal AliquotaIcmsInterestadual(int cliente);

// The company's name (EM_RAZAO of EMPRESAS), trimmed; nothing when no company
// has that code, so a caller can tell an unknown code from a blank name.
std::optional<QString> RazaoDaEmpresa(const QString& empresa);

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

namespace kv {

// The code of a company's department by its register; empty when blank or none.
QString CodigoDepartamento(const QString& empresa, int registro);
// The register of a company's department by its code; 0 when none.
int RegistroDepartamento(const QString& empresa, int codigo);
// The register of the bank account with that code; 0 when none.
int RegistroContaPorCodigo(int codigo);
// Whether the account's portfolio (CT_CARTEIRA) is "112".
bool ContaCarteira112(int conta);
// The register of a company's outgoing operation by its code; 0 when none.
int NaturezaDaOperacaoSaida(const QString& empresa, const QString& operacao);
// The nature code of that operation, trimmed.
QString CodigoNaturezaOperacaoSaida(const QString& empresa, const QString& operacao);
// Whether the ICMS tax situation has substitution (SUBSTITUICAO "S").
bool IcmsTemSubstituicao(const QString& codigo);
// Whether the company's configuration keeps the title's notes as the bank
// movement's history (CO_HIST_TIT_MOVTO_BANCO "S" of the configurator's row).
bool HistoricoTituloNoMovimento(const QString& empresa);
// Whether a notice number may be changed: CO_ALTERAR_NUMERO_AVISO of the
// configurator's row, or the company's own without a configurator; null is "N".
bool PermiteAlterarNumeroAviso(const QString& empresa);
// "Korvane" when the configurator company's accounting (EM_CONTABIL) is "C",
// "Outros" otherwise; empty when it has no row.
QString SistemaContabilEmpresa(const QString& empresa);
// The four notes of a receivable title, each trimmed and joined by a blank.
QString ObservacoesTituloReceber(int registro);
// The expense "001.002 - Description" of a company's expense register.
QString DescricaoDespesa(int registro, const QString& empresa);

// The automatic approval of purchase orders of the company's configuration
// record (CO_PEDIDO of the CODIGOS row the company's CO_REGISTRO names): 1
// approves every order as it is saved; 0 when none.
int AprovacaoAutomaticaPedidos(const QString& empresa);
// Whether the stock-adjustment code (CO_AJUSTE) is missing from the
// configuration of the company whose products `empresa` uses; true when that
// company has no such row. The inventory form refuses to post while it is.
bool CodigoAjusteInvalido(const QString& empresa);

// Whether titles of the type generate bank movements (CT_MOVBANCARIA "S").
bool TipoGeraMovimentoBancario(int tipoRegistro);
// The value that enters a pending total: 0 when the title type's or the
// account's flag for the origin ("CP" payables: CT_DEBPENDENTES, "CR"
// receivables: CT_CREPENDENTES) keeps it out, `valor` otherwise; 0 for any
// other origin. A missing row counts as a flag that is not "S".
Decimal FiltrarValorPendente(const QString& tipoRegistro, const QString& contaRegistro, const QString& empresa,
                             const QString& origem, const Decimal& valor);

// The calculation date (DT_APURACAO_REC) of a payable title; invalid when
// none or null.
QDateTime DataApuracaoTitulo(int titulo);
// The notes of a title of a client or supplier as a bank movement's history:
// the non-blank notes trimmed and joined by a blank, at most 40 characters;
// empty unless the company keeps titles' notes as history. `tabela` is the
// title table (CLITITULOS or FORTITULOS), named by the calling code.
QString ObservacoesTitulo(const QString& tabela, const QString& empresa, const QString& cliente,
                          const QString& titulo);
// A client's service code (CL_COD_ATEND); empty when none.
QString CodigoAtendimentoCliente(const QString& empresa, const QString& cliente);

}  // namespace kv
