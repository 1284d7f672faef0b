#include "common/FiscalMovementTables.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/FiscalCodeTables.h"
#include "common/LocalFiscalTables.h"

#include <QFile>

namespace kv {

using paradox::FieldDef;
using paradox::ParadoxTable;

QString NomeTabelaMensal(const QString& prefixo)
{
    return prefixo + configuracaoGlobal().codigo + MesArquivo();
}

namespace {

DescritorTabelaFiscal tabelaMensal(const QString& prefixo, const QString& descricao, QList<FieldDef> campos,
                                   QStringList indices)
{
    DescritorTabelaFiscal d;
    d.descricao = descricao;
    d.pasta = PastaFiscalAno;
    d.nome = [prefixo] { return NomeTabelaMensal(prefixo); };
    d.campos = std::move(campos);
    d.indicesEsperados = int(indices.size());
    d.indices = std::move(indices);
    return d;
}

}  // namespace

QList<FieldDef> FiscalMovementTables::estruturaConhecimento()
{
    return CamposFiscais(
        "CTlcto:+ CTcodfc:A15 CTRedfc:A6 CTuf:A2 CTNota:A6 CTserie:A3 CTModelo:A2 CTdtemissao:D "
        "CTinscest:A20 CTSubSerie:A2 CTufDest:A2 CTcodfcDest:A15 CTinscestDest:A20 CTdtemissaoNF:D "
        "CTModeloNF:A2 CTserieNF:A3 CTNotaNF:A6 CTVlrNF:N NFlcto:I CTModalidade:I");
}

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
        d.sentinelas = NomesDosCampos(d.campos);
        d.conversao = ConversaoFiscal::Objeto;
        d.manterNumeros = true;
        d.aposConversao = [this] { PreencherFornecedoresConhecimento(); };
        conhecimentosEntrada_ = std::make_unique<TabelaFiscal>(d);
    }
    {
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
}

FiscalMovementTables& FiscalMovementTables::instance()
{
    static FiscalMovementTables tables;
    return tables;
}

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
            const QString cnpj = te.text("TEcodfc").trimmed();
            if (cnpj.isEmpty() || !te.text("TERazaoForn").trimmed().isEmpty())
                continue;
            if (!cf->locate({"CFcnpj"}, {cnpj}, true))
                continue;
            te.edit();
            te.setValue("TERazaoForn", cf->value("CFrso"));
            te.post();
        }
        te.flush();
        te.close();
    } catch (const paradox::ParadoxError&) {
        ok = false;
    }
    base.AbrirArquivoClientesFornecedores(2);
    return ok;
}

}  // namespace kv
