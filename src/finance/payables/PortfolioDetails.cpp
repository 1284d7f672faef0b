#include "finance/payables/PortfolioDetails.h"

#include "finance/bank/BankSql.h"
#include "db/Statement.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace kv::finance::payables {

PortfolioStatement PortfolioDetails::itens(int titulo)
{
    PortfolioStatement s;
    s.sql = QStringLiteral("select I.*, D.DS_LIBERACONTABILIDADE from FORTITITENS I "
                           "join DESPESAS D on D.DS_REGISTRO = I.DS_REGISTRO "
                           "where I.TI_REGISTRO = :TITULO order by I.IT_REGISTRO");
    s.params.insert(QStringLiteral("TITULO"), titulo);
    return s;
}

PortfolioStatement PortfolioDetails::rateio(const QString& empresa, int titulo, int item)
{
    PortfolioStatement s;
    s.sql = QStringLiteral(
        "select R.RCC_PERCRAT, R.RCC_VALOR, D.DE_CODIGO, D.DE_DESCRICAO from RATEIOCENTROCUSTO R "
        "left join DEPARTAMENTOS D on D.DE_REGISTRO = R.DE_REGISTRO "
        "where R.CECODEMP = :EMPRESA and R.TI_REGISTRO = :TITULO and R.IT_REGISTRO = :ITEM "
        "order by R.RCC_REGISTRO");
    s.params = {{QStringLiteral("EMPRESA"), empresa},
                {QStringLiteral("TITULO"), titulo},
                {QStringLiteral("ITEM"), item}};
    return s;
}

std::optional<PortfolioDetails::Cheque> PortfolioDetails::chequeTotal(int conta, const QString& cheque)
{
    const QString numero = cheque.trimmed();
    static const QRegularExpression digitos(QStringLiteral("^\\d+$"));
    if (conta <= 0 || !digitos.match(numero).hasMatch())
        return std::nullopt;
    QSqlQuery q = bank::consultar(
        QStringLiteral("select COUNTER, VALOR, CHEQUE_OUT from SP_FORTITULOS_CHEQUE(:CONTA, :CHEQUE)"),
        {{QStringLiteral("CONTA"), QString::number(conta)}, {QStringLiteral("CHEQUE"), numero}});
    if (!db::nextRow(q) || q.value(0).toInt() <= 1)
        return std::nullopt;
    return Cheque{q.value(2).toString().trimmed(), bank::decimalLido(q.value(1))};
}

}  // namespace kv::finance::payables
