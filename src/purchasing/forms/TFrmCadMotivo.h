#pragma once

#include "ui/forms/TKvRegistryForm.h"

class QLineEdit;

namespace kv::purchasing {

// "Motivo de Requisição": the reasons a material requisition names
// (MOTIVO_REQUISICAO), shared by every company. The code is proposed as the
// highest plus one; the key is the database's.
class TFrmCadMotivo : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TFrmCadMotivo(QWidget* parent = nullptr);

    db::DataSet* QuMotivo = nullptr;
    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDescReduzida = nullptr;
    QLineEdit* DBEdDescricao = nullptr;

protected:
    QVariant proporChave() override;
    bool validar() override;
    bool podeExcluir() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant chaveAposGravar(bool novo) override;
    void mostrarFalhaGravar(bool inclusao, const QString& erro) override;
    void mostrarFalhaExcluir(const QString& erro) override;

private:
    QVariant chaveGravada_;
};

}  // namespace kv::purchasing
