/*
 * Builds the select statement of a stored text report from its items, break levels, the caller's
 * selection and the user's company scope. Table and field names cannot be bound as parameters, so
 * montar passes the names of items, levels and ordering through verificar before it joins any into
 * text. The first item supplies the main table; levels add left joins and also decide the
 * ordering. Names refused on the way raise CampoDoRelatorioInvalido, and no statement is returned.
 */
#include "reportgen/ReportQuery.h"

#include "reportgen/EscopoDasEmpresas.h"
#include "reportgen/ReportSql.h"
#include "db/Statement.h"
#include "reportgen/TabelaVedada.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace kv::reportgen {

namespace {

// The pattern allows a letter followed by up to 62 letters, digits, underscores or dollar signs,
// 63 characters in total; an empty name fails.
bool identificadorSimples(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(s).hasMatch();
}

QString par(const QString& arquivo, const QString& campo)
{
    return arquivo + QLatin1Char('.') + campo;
}

// The alias repeats the table name so that qualified fields elsewhere in the statement resolve.
// Item PEDIDOS.CLIENTE with level CLIENTES.CLIENTE gives "left join CLIENTES CLIENTES on
// (PEDIDOS.CLIENTE = CLIENTES.CLIENTE)", with the company condition inside the parentheses when
// there is one.
QString juncao(const QString& arquivoItem, const QString& campoItem, const NivelDoRelatorio& nv,
               const EscopoDasEmpresas& escopo)
{
    // The level's table is kept to the user's companies in the join itself,
    // so a row of the main table still prints without its partner.
    const QString empresas = escopo.condicao(nv.arquivo, nv.arquivo);
    return QStringLiteral("left join ") + nv.arquivo + QLatin1Char(' ') + nv.arquivo + QStringLiteral(" on (") +
           par(arquivoItem, campoItem) + QStringLiteral(" = ") + par(nv.arquivo, nv.campo) +
           (empresas.isEmpty() ? QString() : QStringLiteral(" and ") + empresas) + QLatin1Char(')');
}

}  // namespace

// The offending name is kept apart from the message, so a handler can use it without parsing the
// text.
CampoDoRelatorioInvalido::CampoDoRelatorioInvalido(const QString& arquivoCampo)
    : std::runtime_error(
          QStringLiteral("Campo não permitido no relatório: %1").arg(arquivoCampo).toStdString()),
      campo_(arquivoCampo)
{
}

// Collects, in upper case, the names that follow CREATE TABLE or CREATE VIEW in the schema scripts
// built in as resources. The set is filled on the first call and kept for the life of the process;
// lookups must use upper-case names.
const QSet<QString>& ConsultaDoRelatorio::tabelasProtegidas()
{
    static const QSet<QString> tabelas = [] {
        QSet<QString> t;
        static const QRegularExpression re(QStringLiteral("CREATE\\s+(?:TABLE|VIEW)\\s+([A-Za-z0-9_$]+)"),
                                           QRegularExpression::CaseInsensitiveOption);
        const QDir pasta(QStringLiteral(":/schema/users"));
        for (const QString& nome : pasta.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
            QFile f(pasta.filePath(nome));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString sql = QString::fromUtf8(f.readAll());
            for (auto m = re.globalMatch(sql); m.hasNext();)
                t.insert(m.next().captured(1).toUpper());
        }
        return t;
    }();
    return tabelas;
}

// A name must pass three tests in turn: its shape and the barred-table check, which need no field
// lookup, then the data dictionary, then the database's own catalog. Each failure throws with the
// full table.field name.
void ConsultaDoRelatorio::verificar(const QString& arquivo, const QString& campo)
{
    const QString nome = par(arquivo, campo);
    if (!identificadorSimples(arquivo) || !identificadorSimples(campo) || tabelaVedada(arquivo))
        throw CampoDoRelatorioInvalido(nome);
    // Firebird keeps unquoted identifiers in upper case, so the catalog comparison needs the
    // values converted; the dictionary query converts its own columns to match.
    const QVariantMap valores{{QStringLiteral("ARQUIVO"), arquivo.toUpper()},
                              {QStringLiteral("CAMPO"), campo.toUpper()}};
    QSqlQuery dic = consultar(QStringLiteral("select first 1 1 from VW_AATABELASFIELD "
                                             "where upper(trim(T_ARQUIVO)) = :ARQUIVO "
                                             "and upper(trim(TF_CAMPO)) = :CAMPO"),
                              valores);
    if (!db::nextRow(dic))
        throw CampoDoRelatorioInvalido(nome);
    // The dictionary is editable data, so a field listed there may not exist in the database; the
    // catalog must know it as well.
    QSqlQuery cat = consultar(QStringLiteral("select first 1 1 from RDB$RELATION_FIELDS "
                                             "where RDB$RELATION_NAME = :ARQUIVO "
                                             "and RDB$FIELD_NAME = :CAMPO"),
                              valores);
    if (!db::nextRow(cat))
        throw CampoDoRelatorioInvalido(nome);
}

// Splits at the first dot only. "A.B desc" yields the field "B desc", which fails the name
// pattern, so a sort direction is refused, as is a term with no dot.
void ConsultaDoRelatorio::verificar(const QString& arquivoCampo)
{
    const qsizetype ponto = arquivoCampo.indexOf(QLatin1Char('.'));
    if (ponto < 0)
        throw CampoDoRelatorioInvalido(arquivoCampo);
    verificar(arquivoCampo.left(ponto).trimmed(), arquivoCampo.mid(ponto + 1).trimmed());
}

