/*
 * Holds the rules and queries behind the registry of title types: its data set, the numbering and
 * uniqueness of codes, the defaults of a new record, and the conversion of amounts between typed
 * text and Decimal. Reading and showing amounts are counterparts, with a point for thousands and a
 * comma for decimals. State is kept in the database alone.
 */
#include "finance/payables/TitleTypeRules.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "finance/bank/RegistryUses.h"
#include "registries/BoundStatement.h"
#include "registries/RegistryQueries.h"
#include "ui/RegistryRecord.h"

#include <algorithm>
#include <exception>

namespace kv::finance::payables {

db::DataSet* TitleTypeRules::criarQuTipos(QObject* parent)
{
    auto* q = registries::criarConsultaCadastro(
        parent,
        QStringLiteral("select * from tipos\nwhere cecodemp = :Data1 and tp_registro = :Data2\norder by tp_codigo"),
        QStringLiteral("TIPOS"),
        {QStringLiteral("CECODEMP"), QStringLiteral("TP_CODIGO"), QStringLiteral("TP_DESCRICAO"),
         QStringLiteral("TP_PAGAMENTO"), QStringLiteral("TP_VLRINCIAL"), QStringLiteral("TP_VLRFINAL"),
         QStringLiteral("TP_BAIXA_AUTOMATICA"), QStringLiteral("CT_MOVBANCARIA"), QStringLiteral("CT_DEBPENDENTES"),
         QStringLiteral("CT_CREPENDENTES"), QStringLiteral("TP_ALTDATAPAGCOMP"), QStringLiteral("TP_DIASVENCIMENTO"),
         QStringLiteral("TP_DIASFORASEMANA")},
        QStringLiteral("TP_REGISTRO"));
    q->setObjectName(QStringLiteral("QuTipos"));
    return q;
}

QString TitleTypeRules::codigo(const QString& digitado)
{
    return ui::RegistryRecord::chaveTexto(digitado, 4);
}

QString TitleTypeRules::proximoCodigo(const QString& empresa)
{
    // Starting from 0 makes the first code 1 when there are no numeric codes. Codes such as
    // "0007", "12" and "A1" give 7, 12 and no number, so the next is 13, filled by StrZero to 4.
    int maior = 0;
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select tp_codigo from tipos where cecodemp = :Empresa"), {{QStringLiteral("Empresa"), empresa}});
    // Codes are text: the highest is the highest number among them.
    while (db::nextRow(q)) {
        bool ok = false;
        const int n = q.value(0).toString().trimmed().toInt(&ok);
        if (ok)
            maior = std::max(maior, n);
    }
    return StrZero(maior + 1, 4);
}

// The record being edited is left out of the count, so that saving it under its own code is not
// taken for a duplicate.
bool TitleTypeRules::codigoCadastrado(const QString& empresa, const QString& codigo, int excetoRegistro)
{
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select count(*) from tipos where cecodemp = :Empresa and tp_codigo = :Codigo "
                       "and tp_registro <> :Registro"),
        {{QStringLiteral("Empresa"), empresa},
         {QStringLiteral("Codigo"), codigo},
         {QStringLiteral("Registro"), excetoRegistro}});
    return db::nextRow(q) && q.value(0).toInt() > 0;
}

void TitleTypeRules::preencherNovo(db::DataSet& tipos)
{
    for (const char* flag : {"TP_BAIXA_AUTOMATICA", "CT_MOVBANCARIA", "CT_DEBPENDENTES", "CT_CREPENDENTES",
                             "TP_ALTDATAPAGCOMP", "TP_DIASFORASEMANA"})
        tipos.setValue(QString::fromLatin1(flag), QStringLiteral("N"));
    tipos.setValue(QStringLiteral("TP_PAGAMENTO"), 1);
}

TitleTypeRules::Habilitados TitleTypeRules::habilitados(bool movimentoBancario, bool creditosPendentes)
{
    // The third switch needs bank movement and is turned off by pending credits; the other two
    // follow bank movement alone.
    return {movimentoBancario, movimentoBancario, movimentoBancario && !creditosPendentes};
}

QStringList TitleTypeRules::tiposPagamento()
{
    return {QString::fromUtf8("Compensação normal"), QStringLiteral("DOC"), QStringLiteral("TED")};
}

QStringList TitleTypeRules::tributos()
{
    return {QStringLiteral("DARF NORMAL"), QStringLiteral("GPS "),  QStringLiteral("DARF SIMPLES"),
            QStringLiteral("IPTU"),        QStringLiteral("DARJ"), QStringLiteral("GARE - SP ICMS")};
}

std::optional<Decimal> TitleTypeRules::lerValor(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Points go first, as thousands marks, and only then does the comma become the decimal point;
    // the other order would delete the decimals' mark too. "1.234,50" becomes "1234.50".
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    for (const QChar c : t)
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return std::nullopt;
    // The points left here were commas, so two commas make the text invalid. Invalid and empty
    // text both return no value.
    if (t.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    try {
        return Decimal::fromString(t);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString TitleTypeRules::mostrarValor(const std::optional<Decimal>& valor)
{
    if (!valor)
        return {};
    const QString simples = valor->toString(2);  // "-1234.50"
    // The sign is set aside before grouping, or "-123456" would become "-.123.456".
    const bool negativo = simples.startsWith(QLatin1Char('-'));
    const QString digitos = negativo ? simples.mid(1) : simples;
    const int ponto = digitos.indexOf(QLatin1Char('.'));
    QString inteiro = digitos.left(ponto);
    // Runs from right to left so that an inserted point does not move the places still to come:
    // "1234567" becomes "1234.567" and then "1.234.567". Stopping above 0 avoids a leading point.
    for (int i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') + digitos.mid(ponto + 1);
}

int TitleTypeRules::usos(int registro)
{
    return bank::RegistryUses::contar(QStringLiteral("TIPOS"), registro);
}

void TitleTypeRules::excluir(int registro)
{
    // If the delete throws, the commit is not reached. The count from usos is a separate call and
    // is not consulted here.
    db::Transaction t;
    registries::executarComValores(QStringLiteral("delete from tipos where tp_registro = :Registro"),
                                   {{QStringLiteral("Registro"), registro}});
    t.commit();
}

}  // namespace kv::finance::payables
