#pragma once

#include <QString>

#include <stdexcept>

namespace kv::nfe {

// A value an NF-e part refused; `Valor` is the text that was given.
class ENfeBaseException : public std::runtime_error {
public:
    ENfeBaseException(const QString& valor, const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), Valor(valor), mensagem_(mensagem)
    {
    }
    const QString& mensagem() const { return mensagem_; }
    QString Valor;

private:
    QString mensagem_;
};

// A mandatory NF-e field left blank (or holding a value of the wrong shape).
class ENfeVazio : public ENfeBaseException {
public:
    using ENfeBaseException::ENfeBaseException;
};

// A failure of the signing, the transport or the authority's answer: the
// general error kind the operations report in the return part.
class NfeError : public std::runtime_error {
public:
    explicit NfeError(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem)
    {
    }
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

}  // namespace kv::nfe
