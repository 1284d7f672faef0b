/*
 * Fetches the settings an accounting run starts from and finds the account of a title's bank
 * account or party. The settings come from a single CODIGOS row copied into a plain structure,
 * whose defaults stand when there is no row. The four account look-ups differ only in the switches
 * they hand to isConta, which picks a statement, runs it for one title and has ContaDaLinha take
 * the account from the rows. Nothing found and a null account both come out as empty text, so a
 * caller can't tell them apart.
 */
#include "accounting/IntegrationSettings.h"

#include "accounting/LeituraFontes.h"
#include "common/BusinessLookups.h"

#include <QSqlRecord>

#include <optional>

namespace kv::accounting {

namespace {

// The first row of a statement with one value bound; nullopt without rows.
std::optional<QSqlRecord> isPrimeira(const QString& sql, const QString& parametro, const QVariant& valor)
{
    const QList<QSqlRecord> linhas = LinhasConsulta(sql, {{parametro, valor}});
    if (linhas.isEmpty())
        return std::nullopt;
    return linhas.first();
}

// Only a null becomes "N": a blank but non-null flag comes back as empty text, so compare with "S"
// rather than with "N".
QString isFlag(const QSqlRecord& r, const char* coluna)
{
    const QVariant v = r.value(QString::fromLatin1(coluna));
    return v.isNull() ? QStringLiteral("N") : v.toString().trimmed();
}

// The first row's column (the reduced or the full code); empty without a row.
QString isConta(int tiRegistro, bool banco, bool pagar, ColunaConta coluna)
{
    if (tiRegistro <= 0)
        return {};
    return ContaDaLinha(LinhasConsulta(banco ? SqlContaBanco(pagar) : SqlContaParte(pagar), {{"Titulo", tiRegistro}}),
                        banco, pagar, coluna);
}

}  // namespace

ConfiguracaoIntegracao LerConfiguracaoIntegracao(const QString& codigoEmpresa)
{
    ConfiguracaoIntegracao c;
    const std::optional<QSqlRecord> linha =
        isPrimeira(QStringLiteral("select * from CODIGOS where CECODEMP = :E"), QStringLiteral("E"),
                   EmpresaConfigurador(codigoEmpresa));
    // The caller has to look at existe: without a row the codes stay 0 and the flags "N", which a
    // real record can hold too.
    if (!linha)
        return c;
    const QSqlRecord& q = *linha;
    c.existe = true;
    for (int n = 1; n <= 5; ++n) {
        // The columns count from 1 and the arrays from 0: CO_DESCRDEB3 goes to pagarDebito[2].
        const auto i = std::size_t(n - 1);
        c.modelos.pagarDebito[i] = q.value(QStringLiteral("CO_DESCRDEB%1").arg(n)).toString();
        c.modelos.pagarCredito[i] = q.value(QStringLiteral("CO_DESCRCRED%1").arg(n)).toString();
        c.modelos.receberDebito[i] = q.value(QStringLiteral("CO_BXCLIDESCRDEB%1").arg(n)).toString();
        c.modelos.receberCredito[i] = q.value(QStringLiteral("CO_BXCLIDESCRCRED%1").arg(n)).toString();
    }
    // A null code reads as 0, the same as the structure's default.
    c.jurosDespesa = q.value(QStringLiteral("CO_JURDESPESA")).toInt();
    c.multaDespesa = q.value(QStringLiteral("CO_MULDESPESA")).toInt();
    c.descontoDespesa = q.value(QStringLiteral("CO_DESDESPESA")).toInt();
    c.jurosReceita = q.value(QStringLiteral("CO_JURRECEITA")).toInt();
    c.multaReceita = q.value(QStringLiteral("CO_MULRECEITA")).toInt();
    c.descontoReceita = q.value(QStringLiteral("CO_DESRECEITA")).toInt();
    c.partidaSimplesReceber = isFlag(q, "CO_PARTIDASIMPLESREC");
    c.partidaSimplesPagar = isFlag(q, "CO_PARTIDASIMPLESDESP");
    c.partidaSimplesProvReceber = isFlag(q, "CO_PARTIDASIMPLESPROVREC");
    c.partidaSimplesProvPagar = isFlag(q, "CO_PARTIDASIMPLESPROVDESP");
    return c;
}

QString SqlContaBanco(bool pagar)
{
    // Gives one row per item line, each with the bank account of the title itself. The inner join
    // drops a title without items, while the left join keeps one whose account is not in CONTAS,
    // with null account columns.
    return QStringLiteral("select a.TI_REGISTRO, c.CT_CTCTB, c.CT_CONTACOMPLETA from %1 a "
                          "inner join %2 b on b.TI_REGISTRO = a.TI_REGISTRO "
                          "left join CONTAS c on c.CT_REGISTRO = b.CT_REGISTRO and c.CECODEMP = b.CECODEMP "
                          "where a.TI_REGISTRO = :Titulo")
        .arg(pagar ? QStringLiteral("FORTITITENS") : QStringLiteral("CLITITITENS"),
             pagar ? QStringLiteral("FORTITULOS") : QStringLiteral("CLITITULOS"));
}

QString ParteDoTitulo(bool pagar, const QString& titulo, const QString& parte)
{
    // With company 003 and an EM_FORNECEDORCOD of '001', a payable of 003 takes its supplier from
    // the rows of 001. If that column is blank or null, nullif and coalesce fall back to 003
    // itself. irParteDoTitulo applies the same rule with bound values, so the two must change
    // together.
    return QStringLiteral(
               "(%1.CFCODIGO = %2.CFCODIGO and %2.CECODEMP = coalesce((select nullif(trim(E.%3), '') "
               "from EMPRESAS E where E.CECODEMP = %1.CECODEMP), %1.CECODEMP))")
        .arg(titulo, parte, pagar ? QStringLiteral("EM_FORNECEDORCOD") : QStringLiteral("EM_CLIENTECOD"));
}

QString SqlContaParte(bool pagar)
{
    // The closing "= :Titulo" is the exact text LinhasPorTitulo looks for and turns into a list.
    // Spaced or named otherwise, the statement would still serve one title but yield nothing
    // there.
    return QStringLiteral("select b.TI_REGISTRO, a.PL_CTA, a.%1 from %2 a inner join %3 b on %4 "
                          "where b.TI_REGISTRO = :Titulo")
        .arg(pagar ? QStringLiteral("FO_CONTACOMPLETA") : QStringLiteral("CL_CONTACOMPLETA"),
             pagar ? QStringLiteral("FORNECEDORES") : QStringLiteral("CLIENTES"),
             pagar ? QStringLiteral("FORTITULOS") : QStringLiteral("CLITITULOS"),
             ParteDoTitulo(pagar, QStringLiteral("b"), QStringLiteral("a")));
}

QString ContaDaLinha(const QList<QSqlRecord>& linhas, bool banco, bool pagar, ColunaConta coluna)
{
    if (linhas.isEmpty())
        return {};
    // The reduced column has one name for suppliers and clients, so `pagar` matters only for the
    // full code of a party.
    const QString reduzida = banco ? QStringLiteral("CT_CTCTB") : QStringLiteral("PL_CTA");
    const QString completa = banco   ? QStringLiteral("CT_CONTACOMPLETA")
                             : pagar ? QStringLiteral("FO_CONTACOMPLETA")
                                     : QStringLiteral("CL_CONTACOMPLETA");
    return linhas.first().value(coluna == ColunaConta::Reduzida ? reduzida : completa).toString().trimmed();
}

QString ContaBancoPagar(int tiRegistro, ColunaConta coluna)
{
    return isConta(tiRegistro, true, true, coluna);
}

QString ContaBancoReceber(int tiRegistro, ColunaConta coluna)
{
    return isConta(tiRegistro, true, false, coluna);
}

QString ContaFornecedor(int tiRegistro, ColunaConta coluna)
{
    return isConta(tiRegistro, false, true, coluna);
}

QString ContaCliente(int tiRegistro, ColunaConta coluna)
{
    return isConta(tiRegistro, false, false, coluna);
}

}  // namespace kv::accounting
