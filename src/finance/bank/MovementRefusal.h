#pragma once

#include <QDate>
#include <QString>

#include <stdexcept>

namespace kv::finance::bank {

// A check of the bank movement rules that stops an action: the sentence
// shown to the user and the field that gets the focus back.
class MovementRefusal : public std::runtime_error {
public:
    enum class Campo {
        Nenhum,
        Conta,
        ContaDestino,
        Lancamento,
        Efetiva,
        Valor,
        Documento,
        Codigo,
        Historico
    };
    MovementRefusal(Campo campo, const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), campo_(campo), mensagem_(mensagem)
    {
    }
    Campo campo() const { return campo_; }
    const QString& mensagem() const { return mensagem_; }

private:
    Campo campo_;
    QString mensagem_;
};

// The sentence of a date in a month closed for finance.
QString mensagemMesFechado();
// Whether postings dated `data` are refused: its month closed for finance,
// or not later than the earliest month of the closing table.
bool mesFechado(const QDate& data);

}  // namespace kv::finance::bank
