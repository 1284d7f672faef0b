#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kv::dataexchange {

struct EscolhasMigracao;

// "Integração  da Versão <DOS>": brings the previous version's clients,
// suppliers, codes and titles in once, and opens the transport register
// import. The run's rules are MigracaoVersaoAnterior's; this window asks,
// shows the progress and says how the run ended.
class TFrmVersaoAnterior : public QWidget {
    Q_OBJECT
public:
    explicit TFrmVersaoAnterior(QWidget* parent = nullptr);

    bool executando() const { return executando_; }

public slots:
    void SpeedButton_DiretorioClick();
    void CheckBox_PERClick();
    void SpeedButton_ExecClick();
    void SpeedButton_PararClick() { parar_ = true; }
    void SpeedButton4Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void emExecucao(bool sim);
    // The run after the confirmation; the closing message.
    QString executar(const EscolhasMigracao& e);

    QLineEdit* EdDiretorio = nullptr;
    QPushButton* SpeedButton_Diretorio = nullptr;
    QCheckBox* CheckBox_CLI = nullptr;
    QCheckBox* CheckBox_FOR = nullptr;
    QCheckBox* CheckBox_REC = nullptr;
    QCheckBox* CheckBox_PAG = nullptr;
    QCheckBox* CheckBox_RCB = nullptr;
    QCheckBox* CheckBox_PER = nullptr;
    QLineEdit* MaskEdit_DE = nullptr;
    QLineEdit* MaskEdit_ATE = nullptr;
    QLabel* Label_ATE = nullptr;
    QPushButton* SpeedButton_Exec = nullptr;
    QPushButton* SpeedButton_Sair = nullptr;
    QPushButton* SpeedButton_Parar = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QProgressBar* Gauge = nullptr;
    QLabel* Animate = nullptr;
    QLabel* StatusBar = nullptr;
    bool executando_ = false;
    bool parar_ = false;
};

}  // namespace kv::dataexchange
