#pragma once

#include "users/Rights.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv::finance::bank {

class BankAccountPanel;

// "Movimento Bancário": enters, edits, deletes and browses single bank
// movements and cancels a movement's clearing. The rules live in
// BankMovementEntry; the window collects, asks and shows.
class TfrmCadLactoBanco : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCadLactoBanco(QWidget* parent = nullptr, const users::Rights& direitos = todos());

    static users::Rights todos();

    QLineEdit* EdtConta;
    QToolButton* BtnConta;
    QLineEdit* EdtLacto;
    QLineEdit* EdtEfetiva;
    QLineEdit* NuValor;
    QComboBox* cbTipo;
    QLineEdit* EdtDocumento;
    QLabel* lbCodigo;
    QLineEdit* MaskEdit_Codigo;
    QToolButton* BtnCodigo;
    QLabel* lbDescricao;
    QLineEdit* EdtHistorico;
    QLineEdit* edLanc;
    QLineEdit* EdtOrigem;
    QLineEdit* EdtRegistro;
    QGroupBox* Cadastro;
    QPushButton* TBtnIncluir;
    QPushButton* TBtnEditar;
    QPushButton* TBtnExcluir;
    QPushButton* TBtnLocalizar;
    QPushButton* btnAnterior;
    QPushButton* btnProximo;
    QPushButton* BtnGravar;
    QPushButton* BtnCancelar;
    QPushButton* BtnSair;
    QPushButton* btnCancelarBaixa;

    int modo() const { return modo_; }

public slots:
    void LocalizarRegistro(int registro);
    void LimparCampos();
    void HabilitarCampos();
    void EdtContaExit();
    void BtnContaClick();
    void BtnCodigoClick();
    void MaskEdit_CodigoExit();
    void cbTipoChange();
    void NuValorChange();
    void EdtHistoricoEnter();
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    void btnAnteriorClick();
    void btnProximoClick();
    void BtnGravarClick();
    void BtnCancelarClick();
    void btnCancelarBaixaClick();

private:
    void carregar(int registro);
    void mostrarCodigo(bool visivel);
    void botoesPorDireitos();
    void vizinho(int registro);
    void focar(QWidget* campo);

    BankAccountPanel* painel_ = nullptr;
    users::Rights direitos_;
    int modo_ = 3;
    bool carregado_ = true;
    int receita_ = 0;
    int despesa_ = 0;
    int tipoTitulo_ = 0;
    QString efetivado_;
    QString empresaConta_;
    bool carregando_ = false;
};

}  // namespace kv::finance::bank
