#pragma once

#include "users/forms/ScopePicker.h"

namespace kv::users {

// "Selecione a Empresa": adds companies to the user's company scope.
class TfrmInsEmp : public ScopePicker {
    Q_OBJECT
public:
    explicit TfrmInsEmp(UserScopes& scopes, QWidget* parent = nullptr);

public slots:
    void EdCodigoExit() override;
    void BtnGravarClick() override;
    void BtnAdicionarTodosClick() override;
    void SbPesquisaClick() override;

private:
    QString cecodemp_;  // the company loaded, empty when none
};

}  // namespace kv::users
