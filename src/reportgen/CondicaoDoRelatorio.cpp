/*
 * Turns the filters filled in for a report into two forms of one WHERE: readable text with the
 * values written in, and a clause with placeholders plus the map of values to bind. tipoDoFiltro
 * sorts a field's data type into an input kind, and montarCondicao branches on that kind. Both
 * forms grow side by side in one pass over the filters, so a change to a branch has to be made to
 * both.
 */
#include "reportgen/CondicaoDoRelatorio.h"
#include "db/BrazilianNumber.h"

#include "db/SqlQuote.h"
#include "platform/Decimal.h"
#include "reportgen/FonteDeDados.h"

#include <QRegularExpression>
#include <QStringList>

namespace kv::reportgen {

namespace {

// A typed number as the screens show them ("1.500,50", "1500,50", the
// keypad's "1500.50"); the point form.
std::optional<QString> numeroDoFiltro(const QString& texto)
{
    return db::BrazilianNumber::parse(texto);
}

}  // namespace

std::optional<TipoDoFiltro> tipoDoFiltro(const QString& datatype)
{
    // The match is exact apart from surrounding blanks: " dtDate " is a date, while "dtdate" falls
    // through to nullopt.
    const QString t = datatype.trimmed();
    if (t == QLatin1String("dtString") || t == QLatin1String("dtMemo") || t == QLatin1String("dtBoolean"))
        return TipoDoFiltro::Texto;
    if (t == QLatin1String("dtDate"))
        return TipoDoFiltro::Data;
    if (t == QLatin1String("dtTime"))
        return TipoDoFiltro::Hora;
    if (t == QLatin1String("dtInteger") || t == QLatin1String("dtBCD") || t == QLatin1String("dtDouble") ||
        t == QLatin1String("dtCurrency"))
        return TipoDoFiltro::Numero;
    return std::nullopt;
}

CondicaoDoRelatorio montarCondicao(const QList<FiltroPreenchido>& filtros)
{
    // Starts with one piece and gets more for each filter, so its size tells at the end whether
    // there were filters.
    QStringList registro{QStringLiteral("WHERE ")};
    QStringList clausula;
    CondicaoDoRelatorio c;
    int n = 0;
    // n runs on across the filters, so no placeholder repeats: a date range followed by a text
    // uses FILTRO0, FILTRO1 and FILTRO2. The operands of + may be evaluated in either order, so
    // the first bound need not get the lower number; the clause still holds because each
    // placeholder enters the map with its own value.
    const auto parametro = [&c, &n](const QVariant& v) {
        const QString nome = QStringLiteral("FILTRO%1").arg(n++);
        c.parametros.insert(nome, v);
        return QLatin1Char(':') + nome;
    };
    for (const FiltroPreenchido& f : filtros) {
        const QString coluna = f.tabela + QLatin1Char('.') + f.campo;
        switch (f.tipo) {
        case TipoDoFiltro::Data: {
            const QString de = f.de.toString(QStringLiteral("dd.MM.yyyy"));
            const QString ate = f.ate.toString(QStringLiteral("dd.MM.yyyy"));
            registro << coluna + QStringLiteral(" Between ") + db::quoteLiteral(de) +
                            QStringLiteral(" And ") + db::quoteLiteral(ate);
            clausula << coluna + QStringLiteral(" Between ") + parametro(f.de) + QStringLiteral(" And ") +
                            parametro(f.ate);
            break;
        }
        case TipoDoFiltro::Hora: {
            const QString de = f.horaInicial.toString(QStringLiteral("HH:mm:ss"));
            const QString ate = f.horaFinal.toString(QStringLiteral("HH:mm:ss"));
            registro << coluna + QStringLiteral(" Between ") + db::quoteLiteral(de) +
                            QStringLiteral(" And ") + db::quoteLiteral(ate);
            clausula << coluna + QStringLiteral(" Between ") + parametro(f.horaInicial) +
                            QStringLiteral(" And ") + parametro(f.horaFinal);
            break;
        }
        case TipoDoFiltro::Texto:
            registro << coluna;
            if (f.amplo) {
                QString dobrado = f.texto;
                // Quotes are doubled by hand because the % signs must sit inside the literal:
                // D'AVILA becomes LIKE '%D''AVILA%'. The bound value takes the text undoubled.
                dobrado.replace(QLatin1Char('\''), QStringLiteral("''"));
                registro << QStringLiteral(" LIKE '%") + dobrado + QStringLiteral("%'");
                clausula << coluna + QStringLiteral(" LIKE ") +
                                parametro(QStringLiteral("%") + f.texto + QStringLiteral("%"));
            } else {
                registro << QStringLiteral(" = ") + db::quoteLiteral(f.texto);
                clausula << coluna + QStringLiteral(" = ") + parametro(f.texto);
            }
            break;
        case TipoDoFiltro::Numero: {
            const auto inicial = numeroDoFiltro(f.inicial);
            // Without amplo the second bound copies the first, so whatever stands in f.final is
            // not read and cannot cause the refusal.
            const auto final = f.amplo ? numeroDoFiltro(f.final) : inicial;
            if (!inicial || !final)
                throw RecusaDaFonte(QStringLiteral("O valor informado para %1 não é um número.").arg(coluna));
            registro << coluna;
            if (f.amplo) {
                registro << QStringLiteral(" BetWeen ") + *inicial + QStringLiteral(" And ") + *final;
                clausula << coluna + QStringLiteral(" Between ") +
                                parametro(QVariant::fromValue(Decimal::fromString(*inicial))) +
                                QStringLiteral(" And ") +
                                parametro(QVariant::fromValue(Decimal::fromString(*final)));
            } else {
                registro << QStringLiteral(" = ") + *inicial;
                clausula << coluna + QStringLiteral(" = ") +
                                parametro(QVariant::fromValue(Decimal::fromString(*inicial)));
            }
            break;
        }
        }
        registro << QStringLiteral(" AND ");
    }
    // The separator after the last filter has nothing to join and becomes a blank. One filter T.C
    // = 'X' thus reads "WHERE ", "T.C", " = 'X'" and " " on four lines. Without filters the last
    // piece is "WHERE " and stays.
    if (registro.last() == QLatin1String(" AND "))
        registro.last() = QStringLiteral(" ");
    if (registro.size() > 1) {
        c.registro = registro.join(QStringLiteral("\r\n"));
        c.clausula = QStringLiteral("WHERE ") + clausula.join(QStringLiteral(" AND "));
    }
    return c;
}

}  // namespace kv::reportgen
