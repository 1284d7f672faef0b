#pragma once

#include "platform/ParadoxTable.h"

#include <QString>

#include <memory>

namespace kv {

// The accounting module's local tables that the other modules read: the
// chart of accounts (`PCa`, one table for look-ups and one for edits over the
// same file), the cost centres and the `Ida` table. The set is created on
// first use, on the accounting folder: the folder configured for the alias
// BASEFCONTABIL, else the data folder (`Dados`) + "CONTABIL".
class LocalAccountingTables {
public:
    static LocalAccountingTables& instance();

    QString folder() const;
    void setFolder(const QString& folder);

    paradox::ParadoxTable* planoContas() { return &planoContas_; }        // look-ups
    paradox::ParadoxTable* planoContasEdicao() { return &planoEdicao_; }  // inserts
    paradox::ParadoxTable* centroCusto() { return &centroCusto_; }
    paradox::ParadoxTable* ida() { return &ida_; }

    // Mode 1 takes one use of the chart (the first opens both tables), mode 2
    // releases one (the last closes them). An open failure shows "Problemas na
    // abertura do arquivo de Plano de Contas." and gives false.
    bool AbrirArquivoPlanoContas(int modo);
    // Mode 1 opens the cost centres, mode 2 closes them.
    bool AbrirArquivoCentroCusto(int modo);

    // The chart's row of a reduced account (`Pl_Cta`, compared without regard
    // to case); false when there is none.
    bool LocalizarConta(const QString& conta);
    // The cost centre `Cc_Cus`; false when there is none.
    bool LocalizarCentroCusto(const QString& centro);

private:
    LocalAccountingTables();
    void point(paradox::ParadoxTable& table, const QString& name);

    QString folder_;
    paradox::ParadoxTable planoContas_;
    paradox::ParadoxTable planoEdicao_;
    paradox::ParadoxTable centroCusto_;
    paradox::ParadoxTable ida_;
    int usosPlano_ = 0;
};

}  // namespace kv
