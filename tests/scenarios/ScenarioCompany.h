#pragma once

#include "platform/Decimal.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kv::scenario {

// The keys and codes of the registries a fresh scenario company holds, for the
// steps of the month to type as a user would.
struct ScenarioCodes {
    QString empresa = QStringLiteral("0001");  // company and its configuration record 1
    QString razao = QStringLiteral("KORVANE INDUSTRIA E COMERCIO LTDA");
    QString cnpj = QStringLiteral("11222333000181");
    int configuracao = 1;  // CO_REGISTRO
    QString estado = QStringLiteral("SP");
    int usuario = 7;  // ANA, logged in, requester and approver
    int comprador = 41;
    QString compradorCodigo = QStringLiteral("3");
    int motivoRequisicao = 50;

    // Clients, written by the client registry's save.
    int clientePj = 0;  // COMERCIAL BOA VISTA LTDA, CNPJ, Campinas SP
    int clientePf = 0;  // JOAO DA SILVA, CPF, Rio de Janeiro RJ

    // Suppliers, written by the supplier registry's save.
    int fornecedorA = 0;  // ACO FORTE LTDA, reduced code 00001
    int fornecedorB = 0;  // METAL SUL LTDA, reduced code 00002
    QString fornecedorAReduzido = QStringLiteral("00001");
    QString fornecedorBReduzido = QStringLiteral("00002");

    // Products, written by the product registry's save.
    int parafuso = 0;  // 000001 PARAFUSO (goods, IPI and ST on purchase)
    int chapa = 0;     // 000002 CHAPA DE ACO (goods)
    int motor = 0;     // 000003 MOTOR ELETRICO (goods, serial-numbered)
    int montagem = 0;  // 000004 MONTAGEM (service, ISS)
    QString parafusoCodigo = QStringLiteral("000001");
    QString chapaCodigo = QStringLiteral("000002");
    QString motorCodigo = QStringLiteral("000003");
    QString montagemCodigo = QStringLiteral("000004");

    // Payment forms: 30/60 (two instalments, the first in 30 days, then
    // every 30) and in cash.
    int forma3060 = 51;
    QString forma3060Codigo = QStringLiteral("00030");
    int formaVista = 52;
    QString formaVistaCodigo = QStringLiteral("00001");

    // Bank 237 and its account 1 (code 1) of the company.
    int banco = 237;
    int conta = 1;
    int contaCaixa = 2;  // the cash account, code 2
    int tipoTitulo = 12;  // title type "BOLETO"
    int despesa = 301;    // expense 002.005 MATERIAL
    int receita = 401;    // revenue 001.001 VENDAS

    // Purchasing and incoming.
    int operacaoCompra = 21;      // OPCOMPRA 1, integrates with payables
    int operacaoEntrada = 61;     // OPENTRADA 0010, integrates, stock operation 1
    QString operacaoEntradaCodigo = QStringLiteral("0010");
    int operacaoEstoqueEntrada = 1;  // OPESTOQUE 100 "COMPRA"
    int operacaoEstoqueSaida = 2;    // OPESTOQUE 200 "VENDA"
    int naturezaCompra = 5;          // 1102
    int naturezaVenda = 1;           // 5102
    int naturezaVendaFora = 2;       // 6102
    int naturezaServico = 3;         // 5933
    int operacaoSaida = 70;          // OPSAIDA 0020 "VENDA", integrates, division 1, its titles
                                     // on account 1 as type 12 with their lines as revenue 401
    QString operacaoSaidaCodigo = QStringLiteral("0020");
    int divisao = 1;

    // ICMS situations (ICMSTRIB) and IPI situation (IPITRIB).
    int vendedor = 22;                           // DORA, the order's approver
    int operacaoContrato = 71;                   // OPSAIDA 0001 "FATURAMENTO", the monthly billing's
    QString cadastros = QStringLiteral("0001");  // the company whose client and product registers it uses
    // Added to the keys of the reference rows the month's money steps write
    // for the company, so a second company's are its own.
    int chaves = 0;
    int chave(int k) const { return k + chaves; }
    QString serieMotor = QStringLiteral("MTR-");  // the serial numbers' prefix of the motors it receives

    int icmsTributada = 1;  // 000
    int icmsSt = 4;         // 010
    int ipiTributada = 1;   // 050
};

// A fresh database file with a fresh company whose registries came from the
// registries' own saves (clients, suppliers, products); the reference rows
// no registry save writes (company, configuration record, payment forms,
// operations, natures, taxation codes, bank and account) are inserted. The
// main and second connections are open and user 7 is logged in.
class ScenarioCompany : public kv::test::DatabaseTest {
public:
    const ScenarioCodes& codes() const { return codes_; }
    QString databaseFile() const { return databaseFile_; }

protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the company on the open database; SetUp calls it.
    void open();

private:
    void referencia();
    void clientes();
    void fornecedores();
    void produtos();

    ScenarioCodes codes_;
    std::unique_ptr<kv::test::LoggedUserSession> sessao_;
};

// The codes of company 0002, which uses the first company's client, supplier
// and product registers (the same keys) and has reference rows of its own.
ScenarioCodes segundaEmpresa(const ScenarioCodes& primeira);
// The reference rows of `c`'s company (company row, configuration record,
// accounts, operations ...), using the registers of `cadastros` (none: its
// own), with the user granted it.
void referenciaDaEmpresa(const ScenarioCodes& c, const QString& cadastros);
// The company of `c` loaded as the program loads it at log-in: the steps
// that follow work in it.
void entrarNaEmpresa(const ScenarioCodes& c);

// Reads of the scenario's database on the main connection, for the steps'
// checks (never for their figures).
QVariant valor(const QString& sql);
Decimal decimal(const QString& sql);
// Every row as its columns joined by one space, nulls as "-".
QStringList linhas(const QString& sql);
// The SQL that reads a money column as its text with two decimals ("570.00").
QString dinheiro(const QString& coluna);
// A supplier of `empresa` as the supplier window saves it (the key drawn in
// the save, its contact in the same transaction), active, a company ("J");
// its key.
int gravarFornecedor(const QString& empresa, const QString& reduzido, const QVariantMap& colunas);
// A client of `empresa` as the client window saves a new one (its key drawn,
// its default addresses, the window's defaults of a new row: active,
// registered now); its key.
int gravarCliente(const QString& empresa, const QString& reduzido, const QVariantMap& colunas);
// A statement of reference data that must succeed.
void executar(const QString& sql);

}  // namespace kv::scenario
