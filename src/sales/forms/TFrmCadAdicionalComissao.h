#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <functional>
#include <utility>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kv::sales {

// "Adicional Comissão": dated bonuses and deductions of a seller. The form
// starts empty and shows one addition at a time, found through the search.
class TFrmCadAdicionalComissao : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TFrmCadAdicionalComissao(QWidget* parent = nullptr);
    ~TFrmCadAdicionalComissao() override;

    void LocalizarRegistro(const QVariant& chave) override;
    // The typed seller code (the edit left with a text): its key into the
    // row and its name beside it; an unknown code is refused.
    bool ValidarVendedor();

    db::DataSet* qu_AdicionalComissao = nullptr;
    QLineEdit* MaVendedor = nullptr;
    QToolButton* spVendedor = nullptr;
    QLabel* stVendedor = nullptr;
    QLineEdit* DBEdData = nullptr;
    QLineEdit* DBEdValor = nullptr;
    QLineEdit* DBEdHistorico = nullptr;

    // The seller search of the current company: code and key, empty when
    // nothing was chosen.
    std::function<std::pair<QString, int>()> pesquisaVendedor;
    // The addition search: the chosen key, 0 when nothing was chosen.
    std::function<int()> pesquisaAdicional;

public slots:
    void spVendedorClick();

protected:
    void novoRegistro() override;
    bool validar() override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    void showEvent(QShowEvent* event) override;

private:
    void limparVendedor();
    void atualizarNavegacao();
};

}  // namespace kv::sales
