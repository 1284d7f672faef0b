#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <functional>

class QLineEdit;

namespace kv::sales {

// The variable commission tables: one row per table letter and exact day
// count, browsed over the whole table with the navigation buttons.
class TFRMCadComissaoVariavel : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TFRMCadComissaoVariavel(QWidget* parent = nullptr);
    ~TFRMCadComissaoVariavel() override;

    // Reopens the whole table and stands on the row with that key: 0 keeps
    // the row shown before (the first when none), -1 goes to the last.
    void LocalizarRegistro(const QVariant& chave) override;

    db::DataSet* quTabelaComissao = nullptr;
    QLineEdit* DBEdTabela = nullptr;
    QLineEdit* DBEdDias = nullptr;
    QLineEdit* DBEdPercentual = nullptr;

    // The table search: the chosen row's key, 0 when nothing was chosen.
    std::function<int()> pesquisaTabela;

protected:
    QVariant pesquisar() override;
    void antesDoPost(db::Transaction&) override;
    QVariant chaveAposGravar(bool novo) override;
    void showEvent(QShowEvent* event) override;

private:
    // The navigation buttons at the table's ends.
    void atualizarNavegacao();

    int gravado_ = 0;
};

}  // namespace kv::sales
