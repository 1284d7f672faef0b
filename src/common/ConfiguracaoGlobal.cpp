/*
 * Moves the workstation settings between the registry and one process-wide object, and names the
 * running module. Tables pair each text value's registry name with a member of that object; the
 * reader and the writer walk the same tables, so a value added to one is both loaded and saved.
 * Numbers, booleans and names that depend on the running program are handled by hand between the
 * table passes. Loading has to come before saving, because saving writes whatever the object holds
 * at that moment.
 */
#include "common/ConfiguracaoGlobal.h"

#include "platform/AppPaths.h"
#include "platform/ApplicationTitle.h"
#include "platform/Registry.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <optional>

namespace kv {

namespace {

using Texto = QString ConfiguracaoGlobal::*;

// A text setting read as it is, or, with `padrao`, written with that text when missing.
struct ValorTexto {
    // Part of the stored format: changing a name here makes the program look for a different value
    // and leaves the old one unread.
    const char16_t* nome;
    Texto membro;
    // Null and an empty text differ: null means no default, while u"" is a default, so a missing
    // SMTP value is created empty.
    const char16_t* padrao = nullptr;
};

using C = ConfiguracaoGlobal;

// The company code and the division belong to the same key but are missing here, because the
// code's name depends on the program and the division is not read back.
const ValorTexto kEmpresa[] = {
    {u"Nome", &C::nome},
    {u"Nome da Empresa", &C::nomeDaEmpresa},
    {u"Endereco", &C::endereco},
    {u"Numero", &C::numero},
    {u"Complemento", &C::complemento},
    {u"Municipio", &C::municipio},
    {u"UF", &C::uf},
    {u"E-Mail", &C::email},
    {u"CNPJ", &C::cnpj},
    {u"Insc. Estadual", &C::inscEstadual},
    {u"Insc.Municipal", &C::inscMunicipal},
    {u"CCM", &C::ccm},
    {u"Nome Titular", &C::nomeTitular},
    {u"Nome RG Titular", &C::nomeRgTitular},
    {u"Nome CPF Titular", &C::nomeCpfTitular},
    {u"Arq. Fornecedor Unico", &C::arqFornecedorUnico},
    {u"No. Junta", &C::noJunta},
    {u"Data Junta", &C::dataJunta},
    {u"Contabilidade da Korvane", &C::contabilidadeDaKorvane},
};

// Used for loading alone. GravarConfiguracoes writes these two by hand, since an empty data folder
// must not replace the stored one.
const ValorTexto kAcessoPastas[] = {
    {u"Dados", &C::dados},
    {u"Backup", &C::backup},
};

const ValorTexto kAcessoEstacao[] = {
    {u"Estacao", &C::estacao}, {u"Integracao", &C::integracao}, {u"SMTP", &C::smtp, u""},
    {u"POP", &C::pop, u""},    {u"PORTA", &C::porta, u""},
};

const ValorTexto kAcessoServidor[] = {
    {u"Servidor", &C::servidor},
    {u"Path Servidor", &C::pathServidor},
};

const ValorTexto kConfiguracoes[] = {
    {u"AbortOnError", &C::abortOnError, u"True"},
};

// None of these has a default, so loading creates the key but not the values; they first appear
// when the settings are saved.
const ValorTexto kFiscal[] = {
    {u"Nome Fiscal", &C::nomeFiscal},
    {u"CRC Fiscal", &C::crcFiscal},
    {u"CPF Fiscal", &C::cpfFiscal},
    {u"RG Fiscal", &C::rgFiscal},
    {u"Simples Paulista", &C::simplesPaulista},
    {u"Simples Federal", &C::simplesFederal},
    {u"Comercio/Industria", &C::comercioIndustria},
    {u"Maquina Registradora", &C::maquinaRegistradora},
    {u"Cadastra Cliente", &C::cadastraCliente},
    {u"Natureza de Operacao", &C::naturezaDeOperacao},
    {u"Natureza de Operacao Multipla", &C::naturezaDeOperacaoMultipla},
    {u"Tipo de IPI", &C::tipoDeIpi},
    {u"Regime de Apuracao", &C::regimeDeApuracao},
    {u"DIPI Automatica", &C::dipiAutomatica},
    {u"Integra Fiscal Com Contabilidade", &C::integraFiscalComContabilidade},
    {u"Impostos", &C::impostos},
    {u"IntegraCPagar", &C::integraCPagar},
    {u"IntegraFaturamento", &C::integraFaturamento},
    {u"IntegraCReceber", &C::integraCReceber},
};

// Accented names must keep their exact spelling, as they are looked up as written.
const ValorTexto kContabilEmpresa[] = {
    {u"Codigo Plano de Contas", &C::codigoPlanoDeContas},
    {u"Codigo Historico", &C::codigoHistorico},
    {u"Centro de Custo", &C::centroDeCusto},
    {u"Relatorio em Ingles", &C::relatorioEmIngles},
    {u"Lalur", &C::lalur},
    {u"Documento Automatico", &C::documentoAutomatico},
    {u"Plano de Contas por Exercicio", &C::planoDeContasPorExercicio},
    {u"Conta Transitoria", &C::contaTransitoria},
    {u"Conta de LPA", &C::contaDeLpa},
    {u"Nome Contabil", &C::nomeContabil},
    {u"CRC Contabil", &C::crcContabil},
    {u"CPF Contabil", &C::cpfContabil},
    {u"RG Contabil", &C::rgContabil},
    {u"Bairro", &C::bairro},
    {u"Cidade", &C::cidade},
    {u"CEP", &C::cep},
    {u"Lancamento Ctb Dia", &C::lancamentoCtbDia, u"True"},
    {u"Lancamento Ctb Historico", &C::lancamentoCtbHistorico, u"True"},
    {u"Lancamento Ctb Descricao1", &C::lancamentoCtbDescricao1, u"True"},
    {u"Lancamento Ctb Descricao2", &C::lancamentoCtbDescricao2},
    {u"Lancamento Ctb Descricao3", &C::lancamentoCtbDescricao3},
    {u"Lancamento Ctb Descricao4", &C::lancamentoCtbDescricao4},
    {u"Lancamento Ctb Descricao5", &C::lancamentoCtbDescricao5},
    {u"Lancamento Ctb Conta Deb", &C::lancamentoCtbContaDeb},
    {u"Lancamento Ctb Conta Cre", &C::lancamentoCtbContaCre},
    {u"Lancamento Ctb Digito", &C::lancamentoCtbDigito},
    {u"Lancamento Ctb Valor", &C::lancamentoCtbValor},
    {u"Lancamento Ctb Custo Deb", &C::lancamentoCtbCustoDeb},
    {u"Lancamento Ctb Custo Cre", &C::lancamentoCtbCustoCre},
    {u"Empresa com fins lucrativos", &C::empresaComFinsLucrativos},
    {u"Máscara do Plano de Contas do SRF", &C::mascaraPlanoDeContasSrf},
    {u"Máscara do Plano de Contas do BACEN", &C::mascaraPlanoDeContasBacen},
    {u"Máscara do Centro de Custo", &C::mascaraCentroDeCusto},
    {u"Orçamento", &C::orcamento, u"False"},
};

// Holds just the texts of this key. Its two rates, the month count and the three Inclui flags need
// conversion and are read and written separately.
const ValorTexto kAtivo[] = {
    {u"Integracao Ativo p/ Contabil", &C::integracaoAtivoContabil},
    {u"Recalcula Valores de Aquisicao em Indice nas Atualizacoes", &C::recalculaValoresAquisicaoIndice},
    {u"Calculo pelo complemento no ultimo mes de Depreciacao", &C::calculoComplementoUltimoMesDepreciacao},
    {u"Calcula Depreciacao no mes da Baixa", &C::calculaDepreciacaoMesBaixa},
    {u"Depreciacao integral na Aquisicao ou na Baixa", &C::depreciacaoIntegralAquisicaoBaixa},
    {u"Minimo permanente para Depreciacao de 1/2 mes", &C::minimoPermanenteDepreciacaoMeioMes},
    {u"Depreciacao proporcional na Aquisicao ou na Baixa", &C::depreciacaoProporcionalAquisicaoBaixa},
    {u"Deprecia pela media mes", &C::depreciaMediaMes},
    {u"Deprecia pela media Periodo", &C::depreciaMediaPeriodo},
    {u"Deprecia Integral Transferido", &C::depreciaIntegralTransferido},
};

const ValorTexto kContabilPesquisa[] = {
    {u"Pesquisa Plano Ordenado", &C::pesquisaPlanoOrdenado, u"False"},
};

const ValorTexto kContabilConfiguracoes[] = {
    {u"Verifica Estouro", &C::verificaEstouro, u"False"},
    {u"Tipo Avi", &C::tipoAvi, u"aviFindComputer"},
    {u"Arquivo Avi", &C::arquivoAvi},
    {u"Plano Padrão", &C::planoPadrao},
    {u"Historico Padrão", &C::historicoPadrao},
};

// The suite's workstations write numbers with a decimal comma ("7,60").
constexpr char16_t kSeparadorDecimal = u',';

// Copies the text into a new QString, so the result does not depend on the table entry.
QString nome(const char16_t* text)
{
    return QString::fromUtf16(text);
}

QString nomeExecutavel()
{
    // Upper case makes the prefix tests on the result independent of how the file name is written.
    return QFileInfo(executablePath()).fileName().toUpper();
}

// The payroll module keeps its own working month.
bool ehFolha()
{
    return nomeExecutavel().startsWith(QLatin1String("KVFOLHA"));
}

QString nomeMesAno()
{
    // Loading and saving both take the name from here, so payroll and the other programs can share
    // a workstation without changing each other's month.
    return ehFolha() ? QStringLiteral("MesAnoKvFolha") : QStringLiteral("Mes Ano");
}

// The point-of-sale program keeps its company in "Codigo Estoque". The test is
// on the path as the program names it ("...\ECF.EXE"); where executables have
// no extension, a file name ending in "ECF" (any case) is that program.
bool ehEcf()
{
    // This test is case-sensitive and sees the full path, so any path ending in "ECF.EXE" passes,
    // whatever precedes those letters.
    const QString path = executablePath();
    if (path.endsWith(QLatin1String("ECF.EXE")))
        return true;
    return QFileInfo(path).suffix().isEmpty() && moduleCode().endsWith(QLatin1String("ECF"));
}

QString nomeCodigo()
{
    // Reading and writing must both use this name; otherwise the point-of-sale program would load
    // one company and save another.
    return ehEcf() ? QStringLiteral("Codigo Estoque") : QStringLiteral("Codigo");
}

std::optional<int> paraInteiro(const QString& text)
{
    // Empty text, trailing letters and numbers beyond the range of int all give no value, which
    // leaves the choice of default to the caller. Blanks around the number are accepted, and "048"
    // is read in base ten as 48.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> paraReal(const QString& text)
{
    const QString trimmed = text.trimmed();
    // A point is refused rather than guessed at, since it could be a decimal or a thousands mark.
    // "7,60" becomes "7.60" and gives 7.6, while "7.60" and "1.000,50" give no value.
    if (trimmed.contains(u'.'))
        return std::nullopt;
    QString c = trimmed;
    c.replace(kSeparadorDecimal, u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(c, &ok);
    // The finite check keeps out infinities and not-a-number, which the conversion can accept as
    // text.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QString deReal(double value)
{
    // Fixed at two decimals, so 7.6 becomes "7,60" and further decimals are lost on saving. The
    // result reads back through paraReal because it has a comma and no thousands mark.
    return QString::number(value, 'f', 2).replace(u'.', kSeparadorDecimal);
}

std::optional<bool> paraLogico(const QString& text)
{
    // The words are tried first, in any case, then whole numbers: "TRUE" and "1" give true, "0"
    // gives false. Other texts, such as "S" or an empty one, give no value, so the caller's
    // default applies.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto number = paraInteiro(text))
        return *number != 0;
    return std::nullopt;
}

QString deLogico(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

int mesAtual()
{
    const QDate hoje = QDate::currentDate();
    // March 2024 gives 3 * 10000 + 2024 = 32024. Such numbers do not sort by date: January 2025 is
    // 12025, which is less than 32024.
    return hoje.month() * 10000 + hoje.year();
}

// Reads values of the key last opened with abrir and puts missing defaults into the registry on
// the way. It keeps references to the registry and the settings, so both must outlive it.
class Leitor {
public:
    Leitor(Registry& registry, ConfiguracaoGlobal& config) : reg_(registry), config_(config) {}

    void abrir(const QString& chave)
    {
        // One key is open at a time, so the previous one is closed first. The leading backslash
        // makes the path start at the root instead of below the current key, and true creates a
        // missing key.
        reg_.closeKey();
        reg_.openKey(u'\\' + chave, true);
    }

    // The stored text, or `padrao` written and taken when the value is missing.
    // A value of the other type is taken as absent, but left as it is.
    QString texto(const QString& nome, const char16_t* padrao = nullptr)
    {
        if (padrao && !reg_.valueExists(nome, Registry::ValueType::String)) {
            // The first test failed either because nothing is stored or because the type differs.
            // This second one tells the two apart, so the default is written just when the name is
            // free.
            if (!reg_.valueExists(nome))
                reg_.writeString(nome, QString::fromUtf16(padrao));
            return QString::fromUtf16(padrao);
        }
        return reg_.readString(nome);
    }

    template <std::size_t N> void textos(const ValorTexto (&valores)[N])
    {
        // Each entry's member pointer picks the field to fill. The array is taken by reference so
        // that its length is known at compile time and the loop covers the whole table.
        for (const ValorTexto& valor : valores)
            config_.*valor.membro = texto(nome(valor.nome), valor.padrao);
    }

    bool logico(const QString& nome, bool padrao)
    {
        // Registry booleans are kept as integers, hence the type asked for here. A text "True"
        // under this name is therefore not read, and the default is returned.
        if (!reg_.valueExists(nome, Registry::ValueType::Integer)) {
            if (!reg_.valueExists(nome))
                reg_.writeBool(nome, padrao);
            return padrao;
        }
        return reg_.readBool(nome);
    }

    // The same object LerConfiguracoes uses directly, so a key opened through abrir also serves
    // the registry calls made there.
    Registry& reg_;
    ConfiguracaoGlobal& config_;
};

// The saving counterpart of Leitor: same way of opening keys and same tables, but it takes the
// settings as const and ignores the defaults.
class Gravador {
public:
    Gravador(Registry& registry, const ConfiguracaoGlobal& config) : reg_(registry), config_(config) {}

    void abrir(const QString& chave)
    {
        // Creates the key when missing, so saving also works on a registry that was never loaded
        // from.
        reg_.closeKey();
        reg_.openKey(u'\\' + chave, true);
    }

    template <std::size_t N> void textos(const ValorTexto (&valores)[N])
    {
        // Members are written even when empty, so clearing one in memory clears the stored text.
        for (const ValorTexto& valor : valores)
            reg_.writeString(nome(valor.nome), config_.*valor.membro);
    }

    Registry& reg_;
    const ConfiguracaoGlobal& config_;
};

}  // namespace

ConfiguracaoGlobal& configuracaoGlobal()
{
    // Created on the first call and shared by every caller, so a change made through the reference
    // is seen by the next save.
    static ConfiguracaoGlobal instance;
    return instance;
}

// Fills the shared settings key by key. Each abrir decides which key the following reads apply to,
// so a read moved past the next abrir would look in the wrong place.
void LerConfiguracoes(Registry& registry)
{
    RegistryBatch batch(registry);  // the defaults of a first start, saved once
    ConfiguracaoGlobal& c = configuracaoGlobal();
    Leitor l(registry, c);

    l.abrir(regkey::globalEmpresa);
    c.codigo = l.texto(nomeCodigo());
    // Fixed rather than read, so a division saved earlier has no effect after a restart and is
    // replaced by the current one on the next save.
    c.divisao = QStringLiteral("1");
    l.textos(kEmpresa);

    l.abrir(regkey::globalAcesso);
    // The folder is recorded once. Later starts take the stored folder, even when the program now
    // runs from another place.
    if (!registry.valueExists(QStringLiteral("Aplicacao")))
        registry.writeString(QStringLiteral("Aplicacao"), executableFolder());
    c.aplicacao = registry.readString(QStringLiteral("Aplicacao"));
    l.textos(kAcessoPastas);
    // Saved as "032024", read back as 32024. A missing or unreadable month gives the current one,
    // which is not written here.
    c.mesAno = paraInteiro(registry.readString(nomeMesAno())).value_or(mesAtual());
    l.textos(kAcessoEstacao);
    // Stored as a boolean but held as "S" or "N"; GravarConfiguracoes turns it back.
    c.autenticaEmail =
        l.logico(QStringLiteral("AutenticaEmail"), false) ? QStringLiteral("S") : QStringLiteral("N");
    l.textos(kAcessoServidor);

    l.abrir(regkey::globalConfiguracoes);
    l.textos(kConfiguracoes);

    l.abrir(regkey::fiscalEmpresa);
    l.textos(kFiscal);

    l.abrir(regkey::contabilEmpresa);
    l.textos(kContabilEmpresa);

    l.abrir(regkey::ativoEmpresa);
    l.textos(kAtivo);
    // A stored number that does not convert gives the default rather than
    // keeping the program from starting.
    const QString cofins = registry.readString(QStringLiteral("Deprecia Indice COFINS"));
    // A blank rate is replaced by "7,60", which converts to 7.6; "8,5" gives 8.5, and "7.60" is
    // refused for its point and gives the default. Nothing is written at this stage: unlike the
    // values read through texto, the rates reach the registry on the next save.
    c.depreciaIndiceCofins = paraReal(cofins.trimmed().isEmpty() ? deReal(7.60) : cofins).value_or(7.60);
    const QString pis = registry.readString(QStringLiteral("Deprecia Indice PIS"));
    c.depreciaIndicePis = paraReal(pis.trimmed().isEmpty() ? deReal(1.65) : pis).value_or(1.65);
    // Two defaults work together: u"48" is stored when the value is missing, and value_or covers a
    // stored text that is not a whole number, which stays in the registry as it is.
    c.depreciaMesesAmort = paraInteiro(l.texto(QStringLiteral("Deprecia Meses Amort"), u"48")).value_or(48);
    c.incluiIcms = paraLogico(l.texto(QStringLiteral("Inclui ICMS"), u"False")).value_or(false);
    c.incluiPis = paraLogico(l.texto(QStringLiteral("Inclui PIS"), u"False")).value_or(false);
    c.incluiCofins = paraLogico(l.texto(QStringLiteral("Inclui COFINS"), u"False")).value_or(false);

    l.abrir(regkey::contabilConfiguracoes);
    l.textos(kContabilPesquisa);
    c.livros499Paginas = l.logico(QStringLiteral("Livros 499 Paginas"), true);
    l.textos(kContabilConfiguracoes);
    registry.closeKey();
    // Comes after the last read, because the reads themselves may write defaults that belong to
    // this batch.
    batch.commit();

    // The main and the collection programs keep their data beside themselves
    // unless the workstation names a data folder.
    const QString exe = nomeExecutavel();
    // Set after the commit, so the folder is in memory only at this point. Since it is no longer
    // empty, the next GravarConfiguracoes stores it.
    if ((exe.startsWith(QLatin1String("KVMARLO")) || exe.startsWith(QLatin1String("COBRANCA"))) &&
        c.dados.trimmed().isEmpty())
        c.dados = executableFolder();
}

void LerConfiguracoes()
{
    Registry registry;
    LerConfiguracoes(registry);
}

// Writes the whole object, not just what changed. Called before LerConfiguracoes, it would put
// empty texts over the stored ones.
void GravarConfiguracoes(Registry& registry)
{
    RegistryBatch batch(registry);
    const ConfiguracaoGlobal& c = configuracaoGlobal();
    Gravador g(registry, c);

    g.abrir(regkey::globalEmpresa);
    registry.writeString(nomeCodigo(), c.codigo);
    registry.writeString(QStringLiteral("Divisao"), c.divisao);
    g.textos(kEmpresa);

    g.abrir(regkey::globalConfiguracoes);
    g.textos(kConfiguracoes);

    g.abrir(regkey::globalAcesso);
    // An existing value is kept, so changing aplicacao in memory does not alter it.
    if (!registry.valueExists(QStringLiteral("Aplicacao")))
        registry.writeString(QStringLiteral("Aplicacao"), c.aplicacao);
    // An empty folder is skipped and the stored one survives, unlike backup below, which is
    // written even when empty.
    if (!c.dados.isEmpty())
        registry.writeString(QStringLiteral("Dados"), c.dados);
    registry.writeString(QStringLiteral("Backup"), c.backup);
    // Padded to six digits so that the month has two: 32024 becomes "032024", 122024 stays as it
    // is.
    registry.writeString(nomeMesAno(), QStringLiteral("%1").arg(c.mesAno, 6, 10, QLatin1Char('0')));
    g.textos(kAcessoEstacao);
    // Exactly "S" gives true; "N", an empty text or a lower-case "s" gives false.
    registry.writeBool(QStringLiteral("AutenticaEmail"), c.autenticaEmail == QLatin1String("S"));
    g.textos(kAcessoServidor);

    g.abrir(regkey::fiscalEmpresa);
    g.textos(kFiscal);

    g.abrir(regkey::contabilEmpresa);
    g.textos(kContabilEmpresa);

    g.abrir(regkey::ativoEmpresa);
    g.textos(kAtivo);
    // Must use the comma format of deReal, because paraReal refuses a point on the next load and
    // the default would replace the rate.
    registry.writeString(QStringLiteral("Deprecia Indice COFINS"), deReal(c.depreciaIndiceCofins));
    registry.writeString(QStringLiteral("Deprecia Indice PIS"), deReal(c.depreciaIndicePis));
    registry.writeString(QStringLiteral("Deprecia Meses Amort"), QString::number(c.depreciaMesesAmort));
    // These flags are stored as the texts "True" and "False", not as registry booleans, to match
    // how LerConfiguracoes reads them.
    registry.writeString(QStringLiteral("Inclui ICMS"), deLogico(c.incluiIcms));
    registry.writeString(QStringLiteral("Inclui PIS"), deLogico(c.incluiPis));
    registry.writeString(QStringLiteral("Inclui COFINS"), deLogico(c.incluiCofins));

    g.abrir(regkey::contabilConfiguracoes);
    g.textos(kContabilPesquisa);
    registry.writeBool(QStringLiteral("Livros 499 Paginas"), c.livros499Paginas);
    g.textos(kContabilConfiguracoes);
    registry.closeKey();
    batch.commit();
}

void GravarConfiguracoes()
{
    Registry registry;
    GravarConfiguracoes(registry);
}

// Looks the module code up in a fixed table. The match is exact and case-sensitive, unlike the
// prefix tests made on the executable's name when loading.
QString PegarNomeModulo()
{
    struct Modulo {
        const char* executavel;
        const char16_t* nome;
    };
    static const Modulo modulos[] = {
        {"KVM01", u"Escrita Fiscal"}, {"KVM02", u"Contabilidade"}, {"KVM03", u"Ativo"},
        {"ORDALO", u"Ordalo"},        {"KVFOLHA", u"KvFolha"},     {"DORVEL", u"Inventário"},
        {"KVM07", u"Orçamento"},
    };
    const QString codigo = moduleCode();
    for (const Modulo& modulo : modulos)
        if (codigo == QLatin1String(modulo.executavel))
            return QString::fromUtf16(modulo.nome);
    // KVMARLO, for one, has no entry above and is shown under its application title.
    return applicationTitle();
}

int PegarGrupoModulo()
{
    struct Grupo {
        const char* executavel;
        int grupo;
    };
    static const Grupo grupos[] = {
        {"KVMARLO", 6}, {"KVFOLHA", 6}, {"KVM03", 7},  {"KVM02", 7},
        {"DORVEL", 7},  {"KVM01", 7},   {"ORDALO", 7},
    };
    // Searched separately from the names in PegarNomeModulo, so a new module needs an entry in
    // each table. Without one here it gets -1.
    const QString codigo = moduleCode();
    for (const Grupo& grupo : grupos)
        if (codigo == QLatin1String(grupo.executavel))
            return grupo.grupo;
    return -1;
}

}  // namespace kv
