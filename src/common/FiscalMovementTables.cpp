/*
 * Describes the tables of the month's and the year's fiscal movement and opens them on request.
 * The constructor builds a descriptor for each one, with its name, folder, fields, indexes,
 * conversion and seed rows, and hands it to a TabelaFiscal that does the opening. Names and
 * folders are functions, worked out when asked for, so they follow the current company, the
 * working month and whatever company or year a caller passed. Those choices are stored in members
 * before Abrir runs: the F1, F2 and F3 closings take them at each call, the other tables with
 * arguments only while usos() is 0.
 */
#include "common/FiscalMovementTables.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/FiscalCodeTables.h"
#include "common/FiscalLayouts.h"
#include "common/LocalFiscalTables.h"
#include "common/ScreenLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <QFile>

#include <tuple>

namespace kv {

using paradox::FieldDef;
using paradox::ParadoxTable;

// Company and month are read anew at each call, so the same prefix names another file once either
// changes. Keep the prefix, not the resulting name.
QString NomeTabelaMensal(const QString& prefixo)
{
    return prefixo + configuracaoGlobal().codigo + MesArquivo();
}

namespace {

// The common start of the monthly tables: the working year's folder, a name from NomeTabelaMensal
// and as many expected indexes as are listed. Callers then change only what differs for their
// table.
DescritorTabelaFiscal tabelaMensal(const QString& prefixo, const QString& descricao, QList<FieldDef> campos,
                                   QStringList indices)
{
    DescritorTabelaFiscal d;
    d.descricao = descricao;
    d.pasta = PastaFiscalAno;
    // The prefix is captured by value because the function is called long after this one has
    // returned.
    d.nome = [prefixo] { return NomeTabelaMensal(prefixo); };
    d.campos = std::move(campos);
    // The count has to be taken before the list is moved on the next line; afterwards the size of
    // indices can no longer be relied on.
    d.indicesEsperados = int(indices.size());
    d.indices = std::move(indices);
    return d;
}

}  // namespace

// In these lists a field is its name, a colon and its type: + numbers itself, A with a length is
// text, N is a number. A length changed here changes the structure of the month's file.
QList<FieldDef> FiscalMovementTables::estruturaConhecimento()
{
    return CamposFiscais(
        "CTlcto:+ CTcodfc:A15 CTRedfc:A6 CTuf:A2 CTNota:A6 CTserie:A3 CTModelo:A2 CTdtemissao:D "
        "CTinscest:A20 CTSubSerie:A2 CTufDest:A2 CTcodfcDest:A15 CTinscestDest:A20 CTdtemissaoNF:D "
        "CTModeloNF:A2 CTserieNF:A3 CTNotaNF:A6 CTVlrNF:N NFlcto:I CTModalidade:I");
}

// The first twenty fields mirror estruturaConhecimento under the TE prefix; the four from
// TEDestinoTomador on exist only here. TERazaoForn is filled from the supplier table by
// PreencherFornecedoresConhecimento once an old file has been converted.
QList<FieldDef> FiscalMovementTables::estruturaConhecimentoEntrada()
{
    return CamposFiscais(
        "TElcto:+ TEcodfc:A15 TERedfc:A6 TEuf:A2 TENota:A6 TEserie:A3 TEModelo:A2 TEdtemissao:D "
        "TEinscest:A20 TESubSerie:A2 TEufDest:A2 TEcodfcDest:A15 TEinscestDest:A20 TEdtemissaoNF:D "
        "TEModeloNF:A2 TEserieNF:A3 TENotaNF:A6 TEVlrNF:N NFlcto:I TEModalidade:I TEDestinoTomador:L "
        "TECfCodigoDest:I TECfCfcDest:A6 TERazaoForn:A50");
}

QList<FieldDef> FiscalMovementTables::estruturaNotaFiscal()
{
    return CamposFiscais(
        "NFlcto:+ NFtipolcto:A2 NFcfop:A5 NFcodfc:A15 NFuf:A2 NFnfi:A9 NFnff:A9 NFserie:A3 NFespecie:A4 "
        "NFdtes:D NFdtemissao:D NFvlrcont:N NFbcicms:N NFaliqicms:N NFimpostoicms:N NFisentasicms:N "
        "NFoutrasicms:N NFbcipi:N NFaliqipi:N NFimpostoipi:N NFisentasipi:N NFoutrasipi:N NFmargemlucro:N "
        "NFbaseicmsst:N NFaliqicmsst:N NFimpostost:N NFicmsretido:N NFobs1:A40 NFobs2:N NFtotalizadores:A2 "
        "NFinscest:A20 NFcfopred:A3");
}

// NFlcto is a plain integer here, not self-numbering as in estruturaNotaFiscal, so whoever adds a
// row must supply it. The ME and MS descriptors take their sentinels from this whole list, so a
// field added here becomes one as well.
QList<FieldDef> FiscalMovementTables::estruturaNotas()
{
    return CamposFiscais(
        "NFlcto:I NFtipolcto:A2 NFcfop:A6 NFcodfc:A15 NFRedfc:A6 NFuf:A2 NFnfi:A9 NFnff:A9 NFserie:A3 "
        "NFespecie:A4 NFdtes:D NFdtemissao:D NFvlrcont:N NFbcicms:N NFaliqicms:N NFimpostoicms:N "
        "NFisentasicms:N NFoutrasicms:N NFbcipi:N NFaliqipi:N NFimpostoipi:N NFisentasipi:N NFoutrasipi:N "
        "NFmargemlucro:N NFbaseicmsst:N NFaliqicmsst:N NFimpostost:N NFicmsretido:N NFobs1:A40 NFobs2:N "
        "NFtotalizadores:A2 NFinscest:A20 NFcfopred:A4 NFUsuario:A20 NFData:D NFHora:T NFLanc:I NFDifAliq:N "
        "NFDifAliqBase:N NFDifAliqOperacao:N NFDifAliqInterno:N NFSubSerie:A2 NFMunOrigem:A4 "
        "NFRegExportacao:A15 NFIcmsRetidoGia:N NFobs3:A40 NFValorDesconto:N NFValorFrete:N NFValorSeguro:N "
        "NFValorOutrasDespesas:N NFModalidadeFrete:I NFEntregaDomicilio:I NFVendaAPrazo:I NFStatus:A1 "
        "NFDtCancelamento:D NFMotivoCanc:A255 NFCvlrcont:N NFCValorFrete:N NFCValorSeguro:N "
        "NFCValorDesconto:N NFCValorOutrasDespesas:N NFCbcicms:N NFCimpostoicms:N NFCisentasicms:N "
        "NFCoutrasicms:N NFCbcipi:N NFCimpostoipi:N NFCisentasipi:N NFCoutrasipi:N NFCmargemlucro:N "
        "NFCbaseicmsst:N NFCimpostost:N NFCicmsretido:N NFIdNfe:A50 NFCod_Sit:A2 NFInd_Emit:A1 NFTp_Ass:A1 "
        "NFCod_Cons:A2 NFTp_Ligacao:A1 NFGrp_Tensao:A2");
}

// One list serves incoming and outgoing items. Each @ becomes the prefix, so with IE @NumItem
// turns into IENumItem, while NFlcto, CA_CODIGO and PR_CODIGO keep the same name in both tables.
QList<FieldDef> FiscalMovementTables::estruturaItens(const QString& prefixo)
{
    const QString lista = QStringLiteral(
        "NFlcto:I CA_CODIGO:A4 PR_CODIGO:A9 @NumItem:A4 @STOrigem:I @STICMS:I @UnidCom:A6 @Quantidade:N "
        "@ValorUnitario:N @ValorTotal:N @AliqICMS:N @AliqIPI:N @ValorIPI:N @TipoReceita:I @VlrDesc:N "
        "@Cod_Ncm:A8 @Ex_Ncm:A2 @Ex_II:A2 @NumCfop:A4 @VlrBcIcms:N @Vlr_Icms:N @VlrBcIcmsSt:N "
        "@Aliq_IcmsSt:N @Vlr_IcmsSt:N @CodTribIPI:A2 @VlrBcIPI:N @Cod_Nat:A6 @Ind_Apur:A1 @CST_PIS:A2 "
        "@CST_COFINS:A2 @ValorTotalProd:N @ValorFrete:N @ValorSeguro:N @VlrDespAcess:N @IsentasIcms:N "
        "@OutrasIcms:N @IsentasIpi:N @OutrasIpi:N @MargemLucro:N @Impostost:N @Status:A1 @COD_CLASS:A4 "
        "@IND_REC:A1 @BASEPIS:N @ALIQPIS:N @VLR_PIS:N @BASECOFINS:N @ALIQCOFINS:N @VLR_COFINS:N");
    // The bytes need a variable of their own: constData() points into them and is valid only while
    // they live.
    const QByteArray campos = QString(lista).replace('@', prefixo).toLatin1();
    return CamposFiscais(campos.constData());
}

QList<FieldDef> FiscalMovementTables::estruturaNotasServico()
{
    return CamposFiscais(
        "SSlcto:I SScodserv:A5 SSCompServ:A4 SSHistContabil:A40 SSnfi:A6 SSnff:A6 SSserie:A3 SSdtemissao:D "
        "SSvlrcont:N SSaliq:N SSimposto:N SSisenta:N SSremessa:N SSobs1:A23 SSCodFC:A15 SSUsuario:A20 "
        "SSData:D SSHora:T SSLanc:I SSIRRF:N SSAlqIRRF:N SSISSRetido:N SSTipo:A10 SSSituacao:A1 SSINSS:N "
        "SSImposto1:A6 SSVlrImposto1:N SSImposto2:A6 SSVlrImposto2:N SSImposto3:A6 SSVlrImposto3:N "
        "SSCodReceita1:A4 SSCodReceita2:A4 SSCodReceita3:A4 SSCHV_NFSE:A60 SSDT_DOC:A8 SSDT_EXE_SERV:A8 "
        "SSIND_PGTO:I SSVL_DESC:N SSVL_BC_PIS:N SSVL_PIS:N SSVL_PIS_RET:N SSVL_BC_COFINS:N SSVL_COFINS:N "
        "SSVL_COFINS_RET:N SSCOD_SIT:A2");
}

// Unlike estruturaNotasServico this list has no series field, so its number index stands on SFnfi
// alone. It adds SFvlrmat, SFvlrsubemp, SFvlrbc and SFtipoop.
QList<FieldDef> FiscalMovementTables::estruturaNotasFaturaServico()
{
    return CamposFiscais(
        "SFlcto:I SFcodserv:A5 SFnfi:A6 SFdtemissao:D SFvlrcont:N SFvlrmat:N SFvlrsubemp:N SFvlrbc:N SFaliq:N "
        "SFimposto:N SFisenta:N SFobs1:A23 SFtipoop:A1 SFCodFC:A15 SFUsuario:A20 SFData:D SFHora:T SFLanc:I "
        "SFIRRF:N SFAlqIRRF:N SFISSRetido:N SFTipo:A10 SFSituacao:A1 SFCompServ:A4 SFHistContabil:A40 "
        "SFINSS:N SFImposto1:A6 SFVlrImposto1:N SFImposto2:A6 SFVlrImposto2:N SFImposto3:A6 SFVlrImposto3:N "
        "SFCodReceita1:A4 SFCodReceita2:A4 SFCodReceita3:A4 SFCHV_NFSE:A60 SFDT_DOC:A8 SFDT_EXE_SERV:A8 "
        "SFIND_PGTO:I SFVL_DESC:N SFVL_BC_PIS:N SFVL_PIS:N SFVL_PIS_RET:N SFVL_BC_COFINS:N SFVL_COFINS:N "
        "SFVL_COFINS_RET:N SFCOD_SIT:A2");
}

// The last eight fields, from SIReducao on, are the sentinels of the SI descriptor. A field added
// at the end has to be added to that list by hand, since it is not derived from this one.
QList<FieldDef> FiscalMovementTables::estruturaSaldoImposto()
{
    return CamposFiscais(
        "SItipoimp:A1 SIimposto:A6 SIvalor:N SIdesc:A20 SIbasecalc:N SIbaseMerc:N SIbaseServ:N SIporcent:N "
        "SIoutros:N SIReducao:N SICompensacao:N SISaldoAnterior:N SIFaturamentoBruto:N SIBaseOutros:N "
        "SIOutrosValores:N SIValorNegativo:N SIValorNegativoMA:N");
}

QList<FieldDef> FiscalMovementTables::estruturaResumoCfop()
{
    return CamposFiscais(
        "CFMEs:A2 CFCFOP:A6 CFVlrcont:N CFbasecalc:N CFimpcred:N CFisenta:N CFoutras:N CFIPI:N CFICMSRetido:N "
        "CFbasecalcIPI:N CFisentaIPI:N CFoutrasIPI:N CFUF:A2");
}

// Shared by the RCFE and RCFS tables, so a change here reaches both; RCFR has its own list, with a
// CFCFOP of six characters instead of four.
QList<FieldDef> FiscalMovementTables::estruturaResumoEntradaSaida()
{
    return CamposFiscais(
        "CFmes:A2 CFcfop:A4 CFvlrcont:N CFbasecalc:N CFimpcred:N CFisenta:N CFoutras:N CFbasecalc1:N "
        "CFimpcred1:N CFisenta1:N CFoutras1:N CFICMSRetido:N CFUF:A2");
}

QList<FieldDef> FiscalMovementTables::estruturaApuracaoIpi()
{
    QString lista = "Ipi_Tipo:I Ipi_Ocorrencia:A255 Ipi_Fundamentacao:A255";
    // The month is padded to two digits, so the loop yields Ipi_Valor01 to Ipi_Valor12. With three
    // fields before them and two after, the table has 17.
    for (int mes = 1; mes <= 12; ++mes)
        lista += QString(" Ipi_Valor%1:N").arg(mes, 2, 10, QChar('0'));
    lista += " Ipi_ValorTot:N Ipi_Quinzena:N";
    const QByteArray texto = lista.toLatin1();
    return CamposFiscais(texto.constData());
}

// Taken from the numbered layout and not written out again, so that a table created new and one
// converted end up with the same fields.
QList<FieldDef> FiscalMovementTables::estruturaSaldosF1()
{
    return CamposDoLayout(LayoutSaldosF1);
}

QString FiscalMovementTables::ArquivoLogSaldos()
{
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The name is cut at the first dot and the dot is kept: Prog.exe gives Prog.Log, and
    // Prog.2.exe gives Prog.Log too. A program name without a dot gives just Log.
    const int ponto = int(programa.indexOf('.'));
    return (ponto < 0 ? QString() : programa.left(ponto + 1)) + "Log";
}

bool FiscalMovementTables::AbrirArquivoSaldoCredor(int modo, const QString& texto1, const QString& texto2,
                                                   const QString& pasta)
{
    // The arguments go in before Abrir because the file's name and folder are built from them.
    // They are ignored while the table is in use, so a second caller shares the file already open.
    saldoCredor_->ReceberArgumentos({texto1, texto2, pasta});
    return saldoCredor_->Abrir(modo);
}

namespace {

// The order matters: Abrir works out name and folder from what ReceberArgumentos has stored, and
// the other way round it would open the previous caller's file.
bool abrirComArgumentos(TabelaFiscal& t, int modo, const QStringList& argumentos)
{
    t.ReceberArgumentos(argumentos);
    return t.Abrir(modo);
}

// An empty company stands for the configured one, looked up at the moment the name is built.
QString empresaDoChamador(const QString& empresa)
{
    return empresa.isEmpty() ? configuracaoGlobal().codigo : empresa;
}

// A year folder the caller names, or the working year's.
QString pastaAnoDoChamador(const QString& ano)
{
    return ano.isEmpty() ? PastaFiscalAno() : QDir(PastaFiscal()).filePath(ano);
}

}  // namespace

bool FiscalMovementTables::AbrirArquivoLancamentoReceita(int modo, const QString& empresa, const QString& texto,
                                                         const QString& ano)
{
    return abrirComArgumentos(*receitas_, modo, {empresa, texto, ano});
}

// Each part falls back on its own: without mes the working month is used, without ano the working
// year's folder, so a caller can name another company and leave the rest empty.
bool FiscalMovementTables::AbrirArquivoSaldoImposto(int modo, const QString& empresa, const QString& mes,
                                                    const QString& ano)
{
    return abrirComArgumentos(*saldos_, modo, {empresa, mes, ano});
}

// Each of the three summaries keeps its company and year in its own entry of partesResumo_, so
// opening one for another company leaves the other two where they are.
bool FiscalMovementTables::AbrirArquivoResumoCFOP(int modo, const QString& empresa, const QString& ano)
{
    return abrirComArgumentos(*resumo_, modo, {empresa, ano});
}

bool FiscalMovementTables::AbrirArquivoResumoCFOPEntrada(int modo, const QString& empresa, const QString& ano)
{
    return abrirComArgumentos(*resumoEntrada_, modo, {empresa, ano});
}

bool FiscalMovementTables::AbrirArquivoResumoCFOPSaida(int modo, const QString& empresa, const QString& ano)
{
    return abrirComArgumentos(*resumoSaida_, modo, {empresa, ano});
}

// Here, and in the F2 and F3 openers, ano is not a folder but the end of the file name, used as
// given: company 0012 with "11" is F1001211 in the working year's folder.
bool FiscalMovementTables::AbrirArquivoSaldosF1(int modo, const QString& empresa, const QString& ano)
{
    return abrirComArgumentos(*saldosF1_, modo, {empresa, ano});
}

bool FiscalMovementTables::AbrirArquivoSaldosF2(int modo, const QString& empresa, const QString& ano)
{
    return abrirComArgumentos(*saldosF2_, modo, {empresa, ano});
}

bool FiscalMovementTables::AbrirArquivoSaldosF3(int modo, const QString& empresa, const QString& ano)
{
    return abrirComArgumentos(*saldosF3_, modo, {empresa, ano});
}

// Reached through aoChamar with the mode of the call. descritor().nome() is computed from
// partesSaldos_, while tableName() is the file really open, so a difference between them shows
// that the caller now wants another one.
void FiscalMovementTables::chamadaSaldos(TabelaFiscal& t, int modo)
{
    // Another company's file still open is let go: the objects follow the
    // current company.
    if (t.usos() > 0 && t.principal()->active() &&
        t.principal()->tableName().compare(t.descritor().nome(), Qt::CaseInsensitive) != 0)
        t.Reiniciar();
    // Only opening (1) and closing (2) are logged. This comes after the release above, and the
    // name written is the one the current arguments lead to.
    if (modo == 1 || modo == 2) {
        try {
            GravarLogTela(ArquivoLogSaldos(),
                          (modo == 1 ? "Abriu arquivo " : "Fechou arquivo ") + t.descritor().nome());
        } catch (const std::exception&) {
            // A log that cannot be written does not stop the closing's work.
        }
    }
}

// LRmes is the key and holds the two-digit month that completarMeses looks for; the table has one
// row for each month and no field for the year, which is given by the folder.
QList<FieldDef> FiscalMovementTables::estruturaLancamentoReceita()
{
    return CamposFiscais(
        "LRmes:A2 LRfatmer:N LRfatserv:N LRirretido:N LRobs:A40 LRfatbruto:N LRfatacum:N LRflagmer:L "
        "LRflagserv:L LRflagbruto:L LRicms:N LRipim:N LRipi1:N LRipi2:N LRipi3:N LRipiQuin1:N LRipiQuin2:N");
}

namespace {

// One row per month, "01" to "12", for those the table lacks.
void completarMeses(ParadoxTable& t)
{
    // Months already present are skipped before anything is appended, so a second run adds nothing
    // and values entered stay. A table with 01 to 10 gets just 11 and 12, with the month as the
    // only field set.
    for (int mes = 1; mes <= 12; ++mes) {
        QString codigo;
        CodigoMes(mes, codigo);
        if (t.locate({"LRmes"}, {codigo}))
            continue;
        t.append();
        t.setValue("LRmes", codigo);
        t.post();
    }
}

// The invoice-bills' indexes: the key on SFlcto and the one on SFnfi, each
// added when the table lacks it. The shared rebuild keeps only the indexes
// an "SF" table still has, so one that lost its index on SFnfi is mended here.
void indicesFaturaServico(ParadoxTable& t)
{
    bool chave = false;
    bool numero = false;
    // The number index counts only if its field list is exactly SFnfi; one on SFnfi and a further
    // field does not, and the index is then added. Nothing is dropped here.
    for (const paradox::IndexDef& i : t.indexDefs()) {
        chave = chave || i.primary;
        numero = numero || (!i.primary && i.fields == QStringList{"SFnfi"});
    }
    if (!chave)
        t.addIndex({"SFlcto", {"SFlcto"}, true, false});
    if (!numero)
        t.addIndex({"i_SFnfi", {"SFnfi"}, false, true});
}

}  // namespace

// Each block fills a descriptor and creates its table. The functions stored in it capture this or
// pointers to members and read them when called, not here, which is why they may mention a table
// assigned some lines further down. They also need this object to stay at its address, as the one
// held by instance() does.
FiscalMovementTables::FiscalMovementTables()
{
    {
        DescritorTabelaFiscal d =
            tabelaMensal("CT", QStringLiteral("Conhecimento"), estruturaConhecimento(), {"CTlcto"});
        // Deleting the old layout would lose the month's issued bills: it
        // is converted, the bills keeping their numbers (the annexed
        // invoices point at them).
        d.sentinelas = {"CTModalidade"};
        d.conversao = ConversaoFiscal::Objeto;
        d.manterNumeros = true;
        conhecimentos_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d = tabelaMensal("TE", QStringLiteral("Conhecimento Entrada"),
                                               estruturaConhecimentoEntrada(), {"TElcto"});
        // The whole field list serves as sentinels, where the outgoing bills name just
        // CTModalidade.
        d.sentinelas = NomesDosCampos(d.campos);
        d.conversao = ConversaoFiscal::Objeto;
        d.manterNumeros = true;
        // Runs after the conversion because it opens the TE table itself, exclusively, and needs
        // the TERazaoForn field to be there. Its result is not passed on from here.
        d.aposConversao = [this] { PreencherFornecedoresConhecimento(); };
        conhecimentosEntrada_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        // CTLcto ties each annexed invoice to its bill's CTlcto, so renumbering the bills would
        // attach these rows to the wrong ones. The AE table below does the same with TELcto.
        DescritorTabelaFiscal d = tabelaMensal(
            "AC", QStringLiteral("Notas Anexas do Conhecimento"),
            CamposFiscais("ACLcto:+ CTLcto:I ACNotaNF:A6 ACDtEmissaoNF:D ACSerieNF:A3 ACModeloNF:A2 ACVlrNF:N"),
            {"ACLcto"});
        d.descricaoIndices = QStringLiteral("Nota Anexa Conhecimento Saida");
        notasConhecimento_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d = tabelaMensal(
            "AE", QStringLiteral("Notas Anexas do Conhecimento Entrada"),
            CamposFiscais("AELcto:+ TELcto:I AENotaNF:A6 AEDtEmissaoNF:D AESerieNF:A3 AEModeloNF:A2 AEVlrNF:N"),
            {"AELcto"});
        d.descricaoIndices = QStringLiteral("Nota Anexa Conhecimento Entrada");
        notasConhecimentoEntrada_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d =
            tabelaMensal("MA", QString::fromUtf8("Nf Lançamento"), estruturaNotaFiscal(),
                         {"NFlcto", "NFnfi", "NFnfi;NFcodfc;NFserie", "NFnfi;NFserie"});
        d.descricaoIndices = QStringLiteral("Nota Fiscal");
        lancamentos_ = std::make_unique<TabelaFiscal>(d);
    }
    // One list for ME and MS, since both are built from estruturaNotas; an index added here
    // appears in both, and their expected count rises with it.
    const QStringList indicesNotas{"NFlcto", "NFCodFc", "Nfdtes", "Nfcfop", "NFnfi", "NFnfi;NFcodfc;NFserie",
                                   "NFnfi;NFserie", "NFdtes;Nfnfi;Nfcfopred"};
    // Each tuple carries the address of the member to fill, so one body sets up both tables.
    // fromUtf8 is needed for the accent in the second description.
    for (auto [prefixo, descricao, tabela] :
         {std::tuple{"ME", "NF Entrada", &notasEntrada_}, std::tuple{"MS", "NF Saída", &notasSaida_}}) {
        DescritorTabelaFiscal d =
            tabelaMensal(prefixo, QString::fromUtf8(descricao), estruturaNotas(), indicesNotas);
        d.descricaoIndices = QStringLiteral("Nota Fiscal");
        d.sentinelas = NomesDosCampos(d.campos);
        d.conversao = ConversaoFiscal::Objeto;
        *tabela = std::make_unique<TabelaFiscal>(d);
    }
    for (auto [prefixo, descricao, indices, tabela] :
         {std::tuple{"IE", "Itens da Nota Fiscal de Entrada", "Itens Nota Fiscal de Entrada", &itensEntrada_},
          std::tuple{"IS", "Itens da Nota Fiscal de Saida", "Itens Nota Fiscal ", &itensSaida_}}) {
        // The prefix goes into field names as well as the file name: IE gives the indexes
        // NFlcto;CA_CODIGO;PR_CODIGO;IENumItem and NFlcto;IENumItem, which must match what
        // estruturaItens(p) produces.
        const QString p = QString::fromLatin1(prefixo);
        DescritorTabelaFiscal d = tabelaMensal(p, QString::fromLatin1(descricao), estruturaItens(p),
                                               {"NFlcto;CA_CODIGO;PR_CODIGO;" + p + "NumItem", "NFlcto;" + p + "NumItem"});
        d.descricaoIndices = QString::fromLatin1(indices);
        d.checagem = ChecagemIndices::ContagemSalvoUm;
        d.sentinelas = NomesDosCampos(d.campos);
        d.conversao = ConversaoFiscal::Objeto;
        // The incoming items are brought to the layout at their first call,
        // whatever the mode.
        if (p == "IE")
            d.aCadaChamada = [this] {
                TabelaFiscal& t = *itensEntrada_;
                // The conversion replaces the file, so it may run only while nobody uses the
                // table; with usos() above 0 the step is passed over.
                if (t.usos() == 0 && t.layoutAntigo())
                    t.Converter();
            };
        *tabela = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d = tabelaMensal("SS", QString::fromUtf8("NF Serviço"), estruturaNotasServico(),
                                               {"SSlcto", "SSnfi", "SSnfi;SSserie"});
        d.descricaoIndices = QString::fromUtf8("Nota Fiscal Serviço");
        d.sentinelas = NomesDosCampos(d.campos);
        d.conversao = ConversaoFiscal::Objeto;
        notasServico_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d =
            tabelaMensal("SF", QString::fromUtf8("NF Fatura Serviço"), estruturaNotasFaturaServico(), {"SFlcto", "SFnfi"});
        d.descricaoIndices = QString::fromUtf8("Nota Fiscal Fatura Serviço");
        d.nomeIndicePrimario = QStringLiteral("SFlcto");
        // The general index check is off because this table looks after its own: aCadaChamada
        // below tests the file, and indicesFaturaServico adds what is lacking.
        d.checagem = ChecagemIndices::Nenhuma;
        d.sentinelas = NomesDosCampos(d.campos);
        d.conversao = ConversaoFiscal::Objeto;
        d.sementes = indicesFaturaServico;
        d.aCadaChamada = [this] {
            TabelaFiscal& sf = *notasFaturaServico_;
            // A table in use must not be closed under its users, a missing file has nothing to
            // mend, and an old layout is left to the conversion.
            if (sf.usos() > 0 || !QFile::exists(sf.arquivo()) || sf.layoutAntigo())
                return;
            // Both handles are closed first, as the exclusive opening below cannot share the file
            // with them.
            sf.principal()->close();
            sf.pesquisa()->close();
            ParadoxTable t(PastaFiscalAno(), sf.descritor().nome());
            t.setExclusive(true);
            t.open();
            // Two is the key and the number index. Any other count calls the repair, which checks
            // by itself which of the two is absent.
            if (t.indexDefs().size() != 2)
                indicesFaturaServico(t);
        };
        notasFaturaServico_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d;
        d.descricao = QString::fromUtf8("Lançamento da Receita");
        d.pasta = [this] { return pastaAnoDoChamador(partesReceita_.ano); };
        d.nome = [this] { return "LR" + empresaDoChamador(partesReceita_.empresa); };
        // The first call fixes company and year. Later calls change nothing while the table is in
        // use, so pasta and nome keep pointing at the open file. value() gives an empty text for
        // an argument that was not passed, and that selects the defaults.
        d.argumentos = [this](const QStringList& a) {
            if (receitas_->usos() == 0)
                partesReceita_ = {a.value(0), a.value(1), a.value(2)};
        };
        d.campos = estruturaLancamentoReceita();
        d.indices = {"LRmes"};
        d.indicesEsperados = 1;
        d.comGemea = false;
        d.sentinelas = {"LRIpiQuin1", "LRIpiQuin2"};
        d.conversao = ConversaoFiscal::Objeto;
        d.copia = [] { return "KR" + configuracaoGlobal().codigo; };
        d.copiaRestanteConverte = true;
        d.sementes = completarMeses;
        // The converted file holds the months the old one had, so the absent ones are added here
        // in one exclusive pass, with the writes deferred until flush().
        d.aposConversao = [this] {
            ParadoxTable t(receitas_->descritor().pasta(), receitas_->descritor().nome());
            t.setExclusive(true);
            t.open();
            t.setDeferredWrites(true);
            completarMeses(t);
            t.flush();
        };
        receitas_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        // Starts as an ordinary monthly table; pasta and nome are then replaced further down,
        // because here the caller may name company, month and year.
        DescritorTabelaFiscal d = tabelaMensal("SI", QStringLiteral("Saldo Imposto"), estruturaSaldoImposto(),
                                               {"SItipoimp;SIimposto"});
        d.descricaoIndices = QStringLiteral("Saldo de Imposto");
        d.sentinelas = {"SIReducao",          "SICompensacao", "SISaldoAnterior", "SIFaturamentoBruto",
                        "SIBaseOutros",       "SIOutrosValores", "SIValorNegativo", "SIValorNegativoMA"};
        d.conversao = ConversaoFiscal::Copia;
        d.copia = [] { return NomeTabelaMensal("SK"); };
        d.checarTipos = false;
        d.manterCopia = true;
        d.pasta = [this] { return pastaAnoDoChamador(partesSaldoImposto_.ano); };
        // For company 0012 and a mes of "03" the name is SI001203; with both empty it is the same
        // name tabelaMensal would have given.
        d.nome = [this] {
            return "SI" + empresaDoChamador(partesSaldoImposto_.empresa) +
                   (partesSaldoImposto_.mes.isEmpty() ? MesArquivo() : partesSaldoImposto_.mes);
        };
        d.argumentos = [this](const QStringList& a) {
            if (saldos_->usos() == 0)
                partesSaldoImposto_ = {a.value(0), a.value(1), a.value(2)};
        };
        saldos_ = std::make_unique<TabelaFiscal>(d);
    }
    // The pointers tabela and partes are copied into the functions below. They refer to members,
    // so they stay valid after the loop's own variables are gone.
    for (auto [prefixo, descricao, campos, tabela, partes] :
         {std::tuple{"RCFR", "Resumo de Código Fiscal Entrada", estruturaResumoCfop(), &resumo_, &partesResumo_[0]},
          std::tuple{"RCFE", "Resumo de Código Fiscal Entrada", estruturaResumoEntradaSaida(), &resumoEntrada_,
                     &partesResumo_[1]},
          std::tuple{"RCFS", "Resumo de Código Fiscal - Saída", estruturaResumoEntradaSaida(), &resumoSaida_,
                     &partesResumo_[2]}}) {
        DescritorTabelaFiscal d;
        d.descricao = QString::fromUtf8(descricao);
        d.descricaoIndices = QString::fromUtf8("Resumo de Código Fiscal");
        d.pasta = [partes] { return pastaAnoDoChamador(partes->ano); };
        const QString p = QString::fromLatin1(prefixo);
        d.nome = [p, partes] { return p + empresaDoChamador(partes->empresa); };
        // The summaries have no month in their name, so the middle part stays empty and the second
        // argument is the year. The table pointer is followed at call time, when the member is
        // already filled.
        d.argumentos = [tabela, partes](const QStringList& a) {
            if ((*tabela)->usos() == 0)
                *partes = {a.value(0), {}, a.value(1)};
        };
        d.campos = campos;
        d.indices = {"CFmes;CFcfop"};
        d.indicesEsperados = 1;
        d.comGemea = false;
        d.sentinelas = NomesDosCampos(d.campos);
        d.conversao = ConversaoFiscal::Objeto;
        // Only this summary names its own work copy, RCKK + company, and asks for it to be kept;
        // the other two go without both settings.
        if (p == "RCFE") {
            d.copia = [] { return "RCKK" + configuracaoGlobal().codigo; };
            d.manterCopia = true;
        }
        if (p == "RCFS")
            d.aCadaChamada = [this] {
                TabelaFiscal& t = *resumoSaida_;
                // As with the incoming items, the conversion happens at a call that finds the
                // table unused.
                if (t.usos() == 0 && t.layoutAntigo())
                    t.Converter();
            };
        *tabela = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d;
        d.descricao = QString::fromUtf8("Apuração Ipi");
        d.descricaoIndices = QString::fromUtf8("Apuração do IPI");
        d.pasta = PastaFiscalAno;
        d.nome = [] { return "AIpi" + configuracaoGlobal().codigo; };
        d.campos = estruturaApuracaoIpi();
        d.checagem = ChecagemIndices::Nenhuma;
        d.comGemea = false;
        // Ipi_Quinzena is the last field of estruturaApuracaoIpi and the only one tested for, so a
        // file that has it passes as current even if another field differs.
        d.sentinelas = {"Ipi_Quinzena"};
        d.checarTipos = false;
        d.conversao = ConversaoFiscal::Objeto;
        d.copia = [] { return "KIpi" + configuracaoGlobal().codigo; };
        d.copiaRestanteConverte = true;
        apuracaoIpi_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d;
        d.descricao = QStringLiteral("Saldo de Imposto");
        d.pasta = PastaFiscalAno;
        d.nome = [] { return "10SI" + configuracaoGlobal().codigo; };
        d.campos = CamposFiscais("SIRegistro:A6 SItipoimp:A1 SIimposto:A6 SIvalor:N SIAno:I SIMes:I");
        // Month and year are fields of this table and not part of its name, so one file serves the
        // company for the working year. The second index needs both to tell one month's row for a
        // tax from another's.
        d.indices = {"SIRegistro", "SItipoimp;SIimposto;SIAno;SIMes"};
        d.indicesEsperados = 2;
        d.comGemea = false;
        d.falha = FalhaAbertura::Silenciosa;
        saldos10_ = std::make_unique<TabelaFiscal>(d);
    }
    // The closings' month rows: MM + yyyy (F3: + the ten-day period), each
    // written only when missing.
    auto semearPeriodos = [](const QString& prefixo, bool decendios) {
        // Returns a function and not a result: company and year are read when the seeding runs, so
        // the rows belong to the values in force at that moment. Prefix and flag are copied in, as
        // they end with the call.
        return [prefixo, decendios](ParadoxTable& t) {
            const QString empresa = configuracaoGlobal().codigo;
            const QString campo = prefixo + (decendios ? "mesanodec" : "mesano");
            for (int mes = 1; mes <= 12; ++mes) {
                QString mm;
                CodigoMes(mes, mm);
                // One turn for F1 and F2, which makes 12 rows, and three for F3, which makes 36.
                for (int d = 1; d <= (decendios ? 3 : 1); ++d) {
                    // For January 2011 this gives 012011, which fills the six characters of
                    // mesano, and for F3's second period 0120112, seven characters in a field of
                    // eight.
                    const QString periodo = mm + AnoArquivo() + (decendios ? QString::number(d) : QString());
                    if (t.locate({prefixo + "empresa", campo}, {empresa, periodo}))
                        continue;
                    t.append();
                    t.setValue(prefixo + "empresa", empresa);
                    t.setValue(campo, periodo);
                    t.post();
                }
            }
        };
    };
    // The common field list of F2 and F3, with @ for the prefix; F1 takes its own from the
    // numbered layout.
    const QString camposF2 =
        "@codigo:+ @empresa:A4 @mesano:A6 @debito:N @credito:N @outrosdeb:N @obs1:A80 @estcred:N @obs2:A80 "
        "@outrocred:N @obs3:A80 @estdeb:N @obs4:A80 @ressar:N @saldoant:N @saldoap:N @empnome:A40";
    for (auto [prefixo, descricao, indices, tabela, partes] :
         {std::tuple{"F1", "Fechamento Mensal ICMS", "Saldos F1", &saldosF1_, &partesSaldos_[0]},
          std::tuple{"F2", "Fechamento Mensal IPI", "Saldos F2", &saldosF2_, &partesSaldos_[1]},
          std::tuple{"F3", "Fechamento Mensal IPI Decendial", "Saldos F3", &saldosF3_, &partesSaldos_[2]}}) {
        const QString p = QString::fromLatin1(prefixo);
        const bool decendios = p == "F3";
        QList<FieldDef> campos;
        if (p == "F1") {
            campos = estruturaSaldosF1();
        } else {
            QString lista = QString(camposF2).replace('@', p);
            // Must follow the replacement of @, because the text looked for already carries F3.
            // The longer field makes room for the digit of the period.
            if (decendios)
                lista.replace("F3mesano:A6", "F3mesanodec:A8");
            const QByteArray texto = lista.toLatin1();
            campos = CamposFiscais(texto.constData());
        }
        const QString periodo = p + (decendios ? "mesanodec" : "mesano");
        DescritorTabelaFiscal d;
        d.descricao = QString::fromLatin1(descricao);
        d.descricaoIndices = QString::fromLatin1(indices);
        d.pasta = PastaFiscalAno;
        // Two digits of the working year end the name when the caller gives no ano: company 0012
        // in 2011 has F1001211, F2001211 and F3001211.
        d.nome = [p, partes] {
            return p + empresaDoChamador(partes->empresa) +
                   (partes->ano.isEmpty() ? AnoArquivo().right(2) : partes->ano);
        };
        // At every call: another company's file open is let go (chamadaSaldos).
        d.argumentos = [partes](const QStringList& a) { *partes = {a.value(0), {}, a.value(1)}; };
        d.campos = campos;
        d.indices = {p + "codigo;" + p + "empresa;" + periodo, periodo};
        d.indicesEsperados = 2;
        d.sementes = semearPeriodos(p, decendios);
        d.aoChamar = [this, tabela](int modo) { chamadaSaldos(**tabela, modo); };
        if (p == "F1") {
            d.layout = LayoutSaldosF1;
            // The seeding function is copied into this one, since d ends with the block. It
            // therefore has to be set in d before this line; otherwise an empty function would be
            // called after the conversion.
            d.aposConversao = [this, semear = d.sementes] {
                ParadoxTable t(PastaFiscalAno(), saldosF1_->descritor().nome());
                t.setExclusive(true);
                t.open();
                t.setDeferredWrites(true);
                semear(t);
                t.flush();
            };
        }
        *tabela = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d;
        d.descricao = QStringLiteral("Saldo Credor");
        d.descricaoIndices = QStringLiteral("Saldos Credor");
        // An empty folder means the fiscal folder itself and not the working year's, unlike the
        // tables above: the balances carry their year in SCano.
        d.pasta = [this] {
            return pastaSaldoCredor_.isEmpty() ? PastaFiscal() : QDir(PastaFiscal()).filePath(pastaSaldoCredor_);
        };
        d.nome = [this] { return nomeSaldoCredor_; };
        d.campos = CamposFiscais("SCcodigo:+ SCano:A4 SCicms:N SCipi:N");
        d.indices = {"SCcodigo"};
        d.indicesEsperados = 1;
        d.comGemea = false;
        d.argumentos = [this](const QStringList& a) {
            // Name and folder are set together and only while the table is unused, so they cannot
            // come to describe a file other than the open one.
            if (saldoCredor_->usos() == 0) {
                nomeSaldoCredor_ = "SC" + a.value(0) + a.value(1);
                pastaSaldoCredor_ = a.value(2);
            }
        };
        saldoCredor_ = std::make_unique<TabelaFiscal>(d);
    }
}

FiscalMovementTables& FiscalMovementTables::instance()
{
    // Built at the first call and kept until the program ends; the functions in the descriptors
    // depend on that, as they hold the object's address.
    static FiscalMovementTables tables;
    return tables;
}

// Copies each supplier's name from the customer and supplier table into the incoming bills,
// matching TEcodfc with CFcnpj. False means that table did not open or that a Paradox error
// stopped the pass.
bool FiscalMovementTables::PreencherFornecedoresConhecimento()
{
    LocalFiscalTables& base = LocalFiscalTables::instance();
    if (!base.AbrirArquivoClientesFornecedores(1, "F"))
        return false;
    bool ok = true;
    try {
        // The bills' own objects are closed while their file is converted:
        // one exclusive pass writes the names once.
        ParadoxTable te(PastaFiscalAno(), conhecimentosEntrada_->descritor().nome());
        te.setExclusive(true);
        te.open();
        te.setDeferredWrites(true);
        ParadoxTable* cf = base.clientesFornecedoresPesquisa();
        for (te.first(); !te.eof(); te.next()) {
            // A bill without a code cannot be looked up, and one that already has a name keeps it,
            // so running this again only fills the gaps.
            const QString cnpj = te.text("TEcodfc").trimmed();
            if (cnpj.isEmpty() || !te.text("TERazaoForn").trimmed().isEmpty())
                continue;
            // A code with no match leaves the name blank and is not an error; the pass goes on
            // with the next bill.
            if (!cf->locate({"CFcnpj"}, {cnpj}, true))
                continue;
            te.edit();
            te.setValue("TERazaoForn", cf->value("CFrso"));
            te.post();
        }
        te.flush();
        te.close();
    } catch (const paradox::ParadoxError&) {
        // The error is kept in a flag instead of returning here, so that the call with mode 2
        // below still closes what mode 1 opened.
        ok = false;
    }
    base.AbrirArquivoClientesFornecedores(2);
    return ok;
}

}  // namespace kv
