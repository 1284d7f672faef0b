/*
 * Turns what the user chose in the print module into parts of a report's statement: condicao
 * builds the range conditions with their parameters, ordem the list of sort fields. In the arrays
 * of three, index n belongs to selection, box or order list n + 1. caixaDaOrdem and soltar work on
 * the order lists, whose texts ordem matches against the box titles that tituloDaSelecao supplies.
 * No state is kept between calls.
 */
#include "reportgen/ReportSelection.h"

#include "reportgen/ReportQuery.h"
#include "db/Statement.h"
#include "reportgen/ReportSql.h"

#include <QDate>

namespace kv::reportgen {

namespace {

// Looks at the shape alone: "31/02/2024" passes here and is turned down later, when data finds no
// such day.
bool pareceData(const QString& v)
{
    return v.size() == 10 && v.at(2) == QLatin1Char('/') && v.at(5) == QLatin1Char('/');
}

QDate data(const QString& v)
{
    if (v.size() != 10)
        return {};
    bool d = false, m = false, a = false;
    // The flags catch parts that are not numbers, and QDate itself comes out invalid for a day the
    // month lacks.
    const QDate dia(v.mid(6, 4).toInt(&a), v.mid(3, 2).toInt(&m), v.mid(0, 2).toInt(&d));
    return d && m && a ? dia : QDate();
}

}  // namespace

SelecaoInvalida::SelecaoInvalida(int selecao, const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), selecao_(selecao), mensagem_(mensagem)
{
}

SelecaoDoRelatorio::Condicao SelecaoDoRelatorio::condicao(const std::array<QString, 3>& filtros,
                                                          const std::array<Faixa, 3>& faixas)
{
    Condicao c;
    QStringList partes;
    for (int n = 0; n < 3; ++n) {
        const QString inicial = faixas[size_t(n)].inicial.trimmed();
        const QString final = faixas[size_t(n)].final.trimmed();
        const QString campo = filtros[size_t(n)].trimmed();
        // A range with either end blank is left out without an error, and its field is not
        // checked.
        if (inicial.isEmpty() || final.isEmpty() || campo.isEmpty())
            continue;
        // The field name goes into the condition's text, where it cannot travel as a parameter, so
        // it must pass this check first.
        ConsultaDoRelatorio::verificar(campo);
        const QString de = QStringLiteral("SELECAO%1_DE").arg(n + 1);
        const QString ate = QStringLiteral("SELECAO%1_ATE").arg(n + 1);
        if (pareceData(inicial)) {
            const QDate d1 = data(inicial);
            const QDate d2 = data(final);
            if (!d1.isValid() || !d2.isValid())
                throw SelecaoInvalida(n + 1, QStringLiteral("Data inválida na Seleção %1: %2")
                                                 .arg(n + 1)
                                                 .arg(d1.isValid() ? final : inicial));
            // The whole final day, also for a field that keeps the time.
            c.parametros.insert(de, d1);
            // A range from 01/03/2024 to 31/03/2024 becomes >= 1 March and < 1 April, so 31 March
            // at 18:00 is still included.
            c.parametros.insert(ate, d2.addDays(1));
            partes << QStringLiteral("%1 >= :%2 and %1 < :%3").arg(campo, de, ate);
        } else {
            c.parametros.insert(de, inicial);
            c.parametros.insert(ate, final);
            partes << QStringLiteral("%1 between :%2 and :%3").arg(campo, de, ate);
        }
    }
    if (!partes.isEmpty())
        c.texto = QStringLiteral("Where ") + partes.join(QStringLiteral(" and "));
    return c;
}

QString SelecaoDoRelatorio::ordem(const std::array<QString, 3>& titulos, const std::array<QString, 3>& filtros,
                                  const std::array<QString, 3>& listas)
{
    QStringList campos;
    for (const QString& lista : listas) {
        if (lista.trimmed().isEmpty())
            continue;
        // The result follows the lists, not the boxes: with boxes A, B, C and lists C, blank, A,
        // the third filter comes first and then the first. If two boxes share a title, the
        // lower-numbered one with a field is taken.
        for (int n = 0; n < 3; ++n)
            if (!filtros[size_t(n)].trimmed().isEmpty() && lista == titulos[size_t(n)]) {
                campos << filtros[size_t(n)].trimmed();
                break;
            }
    }
    return campos.join(QLatin1Char(','));
}

int SelecaoDoRelatorio::caixaDaOrdem(const std::array<QString, 3>& listas, const QString& texto)
{
    // The comparison is exact, so an empty texto finds the first empty list.
    for (int n = 0; n < 3; ++n)
        if (listas[size_t(n)] == texto)
            return n + 1;
    return 0;
}

void SelecaoDoRelatorio::soltar(std::array<QString, 3>& listas, int lista, const QString& titulo)
{
    if (lista < 1 || lista > 3)
        return;
    // From lists A, B, blank, dropping A on list 3 gives blank, B, A. Whatever the target list
    // held before is overwritten.
    for (int n = 0; n < 3; ++n)
        if (n != lista - 1 && listas[size_t(n)] == titulo)
            listas[size_t(n)].clear();
    listas[size_t(lista - 1)] = titulo;
}

QString SelecaoDoRelatorio::tituloDaSelecao(const QString& filtro)
{
    const qsizetype ponto = filtro.indexOf(QLatin1Char('.'));
    if (ponto < 0)
        return filtro;
    // Both sides are trimmed and upper-cased, so "clientes.cidade" finds the dictionary's CLIENTES
    // and CIDADE.
    QSqlQuery q = consultar(QStringLiteral("select first 1 T_ARQUIVO, TF_DESCRICAO from VW_AATABELASFIELD "
                                           "where upper(trim(T_ARQUIVO)) = :ARQUIVO and "
                                           "upper(trim(TF_CAMPO)) = :CAMPO"),
                            {{QStringLiteral("ARQUIVO"), filtro.left(ponto).trimmed().toUpper()},
                             {QStringLiteral("CAMPO"), filtro.mid(ponto + 1).trimmed().toUpper()}});
    if (!db::nextRow(q))
        return filtro;
    return q.value(0).toString().trimmed() + QLatin1Char('.') + q.value(1).toString().trimmed();
}

}  // namespace kv::reportgen
