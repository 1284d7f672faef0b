#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QStringList>
#include <memory>

namespace Ui {
class TFrm_Email;
}

namespace kv::finance_collection {

// "Envio de Email": one message with the files another window hands over,
// sent through the company's server from the user's account, with a timed
// log of the send at its foot.
class TEnviarEmail;

class TFrm_Email : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Email(QWidget* parent = nullptr);
    ~TFrm_Email() override;

    int TipoAnexo = 2;
    QString Anexo1;
    QString Anexo2;
    QStringList ListaAnexo1;
    QStringList ListaAnexo2;
    // Certificates trusted for the mail server ($KORVANE_MAIL_CA by default,
    // else the system's).
    QString ArquivoCA;

    Ui::TFrm_Email* ui() const { return ui_.get(); }
    const QStringList& anexos() const { return anexos_; }

    static QString LogHora();
    // Registers this form as the suite's shared e-mail form.
    static void registrar();

public slots:
    // Starts EditPara with the addresses of the client chosen for e-mail.
    void FormShow();
    void FormActivate();
    // Removes the attachment of that line of the box from the box and the list.
    void mmAnexosDblClick(int linha);
    void BtBtnAnexarClick();
    void BtBtnEnviarClick();
    void NovaLinha(const QString& linha);
    void sbParaClick();
    void sbCCClick();
    void SpeedButton1Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MontarEmail(TEnviarEmail& sender);
    void escolherDestinatarios(QLineEdit* edit);
    void anexar(const QString& path);
    std::unique_ptr<Ui::TFrm_Email> ui_;
    QStringList anexos_;
};

}  // namespace kv::finance_collection
