#pragma once

#include "registries/forms/CompanyCopyWindow.h"

namespace kv::registries {

// The copy of expense or revenue codes between companies.
class TFrmCopiaDespRec : public CompanyCopyWindow {
    Q_OBJECT
public:
    explicit TFrmCopiaDespRec(QWidget* parent = nullptr);

protected:
    copia::Resultado copiar(bool primeiro, const QString& origem, const QString& destino,
                            const copia::ValidadorEmpresa& validar) override;
};

}  // namespace kv::registries
