#pragma once

#include "MonthFigures.h"

#include "accounting/IntegracaoContabil.h"
#include "platform/Decimal.h"
#include "support/PxDump.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// The month's money and books: the collection of the sales titles through
// the bank, a payable with its withholding paid by cheque, a transfer and the
// accounts' balances. Each step asserts its own figures (gtest) and leaves in
// the month what the next step and the closing read.
namespace kv::test {
class ScriptedAnswerer;
}

namespace kv::scenario {

// What the money steps need from the month before them and from the
// company's registries.
struct MonthMoney {
    QString empresa = QStringLiteral("0001");
    int configuracao = 1;                                       // its configuration record
    QString cadastros = QStringLiteral("0001");                 // the company whose registers it uses
    int chaves = 0;                                             // added to the keys of its reference rows
    QString documentoServico = QStringLiteral("NFS77");         // the service supplier's invoice it pays
    QString documentoTransferencia = QStringLiteral("TR0321");  // its transfer between its accounts
    QString pasta;                // where the steps write their files
    int cliente = 0;              // CFCODIGO of the sales client
    int fornecedor = 0;           // CFCODIGO of the service supplier
    QString fornecedorReduzido;   // its reduced code as typed
    int contaCobranca = 0;        // CT_REGISTRO of the collecting account (bank 237)
    QString codigoContaCobranca;  // its CT_CODIGO as typed
    int contaPagadora = 0;        // CT_REGISTRO of the account that pays by cheque
    QString codigoContaPagadora;
    int tipoCobranca = 0;  // TP_REGISTRO of the collection type (bank movements)
    QString codigoTipoCobranca;
    int tipoPagamento = 0;  // TP_REGISTRO of the payment type (bank movements)
    QString codigoTipoPagamento;
    QString despesaServico;
    int produtoContrato = 0;   // PR_REGISTRO of the contract's service, "CONSULTORIA MENSAL"
    int receitaContrato = 0;   // RE_REGISTRO its titles take
    int operacaoContrato = 0;  // OD_REGISTRO of the billing, posting to receivables  // the withholding
                               // service expense as typed, "003.012"
    // The accounting data folder, where the On-Line run writes the books,
    // and the codes of the accounts the registries name: the two bank
    // accounts', the client's, the supplier's, sales, service, interest and
    // discount.
    QString pastaContabil;
    // The company's seller (VE_REGISTRO), who earns 5 % of the contract's
    // service; 0: the contract has no seller.
    int vendedor = 0;
    // The sales invoice's receivable titles, in due order: three, worth
    // 1000.00, 600.00 and 400.00 (the month's figures are worked from them).
    QList<int> titulosReceber;
};

struct ScenarioCodes;

// The money steps' view of the scenario company: its collecting account 1
// (bank 237) and a collection type that moves the bank (written here, a
// reference row), with the sales invoice's titles.
MonthMoney moneyOfTheCompany(const ScenarioCodes& c, const QString& pasta, const QList<int>& titulos);

// The payables' side of the scenario company: the tax authority saved as a
// supplier, the reference rows of the withholding, the payment type, and the
// first supplier (ACO FORTE) billing a service under expense 003.012.
void payablesOfTheCompany(MonthMoney& m, const ScenarioCodes& c);

// The books of the scenario company in `pastaContabil`: the chart and the
// integration's settings, and the accounts its bank accounts, sales,
// interest and discount revenues name (reference rows).
void booksOfTheCompany(MonthMoney& m, const ScenarioCodes& c, const QString& pastaContabil);

// The contract's side of the scenario company: the billing's reference
// columns and operation 0001, its service MONTAGEM and revenue VENDAS.
void contractOfTheCompany(MonthMoney& m, const ScenarioCodes& c);

// The titles put on the collecting account at the receivable title
// window (its edit and save), as a user does before the boletos when the
// invoice's operation names no account.
void putOnTheCollectingAccount(const MonthMoney& m);

// What the money steps leave for the closing.
struct MoneyDone {
    int tituloResto = 0;     // the remainder title of the part settlement
    int tituloPagar = 0;     // the service payable, net of its withholding
    int tituloImposto = 0;   // the withheld tax's own title
    int tituloContrato = 0;  // the title of the contract's March invoice
};

// Boletos (bar code and typing line) of the titles, their remittance file,
// and the bank's return of what each was paid, against `cobranca`'s hand-
// worked figures: with interest, with a discount, and a title paid in part,
// which the return refuses and the settlement window's service then settles
// in part with a remainder title.
void collectThroughTheBank(const MonthMoney& m, const Cobranca& cobranca, MoneyDone& done);
// The service payable typed on the payables window, its tax withheld, and
// its net title settled by cheque with interest.
void payWithWithholding(const MonthMoney& m, const Pagamento& pagamento, MoneyDone& done);
// A transfer from the collecting account to the paying one, the statement of
// the collecting account and the balance query of both.
void transferAndBalances(const MonthMoney& m, const Saldos& saldos);

// A fixed-revenue contract readjusted in its base month and billed for
// March twice (the second run leaves the rows of one). `boxes` answers the
// run's confirmation.
void billTheContract(const MonthMoney& m, const Contrato& contrato, test::ScriptedAnswerer& boxes,
                     MoneyDone& done);

// The revenues settled in a period, vertical and horizontal, against
// `esperado`.
void revenuesOfTheMonth(const MonthMoney& m, const ReceitasQuitadas& esperado);
// The monthly comparative of settled titles against `esperado`.
void comparativeOfTheMonth(const MonthMoney& m, const Comparativo& esperado);
// The services budget typed for a month and its analysis against
// `esperado`.
void budgetOfTheMonth(const MonthMoney& m, const Orcamento& esperado);
// The cash flow of open titles by due date against `esperado`.
void cashFlowOfTheMonth(const MonthMoney& m, const FluxoDeCaixa& esperado);

// The cash flow of March, the vertical and horizontal analyses of its
// revenues, the monthly comparative and the services budget with its
// analysis.
void analyseTheMonth(const MonthMoney& m);

// The fiscal text file of a period with its service invoices, each a record
// 40, and the file's services equal to the service invoices'; the clients'
// records 10 when asked.
void fiscalFileOfTheMonth(const MonthMoney& m, const TextoFiscal& esperado);

// The IN86 files of a period: a record 421 a payable title issued in it, a
// record 491 a supplier of them.
void in86OfTheMonth(const MonthMoney& m, const In86& esperado);

// The accounting integration of `m`'s company over [inicio, fim] in `modo`
// (the settlements and the bank movements, its text file Integracao.Txt),
// the choices as `escolher` leaves them; the run stays in `run`.
accounting::ResultadoIntegracao
integrationOfThePeriod(const MonthMoney& m, const QDate& inicio, const QDate& fim, int modo,
                       std::unique_ptr<accounting::IntegracaoContabil>& run,
                       const std::function<void(accounting::EscolhasIntegracao&)>& escolher = {});
// The On-Line books' entries table of each month of [inicio, fim] that has
// one.
QList<test::PxDump> entriesOfThePeriod(const MonthMoney& m, const QDate& inicio, const QDate& fim);

// The accounting integration of a period, double entry: the third text
// layout and On-Line (twice: the second run posts nothing), against the
// entries worked by hand; each account's debits less credits.
void postTheBooks(const MonthMoney& m, const Livros& esperado);

}  // namespace kv::scenario
