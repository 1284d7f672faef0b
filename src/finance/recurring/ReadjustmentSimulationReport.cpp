/*
 * Turns the result of a readjustment calculation into a banded report. A caller first gets a
 * header for the current company and user, then passes it with the request to the builder, which
 * runs the calculation, converts each item into a row of named values and lays out bands over
 * those rows. The bands find their data by these names, so a key changed in the row builder must
 * change in the fields, totals and group too.
 */
#include "finance/recurring/ReadjustmentSimulationReport.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/StoredPictures.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QVariantMap>

namespace kv::finance::recurring {

namespace {

using ItemRel = ui::ReportItem;

const QString kMascara = QStringLiteral("###,###,##0.00");
constexpr double kLargura = 2550;  // Letter at 300 units an inch

// A total that is not above zero prints as zero.
QString total(const Decimal& v)
{
    // The clamp acts on the printed text only: a sum of -12.50 shows as zero while the sum itself
    // stays negative.
    return ui::formatNumber(v > Decimal() ? v : Decimal(), kMascara);
}

QVariantMap linhaDe(const ContractReadjustment::Item& it, bool primeiraDoCliente)
{
    // A readjusted item fills product, rate and new value and leaves ERRO blank; any other puts
    // its status in ERRO and leaves those three blank. ATUAL is printed either way, so an item of
    // 50.00 that was not readjusted shows 50.00 yet adds 0 to both sums.
    const bool contado = it.reajustado;
    return {{QStringLiteral("CFCODIGO"), it.cliente},
            {QStringLiteral("CODIGO"), primeiraDoCliente ? it.reduzido.trimmed() : QString()},
            {QStringLiteral("NOME"), primeiraDoCliente ? it.razao.trimmed() : QString()},
            {QStringLiteral("ATUAL"), ui::formatNumber(it.valorAnterior, kMascara)},
            {QStringLiteral("PRODUTO"), contado ? it.produto.trimmed() : QString()},
            {QStringLiteral("TAXA"),
             contado && it.taxa ? ui::formatNumber(*it.taxa, QStringLiteral("###,##0.00##")) : QString()},
            {QStringLiteral("CORRIGIDO"), contado ? ui::formatNumber(it.valorNovo, kMascara) : QString()},
            {QStringLiteral("ERRO"), contado ? QString() : it.status},
            // What the totals add: only what could be computed.
            {QStringLiteral("SOMA_ATUAL"), QVariant::fromValue(contado ? it.valorAnterior : Decimal())},
            {QStringLiteral("SOMA_CORRIGIDO"), QVariant::fromValue(contado ? it.valorNovo : Decimal())}};
}

}  // namespace

ReadjustmentSimulationReport::Cabecalho ReadjustmentSimulationReport::cabecalhoAtual()
{
    Cabecalho c;
    const ConfiguracaoEmpresa& config = configuracaoEmpresa();
    // A report title made only of spaces counts as missing and gives way to EM_RAZAO.
    c.empresa = config.tituloRelatorio.trimmed().isEmpty() ? config.EM_RAZAO : config.tituloRelatorio;
    // A failure while loading the user is swallowed, so the header keeps an empty user name and
    // the report can still be built.
    try {
        users::TDadosUsuario& dados = users::loggedUser().dados();
        dados.Carregar();
        c.usuario = dados.Nome;
    } catch (const std::exception&) {
    }
    try {
        CarregarLogoEmpresa(c.logo);
    } catch (const std::exception&) {
        // Discards whatever a failed load may have left, so that montar sees a null image and adds
        // no logo.
        c.logo = QImage();
    }
    return c;
}

ui::BandedReport ReadjustmentSimulationReport::montar(const ContractReadjustment::Pedido& pedido,
                                                      const Cabecalho& cabecalho)
{
    ContractReadjustment::Pedido p = pedido;
    // Set on a copy, as the request is const, and whatever the caller chose.
    p.incluirInativos = true;
    const QList<ContractReadjustment::Item> itens = ContractReadjustment::calcular(p);
    QList<QVariantMap> linhas;
    // Compares with the previous item only, so a client's items must come next to each other:
    // clients 7, 7, 9 give true, false, true, while 7, 9, 7 would print the code and name of 7
    // twice.
    for (int i = 0; i < itens.size(); ++i)
        linhas << linhaDe(itens[i], i == 0 || itens[i].cliente != itens[i - 1].cliente);

    ui::BandedReport r;
    r.title = QString::fromUtf8("Relatório de Simulação de Reajuste");
    r.pageSize = QSizeF(kLargura, 3300);
    r.family = QStringLiteral("Liberation Sans");
    r.pointSize = 8;
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas);
    // The footer and summary expressions ask for these totals by name. They add the SOMA_ columns
    // because ATUAL and CORRIGIDO hold formatted text.
    r.totals << ui::ReportTotal{QStringLiteral("atual"), QStringLiteral("SOMA_ATUAL"), {}}
             << ui::ReportTotal{QStringLiteral("corrigido"), QStringLiteral("SOMA_CORRIGIDO"), {}};

