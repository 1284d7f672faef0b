#pragma once

#include "users/forms/ScopePicker.h"

class QRadioButton;

namespace kv::users {

// "Selecione o Nível": adds sales-order approval levels to the user's scope,
// with or without the right to approve ("Aprovar?").
class TfrmInsNivel : public ScopePicker {
    Q_OBJECT
public:
    explicit TfrmInsNivel(UserScopes& scopes, QWidget* parent = nullptr);

    QRadioButton* RbSim = nullptr;
    QRadioButton* RbNao = nullptr;

public slots:
    void EdCodigoExit() override;
    void BtnGravarClick() override;
    void BtnAdicionarTodosClick() override;
    void SbPesquisaClick() override;

private:
    bool carregar(int nvRegistro);
    void aceitar();
    QString aprovar() const;

    int nvRegistro_ = 0;
    QVariant nvNivel_;
    QString descricao_;
};

}  // namespace kv::users
