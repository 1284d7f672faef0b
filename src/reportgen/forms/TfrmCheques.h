#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace kv::ui {
class TKvDBGrid;
}

namespace kv::reportgen {

class ItensDoCadastro;

// "Cheques": the cheque layouts by which the bank prints every cheque. A new
// layout starts with its six items; the user moves and sizes them but adds
// or removes none.
class TfrmCheques : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCheques(QWidget* parent = nullptr);
    ~TfrmCheques() override;

    void LocalizarRegistro(const QVariant& chave) override;
    // The highest layout code plus one; 1 when there is none.
    static int ProximoCodigo();

    // The module running the form: in "KVFOLHA" the tool bar ignores the
    // user's rights.
    void setPrograma(const QString& programa);

    db::DataSet* QuCheque = nullptr;
    db::DataSet* QuChequeField = nullptr;
    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    ui::TKvDBGrid* DBGrItens = nullptr;

    // The layout search: the chosen C_REGISTRO, 0 when none.
    std::function<int()> pesquisaCheque;

protected:
    void novoRegistro() override;
    void antesDoPost(db::Transaction& t) override;
    void aposGravar(bool novo) override;
    QVariant pesquisar() override;

private:
    std::unique_ptr<ItensDoCadastro> itens_;
};

}  // namespace kv::reportgen
