#pragma once

#include "ui/FechamentoMensal.h"
#include "users/Rights.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TFRMCadFechamento_Mensal;
}

namespace kv::ui {

// "Fechamento Mensal": keeps the closed months. Shows at most one closing
// (the one found or just inserted) and none again after each save or delete.
class TFRMCadFechamento_Mensal : public QWidget {
    Q_OBJECT
public:
    explicit TFRMCadFechamento_Mensal(QWidget* parent = nullptr);
    ~TFRMCadFechamento_Mensal() override;

    static constexpr const char* kNomeForm = "FRMCadFechamento_Mensal";

    Ui::TFRMCadFechamento_Mensal* ui() const { return ui_.get(); }
    // The search of a closing: returns the chosen FM_REGISTRO, empty when
    // none was chosen. By default the monthly-closing search.
    std::function<QString()> localizar;

    // Shows the closing with that FM_REGISTRO (a search's chosen row).
    void LocalizarRegistro(const QVariant& registro);

    bool editando() const { return editando_; }
    int registroMostrado() const { return mostrado_ ? mostrado_->registro : 0; }

public slots:
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    void BtnGravarClick();
    void BtnCancelarClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void mostrar(const std::optional<FechamentoMensal>& fechamento);
    void avaliarBotoes();
    void reabrir(int registro);

    std::unique_ptr<Ui::TFRMCadFechamento_Mensal> ui_;
    std::optional<FechamentoMensal> mostrado_;
    bool editando_ = false;
    bool inserindo_ = false;
};

// The monthly-closing search ("Fechamento Mensal", the preset
// PesquisaFechamentoMensal): the chosen FM_REGISTRO, empty when none.
QString PesquisaFechamentoMensal();

}  // namespace kv::ui
