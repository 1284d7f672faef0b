#pragma once

#include "finance/reports/CashFlowLists.h"
#include "finance/reports/CashFlowRun.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace kv::finance::reports {

// The filter panel of the cash-flow screen and report: date kind, period,
// status, the company and account lists ("+", "-", "++"), the balance date
// and the opening value. Companies and accounts are checked against the
// user's rights before they reach a list; the opening value is the sum of
// the chosen accounts' cleared balances at the balance date plus
// `diasSaldo` days, and a key typed into it drops the accounts.
class CashFlowFilterBox : public QWidget {
    Q_OBJECT
public:
    // Tela: the screen's names, the balance of the day after the balance
    // date. Relatorio: the report dialog's names, the balance date
    // yesterday and its own balance. Bancos: the report from bank balances,
    // without balance date and opening value, the accounts as code and
    // nickname.
    enum class Variante { Tela, Relatorio, Bancos };
    explicit CashFlowFilterBox(Variante variante, QWidget* parent = nullptr);

    // The filter the fields hold, once both dates convert; otherwise
    // "Data Inválida." is shown (caption `legenda`), the focus goes to the
    // date and nothing is returned.
    std::optional<CashFlowFilter> filtro(const QString& legenda);
    QStringList empresas() const { return codigosEmpresas_; }
    QList<int> contas() const { return registrosContas_; }
    // The CT_CODIGO of the listed accounts.
    QList<int> codigosContas() const { return codigosContas_; }

    // The list actions.
    void adicionarEmpresa();
    void removerEmpresas();
    void todasEmpresas();
    void adicionarConta();
    void removerContas();
    void todasContas();
    // Recomputes the opening value from the chosen accounts.
    void calcularSaldo();
    void CoDataChange();

    QComboBox* CoData;
    QLineEdit *MaDataI, *MaDataF;
    QGroupBox* RadioGroup_Tipo;
    QGroupBox* grupoSaldo;
    QRadioButton* tipos[3];
    QLineEdit* MaEmpresa;
    QListWidget* ListBox_Empresa;
    QPushButton *BtEmpresaMais, *BtEmpresaMenos, *BtEmpresaTodas;
    QLineEdit* MaContaCorrente;
    QListWidget* ListBox_Conta;
    QPushButton *BitCusto1, *BitCusto2, *BitBtn3;
    QLineEdit* MaDtaSaldo;
    QLineEdit* edtatual;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MaDtaSaldoExit();
    void MaContaCorrenteExit();
    QStringList empresasDoUsuario() const;
    QString textoConta(const ContaFluxo& c) const;
    Variante variante_;
    int diasSaldo_;
    QList<int> codigosContas_;
    QStringList codigosEmpresas_;  // the hidden list of company codes
    QList<int> registrosContas_;   // and of account keys
};

// A dd/mm/yyyy text as a date; invalid when it is none.
QDate dataDoTextoFluxo(const QString& texto);

}  // namespace kv::finance::reports
