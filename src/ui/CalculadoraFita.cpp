/*
 * Runs a tape calculator as a small state machine: digits edit the entry text, an operator folds
 * the entry into the running total t_, and = closes the sum. o_ holds the code of the last
 * operation key (1 to 4 for + - * /, 5 for %, 6 after =), and p_ an operation chosen while a
 * result was still showing. resultado_ is set with a result and cleared by the next digit;
 * novaEntrada_ makes that digit start a fresh entry.
 */
#include "ui/CalculadoraFita.h"

#include "platform/ConversionError.h"
#include "common/Formatting.h"

#include <QLocale>
#include <cmath>

namespace kv::ui {

// For example, 1234.5 becomes 1.234,50 whatever the system locale.
QString CalculadoraFita::formatar(double valor)
{
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br.toString(valor, 'f', 2);
}

double CalculadoraFita::valor(const QString& texto)
{
    try {
        return TextoParaValor(texto).toDouble();
    } catch (const ConversionError&) {
        return 0;
    }
}

QString CalculadoraFita::entradaFormatada() const
{
    try {
        return formatar(TextoParaValor(entrada_).toDouble());
    } catch (const ConversionError&) {
        return entrada_;
    }
}

// aplicar and porcento read the sign back from the end of the last tape line into s_, so it must
// stay the line's last character. Codes outside 1 to 4 give a blank.
QChar CalculadoraFita::sinal(int op)
{
    switch (op) {
    case 1:
        return u'+';
    case 2:
        return u'-';
    case 3:
        return u'*';
    case 4:
        return u'/';
    default:
        return u' ';
    }
}

void CalculadoraFita::adicionar(const QString& texto, bool vermelho)
{
    fita_.append({texto, vermelho});
}

void CalculadoraFita::digito(QChar tecla)
{
    resultado_ = false;
    if (novaEntrada_) {
        novaEntrada_ = false;
        entrada_ = zero();
    }
    if (entrada_.size() >= tamanhoMaximo)
        return;
    // The first key replaces the 0,00 placeholder; after that a second comma is ignored.
    if (entrada_ == zero())
        entrada_ = QString(tecla);
    else if (tecla != u',' || !entrada_.contains(u','))
        entrada_ += tecla;
}

void CalculadoraFita::apagarUltimo()
{
    if (entrada_.isEmpty()) {
        entrada_ = zero();
        return;
    }
    entrada_.chop(1);
    if (entrada_.isEmpty())
        entrada_ = zero();
}

void CalculadoraFita::limparEntrada()
{
    entrada_ = zero();
}

void CalculadoraFita::limparTudo()
{
    t_ = v_ = 0;
    o_ = p_ = 0;
    entrada_ = zero();
    fita_.clear();
}

void CalculadoraFita::operadorPressionado()
{
    if (o_ != 0)
        novaEntrada_ = true;
}

void CalculadoraFita::operador(QChar tecla)
{
    const int k = tecla == u'+' ? 1 : tecla == u'-' ? 2 : tecla == u'*' ? 3 : 4;
    o_ = k;
    operadorPressionado();
    // A key pressed right after a result only changes the operation waiting for the next number:
    // 10 + * 5 + gives 50, since the pending * is applied to the 5, not the final +.
    if (resultado_) {
        p_ = k;
        return;
    }
    if (p_ == 0 || p_ == 5) {
        aplicar(k);
    } else {
        const int pending = p_;
        p_ = 0;
        aplicar(pending);
    }
}

void CalculadoraFita::aplicar(int op)
{
    if (!fita_.isEmpty() && !fita_.last().texto.isEmpty())
        s_ = fita_.last().texto.back();
    adicionar(entradaFormatada() + QStringLiteral("  ") + sinal(op));
    v_ = valor(entrada_);
    switch (op) {
    case 1:
        t_ += v_;
        break;
    case 2:
        t_ -= v_;
        break;
    case 3:
        // A zero total takes the entry itself, otherwise the first factor would be multiplied by
        // 0.
        t_ = t_ == 0 ? v_ : t_ * v_;
        break;
    case 4:
        if (t_ == 0) {
            t_ = v_;
        } else if (v_ == 0) {
            // A division by zero while adding up drops the tape silently.
            fita_.clear();
            t_ = 0;
            return;
        } else {
            t_ /= v_;
        }
        break;
    }
    entrada_ = formatar(t_);
    if (t_ < 0) {
        const QString negative = formatar(t_) + QStringLiteral("  =");
        for (LinhaFita& line : fita_)
            if (line.texto == negative) {
                line.vermelho = true;
                break;
            }
    }
    resultado_ = true;
    p_ = 0;
}

void CalculadoraFita::porcento()
{
    o_ = 5;
    operadorPressionado();
    if (resultado_) {
        p_ = 5;
        return;
    }
    // Keeps the previous line's operator before the % line is appended, because igual needs it:
    // 200 * 10 % = gives 20, while 200 / 10 % = gives 2000.
    if (!fita_.isEmpty() && !fita_.last().texto.isEmpty())
        s_ = fita_.last().texto.back();
    adicionar(entradaFormatada() + QStringLiteral("  %"));
    v_ = valor(entrada_);
}

void CalculadoraFita::igual()
{
    const double value = valor(entrada_);
    // Tested before anything is changed, so the throw leaves entry, total and tape as they were.
    if ((o_ == 4 && value == 0) || (o_ == 5 && s_ == u'/' && value == 0))
        throw std::domain_error("Divisão por zero");
    operadorPressionado();
    novaEntrada_ = true;
    if (o_ != 6)
        adicionar(entradaFormatada() + QStringLiteral("  ") + sinal(o_));
    switch (o_) {
    case 0:
        t_ = value;
        break;
    case 1:
        v_ = value;
        t_ += v_;
        break;
    case 2:
        v_ = value;
        t_ -= v_;
        break;
    case 3:
        v_ = value;
        t_ *= v_;
        break;
    case 4:
        v_ = value;
        t_ /= v_;
        break;
    case 5:
        v_ = value;
        t_ = s_ == u'/' ? t_ / v_ * 100 : t_ * v_ / 100;
        break;
    // After a previous = the total stays as it is and just another closing line is appended.
    default:
        entrada_ = entradaFormatada();
        break;
    }
    if (o_ != 6)
        entrada_ = formatar(t_);
    if (t_ < 0)
        adicionar(formatar(t_) + QStringLiteral("  ="), true);
    else
        adicionar(entrada_ + QStringLiteral("  ="));
    o_ = 6;
    p_ = 0;
    resultado_ = true;
}

}  // namespace kv::ui
