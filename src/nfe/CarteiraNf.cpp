/*
 * Turns the portfolio's filters into SQL conditions with bound values, then opens the lists and
 * reads the totals with them. condicoesCarteira comes first, and its result goes to abrirCarteira
 * and totaisCarteira for invoices or to abrirAgrupado and totaisAgrupados for items, so that a
 * list and its totals rest on the same conditions. The direction is kept apart from them because
 * the totals select or group by TIPO_ES themselves. Lists and sums run on the second connection,
 * while the SQL look-ups at the end use the default one.
 */
#include "nfe/CarteiraNf.h"

#include "common/BusinessLookups.h"
#include "common/Formatting.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "users/CompanyScope.h"

#include <QSqlRecord>
#include <QDateTime>

namespace kv::nfe {

namespace {

// The name is upper-cased before the search, so the map's keys must be in upper case; a name not
// in the map gives nullopt, which differs from a bound null.
db::ParameterLookup valoresDe(const QVariantMap& valores)
{
    return [valores](const QString& nome) -> std::optional<QVariant> {
        const auto it = valores.constFind(nome.toUpper());
        if (it == valores.constEnd())
            return std::nullopt;
        return it.value();
    };
}

// The driver reads NUMERIC sums through a double: back to the columns' scale.
Decimal decimalCarteira(const QVariant& v)
{
    // A sum over no rows comes back as null and counts as 0.
    if (v.isNull() || !v.isValid())
        return Decimal();
    return Decimal::fromDouble(v.toDouble()).rounded(4);
}

// A missing row and a null column both give an empty string, so callers cannot tell them apart.
QString primeiroTexto(const QString& sql, const QVariantMap& valores)
{
    QSqlQuery q = db::executeStatement(db::connection(), sql, valoresDe(valores));
    return db::nextRow(q) ? q.value(0).toString() : QString();
}

// The statement must select the invoice total, ICMS and IPI in that order, since the columns are
// read by position.
void somar(const QString& sql, const QVariantMap& valores, Decimal& nf, Decimal& icms, Decimal& ipi)
{
    QSqlQuery q = db::executeStatement(db::connection(db::kSecondConnection), sql, valoresDe(valores));
    if (db::nextRow(q)) {
        nf = decimalCarteira(q.value(0));
        icms = decimalCarteira(q.value(1));
        ipi = decimalCarteira(q.value(2));
    }
}

void prepararLista(db::DataSet& lista, const QString& sql, const QVariantMap& valores)
{
    // The list is reused from query to query. Its old parameters are cleared because the new text
    // may lack some of them, such as :CFOP once that box is blank.
    lista.close();
    lista.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    lista.setSql(sql);
    lista.clearParams();
    for (auto it = valores.begin(); it != valores.end(); ++it)
        lista.setParam(it.key(), it.value());
    lista.open();
}

}  // namespace

// Call it before condicoesCarteira, which puts no condition on NFE_STATUS when neither nfe nor
// saidas is set. The agrupar box does not count as a choice here, and the result tells the caller
// that the boxes have changed.
bool FiltroCarteiraNf::completarExibir()
{
    if (saidas || entradas || nfe || canceladas)
        return false;
    nfe = true;
    saidas = true;
    return true;
}

QString statusDaSituacao(int situacao)
{
    // Pendente has no case of its own: it shares the "S" with any number outside the enum.
    switch (situacao) {
    case FiltroCarteiraNf::Concluida:
        return QStringLiteral("A");
    case FiltroCarteiraNf::Recusada:
        return QStringLiteral("R");
    case FiltroCarteiraNf::Cancelada:
        return QStringLiteral("C");
    default:
        return QStringLiteral("S");
    }
}

QString completarCfop(const QString& cfop)
{
    const QString t = cfop.trimmed();
    // A blank must stay blank, because it means no filter; padding would turn it into "0000".
    // Longer codes pass unchanged.
    if (t.isEmpty() || t.size() >= 4)
        return t;
    return CompletarZeros(t, 4);
}

// The result starts with a blank so that it can follow a view's name directly. Parts are joined
// with "and", so a condition containing "or" must bring its own brackets. The extra text enters
// the SQL as it stands: give it fixed conditions, not typed values.
QString CondicoesCarteiraNf::where(bool comDirecao, const QString& extra) const
{
    QStringList todas = condicoes;
    if (comDirecao && !direcao.isEmpty())
        todas << direcao;
    if (!extra.isEmpty())
        todas << extra;
    if (todas.isEmpty())
        return {};
    return QStringLiteral(" where ") + todas.join(QStringLiteral(" and "));
}

// The same text is used on both views, so a new condition must name a column that both have, and
// its value must go into valores under the parameter's name. Ticking canceladas beside nfe or
// saidas lets cancelled invoices join the others; without those two it leaves only NF_STATUS '2'.
CondicoesCarteiraNf condicoesCarteira(const FiltroCarteiraNf& f)
{
    CondicoesCarteiraNf c;
    // Both tests are needed, since a comparison with null is not true in SQL.
    const QString semStatus = QStringLiteral("(NFE_STATUS is null or trim(NFE_STATUS) = '')");
    const QString serie = f.serie.trimmed();
    if (!serie.isEmpty()) {
        c.condicoes << QStringLiteral("NF_SERIE = :SERIE");
        c.valores.insert(QStringLiteral("SERIE"), serie);
    }
    // With situation Concluida, nfe alone takes status 'A', nfe with saidas takes 'A' or no
    // status, and saidas alone takes only invoices without one. With neither box the status is not
    // tested.
    if (f.nfe) {
        c.condicoes << (f.saidas ? QStringLiteral("(NFE_STATUS = :STATUS or NFE_STATUS is null or trim(NFE_STATUS) = '')")
                                 : QStringLiteral("(NFE_STATUS = :STATUS)"));
        c.valores.insert(QStringLiteral("STATUS"), statusDaSituacao(f.situacao));
    } else if (f.saidas) {
        c.condicoes << semStatus;
    }
    // An invoice without a status is not a cancelled one.
    if (!f.canceladas)
        c.condicoes << QStringLiteral("coalesce(NF_STATUS, '') <> '2'");
    else if (!f.nfe && !f.saidas)
        c.condicoes << QStringLiteral("NF_STATUS = '2'");
    // The whole final day, to its last millisecond.
    c.condicoes << QStringLiteral("NF_DTAEMISSAO between :DATAINICIAL and :DATAFINAL");
    c.valores.insert(QStringLiteral("DATAINICIAL"), QDateTime(f.inicial, QTime(0, 0)));
    c.valores.insert(QStringLiteral("DATAFINAL"), QDateTime(f.final, QTime(23, 59, 59, 999)));
    // The invoices of the user's companies only, the typed one among them.
    const QString empresa = f.empresa.trimmed();
    // The blank case is settled before the padding, which would otherwise ask for company "0000";
    // a typed "7" becomes "0007".
    const QString escopo = users::companyScopeCondition(
        QStringLiteral("CECODEMP"), empresa.isEmpty() ? QString() : CompletarZeros(empresa, 4), c.valores);
    if (!escopo.isEmpty())
        c.condicoes << escopo;
    if (f.parceiro == FiltroCarteiraNf::Clientes)
        c.condicoes << QStringLiteral("NF_TIPO_CLI_FOR = 'C'");
    else if (f.parceiro == FiltroCarteiraNf::Fornecedores)
        c.condicoes << QStringLiteral("NF_TIPO_CLI_FOR = 'F'");
    // A typed code that was not found arrives as key 0 and is still a condition, so that a wrong
    // code does not list every party.
    if (f.temParceiro) {
        c.condicoes << QStringLiteral("CFCODIGO = :CFCODIGO");
        c.valores.insert(QStringLiteral("CFCODIGO"), f.cfCodigo);
    }
    const QString cfop = completarCfop(f.cfop);
    if (!cfop.isEmpty()) {
        c.condicoes << QStringLiteral("NO_CODIGO = :CFOP");
        c.valores.insert(QStringLiteral("CFOP"), cfop);
    }
    // Incoming alone gives 'E', and no incoming gives 'S', even when only canceladas is ticked.
    // Incoming together with saidas or nfe leaves the direction empty, which means both.
    if (f.entradas && !f.saidas && !f.nfe)
        c.direcao = QStringLiteral("TIPO_ES = 'E'");
    else if (!f.entradas)
        c.direcao = QStringLiteral("TIPO_ES = 'S'");
    return c;
}

void abrirCarteira(db::DataSet& lista, const CondicoesCarteiraNf& c)
{
    prepararLista(lista,
                  QStringLiteral("select ' ' as X, A.* from VW_CARTEIRA_NF A") + c.where(true) +
                      QStringLiteral(" order by TIPO_ES, NF_DTAEMISSAO, NF_NUMERO"),
                  c.valores);
}

// Pass the filter that c was built from: its boxes choose which sums run, while c supplies the
// conditions. A direction that is not asked for keeps its zeros without a query.
TotaisCarteiraNf totaisCarteira(const FiltroCarteiraNf& f, const CondicoesCarteiraNf& c)
{
    TotaisCarteiraNf t;
    const QString soma = QStringLiteral("select sum(NF_VLRTOTALNF), sum(NF_VLRICMS), sum(NF_VLRIPI) from VW_CARTEIRA_NF");
    if (f.saidas || f.nfe)
        somar(soma + c.where(false, QStringLiteral("TIPO_ES = 'S'")), c.valores, t.nfSaida, t.icmsSaida, t.ipiSaida);
    if (f.entradas)
        somar(soma + c.where(false, QStringLiteral("TIPO_ES = 'E'")), c.valores, t.nfEntrada, t.icmsEntrada,
              t.ipiEntrada);
    return t;
}

void abrirAgrupado(db::DataSet& lista, const CondicoesCarteiraNf& c)
{
    // The conditions apply to single items before they are grouped, so each total covers just the
    // matching items of its direction and CFOP.
    prepararLista(lista,
                  QStringLiteral("select TIPO_ES, NO_CODIGO, NO_DESCRICAO, sum(IT_VLRIPI) as TOTALIPI, "
                                 "sum(IT_VLRICMS) as TOTALICMS, sum(IT_VLRISENTAS) as TOTALISENTAS, "
                                 "sum(IT_VLROUTRAS) as TOTALOUTRAS, sum(IT_VLRTOTAL) as TOTALGERAL "
                                 "from VW_NOTA_ENTRADA_SAIDA_ITENS") +
                      c.where(true) +
                      QStringLiteral(" group by TIPO_ES, NO_CODIGO, NO_DESCRICAO order by TIPO_ES, NO_CODIGO"),
                  c.valores);
}

// The nf totals add up item totals (IT_VLRTOTAL) here, while totaisCarteira adds up NF_VLRTOTALNF,
// so the two pages need not agree.
TotaisCarteiraNf totaisAgrupados(const CondicoesCarteiraNf& c)
{
    TotaisCarteiraNf t;
    QSqlQuery q = db::executeStatement(
        db::connection(db::kSecondConnection),
        QStringLiteral("select TIPO_ES, sum(IT_VLRIPI), sum(IT_VLRICMS), sum(IT_VLRISENTAS), sum(IT_VLROUTRAS), "
                       "sum(IT_VLRTOTAL) from VW_NOTA_ENTRADA_SAIDA_ITENS") +
            c.where(false) + QStringLiteral(" group by TIPO_ES"),
        valoresDe(c.valores));
    // A direction without items has no row and keeps its zeros. Any TIPO_ES other than "E" is
    // booked as outgoing.
    while (db::nextRow(q)) {
        const bool entrada = q.value(0).toString() == QLatin1String("E");
        (entrada ? t.ipiEntrada : t.ipiSaida) = decimalCarteira(q.value(1));
        (entrada ? t.icmsEntrada : t.icmsSaida) = decimalCarteira(q.value(2));
        (entrada ? t.nfEntrada : t.nfSaida) = decimalCarteira(q.value(5));
    }
    return t;
}

BotoesCarteiraNf botoesCarteira(int situacao)
{
    // No situation enables both groups, and a number outside the enum enables neither.
    BotoesCarteiraNf b;
    b.nfe = situacao == FiltroCarteiraNf::Pendente || situacao == FiltroCarteiraNf::Recusada;
    b.exportar = situacao == FiltroCarteiraNf::Concluida || situacao == FiltroCarteiraNf::Cancelada;
    return b;
}

QString razaoEmpresa(const QString& empresa)
{
    // Tested before the padding, or a blank box would look up company "0000".
    if (empresa.trimmed().isEmpty())
        return {};
    return RazaoDaEmpresa(CompletarZeros(empresa.trimmed(), 4)).value_or(QString());
}

QString descricaoCfop(const QString& cfop)
{
    const QString c = completarCfop(cfop);
    if (c.isEmpty())
        return {};
    return primeiroTexto(QStringLiteral("select NO_DESCRICAO from NATUREZAOPE where NO_CODIGO = :C"),
                         {{QStringLiteral("C"), c}});
}

QString razaoParceiro(int parceiro, int cfCodigo)
{
    if (parceiro == FiltroCarteiraNf::Clientes)
        return primeiroTexto(QStringLiteral("select CL_RAZAO from CLIENTES where CFCODIGO = :K"),
                             {{QStringLiteral("K"), cfCodigo}});
    if (parceiro == FiltroCarteiraNf::Fornecedores)
        return primeiroTexto(QStringLiteral("select FO_RAZAO from FORNECEDORES where CFCODIGO = :K"),
                             {{QStringLiteral("K"), cfCodigo}});
    return {};
}

// Returns two entries even when the company is not found, so index 0 (portrait) and index 1
// (landscape) can be read without a check.
QStringList modelosDanfeEmpresa(const QString& empresa)
{
    QSqlQuery q = db::executeStatement(
        db::connection(),
        QStringLiteral("select EM_CAMINHO_IMPDANFE_RETRATO, EM_CAMINHO_IMPDANFE_PAISAGEM from EMPRESAS "
                       "where CECODEMP = :E"),
        [&](const QString&) { return std::optional<QVariant>(empresa); });
    if (!db::nextRow(q))
        return {QString(), QString()};
    return {q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

}  // namespace kv::nfe
