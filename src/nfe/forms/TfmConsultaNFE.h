#pragma once

#include "nfe/CarteiraNf.h"
#include "nfe/ConfiguracaoNfe.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::nfe {

// "Carteira de Nota Fiscal": the outgoing and incoming invoices of a period
// with their NF-e columns and totals, or their items by CFOP, and the NF-e
// actions on the listed rows (XML and DANFE files, one e-mail of the marked).
class TfmConsultaNFE : public QDialog {
    Q_OBJECT
public:
    explicit TfmConsultaNFE(QWidget* parent = nullptr);
    ~TfmConsultaNFE() override;

    // Where the NF-e data module is made (tests give their folder and store).
    AmbienteNfe ambiente;

    void Consultar();
    void btnGeraXMLClick();
    void btnGeraDanfeClick();
    void btnEmailClick();
    void btnNFEClick();
    void chkTodosClick();
    // A click on the mark cell of row `linha`.
    void marcar(int linha);
    void abrirNota(int linha);
    void MaEdEmpresaExit();
    void MaCfCodigoExit();
    void MaEdCFOPExit();
    void cbCliForChange();

    // The filters as the boxes hold them.
    FiltroCarteiraNf filtro() const;

    QLineEdit *MaEdEmpresa = nullptr, *MaCfCodigo = nullptr, *MaEdCFOP = nullptr, *edtSerie = nullptr;
    QLineEdit *MaEdDatasInicial = nullptr, *MaEdDatasFinal = nullptr;
    QLabel *lblEmpresa = nullptr, *lblCliFor = nullptr, *lblCFOP = nullptr;
    QComboBox* cbCliFor = nullptr;
    QCheckBox *chkNF = nullptr, *chkCompras = nullptr, *chkNFE = nullptr, *chkNFCancel = nullptr;
    QCheckBox *chkAgrupar = nullptr, *chkTodos = nullptr;
    QRadioButton* rgSitua[4] = {};
    QPushButton *btnConsultar = nullptr, *btnNFE = nullptr, *btnGeraXML = nullptr, *btnGeraDanfe = nullptr,
                *btnEmail = nullptr, *btnSair = nullptr;
    QLabel *lblIcmsEntrada = nullptr, *lblIpiEntrada = nullptr, *lblNfEntrada = nullptr;
    QLabel *lblIcmsSaida = nullptr, *lblIpiSaida = nullptr, *lblNfSaida = nullptr;
    QStackedWidget* paginas = nullptr;
    ui::TKvDBGrid *dbgNotas = nullptr, *dbgAgrupado = nullptr;
    db::DataSet *cdsNotas = nullptr, *cdsAgrupado = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montarTela();
    void gravarIni();
    QList<int> registros(bool soMarcados) const;
    QString pastaEscolhida(const QString& pergunta);
    int situacao() const;
    QString serieFiltro_;
    int cfCodigo_ = 0;
    bool mostrado_ = false;
    bool consultando_ = false;
};

}  // namespace kv::nfe
