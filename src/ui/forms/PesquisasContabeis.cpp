#include "ui/forms/PesquisasContabeis.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "platform/MessageService.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"
#include "ui/forms/PesquisaArquivoContabil.h"

namespace kv::ui {

namespace {

using Colunas = QList<ColunaPesquisaContabil>;

QString pesquisarArquivo(const QString& arquivo, const QString& sufixo, const Colunas& colunas,
                         const QString& chave, const QString& campo)
{
    try {
        return PesquisaArquivoContabil::Executar(arquivo, sufixo, colunas, chave, campo);
    } catch (const paradox::ParadoxError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
        return {};
    }
}

}  // namespace

QList<ColunaPesquisaContabil> ColunasPesquisaPlanoContas()
{
    return {
        {"Analitica", QString::fromUtf8("Analítica"),
         [](const paradox::ParadoxTable& t) { return t.text("Pl_Gp1").trimmed() + t.text("Pl_Gp2").trimmed(); }},
        {"Pl_Gra", "Grau", {}},
        {"Pl_Gp1", "Grupo", {}},
        {"Pl_Cta", "Reduzido", {}},
        {"Pl_Dig", QString::fromUtf8("Dígito"), {}},
        {"Pl_Des", QString::fromUtf8("Descrição"), {}},
        {"Pl_Fin", "DRE", {}},
        {"Pl_DRe", "Apelido", {}},
    };
}

QList<ColunaPesquisaContabil> ColunasPesquisaCentroCusto()
{
    return {
        {"Cc_Grp", "Grupo", {}},
        {"Cc_Gra", "Grau", {}},
        {"Cc_Cus", "Reduzido", {}},
        {"Cc_Des", QString::fromUtf8("Descrição"), {}},
        {"Custo", "Custo",
         [](const paradox::ParadoxTable& t) {
             const QString g = t.text("Cc_Grp");
             return g.mid(0, 3) + '.' + g.mid(3, 3) + '.' + g.mid(6, 3);
         }},
    };
}

QList<ColunaPesquisaContabil> ColunasPesquisaEmpresa()
{
    static const char* const campos[][2] = {
        {"CEcodemp", "Código"},         {"CEnfa", "Nome Fantasia"},
        {"CEnom", "Nome"},              {"CEend", "Endereço"},
        {"CEnumero", "Número"},         {"CEcompl", "Complemento"},
        {"CEbai", "Bairro"},            {"CEcep", "C.E.P."},
        {"CEmun", "Munícipio"},         {"CEdist", "Distrito"},
        {"CEsdist", "Sub-distrito"},    {"CEest", "Estado"},
        {"CEtel1", "Telefone 1"},       {"CEtel2", "Telefone 2"},
        {"CEfax", "Fax"},               {"CEemail", "E-mail"},
        {"CEcontato", "Contato"},       {"CESt", "Status"},
        {"CEcnpj", "C.N.P.J. / C.P.F."}, {"CEinscest", "Insc.Estadual"},
        {"CEccm", "C.C.M"},             {"CEnjc", "N.J.C."},
        {"CEdtreg", "Data de Registro"}, {"CEcodae", "Cód.Atividade"},
        {"CEresponsavel", "Responsável"}, {"CErgresp", "R.G."},
        {"CEcpfresp", "C.P.F."},        {"CEcodempCentral", "Empresa Centralizadora"},
    };
    QList<ColunaPesquisaContabil> out;
    for (const auto& c : campos)
        out.append({QString::fromLatin1(c[0]), QString::fromUtf8(c[1]), {}});
    return out;
}

QString PesquisarEmpresaContabil(const QString& campo)
{
    const QString arquivo = paradox::resolveFile(configuracaoGlobal().dados, QStringLiteral("EMPRESA.db"));
    return pesquisarArquivo(arquivo, QStringLiteral("Empresas"), ColunasPesquisaEmpresa(),
                            QStringLiteral("CEcodemp"), campo);
}

QString PesquisarPlanoContas(const QString& campo)
{
    // The chart is opened once so that a missing or older file is made right.
    LocalAccountingTables& contabil = LocalAccountingTables::instance();
    if (!contabil.AbrirArquivoPlanoContas(1))
        return {};
    const QString arquivo = contabil.TaPlano()->filePath();
    contabil.AbrirArquivoPlanoContas(2);
    return pesquisarArquivo(arquivo, QStringLiteral("Plano de Contas"), ColunasPesquisaPlanoContas(),
                            QStringLiteral("Pl_Cta"), campo);
}

QString PesquisarCentroCustoContabil(const QString& campo)
{
    LocalAccountingTables& contabil = LocalAccountingTables::instance();
    if (!contabil.AbrirArquivoCentroCusto(1))
        return {};
    const QString arquivo = contabil.TaCusto()->filePath();
    contabil.AbrirArquivoCentroCusto(2);
    return pesquisarArquivo(arquivo, QStringLiteral("Centro de Custo"), ColunasPesquisaCentroCusto(),
                            QStringLiteral("Cc_Cus"), campo);
}

}  // namespace kv::ui
