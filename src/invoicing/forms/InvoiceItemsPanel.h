#pragma once

#include "invoicing/GradeItens.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QTabWidget;

namespace kv::ui {
class TKvDBGrid;
}

namespace kv::invoicing {

class TdmNotaSaida;
class TfmNotaSaidaItens;

// The invoice's items page: the goods, services and shipments grids over
// the data module's three item sets and the three buttons that change them,
// "Inc&luir", "Al&terar" and "Excl&uir". Adding and changing open the item
// form modally; every change is followed by volumes and weights, the tax
// summary, the header totals and the PIS/COFINS withholding. The grid last
// entered or left is the page the buttons act on.
class InvoiceItemsPanel : public QWidget {
    Q_OBJECT
public:
    explicit InvoiceItemsPanel(TdmNotaSaida& dm, QWidget* parent = nullptr);
    ~InvoiceItemsPanel() override;

    // The item-line budget the invoice form keeps (stamps and observations
    // take lines); by default the configuration's.
    void setOrcamento(const OrcamentoLinhas& orcamento) { orcamento_ = orcamento; }
    const OrcamentoLinhas& orcamento() const { return orcamento_; }
    // Where the budget is read again before each inclusion (the invoice
    // form works it out anew for each invoice).
    void setOrcamentoDaNota(std::function<OrcamentoLinhas()> ler) { lerOrcamento_ = std::move(ler); }
    // What "finish the invoice" runs when the line limit is reached (the
    // invoice form's save).
    void setGravarNota(std::function<void()> gravar) { gravarNota_ = std::move(gravar); }
    // Called with each item form before it is shown (tests, the clock).
    void setPrepararFormulario(std::function<void(TfmNotaSaidaItens&)> preparar)
    {
        prepararFormulario_ = std::move(preparar);
    }

    ui::TKvDBGrid* dbgProduto = nullptr;
    ui::TKvDBGrid* dbgServico = nullptr;
    ui::TKvDBGrid* dbgRemessa = nullptr;
    QPushButton* btnIncluirItens = nullptr;
    QPushButton* btnAlteraItem = nullptr;
    QPushButton* btnExcluirItem = nullptr;

    // The current page (0 goods, 1 services, 2 shipments).
    void setPagina(int pagina);

signals:
    // The items or the totals changed.
    void itensAlterados();

public slots:
    void btnIncluirItensClick();
    void btnAlteraItemClick();
    void btnExcluirItemClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int mostrarFormulario(TfmNotaSaidaItens& form, const ItemFormPreset& preset);

    TdmNotaSaida& dm_;
    OrcamentoLinhas orcamento_;
    std::function<void()> gravarNota_;
    std::function<OrcamentoLinhas()> lerOrcamento_;
    std::function<void(TfmNotaSaidaItens&)> prepararFormulario_;
    QTabWidget* paginas_ = nullptr;
};

}  // namespace kv::invoicing
