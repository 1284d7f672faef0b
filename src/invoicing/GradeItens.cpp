#include "invoicing/GradeItens.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "invoicing/NotaSaidaRetencoes.h"
#include "invoicing/NotaSaidaTotais.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/VolumesPesos.h"
#include "platform/MessageService.h"

namespace kv::invoicing {

namespace {

bool semItens(TdmNotaSaida& dm)
{
    return dm.cdsNfItens.isEmpty() && dm.cdsNfItensServ.isEmpty() && dm.cdsNfItensRemessa.isEmpty();
}

void zerarTotaisCabecalho(TdmNotaSaida& dm)
{
    dm.editarCabecalho();
    for (const char* c : {"NF_VLRSUBTOTAL", "NF_VLRBASEICMS_CALC", "NF_VLRICMS", "NF_VLRISS", "NF_VLRSISCOMEX",
                          "NF_VLRII", "NF_VLRPIS", "NF_VLRCOFINS", "NF_VLRBASESUBTRIB", "NF_VLRRETIDO", "NF_VLRIPI",
                          "NF_VLRISENTASIPI", "NF_VLROUTRASIPI", "NF_ALQDESCONTO", "NF_VLRDESCNOTA", "NF_VLRTOTALNF",
                          "NF_VTOT_TRIB"})
        dm.QuNfSaida.setValue(QLatin1String(c), Decimal());
}

// What a change or a delete leaves behind once the item form is gone.
void zerarAnterioresAposMudanca(ValoresAnterioresItem& a)
{
    a.baseIcms = a.baseSubs = a.icmsSubs = a.retida = Decimal();
    a.seguro = a.frete = a.outrasDesp = Decimal();
    a.pesoBruto = a.pesoLiquido = 0;
    a.pis = a.cofins = a.subtotal = Decimal();
}

int configuracaoInteira(const char* coluna)
{
    const QVariant v = firstValue(
        QStringLiteral("select C.%1 from EMPRESAS E join CODIGOS C on C.CO_REGISTRO = E.CO_REGISTRO "
                       "where E.CECODEMP = :e")
            .arg(QLatin1String(coluna)),
        {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP}});
    return v.toString().trimmed().toInt();
}

}  // namespace

db::DataSet& ItensDaPagina(TdmNotaSaida& dm, int pagina)
{
    return pagina == 1 ? dm.cdsNfItensServ : (pagina == 2 ? dm.cdsNfItensRemessa : dm.cdsNfItens);
}

int PrimeiroNumeroDaPagina(int pagina)
{
    return pagina == 1 ? 10001 : (pagina == 2 ? 20001 : 1);
}

void RenumerarItens(TdmNotaSaida& dm, int pagina, int modo)
{
    db::DataSet& ds = ItensDaPagina(dm, pagina);
    if (!ds.isOpen() || ds.isEmpty())
        return;
    const int atual = ds.recNo();
    int numero = PrimeiroNumeroDaPagina(pagina);
    // The renumbering posts rows whose values did not change: the summary
    // and the header must not count them again, so each row is its own
    // previous value.
    const ValoresAnterioresItem anteriores = dm.valoresAnteriores;
    const int reposicionar = dm.ItemReposicionar;
    dm.ItemReposicionar = 0;
    const bool alterada = dm.formulario.operacaoAlterada;
    dm.formulario.operacaoAlterada = true;
    for (ds.first(); !ds.eof(); ds.next()) {
        if (ds.field(QStringLiteral("IT_NUMERO")).asInteger() != numero) {
            dm.valoresAnteriores = ValoresAnterioresItem::doItem(ds);
            ds.edit();
            ds.setValue(QStringLiteral("IT_NUMERO"), numero);
            ds.post();
        }
        ++numero;
    }
    dm.formulario.operacaoAlterada = alterada;
    dm.ItemReposicionar = reposicionar;
    dm.valoresAnteriores = anteriores;
    if (modo == 0 || modo == 1)
        ds.setRecNo(atual);
}

int LinhasItensConfiguradas()
{
    return configuracaoInteira("CO_NFSAIDAITENS");
}

bool LimitarItensConfigurado()
{
    const QVariant v = firstValue(
        QStringLiteral("select C.CO_NFSAIDAITENS_LIMITE from EMPRESAS E join CODIGOS C on C.CO_REGISTRO = "
                       "E.CO_REGISTRO where E.CECODEMP = :e"),
        {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP}});
    return v.toString().trimmed() == QLatin1String("S");
}

int QuantidadeItensProcessoImportacao(int processo)
{
    return firstValue(QStringLiteral("select count(*) from PROCESSOIMPORTACAO_ADICOES_IT where IP_REGISTRO = :p"),
                      {{QStringLiteral("p"), processo}})
        .toInt();
}

