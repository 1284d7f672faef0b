#include "common/LocalAccountingTables.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/ParadoxAliases.h"
#include "platform/MessageService.h"

#include <QDir>

namespace kv {

LocalAccountingTables& LocalAccountingTables::instance()
{
    static LocalAccountingTables tables;
    return tables;
}

LocalAccountingTables::LocalAccountingTables()
{
    planoContas_.setTableName("PCa");
    planoEdicao_.setTableName("PCa");
    centroCusto_.setTableName("CCa");
    ida_.setTableName("Ida");
}

QString LocalAccountingTables::folder() const
{
    if (!folder_.isEmpty())
        return folder_;
    const QString alias = PastaAlias("BASEFCONTABIL");
    if (!alias.isEmpty())
        return alias;
    return QDir(configuracaoGlobal().dados).filePath("CONTABIL");
}

void LocalAccountingTables::setFolder(const QString& folder)
{
    folder_ = folder;
}

void LocalAccountingTables::point(paradox::ParadoxTable& table, const QString& name)
{
    if (!table.active()) {
        table.setDatabaseName(folder());
        table.setTableName(name);
    }
}

bool LocalAccountingTables::AbrirArquivoPlanoContas(int modo)
{
    if (modo == 1) {
        try {
            if (usosPlano_ == 0) {
                point(planoContas_, "PCa");
                point(planoEdicao_, "PCa");
                planoContas_.open();
                planoEdicao_.open();
            }
            ++usosPlano_;
            return true;
        } catch (const paradox::ParadoxError&) {
            planoContas_.close();
            planoEdicao_.close();
            MessageService::error(PegarNomeModulo(), "Problemas na abertura do arquivo de Plano de Contas.");
            return false;
        }
    }
    if (modo == 2 && usosPlano_ > 0 && --usosPlano_ == 0) {
        planoContas_.close();
        planoEdicao_.close();
    }
    return true;
}

bool LocalAccountingTables::AbrirArquivoCentroCusto(int modo)
{
    if (modo == 2) {
        centroCusto_.close();
        return true;
    }
    try {
        point(centroCusto_, "CCa");
        centroCusto_.open();
        return true;
    } catch (const paradox::ParadoxError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
        return false;
    }
}

bool LocalAccountingTables::LocalizarConta(const QString& conta)
{
    return planoContas_.active() && planoContas_.locate({"Pl_Cta"}, {conta}, true);
}

bool LocalAccountingTables::LocalizarCentroCusto(const QString& centro)
{
    return centroCusto_.active() && centroCusto_.locate({"Cc_Cus"}, {centro}, true);
}

}  // namespace kv
