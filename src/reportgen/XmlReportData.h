#pragma once

#include "reportgen/XmlReportQuery.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <map>
#include <memory>
#include <vector>

namespace kv::db {
class ReadOnlyQuery;
}

namespace kv::reportgen {

// One secondary table of a definition: its statement, prepared once and run
// again for each main row with that row's values bound to its :NAME
// parameters, in a read-only transaction held while the report lives.
struct TTabSec {
    QString nomTab, apelido;
    QStringList descricoes;
    std::unique_ptr<db::ReadOnlyQuery> consulta;
};

// The rows an XML definition prints: the main query's rows, read once when
// the data open, and each secondary's rows for the main row being printed.
// Every statement runs read-only.
class TMontTab {
public:
    ~TMontTab();
    struct Linhas {
        QStringList nomes;
        QHash<QString, int> indice;  // upper-case name -> column
        std::vector<QVariantList> linhas;
        bool aberta = false;
        QVariant valor(int linha, const QString& campo) const;
    };

    // Runs the main query (`filtro`'s values in `parametros`); a failure
    // shows "Não foi possível abrir a tabela mestre !" and leaves the data
    // closed, as does a failing secondary its own rows ("Não foi possível
    // abrir a tabela !").
    TMontTab(TabelasDoRelatorio tabelas, const QVariantMap& parametros);

    bool aberta() const { return principal_.aberta; }
    int total() const { return int(principal_.linhas.size()); }
    int linhaAtual() const { return atual_; }
    void irPara(int linha) { atual_ = linha; }
    bool fim() const { return atual_ >= total(); }
    QVariant valorPrincipal(const QString& campo) const { return principal_.valor(atual_, campo); }

    // The secondary of that NomTab (none: null).
    bool temSecundaria(const QString& nomTab) const;
    // Its rows for the current main row (empty and closed when it failed).
    const Linhas& secundaria(const QString& nomTab);
    // How many rows it has for main row `linha`.
    int contarSecundaria(const QString& nomTab, int linha);

private:
    const Linhas& lerSecundaria(int indice, int linha);

    TabelasDoRelatorio tabelas_;
    Linhas principal_;
    int atual_ = 0;
    // The secondaries' rows read while the pages were counted, by secondary
    // and main row, kept for the printing that follows (up to kGuardadas rows
    // in all); past that, each secondary's rows of the main row last read.
    static constexpr std::size_t kGuardadas = 200000;
    std::map<std::pair<int, int>, Linhas> guardadas_;
    std::size_t linhasGuardadas_ = 0;
    std::map<int, std::pair<int, Linhas>> lidas_;
    std::map<std::pair<int, int>, int> contagens_;
    std::vector<bool> falhou_;
    std::vector<TTabSec> secundarias_;
};

}  // namespace kv::reportgen
