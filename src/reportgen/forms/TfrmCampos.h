#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <functional>
#include <memory>

class QLineEdit;

namespace kv::ui {
class TKvDBGrid;
}

namespace kv::reportgen {

class ItensDoCadastro;

// "Campos": the data dictionary, the tables the stored reports may read and
// their fields with widths, decimals and whether they are totalled.
class TfrmCampos : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCampos(QWidget* parent = nullptr);
    ~TfrmCampos() override;

    void LocalizarRegistro(const QVariant& chave) override;

    db::DataSet* QuTabelas = nullptr;
    db::DataSet* QuCampos = nullptr;
    QLineEdit* DBEdArquivo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    QLineEdit* DBEdScript = nullptr;
    QLineEdit* DBEdVersao = nullptr;
    QLineEdit* DBEdSistema = nullptr;
    ui::TKvDBGrid* DBGrCampos = nullptr;

    // The table search: the chosen T_REGISTRO, 0 when none.
    std::function<int()> pesquisaTabela;

protected:
    // Refuses, naming it, a table the generator never reads.
    bool validar() override;
    void antesDoPost(db::Transaction& t) override;
    void aposGravar(bool novo) override;
    QVariant pesquisar() override;

private:
    std::unique_ptr<ItensDoCadastro> itens_;
};

}  // namespace kv::reportgen
