#include "finance/collection/OwnLayoutBanks.h"

#include "common/Formatting.h"
#include "finance/collection/BoletoDigits.h"
#include "finance/collection/TgbTitulo.h"

namespace kv::finance_collection {

namespace {

bool digitos(const QString& texto, int tamanho)
{
    return texto.size() == tamanho && SoDigitos(texto);
}

QString nossoNumeroConferido(const TgbTitulo& titulo, int tamanho)
{
    if (!digitos(titulo.NossoNumero, tamanho))
        throw CodigoBarrasInvalido(QStringLiteral("Nosso Número"));
    return titulo.NossoNumero;
}

}  // namespace

QString BankModule::NossoNumeroImpresso(const TgbTitulo& titulo) const
{
    return titulo.NossoNumero + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString BankModule::AgenciaCodigoImpresso(const TgbTitulo& titulo) const
{
    const TgbContaBancaria& c = titulo.Cedente.ContaBancaria;
    QString texto = c.CodigoAgencia;
    if (!c.DigitoAgencia.isEmpty())
        texto += u'-' + c.DigitoAgencia;
    if (!c.NumeroConta.isEmpty())
        texto += u'/' + c.NumeroConta;
    if (!c.DigitoConta.isEmpty())
        texto += u'-' + c.DigitoConta;
    return texto;
}

QString BancoSantander::codigo() const
{
    return StrZero(codigo_, 3);
}

QString BancoSantander::digitoBanco() const
{
    return codigo_ == 353 ? QStringLiteral("0") : QStringLiteral("7");
}

QString BancoSantander::CalcularDigitoNossoNumero(const TgbTitulo& titulo) const
{
    return QString::number(CalcularDigitoNossoNumero033(nossoNumeroConferido(titulo, 12)));
}

QString BancoSantander::Carteira3(const QString& carteira)
{
    return PreencherZerosEsquerda(carteira.trimmed(), 3).left(3);
}

QString BancoSantander::CampoLivre(const TgbTitulo& titulo) const
{
    const QString codigo = titulo.CodCedenteBanco.trimmed();
    bool ok = false;
    const qint64 numero = codigo.toLongLong(&ok);
    const QString cedente = ok && numero >= 0 ? StrZero(numero, 7) : QString();
    if (!digitos(cedente, 7))
        throw CodigoBarrasInvalido(QStringLiteral("Código da Empresa no Banco"));
    const QString carteira = Carteira3(titulo.Carteira);
    if (!digitos(carteira, 3))
        throw CodigoBarrasInvalido(QStringLiteral("Carteira"));
    return u'9' + cedente + nossoNumeroConferido(titulo, 12) + CalcularDigitoNossoNumero(titulo) + u'0' +
           carteira;
}

QString BancoReal::Agencia4(const TgbTitulo& titulo)
{
    return titulo.Cedente.ContaBancaria.CodigoAgencia.mid(2, 6);
}

QString BancoReal::Conta7(const TgbTitulo& titulo)
{
    return titulo.Cedente.ContaBancaria.NumeroConta.mid(3);
}

QString BancoReal::CalcularDigitoNossoNumero(const TgbTitulo& titulo) const
{
    return QString::number(CalcularModulo10(titulo.NossoNumero + Agencia4(titulo) + Conta7(titulo)));
}

QString BancoReal::CampoLivre(const TgbTitulo& titulo) const
{
    const QString agencia = Agencia4(titulo), conta = Conta7(titulo);
    if (!digitos(agencia, 4) || !digitos(conta, 7))
        throw CodigoBarrasInvalido(QStringLiteral("Agência/Conta"));
    const QString nosso = nossoNumeroConferido(titulo, 13);
    return agencia + conta + CalcularDigitoNossoNumero(titulo) + nosso;
}

QString BancoReal::NossoNumeroImpresso(const TgbTitulo& titulo) const
{
    return titulo.NossoNumero;
}

QString BancoReal::AgenciaCodigoImpresso(const TgbTitulo& titulo) const
{
    const TgbContaBancaria& c = titulo.Cedente.ContaBancaria;
    QString texto = c.CodigoAgencia.mid(2, 6);
    if (!c.DigitoAgencia.isEmpty())
        texto += u'-' + c.NumeroConta.mid(3);
    if (!c.NumeroConta.isEmpty())
        texto += u'/' + CalcularDigitoNossoNumero(titulo);
    return texto;
}

}  // namespace kv::finance_collection

#include "finance/collection/CollectionBanks.h"

namespace kv::finance_collection {

// 353 and 356 are the bank's older codes: their titles are registered in
// bank 033's CNAB 240 file.
QStringList BancoSantander::GerarRemessa(const TgbCobranca& cobranca) const
{
    return RemessaCnab240(33, cobranca);
}

QStringList BancoReal::GerarRemessa(const TgbCobranca& cobranca) const
{
    return RemessaCnab240(33, cobranca);
}

void BancoSantander::LerRetorno(const QStringList& linhas, TLayoutArquivo layout, RetornoLido& lido) const
{
    if (codigo_ != 33)
        return BankModule::LerRetorno(linhas, layout, lido);
    RetornoCnab240(33, linhas, layout, lido);
}

}  // namespace kv::finance_collection
