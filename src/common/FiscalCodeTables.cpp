/*
 * Describes seven fiscal code tables to TabelaFiscal and keeps them behind one shared object. The
 * constructor fills a descriptor per table with folder, file name, fields and indexes, adds that
 * table's exceptions, and hands it to the TabelaFiscal that the Abrir methods later call. File
 * names are stored as functions, so those that depend on the configuration are worked out when
 * asked for. The layouts serve twice: they define the fields, and for some tables their names also
 * decide when an old file is converted.
 */
#include "common/FiscalCodeTables.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"

namespace kv {

using paradox::FieldDef;
using paradox::ParadoxTable;

// Keeps the order of the layout, which sentinelasCodigosServico relies on when it takes a run of
// names by position. An empty layout gives an empty list.
QStringList NomesDosCampos(const QList<FieldDef>& campos)
{
    QStringList out;
    for (const FieldDef& f : campos)
        out << f.name;
    return out;
}

namespace {

// The lambda holds its own copy of the name, so the function stays valid after the argument is
// gone.
std::function<QString()> nomeFixo(const QString& nome)
{
    return [nome] { return nome; };
}

// A code table of the fiscal folder with its search twin.
DescritorTabelaFiscal tabelaDeCodigos(const QString& descricao, std::function<QString()> nome,
                                      QList<FieldDef> campos, QStringList indices)
{
    DescritorTabelaFiscal d;
    d.descricao = descricao;
    // The function itself is stored, not its result, so the folder is asked for when needed
    // instead of being frozen when the singleton is built.
    d.pasta = PastaFiscal;
    d.nome = std::move(nome);
    d.campos = std::move(campos);
    // The indexes are counted before the list is moved away; after the move its size would no
    // longer tell how many there are.
    d.indicesEsperados = int(indices.size());
    d.indices = std::move(indices);
    return d;
}

// A table converted whenever a field of its layout is missing (the
// conversion object's own test), its rows counted after the copy.
void convertidaPorCampos(DescritorTabelaFiscal& d)
{
    // Reads d.campos, so the layout must already be in the descriptor. A field added to that
    // layout becomes a conversion trigger without a change here.
    d.sentinelas = NomesDosCampos(d.campos);
    d.conversao = ConversaoFiscal::Objeto;
    d.manterNumeros = true;  // the entry numbers are keys
}

}  // namespace

// Entries are name:type, where A carries a text width (IPcod:A6 holds six characters) and + marks
// the self-numbering field. A name added here also makes older files without it convert, through
// convertidaPorCampos.
QList<FieldDef> FiscalCodeTables::estruturaImpostos()
{
    return CamposFiscais(
        "IPid:+ IPcod:A6 IPdes:A20 IPmer:N IPser:N IPalq:N CTDebito:A5 CTCredito:A5 CCDebito:A4 "
        "CCCredito:A4 Historico:A40 IPimposto:A6 IPBase:I IPAliqRetencao:N CTCompensacao:A5 CTCodReceita:A4");
}

// NTnto is A6 here and in the NFODESC layout built in the constructor, which is keyed by it; the
// two widths have to change together.
QList<FieldDef> FiscalCodeTables::estruturaNaturezas()
{
    return CamposFiscais(
        "NTnto:A6 NTdesc:A120 NTircs:L NTpicf:L NTlcs:L NTlcb:L NTdeb:A5 NTcre:A5 NThis:A40 NTcdb:A4 "
        "NTccr:A4 NTicd:A5 NTicc:A5 NTich:A40 NTipd:A5 NTipc:A5 NTiph:A40 NTtipo:A2 NTiSd:A5 NTiSc:A5 "
        "NTiSh:A40 NTBaseIR:L NTBasePISReal:L NTBaseCofinsReal:L NTCodRecDesp:A6 NTContaCredPISReal:A5 "
        "NTContaDebPISReal:A5 NTHistPISReal:A40 NTContaCredCofinsReal:A5 NTContaDebCofinsReal:A5 "
        "NTHistCofinsReal:A40 NTntoinv:A6 NTObsDeb:A5 NTObsCre:A5 NTObshis:A40 NTInd_Mov:A1");
}

// The position of a field matters: whatever stands from CSIntegra to the end is a conversion
// sentinel, while a field inserted before it is not. CScodigo is five wide, the width
// CodigoServicoConvertido pads to.
QList<FieldDef> FiscalCodeTables::estruturaCodigosServico()
{
    return CamposFiscais(
        "CScodigo:A5 CSCompCodigo:A4 Csdesc:A40 Csdiavenc:A2 CStipomov:A4 CSaliq:N CSir:N CTDebito:A5 "
        "CTCredito:A5 CCDebito:A4 CCCredito:A4 Historico:A40 CSDebito:A5 CSCredito:A5 CSHist:A40 "
        "CSIntegra:L CSLiberaCodigo:L CSBasePISCOFINS:L CSBaseIRContrSocial:L CSBasePISReal:L "
        "CSBaseCofinsReal:L CSDebitoINSS:A5 CSCreditoINSS:A5 CSHistoricoINSS:A40 CSDebitoCS:A5 "
        "CSCreditoCS:A5 CSHistoricoCS:A40 CSDebitoCofins:A5 CSCreditoCofins:A5 CSHistoricoCofins:A40 "
        "CSDebitoPIS:A5 CSCreditoPIS:A5 CSHistoricoPIS:A40 CSContaCredPISReal:A5 CSContaDebPISReal:A5 "
        "CSHistPISReal:A40 CSContaCredCofinsReal:A5 CSContaDebCofinsReal:A5 CSHistCofinsReal:A40 "
        "CSContaCredISSRetido:A5 CSContaDebISSRetido:A5 CSHistISSRetido:A40 CSIntegraCAP:A1 "
        "CSCodDespVlrDocto:A7 CSCodDespIRRF:A7 CSCodDespINSS:A7 CSCodDespIssRetido:A7 CSCodDespImposto1:A7 "
        "CSCodDespImposto2:A7 CSCodDespImposto3:A7 CSTomDebImp1:A5 CSTomCreImp1:A5 CSTomHisImp1:A40 "
        "CSTomDebImp2:A5 CSTomCreImp2:A5 CSTomHisImp2:A40 CSTomDebImp3:A5 CSTomCreImp3:A5 CSTomHisImp3:A40");
}

QStringList FiscalCodeTables::sentinelasCodigosServico()
{
    // Every field after the description's neighbours, as the layouts grew.
    QStringList out;
    const QStringList todos = NomesDosCampos(estruturaCodigosServico());
    out << "CSCompCodigo";
    for (int i = int(todos.indexOf("CSIntegra")); i < todos.size(); ++i)
        out << todos[i];
    return out;
}

// The text has to parse whole as a 64-bit integer and not be negative to be padded: " 42 " becomes
// "00042", while "12A", "-3", a blank or a number too large for the type comes back trimmed but
// otherwise unchanged.
QString FiscalCodeTables::CodigoServicoConvertido(const QVariant& antigo)
{
    const QString texto = antigo.toString().trimmed();
    bool numero = false;
    const qint64 valor = texto.toLongLong(&numero);
    return numero && valor >= 0 ? StrZero(valor, 5) : texto;
}

// Read anew at each call, so the name follows the current year and company. With company code
// 0012, year 2002 gives NFO0012 and 2003 gives NFOA0012; with the setting at "True" they are plain
// NFO and NFOA.
QString FiscalCodeTables::nomeNaturezaOperacao()
{
    const ConfiguracaoGlobal& c = configuracaoGlobal();
    // A year that is not a number converts to 0 and so takes the older prefix.
    const QString prefixo = AnoArquivo().toInt() < 2003 ? "NFO" : "NFOA";
    return c.naturezaDeOperacao == "True" ? prefixo : prefixo + c.codigo;
}

// Each block completes its descriptor before the table is made from it, so a new setting belongs
// above the make_unique line.
FiscalCodeTables::FiscalCodeTables()
{
    {
        DescritorTabelaFiscal d = tabelaDeCodigos("Impostos", nomeFixo("IMPOSTO"), estruturaImpostos(),
                                                  {"IPid;IPcod", "IPcod", "IPdes", "IPimposto"});
        convertidaPorCampos(d);
        impostos_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d = tabelaDeCodigos(QString::fromUtf8("Natureza Operação"), nomeNaturezaOperacao,
                                                  estruturaNaturezas(), {"NTnto", "NTdesc"});
        d.descricaoIndices = QString::fromUtf8("Natureza de Operação");
        convertidaPorCampos(d);
        naturezas_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        QString lista = "NTnto:A6";
        // The number is padded to two digits, giving NTdesc01 to NTdesc10; the next loop does the
        // same for NTAplic, so the layout has 21 fields with the key.
        for (int i = 1; i <= 10; ++i)
            lista += QString(" NTdesc%1:A75").arg(i, 2, 10, QChar('0'));
        for (int i = 1; i <= 10; ++i)
            lista += QString(" NTAplic%1:A75").arg(i, 2, 10, QChar('0'));
        // A named byte array keeps the characters alive while CamposFiscais reads them through the
        // bare pointer.
        const QByteArray campos = lista.toLatin1();
        DescritorTabelaFiscal d = tabelaDeCodigos(QString::fromUtf8("Descrição da Natureza de Operação"),
                                                  nomeFixo("NFODESC"), CamposFiscais(campos.constData()),
                                                  {"NTnto"});
        d.descricaoIndices = QString::fromUtf8("Descricao da Natureza de Operação");
        d.comGemea = false;
        descricoes_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d = tabelaDeCodigos(
            QString::fromUtf8("Classificação Fiscal"), [] { return "NBM" + configuracaoGlobal().codigo; },
            CamposFiscais("NBcodigo:A4 NBcodnbm:A8 NBunid:A3 NBaliq:N NBdesc:A65"), {"NBcodigo", "NBcodnbm"});
        d.descricaoIndices = QStringLiteral("NBM");
        d.checagem = ChecagemIndices::Nenhuma;
        nbm_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d = tabelaDeCodigos(QStringLiteral("Cod NBM"), nomeFixo("CODNBM"),
                                                  CamposFiscais("Nbm:A11 Nbmdesc:A65"), {"Nbm"});
        d.descricaoIndices = QString::fromUtf8("Código NBM");
        d.nomeIndicePrimario = QStringLiteral("CODNBM");
        d.checagem = ChecagemIndices::ArquivoPrimario;
        d.comGemea = false;
        codigosNbm_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d =
            tabelaDeCodigos(QString::fromUtf8("Código Serviço"), nomeFixo("CDSV"), estruturaCodigosServico(),
                            {"CScodigo;CSCompCodigo", "CSdesc", "CStipomov"});
        d.descricaoIndices = QString::fromUtf8("Códigos de Serviço");
        d.checagem = ChecagemIndices::Nenhuma;
        d.sentinelas = sentinelasCodigosServico();
        d.conversao = ConversaoFiscal::Objeto;
        d.copia = nomeFixo("CDSVK");
        d.copiaRestanteConverte = true;
        d.ajustarLinha = [](ParadoxTable& antiga, ParadoxTable& novo) {
            // An old row without the field, or with a null in it, gets no code from here;
            // converting a null would write an empty text instead.
            if (antiga.hasField("CScodigo") && !antiga.isNull("CScodigo"))
                novo.setValue("CScodigo", CodigoServicoConvertido(antiga.value("CScodigo")));
            // Both flags are set without looking at the old row.
            novo.setValue("CSIntegra", true);
            novo.setValue("CSLiberaCodigo", false);
        };
        servicos_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d = tabelaDeCodigos(
            QStringLiteral("Vencimento Impostos"), nomeFixo("VENCIMP"),
            CamposFiscais("VIprimary:+ VIcodigo:A6 VIdesc:A20 VIimposto:A6 VIjan:D VIfev:D VImar:D VIabr:D "
                          "VImai:D VIjun:D VIjul:D VIago:D VIset:D VIout:D VInov:D VIdez:D"),
            {"VIprimary", "VIcodigo", "VIdesc", "VIcodigo;VIdesc", "VIimposto"});
        d.descricaoIndices = QStringLiteral("Vencimento Imposto");
        vencimentos_ = std::make_unique<TabelaFiscal>(d);
    }
}

FiscalCodeTables& FiscalCodeTables::instance()
{
    // Built at the first call and then kept at one address for the rest of the run, so all callers
    // share the same tables and their use counts.
    static FiscalCodeTables tables;
    return tables;
}

}  // namespace kv
