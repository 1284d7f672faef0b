#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The receivable instalments an approval opens for an order: the amount
// split by the order's payment form, dated from the order's issue date, and
// written as the order's titles (replacing those it had) through the
// receivables' title-creation service.
namespace kv::sales {

// What the approval hands the instalment dialog.
struct OrderInstalmentInput {
    int formaPagamento = 0;  // FO_REGISTRO
    int pvRegistro = 0;
    int pvNumero = 0;
    Decimal valor;  // down payment or order total
    int odRegistro = 0;
    int cliente = 0;  // CFCODIGO
    QDate emissao;
    QString empresa;
};

// The payment form's instalment rule.
struct InstalmentRule {
    bool existe = false;
    int quantidade = 0;      // FO_QTDPARCELAS
    int diasPrimeira = 0;    // FO_TTDIAS
    int intervaloDias = 0;   // FO_INTERVALODIAS
};

// One instalment of the list.
struct OrderInstalment {
    QString numero;   // the order number padded to 8 digits
    QString parcela;  // "A", "B", ... or "01", "02", ...
    int nparc = 0;
    QDate data;
    Decimal valor;
    // Settled at once: the type and account chosen in the editor (codes as
    // typed and the keys they name) and the settlement date.
    bool baixado = false;
    QString codigoTipo;
    QString codigoConta;
    int tipo = 0;   // TP_REGISTRO
    int conta = 0;  // CT_REGISTRO
    QDate dataBaixa;
};

class OrderInstalments {
public:
    // The letter suffix of instalment n: A..Z for 1..26, then the letter of
    // n - 26 followed by "1" up to 51, "Z0" for 52; past 52 the letters run
    // again followed by 2, 3, ...
    static QString sufixoLetra(int n);

    static InstalmentRule lerRegra(int formaPagamento);
    // Whether the company's titles take letter suffixes (its revenue and
    // expense registry company's CO_DEFAULT_TIPO_SUFIXO '1').
    static bool sufixoPorLetra(const QString& empresa);

    // The list: the k-th due date is the issue date plus an offset that grows
    // by D + I - 31 days per instalment (D the days of the issue month, I 30
    // for a monthly interval or the daily interval), the first by the days to
    // the first instalment instead when there are any. The amount is shared
    // to four places with ties to even; every instalment but the last takes
    // its share cut to cents, the last what is left.
    static QList<OrderInstalment> montar(const OrderInstalmentInput& input, const InstalmentRule& regra,
                                         bool mensal, int intervaloDiario, bool porLetra);

    // The type key of a code typed in the editor (zero-padded to 4) among
    // the company's title types; the account key of an account code.
    static std::optional<int> tipoPorCodigo(const QString& empresa, const QString& codigo);
    static std::optional<int> contaPorCodigo(const QString& empresa, const QString& codigo);
    // The code of the title type with this key (what the type search returns).
    static std::optional<QString> codigoDoTipo(int registro);
    static QString completarTipo(const QString& codigo);
    // The editor's "&Gravar" with "Baixar automático": the first missing
    // field's text, or nothing.
    static std::optional<QString> verificarBaixa(const OrderInstalment& parcela);

    // Replaces the order's titles with the list, inside the caller's unit of
    // work: the old titles go with their lines (a settled one has its
    // settlement undone first, which takes its bank movement), then one
    // title per instalment with one revenue line when the operation names a
    // revenue. The operation's type and account replace the instalment's; a
    // settled instalment is settled through the settlement procedure on the
    // keys, with the movement its type asks for. Throws on any failure.
    // Answers the keys written.
    static QList<int> gravar(const OrderInstalmentInput& input, const QList<OrderInstalment>& parcelas);
};

}  // namespace kv::sales
