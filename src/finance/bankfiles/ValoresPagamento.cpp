#include "finance/bankfiles/ValoresPagamento.h"

#include "common/DocumentNumbers.h"
#include "finance/bankfiles/RemessaErro.h"

namespace kv::finance::bankfiles {

namespace {

bool soDigitos(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString reais(const Decimal& valor)
{
    QString t = valor.rounded(2).toString(2);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

}  // namespace

Decimal ValorDaLinhaDigitavel(const QString& linha)
{
    const QString l = linha.trimmed();
    QString digitos;
    if (l.size() == 47)
        digitos = l.mid(37, 10);
    else if (l.size() == 48 && (l.at(2) == QLatin1Char('6') || l.at(2) == QLatin1Char('8')))
        digitos = l.mid(4, 7) + l.mid(12, 4);  // 7 and 9 in the third place state a reference, no amount
    if (!soDigitos(digitos))
        return Decimal();
    return Decimal::fromUnits(digitos.toLongLong(), 2);
}

ValoresPagamento ValoresDoPagamento(const TituloRemessa& t)
{
    ValoresPagamento v;
    v.desconto = t.TI_VLRDESCONTO.rounded(2);
    v.multa = t.TI_VLRMULTA.rounded(2);
    v.juros = t.TI_VLRJUROS.rounded(2);
    v.acrescimos = v.multa + v.juros;
    v.pago = t.TI_VLRTITULO.rounded(2);
    v.nominal = v.pago + v.desconto - v.acrescimos;
    if (v.nominal.sign() < 0)
        throw RemessaErro::erro(
            QStringLiteral("O valor nominal do título %1 seria negativo: valor a pagar %2, desconto %3, juros e "
                           "multa %4.")
                .arg(t.TI_REGISTRO)
                .arg(reais(v.pago), reais(v.desconto), reais(v.acrescimos)));
    const Decimal daLinha = ValorDaLinhaDigitavel(t.Cod_barra);
    if (!daLinha.isZero() && daLinha != v.nominal)
        throw RemessaErro::erro(QStringLiteral("O valor do título %1 antes de desconto, juros e multa (%2) não confere "
                                               "com o valor do código de barras (%3).")
                                    .arg(t.TI_REGISTRO)
                                    .arg(reais(v.nominal), reais(daLinha)));
    return v;
}

bool ContaDeConsumo(const TituloRemessa& t)
{
    const QString l = t.Cod_barra.trimmed();
    return t.AT_CONCESSIONARIA.trimmed() == QLatin1String("S") ||
           (l.size() == 48 && l.startsWith(QLatin1Char('8')));
}

QString CodigoBarrasDeConsumo(const QString& linha48)
{
    const QString c = linha48.trimmed();
    return c.mid(0, 11) + c.mid(12, 11) + c.mid(24, 11) + c.mid(36, 11);
}

bool DocumentoValido(const QString& documento)
{
    QString d = documento.trimmed();
    if (d.size() == 15 && d.startsWith(QLatin1Char('0')))
        d = d.mid(1);
    return soDigitos(d) && ((d.size() == 14 && ValidarCnpj(d)) || (d.size() == 11 && ValidarCpf(d)));
}

QString CnpjDaEmpresaVerificado(const QString& emCnpj)
{
    QString d = emCnpj.trimmed();
    if (d.size() == 15 && d.startsWith(QLatin1Char('0')))
        d = d.mid(1);
    if (d.size() != 14 || !DocumentoValido(d))
        throw RemessaErro::erro(QStringLiteral("O CNPJ da empresa selecionada é inválido."));
    return d;
}

QString DocumentoVerificado(const QString& documento, const QString& dono)
{
    const QString d = documento.trimmed();
    if (!DocumentoValido(d))
        throw RemessaErro::erro(QStringLiteral("O CNPJ/CPF \"%1\" %2 é inválido.").arg(documento.trimmed(), dono));
    return d;
}

}  // namespace kv::finance::bankfiles
