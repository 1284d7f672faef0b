#include "invoicing/GravacaoNota.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "common/GenericSqlLookups.h"
#include "common/IniRoutines.h"
#include "common/MonthClosingChecks.h"
#include "common/ProductLookups.h"
#include "common/StockLock.h"
#include "common/StockMovement.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/StatementCache.h"
#include "db/StoredProcedure.h"
#include "db/Transaction.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/InstalmentWriter.h"
#include "invoicing/AliquotaSubstituicao.h"
#include "invoicing/BarraNota.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposCabecalho.h"
#include "invoicing/CamposNota.h"
#include "invoicing/CarimbosNota.h"
#include "invoicing/ImportacaoProcesso.h"
#include "invoicing/LinhasNota.h"
#include "invoicing/NotaSaidaRetencoes.h"
#include "invoicing/NotaSaidaTotais.h"
#include "invoicing/OperacaoNatureza.h"
#include "invoicing/ProdutosDaNota.h"
#include "invoicing/RecalculoItens.h"
#include "invoicing/ReferenciasNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/TitulosNotaSaida.h"
#include "platform/MessageService.h"

#include <QDateTime>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace kv::invoicing {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentPlan;
using finance::receivables::InstalmentWriter;
using finance::receivables::Parcela;

namespace {

const QString kFalhaGravar = QStringLiteral("Não foi possível Gravar este registro no momento.\r");

// The number was taken by another workstation between the question and the
// reservation: the transaction is given up and the question comes again.
struct NumeroTomado : std::runtime_error {
    NumeroTomado() : std::runtime_error("numero") {}
};

// The save's reads before it writes share one transaction on the main
// connection instead of beginning one each (a transaction's start writes
// the database's header page). No transaction stays open while a box or
// the instalment dialog waits for the user: the reads' transaction ends
// before it, and when the reads go on after it they begin a new one.
class LeituraGravacao {
public:
    LeituraGravacao() { abrir(); }
    void abrir()
    {
        if (!transacao_)
            transacao_.emplace();
    }
    void encerrar()
    {
        if (transacao_ && transacao_->isActive())
            transacao_->commit();
        transacao_.reset();
    }

private:
    std::optional<db::Transaction> transacao_;
};

bool notaFornecedor(const TdmNotaSaida& dm)
{
    return dm.formulario.tela.tipoParceiro == 1;
}

// The payment condition read as a date (dd/mm/yyyy); invalid when it is not one.
QDate dataCondicao(const db::DataSet& h)
{
    return QDate::fromString(textoCampo(h, "NF_CONDICAO"), QStringLiteral("dd/MM/yyyy"));
}

// OD_INTEGRA of the invoice's outgoing operation, or OE_INTEGRA of its
// entry operation for a supplier invoice.
bool operacaoIntegra(const TdmNotaSaida& dm)
{
    const int op = int(dm.QuNfSaida.field(QStringLiteral("OD_REGISTRO")).asInteger());
    if (op <= 0)
        return false;
    const QVariantMap l =
        notaFornecedor(dm)
            ? primeiraLinha(QStringLiteral("select OE_INTEGRA as I from OPENTRADA where OE_REGISTRO = :R"),
                            {{QStringLiteral("R"), op}})
            : primeiraLinha(QStringLiteral("select OD_INTEGRA as I from OPSAIDA where OD_REGISTRO = :R"),
                            {{QStringLiteral("R"), op}});
    return textoDe(l, "I") == QLatin1String("S");
}

// The configuration's columns the titles' plan reads: the whole row has
// some 180 columns, dear to plan and to read at every save.
QVariantMap configuracaoTitulos(const QString& empresa)
{
    return primeiraLinha(QStringLiteral("select CO_VENDASFIN, CO_BAIXAAUTOCRECEBER, CO_VLRMINIMOINSS, "
                                        "CO_VLRMINIMOIRRF from CODIGOS where CECODEMP = :empresa "
                                        "order by CO_REGISTRO"),
                         {{QStringLiteral("empresa"), empresa}});
}

ResultadoGravacao parar(ResultadoGravacao r, const QString& foco, int pagina = -1)
{
    r.foco = foco;
    r.pagina = pagina;
    return r;
}

// The stamps as the window's memos hold them (the invoice's own columns
// without a window) go into the invoice's stamp columns, and their body
// lines are counted by blocks; layout "17" places its stamps itself.
void transferirCarimbos(TdmNotaSaida& dm, const InteracaoGravacao& ui)
{
    std::array<QString, 5> memos;
    if (ui.carimbos) {
        memos = ui.carimbos();
    } else {
        for (int n = 1; n <= 4; ++n)
            memos[n - 1] = LinhasCarimbo(dm, n);
        QStringList adicionais;
        for (int i = 1; i <= 5; ++i)
            adicionais << dm.QuNfSaida.field(QStringLiteral("NF_DADOSADICIONAIS%1").arg(i)).asString();
        memos[4] = adicionais.join(QLatin1Char('\n'));
    }
    GravarCarimbo5(dm, memos[4]);
    if (dm.formulario.LayoutNota != QLatin1String("17"))
        TransferirCarimbos(dm, {memos[0], memos[1], memos[2], memos[3]});
}

// The titles step before anything is written: nothing to title, a settled
// title, the dialog cancelled, or the plan to write.
TitulosNota planejarTitulos(TdmNotaSaida& dm, const InteracaoGravacao& ui, bool novo,
                            LeituraGravacao& leitura)
{
    TitulosNota t;
    // Until the dialog the plan only reads, the company's configuration
    // three times over: each read is answered once.
    RepeatedReads leituras;
    db::DataSet& h = dm.QuNfSaida;
    t.fornecedor = notaFornecedor(dm);
    if (textoDe(configuracaoTitulos(textoCampo(h, "CECODEMP")), "CO_VENDASFIN") != QLatin1String("2") ||
        !operacaoIntegra(dm))
        return t;
    // An order titled at its approval is not titled again by its invoice.
    if (!t.fornecedor && TitulosDoPedido(dm).existem()) {
        t.situacao = TitulosNota::Situacao::Pedido;
        return t;
    }
    if (marcado(h, "NF_COMPLEMENTAR")) {
        leitura.encerrar();
        if (MessageService::question(
                legendaModulo(),
                novo ? QStringLiteral("Deseja integrar Nota Fiscal Complementar com contas a receber ?")
                     : QStringLiteral("Deseja integrar Nota Fiscal Complementar com Financeiro?"),
                {MessageButton::Yes, MessageButton::No}, MessageButton::No) != MessageButton::Yes)
            return t;
        leitura.abrir();
    }
    if (TitulosBaixados(dm)) {
        leitura.encerrar();
        MessageService::information(
            legendaModulo(), QStringLiteral("Existem titulos baixados.\rPara efetuar as alteracoes nos "
                                            "titulos, será necessário editar manualmente."));
        t.situacao = TitulosNota::Situacao::Baixados;
        return t;
    }
    const Decimal aTitular = t.fornecedor ? valor(h, "NF_VLRTOTALNF") : ValorATitular(dm);
    if (aTitular <= Decimal())
        return t;
    InstalmentDialogRequest pedido;
    pedido.plano = PlanoTitulosNota(dm, aTitular, t.fornecedor);
    pedido.documentoParte = dm.formulario.CnpjParceiro;
    leituras.end();
    leitura.encerrar();
    const std::optional<finance::receivables::InstalmentDialogResult> escolha =
        ui.parcelas ? ui.parcelas(pedido) : std::nullopt;
    if (!escolha || !escolha->confirmado) {
        t.situacao = TitulosNota::Situacao::Cancelado;
        return t;
    }
    t.situacao = TitulosNota::Situacao::Plano;
    t.escolha = *escolha;
    return t;
}

void escreverTitulos(TdmNotaSaida& dm, const TitulosNota& t)
{
    db::DataSet& h = dm.QuNfSaida;
    const int nota = dm.registroNota();
    if (t.fornecedor) {
        ApagarTitulosAbertos(dm);
        InstalmentWriter::Pagar doc;
        doc.operacao = int(h.field(QStringLiteral("OD_REGISTRO")).asInteger());
        doc.fornecedor = int(h.field(QStringLiteral("CFCODIGO")).asInteger());
        doc.emissao = h.field(QStringLiteral("NF_DTAEMISSAO")).asDate();
        doc.registro = nota;
        doc.numero = int(h.field(QStringLiteral("NF_NUMERO")).asInteger());
        doc.utilizarSaldo = t.escolha.utilizarSaldo;
        InstalmentWriter::CarregarParcelasPAGAR(t.escolha.plano, doc);
        return;
    }
    ApagarTitulosAbertos(dm);
    InstalmentWriter::Receber doc;
    doc.operacao = int(h.field(QStringLiteral("OD_REGISTRO")).asInteger());
    doc.empresaCliente = textoCampo(h, "CECODEMP");
    doc.dataCondicao = dataCondicao(h);
    doc.emissao = h.field(QStringLiteral("NF_DTAEMISSAO")).asDate();
    doc.registro = nota;
    doc.numero = int(h.field(QStringLiteral("NF_NUMERO")).asInteger());
    doc.cliente = int(h.field(QStringLiteral("CFCODIGO")).asInteger());
    db::DataSet& itens = dm.cdsNfItens;
    if (itens.isOpen() && !itens.isEmpty()) {
        itens.first();
        doc.produto = textoCampo(itens, "IT_PRODUTO");
        doc.produtoRegistro = int(itens.field(QStringLiteral("PR_REGISTRO")).asInteger());
    }
    InstalmentWriter::Baixa baixa;
    baixa.conta = t.escolha.contaBaixa;
    baixa.tipo = t.escolha.tipoBaixa;
    baixa.codigoTipo = t.escolha.codigoTipoBaixa;
    // The instalments the user marked are settled as they are written when
    // the invoice's own menu item is visible and enabled for the user.
    baixa.permitida = InstalmentWriter::Baixa::permitidaPelo(QStringLiteral("fmNotaSaida"));
    InstalmentWriter::CarregarParcelas(t.escolha.plano, doc, baixa);
}

// The whole units of each product the goods items sell: as many serial
// numbers as that may leave with the invoice.
QMap<int, int> unidadesPorProduto(const db::DataSet& itens)
{
    QMap<int, double> soma;
    if (itens.isOpen()) {
        const int produto = itens.fieldIndex(QStringLiteral("PR_REGISTRO"));
        const int quantidade = itens.fieldIndex(QStringLiteral("IT_QUANTIDADE"));
        if (produto >= 0 && quantidade >= 0)
            for (int linha = 0; linha < itens.recordCount(); ++linha) {
                const int p = itens.value(linha, produto).toInt();
                if (p > 0)
                    soma[p] += itens.value(linha, quantidade).toDouble();
            }
    }
    QMap<int, int> out;
    for (auto it = soma.cbegin(); it != soma.cend(); ++it)
        out.insert(it.key(), int(std::floor(it.value() + 1e-9)));
    return out;
}

// The serial numbers that leave with the invoice are sold, as many of each
// product as the invoice sells units of it, never more: first those already
// carrying its key (the clerk's choice; beyond the units, or of a product the
// invoice no longer sells, the latest of them wait again), then the oldest
// waiting for an outgoing invoice (NF_REGISTRO_SAIDA 0) of the company's
// product, which take its key. The other numbers stay waiting.
void ligarSeries(int nota, const QString& empresa, const QMap<int, int>& unidades)
{
    QMap<int, int> escolhidos;
    for (const QVariantMap& l : todasLinhas(
             QStringLiteral("select CS_REGISTRO, PR_REGISTRO from CONTROLESERIE where NF_REGISTRO_SAIDA = :N "
                            "order by CS_REGISTRO"),
             {{QStringLiteral("N"), nota}})) {
        const int produto = l.value(QStringLiteral("PR_REGISTRO")).toInt();
        if (++escolhidos[produto] > unidades.value(produto, 0)) {
            executarComando(QStringLiteral("update CONTROLESERIE set NF_REGISTRO_SAIDA = 0, CS_STATUS = 'A' "
                                           "where CS_REGISTRO = :R"),
                            {{QStringLiteral("R"), l.value(QStringLiteral("CS_REGISTRO"))}});
            --escolhidos[produto];
        }
    }
    executarComando(QStringLiteral("update CONTROLESERIE set CS_STATUS = 'V' where NF_REGISTRO_SAIDA = :N"),
                    {{QStringLiteral("N"), nota}});
    // Most companies have no number waiting: the statements naming the
    // products run only when one does.
    if (primeiraLinha(
            QStringLiteral("select first 1 1 as X from CONTROLESERIE where NF_REGISTRO_SAIDA = 0 and "
                           "CECODEMP = :E"),
            {{QStringLiteral("E"), empresa}})
            .isEmpty())
        return;
    for (auto it = unidades.cbegin(); it != unidades.cend(); ++it) {
        const int faltam = it.value() - escolhidos.value(it.key(), 0);
        if (faltam > 0)
            executarComando(
                QStringLiteral("update CONTROLESERIE set NF_REGISTRO_SAIDA = :N, CS_STATUS = 'V' "
                               "where NF_REGISTRO_SAIDA = 0 and CECODEMP = :E and PR_REGISTRO = :P "
                               "order by CS_REGISTRO rows :Q"),
                {{QStringLiteral("N"), nota},
                 {QStringLiteral("E"), empresa},
                 {QStringLiteral("P"), it.key()},
                 {QStringLiteral("Q"), faltam}});
    }
}

// tbAtuProduto: an invoice filled from an import process sets each goods
// item's product's purchase value and date.
void atualizarCompraProdutos(TdmNotaSaida& dm)
{
    db::DataSet& itens = dm.cdsNfItens;
    if (!itens.isOpen())
        return;
    const QVariant emissao = dm.QuNfSaida.field(QStringLiteral("NF_DTAEMISSAO")).value();
    const int atual = itens.recNo();
    for (itens.first(); !itens.eof(); itens.next()) {
        const int produto = int(itens.field(QStringLiteral("PR_REGISTRO")).asInteger());
        if (produto <= 0)
            continue;
        executarComando(QStringLiteral("update PRODUTOS set PR_VLRCOMPRA = :vlrcompra, PR_DTAULTIMACOMPRA = "
                                       ":dtaultimacompra where PR_REGISTRO = :registro"),
                        {{QStringLiteral("vlrcompra"), itens.field(QStringLiteral("IT_VLRUNITARIO")).value()},
                         {QStringLiteral("dtaultimacompra"), emissao},
                         {QStringLiteral("registro"), produto}});
    }
    itens.setRecNo(atual);
}

// The billed order leaves the approval chain at level 99.
void faturarPedido(int pedido)
{
    if (pedido <= 0)
        return;
    executarComando(
        QStringLiteral("update PEDIDOVENDAS set NV_REGISTRO = coalesce((select first 1 NV_REGISTRO from "
                       "PEDIDOVENDAS_NIVEL where NV_NIVEL = 99), 0) where PV_REGISTRO = :P"),
        {{QStringLiteral("P"), pedido}});
}

// The number reserved in the caller's transaction: a workstation saving the
// same number waits for this one and then finds it taken.
void reservarNumero(const db::DataSet& h)
{
    db::StoredProcedure sp(QStringLiteral("SP_NOTASAIDA_SEQUENCIA"));
    sp.setParam(QStringLiteral("PCECODEMP"), textoCampo(h, "CECODEMP"));
    sp.setParam(QStringLiteral("PSERIE"), textoCampo(h, "NF_SERIE"));
    sp.setParam(QStringLiteral("PNF_NUMERO"), h.field(QStringLiteral("NF_NUMERO")).asInteger());
    sp.setParam(QStringLiteral("PNF_STATUS"), textoCampo(h, "NF_STATUS"));
    if (sp.execute().value(QStringLiteral("RNUMERO")).toInt() > 0)
        throw NumeroTomado();
}

// Asks about a taken number until a free one is found or the user says No.
bool perguntarNumero(TdmNotaSaida& dm, LeituraGravacao& leitura)
{
    db::DataSet& h = dm.QuNfSaida;
    while (NumeroOcupado(dm)) {
        const QString texto = QStringLiteral("O Número \"%1\" já foi lançado para uma Nota Fiscal... \r"
                                             "             Deseja utilizar o próximo NÚMERO?")
                                  .arg(h.field(QStringLiteral("NF_NUMERO")).asInteger());
        leitura.encerrar();
        if (MessageService::question(QStringLiteral("ATENÇÃO!!!"), texto) != MessageButton::Yes)
            return false;
        leitura.abrir();
        dm.editarCabecalho();
        h.setValue(QStringLiteral("NF_NUMERO"), h.field(QStringLiteral("NF_NUMERO")).asInteger() + 1);
    }
    return true;
}

}  // namespace

