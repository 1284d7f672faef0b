/*
 * Builds the SELECT, FROM and ORDER BY texts of a data source from its dictionary rows, and maps
 * Firebird type names to the editor's types. montarClausulas collects each clause as a list of
 * lines, removes the comma that ends the last one and joins them with CR LF; linhasDasTabelas does
 * the harder part, grouping join rows by table pair. linhasDoMemo goes the other way and cuts a
 * text into lines. Nothing here touches the database, and the two exception classes only carry
 * messages.
 */
#include "reportgen/FonteDeDados.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace kv::reportgen {

namespace {

const QString kQuebraDeLinha = QStringLiteral("\r\n");

// Drops the ", " that ends the last line of a clause.
void tirarVirgulaFinal(QStringList& linhas)
{
    if (linhas.isEmpty())
        return;
    QString& ultima = linhas.last();
    // Only the exact ending ", " is removed, so a heading such as "ORDER BY" with nothing after it
    // stays as it is.
    if (ultima.endsWith(QLatin1String(", ")))
        ultima.chop(2);
}

// Gives, for example, "A.X = B.Y". The names and the operator go into the text as they are,
// without quoting.
QString condicaoDaJuncao(const JuncaoDaFonte& j)
{
    return j.tabela1 + QLatin1Char('.') + j.campo1 + QLatin1Char(' ') + j.operador + QLatin1Char(' ') + j.tabela2 +
           QLatin1Char('.') + j.campo2;
}

// Without joins the tables form one comma-separated line. With joins, the rows of one table pair
// become a single JOIN with one ON group: two rows between A and B give "FROM", "A", "INNER JOIN",
// "B", "ON (A.X = B.Y", "AND A.Z = B.W)".
QStringList linhasDasTabelas(const DicionarioDaFonte& d)
{
    QStringList linhas{QStringLiteral("FROM")};
    if (d.juncoes.isEmpty()) {
        linhas << d.tabelas.join(QStringLiteral(", "));
        tirarVirgulaFinal(linhas);
        return linhas;
    }
    QList<JuncaoDaFonte> juncoes = d.juncoes;
    // The loop below needs the rows of a pair next to each other. The sort is stable, so inside a
    // pair the stored order holds, and with it which row opens the ON group and gives the join
    // type.
    std::stable_sort(juncoes.begin(), juncoes.end(), [](const JuncaoDaFonte& a, const JuncaoDaFonte& b) {
        return a.tabela1 != b.tabela1 ? a.tabela1 < b.tabela1 : a.tabela2 < b.tabela2;
    });
    QHash<QString, int> porPar;
    // The null character keeps the two names apart; without it "AB" with "C" and "A" with "BC"
    // would count as the same pair.
    auto par = [](const JuncaoDaFonte& j) { return j.tabela1 + QChar(0) + j.tabela2; };
    for (const JuncaoDaFonte& j : juncoes)
        ++porPar[par(j)];
    QString anterior;
    int contador = 0;
    for (qsizetype i = 0; i < juncoes.size(); ++i) {
        const JuncaoDaFonte& j = juncoes[i];
        // Only the first table of the sorted list is written as a left side; each later pair adds
        // just its tabela2.
        if (i == 0)
            linhas << j.tabela1;
        const int n = porPar.value(par(j));
        const bool outroPar = i == 0 || par(j) != anterior;
        if (outroPar) {
            if (j.tipo == QLatin1String("dajtInner"))
                linhas << QStringLiteral("INNER JOIN");
            else if (j.tipo == QLatin1String("dajtLeftOuter"))
                linhas << QStringLiteral("LEFT JOIN");
            linhas << j.tabela2;
        }
        const QString condicao = condicaoDaJuncao(j);
        // A pair with a single row opens and closes its parenthesis on one line; with more rows
        // the first one only opens it, and the last one closes it further down.
        if (n == 1)
            linhas << QStringLiteral("ON (") + condicao + QLatin1Char(')');
        else if (outroPar)
            linhas << QStringLiteral("ON (") + condicao;
        // contador is the position of the row inside its pair. With three rows, the first writes
        // "ON (", the second a plain "AND" and the third, where contador equals n, the "AND" with
        // the closing parenthesis; then it restarts for the next pair.
        ++contador;
        if (n > 1 && contador == n)
            linhas << QStringLiteral("AND ") + condicao + QLatin1Char(')');
        else if (n > 1 && contador < n && !outroPar)
            linhas << QStringLiteral("AND ") + condicao;
        if (contador == n)
            contador = 0;
        anterior = par(j);
    }
    tirarVirgulaFinal(linhas);
    return linhas;
}

}  // namespace

