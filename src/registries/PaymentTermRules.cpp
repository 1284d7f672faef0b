/*
 * Answers questions about FORMAPAGTO rows and supplies the fixed choices offered with them. The
 * count check and the text lists work without the database, while the two code queries run on the
 * connection passed in and keep nothing between calls. A failed query is treated differently by
 * each: the proposal turns it into 0, the duplicate check lets the exception out.
 */
#include "registries/PaymentTermRules.h"

#include "db/Statement.h"

#include <QSqlQuery>

#include <exception>
#include <optional>

namespace kv::registries {

bool PaymentTermRules::parcelasValidas(const QVariant& quantidade)
{
    bool ok = false;
    // Going through text lets numbers and typed strings share one test: " 12 " gives 12, while
    // null becomes an empty string, which toInt refuses through ok.
    const int n = quantidade.toString().trimmed().toInt(&ok);
    return ok && n >= 1 && n <= kMaxParcelas;
}

int PaymentTermRules::proximoCodigo(QSqlDatabase db)
{
    try {
        QSqlQuery q = db::executeStatement(
            db, QStringLiteral("Select  MAX(CAST(FO_CODIGO as INTEGER))+1 as Proximo From FORMAPAGTO"));
        // MAX over no rows is null, and null plus one stays null, which toInt reads as 0. With 7
        // and 12 stored the result is 13.
        return kv::db::nextRow(q) ? q.value(0).toInt() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

bool PaymentTermRules::codigoEmUso(QSqlDatabase db, const QString& codigo, const QVariant& registro)
{
    QSqlQuery q = db::executeStatement(
        db,
        QStringLiteral("SELECT COUNT(*) FROM FORMAPAGTO WHERE UPPER(FO_CODIGO) = UPPER(:CODIGO) AND "
                       "FO_REGISTRO <> :REGISTRO"),
        [&](const QString& nome) -> std::optional<QVariant> {
            if (nome.compare(QLatin1String("CODIGO"), Qt::CaseInsensitive) == 0)
                return codigo;
            // Comparing FO_REGISTRO with null is never true in SQL, so a null key would make the
            // count 0 and hide every duplicate. Binding 0 keeps the comparison working for a new
            // row.
            return registro.isNull() ? QVariant(0) : registro;
        });
    return kv::db::nextRow(q) && q.value(0).toInt() > 0;
}

QStringList PaymentTermRules::inicios()
{
    return {QStringLiteral("1 - Direto"), QStringLiteral("2 - Fora Semana"),
            QStringLiteral("3 - Fora Dezena"), QStringLiteral("4 - Fora Quinzena"),
            QString::fromUtf8("5 - Fora Mês")};
}

QStringList PaymentTermRules::tratamentosDatas()
{
    return {QStringLiteral("1 - Permanece"), QStringLiteral("2 - Antecipa"), QStringLiteral("3 - Prorroga")};
}


const QList<PaymentTermRules::TipoPagamentoNfe>& PaymentTermRules::tiposPagamentoNfe()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Codes are text because the leading zero belongs to them.
    static const QList<TipoPagamentoNfe> tipos{
        {QStringLiteral("01"), QStringLiteral("Dinheiro")},
        {QStringLiteral("02"), QStringLiteral("Cheque")},
        {QStringLiteral("03"), QStringLiteral("Cartão de Crédito")},
        {QStringLiteral("04"), QStringLiteral("Cartão de Débito")},
        {QStringLiteral("05"), QStringLiteral("Crédito Loja")},
        {QStringLiteral("10"), QStringLiteral("Vale Alimentação")},
        {QStringLiteral("11"), QStringLiteral("Vale Refeição")},
        {QStringLiteral("12"), QStringLiteral("Vale Presente")},
        {QStringLiteral("13"), QStringLiteral("Vale Combustível")},
        {QStringLiteral("15"), QStringLiteral("Boleto Bancário")},
        {QStringLiteral("16"), QStringLiteral("Depósito Bancário")},
        {QStringLiteral("17"), QStringLiteral("Pagamento Instantâneo (PIX)")},
        {QStringLiteral("18"), QStringLiteral("Transferência bancária, Carteira Digital")},
        {QStringLiteral("19"), QStringLiteral("Programa de fidelidade, Cashback, Crédito Virtual")},
        {QStringLiteral("90"), QStringLiteral("Sem pagamento")},
        {QStringLiteral("99"), QStringLiteral("Outros")},
    };
    return tipos;
}

QString PaymentTermRules::textoTipoPagamentoNfe(const TipoPagamentoNfe& tipo)
{
    return tipo.codigo + QStringLiteral(" - ") + tipo.descricao;
}

}  // namespace kv::registries
