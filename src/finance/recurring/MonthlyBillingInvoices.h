#pragma once

#include "finance/recurring/MonthlyBilling.h"
#include "finance/recurring/MonthlyBillingClosing.h"
#include "finance/recurring/MonthlyBillingNumbers.h"
#include "finance/recurring/MonthlyBillingSelection.h"
#include "finance/recurring/MonthlyBillingTitle.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <stdexcept>

namespace kv::finance::recurring {

class FleetReader;

// The run stops without a further message: the user cancelled the number
// prompt or left the number out, and was told so.
class MonthlyBillingStopped : public std::runtime_error {
public:
    MonthlyBillingStopped() : std::runtime_error("billing run stopped") {}
};

// The service invoices of one billing run: each client's items become
// invoices (a standard note's client one item per group; an item limit
// splits a group), each invoice closed with its withholdings and, when the
// billing operation posts to receivables, its title. Writes in the caller's
// unit of work; every failure throws.
class MonthlyBillingInvoices {
public:
    // The configuration row and the company row the run bills by.
    struct Configuracao {
        int limiteItens = 0;  // CO_ITENSNF_SERVICO; 0 splits every group at no limit
        QString retencao;     // CO_RETENCAOIMPFONTE: "1" product rule, "2" client rule
        MonthlyBillingClosing::Regras regras;
        int limiteColunasObs = 0;  // co_limite_colunas_obs_padrao
    };

    // What the commissions need of an invoice once it is closed.
    struct Nota {
        int registro = 0;
        int numero = 0;
        QString serie;
        int cliente = 0;
        QDate vencimento;
        bool contrato = false;
        Decimal bruto;
        Decimal valorTitulo;
        int titulo = 0;  // 0 when the operation writes no title
        QList<MonthlyBillingSelection::Item> itens;
    };

    MonthlyBillingInvoices(const MonthlyBilling::Conferido& conferido, const QString& serie,
                           MonthlyBillingNumbers& numeros, int usuario, const FleetReader* frota = nullptr);

    // Reads the current company's configuration row (and the first item
    // limit of any row).
    static Configuracao lerConfiguracao();

    // Bills one client's items (in billing order). The client's last invoice
    // of a standard note stays open until the next invoice or encerrar().
    void faturar(const MonthlyBillingSelection::Cliente& cliente);
    // Closes an invoice still open.
    void encerrar();

    const QList<Nota>& notas() const { return notas_; }

    // The due date of a due day in the month: its last day when the month is
    // shorter. A day below 1 is refused (DatabaseError naming nothing; the
    // caller names client and item).
    static QDate dataVencimento(int dia, int mes, int ano);

    // Whether the current company may issue invoices of `serie` by its
    // configuration's series.
    static bool serieValida(const QString& serie);

    // Fleet mode: a fixed revenue item of a client the fleet knows is billed
    // by the vehicles of the document's first contract; manual entries keep
    // their quantity.
    static void aplicarFrota(MonthlyBillingSelection::Cliente& cliente, const FleetReader& frota);

    // Fleet plates appended to the observation lines: joined by "|", a line
    // closed once its length + 9 reaches 80 or the column limit, ten lines
    // at most; lines not reached keep what they held.
    static std::array<QString, 10> observacaoPlacas(const QStringList& placas, int limiteColunas,
                                                    std::array<QString, 10> linhas);

private:
    struct Totais {
        Decimal iss, irrf, inss, pis, cofins;
    };
    struct Empresa {
        bool destacarIss = false, descontarInss = false, descontarIrrf = false;
        bool descontarContSocial = false, descontarCofins = false;
    };
    struct Aberta {
        bool existe = false;
        int registro = 0;
        int numero = 0;
        QString serie;
        QDate vencimento;
        bool contrato = false;
        int itens = 0;
        int itemNumero = 0;
        Decimal bruto;
        Totais calculados, retidos;
        const MonthlyBillingSelection::Cliente* cliente = nullptr;
        QList<MonthlyBillingSelection::Item> linhas;
    };
    enum class Regra { CompanhiaClienteProduto, Divisao, Produto, Cliente };

    QString serieDoItem(const MonthlyBillingSelection::Item& item) const;
    void iniciarNota(const MonthlyBillingSelection::Cliente& cliente, const MonthlyBillingSelection::Item& item,
                     const QDate& vencimento);
    void fecharNota(bool comRetidos);
    void gravarItem(const MonthlyBillingSelection::Cliente& cliente, const MonthlyBillingSelection::Item& item);
    void somarImpostos(const MonthlyBillingSelection::Cliente& cliente, const MonthlyBillingSelection::Item& item,
                       Regra regra, bool comPisCofins);
    Decimal aliquotaIss(const MonthlyBillingSelection::Cliente& cliente,
                        const MonthlyBillingSelection::Item& item);
    Empresa empresa(const QString& codigo);
    QString carregarObservacaoPadrao(int observacao);

    MonthlyBilling::Conferido c_;
    QString serie_;
    MonthlyBillingNumbers& numeros_;
    int usuario_;
    const FleetReader* frota_;
    Configuracao conf_;
    Empresa empresa_;
    QString empresaLida_;
    bool empresaCarregada_ = false;
    int operacao_ = 0;   // OD_REGISTRO of the operation '0001'
    int natureza_ = 0;   // its NO_REGISTRO
    bool integra_ = false;
    std::array<QString, 10> observacoes_;
    QHash<QPair<int, int>, Decimal> aliquotasIss_;  // by municipality and product
    Aberta aberta_;
    QList<Nota> notas_;
    MonthlyBillingTitle titulos_;
};

}  // namespace kv::finance::recurring
