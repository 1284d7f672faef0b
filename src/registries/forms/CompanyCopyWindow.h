#pragma once

#include "registries/CompanyCopy.h"
#include "users/Rights.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class CompanyCopyWindow;
}

namespace kv::registries {

class CompanyCodeField;

// The window the two copy tools between companies share: origin and
// destination company edits, a choice of two kinds, "&Copiar" and "&Sair".
// "&Copiar" needs the user's rights to include and to delete on the form's
// menu items (loaded by the form's name); each company must be one the user
// may work in. Enter moves to the next field; closing frees the window.
class CompanyCopyWindow : public QWidget {
    Q_OBJECT
public:
    ~CompanyCopyWindow() override;

    QLineEdit* EdEmpresaOrigem = nullptr;
    QLineEdit* EdEmpresaDestino = nullptr;
    QLabel* LbEmpresaOrigem = nullptr;
    QLabel* LbEmpresaDestino = nullptr;
    QRadioButton* RbTipo1 = nullptr;
    QRadioButton* RbTipo2 = nullptr;
    QPushButton* BtnCopiar = nullptr;
    QPushButton* BtnSair = nullptr;

    // Rights loaded by the form's name; tests may fix them.
    void setDireitos(const users::Rights& direitos);

public slots:
    void BtnCopiarClick();

protected:
    CompanyCopyWindow(const QString& nomeForm, const QString& titulo, const QString& tipo1,
                      const QString& tipo2, QWidget* parent);
    // The copy of the chosen kind (the first radio item when `primeiro`).
    virtual copia::Resultado copiar(bool primeiro, const QString& origem, const QString& destino,
                                    const copia::ValidadorEmpresa& validar) = 0;

    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::CompanyCopyWindow> ui_;
    CompanyCodeField* origem_ = nullptr;
    CompanyCodeField* destino_ = nullptr;
};

}  // namespace kv::registries
