#include "finance/bankfiles/FixedWidthRecord.h"

#include "finance/bankfiles/RemessaErro.h"

#include <stdexcept>

namespace kv::finance::bankfiles {

namespace {

QString nomeDoCampo(const CampoRegistro& c)
{
    return c.nome.isEmpty() ? QStringLiteral("das posições %1 a %2").arg(c.de).arg(c.ate)
                            : QStringLiteral("\"%1\"").arg(c.nome);
}

RemessaErro naoCabe(const CampoRegistro& c, const QString& dono, int tamanho)
{
    const QString nome = nomeDoCampo(c);
    return RemessaErro::erro(QStringLiteral("O campo %1 %2 não cabe em %3 posições: \"%4\".")
                                 .arg(nome, dono)
                                 .arg(tamanho)
                                 .arg(c.valor));
}

}  // namespace

QString montarRegistro(const QList<CampoRegistro>& campos, const QString& dono, int largura)
{
    QString linha;
    linha.reserve(largura);
    int proxima = 1;
    for (const CampoRegistro& c : campos) {
        if (c.de != proxima || c.ate < c.de)
            throw std::logic_error(QStringLiteral("campo fora de ordem na posição %1").arg(c.de).toStdString());
        const int tamanho = c.ate - c.de + 1;
        if (c.tipo == CampoRegistro::Tipo::N) {
            // The bank reads blanks or letters in a numeric field as a broken
            // record: a value the title lacks is an error, never zeros.
            if (c.valor.isEmpty())
                throw RemessaErro::erro(
                    QStringLiteral("O campo numérico %1 %2 está vazio.").arg(nomeDoCampo(c), dono));
            for (const QChar ch : c.valor)
                if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                    throw RemessaErro::erro(QStringLiteral("O campo numérico %1 %2 não é um número: \"%3\".")
                                                .arg(nomeDoCampo(c), dono, c.valor));
        }
        if (c.valor.size() > tamanho) {
            if (c.tipo != CampoRegistro::Tipo::A)
                throw naoCabe(c, dono, tamanho);
            linha += c.valor.left(tamanho);
        } else if (c.tipo == CampoRegistro::Tipo::N) {
            linha += QString(tamanho - c.valor.size(), QLatin1Char('0')) + c.valor;
        } else {
            linha += c.valor + QString(tamanho - c.valor.size(), QLatin1Char(' '));
        }
        proxima = c.ate + 1;
    }
    if (proxima != largura + 1)
        throw std::logic_error(QStringLiteral("registro termina na posição %1").arg(proxima - 1).toStdString());
    return linha;
}

CampoRegistro campoN(int de, int ate, const QString& valor, const QString& nome)
{
    return {de, ate, CampoRegistro::Tipo::N, valor, nome};
}

CampoRegistro campoZeros(int de, int ate)
{
    return {de, ate, CampoRegistro::Tipo::N, QString(ate - de + 1, QLatin1Char('0')), {}};
}

CampoRegistro campoA(int de, int ate, const QString& valor, const QString& nome)
{
    return {de, ate, CampoRegistro::Tipo::A, valor, nome};
}

CampoRegistro campoInteiro(int de, int ate, const QString& valor, const QString& nome)
{
    return {de, ate, CampoRegistro::Tipo::AInteiro, valor, nome};
}

QString digitosValor(const Decimal& valor, const QString& nome, const QString& dono)
{
    if (valor.sign() < 0)
        throw RemessaErro::erro(
            QStringLiteral("O valor \"%1\" %2 é negativo: %3.").arg(nome, dono, valor.toString(2)));
    QString texto = valor.rounded(2).toString(2);
    texto.remove(QLatin1Char('.'));
    texto.remove(QLatin1Char(','));
    return texto;
}

QString dataRemessa(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString();
}

}  // namespace kv::finance::bankfiles
