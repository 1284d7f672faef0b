#include "ui/forms/PesquisasContabeis.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "platform/MessageService.h"
#include "platform/ParadoxTable.h"
#include "ui/forms/TFGPpesq1.h"

namespace kv::ui {

QString PesquisarEmpresaContabil(const QString& campo)
{
    paradox::ParadoxTable empresas(configuracaoGlobal().dados, QStringLiteral("EMPRESA"));
    try {
        empresas.open();
    } catch (const paradox::ParadoxError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
        return {};
    }
    const QString chosen = TFGPpesq1::Pesquisar(empresas, campo, QStringLiteral("Empresas"), QString(), false,
                                                QString(), QString());
    empresas.close();
    return chosen;
}

QString PesquisarPlanoContas(const QString& campo)
{
    LocalAccountingTables& contabil = LocalAccountingTables::instance();
    if (!contabil.AbrirArquivoPlanoContas(1))
        return {};
    QString chosen;
    try {
        chosen = TFGPpesq1::Pesquisar(*contabil.planoContas(), campo, QStringLiteral("Plano de Contas"),
                                      QString(), false, QString(), QString());
    } catch (const paradox::ParadoxError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
    }
    contabil.AbrirArquivoPlanoContas(2);
    return chosen;
}

QString PesquisarCentroCustoContabil(const QString& campo)
{
    LocalAccountingTables& contabil = LocalAccountingTables::instance();
    if (!contabil.AbrirArquivoCentroCusto(1))
        return {};
    QString chosen;
    try {
        chosen = TFGPpesq1::Pesquisar(*contabil.centroCusto(), campo, QStringLiteral("Centro de Custo"),
                                      QString(), false, QString(), QString());
    } catch (const paradox::ParadoxError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
    }
    contabil.AbrirArquivoCentroCusto(2);
    return chosen;
}

}  // namespace kv::ui
