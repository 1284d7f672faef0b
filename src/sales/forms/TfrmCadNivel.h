/*
 * Declares two Qt widgets for maintaining lookup records, one for approval levels and one for
 * cancellation reasons. Both follow the same pattern: a copy of the user's rights, an editing
 * flag, the current record and the controls that show it. The button handlers are public next to
 * the accessors, so other code can drive a form by calling them and then read the result from the
 * controls. The level form also keeps a list of whole levels beside the single current one, while
 * the reason form keeps only the current code.
 */
#pragma once

#include "sales/ApprovalLevels.h"
#include "users/Rights.h"

#include <QWidget>

// The members below are plain pointers to these classes, so forward declarations are enough here.
// A source file that calls a method on one of the controls has to include its Qt header itself.
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kv::sales {

// "Nível de Aprovação do Pedido": the chain of approval levels, what each
// releases and whom its e-mail notice goes to, and the chain's order.
class TfrmCadNivel : public QWidget {
    Q_OBJECT
public:
    // The buttons follow the user's rights on the form's menu item.
    explicit TfrmCadNivel(const users::Rights& direitos, QWidget* parent = nullptr);
    // "&Localizar": the level search, the chosen level shown.
    void TBtnLocalizarClick();

    void LocalizarRegistro(int registro);
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void BtnGravarClick();
    void BtnCancelarClick();
    void BtnMaisClick();   // up, towards lower numbers
    void BtnMenosClick();  // down
    void mostrarOrdem();

    bool editando() const { return editando_; }
    // Returns a reference to the form's own record, which changes whenever the form changes it.
    // Take a copy if the values must outlast the next action on the form.
    const ApprovalLevel& nivel() const { return nivel_; }
    // This accessor and the ones after it hand out the live controls, so text or a check mark set
    // through them is set on the form itself.
    QLineEdit* descricao() const { return descricao_; }
    QCheckBox* enviaEmail() const { return email_; }
    QCheckBox* emailCliente() const { return cliente_; }
    QCheckBox* emailVendedor() const { return vendedor_; }
    QCheckBox* emailGerente() const { return gerente_; }
    QCheckBox* emailOutros() const { return outros_; }
    QPlainTextEdit* enderecosOutros() const { return enderecos_; }
    QPlainTextEdit* mensagem() const { return mensagem_; }
    QCheckBox* liberaFinanceiro() const { return libera_; }
    QCheckBox* reservaEstoque() const { return reserva_; }
    QListWidget* ordem() const { return ordem_; }
    QTabWidget* abas() const { return abas_; }
    QPushButton* botaoExcluir() const { return excluir_; }

private:
    void mostrar();
    void habilitar();
    void chkEmailClick();
    void lerCampos();

    ApprovalLevel nivel_;
    bool editando_ = false;
    // Held by value, so a later change to the object given to the constructor does not reach the
    // form.
    users::Rights direitos_;
    QPushButton* localizar_ = nullptr;
    // Whole levels by value: an entry here and nivel_ are separate copies, and changing one leaves
    // the other as it was.
    QList<ApprovalLevel> lista_;
    QTabWidget* abas_ = nullptr;
    QLineEdit* numero_ = nullptr;
    QLineEdit* descricao_ = nullptr;
    QCheckBox* email_ = nullptr;
    QCheckBox* cliente_ = nullptr;
    QCheckBox* vendedor_ = nullptr;
    QCheckBox* gerente_ = nullptr;
    QCheckBox* outros_ = nullptr;
    QPlainTextEdit* enderecos_ = nullptr;
    QPlainTextEdit* mensagem_ = nullptr;
    QCheckBox* libera_ = nullptr;
    QCheckBox* reserva_ = nullptr;
    QListWidget* ordem_ = nullptr;
    QPushButton* incluir_ = nullptr;
    QPushButton* editar_ = nullptr;
    QPushButton* excluir_ = nullptr;
    QPushButton* gravar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* sair_ = nullptr;
};

// "Motivo de Cancelamento": the cancellation reasons.
class TFrmCadMotivoCancel : public QWidget {
    Q_OBJECT
public:
    explicit TFrmCadMotivoCancel(const users::Rights& direitos, QWidget* parent = nullptr);
    // "&Localizar": the reason search, the chosen reason shown.
    void TBtnLocalizarClick();

    void LocalizarMotivo(int codigo);
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void BtnGravarClick();
    void BtnCancelarClick();

    int codigo() const { return codigo_; }
    bool editando() const { return editando_; }
    // Like lista(), gives the control itself and not its text, so a caller can fill it in as well
    // as read it.
    QLineEdit* descricao() const { return descricao_; }
    QListWidget* lista() const { return lista_; }

private:
    void mostrarLista();
    void habilitar();

    int codigo_ = 0;
    bool editando_ = false;
    users::Rights direitos_;
    QPushButton* localizar_ = nullptr;
    QLineEdit* codigoEdit_ = nullptr;
    QLineEdit* descricao_ = nullptr;
    QListWidget* lista_ = nullptr;
    QPushButton* incluir_ = nullptr;
    QPushButton* editar_ = nullptr;
    QPushButton* excluir_ = nullptr;
    QPushButton* gravar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
};

}  // namespace kv::sales
