/*
 * Turns the data part of an XML report definition into SQL text, checking each table and column
 * name against the database catalogue before it enters a statement. Small helpers read the counted
 * child elements and append to a select list and a list of join lines that their caller owns;
 * `montar` runs them once for the master and once for each secondary, then adds the where clause.
 * The order of those calls matters, since the select list must be complete before " From " follows
 * it. The first element that fails a check ends the work with an exception carrying its path.
 */
#include "reportgen/XmlReportQuery.h"

#include "reportgen/EscopoDasEmpresas.h"
#include "reportgen/ReportQuery.h"
#include "db/Statement.h"
#include "reportgen/ReportSql.h"
#include "reportgen/TabelaVedada.h"

#include <QRegularExpression>

namespace kv::reportgen {

namespace {

// One letter, then up to 62 letters, digits, "_" or "$", so 63 characters at most. It has no
// anchors, because it is also embedded in the longer relationship patterns below.
const QString kIdent = QStringLiteral("[A-Za-z][A-Za-z0-9_$]{0,62}");

bool identificador(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^") + kIdent + QStringLiteral("$"));
    return re.match(s).hasMatch();
}

// Being noreturn, it lets callers carry on after the check without an else branch.
[[noreturn]] void recusar(const QString& caminho, const char* atributo)
{
    throw DefinicaoXmlRecusada(caminho, QLatin1String(atributo));
}

// For children that must exist. The path in the exception is that of the absent child and the
// attribute is left empty, which `mensagem` reads as a missing element.
const ElementoXml& filho(const ElementoXml& e, const QString& caminho, const QString& nome)
{
    const ElementoXml* f = e.filho(nome);
    if (!f)
        throw DefinicaoXmlRecusada(caminho + QLatin1Char('/') + nome, QString());
    return *f;
}

// Number of numbered children that the caller will then ask for by name. Zero is accepted; empty
// text, other non-numbers and negatives are refused.
int total(const ElementoXml& e, const QString& caminho)
{
    bool ok = false;
    const int n = e.atributo(QStringLiteral("Total")).trimmed().toInt(&ok);
    if (!ok || n < 0)
        recusar(caminho, "Total");
    return n;
}

// A table or view of the catalogue that is not the users' own.
void tabelaDoCatalogo(const QString& tabela, const QString& caminho)
{
    if (!identificador(tabela) || tabelaVedada(tabela))
        recusar(caminho, "NomTab");
    // The name is written unquoted into the statements, where the engine folds it to upper case,
    // hence toUpper() for the lookup. A null system flag counts as 0, an ordinary table.
    QSqlQuery q = consultar(QStringLiteral("select first 1 1 from RDB$RELATIONS where RDB$RELATION_NAME = :T "
                                           "and coalesce(RDB$SYSTEM_FLAG, 0) = 0"),
                            {{QStringLiteral("T"), tabela.toUpper()}});
    if (!db::nextRow(q))
        recusar(caminho, "NomTab");
}

// Answers false instead of throwing, so that each caller can name its own attribute: "NomCamp" for
// a field, "Rel" for a relationship.
bool colunaDoCatalogo(const QString& tabela, const QString& coluna)
{
    if (!identificador(coluna))
        return false;
    QSqlQuery q = consultar(QStringLiteral("select first 1 1 from RDB$RELATION_FIELDS where "
                                           "RDB$RELATION_NAME = :T and RDB$FIELD_NAME = :C"),
                            {{QStringLiteral("T"), tabela.toUpper()}, {QStringLiteral("C"), coluna.toUpper()}});
    return db::nextRow(q);
}

// Appends the fields of a `Campos` to `linha`, `alias` before each name.
void campos(const ElementoXml& pai, const QString& caminho, const QString& tabela, const QString& alias,
            int largura, QString& linha, bool& algum, QStringList& descricoes)
{
    // `linha` and `algum` are carried from call to call: the master's fields and those of its
    // complementary tables form one select list, and `algum` tells whether a comma is due.
    // `descricoes` grows in step with the columns, so position i describes column i.
    const QString c = caminho + QStringLiteral("/Campos");
    const ElementoXml& lista = filho(pai, caminho, QStringLiteral("Campos"));
    const int n = total(lista, c);
    for (int i = 1; i <= n; ++i) {
        // `largura` is the zero-padded width of the number: 3 gives "Campo001", 2 gives "Campo01".
        const QString nome = QStringLiteral("Campo") + QString::number(i).rightJustified(largura, QLatin1Char('0'));
        const ElementoXml& campo = filho(lista, c, nome);
        const QString coluna = campo.atributo(QStringLiteral("NomCamp")).trimmed();
        if (!colunaDoCatalogo(tabela, coluna))
            recusar(c + QLatin1Char('/') + nome, "NomCamp");
        if (algum)
            linha += QStringLiteral(", ");
        linha += alias + QLatin1Char('.') + coluna;
        algum = true;
        descricoes << campo.atributo(QStringLiteral("DescCamp"));
    }
}

// The complementary tables of `pai` (alias m = `tabela`): one join line each.
void complementares(const ElementoXml& pai, const QString& caminho, const QString& tabela, int largura,
                    QString& primeira, bool& algum, QStringList& linhas, QStringList& descricoes,
                    const EscopoDasEmpresas& escopo)
{
    // Column names go into `primeira` and joins into `linhas`, as the two end up on either side of
    // the From. `largura` is 2 under the master ("Complementar01") and 3 under a secondary
    // ("Complementar001").
    const QString c = caminho + QStringLiteral("/Complementares");
    const ElementoXml& lista = filho(pai, caminho, QStringLiteral("Complementares"));
    const int n = total(lista, c);
    // Anchored at both ends, so it allows a single "=" with one column on each side.
    static const QRegularExpression rel(QStringLiteral("^\\s*(") + kIdent + QStringLiteral(")\\s*=\\s*(") + kIdent +
                                        QStringLiteral(")\\s*$"));
    for (int k = 1; k <= n; ++k) {
        const QString nome = QStringLiteral("Complementar") + QString::number(k).rightJustified(largura, QLatin1Char('0'));
        const QString ck = c + QLatin1Char('/') + nome;
        const ElementoXml& comp = filho(lista, c, nome);
        const QString nomTab = comp.atributo(QStringLiteral("NomTab")).trimmed();
        tabelaDoCatalogo(nomTab, ck);
        const QString alias = QStringLiteral("s") + QString::number(k);
        QString juncao = QStringLiteral("Left join ") + nomTab + QLatin1Char(' ') + alias + QStringLiteral(" on ");
        // Under a secondary the fields count two digits, elsewhere three.
        campos(comp, ck, nomTab, alias, largura == 3 ? 2 : 3, primeira, algum, descricoes);
        const QString cr = ck + QStringLiteral("/Relacionamentos");
        const ElementoXml& rels = filho(comp, ck, QStringLiteral("Relacionamentos"));
        const int nr = total(rels, cr);
        for (int r = 1; r <= nr; ++r) {
            const QString nomeRel = QStringLiteral("Relacionamento") + QString::number(r).rightJustified(2, QLatin1Char('0'));
            const QString texto = filho(rels, cr, nomeRel).atributo(QStringLiteral("Rel"));
            const auto m = rel.match(texto);
            // The left column must belong to the table aliased m, the right one to the
            // complementary table; swapped sides are refused unless both names exist in both.
            if (!m.hasMatch() || !colunaDoCatalogo(tabela, m.captured(1)) || !colunaDoCatalogo(nomTab, m.captured(2)))
                recusar(cr + QLatin1Char('/') + nomeRel, "Rel");
            // Splits at the "=" to put an alias before each side: for the first table,
            // "CODCLI=CODIGO" becomes "(m.CODCLI=s1.CODIGO)".
            const qsizetype igual = texto.indexOf(QLatin1Char('='));
            juncao += QStringLiteral("(m.") + texto.left(igual + 1) + alias + QLatin1Char('.') + texto.mid(igual + 1) +
                      QLatin1Char(')');
            if (r < nr)
                juncao += QStringLiteral(" and ");
        }
        // Kept to the user's companies in the join, so the master's row
        // still lists without its partner of another company.
        const QString empresas = escopo.condicao(nomTab, alias);
        // With no relationship before it, the company condition comes straight after "on", so the
        // "and" is left out. The parentheses keep the condition whole beside the others.
        if (!empresas.isEmpty())
            juncao += (nr > 0 ? QStringLiteral(" and (") : QStringLiteral("(")) + empresas + QLatin1Char(')');
        linhas << juncao;
    }
}

}  // namespace

// The base text, read through what(), has the ": " even when the attribute is empty; `mensagem`
// leaves it out.
DefinicaoXmlRecusada::DefinicaoXmlRecusada(const QString& caminho, const QString& atributo)
    : std::runtime_error((caminho + QStringLiteral(": ") + atributo).toStdString()), caminho_(caminho),
      atributo_(atributo)
{
}

QString DefinicaoXmlRecusada::mensagem() const
{
    return atributo_.isEmpty() ? caminho_ : caminho_ + QStringLiteral(": ") + atributo_;
}

// Only the catalogue lookups run here; the report's own statements are just assembled. Since a
// refusal throws, the caller gets every statement or none.
TabelasDoRelatorio TabelasDoRelatorio::montar(const ElementoXml& tab, const QString& filtro)
{
    const QString raiz = QStringLiteral("Tabulador");
    const QString tipo = tab.atributo(QStringLiteral("Tipo"));
    if (tab.nome != raiz || (tipo != QLatin1String("Layout") && tipo != QLatin1String("RelTab")))
        recusar(raiz, "Tipo");
    TabelasDoRelatorio t;
    const QString cm = raiz + QStringLiteral("/Mestre");
    const ElementoXml& mestre = filho(tab, raiz, QStringLiteral("Mestre"));
    const QString principal = mestre.atributo(QStringLiteral("NomTab")).trimmed();
    tabelaDoCatalogo(principal, cm);
    QString primeira = QStringLiteral("Select ");
    // An absent attribute means no Distinct, whereas one that is present but can't be read as a
    // boolean is refused.
    if (mestre.tem(QStringLiteral("Distinct"))) {
        const auto distinto = booleanoDoXml(mestre.atributo(QStringLiteral("Distinct")));
        if (!distinto)
            recusar(cm, "Distinct");
        if (*distinto)
            primeira += QStringLiteral(" Distinct ");
    }
    const EscopoDasEmpresas escopo;
    bool algum = false;
    campos(mestre, cm, principal, QStringLiteral("m"), 3, primeira, algum, t.descricoes);
    QStringList linhas;
    // Must come before the From is added, as it still appends columns to `primeira`. The joins
    // wait in `linhas`, and the finished first line is put ahead of them afterwards.
    complementares(mestre, cm, principal, 2, primeira, algum, linhas, t.descricoes, escopo);
    primeira += QStringLiteral(" From ") + principal + QStringLiteral(" m");
    t.descTab = mestre.atributo(QStringLiteral("DescTab"));
    linhas.prepend(primeira);
    // The where clause has four cases: filter and companies joined by `juntarAoWhere`, either one
    // alone, or no line at all when both are empty.
    const QString empresasDoMestre = escopo.condicao(principal, QStringLiteral("m"));
    if (!empresasDoMestre.isEmpty())
        linhas << juntarAoWhere(filtro.trimmed().isEmpty() ? QString() : QStringLiteral("where ") + filtro,
                                {empresasDoMestre});
    else if (!filtro.trimmed().isEmpty())
        linhas << QStringLiteral("where ") + filtro;
    t.sql = linhas.join(QLatin1Char('\n'));

    const QString cs = raiz + QStringLiteral("/Secundarias");
    const ElementoXml* secs = tab.filho(QStringLiteral("Secundarias"));
    // The secondaries are optional: without the element the count is 0 and the loop that
    // dereferences `secs` is not entered.
    const int ns = secs ? total(*secs, cs) : 0;
    static const QRegularExpression parametro(QStringLiteral("^\\s*:(") + kIdent + QStringLiteral(")\\s*=\\s*(") +
                                              kIdent + QStringLiteral(")\\s*$"));
    // Column, operator and one literal, with nothing after. A number may be signed and have
    // decimals, as in -1.5; quoted text can't itself hold a quote.
    static const QRegularExpression condicao(
        QStringLiteral("^\\s*(") + kIdent +
        QStringLiteral(")\\s*(=|<>|>=|<=|>|<)\\s*(-?[0-9]+(\\.[0-9]+)?|'[^']*')\\s*$"));
    for (int n = 1; n <= ns; ++n) {
        const QString nome = QStringLiteral("Secundaria") + QString::number(n).rightJustified(3, QLatin1Char('0'));
        const QString cn = cs + QLatin1Char('/') + nome;
        const ElementoXml& sec = filho(*secs, cs, nome);
        Secundaria s;
        s.nomTab = sec.atributo(QStringLiteral("NomTab")).trimmed();
        s.apelido = sec.atributo(QStringLiteral("Apelido"));
        tabelaDoCatalogo(s.nomTab, cn);
        QString linha = QStringLiteral("Select ");
        bool algumSec = false;
        campos(sec, cn, s.nomTab, QStringLiteral("m"), 3, linha, algumSec, s.descricoes);
        QStringList ls;
        // Width 3 makes the fields of these complementary tables count two digits, as "Campo01".
        complementares(sec, cn, s.nomTab, 3, linha, algumSec, ls, s.descricoes, escopo);
        linha += QStringLiteral(" from ") + s.nomTab + QStringLiteral(" m");
        ls.prepend(linha);
        const QString cr = cn + QStringLiteral("/Relacionamentos");
        const ElementoXml& rels = filho(sec, cn, QStringLiteral("Relacionamentos"));
        const int nr = total(rels, cr);
        // Without a relationship the statement would end in "Where ".
        if (nr == 0)
            recusar(cr, "Total");
        QString onde = QStringLiteral("Where ");
        for (int r = 1; r <= nr; ++r) {
            const QString nomeRel = QStringLiteral("Relacionamento") + QString::number(r).rightJustified(2, QLatin1Char('0'));
            const QString texto = filho(rels, cr, nomeRel).atributo(QStringLiteral("Rel"));
            if (r > 1)
                onde += QStringLiteral(" and ");
            // A colon anywhere selects the parameter form, even inside a quoted literal: "HORA =
            // '10:00'" goes to the other branch, doesn't match there and is refused.
            if (!texto.contains(QLatin1Char(':'))) {
                const auto m = condicao.match(texto);
                // A company compared with a literal would read that company
                // whatever the user may see.
                if (!m.hasMatch() || !colunaDoCatalogo(s.nomTab, m.captured(1)) ||
                    EscopoDasEmpresas::colunaDeEmpresa(m.captured(1)))
                    recusar(cr + QLatin1Char('/') + nomeRel, "Rel");
                onde += QStringLiteral("(m.") + texto + QLatin1Char(')');
            } else {
                const auto m = parametro.match(texto);
                // Only the column is looked up in the catalogue; the parameter name just has to be
                // an identifier.
                if (!m.hasMatch() || !colunaDoCatalogo(s.nomTab, m.captured(2)))
                    recusar(cr + QLatin1Char('/') + nomeRel, "Rel");
                // ":CODIGO=CODCLI" becomes "(:CODIGO = m.CODCLI)": the parameter stays bare and
                // the alias goes to the column.
                const qsizetype igual = texto.indexOf(QLatin1Char('='));
                onde += QLatin1Char('(') + texto.left(igual) + QStringLiteral(" = m.") + texto.mid(igual + 1) +
                        QLatin1Char(')');
            }
        }
        // Added with "and" after at least one relationship, which the zero check above ensures.
        const QString empresas = escopo.condicao(s.nomTab, QStringLiteral("m"));
        if (!empresas.isEmpty())
            onde += QStringLiteral(" and (") + empresas + QLatin1Char(')');
        ls << onde;
        s.sql = ls.join(QLatin1Char('\n'));
        t.secundarias << s;
    }
    return t;
}

}  // namespace kv::reportgen
