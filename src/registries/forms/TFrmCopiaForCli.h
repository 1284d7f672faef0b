#pragma once

#include "registries/forms/CompanyCopyWindow.h"

namespace kv::registries {

// The copy of clients or suppliers between companies.
class TFrmCopiaForCli : public CompanyCopyWindow {
    Q_OBJECT
public:
    explicit TFrmCopiaForCli(QWidget* parent = nullptr);

protected:
    copia::Resultado copiar(bool primeiro, const QString& origem, const QString& destino,
                            const copia::ValidadorEmpresa& validar) override;
};

}  // namespace kv::registries
