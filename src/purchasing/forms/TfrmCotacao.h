#pragma once

#include "users/Rights.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace kv::purchasing {

class TDmCotacao;

// "Cotação de Compra": the quotation header and its participants, each
// supplier's terms and items in the participant dialog.
class TfrmCotacao : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCotacao(QWidget* parent = nullptr);
    ~TfrmCotacao() override;

    TDmCotacao& dm() { return *dm_; }
    bool editando() const { return editando_; }
    void setDireitos(const users::Rights& direitos);
    // Shows the stored quotation with that key for browsing.
    bool AbrirCotacao(int coRegistro);

    QPushButton *BtnIncluir = nullptr, *BtnEditar = nullptr, *BtnExcluir = nullptr, *BtnLocalizar = nullptr;
    QLineEdit *EdNumero = nullptr, *EdInicio = nullptr, *EdTermino = nullptr, *EdOperacao = nullptr,
              *EdDescOperacao = nullptr, *EdFilial = nullptr, *EdDescFilial = nullptr, *EdComprador = nullptr,
              *EdDescComprador = nullptr;
    QPlainTextEdit* MeObs = nullptr;
    QTableWidget* GridParticipantes = nullptr;
    QPushButton *BtnIncluirParticipante = nullptr, *BtnAlterarParticipante = nullptr,
                *BtnExcluirParticipante = nullptr;
    QPushButton *BtnImprimir = nullptr, *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr;

public slots:
    void IncluirClick();
    void EditarClick();
    void ExcluirClick();
    void LocalizarClick();
    void GravarClick();
    void CancelarClick();
    void ImprimirClick();
    void IncluirParticipanteClick();
    void AlterarParticipanteClick();
    void ExcluirParticipanteClick();
    void VerParticipante();
    // Leaving "Op. Compra", "Comprador" or "Filial" towards a later field:
    // that field's check; false, with the warning and the focus back, when
    // it refuses.
    bool CampoExit(QLineEdit* campo);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Habilitar(bool editando);
    void mostrar();
    void mostrarParticipantes();
    // The typed header into the module, then its checks; false, with the
    // warning and the field focused, when one refuses.
    bool conferirCabecalho();
    void lerCabecalho();

    std::unique_ptr<TDmCotacao> proprio_;
    TDmCotacao* dm_ = nullptr;
    bool editando_ = false;
    users::Rights direitos_;
};

}  // namespace kv::purchasing
