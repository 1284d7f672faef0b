#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::receivables {

// The rules of the receivable title form that need no database: how the
// header codes are written, the instalment field, the document number of
// each instalment, the apportionment of the typed lines to an instalment,
// the checks of the save and who must authorise an edit or a delete.
namespace ReceivableTitleRules {

// StrZero of a typed integer; empty when the text is not a number.
QString codigoEmpresa(const QString& digitado);  // 4 digits
QString codigoCliente(const QString& digitado);  // 5 digits; blank stays blank
// 4 digits; "0000" when the text is not a number, empty for an empty edit.
QString codigoTipo(const QString& digitado);
// With the completion on, a numeric document becomes six digits; anything
// else stays as typed.
QString documentoDigitado(const QString& digitado, bool completar);

// The instalment field "ppp/ttt": number and count, 1 for a part that is
// not a number, 1/1 when blank.
struct ParcelaDigitada {
    int parcela = 1;
    int total = 1;
    QString texto() const;  // "002/005"
};
ParcelaDigitada lerParcela(const QString& digitado);

// The due date a type proposes from today: its days, plus a week when the
// type keeps the due date off the week (a date without time of day).
QDate vencimentoDoTipo(const QDate& hoje, int diasVencimento, bool diasForaSemana);

// The document number of one instalment's title. A document that does not
// start with a digit stays as typed; one that does is completed to nine
// digits when asked, and gets separator + suffix when the title is part of
// a series and suffixes are on.
QString numeroDocumento(const QString& documento, bool serie, bool sufixo, bool completar, const QString& separador,
                        const QString& sufixoParcela);

// A line's part of the typed title value in percent, the quotient rounded
// once to two places (0 when the title value is 0).
Decimal percentualDaLinha(const Decimal& linha, const Decimal& tituloDigitado);
// A typed line's share of an instalment of `valor`: the line itself when
// the instalment is the typed title value, else valor × its percentage of
// the title (to two places) / 100, not rounded.
Decimal ratearValor(const Decimal& linha, const Decimal& tituloDigitado, const Decimal& valor);
// The lines of an instalment paid in part by the balance: each share but
// the last rounded to cents, the last takes what is left.
QList<Decimal> ratearArredondado(const QList<Decimal>& linhas, const Decimal& tituloDigitado, const Decimal& valor);

// The total the instalment dialog splits: the title value for one
// instalment, else "Valor Total" when typed, else value × count.
Decimal totalGeracao(const Decimal& valorTitulo, int totalParcelas, const Decimal& valorTotalDigitado);
// Whether the typed "Valor Total" differs from the lines times the count
// and the lines are not the total's rounded share of one instalment.
bool valorComDiferenca(int totalParcelas, const Decimal& valorTotalDigitado, const Decimal& somaLinhas);

// Refusals of starting an edit; empty when it may start.
QString recusaEdicao(bool baixado, bool utilizacao, int registroPaiSaldo, bool alteraTituloBaixado);

// Who the user is for the authorisation rules.
struct Usuario {
    int id = 0;
    bool supervisor = false;
    bool autorizaTerceiros = false;  // may change other users' titles
    bool naoSolicitar = false;       // ticked "Não solicita novamente" before
};
// Whether the authorisation dialog must be passed before an edited title is
// saved: `mudouCabecalho` when a header text changed since the edit began,
// `receitasOriginais` when every line's revenue was already on the title.
bool precisaAutorizarEdicao(const Usuario& u, int lancadoPor, bool mudouCabecalho, bool receitasOriginais);
// The same for a delete.
bool precisaAutorizarExclusao(const Usuario& u, int lancadoPor);
// Whether a settled title may not be deleted (it must be unsettled first).
bool exclusaoRecusadaPorBaixa(bool baixado, int registroPaiSaldo);

}  // namespace ReceivableTitleRules

}  // namespace kv::finance::receivables
