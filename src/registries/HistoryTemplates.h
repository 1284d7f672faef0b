#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kv::registries {

// The accounting history templates of the configuration record: eight
// templates of five lines of at most 40 characters, with placeholders that
// the accounting integration replaces, and the four single-entry flags.
class HistoryTemplates {
public:
    static constexpr int kLinhas = 5;
    static constexpr int kLargura = 40;

    struct Marcador {
        const char* legenda;   // the legend item
        const char* marcador;  // what a drop appends
        int comprimento;       // characters set in bold
        bool longo;            // a value that may not fit beside other text
    };
    // The fourteen legend items, in the order the marking runs.
    static const QList<Marcador>& vocabulario();

    struct Modelo {
        const char* subaba;   // "Baixa Despesas", ...
        const char* grupo;    // "Descrição débito" or "Descrição crédito"
        const char* prefixo;  // column prefix, lines 1..5 appended
        bool debito;
    };
    // The eight templates, by sub-tab and group in the editor's order.
    static const QList<Modelo>& modelos();
    // The forty line columns, template by template.
    static QStringList colunas();

    struct PartidaSimples {
        const char* subaba;
        const char* coluna;
    };
    static const QList<PartidaSimples>& partidasSimples();
    // The debit group's caption with the flag set or not.
    static QString legendaDebito(bool partidaSimples);

    // A drop of a legend item: its placeholder at the end of the line (cut to
    // the line's width); an unknown caption appends nothing.
    static QString soltar(const QString& linha, const QString& legenda);

    struct Trecho {
        int inicio;
        int comprimento;
        bool operator==(const Trecho&) const = default;
    };
    // The bold stretches: the first occurrence of each placeholder in the
    // upper-cased line.
    static QList<Trecho> negritos(const QString& linha);
    // A line that holds a long placeholder and anything else besides.
    static bool avisoLinhaLonga(const QString& linha);
};

}  // namespace kv::registries