Decimal ValorATitular(TdmNotaSaida& dm)
{
    const db::DataSet& h = dm.QuNfSaida;
    const NotaSaidaFormState& f = dm.formulario;
    Decimal v = valor(h, "NF_VLRTOTALNF");
    const int pedido = int(h.field(QStringLiteral("PV_REGISTRO")).asInteger());
    if (pedido > 0)
        v -= decimalDe(
            primeiraLinha(QStringLiteral("select PV_VLRENTRADA from PEDIDOVENDAS where PV_REGISTRO = :P"),
                          {{QStringLiteral("P"), pedido}})
                .value(QStringLiteral("PV_VLRENTRADA")));
    const QVariantMap c = configuracaoTitulos(textoCampo(h, "CECODEMP"));
    const auto retido = [](const QString& flag) { return flag.trimmed() == QLatin1String("S"); };
    if (retido(f.RetemInss) &&
        valor(h, "NF_VLRINSS") >= decimalDe(c.value(QStringLiteral("CO_VLRMINIMOINSS"))))
        v -= valor(h, "NF_VLRINSS");
    if (retido(f.RetemIss))
        v -= valor(h, "NF_VLRISS");
    if (retido(f.RetemIrrf) &&
        valor(h, "NF_VLRIRRF") >= decimalDe(c.value(QStringLiteral("CO_VLRMINIMOIRRF"))))
        v -= valor(h, "NF_VLRIRRF");
    if (retido(f.RetemPis))
        v -= valor(h, "NF_VLRPIS");
    if (retido(f.RetemCofins))
        v -= valor(h, "NF_VLRCOFINS");
    return v;
}

