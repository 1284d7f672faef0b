#pragma once

#include "ui/forms/TKvRegistryForm.h"

class QLineEdit;

namespace kv::registries {

// Municipality codes (CODMUN): the IBGE code typed by the user and its name.
// Codes are added and deleted only from the main commercial module; after a
// save the form shows the municipality just saved.
class TFrmCadCodMun : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TFrmCadCodMun(QWidget* parent = nullptr);

    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    db::DataSet* QuCodMun = nullptr;

    // The module in which codes may be added and deleted.
    static inline const QString kModuloCadastro = QStringLiteral("KvMarlo");

protected:
    bool validar() override;
    QVariant chaveAposGravar(bool novo) override;
    QVariant pesquisar() override;

private:
    QVariant codigoGravado_;
};

}  // namespace kv::registries
