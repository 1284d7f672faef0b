#pragma once

#include "finance/bank/BankAccountByCode.h"
#include "finance/bank/MovementStatement.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace kv::finance::bank {

class BankAccountPanel;

// "Extrato de Movimentação": the statement of one account's movements with
// the titles behind a line, the balances, and the actions on a line (the
// clearing dialog or the movement entry) and on the account (transfer,
// balance query, statement report).
class TfrmConsultaMovi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConsultaMovi(QWidget* parent = nullptr);
    ~TfrmConsultaMovi() override;

    QLineEdit* MaContaCorrente;
    QToolButton* SpConta;
    QComboBox* CoOrdem;
    QLabel* lbInicial;
    QLabel* lbFinal;
    QLineEdit* MaInicial;
    QLineEdit* MaFinal;
    QLineEdit* NuInicial;
    QLineEdit* NuFinal;
    QLabel* lbTipo;
    QComboBox* cbTipo;
    QLabel* lbCodigo;
    QLineEdit* edCodigo;
    QToolButton* BtnCodigo;
    QLineEdit* MaDataI;
    QLineEdit* MaDataF;
    QRadioButton* rgOrdemPagamento;
    QRadioButton* rgOrdemCompensacao;
    QCheckBox* chkPendentes;
    QCheckBox* CheckBox_detalhes;
    QCheckBox* CheckBox_Saldos;
    QRadioButton* rgBaixaBaixa;
    QRadioButton* rgBaixaMovimento;
    QLineEdit* MaDtaBaixa;
    QLineEdit* edtanterior;
    QLineEdit* edtfinal;
    QLineEdit* edtatual;
    QLabel* lbAnterior;
    QLabel* lbFinalData;
    QLabel* lbAtual;
    QGroupBox* pnCompensacao;
    QLineEdit* edSaldoAntComp;
    QLineEdit* edCred;
    QLineEdit* edDeb;
    QLineEdit* edSaldoAtualComp;
    QLabel* lbDataSaldoAnt;
    QLabel* lbDataSaldoAtual;
    QTableWidget* DBGrid1;
    QGroupBox* pnDetalhes;
    QTableWidget* DBGrid2;
    QTableWidget* DBGrDetalhes;
    QPushButton* BtnLocalizar;
    QPushButton* btntransf;
    QPushButton* BtnSaldoGer;
    QPushButton* BtnExtrato;
    QPushButton* Office97Button1;

    const QList<MovementStatement::Linha>& linhas() const { return linhas_; }
    const QList<MovementStatement::Titulo>& titulos() const { return titulos_; }
    int linhaAtual() const;

public slots:
    void MaContaCorrenteExit();
    void SpContaClick();
    void CoOrdemChange();
    void edCodigoExit();
    void BtnCodigoClick();
    void rgOrdemClick();
    void BtnLocalizarClick();
    void AtualizaSaldos();
    void Da_MovimentacaoDataChange();
    void DBGrid2CellClick();
    void DBGrid1DblClick();
    void DBGrid2DblClick();
    void btntransfClick();
    void BtnSaldoGerClick();
    void BtnExtratoClick();

private:
    MovementStatement::Filtro filtro() const;
    void recarregar(int registroLembrado);
    void mostrarLinhas();
    void mostrarItens(int titulo, bool receber);

    BankAccountPanel* painel_ = nullptr;
    std::optional<ContaBancaria> conta_;
    int receita_ = 0;
    int despesa_ = 0;
    QList<MovementStatement::Linha> linhas_;
    QList<MovementStatement::Titulo> titulos_;
};

}  // namespace kv::finance::bank