InstalmentPlan PlanoTitulosNota(TdmNotaSaida& dm, const Decimal& valorTitulos, bool fornecedor)
{
    const db::DataSet& h = dm.QuNfSaida;
    NotaSaidaFormState& f = dm.formulario;
    const QString empresa = textoCampo(h, "CECODEMP");
    const QVariantMap c = configuracaoTitulos(empresa);
    InstalmentPlan plano(fornecedor ? QStringLiteral("F") : QStringLiteral("C"),
                         !fornecedor && textoDe(c, "CO_BAIXAAUTOCRECEBER") == QLatin1String("S"));
    const int forma = int(h.field(QStringLiteral("FO_REGISTRO")).asInteger());
    plano.FormaPagto = forma;
    const bool comForma = forma > 0 && plano.AbrirFormaPagto(forma);
    const InstalmentPlan::FormaPagamento fp = plano.formaPagamento();
    plano.ValorTotal = valorTitulos;
    plano.ValorDocumento = valorTitulos;
    plano.ValorIpi = valor(h, "NF_VLRIPI");
    plano.ParcelaInicial = 1;
    plano.NumeroDocumento = QString::number(h.field(QStringLiteral("NF_NUMERO")).asInteger());
    plano.sufixo = true;
    plano.sufixoNumerico = !InstalmentPlan::SufixoPorLetra(empresa);
    if (comForma) {
        plano.DiasIntervalo = fp.intervaloDias;
        plano.QtdParcelas = fp.qtdParcelas > 0 ? fp.qtdParcelas : 1;
        plano.InicioVencimento = fp.inicio;
        plano.DataInicial = h.field(QStringLiteral("NF_DTAEMISSAO")).asDate();
    } else {
        plano.DiasIntervalo = 1;
        plano.QtdParcelas = 1;
        plano.DataInicial = dataCondicao(h);
    }
    if (!fornecedor) {
        const QVariantMap cl = primeiraLinha(
            QStringLiteral("select CL_IPIPRIMVENCTO, CL_SOIPIPRIMVENCTO from CLIENTES where CFCODIGO = :C"),
            {{QStringLiteral("C"), h.field(QStringLiteral("CFCODIGO")).asInteger()}});
        if (!textoDe(cl, "CL_IPIPRIMVENCTO").isEmpty())
            plano.IpiPrimeiroVencto = textoDe(cl, "CL_IPIPRIMVENCTO");
        if (!textoDe(cl, "CL_SOIPIPRIMVENCTO").isEmpty())
            plano.SoIpiPrimeiroVencto = textoDe(cl, "CL_SOIPIPRIMVENCTO");
        const DadosFormaPagto& d = f.dadosFormaPagto;
        plano.ModoDiaUtil = QStringLiteral("P");
        if (!d.DesSabado.isEmpty())
            plano.RegraSabado = d.DesSabado.left(1);
        if (!d.DesDomingo.isEmpty())
            plano.RegraDomingo = d.DesDomingo.left(1);
        if (!d.DesFeriado.isEmpty())
            plano.RegraFeriado = d.DesFeriado.left(1);
    }
    // The payment form's own generator counts the form's first days from
    // the base date itself; the start rule "1" would add them once more.
    const bool pelaForma = fornecedor && comForma;
    if (!pelaForma || fp.inicio.left(1) != QLatin1String("1"))
        plano.CalcularDataInicial();
    plano.parcelas.clear();

    // An unchanged invoice saved again shows the titles it has.
    const int nota = dm.registroNota();
    const QString tabela = fornecedor ? QStringLiteral("FORTITULOS") : QStringLiteral("CLITITULOS");
    const bool inalterada =
        forma > 0 && forma == f.FormaPagtoTitulada && valor(h, "NF_VLRTOTALNF") == f.TotalTitulado;
    if (inalterada) {
        for (const QVariantMap& t : todasLinhas(
                 QStringLiteral("select TI_PARCELA, TI_DUPLICATA, TI_DTAVENCIMENTO, TI_VLRTITULO, TI_BAIXADO "
                                "from %1 where NF_REGISTRO = :N order by TI_PARCELA, TI_REGISTRO")
                     .arg(tabela),
                 {{QStringLiteral("N"), nota}})) {
            Parcela p;
            p.TI_PARCELA = inteiroDe(t, "TI_PARCELA");
            p.PARCELA_STR = plano.sufixoDe(p.TI_PARCELA);
            p.TI_DUPLICATA = textoDe(t, "TI_DUPLICATA");
            p.TI_DTAVENCIMENTO = t.value(QStringLiteral("TI_DTAVENCIMENTO")).toDate();
            p.TI_VLRTITULO = decimalDe(t.value(QStringLiteral("TI_VLRTITULO")));
            plano.parcelas << p;
        }
    }
    if (plano.parcelas.isEmpty()) {
        if (pelaForma)
            plano.GerarParcelasFormaPagto();
        else
            plano.GerarParcelas();
    }
    return plano;
}

