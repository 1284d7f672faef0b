#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kv {
struct ConfiguracaoEmpresa;
}

namespace kv::ui {

// The kinds of record a multi-pick filter list collects.
enum class TTipPes {
    Atividade,
    Empresa,
    Fornecedor,
    OperEntrada,
    Produto,
    GrpProduto,
    GrpGrupo,
    Servico,
    OperSaida,
    Cliente,
    GrpDespesa,
    Despesa,
    GrpProduto2,
    GrpProduto3,
    Vendedor,
    CCusto,
    OperSaida2,
    CFOP,
    Movimentacao,
    Divisao,
    TipoDeProduto,
    DivisaoProduto,
    ClassificacaoFiscal,
};
inline constexpr int kFilterListKindCount = int(TTipPes::ClassificacaoFiscal) + 1;

// Which companies limit a kind's statement.
enum class FilterCompany {
    None,          // every company
    Suppliers,     // the filter's companies, or EM_FORNECEDORCOD
    Clients,       // ... or EM_CLIENTECOD
    Products,      // ... or EM_PRODUTOCOD
    Expenses,      // ... or EM_RECDESPCOD
    Current,       // ... or the current company
    CurrentOnly,   // the current company, whatever the filter says
    UserCompanies  // the companies the logged-in user may work in
};

// How the typed code is compared in "+".
enum class FilterCode {
    AsText,      // the trimmed code, as text
    Pad4Text,    // as an integer (0 when it is not one) with four digits, as text
    Pad5Text,    // ... five digits, as text
    Number,      // as an integer; a code that is not one finds nothing
    Expense,     // "999.999": group and item, both integers
    ProductCode  // the trimmed code against the purchases product-code column
};

// A fixed condition of a statement: column, operator and its bound value.
struct FilterFixed {
    const char* column = nullptr;
    const char* op = nullptr;
    const char* value = nullptr;
};

// One kind: what "+" and "++" read and where its search button searches.
struct FilterListKind {
    TTipPes kind;
    const char* name;
    const char* table;
    const char* first;   // first column (an expression of the table's)
    const char* second;  // second column; null: the kind lists one column
    bool distinct;
    // "+": the column the code is compared with (null: the kind has no "+").
    const char* codeColumn;
    FilterCode code;
    FilterCompany plusCompany;
    FilterFixed plusFixed;
    // "++" (false: the kind has no "++").
    bool hasAll;
    FilterCompany allCompany;
    FilterFixed allFixed;
    // The search button: the preset, the filter's company passed to it or
    // not, its value and option arguments, and how many characters of the
    // code it returns the edit keeps (0: all).
    const char* preset;
    bool presetCompany;
    const char* presetValue;
    const char* presetOption;
    int keepChars;
};

// A statement of the frame with its bound values.
struct FilterStatement {
    QString sql;
    QVariantMap params;
};

// Everything a statement depends on besides the kind and the typed code.
struct FilterContext {
    QString empresasFiltro;  // codes separated by "," between double quotes; empty: the kind's default
    QString empresaAtual;    // the current company
    QString fornecedores, clientes, produtos, recDesp;  // the registry companies
    QString campoCodigoCompras = QStringLiteral("Pr_Codigo");
    bool todasEmpresas = true;  // the user may work in every company
    QStringList empresasUsuario;

    // The configured company's defaults (the user's companies are left as they are).
    static FilterContext fromConfiguration(const ConfiguracaoEmpresa& config, const QString& empresasFiltro);
};

class FilterListKinds {
public:
    static const FilterListKind& kind(TTipPes kind);
    static const QList<FilterListKind>& kinds();

    // The input mask of the code edit: group and item of three digits for expenses, none otherwise.
    static QString mask(TTipPes kind);

    // The company codes of a filter text: split on "," between double quotes,
    // outer quotes and blanks dropped; a code that is not 1 to 4 digits is dropped.
    static QStringList companies(const QString& empresasFiltro);

    // Whether nothing was typed (the expense mask's separator and blanks alone count as nothing).
    static bool isBlank(TTipPes kind, const QString& typed);
    // The "+" statement of a typed code; none when the kind has no "+" or the
    // code cannot be looked up (blank, or not a number where one is needed).
    static std::optional<FilterStatement> plus(TTipPes kind, const QString& typed,
                                               const FilterContext& context);
    // The "++" statement; none when the kind has no "++".
    static std::optional<FilterStatement> all(TTipPes kind, const FilterContext& context);

    // The rows of a statement on the main connection (first and second column as text).
    static QList<QStringList> rows(const FilterStatement& statement);

    // The selected codes joined by "," between double quotes, as the report
    // forms receive them.
    static QString joinCodes(const QStringList& codes);
};

}  // namespace kv::ui
