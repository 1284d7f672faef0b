#pragma once

#include "finance/recurring/ManualRevenueEntries.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kv::finance::recurring {

// "Consulta lançamento Avulso": the manual entries of a company, a period
// and a client; a double click chooses one.
class TFRMConsultaAvulso : public QDialog {
    Q_OBJECT
public:
    explicit TFRMConsultaAvulso(QWidget* parent = nullptr);

    QString LancamentoEscolhido;  // the chosen LA_REGISTRO, empty when none

    QLineEdit* MaEmpresa = nullptr;
    QLineEdit* DtInicial = nullptr;
    QLineEdit* DtFinal = nullptr;
    QLineEdit* MaCliente = nullptr;
    QLabel* LbCliente = nullptr;
    QLabel* LbEmpresa = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton* BtnLocalizar = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void BtnLocalizarClick();
    void MaEmpresaExit();
    void MaClienteExit();
    void escolher(int linha);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<ManualRevenueEntries::Linha> linhas_;
    int cliente_ = 0;
};

// "Lançamento Avulso de Receitas": one-off amounts of a client for a month,
// attached to one of the client's active fixed items. A save is one
// transaction, with its audit rows.
class TfrmCadReceitaAvulsa : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCadReceitaAvulsa(QWidget* parent = nullptr);

    // The look-up (the look-up window by default): the chosen entry number,
    // 0 when none.
    std::function<int()> localizar;

    bool editando() const { return editando_; }
    int registro() const { return registro_; }

    QLineEdit* DBEdLancamento = nullptr;
    QLineEdit* EditCliente = nullptr;
    QLabel* LbCliente = nullptr;
    QLineEdit* EditServico = nullptr;
    QLabel* LbServico = nullptr;
    QLineEdit* EdValor = nullptr;
    QLineEdit* MaData = nullptr;
    QLineEdit* EditVendedor1 = nullptr;
    QLabel* LbVendedor1 = nullptr;
    QLineEdit* EdComissao1 = nullptr;
    QLineEdit* EditVendedor2 = nullptr;
    QLabel* LbVendedor2 = nullptr;
    QLineEdit* EdComissao2 = nullptr;
    QLineEdit* EdComplemento = nullptr;
    QCheckBox* CkContrato = nullptr;
    QTableWidget* GridFixos = nullptr;
    QToolButton* TBtnIncluir = nullptr;
    QToolButton* TBtnEditar = nullptr;
    QToolButton* TBtnExcluir = nullptr;
    QToolButton* TBtnLocalizar = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    void EditClienteExit();
    void EditServicoExit();
    void EditVendedor1Exit();
    void EditVendedor2Exit();
    void BtnGravarClick();
    void BtnCancelarClick();
    // Shows a stored entry of the current company.
    void MostrarLancamento(int registro);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void atualizarEstado();
    void limpar();
    void carregarFixos(int cliente, int fixo, int item);
    void vendedorExit(QLineEdit* edit, QLabel* nome, QLineEdit* comissao, int& chave);
    QString legenda() const;

    bool editando_ = false;
    bool novo_ = false;
    int registro_ = 0;
    int cliente_ = 0;
    int servico_ = 0;
    int vendedor1_ = 0, vendedor2_ = 0;
    QList<ManualRevenueEntries::Fixo> fixos_;
};

}  // namespace kv::finance::recurring
