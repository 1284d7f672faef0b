#pragma once

#include "finance/payables/CostCentreSplitEditor.h"
#include "finance/payables/ExpenseLineCode.h"
#include "finance/payables/TitleTotals.h"
#include "finance/payables/WithholdingCalculator.h"

#include <QObject>
#include <QString>

#include <optional>

namespace kv::ui {
class TKvQuery;
}
namespace kv::db {
class UnitOfWork;
}

namespace kv::finance::payables {

// The data of the payable title form: the title being shown or entered
// (QuPagarTit, at most one row), its expense lines (QuForTitItens), their
// cost-centre split and the withheld taxes worked out for them
// (MemImpostos). The line events keep the title's totals, number the
// lines and, while RetencaoAtiva, add the withholding lines; everything is
// cached until gravar() writes the title, its lines and its split in one
// unit of work.
class PayableTitleEntry : public QObject {
    Q_OBJECT
public:
    explicit PayableTitleEntry(QObject* parent = nullptr);
    ~PayableTitleEntry() override;

    ui::TKvQuery* QuPagarTit = nullptr;
    ui::TKvQuery* QuForTitItens = nullptr;
    TaxTitleList MemImpostos;

    QString ModoEdicao;  // "I" including, "A" editing, empty otherwise
    int RegistroAtual = 0;
    int ContadorItens = 0;
    bool IncluindoItem = false;
    bool RetencaoAtiva = false;
    Decimal TotalItensSemRetencao;

    // The company typed in the header (the withholding's and the split's
    // company) and the user who works on the form.
    QString empresa;
    int usuario = 0;
    // The company whose expense codes the lines use; empty: the one the
    // workstation's company uses.
    QString empresaDespesas;

    // Loads the title (0 empties the set), its lines and its stored split.
    void localizar(int registro);
    // The highest title key stored (the title a save wrote last); 0 for none.
    static int ultimoRegistroGravado();
    // The code of a bank account by its key; empty when there is none.
    static std::optional<QString> codigoConta(const QVariant& registro);
    // A new title: its defaults (today's emission, this user, not generated,
    // neither an advance nor settled through one), no lines, no split.
    void incluir();
    // The title shown into edit; the refusal's text, or empty when it went
    // into edit (also empty, and nothing done, when no title is shown).
    QString editar(bool alteraTituloBaixado);
    // Drops every pending change of the title, its lines and its split.
    void cancelar();
    // Writes the title, its lines and its split in one unit of work; the
    // title's key. Throws DatabaseError with nothing written.
    int gravar();
    // The same writes inside the caller's unit of work, which commits; the
    // cached changes are marked stored once it does. On a failure the title
    // is back in edit with what was typed.
    int gravarNaUnidade(db::UnitOfWork& unidade);
    // Appends the split entered on the form to the stored split of a title.
    void gravarRateio(int titulo, const QString& empresaTitulo);
    bool linhaTemRateio(int item) const;
    void voltarAEditar();

    bool temTitulo() const;
    bool editando() const;
    TitleTotals totais() const;

    // Lines. A new line (refused silently while another is pending).
    bool novaLinha();
    // The expense code typed on the current line; the refusal's text, or
    // empty when the line took the code.
    QString definirDespesa(const QString& digitado);
    void definirValor(const Decimal& valor);
    // Posts the current line; false when it had no expense code (then it
    // stays pending, as typed).
    bool gravarLinha();
    void cancelarLinha();
    void excluirLinha();
    // Leaving the items grid: a pending line with a code is posted, one
    // without is cancelled.
    void sairDasLinhas();
    // Entering the items grid: a title with no line gets a line with the
    // supplier's default expense.
    bool lancarDespesaPadrao();
    // The line numbers, in the order of the lines.
    QList<int> itens() const;

    // The withheld taxes of the current (just posted) line; true when a
    // withholding line was added.
    bool CalcularRetencoes();

    // Split.
    QList<SplitRow> rateioDaLinha(int item) const;
    void substituirRateio(int item, const QList<SplitRow>& linhas);
    int linhaAtual() const;
    Decimal valorDaLinhaAtual() const;
    // The cost centre of a typed code for the split, 0 when none.
    int registroCentroCusto(const QString& codigo) const;

    QString empresaDasDespesas() const;

private:
    struct SplitEntry {
        int item = 0;
        SplitRow linha;
    };
    void ligarEventosDasLinhas();
    void descartarPendentes();
    void abrirItens(int registro);
    void abrirRateio(int registro);
    void incluirItemRetencao(const Decimal& valor, const WithheldTax& imposto, int origem);
    void adicionarItemRetencao(const Decimal& valor, const WithheldTax& imposto, int origem);
    void aplicarNosTotais(const TitleTotals& t);
    std::optional<ExpenseRoles> papeis(const QVariant& despesa) const;
    void valorDaLinhaMudou(int item, const Decimal& valor);

    QList<SplitEntry> rateio_;
    Decimal valorAnterior_;
    QVariant despesaAnterior_;
    bool silencioso_ = false;  // line events off while the entry itself moves lines
    bool retendo_ = false;
};

}  // namespace kv::finance::payables
