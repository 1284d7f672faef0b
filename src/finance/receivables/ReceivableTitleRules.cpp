/*
 * Decides and calculates for the title form from its arguments alone, with no stored state, so the
 * functions can be called in any order. The first group normalises typed codes, the instalment
 * field and document numbers. The middle group splits values: percentualDaLinha gives a line's
 * percentage, and both apportionments build on it when ReceivableTitleSave writes instalments. The
 * last group turns flags and user numbers into refusals and authorisation demands.
 */
#include "finance/receivables/ReceivableTitleRules.h"

#include "finance/receivables/TitleRounding.h"

namespace kv::finance::receivables::ReceivableTitleRules {

namespace {

// The width is a minimum, not a limit: with width 4, "12" gives "0012" but "123456" keeps its six
// digits. A text that is not a number gives an empty result and sets ok to false, which lets each
// caller choose its own fallback.
QString zeros(const QString& digitado, int largura, bool* ok)
{
    const qlonglong n = digitado.trimmed().toLongLong(ok);
    return *ok ? QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')) : QString();
}

int parteInteira(const QString& texto, int padrao)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

}  // namespace

QString codigoEmpresa(const QString& digitado)
{
    bool ok = false;
    return zeros(digitado, 4, &ok);
}

QString codigoCliente(const QString& digitado)
{
    if (digitado.trimmed().isEmpty())
        return {};
    bool ok = false;
    const QString z = zeros(digitado, 5, &ok);
    // A reduced code may hold letters, so a text that is not a number is kept, trimmed: "12" gives
    // "00012" and " AB1 " gives "AB1".
    return ok ? z : digitado.trimmed();
}

QString codigoTipo(const QString& digitado)
{
    if (digitado.trimmed().isEmpty())
        return {};
    bool ok = false;
    const QString z = zeros(digitado, 4, &ok);
    return ok ? z : QStringLiteral("0000");
}

QString documentoDigitado(const QString& digitado, bool completar)
{
    if (!completar)
        return digitado;
    bool ok = false;
    const QString z = zeros(digitado, 6, &ok);
    return ok ? z : digitado;
}

QString ParcelaDigitada::texto() const
{
    return QStringLiteral("%1/%2").arg(parcela, 3, 10, QLatin1Char('0')).arg(total, 3, 10, QLatin1Char('0'));
}

ParcelaDigitada lerParcela(const QString& digitado)
{
    ParcelaDigitada p;
    QString t = digitado;
    // Unfilled mask positions arrive as underscores and would make the numbers unreadable;
    // "__2/__5" becomes "2/5" and reads as 2 of 5.
    t.remove(QLatin1Char('_'));
    if (t.trimmed().isEmpty() || t.trimmed() == QLatin1String("/"))
        return p;
    // The edit's mask gives "ppp/ttt"; without it the parts may be shorter.
    const bool barra = t.contains(QLatin1Char('/'));
    p.parcela = parteInteira(barra ? t.section(QLatin1Char('/'), 0, 0) : t.mid(0, 3), 1);
    // Without a slash the character at index 3 is skipped as the separator: "002 005" reads as 2
    // of 5, and "002" has no second part, so its count is 1.
    p.total = parteInteira(barra ? t.section(QLatin1Char('/'), 1, 1) : t.mid(4, 3), 1);
    return p;
}

QDate vencimentoDoTipo(const QDate& hoje, int diasVencimento, bool diasForaSemana)
{
    return hoje.addDays(diasVencimento + (diasForaSemana ? 7 : 0));
}

QString numeroDocumento(const QString& documento, bool serie, bool sufixo, bool completar, const QString& separador,
                        const QString& sufixoParcela)
{
    if (documento.trimmed().isEmpty())
        return {};
    // isDigit() also accepts digits of other scripts, so the second test narrows it to 0 to 9. A
    // leading blank counts as a non-digit and the document is returned untouched.
    if (!documento.at(0).isDigit() || documento.at(0).unicode() > '9')
        return documento;
    QString base = documento;
    // Nine is an exact length here: "123" becomes "000000123" and "1234567890" is cut to
    // "123456789". The separator and suffix are added afterwards and so are not cut off.
    if (completar)
        base = base.length() >= 9 ? base.left(9) : base.rightJustified(9, QLatin1Char('0'));
    if (serie && sufixo)
        return base + separador + sufixoParcela;
    return base;
}

Decimal percentualDaLinha(const Decimal& linha, const Decimal& tituloDigitado)
{
    if (tituloDigitado.isZero())
        return Decimal();
    // One rounding of the exact quotient: cutting it to a few places first
    // would turn 50.0049995 (50.01 of 100.01) into 50.005 and then 50.01.
    return (linha * 100).divided(tituloDigitado, 2, Decimal::Rounding::HalfAwayFromZero);
}

// The percentage carries two places, so the result can have fractions of a cent: a line of 100 in
// a title of 300 is 33.33 percent, and an instalment of 150 gives 49.995.
Decimal ratearValor(const Decimal& linha, const Decimal& tituloDigitado, const Decimal& valor)
{
    if (tituloDigitado == valor || tituloDigitado.isZero())
        return linha;
    return (valor * percentualDaLinha(linha, tituloDigitado)).divided(Decimal(100), 6);
}

QList<Decimal> ratearArredondado(const QList<Decimal>& linhas, const Decimal& tituloDigitado, const Decimal& valor)
{
    QList<Decimal> r;
    Decimal soma;
    for (int i = 0; i < linhas.size(); ++i) {
        if (i + 1 < linhas.size()) {
            const Decimal percentual = percentualDaLinha(linhas[i], tituloDigitado);
            const Decimal parte = arredondarCentavos((valor * percentual).divided(Decimal(100), 6));
            soma += parte;
            r << parte;
        } else {
            // The last line takes the value less the parts already rounded, so the lines add up to
            // it: three lines of 100 in a title of 300, for a value of 100, give 33.33, 33.33 and
            // 33.34. A single line takes the whole value, without going through a percentage.
            r << arredondarCentavos(linhas.size() == 1 ? valor : valor - soma);
        }
    }
    return r;
}

Decimal totalGeracao(const Decimal& valorTitulo, int totalParcelas, const Decimal& valorTotalDigitado)
{
    if (totalParcelas < 2)
        return valorTitulo;
    if (!valorTotalDigitado.isZero())
        return valorTotalDigitado;
    return valorTitulo * totalParcelas;
}

bool valorComDiferenca(int totalParcelas, const Decimal& valorTotalDigitado, const Decimal& somaLinhas)
{
    // A single instalment, an untyped total and an exact multiple are no difference. Lines adding
    // up to 99 with a typed 300 in three go on to the next test, where the share is 100, and count
    // as different.
    if (totalParcelas <= 1 || valorTotalDigitado.sign() <= 0 || valorTotalDigitado == somaLinhas * totalParcelas)
        return false;
    // Lines of the total's own share (1.000,00 in three: 333,33) are no
    // difference: the generation splits the total and the last instalment
    // takes the remainder, so the instalments add up to it.
    return somaLinhas != arredondarCentavos(valorTotalDigitado.divided(Decimal(totalParcelas), 10));
}

QString recusaEdicao(bool baixado, bool utilizacao, int registroPaiSaldo, bool alteraTituloBaixado)
{
    // Tested before the permission, so a title settled by using a balance is refused even to a
    // user who may alter settled titles.
    if (baixado && utilizacao && registroPaiSaldo > 0)
        return QStringLiteral("Esse título foi baixado através de Utilização de Saldo.\nEle não pode ser alterado só "
                              "Excluído !");
    if (baixado && !alteraTituloBaixado)
        return QStringLiteral("Título já baixado, não é possível alterar.");
    return {};
}

bool precisaAutorizarEdicao(const Usuario& u, int lancadoPor, bool mudouCabecalho, bool receitasOriginais)
{
    if (u.autorizaTerceiros)
        return false;
    // A changed header matters only on another user's title, and 0 in lancadoPor counts as nobody
    // else's. A revenue that was not on the title asks for authorisation even on the user's own
    // title, unless one of the user's flags lifts it.
    if ((!mudouCabecalho || lancadoPor == u.id || lancadoPor == 0) && receitasOriginais)
        return false;
    return !u.supervisor && !u.naoSolicitar;
}

// Stricter than the edit about an unrecorded user: with lancadoPor 0 and user 5 the numbers
// differ, so authorisation is asked unless a flag lifts it.
bool precisaAutorizarExclusao(const Usuario& u, int lancadoPor)
{
    return lancadoPor != u.id && !u.supervisor && !u.naoSolicitar && !u.autorizaTerceiros;
}

// A settled title that points at a balance title may be deleted directly;
// ReceivableTitleSave::excluir then deals with that balance title.
bool exclusaoRecusadaPorBaixa(bool baixado, int registroPaiSaldo)
{
    return baixado && registroPaiSaldo <= 0;
}

}  // namespace kv::finance::receivables::ReceivableTitleRules
