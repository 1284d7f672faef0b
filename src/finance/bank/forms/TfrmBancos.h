#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kv::finance::bank {

// "Cadastro de Bancos": the banks by their number, with the number of the
// last remittance file and the bank's logo (a bitmap or a JPEG).
class TfrmBancos : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmBancos(QWidget* parent = nullptr);
    ~TfrmBancos() override;

    // Shows the bank with that number; an empty code does nothing.
    void LocalizarRegistro(const QVariant& codigo) override;

    db::DataSet* QuBancos = nullptr;
    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    QLineEdit* DBEdNumeroArquivo = nullptr;
    QLabel* ImLogo = nullptr;
    QToolButton* SbLogo = nullptr;

    // The file chosen for the logo (a file dialog by default); empty: none.
    std::function<QString()> escolherLogo;
    // The bank search (the search dialog by default): the chosen number.
    std::function<QString()> pesquisaBanco;

public slots:
    void SbLogoClick();

protected:
    bool validar() override;
    bool chaveLivre() override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
};

}  // namespace kv::finance::bank
