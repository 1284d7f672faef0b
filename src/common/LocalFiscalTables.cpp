#include "common/LocalFiscalTables.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/FiscalCodeTables.h"
#include "common/FiscalFormTables.h"
#include "common/FiscalGiaTables.h"
#include "common/FiscalMovementTables.h"
#include "common/ParadoxMaintenance.h"

#include <QDir>
#include <QFile>

namespace kv {

using paradox::FieldDef;
using paradox::FieldType;
using paradox::ParadoxTable;

namespace {

const char* const kEstados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// A text field per state: prefix + the state's code (in lower case when asked).
QList<FieldDef> camposPorEstado(const QString& prefixo, bool minusculas, FieldType tipo, int tamanho)
{
    QList<FieldDef> out;
    for (const char* uf : kEstados)
        out.append({prefixo + (minusculas ? QString(uf).toLower() : QString(uf)), tipo, tamanho, false});
    return out;
}

// The states with their codes, in the order they are written, and the five
// states of the Manaus free-trade zone.
struct Estado {
    const char* uf;
    const char* cd;
};
const Estado kCodigosEstados[] = {
    {"AC", "01"}, {"AL", "02"}, {"AP", "03"}, {"AM", "04"}, {"BA", "05"}, {"CE", "06"}, {"DF", "07"},
    {"ES", "08"}, {"GO", "10"}, {"MA", "12"}, {"MT", "13"}, {"MS", "28"}, {"MG", "14"}, {"PA", "15"},
    {"PB", "16"}, {"PR", "17"}, {"PE", "18"}, {"PI", "19"}, {"RJ", "22"}, {"RN", "20"}, {"RS", "21"},
    {"RO", "23"}, {"RR", "24"}, {"SC", "25"}, {"SP", "26"}, {"SE", "27"}, {"TO", "29"}, {"EX", ""}};
const QStringList kZonaFranca{"AC", "AP", "AM", "RO", "RR"};

void semearEstados(ParadoxTable& t)
{
    for (const Estado& e : kCodigosEstados) {
        t.append();
        t.setValue("UF", QString(e.uf));
        if (kZonaFranca.contains(e.uf))
            t.setValue("ZFM", QStringLiteral("S"));
        if (*e.cd)
            t.setValue("CD", QString(e.cd));
        t.post();
    }
}

// The federal Simples brackets: type, bracket, lowest and highest revenue and
// the four rates. Each set's last row carries the previous rates × 1.2.
struct FaixaSimples {
    int tipo;
    const char* enquadramento;
    double minima, maxima, naoContribuinte, contribuinte, naoContribuinteEscola, contribuinteEscola;
};
const FaixaSimples kFaixasSimples[] = {
    {1, "ME", 0.01, 60000.00, 3.0, 3.5, 4.5, 5.25},
    {1, "ME", 60000.01, 90000.00, 4.0, 4.5, 6.0, 6.75},
    {1, "ME", 90000.01, 120000.00, 5.0, 5.5, 7.5, 8.25},
    {1, "EPP", 0.01, 240000.00, 5.4, 5.9, 8.1, 8.85},
    {1, "EPP", 240000.01, 360000.00, 5.8, 6.3, 8.7, 9.45},
    {1, "EPP", 360000.01, 480000.00, 6.2, 6.7, 9.3, 10.05},
    {1, "EPP", 480000.01, 600000.00, 6.6, 7.1, 9.9, 10.65},
    {1, "EPP", 600000.01, 720000.00, 7.0, 7.5, 10.5, 11.25},
    {1, "EPP", 720000.01, 840000.00, 7.4, 7.9, 11.1, 11.85},
    {1, "EPP", 840000.01, 960000.00, 7.8, 8.3, 11.7, 12.45},
    {1, "EPP", 960000.01, 1080000.00, 8.2, 8.7, 12.3, 13.05},
    {1, "EPP", 1080000.01, 1200000.00, 8.6, 9.1, 12.9, 13.65},
    {1, "EPP-E", 1200000.01, 9999999999.99, 10.32, 10.92, 15.48, 16.38},
    {2, "ME", 0.01, 60000.00, 3.0, 3.5, 4.5, 5.25},
    {2, "ME", 60000.01, 90000.00, 4.0, 4.5, 6.0, 6.75},
    {2, "ME", 90000.01, 120000.00, 5.0, 5.5, 7.5, 8.25},
    {2, "ME", 120000.01, 240000.00, 5.4, 5.9, 8.1, 8.85},
    {2, "EPP", 0.01, 240000.00, 5.4, 5.9, 8.1, 8.85},
    {2, "EPP", 240000.01, 360000.00, 5.8, 6.3, 8.7, 9.45},
    {2, "EPP", 360000.01, 480000.00, 6.2, 6.7, 9.3, 10.05},
    {2, "EPP", 480000.01, 600000.00, 6.6, 7.1, 9.9, 10.65},
    {2, "EPP", 600000.01, 720000.00, 7.0, 7.5, 10.5, 11.25},
    {2, "EPP", 720000.01, 840000.00, 7.4, 7.9, 11.1, 11.85},
    {2, "EPP", 840000.01, 960000.00, 7.8, 8.3, 11.7, 12.45},
    {2, "EPP", 960000.01, 1080000.00, 8.2, 8.7, 12.3, 13.05},
    {2, "EPP", 1080000.01, 1200000.00, 8.6, 9.1, 12.9, 13.65},
    {2, "EPP", 1200000.01, 1320000.00, 9.0, 9.5, 13.5, 14.25},
    {2, "EPP", 1320000.01, 1440000.00, 9.4, 9.9, 14.1, 14.85},
    {2, "EPP", 1440000.01, 1560000.00, 9.8, 10.3, 14.7, 15.45},
    {2, "EPP", 1560000.01, 1680000.00, 10.2, 10.7, 15.3, 16.05},
    {2, "EPP", 1680000.01, 1800000.00, 10.6, 11.1, 15.9, 16.65},
    {2, "EPP", 1800000.01, 1920000.00, 11.0, 11.5, 16.5, 17.25},
    {2, "EPP", 1920000.01, 2040000.00, 11.4, 11.9, 17.1, 17.85},
    {2, "EPP", 2040000.01, 2160000.00, 11.8, 12.3, 17.7, 18.45},
    {2, "EPP", 2160000.01, 2280000.00, 12.2, 12.7, 18.3, 19.05},
    {2, "EPP", 2280000.01, 2400000.00, 12.6, 13.1, 18.9, 19.65},
    {2, "EPP-E", 2400000.01, 9999999999.99, 15.12, 15.72, 22.68, 23.58}};
constexpr int kLinhasSimples = int(std::size(kFaixasSimples));

void semearSimples(ParadoxTable& t)
{
    for (const FaixaSimples& f : kFaixasSimples) {
        t.append();
        t.setValue("TStipo", f.tipo);
        t.setValue("TSenquadramento", QString(f.enquadramento));
        t.setValue("TSreceitaminima", f.minima);
        t.setValue("TSreceitamaxima", f.maxima);
        t.setValue("TSnaocontribuinte", f.naoContribuinte);
        t.setValue("TScontribuinte", f.contribuinte);
        t.setValue("TSnaocontribuinteEscola", f.naoContribuinteEscola);
        t.setValue("TScontribuinteEscola", f.contribuinteEscola);
        t.post();
    }
}

std::function<QString()> fixo(const QString& nome)
{
    return [nome] { return nome; };
}

// The company base's small tables: in the data folder, no search twin, a
// failure answered false without a message.
DescritorTabelaFiscal tabelaDaBase(const QString& nome, const QString& descricao, QList<FieldDef> campos,
                                   QStringList indices, ChecagemIndices checagem)
{
    DescritorTabelaFiscal d;
    d.descricao = descricao;
    d.pasta = PastaBase;
    d.nome = fixo(nome);
    d.campos = std::move(campos);
    d.indicesEsperados = int(indices.size());
    d.indices = std::move(indices);
    d.checagem = checagem;
    d.comGemea = false;
    d.falha = FalhaAbertura::Silenciosa;
    return d;
}

}  // namespace

QList<FieldDef> LocalFiscalTables::estruturaEmpresa()
{
    return CamposFiscais(
        "CEcodemp:A4 CEnom:A40 CEnfa:A20 CEend:A35 CEbai:A25 CEcep:A8 CEmun:A20 CEdist:A20 CEsdist:A20 "
        "CEest:A2 CEtel1:A14 CEtel2:A14 CEfax:A14 CEemail:A40 CEcontato:A20 CEst:A1 CEcnpj:A15 "
        "CEinscest:A20 CEccm:A12 CEnjc:A11 CEdtreg:D CEcodae:A7 CEnumero:A6 CEresponsavel:A35 "
        "CErgresp:A12 CEcpfresp:A11 CEcompl:A20 CEcodempCentral:A4 CEFlgFechamento:L "
        "CEFlgApuracaoAnual:L CEFlgReplicar:A1 CECodEmpDest:A4 CECodMun:I");
}

QList<FieldDef> LocalFiscalTables::estruturaParamt()
{
    return CamposFiscais(
        "PAcodemp:A4 PAcomind:A1 PAmaqreg:L PAeipi:L PAcricms:A6 PAcrdarf:A6 PAfforn:L PAfun:L PAnun:L "
        "PAicr:L PAicp:L PAcli:L PAcus:L PAcip:L PAras:A1 PAdcg:D PApam:N PAair:L PAtlb:A1 PAntm:L "
        "PAilc:L PActa:L PAtap:A1 PAcac:A5 PAcaf:A5 PAtasp:A1 PAimpostos:A180 PAprestserv:L "
        "PArespfiscal:A35 PArgrespfisc:A12 PAcpfrespfisc:A11 PAcrcrespfisc:A15 PActcus:L PActlca:L "
        "PActidi:L PActlal:L PActpce:L PActhic:A4 PActplc:A4 PActdfn:L PArespcont:A35 PArgrespcont:A12 "
        "PAcpfrespcont:A11 PAcrcrespcont:A15 PAatIntCtb:L PAatCtbCtl:L PacFinsLucr:L Pacconsolidada:L "
        "PactOrcamento:L PaQualifRespFisc:A25 PaQualifTitEmp:A25 PaQualifRespCont:A25 PactCFGPlano:L "
        "PaImagem:A200 PaIntegraFolha:L PaIntCtbAtv:L PaIntEfiAtv:L PaRazaoCompleta:A80 "
        "PaEnsinoFundamental:L PAcacGP2:A2 PAcafGP2:A2 SFcodigo:A3");
}

QList<FieldDef> LocalFiscalTables::estruturaClientesFornecedores()
{
    return CamposFiscais(
        "CFcodigo:+ CFcad:D CFcnpj:A15 CFins:A20 CFcno:A15 CFrso:A35 CFcid:A40 CFest:A2 CFGrp:A5 "
        "CFCnt:A5 CFprd:L CFpais:A3 CFisb:A20 CFccm:A12 CFedr:A35 CFnum:A5 CFbai:A20 CFcep:A8 "
        "CFtel1:A14 CFtel2:A14 CFfax:A14 CFmail:A40 CFedrc:A35 CFnumc:A5 CFbaic:A20 CFcepc:A8 "
        "CFcidc:A20 CFestc:A2 CFedre:A35 CFnume:A5 CFbaie:A20 CFcepe:A8 CFcide:A20 CFeste:A2 "
        "CFctr:A5 CFcvc:A5 CFcat:A5 CFcpg:A2 CFstatus:A1 CFcfc:A6 CFcompl:A20 CFMunicipio:A7 "
        "CFtelF:A14 CFtelF1:A14 CFfaxF:A14 CFcelF:A14 CFDtaAn:D CFRG:A14 CFCPF:A14 CFTipo:A1 "
        "CFGrpGP2:A2");
}

QStringList LocalFiscalTables::indicesClientesFornecedores()
{
    return {"CFcodigo", "CFcno", "CFcnpj", "CFcfc", "CFCad", "CFDtaAn", "CFCep", "CFcnpj;CFcfc"};
}

LocalFiscalTables::LocalFiscalTables()
{
    {
        DescritorTabelaFiscal d;
        d.descricao = QStringLiteral("Empresas");
        d.pasta = PastaBase;
        d.nome = fixo("EMPRESA");
        d.campos = estruturaEmpresa();
        d.indices = {"CEcodemp", "CEnfa", "CEcnpj"};
        d.indicesEsperados = 3;
        d.sentinelas = {"CErgresp", "CEcodempCentral", "CEFlgFechamento", "CEFlgApuracaoAnual",
                        "CEFlgReplicar", "CECodEmpDest", "CECodMun"};
        d.tamanhos = {{"CErgresp", 12}};
        d.obsoletos = {"CE_POP"};
        d.conversao = ConversaoFiscal::Copia;
        d.copia = fixo("EMPRESAH");
        d.falha = FalhaAbertura::Empresa;
        empresa_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d;
        d.descricao = QStringLiteral("Parametros");
        d.pasta = PastaBase;
        d.nome = fixo("PARAMT");
        d.campos = estruturaParamt();
        d.indices = {"PAcodemp"};
        d.nomeIndicePrimario = QStringLiteral("PARAMTb");
        d.indicesEsperados = 1;
        d.sentinelas = {"PaQualifRespFisc", "PaQualifTitEmp", "PaQualifRespCont"};
        d.tamanhos = {{"PaQualifRespFisc", 25}, {"PaQualifTitEmp", 25}, {"PaQualifRespCont", 25}};
        d.conversao = ConversaoFiscal::Copia;
        d.copia = fixo("ParamtH");
        d.manterCopia = true;
        d.falha = FalhaAbertura::Empresa;
        paramt_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d = tabelaDaBase("UF", "UF", CamposFiscais("UF:A2 ZFM:A1 CD:A2"), {"UF"},
                                               ChecagemIndices::ArquivoPrimario);
        d.nomeIndicePrimario = QStringLiteral("UF");
        d.sementes = semearEstados;
        uf_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        QList<FieldDef> campos = CamposFiscais("ALQestorigem:A2");
        campos += camposPorEstado("ALQ", true, FieldType::Number, 0);
        aliquotaIcms_ = std::make_unique<TabelaFiscal>(tabelaDaBase(
            "ALIQICMS", "Aliquota", campos, {"ALQestorigem"}, ChecagemIndices::ArquivoPrimario));
    }
    {
        QList<FieldDef> campos = CamposFiscais("IEcodemp:A4");
        campos += camposPorEstado("IE", false, FieldType::Alpha, 20);
        DescritorTabelaFiscal d = tabelaDaBase("InscEst", QString::fromUtf8("Inscrição Estadual"), campos,
                                               {"IEcodemp"}, ChecagemIndices::ArquivoPrimario);
        d.nomeIndicePrimario = QStringLiteral("InscEst");
        inscricaoEstadual_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        QString lista = "TLtipo:A2 TLdescricao:A40 TLtipotot:A2 TLdesctot:A40";
        for (char c = 'a'; c <= 'q'; ++c)
            lista += QString(" TL%1:A150").arg(c);
        lista += " TLr:A40";
        const QByteArray campos = lista.toLatin1();
        tipoLancamento_ = std::make_unique<TabelaFiscal>(
            tabelaDaBase("TipoLcto", QString::fromUtf8("Tipo de Lançamento"), CamposFiscais(campos.constData()),
                         {"TLtipo", "TLdescricao"}, ChecagemIndices::Contagem));
    }
    tipoTotalizador_ = std::make_unique<TabelaFiscal>(tabelaDaBase(
        "TipoTot", "Tipo de Totalizador",
        CamposFiscais("TTtipo:A2 TTdescricao:A40 TTobs:A40 TTaliq:N TToperacao:A1"), {"TTtipo", "TTdescricao"},
        ChecagemIndices::Contagem));
    {
        DescritorTabelaFiscal d = tabelaDaBase(
            "TSimples", "Tabela Simples",
            CamposFiscais("TSid:+ TStipo:I TSenquadramento:A5 TSreceitaminima:N TSreceitamaxima:N "
                          "TSnaocontribuinte:N TScontribuinte:N TSnaocontribuinteEscola:N "
                          "TScontribuinteEscola:N"),
            {"TSid;TStipo", "TSenquadramento", "TSreceitaminima"}, ChecagemIndices::Contagem);
        d.sementes = semearSimples;
        // A table short of the brackets (an older set) or of another layout
        // is replaced by a new one at once.
        d.aCadaChamada = [this] {
            TabelaFiscal& s = *tabelaSimples_;
            if (!QFile::exists(s.arquivo()))
                return;
            ParadoxTable& t = *s.principal();
            t.close();
            const QList<FieldDef> have = paradox::readStructure(s.arquivo()).fields;
            bool mesmoLayout = have.size() == s.descritor().campos.size();
            for (int i = 0; mesmoLayout && i < have.size(); ++i)
                mesmoLayout = have[i].name.compare(s.descritor().campos[i].name, Qt::CaseInsensitive) == 0;
            if (mesmoLayout) {
                t.open();
                if (t.recordCount() >= kLinhasSimples)
                    return;
                t.close();
            }
            const QString arquivo = s.arquivo();
            ApagarArquivosIndices(arquivo.left(arquivo.size() - 3));
            QFile::remove(arquivo);
        };
        tabelaSimples_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d;
        d.descricao = QStringLiteral("Clientes / fornecedores");
        d.pasta = folder;
        d.nome = nomeTabelaClientesFornecedores;
        d.campos = estruturaClientesFornecedores();
        d.indices = indicesClientesFornecedores();
        d.indicesEsperados = 8;
        d.sentinelas = {"CFMunicipio", "CFtelF", "CFtelF1", "CFfaxF", "CFcelF",
                        "CFDtaAn", "CFRG", "CFCPF", "CFTipo", "CFGrpGP2"};
        d.obsoletos = {"CFText"};
        d.tamanhos = {{"CFcid", 40}, {"CFMunicipio", 7}};
        d.checarForaDoModo1 = true;
        d.conversao = ConversaoFiscal::Copia;
        d.copia = [] { return "CfaK" + configuracaoGlobal().codigo; };
        d.manterCopia = true;
        d.manterNumeros = true;
        d.naoCopiar = {"CFText"};
        cf_ = std::make_unique<TabelaFiscal>(d);
    }
}

LocalFiscalTables& LocalFiscalTables::instance()
{
    static LocalFiscalTables tables;
    return tables;
}

QString LocalFiscalTables::folder()
{
    return PastaFiscal();
}

QString LocalFiscalTables::nomeTabelaClientesFornecedores()
{
    const ConfiguracaoGlobal& c = configuracaoGlobal();
    if (c.arqFornecedorUnico == "True")
        return "CFa";
    return "CFa" + c.codigo;
}

bool LocalFiscalTables::AbrirArquivoClientesFornecedores(int modo, const QString& tipo)
{
    const bool ok = cf_->Abrir(modo);
    if (ok && modo == 1)
        tipoCf_ = tipo;
    return ok;
}

TabelaFiscal* LocalFiscalTables::TabelaFiscalPorNumero(int numero)
{
    LocalFiscalTables& b = instance();
    FiscalCodeTables& c = FiscalCodeTables::instance();
    FiscalMovementTables& m = FiscalMovementTables::instance();
    FiscalFormTables& f = FiscalFormTables::instance();
    FiscalGiaTables& g = FiscalGiaTables::instance();
    // In the numbers' order; null where the table is not built.
    TabelaFiscal* const tabelas[] = {
        b.empresa_.get(), b.paramt_.get(), b.uf_.get(), b.aliquotaIcms_.get(), b.inscricaoEstadual_.get(),
        b.tipoLancamento_.get(), b.tipoTotalizador_.get(), b.tabelaSimples_.get(), b.cf_.get(),
        &c.impostos(), &c.naturezas(), &c.descricoesNatureza(), &c.classificacaoFiscal(), &c.codigosNbm(),
        &c.codigosServico(), &c.vencimentos(), &m.lancamentos(), &m.notasEntrada(), &m.itensEntrada(),
        &m.notasSaida(), &m.itensSaida(), &m.notasServico(), &m.notasFaturaServico(),
        &m.saldosF1(), &m.saldosF2(), &m.saldosF3(), &m.saldoCredor(),  // 23-26
        &m.saldosImposto(),                  // 27 SI
        &m.lancamentosReceita(),                      // 28 LR
        &m.resumoCfopEntrada(), &m.resumoCfopSaida(),                      // 29-30
        &g.guiaIcms(), &g.remessaTrimestral(),  // 31-32
        &g.dipiPedido(), &g.dipiItem(),         // 33-34
        &f.ciap(), &f.estornoCiap(),         // 35-36
        &g.municipiosSP(),                   // 37
        &f.numeracaoPaginas(), &f.darf(), &f.layoutContabil(), &f.gare(),                  // 38-41
        &m.saldosImposto10(), &m.apuracaoIpi(),                                            // 42-43
        &m.conhecimentos(),                                                                        // 44 CT
        &g.legislacaoGia(), &g.giaTemporario(), &g.giaIcms(), &g.outrosValores(), &m.resumoCfop(),            // 45-49
        &m.conhecimentosEntrada(), &m.notasConhecimentoEntrada(), &m.notasConhecimento()};       // 50-52
    static_assert(std::size(tabelas) == 53);
    return numero >= 0 && numero < int(std::size(tabelas)) ? tabelas[numero] : nullptr;
}

QStringList LocalFiscalTables::ArgumentosTabelaFiscal(int numero, const QString& texto1, const QString& texto2,
                                                     const QString& texto3)
{
    // Per number, what its opener takes: 1-3 the texts, a letter itself.
    static const char* const kArgumentos[53] = {
        "",    "",    "",    "",    "",    "",    "",    "",    "F",  "",    // 0-9
        "",    "",    "",    "",    "",    "",    "",    "",    "",   "",    // 10-19
        "",    "",    "",    "12",  "12",  "12",  "123", "123", "123", "13", // 20-29
        "13",  "13",  "",    "E13", "E13", "1",   "1",   "",    "",   "",    // 30-39
        "",    "",    "",    "",    "",    "",    "",    "",    "123", "13", // 40-49
        "",    "",    "",                                                      // 50-52
    };
    QStringList out;
    if (numero < 0 || numero >= int(std::size(kArgumentos)))
        return out;
    for (const char* c = kArgumentos[numero]; *c; ++c) {
        switch (*c) {
        case '1': out << texto1; break;
        case '2': out << texto2; break;
        case '3': out << texto3; break;
        default: out << QString(QChar::fromLatin1(*c)); break;
        }
    }
    return out;
}

bool LocalFiscalTables::AbrirTabelaFiscal(int numero, const QString& texto1, const QString& texto2,
                                          const QString& texto3)
{
    TabelaFiscal* t = TabelaFiscalPorNumero(numero);
    if (!t)
        return false;
    const QStringList argumentos = ArgumentosTabelaFiscal(numero, texto1, texto2, texto3);
    t->ReceberArgumentos(argumentos);
    const bool aberta = t->AbrirComRepeticao();
    if (aberta && t == cf_.get())
        tipoCf_ = argumentos.value(0);
    return aberta;
}

void LocalFiscalTables::FecharTabelaFiscal(int numero, const QString& texto1, const QString& texto2,
                                           const QString& texto3)
{
    if (TabelaFiscal* t = TabelaFiscalPorNumero(numero)) {
        t->ReceberArgumentos(ArgumentosTabelaFiscal(numero, texto1, texto2, texto3));
        t->Fechar();
    }
}

bool LocalFiscalTables::PlanoSeisNiveis(const QString& codigoEmpresa)
{
    ParadoxTable* t = paramtPesquisa();
    return t->active() && t->locate({"PaCodEmp"}, {codigoEmpresa}, true) && t->value("PactCFGPlano").toBool();
}

}  // namespace kv
