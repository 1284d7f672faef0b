#pragma once

#include "incoming/EdicaoItemClassico.h"
#include "incoming/GravacaoNotaEntradaClassica.h"
#include "incoming/TDmNotaEntradaClassica.h"
#include "incoming/TotaisCorrentesNota.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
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
    // The volume lines: mark, number, quantity, kind, gross and net weight.
    QLineEdit* edtMarca[2] = {};
    QLineEdit* edtNumeroVolume[2] = {};
    QLineEdit* edtQuantidadeVolume[2] = {};
    QComboBox* cbEspecie[2] = {};
    QLineEdit* edtPesoBruto[2] = {};
    QLineEdit* edtPesoLiquido[2] = {};
    QLineEdit *edtFrete = nullptr, *edtSeguro = nullptr, *edtOutras = nullptr, *edtIcmsRetido = nullptr,
              *edtPercDesconto = nullptr, *edtDesconto = nullptr, *edtTotal = nullptr;
    // Items, typed in the grid itself.
    ui::TKvDBGrid* dbgItens = nullptr;
    // Summary and titles.
    QHash<QString, QLabel*> resumo;
    ui::TKvDBGrid* dbgTitulos = nullptr;
    QLabel* lblValorTitulos = nullptr;

    // The invoice search (the search dialog by default): the chosen key.
    std::function<QString()> pesquisaNota;
    // The serial dialog of a posted item (the dialog by default).
    std::function<void(int produto, int marca, int quantidade)> abrirSeries;
    // F2 in the item grid: the product search and the IPI or ICMS situations'
    // (the search dialogs by default); the chosen code, empty when none.
    std::function<QString()> pesquisaProduto;
    std::function<QString(bool icms)> pesquisaSituacao;

    // A value typed into a cell of the item grid: the row goes into editing
    // and the column's checks and computations run. False when the value is
    // refused (or the row cancelled).
    bool DigitarCelula(int linha, const QString& campo, const QString& texto);
    // The Insert key: the row being typed posted, a new one appended.
    void NovoItem();
    // The Delete key on a browsed item: asked, then taken off the sums.
    void ExcluirItem();
    // F2 in the grid, on its current column.
    void PesquisarNaGrade();
    // Leaving the grid: the row being typed is posted, or cancelled when
    // its post is refused.
    void SairDaGrade();

public slots:
    void IncluirClick();
    void EditarClick();
    void ExcluirClick();
    void LocalizarClick();
    void VerLogClick();
    // The grid's pop-up "Ver Log": the change log of the current item.
    void VerLogItemClick();
    // A double click on a listed title: the payable-title form on it, then
    // the invoice again, and a warning when the titles no longer add up to
    // the invoice's total.
    void TituloClick();
    void GravarClick();
    void CancelarClick();
    void ParteExit();
    void OperacaoExit();
    void NaturezaExit();
    void FormaPagtoExit();
    void TransportadoraExit();
    void PedidoExit();
    void CondicaoExit();
    void ValoresExit();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void habilitar();
    void mostrarCabecalho();
    void mostrarTotais();
    void abrirTitulos();
    bool editando() const;
    // Without a payment term, an integrating operation wants a payment date.
    bool CondicaoPedeData() const;
    // The item rows' events: numbering, the snapshot, the running totals
    // after each post and deletion, the serial dialog.
    void ligarEventosItens();
    void itemPostado();
    ContextoItemClassico contextoItem() const;
    void mostrarColunasIpi(bool visiveis);
    void digitarNaLinhaAtual(const QString& campo, const QString& codigo);

    TDmNotaEntradaClassica dm_;
    TotaisCorrentesNota totais_;
    Decimal aliquotaEstado_;
    QString documentoParte_;
    db::DataSet* titulos_ = nullptr;
    Decimal somaTitulos_;  // of the listed titles
    db::DataSetModel* modeloItens_ = nullptr;
    // Root services writing the items (the order brought in, the save, the
    // delete, the cancel) bypass the grid's events.
    bool quieto_ = false;
    bool linhaAlterada_ = false;  // a cell of the row was typed since it went into editing
    int numeroInserido_ = 0;      // the number of the row being appended
    QMetaObject::Connection focoGrade_;
    bool incluir_ = false, editar_ = false, excluir_ = false, localizar_ = false, verLog_ = false;
};

}  // namespace kv::incoming
