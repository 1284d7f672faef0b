#pragma once

#include "incoming/GravacaoNotaEntradaClassica.h"
#include "incoming/TDmNotaEntradaClassica.h"
#include "incoming/TotaisCorrentesNota.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kv::db {
class DataSet;
class DataSetModel;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::incoming {

// "Nota Fiscal de Entrada" (classic): an incoming invoice of a supplier or a
// client, its goods typed one by one with their IPI and ICMS worked out per
// item, the header's tax sums kept as running sums, and the payable titles
// the instalment dialog makes. The form takes what is typed and hands it to
// the root's computations, save, cancel and delete.
class TfrmNotaEntrada : public QWidget {
    Q_OBJECT
public:
    explicit TfrmNotaEntrada(QWidget* parent = nullptr);
    ~TfrmNotaEntrada() override;

    TDmNotaEntradaClassica& dm() { return dm_; }
    const TotaisCorrentesNota& totais() const { return totais_; }
    void CarregarNota(int registro);

    QPushButton *TBtnIncluir = nullptr, *TBtnEditar = nullptr, *TBtnExcluir = nullptr, *TBtnLocalizar = nullptr,
                *sbVerLog = nullptr;
    QPushButton *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr;
    QTabWidget* paginas = nullptr;
    // Header.
    QLineEdit *edtNumero = nullptr, *edtSerie = nullptr, *edtEspecie = nullptr, *edtParte = nullptr,
              *edtEmissao = nullptr, *edtEntrada = nullptr, *edtOperacao = nullptr, *edtNatureza = nullptr,
              *edtFormaPagto = nullptr, *edtCondicao = nullptr, *edtTransportadora = nullptr,
              *edtEmpresaOrigem = nullptr, *edtPedido = nullptr;
    QLabel *lblParte = nullptr, *lblOperacao = nullptr, *lblNatureza = nullptr, *lblFormaPagto = nullptr,
           *lblTransportadora = nullptr, *lblEmpresaOrigem = nullptr;
    QRadioButton *rbFornecedor = nullptr, *rbCliente = nullptr;
    QCheckBox* ckIpiNaBase = nullptr;
    QLineEdit *edtFrete = nullptr, *edtSeguro = nullptr, *edtOutras = nullptr, *edtIcmsRetido = nullptr,
              *edtPercDesconto = nullptr, *edtDesconto = nullptr, *edtTotal = nullptr;
    // Items: the grid and the row typed under it.
    ui::TKvDBGrid* dbgItens = nullptr;
    QLineEdit *edtProduto = nullptr, *edtQuantidade = nullptr, *edtUnitario = nullptr, *edtRtIpi = nullptr,
              *edtAlqIpi = nullptr, *edtRtIcms = nullptr, *edtAlqIcms = nullptr;
    QPushButton *btnIncluirItem = nullptr, *btnExcluirItem = nullptr;
    // Summary and titles.
    QHash<QString, QLabel*> resumo;
    ui::TKvDBGrid* dbgTitulos = nullptr;
    QLabel* lblValorTitulos = nullptr;

    // The invoice search (the search dialog by default): the chosen key.
    std::function<QString()> pesquisaNota;
    // The serial dialog of a posted item (the dialog by default).
    std::function<void(int produto, int marca, int quantidade)> abrirSeries;

public slots:
    void IncluirClick();
    void EditarClick();
    void ExcluirClick();
    void LocalizarClick();
    void VerLogClick();
    void GravarClick();
    void CancelarClick();
    void IncluirItemClick();
    void ExcluirItemClick();
    void ParteExit();
    void OperacaoExit();
    void NaturezaExit();
    void FormaPagtoExit();
    void TransportadoraExit();
    void PedidoExit();
    void CondicaoExit();
    void ValoresExit();

private:
    void habilitar();
    void mostrarCabecalho();
    void mostrarTotais();
    void abrirTitulos();
    bool editando() const;

    TDmNotaEntradaClassica dm_;
    TotaisCorrentesNota totais_;
    Decimal aliquotaEstado_;
    QString documentoParte_;
    db::DataSet* titulos_ = nullptr;
    db::DataSetModel* modeloItens_ = nullptr;
    bool incluir_ = false, editar_ = false, excluir_ = false, localizar_ = false, verLog_ = false;
};

}  // namespace kv::incoming