bool VerificaLancamento(TdmNotaSaida& dm)
{
    db::DataSet& itens = dm.cdsNfItens;
    if (!itens.isOpen() || itens.isEmpty())
        return true;
    const db::DataSet& h = dm.QuNfSaida;
    // Each item's product and division, so that the inventory counts taken
    // after the invoice's date are read once for the whole invoice.
    QList<std::pair<int, int>> produtos;
    for (itens.first(); !itens.eof(); itens.next()) {
        const std::pair<int, int> p{int(itens.field(QStringLiteral("PR_REGISTRO")).asInteger()),
                                    int(itens.field(QStringLiteral("DV_REGISTRO")).asInteger())};
        if (p.first != 0 && !produtos.contains(p))
            produtos << p;
    }
    itens.first();
    if (produtos.isEmpty())
        return true;
    // A count stops the movements of its own division; an item without a
    // division is stopped by a count of any division (as the stock model's
    // ESTOQUE_PERMITE_RETROATIVO rules).
    const auto barra = [&](int produto, int divisao) {
        return std::any_of(produtos.cbegin(), produtos.cend(), [&](const std::pair<int, int>& p) {
            return p.first == produto && (p.second == 0 || p.second == divisao);
        });
    };
    // The company's counts after the invoice's date are few, and the items'
    // products are matched here: a list of the products in the statement
    // cost more to plan than the counts cost to read.
    const QList<QVariantMap> contagens =
        todasLinhas(QStringLiteral("select distinct M.PR_REGISTRO, coalesce(M.DV_REGISTRO, 0) as DV_REGISTRO "
                                   "from ESTOQUE_MOVIMENTO_DETALHE M "
                                   "where M.CECODEMP = :E and M.EMT_TIPO = 'I' and M.EM_DATA > :D"),
                    {{QStringLiteral("E"), textoCampo(h, "CECODEMP")},
                     {QStringLiteral("D"), h.field(QStringLiteral("NF_DTAEMISSAO")).asDateTime()}});
    for (const QVariantMap& c : contagens)
        if (barra(inteiroDe(c, "PR_REGISTRO"), inteiroDe(c, "DV_REGISTRO")))
            return false;
    return true;
}

