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
class QToolButton;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
}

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
    // The lines (layout 64), the titles of the current line (65) and the
    // items of a title (58, the payable title items' layout), each over a
    // data set filled from the statement's rows.
    ui::TKvDBGrid* DBGrid1;
    QGroupBox* pnDetalhes;
    ui::TKvDBGrid* DBGrid2;
    ui::TKvDBGrid* DBGrDetalhes;
    db::DataSet* Da_Movimentacao;
    db::DataSet* Da_Titulos;
    db::DataSet* QuDetalhes;
    QPushButton* BtnLocalizar;
    QPushButton* btntransf;
    QPushButton* BtnSaldoGer;
    QPushButton* BtnExtrato;
    QPushButton* Office97Button1;

    const QList<MovementStatement::Linha>& linhas() const { return linhas_; }
    const QList<MovementStatement::Titulo>& titulos() const { return titulos_; }
    int linhaAtual() const;

    // The spreadsheet exports of the three grids: what each grid shows, in
    // its column order, formatted; false when nothing was written.
    bool ExportarLinhas(const QString& arquivo);
    bool ExportarTitulos(const QString& arquivo);
    bool ExportarItens(const QString& arquivo);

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
    int tituloAtual() const;
    void pedirExportacao(bool (TfrmConsultaMovi::*exportar)(const QString&));

    BankAccountPanel* painel_ = nullptr;
    std::optional<ContaBancaria> conta_;
    int receita_ = 0;
    int despesa_ = 0;
    QList<MovementStatement::Linha> linhas_;
    QList<MovementStatement::Titulo> titulos_;
    bool preenchendo_ = false;
};

}  // namespace kv::finance::bank
