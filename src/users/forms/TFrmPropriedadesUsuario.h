#pragma once

#include "users/SignaturePicture.h"
#include "users/forms/TFrmSelObjetos.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class TFrmPropriedadesUsuario;
}

namespace kv::db {
class DataSet;
}

namespace kv::users {

class UserScopes;

// The modal form in which the administrator edits one existing user: general
// data and flags, the groups the user belongs to, the e-mail account and
// signature, the scanned signature, the user's audit entries and the user's
// scopes (sellers, companies, approval levels).
//
// "&Gravar" writes the user row, the scopes and the memberships in one
// transaction; when anything is refused nothing is written and the form stays
// open with the typed data. The e-mail password box starts empty: the stored
// password changes only when something is typed in it.
class TFrmPropriedadesUsuario : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPropriedadesUsuario(QWidget* parent = nullptr);
    ~TFrmPropriedadesUsuario() override;

    // In: the US_REGISTRO of the user, set before the form is shown.
    int CodUsuario = 0;

    // Asks for a picture file (title, filters); empty when none was chosen.
    // Tests replace it.
    std::function<QString(const QString& title, const QString& filters)> escolherArquivo;

    // Appends the picked groups not yet listed with the same caption and key.
    int addGroups(const QList<ObjectItem>& picked);
    QList<ObjectItem> groups() const;
    UserScopes& scopes() const { return *scopes_; }
    const SignaturePicture& assinatura() const { return assinatura_; }
    const SignaturePicture& assinaturaEmail() const { return assinaturaEmail_; }

public slots:
    void FormShow();
    void FormActivate();
    void CarregarGrupos();
    void LiViGruposClick();
    void BtnAdicionarClick();
    void BtnRemoverClick();
    void SbSelecionaLogoClick();
    void SbLimpaLogoClick();
    void SbCarregarAssinaturaEmailClick();
    void SbLimparAssinaturaEmailClick();
    void BtnLocalizarClick();
    void BtnGravarClick();
    void BtnAplicarClick();
    void BtnCancelarClick();
    void GrNivelDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupScopeTabs();
    void setupLog();
    void abrirPicker(QDialog& picker);
    void VendedoresAfterDelete();
    // Writes the row (and with fromOk the pictures and scopes) and the
    // memberships in one transaction; false after the failure box.
    bool Gravar(bool fromOk);
    void gravarSenhaEmail();
    void mostrarSenhaEmail();
    void gravarAssinatura(SignaturePicture& picture, const QString& column, const QString& message);
    void mostrarAssinaturas();
    void changed();
    void restoreEdit();
    QString dataExpirar() const;

    std::unique_ptr<Ui::TFrmPropriedadesUsuario> ui_;
    db::DataSet* QuUsuario = nullptr;
    db::DataSet* QuUsuariosGrupos = nullptr;
    db::DataSet* QuLog = nullptr;
    db::DataSet* QuCampos = nullptr;
    db::DataSet* QuTabelas = nullptr;
    UserScopes* scopes_ = nullptr;
    SignaturePicture assinatura_;
    SignaturePicture assinaturaEmail_;
    bool senhaEmailDigitada_ = false;
    int lastTab_ = 0;
};

}  // namespace kv::users
