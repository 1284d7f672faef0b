/*
 * Turns the choices of the client-label window into a SQL condition with named parameters and the
 * values to bind to them. montarFiltroEtiquetas starts from the company condition and appends one
 * piece per filled choice, and it stops early with a message in erro when the dates can't be used.
 * The typed client code goes through codigoClienteEtiqueta, so it is compared in its five-digit
 * form. Two separate queries supply the client's trade name and the list of label models.
 */
#include "reportgen/FiltroEtiquetas.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "reportgen/EscopoDasEmpresas.h"
#include "reportgen/ReportSql.h"

#include <QDate>
#include <QRegularExpression>

namespace kv::reportgen {

namespace {

// A date mask left blank may still hold its slashes, so "  /  /    " is not empty but has no digit
// and counts as not filled in.
bool temDigitos(const QString& t)
{
    static const QRegularExpression digito(QStringLiteral("\\d"));
    return t.contains(digito);
}

}  // namespace

// Callers must look at erro first: on a date error the function returns at once, with texto and
// valores holding only the pieces added up to then.
FiltroEtiquetas montarFiltroEtiquetas(const EscolhaEtiquetas& e)
{
    FiltroEtiquetas f;
    // This condition is always present and comes first, which is why each later piece can simply
    // begin with "and".
    f.texto = QStringLiteral("(m.cecodemp = :EMPRESA)");
    f.valores.insert(QStringLiteral("EMPRESA"), e.empresa);
    // Only the start value decides here: when it is blank, neither the postal code nor the client
    // is restricted, whatever the end value holds.
    if (!e.inicial.trimmed().isEmpty()) {
        if (e.porCep) {
            f.texto += QStringLiteral("and ((CL_CEP >= :CEPINICIAL) and (CL_CEP <= :CEPFINAL))");
            f.valores.insert(QStringLiteral("CEPINICIAL"), e.inicial.trimmed());
            // An empty upper bound selects no client, as the models expect.
            f.valores.insert(QStringLiteral("CEPFINAL"), e.final.trimmed());
        } else {
            f.texto += QStringLiteral("and (CL_REDUZIDO = :CLIENTE)");
            f.valores.insert(QStringLiteral("CLIENTE"), codigoClienteEtiqueta(e.inicial));
        }
    }
    if (!e.situacao.isEmpty()) {
        f.texto += QStringLiteral(" and (cl_status = :STATUS)");
        f.valores.insert(QStringLiteral("STATUS"), e.situacao);
    }
    if (!e.tipoCadastro.isEmpty()) {
        f.texto += QStringLiteral(" and (cl_tipo = :TIPO)");
        f.valores.insert(QStringLiteral("TIPO"), e.tipoCadastro);
    }
    if (e.datas != EscolhaEtiquetas::Datas::NaoFiltrar) {
        // Tested before parsing, so that a blank date gives the "not selected" message and not the
        // "invalid" one.
        if (!temDigitos(e.dataInicial)) {
            f.erro = QString::fromUtf8("Datas não selecionadas !");
            return f;
        }
        // A date the calendar lacks, such as 31/02/2023, parses to an invalid QDate and ends in
        // the message below.
        const QDate de = QDate::fromString(e.dataInicial.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!de.isValid()) {
            f.erro = QString::fromUtf8("Data inicial inválida !");
            return f;
        }
        const QDate ate = QDate::fromString(e.dataFinal.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!ate.isValid()) {
            f.erro = QString::fromUtf8("Data final inválida !");
            return f;
        }
        // Bound as QDate values, so the comparison doesn't depend on how the database reads date
        // text; both ends of the range are included.
        f.valores.insert(QStringLiteral("DATAINICIAL"), de);
        f.valores.insert(QStringLiteral("DATAFINAL"), ate);
        if (e.datas == EscolhaEtiquetas::Datas::Aniversario) {
            f.texto += QStringLiteral("and(cl_dataani >= :DATAINICIAL and cl_dataani <= :DATAFINAL)");
        } else {
            // With and without contract share this issue-date range and differ only in the value
            // of CONTRATO, "S" or "N".
            f.texto += QStringLiteral("and(ti_dtaemissao >= :DATAINICIAL and ti_dtaemissao <= :DATAFINAL) and "
                                      "(cl_contrato = :CONTRATO)");
            f.valores.insert(QStringLiteral("CONTRATO"), e.datas == EscolhaEtiquetas::Datas::ComContrato
                                                             ? QStringLiteral("S")
                                                             : QStringLiteral("N"));
        }
    }
    // An empty list adds nothing, since "in ()" is not valid SQL. Each code gets its own
    // parameter: two activities give "in (:AT1,:AT2)", with AT1 and AT2 in valores.
    if (!e.atividades.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < e.atividades.size(); ++i) {
            const QString nome = QStringLiteral("AT%1").arg(i + 1);
            marcas << QLatin1Char(':') + nome;
            f.valores.insert(nome, e.atividades[i].trimmed());
        }
        f.texto += QStringLiteral(" and at_codigo in (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return f;
}

QString codigoClienteEtiqueta(const QString& digitado)
{
    // Blank must be caught before the conversion, or it would come out as 00000 and filter on that
    // code.
    if (digitado.trimmed().isEmpty())
        return {};
    bool ok = false;
    const qint64 n = digitado.trimmed().toLongLong(&ok);
    return StrZero(ok ? n : 0, 5);
}

QString fantasiaDoClienteEtiqueta(const QString& reduzido)
{
    // A code longer than the column names no client.
    if (reduzido.size() > 5)
        return {};
    // Among the user's companies only: another company's client is no name to show.
    const QString empresas = EscopoDasEmpresas().condicao(QStringLiteral("CLIENTES"), QStringLiteral("CLIENTES"));
    // The scope condition may be empty, and then no dangling "and" may be left in the text. The
    // code is compared as given, so callers pass the five-digit form.
    QSqlQuery q = consultar(QStringLiteral("Select first 1 CL_FANTASIA From CLIENTES Where CL_REDUZIDO = :CODIGO") +
                                (empresas.isEmpty() ? QString() : QStringLiteral(" and ") + empresas),
                            {{QStringLiteral("CODIGO"), reduzido}});
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

QList<QPair<int, QString>> modelosDeEtiqueta()
{
    QList<QPair<int, QString>> r;
    // The order is by name, so a position in the list says nothing about the code; the first of
    // each pair identifies the model.
    QSqlQuery q = consultar(QStringLiteral("select RL_CODIGO, RL_NOME from AARELXML where RL_TIPO = 'E' order by RL_NOME"));
    while (db::nextRow(q))
        r.append({q.value(0).toInt(), q.value(1).toString().trimmed()});
    return r;
}

}  // namespace kv::reportgen
