/*
 * Works out how much of a party's advance can go towards instalments and lists the movements
 * behind the balance. The balance from saldo feeds proposto, and the proposed amount is the
 * ceiling that recusa holds a typed amount to. The listing is a separate path: instrucao builds
 * the SQL and fills its bound values, and movimentos runs it and turns the rows into maps. No
 * state is kept between calls.
 */
#include "finance/receivables/AdvanceBalance.h"

#include "finance/receivables/TitleRounding.h"
#include "db/Statement.h"
#include "finance/receivables/TitleStatements.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kv::finance::receivables {

Decimal AdvanceBalance::saldo(const QString& empresa, const QString& documento, const QString& tipo)
{
    const QVariant v = primeiroValor(QStringLiteral("select VLR_SALDO from SP_CONSULTA_SALDO_CNPJ(:E, :D, :T)"),
                                     {{QStringLiteral("E"), empresa},
                                      {QStringLiteral("D"), documento.trimmed()},
                                      {QStringLiteral("T"), tipo}});
    const QString texto = v.toString().trimmed();
    // A null balance arrives here as empty text and gives zero; other values keep four decimals,
    // finer than the cents recusa compares.
    return texto.isEmpty() ? Decimal() : Decimal::fromString(texto).rounded(4);
}

Decimal AdvanceBalance::proposto(const Decimal& totalParcelas, const Decimal& saldo)
{
    // The sign is dropped, so a balance of -150.00 covers up to 150.00: a total of 200.00 proposes
    // 150.00, a total of 100.00 proposes 100.00.
    const Decimal limite = saldo.abs();
    return totalParcelas > limite ? limite : totalParcelas;
}

QString AdvanceBalance::recusa(const Decimal& valor, const Decimal& proposto)
{
    // Both sides are rounded first, so digits below the cent cause no refusal: 100.004 against
    // 100.00 passes.
    if (arredondarCentavos(valor) > arredondarCentavos(proposto))
        return QStringLiteral("Valor a utilizar maior que o Saldo de Adiantamento ou maior que o Valor Total das "
                              "duplicatas !");
    // The rounded amount is tested here too, so 0.004 counts as zero and is refused.
    if (arredondarCentavos(valor).isZero())
        return QString::fromUtf8("Valor a utilizar inválido !");
    return {};
}

QString AdvanceBalance::instrucao(const Filtro& f, QVariantMap& valores)
{
    // Any type other than "F", an empty one included, lists clients.
    const bool clientes = f.tipo != QLatin1String("F");
    // The mask counts on 14 digits stored without punctuation: 12345678000190 becomes
    // 12.345.678/0001-90.
    QString sql = QStringLiteral(
        "select CS.CECODEMP, substring(CS.DES_CNPJ from 1 for 2) || '.' || substring(CS.DES_CNPJ from 3 for 3) || "
        "'.' || substring(CS.DES_CNPJ from 6 for 3) || '/' || substring(CS.DES_CNPJ from 9 for 4) || '-' || "
        "substring(CS.DES_CNPJ from 13 for 2) DES_CNPJ, cast(CS.DTA_BAIXA as date) DTA_BAIXA, CS.ID_CONTROLE, "
        "cast(CS.DTA_INCLUSAO as date) DTA_INCLUSAO, CS.DES_TIPOLANCTO, CS.DES_TIPOCONTROLE, CS.VLR_TITULO, "
        "CS.VLR_SALDO, CS.NUM_US_REGISTRO, CS.TI_REGISTRO, ");
    // Supplier names are aliased to the client columns, so both types give rows with the same
    // keys.
    sql += clientes ? QStringLiteral("C.CL_FANTASIA, C.CL_RAZAO from CONTROLE_SALDOS CS inner join CLIENTES C "
                                     "on (CS.DES_CNPJ = C.CL_CNPJ) and (CS.DES_TIPOCONTROLE = 'C') ")
                    : QStringLiteral("C.FO_FANTASIA as CL_FANTASIA, C.FO_RAZAO as CL_RAZAO from CONTROLE_SALDOS CS "
                                     "inner join FORNECEDORES C on (CS.DES_CNPJ = C.FO_CNPJ) and "
                                     "(CS.DES_TIPOCONTROLE = 'F') ");
    QStringList marcas;
    QList<int> vistos;
    for (int parte : f.partes) {
        if (vistos.contains(parte))
            continue;
        vistos << parte;
        // The number is taken after the append and repeats are skipped: parties 7, 9, 7 give :P1 =
        // 7 and :P2 = 9.
        const QString nome = QStringLiteral("P%1").arg(vistos.size());
        marcas << QLatin1Char(':') + nome;
        valores.insert(nome, parte);
    }
    // This extends the join's "on" clause, so it has to be appended before the "where"; with an
    // inner join it filters the rows just the same.
    if (!marcas.isEmpty())
        sql += QStringLiteral(" and (C.CFCODIGO in (%1)) ").arg(marcas.join(QStringLiteral(", ")));
    sql += QStringLiteral("where (CS.CECODEMP = :Empresa) ");
    valores.insert(QStringLiteral("Empresa"), f.empresa);
    // One date alone is ignored. Both ends count, and the cast drops the time of day, so entries
    // made late on the last day are included.
    if (f.inicio.isValid() && f.fim.isValid()) {
        sql += QStringLiteral(" and (cast(CS.DTA_INCLUSAO as date) between :Inicio and :Fim) ");
        valores.insert(QStringLiteral("Inicio"), f.inicio);
        valores.insert(QStringLiteral("Fim"), f.fim);
    }
    sql += QStringLiteral("order by CS.DES_CNPJ, CS.ID_CONTROLE ");
    return sql;
}

QList<QVariantMap> AdvanceBalance::movimentos(const Filtro& f)
{
    QVariantMap valores;
    QSqlQuery q = executarTitulos(instrucao(f, valores), valores);
    QList<QVariantMap> linhas;
    while (db::nextRow(q)) {
        QVariantMap l;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            l.insert(r.fieldName(i).toUpper(), q.value(i));
        linhas << l;
    }
    return linhas;
}

}  // namespace kv::finance::receivables
