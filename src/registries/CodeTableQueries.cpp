/*
 * Builds the main queries of the code-table registries. Each builder hands criarConsultaCadastro a
 * select, the table, a list of columns and the key column, then nomeada gives the result its
 * object name. The selects come in three shapes: by company and key, by key alone, or the whole
 * table in a fixed order. No builder sets a parameter or opens its query, so that is left to the
 * caller, who must know which shape it holds.
 */
#include "registries/CodeTableQueries.h"

#include "db/DataSet.h"
#include "registries/IcmsRules.h"
#include "registries/NatureRules.h"
#include "registries/RegistryQueries.h"

namespace kv::registries {

namespace {

// Lets the builders write their column lists as plain literals; the order given is kept.
QStringList nomes(std::initializer_list<const char*> lista)
{
    QStringList n;
    for (const char* c : lista)
        n << QString::fromLatin1(c);
    return n;
}

db::DataSet* nomeada(db::DataSet* q, const char* nome)
{
    // Returns the same pointer it was given, so a builder can name and return its query in one
    // expression; ownership does not change here.
    q->setObjectName(QString::fromLatin1(nome));
    return q;
}

}  // namespace

db::DataSet* criarQuReceitas(QObject* parent)
{
    // Takes two parameters, :Data1 the company and :Data2 the key. RE_REGISTRO is named as the key
    // column but is not in the column list, unlike the key of some other tables here.
    return nomeada(
        criarConsultaCadastro(
            parent,
            QStringLiteral("select *\nfrom Receitas\nwhere cecodemp = :Data1 and re_registro = :Data2"),
            QStringLiteral("RECEITAS"),
            nomes({"CECODEMP", "RE_COD1", "RE_COD2", "RE_DESC1", "RE_DESC2", "RE_CTDEB", "RE_CTCRE",
                   "RE_CONTACOMPLETA", "RE_CONTACOMPLETACRED", "RE_REDUTOR", "RE_JUROS", "RE_MULTA",
                   "RE_DESCONTO", "RE_LIBERACONTABILIDADE", "RE_LIB_PELOVLRLIQUIDO", "RE_RECVINCULADA",
                   "RE_PERCVINCULADA", "RE_REDVINCULADA"}),
            QStringLiteral("RE_REGISTRO")),
        "QuReceitas");
}

db::DataSet* criarQuDepartamentos(QObject* parent)
{
    // Also by company and key, but here the key DE_REGISTRO is in the column list as well.
    // CECODEMP, which the filter uses, and CECODEMP_CC are separate columns.
    return nomeada(
        criarConsultaCadastro(
            parent,
            QStringLiteral("select * from Departamentos\nwhere cecodemp = :Data1 and De_Registro = :Data2"),
            QStringLiteral("DEPARTAMENTOS"),
            nomes({"DE_REGISTRO", "CECODEMP", "DE_CODIGO", "DE_DESCRICAO", "CODCENTROCUSTO",
                   "DE_COLABORADORES", "CECODEMP_CC"}),
            QStringLiteral("DE_REGISTRO")),
        "QuDepartamentos");
}

db::DataSet* criarQuImpostos(QObject* parent)
{
    // :Data1 is the key here, not the company as in the two queries above, and there is no :Data2.
    return nomeada(criarConsultaCadastro(
                       parent, QStringLiteral("select * from imposto_cpagar\nwhere ip_registro = :Data1"),
                       QStringLiteral("IMPOSTO_CPAGAR"),
                       nomes({"DS_REGISTRO", "DS_NOVA_DESPESA", "IP_COD_RECOLHIMENTO", "IP_PERCENTUAL",
                              "VAL_RECOLHIMENTO_GUIA", "VAL_LIMITE_BASE_CALC", "FLG_CALC_TIPO_OPER",
                              "FLG_TIPO_GUIAS", "CFCODIGO"}),
                       QStringLiteral("IP_REGISTRO")),
                   "QuImpostos");
}

db::DataSet* criarQuFatorICMS(QObject* parent)
{
    // By key alone, as for the withheld taxes; the list holds just the rate and its factor.
    return nomeada(
        criarConsultaCadastro(parent, QStringLiteral("Select * from FatorICMS\nwhere fi_registro = :Data1"),
                              QStringLiteral("FATORICMS"), nomes({"FI_ALQ", "FI_FATOR"}),
                              QStringLiteral("FI_REGISTRO")),
        "QuFatorICMS");
}

db::DataSet* criarQuIcmsTrib(QObject* parent)
{
    // No parameters: the query reads the whole table, ordered by RTC_CODIGO and not by its key.
    return nomeada(criarConsultaCadastro(parent,
                                         QStringLiteral("Select *\nFrom ICMSTRIB\nOrder By RTC_CODIGO"),
                                         QStringLiteral("ICMSTRIB"),
                                         nomes({"RTC_REGISTRO", "RTC_CODIGO", "RTC_ORIGINAL", "RTC_DESCRICAO",
                                                "RTC_TIPO", "SUBSTITUICAO"}),
                                         QStringLiteral("RTC_REGISTRO")),
                   "QuIcmsTrib");
}

db::DataSet* criarQuAliquotas(QObject* parent)
{
    // After the two fixed columns comes one origin column for each state of IcmsRules::estados(),
    // so a state added there also needs its column in ALQICMS.
    QStringList colunas{QStringLiteral("AL_REGISTRO"), QStringLiteral("AL_DESTINO")};
    for (const QString& uf : IcmsRules::estados())
        colunas << IcmsRules::colunaOrigem(uf);
    return nomeada(criarConsultaCadastro(parent,
                                         QStringLiteral("Select *\nFrom ALQICMS\nOrder By AL_DESTINO"),
                                         QStringLiteral("ALQICMS"), colunas, QStringLiteral("AL_REGISTRO")),
                   "QuAliquotas");
}

db::DataSet* criarQuPlanilhaSimples(QObject* parent)
{
    // The object name is "cdsPlanilha", unlike the "Qu" names of the other queries, so a search by
    // object name must use exactly that. The rows come in key order.
    return nomeada(criarConsultaCadastro(
                       parent,
                       QStringLiteral("SELECT * FROM PLANILHA_SIMPLES_ICMS\nORDER BY PSI_REGISTRO ASC"),
                       QStringLiteral("PLANILHA_SIMPLES_ICMS"),
                       nomes({"PSI_REGISTRO", "PSI_FAIXA_DE", "PSI_FAIXA_ATE", "PSI_ALIQ_ICMS"}),
                       QStringLiteral("PSI_REGISTRO")),
                   "cdsPlanilha");
}

db::DataSet* criarQuNatureza(QObject* parent)
{
    QStringList colunas =
        nomes({"NO_CODIGO", "NO_DESCRICAO", "RTC_CODIGO", "RTC_TIPO", "RTI_CODIGO", "NO_CONSUMIDOR",
               "NO_FLGE_FATURAMENTO", "NO_DIPI", "NO_FLG_DEVOLUCAO", "EMT_REGISTRO"});
    // Each nature type adds three columns, its prefix followed by CRED, DEB and HIS; two types
    // would make 10 + 6 = 16 columns. NATUREZAOPE must have all three for every type listed in
    // NatureRules.
    for (const NatureRules::Tipo& t : NatureRules::tipos())
        colunas << t.prefixo + QStringLiteral("CRED") << t.prefixo + QStringLiteral("DEB")
                << t.prefixo + QStringLiteral("HIS");
    return nomeada(
        criarConsultaCadastro(parent, QStringLiteral("Select * from NaturezaOpe\nwhere no_registro = :Data1"),
                              QStringLiteral("NATUREZAOPE"), colunas, QStringLiteral("NO_REGISTRO")),
        "QuNatureza");
}

}  // namespace kv::registries
