#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Price labels with an EAN-13 bar code for the goods of one incoming
// invoice: one label per unit received, or per unit of each variant of the
// product's grid; three across on a strip of 110.07 x 17.20 mm.
namespace kv::stock {

struct OpcoesEtiquetas {
    int fornecedor = 0;  // CFCODIGO
    QString nota;        // NF_NUMERO as typed
    QString prefixo;     // "Código do Produto": codes starting with it
    Decimal margem;      // "Margem de Lucro"; not above 0 counts as 1
    bool margemDoProduto = false;  // "Prevalece a Margem do Produto"
    bool precoDeVenda = false;     // "Prevalece Preço de Venda"
    bool centavos = true;          // "Imprimir Centavos na Etiqueta"
    QString coluna = QStringLiteral("PR_CHAVE01");  // the sales code column
    QString empresa;                                // the variants' company
    bool todasEmpresas = true;                      // invoices of the user's companies
    QStringList empresasDoUsuario;
};

struct Etiqueta {
    QString CodProduto, Descricao, ValorUnit, CodBarra;
    int TipoBarra = 0;
    QString FlgDeleta = QStringLiteral("S");
};

// The supplier the label window names: its key, reduced code and name.
struct FornecedorEtiqueta {
    QString chave, reduzido, razao;
};
// By key (the search's choice) or by the reduced code typed; none when unknown.
std::optional<FornecedorEtiqueta> fornecedorEtiqueta(int chave);
std::optional<FornecedorEtiqueta> fornecedorEtiquetaPorReduzido(const QString& reduzido);
// The sales code kind of a company's configuration (`CO_VENDASPRODUTO`), trimmed; empty when unset.
QString tipoCodigoVendasEtiqueta(const QString& empresa);

// "     12,50" (ten characters) with cents; the whole part and ".00" without.
QString textoPrecoEtiqueta(const Decimal& preco, bool centavos);
// The key with eight digits (4711 gives 00004711).
QString codigoBarraEtiqueta(int chave);
// The EAN-13 symbol of "0000" + the bar-code text, its check digit added,
// one module a pixel column; null when the text is not eight digits.
QImage simboloEan13(const QString& codBarra, int altura);

// The labels of the invoice's items, in the order read.
QList<Etiqueta> montarEtiquetas(const OpcoesEtiquetas& o);
// "Imprimir" with rows selected keeps only those (by position).
QList<Etiqueta> etiquetasEscolhidas(const QList<Etiqueta>& etiquetas, const QList<int>& selecionadas);

// The strip: custom paper, three columns 3.0 mm apart.
ui::BandedReport relatorioEtiquetas(const QList<Etiqueta>& etiquetas);

}  // namespace kv::stock
