/*
 * Builds the three texts of the stock panel for the current goods item. The balance comes from a
 * stored procedure on the second connection the first time a product is shown, and afterwards from
 * MemSaldoEstoque in the form state, so moving between items does not query again until
 * LimparSaldoEstoque is called.
 */
#include "invoicing/SaldoEstoqueNota.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "invoicing/TdmNotaSaida.h"

#include <QDateTime>
#include <QLocale>

namespace kv::invoicing {

namespace {

// Brazilian format whatever the system locale is: 1234.5 becomes "1.234,500".
QString quantidade(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 3);
}

double saldoDoProduto(int divisao, int produto)
{
    db::DataSet q(QStringLiteral("select SALDO from ESTOQUE_OBTER_SALDO(:e, :d, :p, :data, 1)"));
    q.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    q.setParam(QStringLiteral("e"), configuracaoEmpresa().CECODEMP);
    q.setParam(QStringLiteral("d"), divisao);
    q.setParam(QStringLiteral("p"), produto);
    // The moment sent is the last second of today, not the current time.
    q.setParam(QStringLiteral("data"), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    q.open();
    // A product for which the procedure returns no row shows a balance of 0.
    return q.isEmpty() ? 0.0 : q.field(QStringLiteral("SALDO")).asDouble();
}

}  // namespace

PainelSaldoEstoque MostrarSaldoEstoque(TdmNotaSaida& dm)
{
    PainelSaldoEstoque p;
    const db::DataSet& itens = dm.cdsNfItens;
    if (!configuracaoEmpresa().flag(QStringLiteral("CO_MOSTRA_ESTOQUE_FATURAMENTO")) ||
        dm.formulario.notaServico || !itens.isOpen() || itens.isEmpty())
        return p;
    const int produto = int(itens.field(QStringLiteral("PR_REGISTRO")).asInteger());
    if (produto <= 0)
        return p;
    QHash<int, double>& memoria = dm.formulario.MemSaldoEstoque;
    // The test is for the key and not for the value, so a balance of 0 is remembered too.
    if (!memoria.contains(produto))
        memoria.insert(produto,
                       saldoDoProduto(int(itens.field(QStringLiteral("DV_REGISTRO")).asInteger()), produto));
    const double saldo = memoria.value(produto);
    const double lancado = itens.field(QStringLiteral("IT_QUANTIDADE")).asDouble();
    p.saldo = quantidade(saldo);
    p.lancado = quantidade(lancado);
    // Not held at zero: a balance of 10 with 12.5 entered shows "-2,500".
    p.saldoFinal = quantidade(saldo - lancado);
    return p;
}

void LimparSaldoEstoque(TdmNotaSaida& dm)
{
    dm.formulario.MemSaldoEstoque.clear();
}

}  // namespace kv::invoicing
