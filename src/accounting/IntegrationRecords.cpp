#include "accounting/IntegrationRecords.h"

#include "common/Formatting.h"

namespace kv::accounting {

QString ValorRegistro(const Decimal& valor)
{
    return valor.rounded(2).toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

// A text field: filled with blanks, cut to its width.
QString irTexto(const QString& texto, int largura)
{
    return PadR(texto, largura).left(largura);
}

// A field that must not be cut: false when it does not fit.
bool irCabe(const QString& campo, const QString& valor, int largura, QString* recusa)
{
    if (valor.size() <= largura)
        return true;
    if (recusa)
        *recusa = QString::fromUtf8("Registro não gravado: ") + campo + " \"" + valor + QString::fromUtf8("\" maior que ") +
                  QString::number(largura) + QString::fromUtf8(" posições.");
    return false;
}

QString irSemSeparador(const QString& texto)
{
    QString t = texto;
    return t.replace(QLatin1Char(';'), QLatin1Char(','));
}

}  // namespace

std::optional<QString> GravarRegistroTexto(int layout, const RegistroTexto& r, QString* recusa)
{
    if (recusa)
        recusa->clear();
    const QString dia = StrZero(r.dia, 2);
    const QString mes = StrZero(r.mes, 2);
    const QString valor = ValorRegistro(r.valor);
    switch (layout) {
    case 1:
        if (!irCabe(QString::fromUtf8("Conta Débito"), r.contaDebito, 15, recusa) ||
            !irCabe(QString::fromUtf8("Conta Crédito"), r.contaCredito, 15, recusa) ||
            !irCabe(QStringLiteral("Valor"), valor, 16, recusa))
            return std::nullopt;
        return irTexto(dia, 2) + "/" + irTexto(mes, 2) + irTexto(r.lote, 3) + irTexto(r.contaDebito, 15) +
               irTexto(r.historicoDebito1, 49) + irTexto(r.contaCredito, 15) + irTexto(r.historicoCredito1, 49) +
               PadL(valor, 16);
    case 2:
        if (!irCabe(QString::fromUtf8("Conta Débito"), r.contaDebito, 18, recusa) ||
            !irCabe(QString::fromUtf8("Conta Crédito"), r.contaCredito, 18, recusa) ||
            !irCabe(QStringLiteral("Valor"), valor, 14, recusa))
            return std::nullopt;
        return irTexto(dia, 2) + irTexto(mes, 2) + irTexto(r.lote, 3) + irTexto(r.documento, 7) +
               irTexto(r.contaDebito, 18) + irTexto(r.historicoDebito1, 50) + irTexto(r.historicoDebito2, 50) +
               irTexto(r.contaCredito, 18) + irTexto(r.historicoCredito1, 50) + irTexto(r.historicoCredito2, 50) +
               PadL(valor, 14);
    case 3:
        return dia + ";" + irSemSeparador(r.contaDebito) + ";" + irSemSeparador(r.contaCredito) + ";" + valor + ";" +
               irSemSeparador(r.historicoDebito1) + " " + irSemSeparador(r.historicoDebito2) + " " +
               irSemSeparador(r.historicoCredito1) + " " + irSemSeparador(r.historicoCredito2);
    default:
        return std::nullopt;
    }
}

QString SeparadorPlanilha()
{
    return "+" + Replicate("-", 6) + "+" + Replicate("-", 9) + "+" + Replicate("-", 9) + "+" + Replicate("-", 7) +
           "+" + Replicate("-", 4) + "+" + Replicate("-", 77) + "+" + Replicate("-", 12) + "+";
}

QStringList PlanilhaContabilDetalhe(int dia, int mes, const QString& contaDebito, const QString& contaCredito,
                                    const QString& documento, const QString& tipo, const QString& historico1,
                                    const QString& historico2, const Decimal& valor, const QString& descricaoDespesa)
{
    QString historico = historico1.trimmed().isEmpty() ? QString() : historico1;
    if (!historico2.trimmed().isEmpty())
        historico += " " + historico2;
    QStringList linhas;
    linhas << "|" + StrZero(dia, 2) + "/" + StrZero(mes, 2) + " " + "|" + PadR(contaDebito, 9) + "|" +
                  PadR(contaCredito, 9) + "|" + PadR(documento, 7) + "|" + " " + tipo + " " + "|" +
                  PadR(historico, 77) + "|" + PadL(ValorRegistro(valor.abs()), 12) + "|";
    const QString despesa = descricaoDespesa.trimmed();
    if (!despesa.isEmpty())
        linhas << "|      |         |         |       |    |" + PadR(despesa, 77) + "|" + Replicate(" ", 12) + "|";
    linhas << SeparadorPlanilha();
    return linhas;
}

QString LinhaLog(const QString& tipo, const QString& codigo, const QString& chave, const QString& mensagem)
{
    return "| " + PadC(tipo, 3) + " | " + PadC(codigo, 4) + "| " + PadR(chave, 15) + " | " + PadR(mensagem, 97) +
           "|";
}

}  // namespace kv::accounting
