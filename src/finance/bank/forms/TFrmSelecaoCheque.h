#pragma once

#include "finance/bank/BankServices.h"
#include "finance/bank/ChequeIssue.h"
#include "finance/bank/ChequeTitleList.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace kv::finance::bank {

// "Emissão de Cheques": one cheque that pays the titles listed, printed on
// the layout of the account's bank and then recorded (last number, copy,
// settlement when asked, marks on the titles left open).
class TFrmSelecaoCheque : public QDialog {
    Q_OBJECT
public:
    using Request = ChequeIssueRequest;
    using Result = ChequeIssueResult;

    explicit TFrmSelecaoCheque(QWidget* parent = nullptr);

    // The caller's title goes into the list.
    void applyRequest(const Request& pedido);
    Result handBack() const { return {}; }

    // Shows the window modally and frees it; a loose cheque (tipo 2,
    // "Cheque Avulso") opens 260 high.
    static void Executar(const QString& descricao, const QString& sistema, int tipo);

    const ChequeTitleList& lista() const { return lista_; }
    int layout() const { return layout_; }
    int tipoRegistro() const { return tipo_; }

    QLineEdit* EdNumLancamento;
    QPushButton* BtnAdiciona;
    QPushButton* Button1;
    QListWidget* LiBoLancamentos;
    QLabel* LbTotal;
    QLineEdit* EdConta;
    QToolButton* SpConta;
    QLabel* LbConta;
    QLineEdit* EdLocalidade;
    QLineEdit* EdNumCheque;
    QLineEdit* EdFavorecido;
    QDateEdit* MaEdDataEmissao;
    QWidget* PnBaixa;
    QLineEdit* EdTipo;
    QToolButton* SpTipo;
    QDateEdit* MaEdDataBaixa;
    QLineEdit* edtHistorico;
    QCheckBox* ChBoBaixaAutomatica;
    QCheckBox* ChBoVerso;
    QCheckBox* ChBoAvulso;
    QCheckBox* ChBoVisualiza;
    QCheckBox* ChBoNominalBanco;
    QCheckBox* ChBoEmissaoFixa;
    QLabel* LbStatus;
    QPushButton* BtnImprimir;
    QPushButton* BtnConfigura;
    QPushButton* Office97Button1;
    QPushButton* BtnSair;

public slots:
    // Adds the title typed in EdNumLancamento.
    Q_INVOKABLE void BtnAdicionaClick();
    // Removes the selected lines.
    Q_INVOKABLE void Button1Click();
    // The same with a title key, as the other windows hand titles over.
    Q_INVOKABLE void adicionarTitulo(int titulo);
    Q_INVOKABLE void limparLista();
    void EdContaExit();
    void SpContaClick();
    void EdTipoExit();
    void SpTipoClick();
    void ChBoBaixaAutomaticaClick();
    void ChBoVersoClick();
    void ChBoAvulsoClick();
    void BtnImprimirClick();
    bool EdContaKeyDown(QKeyEvent& tecla);
    bool EdTipoKeyDown(QKeyEvent& tecla);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;

private:
    void listaMudou();
    void verificarEmpresa();
    void lerOpcoes();
    void gravarOpcoes();

    ChequeTitleList lista_;
    int conta_ = 0;
    int layout_ = -1;
    QString favorecidoPadrao_;
    int tipo_ = 0;
    QString empresaTitulos_;
    bool opcoesLidas_ = false;
};

}  // namespace kv::finance::bank
