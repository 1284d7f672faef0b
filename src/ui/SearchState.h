#pragma once

#include <QString>

#include <optional>

namespace kv::ui {

// What the generic search remembers per searched table and workstation, in
// section [TSearchQuery] of KVMARLO.INI. Keys start with the table name as
// the descriptor gives it (INI keys ignore case, so "Clientes" and
// "CLIENTES" share them). Nothing is kept in memory between searches.
struct SearchStateValues {
    // Which optional parts of the form are visible (decides what is written
    // and read).
    bool situacaoVisible = false;  // rgStatus
    bool suffixPanel = false;      // pnSufixo
    bool invoicePanel = false;     // pnNF
    enum class Product { None, Group, Type, Division };
    Product product = Product::None;
    bool companyPanel = false;

    QString column;                                                // T: the search column's title
    QString text;                                                  // TEXT
    QString suffix;                                                // XX
    bool contains = false;                                         // TYPE "1"
    int situacao = 0;                                              // STATUS
    int comboStatus = 0;                                           // COMBOSTATUS
    std::optional<int> operacao;                                   // OPERACAO (not a number: leave the box)
    bool impressas = false, canceladas = false, romaneio = false;  // STATUSNF
    std::optional<int> agente;                                     // AGENTE
    QString productText;  // GRUPOPRODUTO / TIPOPRODUTO / DIVISAOPRODUTO
    QString empresa;      // cmbEmpresas
    int mes = 0;          // cbMesNotaFiscal
    int ano = 0;          // cbAnoNotaFiscal: index, year 2000 + n
};

class SearchState {
public:
    static constexpr const char* kSection = "TSearchQuery";
    static constexpr const char* kFileName = "KVMARLO.INI";

    explicit SearchState(QString tabela);

    // Reads every key that the visibility flags of `visible` allow; the
    // others keep the values of `visible`.
    SearchStateValues read(const SearchStateValues& visible) const;
    // The saved search column (empty when never saved).
    QString readColumn() const;
    // Writes the keys as at the close of the form; failures are ignored.
    void write(const SearchStateValues& values) const;

    static QString productKey(SearchStateValues::Product product);

private:
    QString tabela_;
};

}  // namespace kv::ui
