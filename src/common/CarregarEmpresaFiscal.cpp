/*
 * Loads a company's registration and parameters from the local Paradox tables into the global
 * configuration, then saves it. Two tables pair each column with the setting it fills, and
 * copiar() and limpar() walk them, so a new setting needs only a new pair. CarregarEmpresaFiscal
 * opens both files, finds the company by its code, copies or clears the settings and stores them
 * with GravarConfiguracoes; the settings are shared by the whole program, so what it writes is
 * seen everywhere at once.
 */
#include "common/CarregarEmpresaFiscal.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/LocalFiscalTables.h"
#include "platform/Registry.h"

#include <QDate>

namespace kv {

namespace {

// The pointer to member names a text setting without an object, which lets one loop fill or clear
// them all.
struct Coluna {
    const char* campo;
    QString ConfiguracaoGlobal::*configuracao;
};

// A column may feed several settings: CEnom, CEccm and CEmun each appear twice, and both targets
// must be kept for the code that reads them.
const Coluna kColunasEmpresa[] = {
    {"CEnom", &ConfiguracaoGlobal::nome},
    {"CEcodemp", &ConfiguracaoGlobal::codigo},
    {"CEest", &ConfiguracaoGlobal::uf},
    {"CEnom", &ConfiguracaoGlobal::nomeDaEmpresa},
    {"CEend", &ConfiguracaoGlobal::endereco},
    {"CEnumero", &ConfiguracaoGlobal::numero},
    {"CEcompl", &ConfiguracaoGlobal::complemento},
    {"CEcnpj", &ConfiguracaoGlobal::cnpj},
    {"CEinscest", &ConfiguracaoGlobal::inscEstadual},
    {"CEccm", &ConfiguracaoGlobal::ccm},
    {"CEmun", &ConfiguracaoGlobal::municipio},
    {"CEccm", &ConfiguracaoGlobal::inscMunicipal},
    {"CEnjc", &ConfiguracaoGlobal::noJunta},
    {"CEdtreg", &ConfiguracaoGlobal::dataJunta},
    {"CEemail", &ConfiguracaoGlobal::email},
    {"CEresponsavel", &ConfiguracaoGlobal::nomeTitular},
    {"CErgresp", &ConfiguracaoGlobal::nomeRgTitular},
    {"CEcpfresp", &ConfiguracaoGlobal::nomeCpfTitular},
    {"CEmun", &ConfiguracaoGlobal::cidade},
    {"CEcep", &ConfiguracaoGlobal::cep},
    {"CEbai", &ConfiguracaoGlobal::bairro},
};

const Coluna kColunasParametros[] = {
    {"PAtasp", &ConfiguracaoGlobal::simplesPaulista},
    {"PAfun", &ConfiguracaoGlobal::arqFornecedorUnico},
    {"PAcomind", &ConfiguracaoGlobal::comercioIndustria},
    {"PAmaqreg", &ConfiguracaoGlobal::maquinaRegistradora},
    {"PAnun", &ConfiguracaoGlobal::naturezaDeOperacao},
    {"PAntm", &ConfiguracaoGlobal::naturezaDeOperacaoMultipla},
    {"PAtap", &ConfiguracaoGlobal::tipoDeIpi},
    {"PAcrcrespfisc", &ConfiguracaoGlobal::crcFiscal},
    {"PArespfiscal", &ConfiguracaoGlobal::nomeFiscal},
    {"PAcpfrespfisc", &ConfiguracaoGlobal::cpfFiscal},
    {"PArgrespfisc", &ConfiguracaoGlobal::rgFiscal},
    {"PAcricms", &ConfiguracaoGlobal::regimeDeApuracao},
    {"PAeipi", &ConfiguracaoGlobal::dipiAutomatica},
    {"PAcli", &ConfiguracaoGlobal::cadastraCliente},
    {"PActplc", &ConfiguracaoGlobal::codigoPlanoDeContas},
    {"PActhic", &ConfiguracaoGlobal::codigoHistorico},
    {"PActcus", &ConfiguracaoGlobal::centroDeCusto},
    {"PActidi", &ConfiguracaoGlobal::relatorioEmIngles},
    {"PActlal", &ConfiguracaoGlobal::lalur},
    {"PActlca", &ConfiguracaoGlobal::documentoAutomatico},
    {"PActpce", &ConfiguracaoGlobal::planoDeContasPorExercicio},
    {"PArespcont", &ConfiguracaoGlobal::nomeContabil},
    {"PAcpfrespcont", &ConfiguracaoGlobal::cpfContabil},
    {"PArgrespcont", &ConfiguracaoGlobal::rgContabil},
    {"PAcrcrespcont", &ConfiguracaoGlobal::crcContabil},
    {"PacFinsLucr", &ConfiguracaoGlobal::empresaComFinsLucrativos},
    {"PAatIntCtb", &ConfiguracaoGlobal::integracaoAtivoContabil},
    {"PAatCtbCtl", &ConfiguracaoGlobal::contabilidadeDaKorvane},
    {"PactOrcamento", &ConfiguracaoGlobal::orcamento},
    {"PaIntegraFolha", &ConfiguracaoGlobal::integracao},
};

// N is deduced from the array, so the loop follows the table's length by itself.
template <size_t N>
void copiar(const Coluna (&colunas)[N], paradox::ParadoxTable& t)
{
    ConfiguracaoGlobal& c = configuracaoGlobal();
    for (const Coluna& col : colunas) {
        // Clearing keeps the previous company's value from surviving when the file has no such
        // column.
        if (!t.hasField(col.campo)) {
            (c.*col.configuracao).clear();
            continue;
        }
        // A flag never set reads as not set.
        const bool flag = t.field(col.campo).type == paradox::FieldType::Logical;
        // A null flag goes through toBool and becomes "False"; passed on as it is, it would end as
        // an empty text. Other types keep null as empty.
        c.*col.configuracao = TextoConfiguracao(flag ? QVariant(t.value(col.campo).toBool()) : t.value(col.campo));
    }
}

template <size_t N>
void limpar(const Coluna (&colunas)[N])
{
    for (const Coluna& col : colunas)
        (configuracaoGlobal().*col.configuracao).clear();
}

}  // namespace

// Null is tested first, since a null value may still carry a type. The typed cases fix the
// spelling: toString alone would give "true" and a year-first date, while 5 March 2024 must read
// "05/03/2024".
QString TextoConfiguracao(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::Bool)
        return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return valor.toString();
}

