#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace kv::reportgen {

// A text-file layout (LAYOUT_TEXTO) of this module.
struct LayoutDeArquivo {
    int codigo = 0;  // 0 for a layout not stored yet
    QString descricao;
    QString programa = QStringLiteral("KVMARLO");
};

// A field of a record type of a layout (LAYOUT_TEXTO_ITEM), identified by
// layout, record type and order.
struct ItemDoLayout {
    int layout = 0;
    int tipo = 0;   // TL_CODIGO
    int ordem = 0;  // LI_ORDEM
    int inicio = 1;
    int fim = 1;
    int quantidade = 1;
    QString tipoCampo = QStringLiteral("A");  // "A" or "N"
    int completar = 0;
    std::optional<int> origem;
    int mascara = 0;
    std::optional<int> tabela;  // AATABELAS.T_REGISTRO
    std::optional<int> campo;   // AATABELASFIELD.TF_REGISTRO
    QString obrigatorio = QStringLiteral("N");
    int multiplicar = 1;
    QString fixo;
    int tipoOrdem = 1;

    bool operator==(const ItemDoLayout&) const = default;
};

// A join of a layout's data tables: field 1 of table 1 equals field 2 of
// table 2 (LAYOUT_TEXTO_LIGACOES).
struct LigacaoDoLayout {
    int registro = 0;
    int layout = 0;
    int tabela1 = 0;
    int campo1 = 0;
    int tabela2 = 0;
    int campo2 = 0;
};

// A filter asked when a file is made (LAYOUT_FILTRO).
struct FiltroDoLayout {
    int registro = 0;
    int layout = 0;
    int tabela = 0;
    int campo = 0;
    QString condicao;
    QString label;
};

// What the items form shows of the value inputs for an origin.
struct EntradasDaOrigem {
    bool mascara = false;
    bool mascaraHabilitada = true;
    bool tabelaECampo = false;
    bool tabelaECampoHabilitados = true;
    bool fixo = false;
};
EntradasDaOrigem entradasDaOrigem(std::optional<int> origem);

// The captions of the codes, as the grids show them ("" for a code none has).
QString legendaDaOrigemDoLayout(int origem);
QString legendaDaMascaraDoLayout(int mascara);
QString legendaDoCompletar(int completar);
const QStringList& condicoesDoFiltro();

// A write the layout registry refuses; what() says why.
class RecusaDoLayout : public std::runtime_error {
public:
    explicit RecusaDoLayout(const QString& mensagem);
    QString mensagem() const { return QString::fromUtf8(what()); }
};

// The layouts of text files with their items, joins and filters, on the
// main connection; each write one unit of work.
class CadastroDeLayouts {
public:
    std::optional<LayoutDeArquivo> layout(int codigo);
    // The code a new layout will likely take (the highest of every module's
    // layouts plus one, 1 for the first); the save draws it again.
    int proximoCodigo();
    // Stores the layout: a new one takes, inside the unit, the highest code
    // of every module's layouts plus one. Its code.
    int gravarLayout(const LayoutDeArquivo& l);
    // Deletes the layout with its items, joins and filters.
    void excluirLayout(int codigo);

    // The record types (TIPO_LAYOUT_ITEM), code and description.
    QList<std::pair<int, QString>> tipos();
    QList<ItemDoLayout> itens(int layout);
    // Where a new item of a record type goes: the next order and the
    // position after the type's last item (order 1 at position 1 for the
    // first).
    std::pair<int, int> proximaPosicao(int layout, int tipo);
    // Stores an item; an edited one is found by the layout, record type and
    // order it had (`antigo`), and changes that row alone.
    void gravarItem(const ItemDoLayout& item, std::optional<ItemDoLayout> antigo = {});
    void excluirItem(int layout, int tipo, int ordem);

    // The data dictionary's tables (T_REGISTRO, T_ARQUIVO) and a table's
    // fields (TF_REGISTRO, TF_CAMPO).
    QList<std::pair<int, QString>> tabelasDoDicionario();
    QList<std::pair<int, QString>> camposDoDicionario(int tabela);
    // The data tables the layout's items use (T_REGISTRO, T_ARQUIVO).
    QList<std::pair<int, QString>> tabelasDosItens(int layout);
    QList<LigacaoDoLayout> ligacoes(int layout);
    int gravarLigacao(const LigacaoDoLayout& l);
    void excluirLigacao(int registro);
    QList<FiltroDoLayout> filtros(int layout);
    // Refuses a condition the filters do not offer.
    int gravarFiltro(const FiltroDoLayout& f);
    void excluirFiltro(int registro);
};

}  // namespace kv::reportgen