TipoDoCatalogo tipoDoCatalogo(const QString& tipoFirebird, int subTipo)
{
    // Amounts are NUMERIC, kept as INT64 with a scale (or LONG and SHORT for
    // the narrow ones); dates and times are DATE and TIME; fixed texts TEXT.
    static const QHash<QString, TipoDoCatalogo> tabela{
        {QStringLiteral("LONG"), {QStringLiteral("Númérico"), QStringLiteral("dtInteger")}},
        {QStringLiteral("SHORT"), {QStringLiteral("Númérico"), QStringLiteral("dtInteger")}},
        {QStringLiteral("INT64"), {QStringLiteral("Número/Decimal"), QStringLiteral("dtBCD")}},
        {QStringLiteral("FLOAT"), {QStringLiteral("Número/Decimal"), QStringLiteral("dtCurrency")}},
        {QStringLiteral("VARYING"), {QStringLiteral("Alpha Numérico"), QStringLiteral("dtString")}},
        {QStringLiteral("TEXT"), {QStringLiteral("Alpha Numérico"), QStringLiteral("dtString")}},
        {QStringLiteral("CSTRING"), {QStringLiteral("Alpha Numérico"), QStringLiteral("dtString")}},
        {QStringLiteral("DOUBLE"), {QStringLiteral("Decimal"), QStringLiteral("dtDouble")}},
        {QStringLiteral("TIMESTAMP"), {QStringLiteral("Data"), QStringLiteral("dtDate")}},
        {QStringLiteral("DATE"), {QStringLiteral("Data"), QStringLiteral("dtDate")}},
        {QStringLiteral("TIME"), {QStringLiteral("Hora"), QStringLiteral("dtTime")}},
        {QStringLiteral("BOOLEAN"), {QStringLiteral("Lógico"), QStringLiteral("dtBoolean")}},
        {QStringLiteral("BLOB"), {QStringLiteral("Blob"), QStringLiteral("dtBLOB")}},
    };
    // Firebird keeps its system names in padded CHAR columns, so an untrimmed "LONG   " would miss
    // the table. The match is case-sensitive.
    const QString tipo = tipoFirebird.trimmed();
    // A text blob is filtered as a text; a binary one is no filter at all.
    if (tipo == QLatin1String("BLOB") && subTipo == 1)
        return {QStringLiteral("Memo"), QStringLiteral("dtMemo")};
    // A name missing from the table yields a default TipoDoCatalogo, whose empty datatype is how
    // callers recognise an unmapped type.
    return tabela.value(tipo);
}

// Fields follow the order of the tables first and their stored order second: with tables B, A and
// fields A.X, B.Y, A.Z, the SELECT lists B.Y, A.X, A.Z. A field whose table is not in the list
// doesn't enter the SELECT.
ClausulasDaFonte montarClausulas(const DicionarioDaFonte& d)
{
    ClausulasDaFonte c;
    QStringList selecao{QStringLiteral("SELECT")};
    for (const QString& tabela : d.tabelas)
        for (const CampoDaFonte& f : d.campos)
            if (f.tabela == tabela)
                selecao << f.tabela + QLatin1Char('.') + f.campo + QStringLiteral(", ");
    tirarVirgulaFinal(selecao);
    c.selecao = selecao.join(kQuebraDeLinha);
    c.tabelas = linhasDasTabelas(d).join(kQuebraDeLinha);

    QList<CampoDaFonte> porOrdem = d.campos;
    // Sorted on a copy, so the SELECT order is untouched; fields with the same numOrdem keep their
    // stored order.
    std::stable_sort(porOrdem.begin(), porOrdem.end(),
                     [](const CampoDaFonte& a, const CampoDaFonte& b) { return a.numOrdem < b.numOrdem; });
    QStringList ordem{QStringLiteral("ORDER BY")};
    for (const CampoDaFonte& f : porOrdem)
        if (f.ordenado)
            ordem << f.tabela + QLatin1Char('.') + f.campo + QStringLiteral(", ");
    tirarVirgulaFinal(ordem);
    // A size of 1 means only the heading is there, so a source without ordered fields gets an
    // empty clause and not a bare "ORDER BY".
    if (ordem.size() > 1)
        c.ordenacao = ordem.join(kQuebraDeLinha);
    return c;
}

QStringList linhasDoMemo(const QString& memo)
{
    // CR LF has to be the first alternative; if the lone CR came before it, each CR LF would count
    // as two breaks and add an empty line.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    // Splitting an empty text would give a list with one empty line, so it is answered here with
    // no lines. A break at the very end does leave an empty last line.
    if (memo.isEmpty())
        return {};
    return memo.split(quebra);
}

FonteDeDadosAlterada::FonteDeDadosAlterada()
    : std::runtime_error("Fonte de dados alterada fora do editor: grave-a novamente.")
{
}

// toStdString writes UTF-8 and mensagem() reads UTF-8 back, so accents survive the trip through
// what(); the two must stay in step.
RecusaDaFonte::RecusaDaFonte(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}

}  // namespace kv::reportgen
