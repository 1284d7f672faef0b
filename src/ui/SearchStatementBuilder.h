#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace kv::ui {

// How the search form lists its rows.
enum class SearchMode { Table = 0, CallerSql = 1, ClientDataSet = 100 };

// Kind of a column's values, as far as the search conditions care.
enum class ColumnKind { Text, Integer, Other };

// Everything the search statement depends on: the descriptor's inputs, the
// logged user's company scope, the state of the form's panels and the column
// searched. Table and column names come from the program's code; every value
// a user types or picks is bound as a parameter, and company codes are
// quoted by db::quoteLiteral.
struct SearchInput {
    SearchMode mode = SearchMode::Table;
    QString tabela;
    QString empresa;
    QString campoEmpresa = QStringLiteral("CECODEMP");
    QString campoChave;
    QString campoRegistro;
    QString campoFiltro, valorFiltro;
    QString campoFiltro2, valorFiltro2;
    bool mostrarTodos = false;
    bool tabelaLocal = false;
    QString sql;              // caller's statement (CallerSql, ClientDataSet)
    QStringList listaCampos;  // non-calculated fields of the list, in order

    // The logged user's scope.
    bool todasEmpresas = true;    // false: limited to empresasUsuario
    QStringList empresasUsuario;  // codes, unquoted
    bool scopedProgram = false;   // the running program limits lists to the user's companies

    // Whether Tabela has a column (TabelaTemCampo); null answers false.
    std::function<bool(const QString& column)> tableHasColumn;

    // Company panel.
    bool companyPanel = false;
    QString empresaEscolhida;  // first four characters of cmbEmpresas, or empty

    // Product panel.
    enum class Product { None, Group, Type, Division };
    Product product = Product::None;
    QString productText;  // the combo's text

    // Status panel.
    bool statusPanel = false;
    QString campoStatus;
    ColumnKind statusKind = ColumnKind::Other;
    int statusIndex = 0;
    QString statusText;
    bool situacaoVisible = false;
    QString campoSituacao;
    ColumnKind situacaoKind = ColumnKind::Other;
    int situacaoIndex = 0;

    // Suffix and invoice panels.
    bool suffixPanel = false;
    bool serieLabel = false;  // the suffix box searches NF_SERIE instead of SUFIXO
    QString suffixText;
    bool invoicePanel = false;
    int agente = 0, tipo = 0;
    bool impressas = false, canceladas = false, romaneio = false;
    int mes = 0;
    QString ano;  // the year's text; empty for "Todos"

    // The column searched and sorted on.
    QString column;
    ColumnKind columnKind = ColumnKind::Text;
    int columnTag = 0;
    QString typedText;
    bool contains = false;  // "Pesquisar pelo Conteudo"
    bool descending = false;
};

// A client-side filter of a local table's list (FiltrarLocal).
struct LocalFilter {
    bool active = false;
    QString column;
    QString text;
    bool contains = false;  // *text* instead of text*
};

// A statement as its lines and its parameter values.
struct SearchStatement {
    QStringList lines;
    QVariantMap params;
    LocalFilter localFilter;
    QString text() const { return lines.join(QLatin1Char('\n')); }
};

// Writes the statements of the generic search: the first list shown and the
// list of each search. Conditions that limit the rows to companies are each
// enclosed in parentheses, and a caller's own WHERE condition is enclosed
// before others are added, so that no OR can widen the limit.
class SearchStatementBuilder {
public:
    // The mark a preset puts on a field of a local table filtered on the client.
    static constexpr int kLocalFilterTag = 34565;

    explicit SearchStatementBuilder(SearchInput input);

    // The statement opened when the form is shown; empty when CampoChave is blank.
    SearchStatement firstOpening() const;
    // The statement of a search on input.column (MontarPesquisa).
    SearchStatement search() const;
    // The ORDER BY line for a column (Ordenar).
    static QString orderLine(const QString& column, bool descending);
    // SQL cut just before its ORDER BY (compared upper-cased).
    static QString withoutOrderBy(const QString& sql);
    // The column named after "ORDER BY" in a statement's lines, up to a comma.
    static QString orderColumn(const QStringList& lines);
    // Quoted codes joined by commas, every code through db::quoteLiteral.
    static QString quotedList(const QStringList& codes);

private:
    bool hasColumn(const QString& column) const;
    QStringList scopeCompanies(bool forSearch) const;
    QString typedValue() const;
    void tableCompanyCondition(QStringList& conditions) const;
    void statusConditions(QStringList& conditions, QVariantMap& params) const;
    void invoiceConditions(QStringList& conditions, QVariantMap& params) const;
    void typedTextCondition(QStringList& conditions, QVariantMap& params, bool appendPercent) const;

    SearchInput in_;
};

}  // namespace kv::ui
