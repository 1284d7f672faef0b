#pragma once

#include <QString>

#include <stdexcept>

namespace kv::finance::bank {

// A check of the cheque windows' rules that stops an action: the sentence
// shown to the user and the field that gets the focus back.
class ChequeRefusal : public std::runtime_error {
public:
    enum class Campo { Nenhum, Conta, Numero, Localidade, Tipo, DataBaixa, DataInicial, DataFinal };
    ChequeRefusal(Campo campo, const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), campo_(campo), mensagem_(mensagem)
    {
    }
    Campo campo() const { return campo_; }
    const QString& mensagem() const { return mensagem_; }

private:
    Campo campo_;
    QString mensagem_;
};

}  // namespace kv::finance::bank
