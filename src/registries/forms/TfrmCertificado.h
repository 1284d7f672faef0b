#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

namespace kv::registries {

class CertificateStore;

// "Seleciona Certificado": the certificates installed on the workstation.
// A double-click chooses one (OK), "R&emover" names the selected one for
// removal, "Sai&r" closes with no choice.
class TfrmCertificado : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString SelectedCertificateName READ SelectedCertificateName)
public:
    enum Resultado { Sair = QDialog::Rejected, Escolhido = QDialog::Accepted, Remover = 2 };

    explicit TfrmCertificado(CertificateStore& repositorio, QWidget* parent = nullptr);

    QString SelectedCertificateName() const { return selecionado_; }

    QListWidget* LbCertificados = nullptr;
    QPushButton* BtnRemover = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void LbCertificadosDblClick();
    void BtnRemoverClick();

private:
    QString selecionado_;
};

}  // namespace kv::registries
