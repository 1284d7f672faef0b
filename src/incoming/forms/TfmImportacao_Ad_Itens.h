#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace kv::invoicing {
class DadosImportacao;
}

namespace kv::incoming {

// "Adições / Itens": one addition of the process being edited, or one item
// of its current addition, typed into the shared cached data sets. Saving a
// new addition goes straight on to its first item; whatever closes the
// dialog recalculates the addition's taxes and the process's freight and
// insurance. Nothing reaches the database before the process is saved.
class TfmImportacao_Ad_Itens : public QDialog {
    Q_OBJECT
public:
    // modo 1 edits the current addition, 2 the current item; the row is in
    // insert or edit already.
    TfmImportacao_Ad_Itens(invoicing::DadosImportacao& dados, int modo, QWidget* parent = nullptr);

    int Modo() const { return modo_; }

    void BtnGravarClick();
    void BtnCancelarClick();

    // Page "Adição".
    QLineEdit *EdNumAdicao = nullptr, *EdRTICMS = nullptr, *EdRTIPI = nullptr, *EdClassFiscal = nullptr,
              *EdAlqIPI = nullptr, *EdAlqICMS = nullptr, *EdAlqII = nullptr, *EdAlqRedICMS = nullptr,
              *EdSTPIS = nullptr, *EdAlqPIS = nullptr, *EdSTCOFINS = nullptr, *EdAlqCOFINS = nullptr,
              *EdFrete = nullptr, *EdSeguro = nullptr, *EdVlrII = nullptr, *EdVlrIPI = nullptr, *EdVlrPIS = nullptr,
              *EdVlrCOFINS = nullptr, *EdBaseICMS = nullptr, *EdVlrICMS = nullptr, *EdVlrAdicional = nullptr;
    QComboBox* CbTipoICMS = nullptr;
    QCheckBox *CkIncFrete = nullptr, *CkIncSeguro = nullptr, *CkAltII = nullptr, *CkAltIPI = nullptr,
              *CkAltPIS = nullptr, *CkAltCOFINS = nullptr, *CkAltBaseICMS = nullptr, *CkAltICMS = nullptr,
              *CkCalcII = nullptr, *CkCalcICMS = nullptr;
    // Page "Itens da Adição".
    QLineEdit *EdNumItem = nullptr, *EdOperacao = nullptr, *EdCFOP = nullptr, *EdProduto = nullptr,
              *EdDescricao = nullptr, *EdComplemento = nullptr, *EdUnidade = nullptr, *EdQuantidade = nullptr,
              *EdVlrUnitEx = nullptr, *EdVlrUnit = nullptr, *EdPesoBruto = nullptr, *EdPesoLiq = nullptr,
              *EdVolumes = nullptr;
    QLabel *LbOperacao = nullptr, *LbCFOP = nullptr;
    QStackedWidget* Paginas = nullptr;
    QPushButton *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr;

    // The exit check of a field being left (true when it lets the focus go).
    bool CampoExit(QLineEdit* campo);
    void PesquisarCampo(QLineEdit* campo);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* paginaAdicao();
    QWidget* paginaItem();
    void mostrarModo();
    void habilitar();
    void ajustarValores();
    void mostrarOperacaoCfop();
    void copiarOperacaoDoProcesso();
    bool validarOperacao();
    void validarNatureza();
    void validarProduto();
    QLineEdit* numero(QWidget* pai, const char* nome, const char* campo, bool item);

    invoicing::DadosImportacao& dados_;
    int modo_;
    bool calculado_ = false;
};

}  // namespace kv::incoming
