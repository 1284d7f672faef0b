#pragma once

#include "finance/bank/AccountStatement.h"
#include "finance/bank/BankAccountByCode.h"
#include "finance/bank/BankServices.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QPushButton;

namespace kv::ui {
class ReportDocument;
}

namespace kv::finance::bank {

// "Extrato de Contas ": one account, a period, the kind of date, which
// pending movements, an order with its bounds and a layout; prints the
// statement in the summary or detailed layout. The layouts get every value
// they print handed in, so nothing reads this form while they print.
class TFrmTela_RelSaldo : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString conta READ conta WRITE setConta)
    Q_PROPERTY(QDate dataInicial READ dataInicial WRITE setDataInicial)
    Q_PROPERTY(QDate dataFinal READ dataFinal WRITE setDataFinal)
    Q_PROPERTY(int ordem READ ordem WRITE setOrdem)
    Q_PROPERTY(int tipoData READ tipoData WRITE setTipoData)
public:
    using Request = StatementRequest;
    using Result = StatementResult;

    explicit TFrmTela_RelSaldo(QWidget* parent = nullptr);

    void applyRequest(const Request& pedido);
    Result handBack() const { return {}; }

    QString conta() const;
    void setConta(const QString& codigo);
    QDate dataInicial() const;
    void setDataInicial(const QDate& d);
    QDate dataFinal() const;
    void setDataFinal(const QDate& d);
    int ordem() const;
    void setOrdem(int ordem);
    int tipoData() const;
    void setTipoData(int tipo);

    // The account chosen (what the account query holds), if any.
    const std::optional<ContaBancaria>& contaEscolhida() const { return conta_; }
    // The statement's filter as the fields stand.
    AccountStatement::Filtro filtro() const;
    // The chosen layout drawn, as "&Imprimir" would hand it to the preview.
    ui::ReportDocument documento() const;

    QLineEdit* MaContaCorrente;
    QToolButton* SpConta;
    QLabel* LbBanco;
    QLabel* LbAgencia;
    QLabel* LbConta;
    QLabel* LbApelido;
    QLabel* LbNomeBanco;
    QComboBox* CoOrdem;
    QLineEdit* MaInicial;
    QLineEdit* MaFinal;
    QLineEdit* NuInicial;
    QLineEdit* NuFinal;
    QComboBox* ComboBox_TipoData;
    QDateEdit* MaDataI;
    QDateEdit* MaDataF;
    QGroupBox* RadioGroup_Tipo_Pag;
    QList<QRadioButton*> tiposPag;
    QRadioButton* rbResumido;
    QRadioButton* rbDetalhado;
    QComboBox* CBprinter;
    QLabel* LbTipo;
    QLabel* LbOnde;
    QSpinBox* EdVias;
    QCheckBox* CBImpArq;
    QCheckBox* CBPreview;
    QPushButton* BitBtnImprimir;
    QPushButton* BitBtnSair;

public slots:
    Q_INVOKABLE void MaContaCorrenteExit();
    void SpContaClick();
    void ComboBox_TipoDataChange();
    void CoOrdemChange();
    void MaInicialExit();
    void NuInicialExit();
    void CBPreviewClick();
    void CBImpArqClick();
    void CBprinterChange();
    void BitBtnImprimirClick();
    // F2 runs the account search.
    bool MaContaCorrenteKeyDown(QKeyEvent& tecla);

private:
    class BankAccountPanel* painel_ = nullptr;
    class PrinterGroup* impressora_ = nullptr;
    std::optional<ContaBancaria> conta_;
};

}  // namespace kv::finance::bank