    const double esq = 100;
    QList<ItemRel> cab{
        ItemRel::label(esq + 320, 60, QStringLiteral("CONTAS A RECEBER")).setBold().size(10),
        ItemRel::sys(2150, 60, ItemRel::SystemValue::PageNumber, QStringLiteral("Folha : ")),
        ItemRel::label(esq + 320, 120, r.title).setBold().size(12),
        ItemRel::label(esq + 320, 175, cabecalho.empresa),
        ItemRel::sys(2150, 120, ItemRel::SystemValue::Date, QString::fromUtf8("Emissão : ")),
        ItemRel::label(2150, 175, QString::fromUtf8("Usuário   : ") + cabecalho.usuario),
        ItemRel::label(esq + 320, 230, QStringLiteral("Período : ") + NomeDoMes(pedido.mes)),
        ItemRel::line({esq, 250}, {kLargura - esq, 250}),
        ItemRel::label(esq, 290, QString::fromUtf8("Código")).setBold(),
        ItemRel::label(esq + 160, 290, QStringLiteral("Nome")).setBold(),
        ItemRel::label(esq + 800, 290, QStringLiteral("Valor Atual"))
            .setBold()
            .aligned(ItemRel::Align::Right, 250),
        ItemRel::label(esq + 1100, 290, QStringLiteral("Produto")).setBold(),
        ItemRel::label(esq + 1600, 290, QStringLiteral("(%)")).setBold().aligned(ItemRel::Align::Right, 150),
        ItemRel::label(esq + 1780, 290, QStringLiteral("Valor Corrigido"))
            .setBold()
            .aligned(ItemRel::Align::Right, 280),
        ItemRel::line({esq, 305}, {kLargura - esq, 305})};
    // The logo spans 100 to 380 across, clear of the titles that start at 420; those stay put when
    // there is no logo.
    if (!cabecalho.logo.isNull())
        cab.prepend(ItemRel::image(QRectF(esq, 20, 280, 200), cabecalho.logo));
    r.pageHeader << ui::ReportBand(320, cab);

    ui::ReportBand vazio(60, {ItemRel::label(esq, 45, QStringLiteral("Sem movimento")).setBold().size(10)});
    const bool semItens = linhas.isEmpty();
    // Captured by value because the callback outlives this function's locals.
    vazio.beforePrint = [semItens](ui::ReportBand&, const ui::ReportContext&) { return semItens; };
    r.titleBands << vazio;

    // PRODUTO and ERRO share one position, which works because linhaDe fills at most one of them.
    r.detail << ui::ReportBand(
        42, {ItemRel::field(esq, 32, QStringLiteral("CODIGO")),
             ItemRel::field(esq + 160, 32, QStringLiteral("NOME")),
             ItemRel::field(esq + 800, 32, QStringLiteral("ATUAL")).aligned(ItemRel::Align::Right, 250),
             ItemRel::field(esq + 1100, 32, QStringLiteral("PRODUTO")),
             ItemRel::field(esq + 1600, 32, QStringLiteral("TAXA")).aligned(ItemRel::Align::Right, 150),
             ItemRel::field(esq + 1780, 32, QStringLiteral("CORRIGIDO")).aligned(ItemRel::Align::Right, 280),
             ItemRel::field(esq + 1100, 32, QStringLiteral("ERRO"))});

    ui::ReportGroup cliente;
    cliente.name = QStringLiteral("cliente");
    // Groups by CFCODIGO, present in each row, and not by the printed CODIGO, which is blank from
    // a client's second row on and would break the group there.
    cliente.field = QStringLiteral("CFCODIGO");
    ui::ReportBand rodape(
        50,
        {ItemRel::label(esq + 160, 38, QStringLiteral("Total do Cliente:")).setBold(),
         ItemRel::expr(esq + 800, 38,
                       [](const ui::ReportContext& c) { return total(c.sum(QStringLiteral("atual"))); })
             .aligned(ItemRel::Align::Right, 250)
             .setBold(),
         ItemRel::expr(esq + 1780, 38,
                       [](const ui::ReportContext& c) { return total(c.sum(QStringLiteral("corrigido"))); })
             .aligned(ItemRel::Align::Right, 280)
             .setBold()});
    // Only a client of two or more lines gets its total.
    rodape.beforePrint = [](ui::ReportBand&, const ui::ReportContext& c) {
        return c.groupCount(QStringLiteral("cliente")) >= 2;
    };
    cliente.footer << rodape;
    r.groups << cliente;

    ui::ReportBand resumo(70, {ItemRel::line({esq, 10}, {kLargura - esq, 10}),
                               ItemRel::label(esq + 160, 50, QStringLiteral("Total Geral:")).setBold(),
                               ItemRel::expr(esq + 800, 50,
                                             [](const ui::ReportContext& c) {
                                                 return total(c.reportSum(QStringLiteral("atual")));
                                             })
                                   .aligned(ItemRel::Align::Right, 250)
                                   .setBold(),
                               ItemRel::expr(esq + 1780, 50,
                                             [](const ui::ReportContext& c) {
                                                 return total(c.reportSum(QStringLiteral("corrigido")));
                                             })
                                   .aligned(ItemRel::Align::Right, 280)
                                   .setBold()});
    // The reverse of the test on the empty band, so a report shows either "Sem movimento" or the
    // general total.
    resumo.beforePrint = [semItens](ui::ReportBand&, const ui::ReportContext&) { return !semItens; };
    r.summary << resumo;
    return r;
}

}  // namespace kv::finance::recurring
