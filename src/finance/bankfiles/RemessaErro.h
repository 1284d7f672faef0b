#pragma once

#include <QString>

#include <stdexcept>

namespace kv::finance::bankfiles {

// A run of the payables remittance stopped with a message for the user: the
// box it is shown in (warning or error) and its text. Nothing was saved and
// the bank's file number did not change.
class RemessaErro : public std::runtime_error {
public:
    enum class Caixa { Aviso, Erro, Simples };  // Simples: a box without an icon

    RemessaErro(Caixa caixa, const QString& texto)
        : std::runtime_error(texto.toStdString()), caixa_(caixa), texto_(texto)
    {
    }
    static RemessaErro erro(const QString& texto) { return RemessaErro(Caixa::Erro, texto); }
    static RemessaErro aviso(const QString& texto) { return RemessaErro(Caixa::Aviso, texto); }
    static RemessaErro simples(const QString& texto) { return RemessaErro(Caixa::Simples, texto); }

    Caixa caixa() const { return caixa_; }
    const QString& texto() const { return texto_; }

private:
    Caixa caixa_;
    QString texto_;
};

}  // namespace kv::finance::bankfiles
