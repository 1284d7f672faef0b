#pragma once

#include "stock/MovimentacaoAvulsa.h"
#include "stock/forms/CabecalhoEstoque.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::stock {

// "Movimentação Avulsa": one document of product lines moved into or out of
// a division of the current company, or transferred to another division,
// posted as one unit of work when saved. Nothing is stored before "&Gravar".
class TfrmMovimentacaoAvulsa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMovimentacaoAvulsa(QWidget* parent = nullptr);
    ~TfrmMovimentacaoAvulsa() override;

    QLineEdit* edtEMT_REGISTRO_O = nullptr;
    QLineEdit* edtDocumento = nullptr;
    QLineEdit* edtData = nullptr;
    QLineEdit* EdtDv_Registro_O = nullptr;
    QLabel* lblParte = nullptr;
    QLineEdit* MaCfcodigo = nullptr;
    QLineEdit* MaOe_Registro = nullptr;
    QLineEdit* MaCfop_Registro = nullptr;
    QLineEdit* edtEMT_REGISTRO_D = nullptr;
    QLineEdit* EdtDv_Registro_D = nullptr;
    QLineEdit* edtCodProduto = nullptr;
    QLineEdit* edtProduto = nullptr;
    QLineEdit* edtQuantidade = nullptr;
    QLineEdit* edtVlUnitario = nullptr;
    QLineEdit* edtVlAdicional = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnExcluir = nullptr;
    QTableWidget* grdItens = nullptr;
    QLineEdit* edtTotItens = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

    const DocumentoAvulso& documento() const { return doc_; }
    // The description label beside a header field ("lbl" + its name).
    QLabel* descricao(const QLineEdit* campo) const;

public slots:
    void edtEMT_REGISTRO_OExit();
    void edtEMT_REGISTRO_DExit();
    void EdtDv_Registro_OExit();
    void EdtDv_Registro_DExit();
    void MaOe_RegistroExit();
    void MaCfcodigoExit();
    void MaCfop_RegistroExit();
    void edtDataExit();
    void edtCodProdutoExit();
    void edtQuantidadeExit();
    void edtVlUnitarioExit();
    void edtVlAdicionalExit();
    void btnIncluirClick();
    void btnExcluirClick();
    // True when the document was posted.
    bool BtnGravarClick();
    void BtnCancelarClick();

private:
    void reiniciar();
    void limparCabecalhoDoTipo();
    void listaMudou();
    void atualizarIncluir();
    // The value typed, 0 when blank; "Valor Inválido." and the field emptied
    // when it cannot be read.
    Decimal valor(QLineEdit* campo);
    QLineEdit* campo(QWidget* pai, const char* nome, int tamanho);

    DocumentoAvulso doc_;
    QString campoProduto_;
    int produto_ = 0;
};

}  // namespace kv::stock
