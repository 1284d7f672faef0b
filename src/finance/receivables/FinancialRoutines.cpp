/*
 * Answers questions about stored titles, reading CLITITULOS for receivables and FORTITULOS for
 * payables, and does the month arithmetic for recurring items. The routines that take list lines
 * first turn a line into a title key with chaveDaLinha and then read one value per key. These
 * queries only read, and the only state carried between calls is what the caller of
 * ProximaDataVencimento holds in its arguments.
 */
#include "finance/receivables/FinancialRoutines.h"

#include "finance/receivables/TitleStatements.h"
#include "db/Statement.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <stdexcept>

namespace kv::finance::receivables {

namespace {
QString tabelaTitulos(bool receber)
{
    return receber ? QStringLiteral("CLITITULOS") : QStringLiteral("FORTITULOS");
}
}  // namespace

int chaveDaLinha(const QString& linha)
{
    return linha.left(10).trimmed().toInt();
}

QString VerificarEmpresaTitulos(const QStringList& linhas)
{
    QString empresa;
    for (const QString& linha : linhas) {
        const QString daLinha =
            primeiroValor(QStringLiteral("select CECODEMP from FORTITULOS where TI_REGISTRO = :T"),
                          {{QStringLiteral("T"), chaveDaLinha(linha)}})
                .toString()
                .trimmed();
        if (daLinha.isEmpty())
            continue;
        // The first company found becomes the reference. An empty result therefore has two
        // meanings: titles of different companies, or no listed title with a company.
        if (empresa.isEmpty())
            empresa = daLinha;
        else if (empresa != daLinha)
            return {};
    }
    return empresa;
}

QString ValorComumTitulos(const QList<int>& titulos, const QString& coluna, bool receber)
{
    // A column name cannot be bound as a value and is put into the SQL text, so this check has to
    // come before the query is built.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,62}$"));
    if (!identificador.match(coluna).hasMatch())
        throw std::invalid_argument("not a column name");
    QString valor;
    for (int titulo : titulos) {
        const QString doTitulo =
            primeiroValor(QStringLiteral("select %1 from %2 where TI_REGISTRO = :T").arg(coluna, tabelaTitulos(receber)),
                          {{QStringLiteral("T"), titulo}})
                .toString()
                .trimmed();
        if (doTitulo.isEmpty())
            continue;
        if (valor.isEmpty())
            valor = doTitulo;
        else if (valor != doTitulo)
            return {};
    }
    return valor;
}

QDate ProximaDataVencimento(bool& iniciado, int& mes, int& ano, int dia)
{
    if (iniciado) {
        if (mes <= 12)
            ++mes;
        if (mes > 12) {
            ++ano;
            mes = 1;
        }
    }
    // Only the returned day is shortened, not dia itself: with dia 31 the calls give 31 January,
    // 28 February (29 in a leap year) and 31 March.
    const int ultimo = QDate(ano, mes, 1).daysInMonth();
    iniciado = true;
    return QDate(ano, mes, std::min(dia, ultimo));
}

int ContarMeses(const QDate& fim, const QDate& inicio)
{
    const QDate primeiroInicio(inicio.year(), inicio.month(), 1);
    int meses = 0;
    // Steps back over the first days of months, so the day of either date has no influence: 3
    // February 2024 back to 15 November 2023 counts 4.
    for (QDate d(fim.year(), fim.month(), 1); primeiroInicio <= d; d = d.addMonths(-1))
        ++meses;
    return meses;
}

QDate PegarDataBaixaDocumento(const QString& documento, int conta, bool receber)
{
    if (documento.trimmed().isEmpty())
        return {};
    // The descending order puts the latest settlement date first, and only that row is read.
    QSqlQuery q = executarTitulos(QStringLiteral("select TI_REGISTRO, TI_DTABAIXA from %1 "
                                                 "where TI_BAIXADO = 'S' and CT_REGISTRO = :Conta and %2 = :Documento "
                                                 "order by TI_DTABAIXA desc, TI_REGISTRO")
                                      .arg(tabelaTitulos(receber),
                                           receber ? QStringLiteral("TI_AVISO") : QStringLiteral("TI_CHEQUE")),
                                  {{QStringLiteral("Conta"), conta}, {QStringLiteral("Documento"), documento}});
    if (!db::nextRow(q) || q.value(0).toInt() <= 0)
        return {};
    return q.value(1).toDate();
}

QDate DataBaixaTitulo(int titulo, bool receber)
{
    return primeiroValor(QStringLiteral("select TI_DTABAIXA from %1 where TI_REGISTRO = :T").arg(tabelaTitulos(receber)),
                         {{QStringLiteral("T"), titulo}})
        .toDate();
}

QDate SugerirDataBaixa(const QStringList& linhas, const QDate& atual, bool receber)
{
    if (linhas.size() != 1)
        return atual;
    const QDate baixa = DataBaixaTitulo(chaveDaLinha(linhas.first()), receber);
    return baixa.isValid() ? baixa : QDate::currentDate();
}

}  // namespace kv::finance::receivables
