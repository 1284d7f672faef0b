#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The fixed-width outputs of the accounting integration: the text records of
// the three layouts for other accounting software, the lines of the printed
// accounting worksheet and the lines of the run's log.
namespace kv::accounting {

// One entry as the text layouts write it.
struct RegistroTexto {
    int dia = 0;
    int mes = 0;
    QString lote;       // layout 1 "Banco", layout 2 "Lote"
    QString documento;  // layout 2 only
    QString contaDebito;
    QString contaCredito;
    QString historicoDebito1, historicoDebito2;
    QString historicoCredito1, historicoCredito2;
    Decimal valor;
};

// The value as the records write it: two decimals, "," for the point, a
// minus sign in front of a negative value, no thousands separator.
QString ValorRegistro(const Decimal& valor);

// The record of layout 1 (152 characters), 2 (264) or 3 (";"-separated);
// nothing for any other layout. Texts are cut to their field's width, so the
// fields always stand at their positions; an account or a value wider than
// its field refuses the record: nothing is given and `recusa` names the
// field and the value. In layout 3 a ";" inside a text or an account is
// written as ",".
std::optional<QString> GravarRegistroTexto(int layout, const RegistroTexto& r, QString* recusa = nullptr);

// The worksheet's lines of one entry: the detail line, the expense line when
// `descricaoDespesa` is given and not blank, and the separator. `tipo` is
// "BD", "BR", "BC", "PD" or "PR"; the value is printed without its sign.
QStringList PlanilhaContabilDetalhe(int dia, int mes, const QString& contaDebito, const QString& contaCredito,
                                    const QString& documento, const QString& tipo, const QString& historico1,
                                    const QString& historico2, const Decimal& valor,
                                    const QString& descricaoDespesa = {});
QString SeparadorPlanilha();

// The date as "dd/MM/yyyy", as QDate::toString() writes that format (empty
// for an invalid date), without reading the format at every call: the log
// and the histories write one for every entry.
QString DataBarras(const QDate& data);

// One line of the run's log: "| " + the kind centred in 3 + " | " + the
// source code centred in 4 + "| " + the key filled to 15 + " | " + the
// message filled to 97 + "|". Nothing is cut (a printout).
QString LinhaLog(const QString& tipo, const QString& codigo, const QString& chave, const QString& mensagem);

}  // namespace kv::accounting
