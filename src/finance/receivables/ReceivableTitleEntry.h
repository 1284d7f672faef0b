#pragma once

#include "finance/receivables/ReceivableTitleLookups.h"
#include "finance/titles/TitleTotals.h"
#include "platform/Decimal.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::ui {
class TKvQuery;
}

namespace kv::finance::receivables {

// The title, interest, fine, discount and total of a receivable title, kept
// from its revenue lines by the roles of their revenues.
using ReceivableTotals = titles::TitleTotals;

// The data of the receivable title form: the one title shown or typed
// (QuTitulosR) and its revenue lines (QuCliTitItens), both audited and
// cached. The line events number the lines, round their values, keep the
// title's totals and add a revenue's linked line. Nothing is written here:
// ReceivableTitleSave writes a new title as instalments, an edited one, or
// deletes one.
class ReceivableTitleEntry : public QObject {
    Q_OBJECT
public:
    explicit ReceivableTitleEntry(QObject* parent = nullptr);
    ~ReceivableTitleEntry() override;

    ui::TKvQuery* QuTitulosR = nullptr;
    ui::TKvQuery* QuCliTitItens = nullptr;

    QString Modo;  // "I" inserting, "A" editing, empty otherwise
    int ContadorItens = 0;
    bool IncluindoItem = false;  // a line was added and is not settled yet
    int usuario = 0;
    QString empresa;  // the company of the header
    // "Valor Total" of a new title's instalments (0 when hidden).
    Decimal valorTotalParcelas;
    // The revenue codes of the lines when the edit began.
    QStringList receitasNaEdicao;

    // Shows one title (0 empties the form).
    void localizar(int registro);
    // A new title: today, both advance flags 'N', this user, the company.
    void incluir(const QString& empresaAtual);
    // Starts an edit; the refusal's text, or empty (also when nothing is
    // shown).
    QString editar(bool alteraTituloBaixado);
    void cancelar();

    bool temTitulo() const;
    bool inserindo() const;
    bool editando() const;
    ReceivableTotals totais() const;

    // Lines.
    bool novaLinha();
    // The revenue code typed on the current line (group and item, "1.2",
    // "001002"); the refusal's text, or empty when the line took it.
    QString definirReceita(const QString& digitado);
    void definirValor(const Decimal& valor);
    // Posts the current line; false when it has no revenue code.
    bool gravarLinha();
    void cancelarLinha();
    void excluirLinha();
    // Leaving the grid: a pending line with a code is posted, else dropped.
    void sairDasLinhas();
    // Whether every line's revenue was on the title when the edit began.
    bool receitasOriginais() const;
    // The sum of the lines' values.
    Decimal somaLinhas() const;

    // The revenue company of the header's company.
    QString empresaReceitas() const;

private:
    void ligarEventos();
    void descartarPendentes();
    void abrirItens(int registro);
    void aplicar(const ReceivableTotals& t);
    void acrescentarVinculada(const ReceivableTitleLookups::Receita& vinculada, Decimal valor);

    Decimal valorAnterior_;
    int receitaAnterior_ = 0;
    // The linked revenue of the last validated code.
    int vinculada_ = 0;
    Decimal percentualVinculada_;
    bool reduzVinculada_ = false;
    bool silencioso_ = false;
};

}  // namespace kv::finance::receivables
