/*
 * Splits a document's total into instalments with due dates, amounts, the share drawn from
 * valorAUtilizar and the settled mark. RecalcularParcelas empties the list and chooses between two
 * generators, one working from the caller's count and values, the other from the payment term.
 * Both use the cached payment term, the holiday set and the stepping in proximoVencimento.
 * Computing due dates also moves DataInicial to the first one, so a repeated run counts from the
 * moved date unless the caller sets it again. The generators report failure through erro and an
 * empty list.
 */
#include "finance/receivables/InstalmentPlan.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Statement.h"
#include "common/Formatting.h"
#include "finance/receivables/TitleRounding.h"
#include "finance/receivables/TitleStatements.h"

#include <QSqlQuery>

#include <algorithm>
#include <stdexcept>

namespace kv::finance::receivables {

namespace {
// 1 Sunday .. 7 Saturday.
int diaDaSemana(const QDate& d)
{
    // Qt counts Monday 1 to Sunday 7, so Sunday gives 7 % 7 + 1 = 1 and Saturday 6 + 1 = 7.
    return d.dayOfWeek() % 7 + 1;
}
}  // namespace

Decimal Parcela::VALOR_ATUAL() const
{
    return arredondarCentavos(TI_VLRTITULO - VALOR_UTILIZADO);
}

InstalmentPlan::InstalmentPlan(const QString& tipoTitulo, bool baixaPadrao)
    : TipoTitulo(tipoTitulo), BaixaPadrao(baixaPadrao)
{
}

void InstalmentPlan::lerFeriados()
{
    feriados_.clear();
    QSqlQuery q = executarTitulos(QStringLiteral("select FE_DATA from FERIADOS where FE_CODIGOMUNICIPIO = 0"));
    while (db::nextRow(q))
        feriados_.insert(q.value(0).toDate());
}

bool InstalmentPlan::AbrirFormaPagto(int registro)
{
    const bool existe = lerFormaPagto(registro);
    // An interval the caller left unset is the payment term's, as the
    // dialog's days edit takes it when empty.
    if (existe && DiasIntervalo == 0)
        DiasIntervalo = forma_.intervaloDias;
    return existe;
}

bool InstalmentPlan::lerFormaPagto(int registro)
{
    if (formaLida_ == registro)
        return forma_.existe;
    forma_ = {};
    // The remembered number is cleared before the query, so a read that throws is tried again next
    // time. A term that does not exist is remembered as well, and asking for the same number again
    // returns false without a query.
    formaLida_.reset();
    QSqlQuery q = executarTitulos(
        QStringLiteral("select FO_QTDPARCELAS, FO_TTDIAS, FO_INTERVALODIAS, FO_INICIO, FO_INTERVALOSALTERNADOS, "
                       "FO_PARCELA01, FO_PARCELA02, FO_PARCELA03, FO_PARCELA04, FO_PARCELA05, FO_PARCELA06, "
                       "FO_PARCELA07, FO_PARCELA08, FO_PARCELA09, FO_PARCELA10 from FORMAPAGTO where FO_REGISTRO = :R"),
        {{QStringLiteral("R"), registro}});
    if (!db::nextRow(q)) {
        formaLida_ = registro;
        return false;
    }
    forma_.existe = true;
    forma_.qtdParcelas = q.value(0).toInt();
    forma_.ttDias = q.value(1).toInt();
    forma_.intervaloDias = q.value(2).toInt();
    forma_.inicio = q.value(3).toString().trimmed();
    forma_.alternados = q.value(4).toString().trimmed() == QLatin1String("S");
    for (int i = 0; i < 10; ++i)
        forma_.parcelas[size_t(i)] = q.value(5 + i).toInt();
    formaLida_ = registro;
    return true;
}

void InstalmentPlan::CalcularDataInicial()
{
    AbrirFormaPagto(FormaPagto);
    const QDate d = DataInicial;
    if (!d.isValid())
        return;
    const QDate primeiroDoSeguinte = QDate(d.year(), d.month(), 1).addMonths(1);
    // Rule 2 moves to a later Monday: Wednesday (4) adds 5 days, Saturday (7) adds 2, Monday (2) a
    // full week and Sunday (1) 8 days. Rule 3 goes to the next 11th, 21st or 1st, rule 4 to the
    // next 16th or 1st, and rule 5 to the 1st of next month.
    const QString r = InicioVencimento.left(1);
    if (r == QLatin1String("2"))
        DataInicial = d.addDays(9 - diaDaSemana(d));
    else if (r == QLatin1String("3"))
        DataInicial = d.day() <= 10   ? QDate(d.year(), d.month(), 11)
                      : d.day() <= 20 ? QDate(d.year(), d.month(), 21)
                                      : primeiroDoSeguinte;
    else if (r == QLatin1String("4"))
        DataInicial = d.day() > 15 ? primeiroDoSeguinte : QDate(d.year(), d.month(), 16);
    else if (r == QLatin1String("5"))
        DataInicial = primeiroDoSeguinte;
    else if (r == QLatin1String("1") && DiasIntervalo != 0 && !forma_.alternados)
        DataInicial = d.addDays(forma_.ttDias);
}

// Rule 2 moves a date back, 3 moves it forward, and anything else keeps it; ModoDiaUtil picks
// between two sets of rules. Weekends are tested before holidays, and a weekend date is returned
// after its own rule alone.
QDate InstalmentPlan::AjustarDiaUtil(const QDate& x) const
{
    const bool r = ModoDiaUtil == QLatin1String("R");
    const QString sabado = regra(r ? RegraSabadoR : RegraSabado);
    const QString domingo = regra(r ? RegraDomingoR : RegraDomingo);
    const QString feriado = regra(r ? RegraFeriadoR : RegraFeriado);
    auto aplicar = [](const QString& regra, const QDate& atual, const QDate& antes, const QDate& depois) {
        if (regra == QLatin1String("2"))
            return antes;
        if (regra == QLatin1String("3"))
            return depois;
        return atual;
    };
    auto fimDeSemana = [&](const QDate& y, bool& era) {
        era = true;
        if (diaDaSemana(y) == 7)
            return aplicar(sabado, y, y.addDays(-1), y.addDays(2));
        if (diaDaSemana(y) == 1)
            return aplicar(domingo, y, y.addDays(-2), y.addDays(1));
        era = false;
        return y;
    };
    bool era = false;
    const QDate semana = fimDeSemana(x, era);
    if (era)
        return semana;
    if (!feriados_.contains(x))
        return x;
    // A holiday moves by one day and may land on a weekend, so the weekend rules run once more: a
    // Friday holiday under rule 3 becomes Saturday and, with rule 3 there too, Monday.
    const QDate y = feriado == QLatin1String("2") ? x.addDays(-1) : feriado == QLatin1String("3") ? x.addDays(1) : x;
    return fimDeSemana(y, era);
}

bool InstalmentPlan::SufixoPorLetra(const QString& empresa)
{
    return primeiroValor(QStringLiteral("select CO_DEFAULT_TIPO_SUFIXO from CODIGOS where CECODEMP = :E"),
                         {{QStringLiteral("E"), empresa}})
               .toString()
               .trimmed() == QLatin1String("1");
}

QString InstalmentPlan::LetraParcela(int n)
{
    if (n >= 1 && n <= 26)
        return QString(QChar(u'A' + (n - 1)));
    // From 27 on there are two letters: 27 gives AA, 52 AZ, 53 BA and 182 FZ. Numbers outside both
    // ranges get an empty suffix.
    if (n >= 27 && n <= 182)
        return QString(QChar(u'A' + ((n - 1) / 26) - 1)) + QChar(u'A' + ((n - 1) % 26));
    return {};
}

QString InstalmentPlan::sufixoDe(int n) const
{
    if (!sufixo)
        return {};
    return sufixoNumerico ? StrZero(n, 2) : LetraParcela(n);
}

void InstalmentPlan::AlterarSufixo()
{
    for (Parcela& p : parcelas)
        p.PARCELA_STR = sufixoDe(p.TI_PARCELA);
}

// The order of the tests matters: an instalment flagged as using an amount is settled whatever its
// number; otherwise only the first can be. For that one, PrimeiraSemBaixa overrides both the
// company setting, read for type C, and BaixaPadrao.
QString InstalmentPlan::marcaBaixa(int numero, const QString& utilizacao) const
{
    if (utilizacao == QLatin1String("S"))
        return QStringLiteral("S");
    if (numero != 1)
        return QStringLiteral("N");
    if (PrimeiraSemBaixa)
        return QStringLiteral("N");
    if (TipoTitulo != QLatin1String("C"))
        return BaixaPadrao ? QStringLiteral("S") : QStringLiteral("N");
    return configuracaoEmpresa().flag(QStringLiteral("CO_BAIXAAUTOCRECEBER")) ? QStringLiteral("S")
                                                                              : QStringLiteral("N");
}

// The term holds ten offsets, numbered from 1. A number outside them throws, which the generators
// turn into erro and an empty list.
int InstalmentPlan::deslocamento(int numero) const
{
    if (numero < 1 || numero > 10)
        throw std::runtime_error(
            QStringLiteral("A forma de pagamento não tem o intervalo da parcela %1 (FO_PARCELA%2).")
                .arg(numero)
                .arg(StrZero(numero, 2))
                .toStdString());
    return forma_.parcelas[size_t(numero - 1)];
}

QDate InstalmentPlan::mesSeguinte(const QDate& base, int dia) const
{
    const QDate primeiro = QDate(base.year(), base.month(), 1).addMonths(1);
    // The wanted day is passed in apart from the base, so a short month does not shorten later
    // ones: 31 January, 28 February, 31 March.
    return QDate(primeiro.year(), primeiro.month(), std::min(dia, primeiro.daysInMonth()));
}

QDate InstalmentPlan::proximoVencimento(int numero, QDate& base, int diaReferencia) const
{
    // Without month stepping, alternating offsets all count from the first due date, so base stays
    // put. With a fixed interval base advances before the adjustment, so a later date's shift off
    // a weekend or holiday does not carry into the instalments after it.
    if (!intervaloMensal) {
        if (forma_.alternados)
            return AjustarDiaUtil(base.addDays(deslocamento(numero)));
        base = base.addDays(DiasIntervalo);
        return AjustarDiaUtil(base);
    }
    base = mesSeguinte(base, diaReferencia);
    return AjustarDiaUtil(base.addDays(forma_.alternados ? deslocamento(numero) : forma_.intervaloDias));
}

bool InstalmentPlan::GerarParcelas()
{
    erro.clear();
    try {
        lerFeriados();
        AbrirFormaPagto(FormaPagto);
        // Month stepping applies to a 30-day interval only, and once switched off here the flag
        // stays off until the caller sets it again.
        if (DiasIntervalo != 30)
            intervaloMensal = false;
        const int n = QtdParcelas;
        const int k = ParcelaInicial;
        const bool ipiPrimeiro = IpiPrimeiroVencto == QLatin1String("S");
        const bool soIpi = SoIpiPrimeiroVencto == QLatin1String("S");
        Decimal s;
        if (n > 1) {
            // With total 1100, IPI 100 placed on the first of 3 instalments, the share is 1000 / 3
            // = 333.33 and the amounts are 433.33, 333.33 and 333.34. When the first carries only
            // the IPI, the share is 1000 / 2 = 500 and they are 100, 500 and 500.
            const Decimal base = ipiPrimeiro ? ValorTotal - ValorIpi : ValorTotal;
            const int divisor = soIpi ? std::max(1, n - 1) : n;
            s = arredondarCentavos(base.divided(Decimal(divisor), 10));
        }
        Decimal soma;
        // When generation starts past the first instalment, the earlier ones count as already
        // placed at the share s, so the last one still closes the total.
        for (int i = 1; i < k; ++i)
            soma += s;
        Decimal resta = valorAUtilizar;
        Decimal usado;
        QDate base;
        int diaReferencia = 0;
        for (int i = k; i <= n; ++i) {
            Parcela p;
            p.TI_PARCELA = i;
            p.PARCELA_STR = sufixoDe(i);
            if (i == k) {
                if (!forma_.alternados)
                    p.TI_DTAVENCIMENTO = AjustarDiaUtil(forma_.inicio.left(1) != QLatin1String("1")
                                                            ? DataInicial.addDays(forma_.ttDias)
                                                            : DataInicial);
                else
                    p.TI_DTAVENCIMENTO = AjustarDiaUtil(DataInicial.addDays(deslocamento(1)));
                DataInicial = p.TI_DTAVENCIMENTO;
                base = p.TI_DTAVENCIMENTO;
                diaReferencia = base.day();
            } else {
                p.TI_DTAVENCIMENTO = proximoVencimento(i, base, diaReferencia);
            }
            p.TI_BAIXADO = marcaBaixa(i, QStringLiteral("N"));
            bool soOIpi = false;
            if (i == n)
                p.TI_VLRTITULO = n == 1 ? arredondarCentavos(ValorTotal) : arredondarCentavos(ValorTotal - soma);
            else if (i == 1 && ipiPrimeiro) {
                soOIpi = soIpi;
                p.TI_VLRTITULO = arredondarCentavos(soIpi ? ValorIpi : s + ValorIpi);
            } else
                p.TI_VLRTITULO = s;
            soma += p.TI_VLRTITULO;
            if (!valorAUtilizar.isZero() && !soOIpi) {
                // An instalment before the last takes at most the share s, and the last takes what
                // remains: 700 to use with shares of 500 covers 500, then 200, and later ones are
                // marked N. An IPI-only instalment takes nothing.
                if (i < n && resta.sign() > 0) {
                    p.VALOR_UTILIZADO = std::min(resta, s);
                    resta -= p.VALOR_UTILIZADO;
                    usado += p.VALOR_UTILIZADO;
                } else if (i == n && resta.sign() > 0) {
                    p.VALOR_UTILIZADO = valorAUtilizar - usado;
                }
                p.FLG_UTILIZACAO = p.VALOR_UTILIZADO.sign() > 0 ? QStringLiteral("S") : QStringLiteral("N");
            }
            p.TI_DUPLICATA = sufixo ? QLatin1Char('/') + p.PARCELA_STR : QString();
            parcelas << p;
        }
    } catch (const std::exception& e) {
        erro = textoDoErro(e);
        parcelas.clear();
        return false;
    }
    return true;
}

bool InstalmentPlan::GerarParcelasFormaPagto()
{
    erro.clear();
    ParcelaInicial = 1;
    parcelas.clear();
    try {
        if (!AbrirFormaPagto(FormaPagto) || forma_.qtdParcelas < 1) {
            erro = QStringLiteral("Forma de pagamento não encontrada.");
            return false;
        }
        const int n = forma_.qtdParcelas;
        const Decimal s = arredondarCentavos(ValorDocumento.divided(Decimal(n), 10));
        Decimal soma;
        Decimal resta = valorAUtilizar;
        for (int i = 1; i <= n; ++i) {
            Parcela p;
            p.TI_PARCELA = i;
            p.PARCELA_STR = sufixoDe(i);
            p.TI_DUPLICATA = NumeroDocumento;
            // The last instalment absorbs the rounding: 200 in 3 gives 66.67, 66.67 and 66.66.
            p.TI_VLRTITULO = i < n ? TruncarDuasCasas(s) : ValorDocumento - soma;
            soma += p.TI_VLRTITULO;
            if (resta.sign() > 0) {
                p.VALOR_UTILIZADO = p.TI_VLRTITULO >= resta ? resta : p.TI_VLRTITULO;
                resta -= p.VALOR_UTILIZADO;
                p.FLG_UTILIZACAO = QStringLiteral("S");
            }
            p.TI_BAIXADO = marcaBaixa(i, p.VALOR_UTILIZADO.sign() > 0 ? p.FLG_UTILIZACAO : QStringLiteral("N"));
            parcelas << p;
        }
        RecalcularVencimentos();
    } catch (const std::exception& e) {
        erro = textoDoErro(e);
        parcelas.clear();
        return false;
    }
    return true;
}

void InstalmentPlan::RecalcularVencimentos()
{
    lerFeriados();
    if (!forma_.existe)
        AbrirFormaPagto(FormaPagto);
    if (DiasIntervalo != 30)
        intervaloMensal = false;
    QDate base;
    int diaReferencia = 0;
    // Instalment 1 has to come before the others in the list, since it sets the base and the
    // reference day they are stepped from.
    for (Parcela& p : parcelas) {
        if (p.TI_PARCELA == 1) {
            p.TI_DTAVENCIMENTO =
                AjustarDiaUtil(DataInicial.addDays(forma_.alternados ? deslocamento(1) : forma_.ttDias));
            DataInicial = p.TI_DTAVENCIMENTO;
            base = p.TI_DTAVENCIMENTO;
            diaReferencia = base.day();
        } else {
            p.TI_DTAVENCIMENTO = proximoVencimento(p.TI_PARCELA, base, diaReferencia);
        }
    }
}

bool InstalmentPlan::RecalcularParcelas()
{
    // GerarParcelas appends to the list without clearing it at the start, so it has to be emptied
    // here. A type other than F and C ends with an empty list and true.
    parcelas.clear();
    if (TipoTitulo == QLatin1String("F") && PorFormaPagto)
        return GerarParcelasFormaPagto();
    if (TipoTitulo == QLatin1String("F") || TipoTitulo == QLatin1String("C"))
        return GerarParcelas();
    return true;
}

}  // namespace kv::finance::receivables
