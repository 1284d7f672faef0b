#include "reportgen/EscopoDasEmpresas.h"

#include "db/SqlQuote.h"
#include "db/Statement.h"
#include "reportgen/ReportSql.h"
#include "users/LoggedUser.h"

#include <QRegularExpression>

#include <algorithm>

namespace kv::reportgen {

namespace {

const QString kColunaDeEmpresa = QStringLiteral("CECODEMP");

}  // namespace

EscopoDasEmpresas::EscopoDasEmpresas()
{
    const users::LoggedUser::Empresas e = users::loggedUser().empresas();
    todas_ = e.todas;
    codigos_ = e.codigos;
}

bool EscopoDasEmpresas::temColunaDeEmpresa(const QString& tabela)
{
    QSqlQuery q = consultar(QStringLiteral("select first 1 1 from RDB$RELATION_FIELDS where "
                                           "RDB$RELATION_NAME = :T and RDB$FIELD_NAME = :C"),
                            {{QStringLiteral("T"), tabela.trimmed().toUpper()}, {QStringLiteral("C"), kColunaDeEmpresa}});
    return db::nextRow(q);
}

bool EscopoDasEmpresas::colunaDeEmpresa(const QString& coluna)
{
    return coluna.trimmed().compare(kColunaDeEmpresa, Qt::CaseInsensitive) == 0;
}

QString EscopoDasEmpresas::condicao(const QString& tabela, const QString& alias) const
{
    if (todas_)
        return {};
    const QString chave = tabela.trimmed().toUpper();
    auto it = temColuna_.constFind(chave);
    if (it == temColuna_.constEnd())
        it = temColuna_.insert(chave, temColunaDeEmpresa(chave));
    if (!*it)
        return {};
    if (codigos_.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList literais;
    for (const QString& c : codigos_)
        literais << db::quoteLiteral(c);
    return alias + QLatin1Char('.') + kColunaDeEmpresa + QStringLiteral(" in (") + literais.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

QString EscopoDasEmpresas::condicaoDaJuncao(const QString& tabela, const QString& alias) const
{
    const QString c = condicao(tabela, alias);
    if (c.isEmpty())
        return c;
    return QStringLiteral("(") + alias + QLatin1Char('.') + kColunaDeEmpresa + QStringLiteral(" is null or ") + c +
           QLatin1Char(')');
}

QString juntarAoWhere(const QString& texto, const QStringList& condicoes)
{
    if (std::all_of(condicoes.begin(), condicoes.end(), [](const QString& c) { return c.isEmpty(); }))
        return texto;
    QStringList partes;
    static const QRegularExpression where(QStringLiteral("^\\s*where\\b"), QRegularExpression::CaseInsensitiveOption);
    const auto m = where.match(texto);
    const QString resto = m.hasMatch() ? texto.mid(m.capturedEnd()).trimmed() : texto.trimmed();
    if (!resto.isEmpty())
        partes << QLatin1Char('(') + resto + QLatin1Char(')');
    for (const QString& c : condicoes)
        if (!c.isEmpty())
            partes << QLatin1Char('(') + c + QLatin1Char(')');
    if (partes.isEmpty())
        return {};
    return QStringLiteral("Where ") + partes.join(QStringLiteral(" and "));
}

}  // namespace kv::reportgen
