/*
 * Carries a billing request from its checks to the committed invoices. Whatever can refuse the run
 * without changing data comes first: series, request, selection, due days and the settled titles.
 * The unit of work then takes the month's row, clears the earlier run, bills client by client and
 * derives commissions from the closed invoices. Each early return hands back a result with gerado
 * false, and the caller gets the settled titles only after the commit.
 */
#include "finance/recurring/MonthlyBillingRun.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/ServerFailureError.h"
#include "db/UnitOfWork.h"
#include "finance/recurring/MonthlyBillingCleanup.h"
#include "finance/recurring/MonthlyBillingInvoices.h"
#include "finance/recurring/MonthlyBillingSelection.h"
#include "platform/MessageService.h"
#include "sales/BillingCommissions.h"

namespace kv::finance::recurring {

namespace {

QString legendaDoFaturamento()
{
    return configuracaoEmpresa().caption;
}

// The company's month row, written first in the run's unit: a second run
// of the month waits on it and stops.
void travarMes(const MonthlyBilling::Conferido& c)
{
    db::DataSet q(QStringLiteral(
        "update or insert into FIXOS_GERACAO (CECODEMP, GM_ANO, GM_MES, GM_DATA) values (:Empresa, :Ano, :Mes, "
        "current_timestamp) matching (CECODEMP, GM_ANO, GM_MES)"));
    // The row is matched on company, year and month together, so runs for March and April write
    // different rows and do not meet here.
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    q.setParam(QStringLiteral("Ano"), c.ano);
    q.setParam(QStringLiteral("Mes"), c.mes);
    q.execSql();
}

sales::BilledCommissionRun comissoesDaNota(const MonthlyBillingInvoices::Nota& n, const QDateTime& emissao)
{
    sales::BilledCommissionRun run;
    run.empresa = configuracaoEmpresa().CECODEMP;
    run.cliente = n.cliente;
    run.vencimento = n.vencimento;
    run.titulo = n.titulo;
    run.nota = n.registro;
    run.valorTitulo = n.valorTitulo;
    run.emissao = emissao;
    for (const MonthlyBillingSelection::Item& i : n.itens) {
        sales::BilledCommissionItem c;
        // The origin also tells which table registro points into: the fixed revenue for tipo 1,
        // the manual entry otherwise.
        c.origem = i.tipo == 1 ? sales::BilledCommissionItem::Origem::Contrato
                               : sales::BilledCommissionItem::Origem::Avulso;
        c.registro = i.registro;
        c.produto = i.produto;
        c.vendedor1 = i.vendedor1;
        c.comissao1 = i.comissao1;
        c.vendedor2 = i.vendedor2;
        c.comissao2 = i.comissao2;
        // Gross value of the line, before any withholding: 3 units at 150.00 give 450.00. The
        // title's value travels apart, in valorTitulo.
        c.valorTotal = Decimal(i.quantidade) * i.valorUnitario;
        run.itens << c;
    }
    return run;
}

}  // namespace

MonthlyBillingRun::Resultado MonthlyBillingRun::executar(const MonthlyBillingRequest& pedido, int usuario,
                                                         MonthlyBillingNumbers::Perguntar perguntarNumero,
                                                         const FleetReader* frota, const QDate& hoje,
                                                         const Progresso& progresso)
{
    Resultado r;
    // Tested ahead of conferir(), so a series the company may not use ends the run before the
    // request is examined.
    if (!MonthlyBillingInvoices::serieValida(pedido.serie)) {
        MessageService::error(legendaDoFaturamento(), QStringLiteral("Série Inválida!!!"));
        return r;
    }
    const std::optional<MonthlyBilling::Conferido> conferido = MonthlyBilling::conferir(pedido);
    if (!conferido)
        return r;
    const MonthlyBilling::Conferido& c = *conferido;
    std::optional<QList<MonthlyBillingSelection::Cliente>> clientes = MonthlyBillingSelection::selecionar(c);
    if (!clientes)
        return r;
    // Changes the selected list itself, because billing reads the same items later. Without a
    // fleet source the items stay as selected.
    if (frota)
        for (MonthlyBillingSelection::Cliente& cliente : *clientes)
            MonthlyBillingInvoices::aplicarFrota(cliente, *frota);
    // A due day the month has no date for is told before anything changes.
    for (const MonthlyBillingSelection::Cliente& cliente : *clientes)
        for (const MonthlyBillingSelection::Item& item : cliente.itens)
            if (item.vencimento < 1) {
                // The first such item stops the run for all clients. A day 31 in April passes,
                // since dataVencimento() brings it to the 30th.
                MessageService::error(legendaDoFaturamento(),
                                      QStringLiteral("Dia de vencimento não informado. Cliente: ") +
                                          QString::number(cliente.codigo) + QStringLiteral(" - ") +
                                          cliente.razao + QStringLiteral(", item: ") + item.descricao);
                return r;
            }
    QStringList baixados;
    try {
        // Kept in a local until the commit, so a run that fails later returns no list.
        baixados = MonthlyBillingCleanup::titulosBaixados(c, hoje);
    } catch (const db::DatabaseError& e) {
        MessageService::warning(legendaDoFaturamento(), e.message());
        return r;
    }

    // Declared outside the try so that the handlers below can name the client being worked on; 0
    // means no client was reached.
    int clienteAtual = 0;
    try {
        db::UnitOfWork work;
        try {
            // Has its own handler because a failure here is reported as another run in progress,
            // not as a processing error.
            travarMes(c);
        } catch (const db::DatabaseError&) {
            MessageService::warning(legendaDoFaturamento(),
                                    QStringLiteral("Outra geração de fixos mensais desta empresa e mês está em "
                                                   "andamento. Nada foi gerado: aguarde o seu término."));
            return r;
        }
        QSet<int> mantidos;
        try {
            // The clients returned here are skipped by the billing loop below.
            mantidos = MonthlyBillingCleanup::apagarGerados(c);
        } catch (const db::DatabaseError& e) {
            MessageService::warning(legendaDoFaturamento(), e.message());
            return r;
        }
        // Must be declared before the invoices object, which keeps a reference to it.
        MonthlyBillingNumbers numeros(pedido.numeracaoSequencial, pedido.numeroNF, std::move(perguntarNumero));
        MonthlyBillingInvoices notas(c, pedido.serie, numeros, usuario, frota);
        int faturados = 0;
        for (const MonthlyBillingSelection::Cliente& cliente : *clientes) {
            // Kept clients count too, so the share still ends at 100. It is reported before the
            // client is billed: the first of 8 gives 12.5, rounded to 13.
            if (progresso)
                progresso(int(qRound(100.0 * ++faturados / double(clientes->size()))));
            if (mantidos.contains(cliente.codigo))
                continue;
            clienteAtual = cliente.codigo;
            // An open invoice can hold a pointer to its client, so the list must not be changed or
            // copied over until encerrar() has run.
            notas.faturar(cliente);
        }
        // Has to come before notas() is read: the last invoice may still be open, and commissions
        // need its closed values.
        notas.encerrar();
        for (const MonthlyBillingInvoices::Nota& n : notas.notas()) {
            clienteAtual = n.cliente;
            sales::BillingCommissions::gravarComissoesCliente(comissoesDaNota(n, c.emissao));
        }
        work.commit();
        r.notas = int(notas.notas().size());
    } catch (const MonthlyBillingStopped&) {
        return r;
    } catch (const db::DatabaseError& e) {
        // A number that is already stored gets a plain notice with the client's code; other
        // database errors show their own text.
        if (e.isUniqueKeyViolation())
            MessageService::information(legendaDoFaturamento(), QStringLiteral("Número de Nota já cadastrado. Cliente: ") +
                                                                QString::number(clienteAtual));
        else
            MessageService::error(legendaDoFaturamento(), QStringLiteral("Erro durante o processamento.\n") +
                                                              e.message() + QLatin1Char('\n') +
                                                              QString::number(clienteAtual));
        return r;
    }
    MessageService::information(legendaDoFaturamento(), QStringLiteral("Geração finalizada com sucesso."));
    r.gerado = true;
    r.titulosBaixados = baixados;
    return r;
}

}  // namespace kv::finance::recurring
