#pragma once

#include "ui/forms/TKvRegistryForm.h"

class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

namespace kv::registries {

// The ISS rates of one service by municipality (ALQISS). The services
// registry sets the service's key and opens it modally. The tool bar follows
// the state alone (no rights); a saved new rate leaves the form inserting the
// next one, a saved edit returns to the edited row.
class TFcaAlqIss : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TFcaAlqIss(QWidget* parent = nullptr);
    ~TFcaAlqIss() override;

    // The service whose rates are kept; reloads them.
    void setServico(int servico);
    int servico() const { return servico_; }

    void LocalizarRegistro(const QVariant& chave) override;

    // The columns of a list of rates: "Cod.Mun.", the name, "Aliquota" (##0.00).
    static void configurarGrade(QTableView& grade);

    db::DataSet* QuAlqISS = nullptr;
    QLineEdit* DBEdMunicipio = nullptr;
    QToolButton* SpMunicipio = nullptr;
    QLabel* LbMunicipio = nullptr;
    QLineEdit* DBEdAliquota = nullptr;

public slots:
    void DBEdMunicipioExit();
    void SpMunicipioClick();

protected:
    void novoRegistro() override;
    bool validar() override;
    void aposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    // The typed municipality's checks; false after the message.
    bool municipioAceito();
    void habilitarMunicipio();

    int servico_ = 0;
    QVariant linhaEditada_;
};

}  // namespace kv::registries
