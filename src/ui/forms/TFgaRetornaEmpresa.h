#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::ui {

// "Selecionar a empresa": asks for a company code and returns the company's
// code, name and CNPJ. Only the companies the logged-in user may work in are
// found.
class TFgaRetornaEmpresa : public QDialog {
    Q_OBJECT
public:
    explicit TFgaRetornaEmpresa(QWidget* parent = nullptr);

    // Shows the dialog modally. True with the company kept in the dialog when
    // one was chosen; false with three empty texts when the user closed it
    // without one.
    static bool Selecionar(QString& codigo, QString& nome, QString& cnpj, QWidget* parent = nullptr);

    // The outcome: 1 chosen, 0 none.
    int Tag = 0;
    // The last company found in the dialog (empty texts before any).
    QString codigo() const { return codigo_; }
    QString nome() const { return nome_; }
    QString cnpj() const { return cnpj_; }

public slots:
    void EdCodigoExit();
    void BtnPesquisaClick();
    void BtnOkClick();
    void BtnFecharClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Pads the typed code and looks it up; false (after telling the user)
    // when no company the user may see has it.
    bool conferirCodigo();

    QLineEdit* EdCodigo = nullptr;
    QLabel* LbEmpresa = nullptr;
    QPushButton* BtnPesquisa = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnFechar = nullptr;
    QString codigo_;
    QString nome_;
    QString cnpj_;
};

}  // namespace kv::ui
