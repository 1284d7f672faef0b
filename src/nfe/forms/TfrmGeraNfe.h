#pragma once

#include "nfe/NfeServices.h"
#include "nfe/TNfeGeracao.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmGeraNfe;
}

namespace kv::nfe {

// "Gerar NF-e": one saved invoice through its NF-e life. It shows what the
// generation holds and hands each button to it; the pauses between
// consultation retries keep the window painting.
class TfrmGeraNfe : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Registro READ registro WRITE setRegistro)
public:
    using Request = GerarNfeRequest;
    using Result = GerarNfeResult;

    explicit TfrmGeraNfe(QWidget* parent = nullptr);
    ~TfrmGeraNfe() override;

    int registro() const { return registro_; }
    // Runs the opening checks for invoice `registro`; ProntoParaExibir tells
    // whether the form may be shown.
    void setRegistro(int registro);
    bool ProntoParaExibir() const { return geracao_ && geracao_->ProntoParaExibir(); }

    void applyRequest(const Request& pedido);
    Result handBack() const;

    TNfeGeracao* geracao() const { return geracao_.get(); }
    Ui::TfrmGeraNfe* ui() const { return ui_.get(); }
    // Options the tests replace (the pause, the dialogs).
    TNfeGeracao::Opcoes opcoesBase;
    // A service invoice: the buttons build, send, cancel and print its RPS.
    bool NFSe = false;

    // Fills the shared e-mail form with the message and shows it.
    static void AbrirEmail(const EmailNfe& m);

    // Shows what the generation holds: edits, XML, log, buttons, banner.
    void AtualizarBotoes();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void executar(void (TNfeGeracao::*fluxo)());
    std::unique_ptr<Ui::TfrmGeraNfe> ui_;
    std::unique_ptr<TNfeGeracao> geracao_;
    int registro_ = 0;
    bool mostrado_ = false;
};

}  // namespace kv::nfe
