#pragma once

#include "nfe/ConfiguracaoNfe.h"
#include "nfe/ResgateRetornoNfe.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace kv::nfe {

class TdmNfe;

// "Resgata Xml Retorno": the company's invoices of a period whose send
// returns were lost, repaired from the log files and consulted again.
class TfrmResgataXmlRetorno : public QDialog {
    Q_OBJECT
public:
    explicit TfrmResgataXmlRetorno(QWidget* parent = nullptr);
    ~TfrmResgataXmlRetorno() override;

    // The module to consult through; none: the shared one, else one made for
    // the company with its valid certificate.
    TdmNfe* modulo = nullptr;
    AmbienteNfe ambiente;
    std::function<void(int ms)> esperar;  // none: waits keeping the window painted

    void btnOkClick();

    QLineEdit *edtDataInicial = nullptr, *edtDataFinal = nullptr;
    QTableWidget* dbgNotas = nullptr;
    QProgressBar* gauge = nullptr;
    QPushButton *btnOk = nullptr, *btnSair = nullptr;

private:
    void mostrar(const std::vector<QVariantMap>& notas);
    std::unique_ptr<TdmNfe> proprio_;
};

// "Recarregar NFe": the recipient's XML of one NF-e written again from its
// sent lot and a consultation return.
class TfrmRecarregarNFe : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRecarregarNFe(QWidget* parent = nullptr);
    ~TfrmRecarregarNFe() override;

    // Proposes the three paths from the module's folders.
    void setModulo(TdmNfe* dm);
    void btnOkClick();

    QLineEdit *edtIdNfe = nullptr, *edtEnvLote = nullptr, *edtSit = nullptr, *edtDestino = nullptr;
    QPushButton *btnOk = nullptr, *btnSair = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace kv::nfe
