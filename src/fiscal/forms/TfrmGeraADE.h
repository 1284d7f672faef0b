/*
 * Declares a Qt window that holds its widgets as raw pointers, keeps its handlers private and
 * tracks its run in three flags, of which outside code can read executando_ alone.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace kv::fiscal {

// "Receita - IN86/2001": the companies, the period, the folder and the base
// name of the IN86 files of payable titles (records 421 and 491).
class TfrmGeraADE : public QWidget {
    Q_OBJECT
public:
    explicit TfrmGeraADE(QWidget* parent = nullptr);

    bool executando() const { return executando_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void edtEmpresaChange();
    void btnPesquisaClick();
    void btnTodasClick();
    void btnAdicionarClick();
    void btnRemoverClick();
    void chk421Click();
    void habilitarOk();
    void btnOkClick();

    // These pointers stay null until the window's widgets are created, so a handler must not run
    // before the widget it uses exists.
    QLineEdit* edtEmpresa = nullptr;
    QToolButton* btnPesquisa = nullptr;
    QLineEdit* edtRazao = nullptr;
    QPushButton* btnTodas = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnRemover = nullptr;
    QListWidget* lstEmpresas = nullptr;
    QCheckBox* chk421 = nullptr;
    QLineEdit* edtDataInicial = nullptr;
    QLineEdit* edtDataFinal = nullptr;
    QLabel* lblProgresso = nullptr;
    QProgressBar* pbProgresso = nullptr;
    QLineEdit* edtPasta = nullptr;
    QToolButton* btnPasta = nullptr;
    QLineEdit* edtNome = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;
    // Plain bools without atomics or a lock: reading one from a second thread while the window's
    // own thread writes it would be a data race.
    bool cancelar_ = false;
    bool executando_ = false;
    bool fecharAoTerminar_ = false;
};

}  // namespace kv::fiscal
