#pragma once

#include <QString>

class QObject;

namespace kv::db {
class DataSet;
}

namespace kv::finance::titles {

// Moving the title lines of one line code (an expense, a revenue) to another
// of the same registry, so that the registry can delete the old code
// afterwards. What differs between the twins is data.
struct LineCodeSwap {
    QString tabelaCodigos;    // DESPESAS, RECEITAS
    QString prefixo;          // DS, RE: <prefixo>_REGISTRO, _COD1, _COD2, _DESC1
    QString tabelaLinhas;     // FORTITITENS, CLITITITENS
    QString objetoCodigos;    // the object name of the list of new codes
    QString colunaCodigo;     // that list's "ggg.iii" column: DESPESA, RECEITA
    QString parametroAntigo;  // that list's parameter: DespesaAntiga, ReceitaAntiga
    // The new code must be of the old code's registry company (otherwise
    // it only has to exist).
    bool mesmaEmpresa = false;
    const char* recusaASiMesmo = "";  // std::invalid_argument texts
    const char* recusaInexistente = "";

    // Every other code of the old code's registry company, as colunaCodigo
    // ("ggg.iii"), <prefixo>_DESC1 and <prefixo>_REGISTRO, in code order.
    db::DataSet* criarCodigosNovos(QObject* parent) const;
    // Rewrites every line of `antigo` with the key, six-digit code and
    // description of `novo`, in one transaction; how many lines changed.
    // Throws std::invalid_argument (nothing changed) for the old code itself
    // or a new one that is not there, db::DatabaseError with nothing written.
    int trocar(int antigo, int novo) const;
};

}  // namespace kv::finance::titles
