#include "invoicing/DadosImportacao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/StoredProcedure.h"
#include "db/TableUpdates.h"

namespace kv::invoicing {

namespace {

int novaChave(const char* procedimento)
{
    db::StoredProcedure sp(QString::fromLatin1(procedimento));
    return sp.execute().value(QStringLiteral("REGISTRO")).toInt();
}

void auditada(ui::TKvQuery& q, const char* tabela, const char* chave)
{
    q.Log = true;
    q.PrimaryKeys = {QString::fromLatin1(chave)};
    q.setCachedUpdates(true);
    db::useTableUpdates(q, QString::fromLatin1(tabela), {QString::fromLatin1(chave)});
}

}  // namespace

DadosImportacao::DadosImportacao(QObject* parent) : QObject(parent)
{
    quImportacao.setSql(QStringLiteral("Select * From ProcessoImportacao\nwhere cecodemp = :data1 and ip_registro = :data2"));
    auditada(quImportacao, "PROCESSOIMPORTACAO", "IP_REGISTRO");
    quImportacao.afterInsert = [](db::DataSet& ds) {
        ds.setValue(QStringLiteral("IP_REGISTRO"), novaChave("SP_GENERATOR_IMPORTACAO"));
    };

    quAdicao.setSql(QStringLiteral("Select * From ProcessoImportacao_Adicoes\nwhere ip_registro = :data1"));
    auditada(quAdicao, "PROCESSOIMPORTACAO_ADICOES", "IA_REGISTRO");
    quAdicao.afterInsert = [this](db::DataSet& ds) {
        ds.setValue(QStringLiteral("IA_REGISTRO"), novaChave("SP_GENERATOR_IMPORTACAO_AD"));
        ds.setValue(QStringLiteral("IP_REGISTRO"), quImportacao.value(QStringLiteral("IP_REGISTRO")));
        // The new row is listed already.
        ds.setValue(QStringLiteral("IA_NUMERO"), ds.recordCount());
        ds.setValue(QStringLiteral("IA_RTICMSTIPO"), QStringLiteral("1"));
        ds.setValue(QStringLiteral("IA_CALC_ICMS_VALOR"), QStringLiteral("S"));
        ds.setValue(QStringLiteral("IA_CALC_II_VALOR"), QStringLiteral("N"));
    };

    // Addition 0 lists every item of the process, so that the process form
    // keeps the changes of every addition until the save.
    quAdicaoItens.setSql(QStringLiteral("Select * From ProcessoImportacao_Adicoes_it\nwhere ip_registro = :data1 and "
                                        "(ia_registro = :data2 or :data2 = 0)"));
    auditada(quAdicaoItens, "PROCESSOIMPORTACAO_ADICOES_IT", "IT_REGISTRO");
    quAdicaoItens.afterInsert = [this](db::DataSet& ds) {
        ds.setValue(QStringLiteral("IT_REGISTRO"), novaChave("SP_GENERATOR_IMPORTACAO_AD_IT"));
        ds.setValue(QStringLiteral("IP_REGISTRO"), quImportacao.value(QStringLiteral("IP_REGISTRO")));
        const QVariant ia = quAdicao.value(QStringLiteral("IA_REGISTRO"));
        ds.setValue(QStringLiteral("IA_REGISTRO"), ia);
        // The new row is listed already; the list may hold other additions' items.
        int numero = 0;
        const int coluna = ds.fieldIndex(QStringLiteral("IA_REGISTRO"));
        for (int r = 0; r < ds.recordCount(); ++r)
            if (ds.value(r, coluna).toLongLong() == ia.toLongLong() || r == ds.recNo() - 1)
                ++numero;
        ds.setValue(QStringLiteral("IT_NUMERO"), numero);
    };

    const QString segunda = QString::fromLatin1(db::kSecondConnection);
    cdsConsultaImportacao.setConnectionName(segunda);
    cdsConsultaImportacao.setSql(QStringLiteral(
        "select ' ' as X, I.*,\n"
        "  (select F.fo_razao  from fornecedores F where F.cfcodigo = I.fo_registro) As fo_razao,\n"
        "  (select M.ie_descricao from indiceseconomicos M where M.ie_registro = I.ip_moeda) As ie_descricao,\n"
        "  (select O.oe_descricao from opentrada O where O.oe_registro = I.od_registro) As oe_descricao\n"
        "from processoimportacao I\n"
        "where 1=1"));
    cdsConsultaImportacao_Ad.setConnectionName(segunda);
    cdsConsultaImportacao_Ad.setSql(
        QStringLiteral("select ' ' as X, A.*  from processoimportacao_adicoes A \nwhere A.ip_registro = :data1"));
    cdsConsultaImportacao_Ad_It.setConnectionName(segunda);
    cdsConsultaImportacao_Ad_It.setSql(QStringLiteral(
        "select I.*, O.oe_descricao, N.no_codigo as CFOP, N.no_descricao\n"
        "from processoimportacao_adicoes_it I\n"
        "left join opentrada O on O.oe_registro = I.op_registro\n"
        "left join naturezaope N on N.no_registro = I.no_registro\n"
        "where I.ip_registro = :data1 and I.ia_registro = :data2\n"
        "order by I.it_numero"));
}

}  // namespace kv::invoicing