bool NumeroOcupado(const TdmNotaSaida& dm)
{
    const db::DataSet& h = dm.QuNfSaida;
    const QVariantMap p{{QStringLiteral("E"), textoCampo(h, "CECODEMP")},
                        {QStringLiteral("S"), textoCampo(h, "NF_SERIE")},
                        {QStringLiteral("N"), h.field(QStringLiteral("NF_NUMERO")).asInteger()},
                        {QStringLiteral("R"), dm.registroNota()}};
    return !primeiraLinha(QStringLiteral("select 1 as X from NOTASAIDA_SEQUENCIA where CECODEMP = :E and "
                                         "SQ_SERIE = :S and SQ_NUMERO = :N"),
                          p)
                .isEmpty() ||
           !primeiraLinha(QStringLiteral("select 1 as X from NOTASAIDA where CECODEMP = :E and "
                                         "coalesce(NF_SERIE, '') = :S and NF_NUMERO = :N and "
                                         "coalesce(NF_STATUS, '') <> '2' and NF_REGISTRO <> :R"),
                          p)
                .isEmpty();
}

ResultadoGravacao GravarNotaSaida(TdmNotaSaida& dm, const InteracaoGravacao& ui)
{
    NotaSaidaFormState& f = dm.formulario;
    db::DataSet& h = dm.QuNfSaida;
    ResultadoGravacao r;
    r.registro = dm.registroNota();
    // The button's mark holds for this one save: the automatic saves of a
    // split order neither print nor offer the NF-e.
    const bool doBotao = f.GravouPeloBotao;
    f.GravouPeloBotao = false;
    f.gravando = true;
    struct Fim {
        NotaSaidaFormState& f;
        ~Fim() { f.gravando = false; }
    } fim{f};
    const bool novo = f.EmEdicao == 0;
    dm.editarCabecalho();
    GravarCuponsReferenciados(dm);

    // Until the writing starts the save only reads, and it works out every
    // item's taxes and withholdings several times over: the client's,
    // products', situations' and company's rows are read once, and those
    // reads, the number's check and the titles' plan share one transaction.
    RepeatedReads leituras;
    LeituraGravacao leitura;
    // The same lookup with other values (each item's tax situation) runs
    // the statement prepared for the first one again.
    std::optional<db::PreparedReads> preparadas{std::in_place};
    // Every item's product in one statement rather than four a product.
    LerProdutosDaNota(dm);
    if (!VerificaLancamento(dm)) {
        leitura.encerrar();
        if (MessageService::question(
                legendaModulo(),
                QStringLiteral("Existe um inventário posterior a data da nota.\rDevido às regras de "
                               "estoque os itens não serão movimentados no estoque.\rDeseja "
                               "solucionar este problema?")) == MessageButton::Yes)
            return r;
        leitura.abrir();
    }
    if (ItemSemCest(dm.cdsNfItens)) {
        leitura.encerrar();
        MessageService::warning(
            legendaModulo(),
            QStringLiteral("Produto com Situação Tributária precisa de um código CEST Válido!!! "));
        return r;
    }
    if (const QString recusa = RecusaSubstituicaoSemAliquota(dm); !recusa.isEmpty()) {
        leitura.encerrar();
        MessageService::warning(legendaModulo(), recusa);
        return parar(r, QString(), 1);
    }
    const bool semForma = h.field(QStringLiteral("FO_REGISTRO")).asInteger() <= 0;
    if (operacaoIntegra(dm) && semForma && !dataCondicao(h).isValid()) {
        // Without a payment form the condition is the first due date's base.
        leitura.encerrar();
        MessageService::error(legendaModulo(), QStringLiteral("Informe uma condição de pagamento!!!"));
        return parar(r, QStringLiteral("EdFo_registro"), 0);
    }
    if (h.field(QStringLiteral("OD_REGISTRO")).asInteger() <= 0 ||
        h.field(QStringLiteral("CFCODIGO")).asInteger() <= 0) {
        leitura.encerrar();
        MessageService::error(legendaModulo(), QStringLiteral("Dados incompletos!!!"));
        return parar(r, QStringLiteral("MaCfCodigo"), 0);
    }
    if (!f.notaServico && !ValidarNatureza(dm)) {
        leitura.encerrar();
        MessageService::error(legendaModulo(), QStringLiteral("Natureza de operação não encontrada."));
        return parar(r, QStringLiteral("MaNo_Registro"), 0);
    }
    dm.editarCabecalho();
    RecalcularItens(dm);
    dm.atualiza_tributacao2(int(h.field(QStringLiteral("NO_REGISTRO")).asInteger()));
    DeterminarRetencoes(dm);
    CalcularTotaisNota(dm);
    dm.editarCabecalho();
    if (DataMuitoAntiga(10, h.field(QStringLiteral("NF_DTAEMISSAO")).asDate())) {
        leitura.encerrar();
        MessageService::warning(legendaModulo(), QStringLiteral("Data de Emissão Inválida."));
        return parar(r, QStringLiteral("DBEdNF_DTAEMISSAO"));
    }
    h.setValue(QStringLiteral("NF_TIPO_CLI_FOR"),
               notaFornecedor(dm) ? QStringLiteral("F") : QStringLiteral("C"));
    transferirCarimbos(dm, ui);
    CalcularLinhasLivres(dm);
    if (!f.notaServico) {
        const int linhasItens = ContarLinhasItens(dm);
        if (f.LinhasLivres > 0) {
            r.PaginasNota = int(std::ceil(double(linhasItens) / double(f.LinhasLivres)));
        } else {
            if (f.LimitarLinhasCorpo) {
                leitura.encerrar();
                if (MessageService::question(
                        legendaModulo(),
                        QStringLiteral("Total de Linhas destinada ao corpo da Nota Fiscal não "
                                       "preenchido.\rDeseja solucionar este problema?")) ==
                    MessageButton::Yes)
                    return r;
                leitura.abrir();
            }
            r.PaginasNota = 1;
        }
        if (f.LimitarLinhasCorpo && linhasItens > f.LinhasLivres) {
            leitura.encerrar();
            MessageService::warning(
                legendaModulo(),
                QStringLiteral(
                    "Total de Linhas destinada ao corpo da Nota Fiscal ULTRAPASSADO.\rO[s] último[s] ") +
                    QStringLiteral("%1").arg(linhasItens - f.LinhasLivres, 2, 10, QLatin1Char('0')) +
                    QStringLiteral(" ITEM[S] não sera[ão] Impresso[s].") + QStringLiteral("\r") +
                    QStringLiteral("Solucione este problema para gravar a nota."));
            return r;
        }
    }
    dm.editarCabecalho();
    const QString destino = textoCampo(h, "NF_EMPRESADES");
    if (!destino.isEmpty())
        h.setValue(QStringLiteral("NF_EMPRESADES"), destino.rightJustified(4, QLatin1Char('0')));
    DeterminarRetencoes(dm);

    if (novo) {
        if (textoCampo(h, "NF_TIPO") != QLatin1String("I"))
            h.setValue(QStringLiteral("NF_TIPO"), f.notaServico ? QStringLiteral("S") : QStringLiteral("M"));
        h.setValue(QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP);
    } else {
        const QDateTime agora = QDateTime::currentDateTime();
        h.setValue(QStringLiteral("NF_ENTRADA"), QStringLiteral("N"));
        h.setValue(QStringLiteral("NF_DTALTERADA"), agora);
        const QDateTime servidor = DataHoraServidor();
        const QDateTime saida = h.field(QStringLiteral("NF_DTASAIDA")).asDateTime();
        if (servidor.isValid() && (!saida.isValid() || servidor > saida)) {
            h.setValue(QStringLiteral("NF_DTAEMISSAO"), servidor);
            h.setValue(QStringLiteral("NF_DTASAIDA"), servidor);
            h.setValue(QStringLiteral("NF_HORASAIDA"), servidor.toString(QStringLiteral("hhmm")));
        } else if (saida.isValid()) {
            h.setValue(QStringLiteral("NF_DTAEMISSAO"), saida);
        }
        if (textoCampo(h, "NFE_STATUS") == QLatin1String("A")) {
            h.setValue(QStringLiteral("NFE_DTALTERA"), agora);
            h.setValue(QStringLiteral("NFE_USUARIOALTERA"), f.usuario);
        }
    }

    leituras.end();
    preparadas.reset();
    for (;;) {
        // A number taken meanwhile brings the loop back here: a transaction
        // begun after that reservation sees it.
        leitura.abrir();
        if (novo && !perguntarNumero(dm, leitura))
            return parar(r, QStringLiteral("DBEdNF_NUMERO"), 0);
        const TitulosNota titulos = planejarTitulos(dm, ui, novo, leitura);
        leitura.encerrar();  // the unit of work would join it
        if (titulos.situacao == TitulosNota::Situacao::Cancelado && !titulos.fornecedor)
            return r;  // nothing was reserved or written
        const int nota = dm.registroNota();
        try {
            // The stock of the goods items, stored and new, is this save's
            // until it ends: another workstation's save of one of them waits.
            QList<int> produtos = productsOfRows(dm.cdsNfItens);
            if (!novo)
                produtos << storedProducts(
                    QStringLiteral("select distinct PR_REGISTRO from NOTASAIDAITENS where NF_REGISTRO = :K"),
                    nota);
            const std::unique_ptr<db::UnitOfWork> unidade = openUnitLockingStock(produtos);
            db::UnitOfWork& work = *unidade;
            // The titles' lookups, asked once a title, are prepared once;
            // on the save's own transaction they see what it wrote.
            db::PreparedReads preparadasEscrita;
            dm.editarCabecalho();
            if (novo) {
                h.setValue(QStringLiteral("NF_STATUS"), QStringLiteral("1"));
                h.setValue(QStringLiteral("NF_ENTRADA"), QStringLiteral("N"));
                reservarNumero(h);
            }
            if (titulos.situacao == TitulosNota::Situacao::Plano)
                escreverTitulos(dm, titulos);
            else if (titulos.situacao == TitulosNota::Situacao::Pedido)
                LigarTitulosPedido(dm, TitulosDoPedido(dm));
            ligarSeries(nota, textoCampo(h, "CECODEMP"), unidadesPorProduto(dm.cdsNfItens));
            if (f.ItensImportacao)
                atualizarCompraProdutos(dm);
            if (novo && textoCampo(h, "NF_TIPO") != QLatin1String("I"))
                faturarPedido(int(h.field(QStringLiteral("PV_REGISTRO")).asInteger()));
            if (novo && textoCampo(h, "NF_TIPO") == QLatin1String("I"))
                GravarStatusImportacao(dm);
            const QString adicionais = h.field(QStringLiteral("NF_DADOSADICIONAIS")).asString();
            if (adicionais.contains(QLatin1String("<vlricms>")))
                h.setValue(
                    QStringLiteral("NF_DADOSADICIONAIS"),
                    QString(adicionais)
                        .replace(
                            QLatin1String("<vlricms>"),
                            valor(h, "NF_VLRICMS").toString(2).replace(QLatin1Char('.'), QLatin1Char(','))));
            // An edited invoice takes back the stock its stored items moved
            // before the new items are written and sent.
            if (!novo)
                GravarMovimentoEstoque(int(TipoMovimentoEstoque::NotaSaida), nota, true);
            RecalcularTotalNota(dm);
            dm.AplicarNota(work);
            GravarMovimentoEstoque(int(TipoMovimentoEstoque::NotaSaida), nota, false);
            work.commit();
            f.TotalTitulado = valor(h, "NF_VLRTOTALNF");
            f.FormaPagtoTitulada = int(h.field(QStringLiteral("FO_REGISTRO")).asInteger());
        } catch (const NumeroTomado&) {
            continue;  // asked again, now that the number shows as taken
        } catch (const std::exception& e) {
            // The rows stay pending in the data sets, the header back in
            // edit: the user may save again or give the invoice up.
            dm.editarCabecalho();
            MessageService::error(legendaModulo(), kFalhaGravar + QString::fromUtf8(e.what()));
            return r;
        }
        break;
    }
    r.gravada = true;
    if (novo)
        GravarIni(f.notaServico ? QStringLiteral("NotaSaidaServico") : QStringLiteral("NotaSaidaMercantil"),
                  QStringLiteral("Serie"), textoCampo(h, "NF_SERIE"), QStringLiteral("KVMARLO.INI"));
    if (novo && doBotao) {
        if (f.Certificados[0].trimmed().isEmpty()) {
            if (ui.imprimir)
                ui.imprimir();
        } else if (MessageService::question(legendaModulo(),
                                            QStringLiteral("Deseja gerar Nota Fiscal Eletrônica?")) ==
                       MessageButton::Yes &&
                   ui.gerarNFe) {
            ui.gerarNFe();
        }
    }
    const Decimal total = f.TotalTitulado;
    const int forma = f.FormaPagtoTitulada;
    dm.LocalizarRegistro(r.registro);
    f.TotalTitulado = total;
    f.FormaPagtoTitulada = forma;
    return r;
}

}  // namespace kv::invoicing
