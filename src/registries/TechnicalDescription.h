#pragma once

#include <QString>
#include <QStringList>

namespace kv::registries {

// The limits and line rules of a product's technical description memo.
class TechnicalDescription {
public:
    struct Limites {
        int colunas = 90;
        int linhas = 1000;
        // The memo's length limit: lines x (columns + 2).
        int tamanhoMaximo() const { return linhas * (colunas + 2); }
    };

    // When the description prints on the invoice, the configuration's
    // columns and lines (90 and 1000 when 0); otherwise 90 x 1000.
    static Limites limites(bool imprimeNaNota, int colunasNota, int linhasNota);

    // Whether a typed key is kept (line and column counted from 0):
    // `acrescentarLinha` tells that an empty line goes at the end first.
    struct Tecla {
        bool aceita = true;
        bool acrescentarLinha = false;
    };
    static Tecla tecla(const Limites& l, int linha, int coluna, bool controle);

    // After a paste: each line longer than the columns is cut there, the rest
    // put in front of the next line (or a new last line).
    static QStringList dividirColado(const QStringList& linhas, int colunas);
    // After Delete: a line longer than the columns keeps its first 10
    // characters and the rest becomes a new line after it.
    static QStringList dividirAposDelete(const QStringList& linhas, int linha, int colunas);
};

}  // namespace kv::registries
