/*
 * Looks up receivable titles matching a bank return record and describes the search criteria in
 * resumo. Filters on customer, issue date, due date and amount are shared by two passes: the first
 * adds the notice number, the second the document number instead. The second runs only when the
 * first finds nothing. Values reach the query as named parameters, while colunas is inserted into
 * the SQL text as it stands, so it must be a valid column list.
 */
#include "common/BankReturnTitleSearch.h"

#include "platform/ConversionError.h"
#include "common/ImportTextRoutines.h"
#include "db/DataSet.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QVariantMap>

namespace kv {

namespace {

// Used for the summary text only; the query gets its values as parameters.
QString quoted(const QString& value)
{
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// The formats are tried in order and the first valid reading wins; "5.3.2024" passes through
// "d.M.yyyy" as 5 March. Text that fits none throws, which ends the search before any query runs.
QDate returnDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy", "dd/MM/yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(trimmed, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(text));
}

// The condition connector: "where " first, "and " after.
QString connector(const QStringList& conditions)
{
    return conditions.isEmpty() ? QStringLiteral("where ") : QStringLiteral("and ");
}

void addSummary(QString& resumo, const QString& entry)
{
    if (!resumo.isEmpty())
        resumo += QStringLiteral("; ");
    resumo += entry;
}

}  // namespace

bool PesquisarTitulosReceber(const QString& empresa, const RetornoTitulo& retorno, db::DataSet& consulta,
                             QString& resumo, const QString& colunas)
{
    resumo.clear();
    // The document number converts before anything runs.
    const QString documento = retorno.documento.trimmed();
    // Although held in 64 bits, the number is parsed as an int, so "12A" and values beyond the int
    // range both throw.
    qint64 documentoNumero = 0;
    if (!documento.isEmpty()) {
        bool ok = false;
        documentoNumero = documento.toInt(&ok);
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(retorno.documento));
    }

    QVariantMap params;
    QString joinFilter;
    // The length alone decides: 14 characters mean CNPJ, 11 mean CPF, and any other length adds no
    // customer filter. The text is not trimmed, so padding changes the outcome.
    if (retorno.cnpjCpf.size() == 14 || retorno.cnpjCpf.size() == 11) {
        const bool cnpj = retorno.cnpjCpf.size() == 14;
        joinFilter = cnpj ? QStringLiteral("and (cli.CL_CNPJ = :CnpjCpf) ")
                          : QStringLiteral("and (cli.CL_CPF = :CnpjCpf) ");
        params.insert(QStringLiteral("CnpjCpf"), retorno.cnpjCpf);
        addSummary(resumo,
                   (cnpj ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ")) + quoted(retorno.cnpjCpf));
    }
    QStringList conditions;
    if (!retorno.emissao.trimmed().isEmpty()) {
        conditions << connector(conditions) + QStringLiteral("(tit.ti_dtaemissao = :Emissao) ");
        // The date is bound as midnight and compared for equality, so a column value with another
        // time of day does not match.
        params.insert(QStringLiteral("Emissao"), QDateTime(returnDate(retorno.emissao), QTime(0, 0)));
        addSummary(resumo, QStringLiteral("Emissão: ") + quoted(retorno.emissao));
    }
    if (!retorno.vencimento.trimmed().isEmpty()) {
        conditions << connector(conditions) + QStringLiteral("(tit.ti_dtavencimento = :Vencimento) ");
        params.insert(QStringLiteral("Vencimento"), QDateTime(returnDate(retorno.vencimento), QTime(0, 0)));
        addSummary(resumo, QStringLiteral("Vencimento: ") + quoted(retorno.vencimento));
    }
    // Zero or a negative amount means no amount filter.
    if (retorno.valor > 0) {
        // Compared as an amount in cents, never by its text.
        conditions << connector(conditions) +
                          QStringLiteral("(cast(tit.ti_vlrtitulo as numeric(18, 2)) = :Valor) ");
        // QString::number writes a '.' whatever the locale, so 1234.5 is bound as "1234.50".
        params.insert(QStringLiteral("Valor"), QString::number(retorno.valor, 'f', 2));
        const QString grouped = QLocale(QLocale::Portuguese, QLocale::Brazil)
                                    .toString(retorno.valor, 'f', 2)
                                    .replace(QLatin1Char(','), QLatin1Char('.'));
        addSummary(resumo, QStringLiteral("Valor: ") +
                               CompletarTexto(grouped, QStringLiteral(" "), QStringLiteral("E"), 9));
    }
    // Kept apart from the shared conditions because notice and document are alternatives, each
    // used in one pass.
    QString avisoCondition;
    if (!retorno.aviso.trimmed().isEmpty()) {
        avisoCondition = connector(conditions) + QStringLiteral("(tit.ti_aviso = :Aviso) ");
        params.insert(QStringLiteral("Aviso"), retorno.aviso);
        addSummary(resumo, QStringLiteral("Aviso: ") + quoted(retorno.aviso));
    }
    QString documentoCondition;
    QString documentoSummary;
    if (!documento.isEmpty()) {
        documentoCondition =
            connector(conditions) +
            QStringLiteral("((tit.ti_duplicata = :Documento) or (tit.ti_registro = :DocumentoNumero) "
                           "or (tit.ti_aviso = :DocumentoAviso)) ");
        // A document "000123" is compared with ti_duplicata as given, with ti_registro as 123 and
        // with ti_aviso as "123", without the leading zeros.
        params.insert(QStringLiteral("Documento"), retorno.documento);
        params.insert(QStringLiteral("DocumentoNumero"), documentoNumero);
        params.insert(QStringLiteral("DocumentoAviso"), QString::number(documentoNumero));
        documentoSummary = QStringLiteral("Documento = %1 ou ID = %2 ou Aviso = %2")
                               .arg(quoted(retorno.documento))
                               .arg(documentoNumero);
    }

    // Rebuilds the whole query for one pass, since the previous pass left its SQL and parameters
    // in consulta.
    auto run = [&](const QString& passCondition) {
        consulta.close();
        consulta.clearParams();
        consulta.sql().clear();
        consulta.sql() << QStringLiteral("select ") + colunas + QLatin1Char(' ') << QStringLiteral("from clititulos tit ")
                       << QStringLiteral("  inner join clientes cli ")
                       << QStringLiteral("  on (tit.CFCODIGO = cli.CFCODIGO) ") + joinFilter;
        consulta.sql() << conditions;
        if (!passCondition.isEmpty())
            consulta.sql() << passCondition;
        // The company condition comes last and opens the where clause itself when no other filter
        // is present.
        const bool first = conditions.isEmpty() && passCondition.isEmpty();
        consulta.sql() << (first ? QStringLiteral("where ") : QStringLiteral("and ")) +
                              QStringLiteral("(tit.cecodemp = :Empresa) ");
        // Sets only parameters named in this pass's SQL; params also holds those of the other
        // pass.
        for (const QString& name : consulta.paramNames())
            if (params.contains(name))
                consulta.setParam(name, params.value(name));
        consulta.setParam(QStringLiteral("Empresa"), empresa);
        consulta.open();
        return !consulta.isEmpty();
    };

    // With a blank notice number this pass uses the shared filters alone, and a hit there ends the
    // search without trying the document.
    if (run(avisoCondition))
        return true;
    // The document enters the summary only once its pass is needed.
    if (!documentoSummary.isEmpty())
        addSummary(resumo, documentoSummary);
    // consulta stays open on this pass's result, even when it is empty.
    return run(documentoCondition);
}

}  // namespace kv
