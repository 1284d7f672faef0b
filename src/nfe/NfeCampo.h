#pragma once

#include <QString>

namespace kv::nfe {

// One text field of an NF-e part whose assignment is its setter: the rule
// runs on every assignment and a refused text raises ENfeVazio, leaving the
// stored text as it was. Reading gives the stored text.
class NfeCampo {
public:
    enum class Regra {
        Livre,         // stored as given
        Obrigatorio,   // refused when blank
        OitoDigitos,   // refused when blank, then when it holds other than 8 digits
        Ncm,           // as OitoDigitos, but "00" (services, no classification) stands too
        ZeroSeVazio,   // a blank text is stored as "0.00"
        ValorNaoZero,  // stored only when it holds a non-zero value with a point
    };

    NfeCampo() = default;
    explicit NfeCampo(Regra regra, const char16_t* vazio = nullptr, const char16_t* invalido = nullptr)
        : regra_(regra), vazio_(vazio), invalido_(invalido)
    {
    }
    NfeCampo(const NfeCampo&) = default;

    NfeCampo& operator=(const QString& texto);
    NfeCampo& operator=(const char* texto) { return *this = QString::fromUtf8(texto); }
    NfeCampo& operator=(const NfeCampo& outro) { return *this = outro.texto_; }

    operator const QString&() const { return texto_; }
    const QString& texto() const { return texto_; }
    bool isEmpty() const { return texto_.isEmpty(); }
    QString trimmed() const { return texto_.trimmed(); }
    bool operator==(const QString& s) const { return texto_ == s; }
    bool operator==(const char* s) const { return texto_ == QLatin1String(s); }

private:
    Regra regra_ = Regra::Livre;
    const char16_t* vazio_ = nullptr;
    const char16_t* invalido_ = nullptr;
    QString texto_;
};

}  // namespace kv::nfe
