#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace kv::reportgen {

// One thing placed in a band of a template, in millimetres from the band's
// top-left corner.
struct ItemDoDesenho {
    enum class Tipo { Rotulo, Campo, Pagina, Data, Linha, Caixa, Figura };
    enum class Alinhamento { Esquerda, Centro, Direita };

    Tipo tipo = Tipo::Rotulo;
    QRectF area;        // position and size
    QString texto;      // label text, or the text written before a value
    QString campo;      // field name as the result set names it
    QString mascara;    // number mask of a field
    QString fonte = QStringLiteral("Arial");
    double tamanho = 10;
    bool negrito = false;
    bool italico = false;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    QByteArray figura;  // picture bytes (PNG)

    bool operator==(const ItemDoDesenho&) const = default;
};

// A text as a template keeps it: each line end (CR LF, CR) one LF, the other
// control characters dropped (a tab kept). A template document is XML,
// which can hold no such control and reads every line end back as LF, so
// what is stored is what was shown.
QString textoDoDesenho(const QString& texto);

// A horizontal strip of the template.
struct BandaDoDesenho {
    enum class Tipo { Titulo, CabecalhoPagina, CabecalhoColuna, CabecalhoGrupo, Detalhe, RodapeGrupo, Resumo,
                      RodapePagina };
    Tipo tipo = Tipo::Detalhe;
    double altura = 10;  // millimetres
    QString campoDoGrupo;  // group header and footer: the field that breaks
    QList<ItemDoDesenho> itens;

    bool operator==(const BandaDoDesenho&) const = default;
};

// A report or label template as the program stores it in RB_ITEM.TEMPLATE:
// page size and margins, columns across the page with their gap, and its
// bands in print order. Stored as versioned XML.
struct ModeloDeDesenho {
    static constexpr int kVersao = 1;

    double larguraPagina = 210;  // millimetres
    double alturaPagina = 297;
    double margemEsquerda = 10;
    double margemDireita = 10;
    double margemSuperior = 10;
    double margemInferior = 10;
    int colunas = 1;
    double espacoEntreColunas = 0;
    QList<BandaDoDesenho> bandas;

    bool operator==(const ModeloDeDesenho&) const = default;

    QString paraXml() const;
    // Throws std::runtime_error on a document that is not a template of a
    // version this program reads.
    static ModeloDeDesenho deXml(const QString& xml);

    // The width of one column.
    double larguraDaColuna() const;
};

}  // namespace kv::reportgen
