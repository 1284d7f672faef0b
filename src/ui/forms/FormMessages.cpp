/*
 * Checks a typed date period and shows message boxes, steering the focus afterwards. The period
 * check goes from blanks to valid dates to their order and stops at the first refusal, so the user
 * sees one error at a time. Its refusals go through recusar, which sets the focus at once, while
 * ExibirMensagem queues the move.
 */
#include "ui/forms/FormMessages.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/MessageService.h"

#include <QDate>
#include <QLineEdit>
#include <QMetaObject>

namespace kv {
namespace {

// "__/__/____" reduces to nothing and is blank; "1_/__/____" leaves "1", so it counts as filled
// and is refused later as an invalid date.
bool emBranco(const QLineEdit* edit)
{
    QString texto = edit->text();
    texto.remove(u' ').remove(u'_').remove(u'/');
    return texto.isEmpty();
}

// The focus is set after the box call, and the constant false lets a check refuse and return in
// one statement.
bool recusar(const QString& titulo, const QString& mensagem, QLineEdit* edit)
{
    MessageService::error(titulo, mensagem);
    edit->setFocus();
    return false;
}

}  // namespace

// Both edits are read straight away, so neither may be null.
bool ValidarPeriodo(QLineEdit* dataInicial, QLineEdit* dataFinal, bool permitirVazio, const QString& titulo)
{
    const QString caption = titulo.isEmpty() ? PegarNomeModulo() : titulo;
    const QString semInicial = QStringLiteral("Necessário informar a data inicial.");
    const QString semFinal = QStringLiteral("Necessário informar a data final.");
    const bool inicialVazia = emBranco(dataInicial);
    const bool finalVazia = emBranco(dataFinal);

    // The two branches differ only when both edits are blank: here that is accepted, below it is
    // refused at the initial date. One blank edit is refused either way.
    if (permitirVazio) {
        if (inicialVazia && finalVazia)
            return true;
        if (inicialVazia)
            return recusar(caption, semInicial, dataInicial);
        if (finalVazia)
            return recusar(caption, semFinal, dataFinal);
    } else {
        if (inicialVazia)
            return recusar(caption, semInicial, dataInicial);
        if (finalVazia)
            return recusar(caption, semFinal, dataFinal);
    }

    // The text must be a real calendar day in this exact pattern: "31/02/2024" gives an invalid
    // date.
    const QDate inicial = QDate::fromString(dataInicial->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!inicial.isValid())
        return recusar(caption, QStringLiteral("Data inválida."), dataInicial);
    const QDate final_ = QDate::fromString(dataFinal->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!final_.isValid())
        return recusar(caption, QStringLiteral("Data inválida."), dataFinal);
    // Equal dates pass, so a period of a single day is accepted.
    if (final_ < inicial)
        return recusar(caption, QStringLiteral("Data final deve ser superior à inicial."), dataFinal);
    return true;
}

int ExibirMensagem(int tipo, const QString& mensagem, const QString& titulo, QWidget* foco)
{
    int resultado = 0;
    switch (tipo) {
    case 0:
        MessageService::warning(titulo, mensagem);
        break;
    case 1:
        MessageService::error(titulo, mensagem);
        break;
    case 2:
        resultado = int(MessageService::question(titulo, mensagem, {MessageButton::Yes, MessageButton::No},
                                                 MessageButton::Yes));
        break;
    default:
        break;
    }
    // Queued, so the move runs after the calling handler has returned and its own focus changes
    // are over. If the widget is destroyed before then, Qt drops the call.
    if (foco)
        QMetaObject::invokeMethod(foco, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    return resultado;
}

}  // namespace kv