bool PrepararInclusao(TdmNotaSaida& dm, const OrcamentoLinhas& orcamento, const std::function<void()>& gravarNota,
                      ItemFormPreset& preset)
{
    NotaSaidaFormState& f = dm.formulario;
    if (semItens(dm))
        zerarTotaisCabecalho(dm);
    dm.CfopItem.clear();
    f.ModoItem = 0;
    // A new item has no previous values: nothing of the last change or
    // delete may be taken out of the totals again.
    dm.valoresAnteriores = ValoresAnterioresItem{};
    if (orcamento.limitar && orcamento.restantes > 0 && dm.cdsNfItens.recordCount() >= orcamento.restantes) {
        const MessageButton r = MessageService::question(
            configuracaoEmpresa().caption,
            QStringLiteral("O configurador está limitado para um total de ") + StrZero(orcamento.configuradas, 2) +
                QStringLiteral(" itens.") + QLatin1Char('\r') +
                QStringLiteral(" Não existem mais linhas para incluir um novo ITEM na Nota Fiscal.") +
                QLatin1Char('\r') + QStringLiteral(" Deseja Finalizar esta Nota Fiscal?"),
            {MessageButton::Yes, MessageButton::No}, MessageButton::Yes);
        if (r == MessageButton::Yes && gravarNota)
            gravarNota();
        return false;
    }
    preset = ItemFormPreset{};
    if (dm.QuNfSaida.field(QStringLiteral("NF_SERIE")).asString().trimmed() == QLatin1String("RO")) {
        preset.tipo = 2;
    } else if (f.notaServico) {
        preset.tipo = 1;
        preset.divisaoHabilitada = false;
        preset.limparDivisao = true;
    } else {
        preset.tipo = f.paginaItem;
    }
    return true;
}

bool PrepararAlteracao(TdmNotaSaida& dm, ItemFormPreset& preset)
{
    NotaSaidaFormState& f = dm.formulario;
    f.ModoItem = 1;
    db::DataSet& ds = ItensDaPagina(dm, f.paginaItem);
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    dm.valoresAnteriores = ValoresAnterioresItem{};
    if (dm.tipoNota() != QLatin1String("I"))
        f.operacaoAlterada = false;
    dm.CfopItem.clear();
    ValoresAnterioresItem& a = dm.valoresAnteriores;
    if (f.paginaItem == 0) {
        a = ValoresAnterioresItem::doItem(ds);
        a.iss = a.inss = a.irrf = Decimal();
    } else if (f.paginaItem == 1) {
        const ValoresAnterioresItem s = ValoresAnterioresItem::doItem(ds);
        a.total = s.total;
        a.iss = s.iss;
        a.pis = s.pis;
        a.cofins = s.cofins;
        a.subtotal = s.subtotal;
        a.inss = s.inss;
        a.irrf = s.irrf;
    }
    preset = ItemFormPreset{};
    preset.tipo = f.paginaItem;
    preset.divisaoHabilitada = preset.tipo != 1;
    return true;
}

void ConcluirInclusao(TdmNotaSaida& dm, bool normal)
{
    CalcularVolumesPesos(dm);
    if (!normal)
        return;
    RecalcularTotalNota(dm);
    CalcularPisCofins(dm);
}

void ConcluirAlteracao(TdmNotaSaida& dm, bool normal)
{
    CalcularVolumesPesos(dm);
    dm.atualiza_tributacao2(int(dm.QuNfSaida.field(QStringLiteral("NO_REGISTRO")).asInteger()));
    if (!normal)
        return;
    zerarAnterioresAposMudanca(dm.valoresAnteriores);
    RecalcularTotalNota(dm);
    CalcularPisCofins(dm);
}

void ExcluirItem(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    f.ModoItem = 2;
    db::DataSet& ds = ItensDaPagina(dm, f.paginaItem);
    if (!ds.isOpen() || ds.isEmpty())
        return;
    // The totals lose the values of the row that goes, whatever its page.
    dm.valoresAnteriores = ValoresAnterioresItem::doItem(ds);
    if (dm.tipoNota() != QLatin1String("I"))
        f.operacaoAlterada = false;
    const QString pergunta = f.paginaItem == 0 ? QStringLiteral("Deseja realmente excluir este PRODUTO?")
                                               : QStringLiteral("Deseja realmente excluir este SERVIÇO? ");
    if (MessageService::question(configuracaoEmpresa().caption, pergunta) == MessageButton::Yes)
        ds.deleteRecord();
    RenumerarItens(dm, f.paginaItem, 2);
    CalcularVolumesPesos(dm);
    zerarAnterioresAposMudanca(dm.valoresAnteriores);
    RecalcularTotalNota(dm);
    CalcularPisCofins(dm);
}

}  // namespace kv::invoicing
