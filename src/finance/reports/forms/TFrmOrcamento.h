#pragma once

#include "finance/reports/Budget.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace kv::finance::reports {

// "Orçamento": the budget of the current company for a year and kind, per
// code of a group, twelve months a row; a month typed is written at once and
// the row's, the group's and the year's totals follow. F2 in the first
// column picks a code (refused when the company already budgets it for the
// year and kind); Insert adds a row, Delete removes one after the question.
class TFrmOrcamento : public QWidget {
    Q_OBJECT
public:
    explicit TFrmOrcamento(QWidget* parent = nullptr);

    QRadioButton *rbDespesa, *RadioButton2;
    QLineEdit* edAno;
    QComboBox* DBLookupComboBox1;
    QLineEdit *edTotalAno, *edTotalDespesa;
    QTableWidget* DBGrid1;
    QPushButton *btnImprimir, *BtnSair;
    QWidget* pnImprime;
    QCheckBox* cbTodas;
    QPushButton *btnImpriRel, *btnSairRel;

    void edAnoExit();
    void rbDespesaClick();
    void memTempds_registroChange();
    // A month typed in the grid (row, column 1..12).
    void mesAlterado(int linha, int coluna);
    // F2 in the first column: the code search of the kind.
    void escolherCodigo(int linha);
    void inserirLinha();
    void excluirLinha(int linha);
    void proximaColuna();
    // Escape: a row never written goes, a written one is shown again.
    void cancelarLinha(int linha);
    void btnImpriRelClick();

    const QList<LinhaOrcamento>& linhas() const { return linhas_; }
    EscopoOrcamento escopo() const;

    // The code search (the chosen key; 0: none) and the print's destination;
    // tests replace them.
    std::function<int(bool receita)> pesquisaCodigo;
    std::function<void(const ui::ReportDocument&)> entregarRelatorio;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrarLinhas();
    void mostrarLinha(int linha);
    void totalizar();
    int grupoAtual() const;
    QList<GrupoOrcamento> grupos_;
    QList<LinhaOrcamento> linhas_;
    bool mostrando_ = false;
};

}  // namespace kv::finance::reports
