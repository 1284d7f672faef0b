#pragma once

#include "purchasing/CotacaoCompra.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::purchasing {

class TDmCotacao;

// "Participantes da cotação": one supplier of the quotation, its terms and
// its items. It works on the participant of the data module; "&Cancelar"
// puts it back as it was (a new one is taken out again).
class TfrmParticipantesCotacao : public QDialog {
    Q_OBJECT
public:
    // `modelo`: the participant whose items a new one copies; `habilitado`
    // false shows it read-only.
    TfrmParticipantesCotacao(TDmCotacao& dm, int indice, bool novo, int modelo, bool habilitado,
                             QWidget* parent = nullptr);

    QLineEdit *EdFornecedor = nullptr, *EdDescFornecedor = nullptr, *EdContato = nullptr,
              *EdDescContato = nullptr, *EdFormaPagto = nullptr, *EdDescFormaPagto = nullptr,
              *EdValidade = nullptr, *EdValorFrete = nullptr, *EdEncFinanc = nullptr;
    QComboBox* CbTipoFrete = nullptr;
    QCheckBox* CkDestFrete = nullptr;
    QTableWidget* GridItens = nullptr;
    QLabel *LbTotal = nullptr, *LbImportar = nullptr;
    QPushButton *BtnIncluirItem = nullptr, *BtnAlterarItem = nullptr, *BtnExcluirItem = nullptr,
                *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr;

public slots:
    bool FornecedorExit();
    bool ContatoExit();
    bool FormaPagtoExit();
    void IncluirItemClick();
    void AlterarItemClick();
    void ExcluirItemClick();
    void ImportarClick();
    void GravarClick();
    void CancelarClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A code field left towards a later one runs its check; not towards an
    // earlier field or to "&Cancelar" or "&Sair".
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrarItens();
    bool lerTermos();
    void abrirItem(int posicao);

    TDmCotacao& dm_;
    int indice_;
    bool novo_;
    int modelo_;
    bool habilitado_;
    bool terminado_ = false;
    // What the dialog found, given back by "&Cancelar".
    ParticipanteCotacao anterior_;
    qsizetype liberacoesAntes_ = 0;
};

}  // namespace kv::purchasing
