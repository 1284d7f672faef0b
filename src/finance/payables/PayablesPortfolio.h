#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv::db {
class DataSet;
}

// The search of the payables portfolio: its filter, the statement it gives
// (every typed value a bound parameter) and the totals of the same list.
namespace kv::finance::payables {

enum class PortfolioSelection {
    Data,
    Documento,
    Cheque,
    Valor,
    Fornecedor,
    Despesas,
    Lancamento,
    Tipo,
    ContaCorrente,
    Bordero,
};

// Which title date the range (and most orderings) use.
enum class PortfolioDate { Emissao, Vencimento, Pagamento };

struct PortfolioFilter {
    QString empresa;  // "0001"; empty: every company of the user
    QString centroCusto;
    PortfolioSelection selecao = PortfolioSelection::Data;
    QString inicial, final;  // the range edits as typed
    Decimal valorInicial, valorFinal;
    bool contendo = false;
    PortfolioDate data = PortfolioDate::Vencimento;
    QDate dataInicial, dataFinal;
    bool utilizacaoSaldo = false;  // "Baixa de Antecipação a Fornecedor"
    bool somenteAberto = false;
    int fornecedor = 0;  // CFCODIGO found for "Fornecedor"; 0 selects nothing
    int conta = 0;       // CT_REGISTRO found for "Conta Corrente"; 0 selects nothing
};

// A statement ready to run, or the warning that stops the search.
struct PortfolioStatement {
    QString sql;
    QVariantMap params;
    QString aviso;  // not empty: nothing is run
    QString erroData;  // "Data inicial inválida." / "Data final inválida."
    bool ok() const { return aviso.isEmpty() && erroData.isEmpty(); }
};

struct PortfolioTotals {
    int abertos = 0, baixados = 0;
    Decimal valorAberto, valorBaixado;
    int total() const { return abertos + baixados; }
    Decimal valorTotal() const { return valorAberto + valorBaixado; }
    // The panel's texts: counts "#,###,##" (zero blank), values
    // "#,###,##0.00", shares "#,###,##0.00%" (empty when the total is not
    // above zero: the panel keeps what it showed).
    static QString contagem(int n);
    static QString valor(const Decimal& v);
    QString percentualAberto() const;
    QString percentualBaixado() const;
};

class PayablesPortfolio {
public:
    // The list's statement. `empresas` are the user's companies; `todas`
    // true means no company limit (a user without company rows).
    static PortfolioStatement consulta(const PortfolioFilter& f, const QStringList& empresas, bool todas);
    // The grouped count and sum per settled flag over the same conditions.
    static PortfolioStatement totais(const PortfolioFilter& f, const QStringList& empresas, bool todas);

    // Runs `consulta` into the data set (closed first). Throws on database errors.
    static void abrir(db::DataSet& lista, const PortfolioStatement& s);
    static PortfolioTotals calcularTotais(const PortfolioStatement& totais);

    // The logged user's companies (all = no limit).
    static PortfolioStatement consultaDoUsuario(const PortfolioFilter& f);
    static PortfolioStatement totaisDoUsuario(const PortfolioFilter& f);

    // "Zerar": the part before the separator as six digits, the rest kept.
    static QString zerarDocumento(const QString& texto, const QString& separador);
    // A document as the search compares it: zeros in front up to 12.
    static QString documentoComparado(const QString& texto);
    // "001.002" -> "001002"; empty when a part is blank or not a number.
    static QString codigoDespesa(const QString& texto);

    // CT_REGISTRO of the first account with that code, 0 none.
    static int contaPorCodigo(const QString& codigo);
};

}  // namespace kv::finance::payables
