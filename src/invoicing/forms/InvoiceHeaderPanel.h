#pragma once

#include "invoicing/PedidoNota.h"
#include "ui/SearchPresets.h"

#include <QVariantMap>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace Ui {
class InvoiceHeaderPanel;
}

namespace kv::db {
class FieldBinder;
}

namespace kv::invoicing {

class TdmNotaSaida;

// The header page of the outgoing invoice: party, series and number,
// operation and nature, carrier, payment form, sellers, buyer and sales
// order. Each edit's exit runs its header rule on the data module and the
// panel then shows the screen state the rule left, moving the focus where
// the rule says. The invoice form embeds it; it is also opened alone by its
// class name.
class InvoiceHeaderPanel : public QWidget {
    Q_OBJECT
public:
    explicit InvoiceHeaderPanel(TdmNotaSaida& dm, QWidget* parent = nullptr);
    ~InvoiceHeaderPanel() override;

    // The logged-in user may change invoice numbers.
    void setUsuarioEditaNumero(bool pode) { editaNumero_ = pode; }
    // What the invoice form does when an order fills several invoices.
    void setAcoesPedido(AcoesPedido acoes) { acoesPedido_ = std::move(acoes); }

    // Runs a named search of the search table and gives what was chosen
    // (the generic search dialog by default; tests answer in its place).
    using Pesquisador = std::function<ui::PresetResults(const QString& rotina, const ui::PresetArgs& args)>;
    void setPesquisador(Pesquisador pesquisador) { pesquisador_ = std::move(pesquisador); }
    // The same searches for the invoice form's own buttons.
    ui::PresetResults pesquisarPreset(const QString& rotina, const ui::PresetArgs& args);
    // The texts of the stamp memos 1 to 4, as typed.
    std::array<QString, 4> textosCarimbos() const;
    // CarregarCarimbo1 .. CarregarCarimbo4: looks up the code in slot `n`'s
    // edit; a found stamp shows its memo. The slot 5 memo lives on the
    // summary page: `memo5` is its text.
    bool CarregarCarimbo(int n, QString* memo5 = nullptr);

    // Shows the header's record and screen state again.
    void atualizar();

    // The dates and stamps group (built beside the designed groups).
    QLineEdit* DBEdNF_DTAEMISSAO = nullptr;
    QLineEdit* DBEdNF_DTASAIDA = nullptr;
    QLineEdit* DBEdNF_HORASAIDA = nullptr;
    QCheckBox* chkDtSaida = nullptr;
    std::array<QLineEdit*, 5> DBEdCR_CARIMBO{};
    // The texts of stamps 1 to 4 ("mmCarimbo1" to "mmCarimbo4"), five lines.
    std::array<QPlainTextEdit*, 4> mmCarimbo{};
    // The client row the code edit last named (Query_Clientes).
    const QVariantMap& clienteNota() const { return clienteNota_; }

    Ui::InvoiceHeaderPanel* ui() const { return ui_.get(); }

public slots:
    void cbCliForChange(int tipo);
    void cbCliForExit();
    void MaCfCodigoExit();
    void dbeSerieExit();
    void MaOd_RegistroExit();
    void MaNo_RegistroExit();
    void DBEdNF_EMPRESADESExit();
    void MaTr_RegistroExit();
    void EdFo_registroExit();
    void EdVe_RegistroExit(int n);
    void EdCompradorExit();
    void EvPedidoExit();
    void DBEdNF_NUMEROExit();
    void DBEdNF_CONDICAOEnter();
    void DBEdNF_CONDICAOExit();
    void DBEdNF_DTASAIDAEnter();
    void chkDtSaidaClick(bool marcado);
    void MaCfCodigoChange();
    void EdFo_registroChange();
    void DBEdNF_DTAEMISSAOExit();
    // Entering seller edit n (1 to 4) makes it the current seller.
    void EdVe_RegistroEnter(int n);
    void DBEditComissao1Enter();
    void DBEditComissao2Enter();
    void QuNfSaidaNF_DTASAIDASetText(const QString& texto);
    void DBEdCR_CARIMBO01Exit();
    void DBEdCR_CARIMBO02Exit();
    void DBEdCR_CARIMBO03Exit();
    void DBEdCR_CARIMBO04Exit();
    void DBEdCR_CARIMBO05Exit();
    // Leaving stamp memo n (1 to 4) writes its lines into the invoice.
    void mmCarimboExit(int n);

signals:
    // Leaving stamp edit 1 to 4 forwards: the invoice form shows "Itens"
    // when the rule lets it.
    void carimboDeixado(int carimbo, bool ignorarValidacao);
    // A stamp code was typed or chosen in slot 5, whose memo is the form's.
    void carimbo5Procurado();

public slots:

    // The search buttons (also F2 in their edits).
    void SpClienteClick();
    void SpOd_RegistroClick();
    void SpNF_NATUREZAClick();
    void SpEmpresaClick();
    void SpVendedorClick();
    void SpVendedor2Click();
    void SpVendedor3Click();
    void SpVendedor4Click();
    void SpCompradorClick();
    void SpPedidoClick();
    void SpNF_FORMAFPGClick();
    void SpNF_TRANSPORTADORAClick();
    void SpCr_CARIMBO01Click();
    void SpCR_CARIMBO02Click();
    void SpBtCR_CARIMBO03Click();
    void SpBtCR_CARIMBO04Click();
    void SpBtCR_CARIMBO05Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focar(const QString& nome);
    void montarDatasCarimbos();
    // A trailing search button on `edit`, named `nome`, that runs `clique`
    // (F2 in the edit does the same).
    void adicionarPesquisa(QLineEdit* edit, const char* nome, void (InvoiceHeaderPanel::*clique)());
    // Runs search `rotina`; the chosen code, empty when cancelled.
    ui::PresetResults pesquisar(const char* rotina, const ui::PresetArgs& args);
    void pesquisarVendedor(int n);
    void pesquisarCarimbo(int n);
    void sairCarimbo(int n);
    // mmCarimbo1KeyDown .. mmCarimbo4KeyDown and their KeyPress: false when
    // the key is discarded.
    bool mmCarimboKeyDown(int n, QKeyEvent* event);
    void entrarComissao(int n);
    bool editando() const;

    TdmNotaSaida& dm_;
    std::unique_ptr<Ui::InvoiceHeaderPanel> ui_;
    std::vector<db::FieldBinder*> binders_;
    bool editaNumero_ = false;
    AcoesPedido acoesPedido_;
    bool atualizando_ = false;
    Pesquisador pesquisador_;
    QVariantMap clienteNota_;
    std::vector<std::pair<QLineEdit*, void (InvoiceHeaderPanel::*)()>> pesquisas_;
};

}  // namespace kv::invoicing
