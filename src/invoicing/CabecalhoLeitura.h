#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kv::invoicing {

// Small reads shared by the invoice header's rules.

// The first row of a statement on the main connection, its :names bound from
// `params`, by column name in upper case; empty when no row comes back.
QVariantMap primeiraLinha(const QString& sql, const QVariantMap& params = {});

// Every row of such a statement, in its order.
QList<QVariantMap> todasLinhas(const QString& sql, const QVariantMap& params = {});

// Runs a writing statement on the main connection (in the unit of work
// open there), its :names bound from `params`.
void executarComando(const QString& sql, const QVariantMap& params);

// A column of such a row: trimmed text, or a whole number (0 when blank or
// not a number).
QString textoDe(const QVariantMap& linha, const char* coluna);
int inteiroDe(const QVariantMap& linha, const char* coluna);

// A typed code as a whole number: 0 when blank or not a number.
int codigoDigitado(const QString& texto);

// The code of the company the suite works in.
const QString& empresaAtual();

// The configuration row (CODIGOS) of a company; empty when it has none.
QVariantMap linhaConfiguracao(const QString& empresa);

// The emission type of the company's configuration: 1 when blank or not a
// number (3 is the SCAN contingency).
int tipoEmissaoNfe(const QString& empresa);

class TdmNotaSaida;

// Stamp `carimbo` (a CARIMBOSNF key, 0 for none) proposed for the slot that
// `sequencia` names (5, 4, 3 and 2 name slots five to two, anything else
// slot one): kept in the screen state and written into that slot's column.
void proporCarimbo(TdmNotaSaida& dm, int carimbo, int sequencia);

// The caption of the invoice boxes: the module's name.
QString legendaModulo();

// Whether the company is taxed under the Simples (its tax regime EM_CRT is 1):
// its items take the Simples ICMS situations only.
bool EmpresaDoSimples(const QString& empresa);

}  // namespace kv::invoicing