// The code is taken by value because a blank one is replaced by the code kept in the registry.
// False means either that the company file did not open, with the settings untouched, or that the
// code was not found, with them cleared.
bool CarregarEmpresaFiscal(QString codigo)
{
    if (codigo.trimmed().isEmpty()) {
        Registry registry;
        if (registry.openKey(regkey::globalEmpresa, false))
            codigo = registry.readString(QStringLiteral("Codigo"));
    }
    LocalFiscalTables& base = LocalFiscalTables::instance();
    // Built before the files are opened, so its calls run on every way out: the early return, the
    // normal end and an exception from a read.
    struct Fechar {
        LocalFiscalTables& base;
        ~Fechar()
        {
            base.AbrirArquivoParamt(2);
            base.AbrirArquivoEmpresa(2);
        }
    } fechar{base};
    const bool empresaAberta = base.AbrirArquivoEmpresa(1);
    // A failure here is not fatal: the company's own columns are still loaded, and the parameters
    // are skipped further down.
    const bool parametrosAbertos = base.AbrirArquivoParamt(1);
    if (!empresaAberta)
        return false;  // nothing is known of the company: the settings stay

    paradox::ParadoxTable& empresa = *base.empresaPesquisa();
    const bool achou = empresa.locate({QStringLiteral("CEcodemp")}, {codigo.trimmed()}, true);
    if (achou) {
        copiar(kColunasEmpresa, empresa);
        paradox::ParadoxTable& parametros = *base.paramtPesquisa();
        if (parametrosAbertos && parametros.locate({QStringLiteral("PaCodEmp")}, {codigo.trimmed()}, true))
            copiar(kColunasParametros, parametros);
    } else {
        // An unknown code must not leave the former company's data in force, so both groups are
        // emptied, and the empty settings are saved as well.
        limpar(kColunasEmpresa);
        limpar(kColunasParametros);
    }
    // Runs after both branches, once the settings in memory are final.
    GravarConfiguracoes();
    return achou;
}

}  // namespace kv
