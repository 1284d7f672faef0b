#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace kv {

// Single values and rows of the suite's tables, read on a temporary query of
// the main connection. Table, column and condition texts are SQL written by
// the calling code; key values and companies are bound as parameters, so the
// caller passes them raw (never pre-quoted). A blank key (null or only
// blanks) reads nothing. Database errors reach the caller.

// The column CampoRetorno of the first row whose CampoChave equals ValorChave
// (with "and CondicaoExtra" when given); empty when there is none. When
// CampoRetorno is an expression with an alias ("Max(VALOR) TOTAL") the
// column read is the text after its first blank.
QString PegarValorCampo(const QString& tabela, const QString& campoChave, const QString& campoRetorno,
                        const QVariant& valorChave, const QString& condicaoExtra = {});
// The same value as a number; 0 when there is none.
double PegarValorNumerico(const QString& tabela, const QString& campoChave, const QString& campoRetorno,
                          const QVariant& valorChave, const QString& condicaoExtra = {});
// Whether a row has Campo = Valor (and CondicaoExtra); false for a blank Valor.
bool ExisteRegistro(const QString& tabela, const QString& campo, const QVariant& valor,
                    const QString& condicaoExtra = {});
// Appends one "COLUMN=value" line per column of the row whose CampoChave is
// ValorChave to lista (not cleared first); true when the row exists. With
// filtrarEmpresa the row must also belong to a company: empresa when given,
// otherwise the products' company for PRODUTOS, the clients' company for
// CLIENTES and the configured company for any other table.
bool PegarRegistro(const QString& tabela, const QString& campoChave, const QVariant& valorChave,
                   const QString& empresa, bool filtrarEmpresa, QStringList& lista);
// As PegarRegistro, the company being empresa itself.
bool PegarRegistroPorEmpresa(const QString& tabela, const QString& campoChave, const QVariant& valorChave,
                             const QString& empresa, bool filtrarEmpresa, QStringList& lista);
// The highest Campo + 1; 1 for an empty table or a value that does not read
// as a number.
qint64 ProximoValor(const QString& tabela, const QString& campo);
// The server's current date and time; invalid when nothing came back.
QDateTime DataHoraServidor();
// The first table named after FROM: the upper-cased word after the first
// "FROM ", up to the first character that is not a letter A to Z (so
// NOTASAIDA_ITENS gives NOTASAIDA); empty without FROM.
QString TabelaDoSql(const QString& sql);
// Clears lista and fills it with the values of the first row of
// "SELECT campos FROM tabela WHERE condicao"; false (list untouched but
// cleared) on a blank condition or any error. Values the condition uses as
// :names come from parametros.
bool BuscarCampos(const QString& tabela, const QString& campos, const QString& condicao, QStringList& lista,
                  const QVariantMap& parametros = {});
// The company whose cost centres (revenue and expense codes) empresa uses,
// read on the second connection; empty for a blank empresa or no row.
QString EmpresaDepartamentos(const QString& empresa);
QString EmpresaReceitasDespesas(const QString& empresa);

namespace db {
class DataSet;
}

// The two values (campo1, campo2) of the row of `tabela` whose campoChave is
// `valor` (bound as text); with filtrarEmpresa the row must belong to the
// clients' company for CLIENTES, the suppliers' company for FORNECEDORES and
// the selected company for any other table. Both null for a blank value or
// no row.
std::pair<QVariant, QVariant> LerCamposCalculados(const QString& tabela, const QString& campoChave,
                                                  const QString& campo1, const QString& campo2,
                                                  const QString& valor, bool filtrarEmpresa);
// Gives `dataSet` the two calculated fields "Calc" + campo1 + sufixo and
// "Calc" + campo2 + sufixo, filled on each row by LerCamposCalculados with
// the row's own `campoValor` as the key. One read serves both fields of a row.
void PreencherCamposCalculados(db::DataSet& dataSet, const QString& tabela, const QString& campoChave,
                               const QString& campo1, const QString& campo2, const QString& campoValor,
                               const QString& sufixo, bool filtrarEmpresa);

}  // namespace kv