// For each level the break field wins over the joining field, and the first level with neither
// ends the list. With level 1 breaking on A.X, level 2 empty and level 3 on B.Y, the result is
// "A.X".
QString ConsultaDoRelatorio::ordemDasQuebras(const DefinicaoDoRelatorio& d)
{
    QStringList partes;
    for (const NivelDoRelatorio& nv : d.niveis) {
        if (!nv.arquivoQuebra.isEmpty())
            partes << par(nv.arquivoQuebra, nv.campoQuebra);
        else if (!nv.arquivo.isEmpty())
            partes << par(nv.arquivo, nv.campo);
        else
            break;  // a level counts only under the one above it
    }
    return partes.join(QLatin1Char(','));
}

bool ConsultaDoRelatorio::leFuncionarios(const DefinicaoDoRelatorio& d)
{
    for (const ItemDoRelatorio& it : d.itens)
        if (it.arquivo.toUpper() == QLatin1String("FUNCIONARIOS"))
            return true;
    return false;
}

QString ConsultaDoRelatorio::montar(const DefinicaoDoRelatorio& d, const QString& condicao, const QString& ordem,
                                    bool folha)
{
    // Without items there is neither a select list nor a main table, and the later itens.first()
    // needs at least one.
    if (d.itens.isEmpty())
        throw CampoDoRelatorioInvalido(QString());
    // Every name is checked before the statement exists.
    for (const ItemDoRelatorio& it : d.itens)
        verificar(it.arquivo, it.campo);
    // A pair is skipped only when both halves are blank; a half-filled one goes to verificar and
    // is refused there, since a blank name fails.
    for (const NivelDoRelatorio& nv : d.niveis) {
        if (!nv.arquivo.isEmpty() || !nv.campo.isEmpty())
            verificar(nv.arquivo, nv.campo);
        if (!nv.arquivoQuebra.isEmpty() || !nv.campoQuebra.isEmpty())
            verificar(nv.arquivoQuebra, nv.campoQuebra);
    }
    // Break order replaces the caller's order entirely, because rows of one break must arrive
    // together; ordem counts only when no level gives a field.
    const QString quebras = ordemDasQuebras(d);
    QStringList ordemUsada;
    for (const QString& o : (quebras.isEmpty() ? ordem : quebras).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        verificar(o.trimmed());
        ordemUsada << o.trimmed();
    }

    const EscopoDasEmpresas escopo;
    QStringList linhas{QStringLiteral("Select ")};
    std::array<QString, 3> juncoes;
    const auto& n = d.niveis;
    for (qsizetype i = 0; i < d.itens.size(); ++i) {
        const ItemDoRelatorio& it = d.itens.at(i);
        linhas << par(it.arquivo, it.campo) + (i + 1 < d.itens.size() ? QStringLiteral(",") : QString());
        // A level is joined through an item whose field has the same name as the level's joining
        // field. Each item serves the first level it matches, and a later item matching that level
        // replaces the earlier join.
        if (!n[0].campo.isEmpty() && it.campo == n[0].campo)
            juncoes[0] = juncao(it.arquivo, it.campo, n[0], escopo);
        else if (!n[1].campo.isEmpty() && it.campo == n[1].campo) {
            // A table already joined for a higher level is not joined again, since its alias would
            // appear twice.
            if (n[1].arquivo != n[0].arquivo)
                juncoes[1] = juncao(it.arquivo, it.campo, n[1], escopo);
        } else if (!n[2].campo.isEmpty() && it.campo == n[2].campo) {
            if (n[2].arquivo != n[0].arquivo && n[2].arquivo != n[1].arquivo)
                juncoes[2] = juncao(it.arquivo, it.campo, n[2], escopo);
        }
    }
    // A level's own table joined to itself would repeat the FROM alias.
    const QString principal = d.itens.first().arquivo;
    linhas << QStringLiteral("From ") + principal + QLatin1Char(' ') + principal;
    for (int k = 0; k < 3; ++k)
        if (!juncoes[k].isEmpty() && d.niveis[k].arquivo.compare(principal, Qt::CaseInsensitive) != 0)
            linhas << juncoes[k];
    // The main table is kept to the user's companies whatever the caller's
    // selection says.
    const QString onde = juntarAoWhere(condicao, {escopo.condicao(principal, principal)});
    if (!onde.isEmpty())
        linhas << onde;
    // These conditions apply only when folha is set and an item reads FUNCIONARIOS, as the alias
    // must be in the statement. They continue the existing where clause or open one. Where
    // FUNCIONARIOS comes from a left join, rows without a partner drop out, because a null type
    // never equals 'F'.
    if (folha && leFuncionarios(d)) {
        linhas << (onde.isEmpty() ? QStringLiteral("where") : QStringLiteral(" and "));
        linhas << QStringLiteral(" FUNCIONARIOS.FU_RESDTRESCISAO is null ");
        linhas << QStringLiteral(" and FUNCIONARIOS.FU_TIPOCOLABORADOR = 'F' ");
    }
    if (!ordemUsada.isEmpty())
        linhas << QStringLiteral("Order by ") + ordemUsada.join(QLatin1Char(','));
    return linhas.join(QLatin1Char('\n'));
}

}  // namespace kv::reportgen
