/*
 * Works out the size limits of a description memo and how its lines split when typing, pasting or
 * deleting goes past them. The methods hold no state and return new values, so the caller applies
 * the result to its editor.
 */
#include "registries/TechnicalDescription.h"

namespace kv::registries {

TechnicalDescription::Limites TechnicalDescription::limites(bool imprimeNaNota, int colunasNota,
                                                            int linhasNota)
{
    Limites l;
    if (imprimeNaNota) {
        l.colunas = colunasNota > 0 ? colunasNota : 90;
        l.linhas = linhasNota > 0 ? linhasNota : 1000;
    }
    return l;
}

TechnicalDescription::Tecla TechnicalDescription::tecla(const Limites& l, int linha, int coluna,
                                                        bool controle)
{
    if (linha >= l.linhas)
        return {false, false};
    // The limit matters just when the caret stands exactly at the last column; control keys pass
    // at any column.
    if (controle || coluna != l.colunas)
        return {true, false};
    if (linha + 1 < l.linhas)
        return {true, true};
    return {false, false};
}

QStringList TechnicalDescription::dividirColado(const QStringList& linhas, int colunas)
{
    QStringList r = linhas;
    if (colunas <= 0)
        return r;
    // With 5 columns, "abcdefg" and "hi" become "abcde" and "fghi". The size is read again on each
    // pass, so a line appended here is itself split if it is still too long.
    for (int i = 0; i < r.size(); ++i) {
        if (r.at(i).size() <= colunas)
            continue;
        const QString resto = r.at(i).mid(colunas);
        r[i] = r.at(i).left(colunas);
        if (i + 1 < r.size())
            r[i + 1] = resto + r.at(i + 1);
        else
            r << resto;
    }
    return r;
}

QStringList TechnicalDescription::dividirAposDelete(const QStringList& linhas, int linha, int colunas)
{
    QStringList r = linhas;
    if (linha < 0 || linha >= r.size() || r.at(linha).size() <= colunas)
        return r;
    const QString resto = r.at(linha).mid(10);
    r[linha] = r.at(linha).left(10);
    r.insert(linha + 1, resto);
    return r;
}

}  // namespace kv::registries
