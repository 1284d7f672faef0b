#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The rules of the standard invoice notes (OBSERVACAO_PADRAO): a title and up
// to ten lines OBS1..OBS10, typed within the line and column limits of the
// configuration record.
class StandardNoteRules {
public:
    static constexpr int kLinhas = 10;

    struct Limites {
        int linhas = 0;
        int colunas = 0;
    };
    // CO_LIMITE_LINHAS_OBS_PADRAO and CO_LIMITE_COLUNAS_OBS_PADRAO of the
    // CODIGOS row whose CECODEMP is the company; both 0 without such a row.
    static Limites limites(const QString& empresa, QSqlDatabase db);

    // The lines the memo shows: the filled OBS1..OBS10, in order.
    static QStringList linhasDoRegistro(const db::DataSet& dataSet);
    // Writes the memo's first ten lines into OBS1..OBS10 (the rest empty).
    static void gravarLinhas(db::DataSet& dataSet, const QStringList& linhas);

    // The refusal of the save for these lines, or "" when they fit.
    static QString verificar(const QStringList& linhas, const Limites& limites);

    // Whether a key typed in the memo is taken, the caret being on `linha`
    // and `coluna` (1-based).
    enum class Tecla { Outra, Backspace, Enter, Baixo };
    static bool teclaAceita(Tecla tecla, int linha, int coluna, const Limites& limites);
};

}  // namespace kv::registries
