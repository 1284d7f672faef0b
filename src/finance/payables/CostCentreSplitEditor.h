#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QString>

#include <functional>

namespace kv::finance::payables {

// One row of a line's cost-centre split as RATEIOCENTROCUSTO keeps it.
struct SplitRow {
    int deRegistro = 0;
    QString deCodigo;
    Decimal percentual;
    Decimal valor;
    bool operator==(const SplitRow&) const = default;
};

// The working grid of the split of one payable line of value T: rows of
// cost-centre code, percentage and value as the user types them. Enter on a
// cell works the row out: a percentage gives its value, a value its
// percentage, and a row that would take the split past 100 % or past T is
// cut to what is left (cleared when nothing is). The grid is confirmed only
// when its values add up to T exactly.
class CostCentreSplitEditor {
public:
    static constexpr int colunaCentro = 0, colunaPercentual = 1, colunaValor = 2;
    static constexpr int linhasMaximas = 99;

    // The cost centre (DE_REGISTRO) of a typed code, 0 when there is none;
    // the caller looks it up among the cost centres of the company whose
    // cost centres the title's company uses.
    using Resolver = std::function<int(const QString& codigo)>;

    CostCentreSplitEditor(Decimal totalDaLinha, Resolver resolver);

    // Starts from the line's stored rows.
    void carregar(const QList<SplitRow>& linhas);
    void limpar();

    int linhas() const { return int(celulas_.size()); }
    QString celula(int linha, int coluna) const;
    // What the user typed (a row past the last grows the grid).
    void digitar(int linha, int coluna, const QString& texto);

    struct Resultado {
        QString mensagem;  // a box to show, empty when none
        int linha = 0, coluna = 0;  // where the cursor goes
        bool sairDaGrade = false;   // the focus leaves the grid
    };
    // Enter on a cell.
    Resultado enter(int linha, int coluna);

    Decimal somaPercentuais() const;
    Decimal somaValores() const;
    // "OK" works only when the values add up to the line's value.
    bool okHabilitado() const;
    // The texts of the two totals ("#,##0.00").
    QString totalPercentuais() const;
    QString totalValores() const;

    struct Confirmacao {
        bool fechar = false;     // the editor closes
        bool substituir = false;  // the line's split becomes `linhas`
        QList<SplitRow> linhas;
        QString mensagem;
    };
    // "OK": with a first row filled, values that do not add up to T are
    // refused with a message; otherwise the rows become the line's split.
    // An empty first row closes the editor and keeps the stored split.
    Confirmacao confirmar() const;

    static QString mensagemDiferenca();
    static QString mensagemCentroInexistente();

private:
    struct Celulas {
        QString centro, percentual, valor;
    };
    struct Trabalho {
        int registro = 0;
        Decimal percentual, valor;
    };
    Trabalho lerLinha(int linha) const;
    void limparLinha(int linha);
    void garantir(int linha);
    static QString formatar(const Decimal& d);

    Decimal total_;
    Resolver resolver_;
    QList<Celulas> celulas_;
};

// A number as a split cell holds it ("400,00", a decimal comma or point);
// text that is no number reads as zero, which the rules treat as an empty
// amount.
Decimal lerNumeroDaCelula(const QString& texto);

}  // namespace kv::finance::payables
