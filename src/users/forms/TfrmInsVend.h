#pragma once

#include "users/forms/ScopePicker.h"

namespace kv::users {

// "Selecione o Vendedor": adds sellers to the user's seller scope.
class TfrmInsVend : public ScopePicker {
    Q_OBJECT
public:
    explicit TfrmInsVend(UserScopes& scopes, QWidget* parent = nullptr);

public slots:
    void EdCodigoExit() override;
    void BtnGravarClick() override;
    void BtnAdicionarTodosClick() override;
    void SbPesquisaClick() override;

private:
    // Loads the seller by key; false when there is none.
    bool carregar(int veRegistro);
    void aceitar(int veRegistro);

    int veRegistro_ = 0;
    QString nome_;
    QVariant veCodigo_;
};

}  // namespace kv::users
