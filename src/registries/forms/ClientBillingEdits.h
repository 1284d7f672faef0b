#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::registries {

class OperationLinks;

// The "Cobrança" tab of the client form: the collection data, the payment
// form and bank links, the invoicing check boxes, the automatic debit and the
// client's services under contract with "Cadastrar Contratos".
class ClientBillingEdits : public QObject {
    Q_OBJECT
public:
    // `chave` gives the key in hand of the client; `mostrarAba` shows the tab
    // again after the contracts form closes.
    ClientBillingEdits(QWidget& form, db::DataSet* clientes, std::function<int()> chave,
                       std::function<void()> mostrarAba);
    ~ClientBillingEdits() override;

    QLineEdit* edtDadosCobr = nullptr;
    QLabel* lbDadosCobr = nullptr;
    QCheckBox* chDetalhe = nullptr;
    QCheckBox* chContrato = nullptr;
    QCheckBox* ckbCL_ENVIARBOLETO = nullptr;
    QCheckBox* DBChBoCL_IPIPRIMVENCTO = nullptr;
    QCheckBox* DBChBoCL_SOIPIPRIMVENCTO = nullptr;
    QCheckBox* ChDebAutomarico = nullptr;
    QGroupBox* gbDebitoAutomatico = nullptr;
    db::DataSet* QuServicos = nullptr;
    ui::TKvDBGrid* DBGrid1 = nullptr;
    QPushButton* Office97Button2 = nullptr;  // "Cadastrar Contratos"

    // MostrarDadosCobranca: the collection data of that key.
    void MostrarDadosCobranca(int registro);
    // Leaving the collection code; false when it was refused.
    bool edtDadosCobrExit();
    void SpDadosCobrClick();
    void AjustarDebitoAutomatico();
    void DBChBoCL_IPIPRIMVENCTOClick();
    void CarregarServicos(int cliente);
    void Office97Button2Click();
    // The save's check of the typed payment form and bank codes: the edit of
    // the first that names no row (its message shown), or null.
    QLineEdit* conferir();
    // Gives the first eight service columns their widths.
    void ajustarColunasServicos();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrar();

    db::DataSet* clientes_;
    std::function<int()> chave_;
    std::function<void()> mostrarAba_;
    std::unique_ptr<OperationLinks> links_;
};

}  // namespace kv::registries
