/*
 * The portfolio screen's list and footer totals are built here from one shared set of filter
 * conditions, so both describe the same processes. Loading rewrites the list's statement, binds
 * the values, reopens it and then runs a separate count and sum for each total the status choice
 * calls for. The refusal functions are pure tests on status letters and touch no data. Cancelling
 * is the only write to the database, and it reports failure in its result rather than by an
 * exception.
 */
#include "incoming/CarteiraImportacao.h"

#include "db/UnitOfWork.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/DadosImportacao.h"

namespace kv::incoming {

namespace {

using invoicing::primeiraLinha;

// The conditions every list and total of the portfolio shares, with their
// values; `p` prefixes the columns.
struct Condicoes {
    QString texto;
    QVariantMap valores;
};
// The text starts with " and", so it must follow an existing condition. The list passes "I." for
// its table alias; the totals pass an empty prefix because their statement has no alias.
Condicoes condicoes(const FiltroCarteira& f, const QString& p)
{
    Condicoes c;
    c.texto = QStringLiteral(" and %1cecodemp = :empresa").arg(p);
    c.valores.insert(QStringLiteral("empresa"), f.empresa);
    // The end is taken to 23:59:59 so that processes issued during the last day are included; with
    // one date missing, neither limits the list.
    if (f.inicial.isValid() && f.final.isValid()) {
        c.texto += QStringLiteral(" and %1ip_dtaemissao between :inicial and :final").arg(p);
        c.valores.insert(QStringLiteral("inicial"), QDateTime(f.inicial, QTime(0, 0)));
        c.valores.insert(QStringLiteral("final"), QDateTime(f.final, QTime(23, 59, 59)));
    }
    // The test is whether a key is present, not its value: a key of 0 still filters, on
    // fo_registro = 0.
    if (f.fornecedor) {
        c.texto += QStringLiteral(" and %1fo_registro = :fornecedor").arg(p);
        c.valores.insert(QStringLiteral("fornecedor"), *f.fornecedor);
    }
    if (!f.di.trimmed().isEmpty()) {
        c.texto += QStringLiteral(" and %1ip_numero starting with :di").arg(p);
        c.valores.insert(QStringLiteral("di"), f.di.trimmed());
    }
    return c;
}

// A null status means everything but cancelled. The values are copied first because the status is
// added to them, and the caller reuses the same conditions for the next total.
TotalCarteira total(const Condicoes& c, const char* status)
{
    QVariantMap valores = c.valores;
    QString sql = QStringLiteral("select count(*) as ITEM, sum(IP_VLRCIF) as TOTAL from PROCESSOIMPORTACAO where ");
    if (status) {
        sql += QStringLiteral("ip_status = :status");
        valores.insert(QStringLiteral("status"), QString::fromLatin1(status));
    } else {
        sql += QStringLiteral("ip_status <> 'C'");
    }
    const QVariantMap r = primeiraLinha(sql + c.texto, valores);
    return {true, r.value(QStringLiteral("ITEM")).toInt(), invoicing::decimalDe(r.value(QStringLiteral("TOTAL")))};
}

const char* letra(StatusCarteira s)
{
    static const char* const l[] = {"P", "A", "B", "C", nullptr};
    return l[int(s)];
}

}  // namespace

TotaisCarteira CarregarCarteira(invoicing::DadosImportacao& d, const FiltroCarteira& f)
{
    db::DataSet& lista = d.cdsConsultaImportacao;
    QString sql = lista.sql().join(QLatin1Char('\n'));
    // The base text ends with its neutral condition; what follows it is the
    // last filter's.
    const QString neutra = QStringLiteral("where 1=1");
    // Cutting here keeps repeated searches from piling up conditions. It relies on the list's text
    // containing the neutral condition in exactly this spelling.
    sql = sql.left(sql.indexOf(neutra) + neutra.size());
    const Condicoes c = condicoes(f, QStringLiteral("I."));
    sql += c.texto;
    if (f.status == StatusCarteira::Todos)
        sql += QStringLiteral(" and I.ip_status <> 'C'");
    else
        sql += QStringLiteral(" and I.ip_status = :status");
    sql += QStringLiteral(" order by I.ip_dtaemissao");
    lista.close();
    lista.setSql(sql);
    lista.clearParams();
    for (auto it = c.valores.cbegin(); it != c.valores.cend(); ++it)
        lista.setParam(it.key(), it.value());
    if (f.status != StatusCarteira::Todos)
        lista.setParam(QStringLiteral("status"), QString::fromLatin1(letra(f.status)));
    lista.open();

    TotaisCarteira t;
    const Condicoes semPrefixo = condicoes(f, QString());
    const bool todos = f.status == StatusCarteira::Todos;
    if (todos || f.status == StatusCarteira::Pendente)
        t.pendentes = total(semPrefixo, "P");
    if (todos || f.status == StatusCarteira::Baixados)
        t.baixados = total(semPrefixo, "A");
    if (todos || f.status == StatusCarteira::Concluidos)
        t.concluidos = total(semPrefixo, "B");
    if (todos)
        t.geral = total(semPrefixo, nullptr);
    return t;
}

// Both letters must be 'B' to refuse: a process in 'B' whose current addition is in another status
// is still allowed.
QString RecusaBaixa(const QString& status, const QString& statusAdicao)
{
    if (status == QLatin1String("C"))
        return QStringLiteral("Esta Importação Já Foi Cancelada!!!");
    if (status == QLatin1String("B") && statusAdicao == QLatin1String("B"))
        return QStringLiteral("Esta Importação Já Foi Baixada!!!");
    return {};
}

QString RecusaCancelamento(const QString& status)
{
    return status == QLatin1String("C") ? QStringLiteral("Esta Importação Já Foi Cancelada!!!") : QString();
}

// Stricter than RecusaBaixa: the process status 'B' alone is enough, whatever its additions hold.
QString RecusaEdicao(const QString& status)
{
    if (status == QLatin1String("C"))
        return QStringLiteral("Esta Importação Já Foi Cancelado!!!");
    if (status == QLatin1String("B"))
        return QStringLiteral("Esta Importação Já Foi Baixada!!!");
    return {};
}

std::optional<Comprador> CompradorPorCodigo(const QString& digitado)
{
    const int codigo = invoicing::codigoDigitado(digitado);
    if (codigo <= 0)
        return std::nullopt;
    const QVariantMap r =
        primeiraLinha(QStringLiteral("select CO_CODIGO, CO_DESCRICAO from COMPRADORES where CO_CODIGO = :c"),
                      {{QStringLiteral("c"), codigo}});
    if (r.isEmpty())
        return std::nullopt;
    return Comprador{codigo, r.value(QStringLiteral("CO_DESCRICAO")).toString().trimmed()};
}

QString RazaoFornecedorReduzido(const QString& reduzido)
{
    return invoicing::textoDe(
        // Cast, so that a text longer than the column finds nothing
        // instead of failing.
        primeiraLinha(QStringLiteral("select FO_RAZAO from VW_PESQFORNECEDORES "
                                     "where FO_REDUZIDO = cast(:r as varchar(100))"),
                      {{QStringLiteral("r"), reduzido.trimmed()}}),
        "FO_RAZAO");
}

// The commit is the last step in the try block, so a failing update skips it and its message goes
// back to the caller. The current status is not read here; RecusaCancelamento answers that
// separately.
ResultadoImportacao CancelarProcessoImportacao(int processo, int compradorCodigo, const QDateTime& data)
{
    try {
        db::UnitOfWork work;
        invoicing::executarComando(
            QStringLiteral("update PROCESSOIMPORTACAO set IP_GERENCIA = :comprador, IP_STATUS = 'C', "
                           "IP_DTACANCELAMENTO = :data where IP_REGISTRO = :ip"),
            {{QStringLiteral("comprador"), compradorCodigo},
             {QStringLiteral("data"), data},
             {QStringLiteral("ip"), processo}});
        work.commit();
    } catch (const std::exception& e) {
        return {false, QString::fromUtf8(e.what())};
    }
    return {true, {}};
}

}  // namespace kv::incoming
