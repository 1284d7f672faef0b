#include "sales/LooseSalesExit.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/MonthClosingChecks.h"
#include "common/ProductCodes.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/InstalmentWriter.h"
#include "sales/AuditedRows.h"
#include "sales/OrderLookups.h"
#include "sales/OrderReads.h"
#include "users/TConfigModulos.h"

#include <cmath>

namespace kv::sales {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;
using finance::receivables::InstalmentPlan;
using finance::receivables::InstalmentWriter;

namespace {

const QString kSaidaTabela = QStringLiteral("SAIDA_AVULSA");
const QString kSaidaItens = QStringLiteral("SAIDA_AVULSA_ITENS");
const QString kSaidaChave = QStringLiteral("SA_REGISTRO");

QString empresaSaida() { return configuracaoEmpresa().CECODEMP; }
QString empresaClientesSaida() { return EmpresaDoRegistro(configuracaoEmpresa().EM_CLIENTECOD); }

bool digitado(const QString& codigo) { return !codigo.trimmed().isEmpty(); }

QVariant chaveOuNula(int registro) { return registro > 0 ? QVariant(registro) : QVariant(QMetaType(QMetaType::Int)); }

FalhaSaida falhaSaida(const char* mensagem, const char* foco, bool aviso = false)
{
    return FalhaSaida{QString::fromUtf8(mensagem), QString::fromLatin1(foco), aviso, {}};
}

// The date typed in the form; invalid for a blank or impossible one.
QDate dataDigitadaSaida(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

bool dataEmBranco(const QString& texto)
{
    QString t = texto;
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

void guardarAuditoria(AuditContext& a, int registro)
{
    a.usuario = int(users::configModulos().Usuario);
    a.empresa = empresaSaida();
    a.maxLog = configuracaoEmpresa().maxLog;
    a.codigo = QString::number(registro);
    a.tipo = QStringLiteral("SA");
}

}  // namespace

Decimal SaidaAvulsaItem::total() const
{
    return unitario * Decimal::fromDouble(quantidade);
}

Decimal SaidaAvulsa::totalItens() const
{
    Decimal t;
    for (const SaidaAvulsaItem& i : itens)
        t = t + i.total();
    return t;
}

qint64 quantidadeInteira(double quantidade)
{
    // The default rounding mode of the floating-point environment rounds
    // halves to the even neighbour.
    return qint64(std::nearbyint(quantidade));
}

DestinoItem destinoDoItem(const SaidaAvulsaItem& item, bool saindoDaGrade)
{
    if (item.produto <= 0)
        return item.codigo.trimmed().isEmpty() ? DestinoItem::Descartar : DestinoItem::Recusar;
    if (saindoDaGrade && quantidadeInteira(item.quantidade) < 1 && !(item.unitario > Decimal()))
        return DestinoItem::Descartar;
    return DestinoItem::Gravar;
}

int pedidoPorNumero(const QString& numero)
{
    bool ok = false;
    const int n = numero.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    return readValue(QStringLiteral("select first 1 PV_REGISTRO from PEDIDOVENDAS where PV_NUMERO = :N and "
                                    "CECODEMP = :E order by PV_REGISTRO"),
                     {{QStringLiteral("N"), n}, {QStringLiteral("E"), empresaSaida()}})
        .toInt();
}

QList<SaidaAvulsaItem> itensDoPedido(int pvRegistro)
{
    QList<SaidaAvulsaItem> l;
    for (const OrderRow& r :
         readRows(QStringLiteral("select PR_REGISTRO, IT_PRODUTO, IT_DESCRICAO, IT_UNIDADE, IT_QUANTIDADE, "
                                 "IT_VLRUNITARIO from PEDIDOVENDASITENS where PV_REGISTRO = :P and IT_NUMERO < "
                                 "10000 order by IT_NUMERO"),
                  {{QStringLiteral("P"), pvRegistro}})) {
        SaidaAvulsaItem i;
        i.produto = integerOf(r, QStringLiteral("PR_REGISTRO"));
        i.codigo = trimmedText(r, "IT_PRODUTO");
        i.descricao = trimmedText(r, "IT_DESCRICAO");
        i.unidade = trimmedText(r, "IT_UNIDADE");
        i.quantidade = double(quantidadeInteira(measureOf(r, QStringLiteral("IT_QUANTIDADE"))));
        i.unitario = decimalOf(r, QStringLiteral("IT_VLRUNITARIO"));
        l << i;
    }
    return l;
}

OperacaoSaidaAvulsa operacaoSaidaAvulsa(int odRegistro)
{
    OperacaoSaidaAvulsa o;
    const OrderRow r = readRow(
        QStringLiteral("select OS_REGISTRO, OD_INTEGRA from OPSAIDA where OD_REGISTRO = :R and CECODEMP = :E"),
        {{QStringLiteral("R"), odRegistro}, {QStringLiteral("E"), empresaSaida()}});
    if (r.isEmpty())
        return o;
    o.existe = true;
    o.estoque = integerOf(r, QStringLiteral("OS_REGISTRO"));
    if (o.estoque > 0)
        o.integra = trimmedText(r, "OD_INTEGRA") == QLatin1String("S");
    return o;
}

std::optional<FalhaSaida> verificarSaida(const SaidaAvulsa& s, const QTime& agora, ChavesSaida* saida)
{
    ChavesSaida c;
    const QString empresa = empresaSaida();
    if (dataEmBranco(s.emissao))
        return falhaSaida("Necessário informar a data de emissão.", "MaskEditEmissao");
    const QDate data = dataDigitadaSaida(s.emissao);
    if (!data.isValid() || !agora.isValid())
        return falhaSaida("Data inválida.", "MaskEditEmissao");
    c.emissao = QDateTime(data, agora);
    if (digitado(s.pedido)) {
        c.pedido = pedidoPorNumero(s.pedido);
        if (c.pedido == 0)
            return falhaSaida("Pedido não encontrado.", "EditPedido");
    }
    if (!digitado(s.operacao))
        return falhaSaida("Necessário informar a operação de saída.", "EditOper");
    if (const auto op = operacaoPorCodigo(s.operacao, empresa))
        c.operacao = op->registro;
    else
        return falhaSaida("Operação de saída não encontrada.", "EditOper");
    if (digitado(s.cliente)) {
        const auto cl = clientePorReduzido(s.cliente, empresaClientesSaida());
        if (!cl)
            return falhaSaida("Cliente não encontrado.", "EditCliente");
        c.cliente = cl->cfcodigo;
    }
    if (digitado(s.vendedor1)) {
        const auto v = vendedorPorCodigo(s.vendedor1, empresa);
        if (!v)
            return falhaSaida("Vendedor não encontrado.", "EditVendedor1");
        c.vendedor1 = v->registro;
    }
    if (digitado(s.vendedor2)) {
        const auto v = vendedorPorCodigo(s.vendedor2, empresa);
        if (!v)
            return falhaSaida("Vendedor não encontrado.", "EditVendedor2");
        c.vendedor2 = v->registro;
    }
    if (c.vendedor1 > 0 && c.vendedor1 == c.vendedor2)
        return falhaSaida("Os vendedores precisam ser diferentes.", "EditVendedor1");
    if (digitado(s.pagto)) {
        const auto f = formaPagamentoPorCodigo(s.pagto);
        if (!f)
            return falhaSaida("Forma de pagamento não encontrada.", "EditPagto");
        c.pagto = f->registro;
    }
    if (s.itens.isEmpty())
        return falhaSaida("É necessário especificar pelo menos 1 item.", "DBGridItens", true);
    if (MesFechadoEstoque(data.month(), data.year())) {
        FalhaSaida f = falhaSaida("Não é possível efetuar está operação, mês já está fechado.", "MaskEditEmissao", true);
        f.legenda = QStringLiteral("KvMarlo");
        return f;
    }
    if (saida)
        *saida = c;
    return std::nullopt;
}

bool saidaGeraTitulos(const SaidaAvulsa& s, const ChavesSaida& chaves)
{
    if (s.registro > 0)
        return false;
    const OperacaoSaidaAvulsa op = operacaoSaidaAvulsa(chaves.operacao);
    return op.estoque > 0 && op.integra;
}

InstalmentDialogRequest pedidoDeParcelas(const SaidaAvulsa& s, const ChavesSaida& chaves)
{
    InstalmentDialogRequest pedido;
    const QString empresa = empresaSaida();
    InstalmentPlan plano(QStringLiteral("C"));
    plano.FormaPagto = chaves.pagto;
    plano.DataInicial = chaves.emissao.date();
    plano.ParcelaInicial = 1;
    plano.QtdParcelas = 1;
    if (chaves.pagto > 0 && plano.AbrirFormaPagto(chaves.pagto)) {
        const OrderRow f = readRow(QStringLiteral("select FO_INTERVALODIAS, FO_QTDPARCELAS, FO_INICIO, FO_DESSABADO, "
                                                  "FO_DESDOMINGO, FO_DESFERIADO from FORMAPAGTO where FO_REGISTRO = :F"),
                                   {{QStringLiteral("F"), chaves.pagto}});
        if (f.value(QStringLiteral("FO_INTERVALODIAS")).isValid() && !f.value(QStringLiteral("FO_INTERVALODIAS")).isNull())
            plano.DiasIntervalo = integerOf(f, QStringLiteral("FO_INTERVALODIAS"));
        if (f.value(QStringLiteral("FO_QTDPARCELAS")).isValid() && !f.value(QStringLiteral("FO_QTDPARCELAS")).isNull())
            plano.QtdParcelas = std::max(1, integerOf(f, QStringLiteral("FO_QTDPARCELAS")));
        plano.InicioVencimento = trimmedText(f, "FO_INICIO");
        if (!trimmedText(f, "FO_DESSABADO").isEmpty())
            plano.RegraSabado = trimmedText(f, "FO_DESSABADO").left(1);
        if (!trimmedText(f, "FO_DESDOMINGO").isEmpty())
            plano.RegraDomingo = trimmedText(f, "FO_DESDOMINGO").left(1);
        if (!trimmedText(f, "FO_DESFERIADO").isEmpty())
            plano.RegraFeriado = trimmedText(f, "FO_DESFERIADO").left(1);
    }
    plano.ValorTotal = s.totalItens();
    plano.ValorDocumento = plano.ValorTotal;
    plano.IpiPrimeiroVencto = QStringLiteral("N");
    plano.SoIpiPrimeiroVencto = QStringLiteral("N");
    plano.ValorIpi = Decimal();
    plano.NumeroDocumento = s.documento.trimmed().toUpper();
    plano.sufixo = true;
    plano.sufixoNumerico = !InstalmentPlan::SufixoPorLetra(empresa);
    plano.CalcularDataInicial();
    plano.parcelas.clear();
    plano.GerarParcelas();
    pedido.plano = plano;
    if (chaves.cliente > 0)
        pedido.documentoParte =
            readValue(QStringLiteral("select CL_CNPJ from CLIENTES where CFCODIGO = :C"), {{QStringLiteral("C"), chaves.cliente}})
                .toString()
                .trimmed();
    return pedido;
}

int gravarSaida(SaidaAvulsa& s, const ChavesSaida& c, const std::optional<InstalmentDialogResult>& parcelas)
{
    db::UnitOfWork work;
    const bool nova = s.registro <= 0;
    const int registro =
        nova ? readValue(QStringLiteral("select REGISTRO from SP_GENERATOR_SAIDA_AVULSA")).toInt() : s.registro;
    // Items numbered after the highest one the exit has.
    int proximo = 1;
    for (const SaidaAvulsaItem& i : s.itens)
        proximo = std::max(proximo, i.registro + 1);
    QList<SaidaAvulsaItem> itens = s.itens;
    QList<QVariantMap> linhas;
    Decimal total;
    for (SaidaAvulsaItem& i : itens) {
        if (i.registro <= 0)
            i.registro = proximo++;
        QVariantMap l;
        l.insert(kSaidaChave, registro);
        l.insert(QStringLiteral("IT_REGISTRO"), i.registro);
        l.insert(QStringLiteral("PR_REGISTRO"), i.produto);
        l.insert(QStringLiteral("IT_PRODUTO"), i.codigo);
        l.insert(QStringLiteral("IT_DESCRICAO"), i.descricao.left(40));
        l.insert(QStringLiteral("IT_UNIDADE"), i.unidade.left(3));
        l.insert(QStringLiteral("IT_QUANTIDADE"), i.quantidade);
        l.insert(QStringLiteral("IT_VLRUNITARIO"), QVariant::fromValue(i.unitario));
        l.insert(QStringLiteral("IT_VLRTOTAL"), QVariant::fromValue(i.total()));
        total = total + i.total();
        linhas << l;
    }
    QVariantMap h;
    h.insert(kSaidaChave, registro);
    h.insert(QStringLiteral("SA_DOCUMENTO"), s.documento.trimmed().toUpper());
    h.insert(QStringLiteral("CECODEMP"), empresaSaida());
    h.insert(QStringLiteral("SA_DATA_EMISSAO"), c.emissao);
    h.insert(QStringLiteral("PV_REGISTRO"), chaveOuNula(c.pedido));
    h.insert(QStringLiteral("OD_REGISTRO"), chaveOuNula(c.operacao));
    h.insert(QStringLiteral("CFCODIGO"), chaveOuNula(c.cliente));
    h.insert(QStringLiteral("VE_REGISTRO"), chaveOuNula(c.vendedor1));
    h.insert(QStringLiteral("VE_REGISTRO2"), chaveOuNula(c.vendedor2));
    h.insert(QStringLiteral("FO_REGISTRO"), chaveOuNula(c.pagto));
    h.insert(QStringLiteral("SA_VALOR"), QVariant::fromValue(total));
    h.insert(QStringLiteral("US_REGISTRO"), int(users::configModulos().Usuario));
    AuditContext audit;
    guardarAuditoria(audit, registro);
    const QVariantMap k{{QStringLiteral("K"), registro}};
    gravarLinhasAuditadas(work, kSaidaTabela, {kSaidaChave}, QStringLiteral("SA_REGISTRO = :K"), k, {h}, audit);
    gravarLinhasAuditadas(work, kSaidaItens, {kSaidaChave, QStringLiteral("IT_REGISTRO")},
                          QStringLiteral("SA_REGISTRO = :K"), k, linhas, audit);
    if (nova) {
        const OperacaoSaidaAvulsa op = operacaoSaidaAvulsa(c.operacao);
        if (op.estoque > 0 && op.integra && parcelas && parcelas->confirmado) {
            InstalmentWriter::Receber doc;
            doc.operacao = c.operacao;
            doc.empresaCliente = empresaClientesSaida();
            doc.emissao = c.emissao.date();
            doc.cliente = c.cliente;
            doc.saidaAvulsa = registro;
            doc.documentoTexto = s.documento.trimmed().toUpper();
            InstalmentWriter::Baixa baixa;
            baixa.conta = parcelas->contaBaixa;
            baixa.tipo = parcelas->tipoBaixa;
            baixa.codigoTipo = parcelas->codigoTipoBaixa;
            // The dialog took an account and a type for the instalments the
            // user marked: they are settled as they are written when the
            // user may settle receivables.
            baixa.permitida = InstalmentWriter::Baixa::permitidaPelo(QStringLiteral("FrmBaixaCliente"));
            InstalmentWriter::CarregarParcelas(parcelas->plano, doc, baixa);
        }
        if (op.estoque > 0) {
            db::StoredProcedure sp(QStringLiteral("SP_ESTOQUE_INSERT"));
            for (const SaidaAvulsaItem& i : itens) {
                sp.setParam(QStringLiteral("CECODEMP"), empresaSaida());
                sp.setParam(QStringLiteral("PR_REGISTRO"), i.produto);
                sp.setParam(QStringLiteral("NF_DTAEMISSAO"), c.emissao);
                sp.setParam(QStringLiteral("IT_QUANTIDADE"), double(quantidadeInteira(i.quantidade)));
                sp.setParam(QStringLiteral("IT_VLRUNITARIO"), i.unitario);
                sp.setParam(QStringLiteral("OS_REGISTRO"), op.estoque);
                sp.setParam(QStringLiteral("TIPO_MOV"), 2);
                sp.setParam(QStringLiteral("REGISTRO_TAB"), registro);
                sp.setParam(QStringLiteral("REG_EXCLUIDO"), QVariant(QMetaType(QMetaType::Int)));
                sp.execute();
            }
        }
    }
    work.commit();
    s.registro = registro;
    s.itens = itens;
    return registro;
}

void excluirSaida(int registro)
{
    db::UnitOfWork work;
    AuditContext audit;
    guardarAuditoria(audit, registro);
    const QVariantMap k{{QStringLiteral("K"), registro}};
    gravarLinhasAuditadas(work, kSaidaItens, {kSaidaChave, QStringLiteral("IT_REGISTRO")},
                          QStringLiteral("SA_REGISTRO = :K"), k, {}, audit);
    gravarLinhasAuditadas(work, kSaidaTabela, {kSaidaChave}, QStringLiteral("SA_REGISTRO = :K"), k, {}, audit);
    work.commit();
}

std::optional<SaidaAvulsa> lerSaida(int registro)
{
    const OrderRow h = readRow(
        QStringLiteral("select s.SA_REGISTRO, s.SA_DOCUMENTO, s.SA_DATA_EMISSAO, p.PV_NUMERO, o.OD_CODIGO, "
                       "c.CL_REDUZIDO, v1.VE_CODIGO as VE1, v2.VE_CODIGO as VE2, f.FO_CODIGO from SAIDA_AVULSA s "
                       "left join PEDIDOVENDAS p on p.PV_REGISTRO = s.PV_REGISTRO left join OPSAIDA o on "
                       "o.OD_REGISTRO = s.OD_REGISTRO left join CLIENTES c on c.CFCODIGO = s.CFCODIGO left join "
                       "VENDEDORES v1 on v1.VE_REGISTRO = s.VE_REGISTRO left join VENDEDORES v2 on v2.VE_REGISTRO "
                       "= s.VE_REGISTRO2 left join FORMAPAGTO f on f.FO_REGISTRO = s.FO_REGISTRO where "
                       "s.SA_REGISTRO = :K and s.CECODEMP = :E"),
        {{QStringLiteral("K"), registro}, {QStringLiteral("E"), empresaSaida()}});
    if (h.isEmpty())
        return std::nullopt;
    SaidaAvulsa s;
    s.registro = registro;
    s.documento = trimmedText(h, "SA_DOCUMENTO");
    s.emissao = h.value(QStringLiteral("SA_DATA_EMISSAO")).toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    const auto codigo = [&](const char* coluna) {
        const QVariant v = h.value(QString::fromLatin1(coluna));
        return v.isNull() ? QString() : v.toString().trimmed();
    };
    s.pedido = codigo("PV_NUMERO");
    s.operacao = codigo("OD_CODIGO");
    s.cliente = codigo("CL_REDUZIDO");
    s.vendedor1 = codigo("VE1");
    s.vendedor2 = codigo("VE2");
    s.pagto = codigo("FO_CODIGO");
    for (const OrderRow& r :
         readRows(QStringLiteral("select * from SAIDA_AVULSA_ITENS where SA_REGISTRO = :K order by IT_REGISTRO"),
                  {{QStringLiteral("K"), registro}})) {
        SaidaAvulsaItem i;
        i.registro = integerOf(r, QStringLiteral("IT_REGISTRO"));
        i.produto = integerOf(r, QStringLiteral("PR_REGISTRO"));
        i.codigo = trimmedText(r, "IT_PRODUTO");
        i.descricao = trimmedText(r, "IT_DESCRICAO");
        i.unidade = trimmedText(r, "IT_UNIDADE");
        i.quantidade = measureOf(r, QStringLiteral("IT_QUANTIDADE"));
        i.unitario = decimalOf(r, QStringLiteral("IT_VLRUNITARIO"));
        s.itens << i;
    }
    return s;
}

int ultimaSaida(const QString& empresa)
{
    return readValue(QStringLiteral("select max(it.SA_REGISTRO) from SAIDA_AVULSA_ITENS it inner join SAIDA_AVULSA sa "
                                    "on it.SA_REGISTRO = sa.SA_REGISTRO and sa.CECODEMP = :E"),
                     {{QStringLiteral("E"), empresa}})
        .toInt();
}

std::optional<SaidaAvulsa> codigosDoPedido(int pvRegistro)
{
    const OrderRow r = readRow(
        QStringLiteral("select p.PV_NUMERO, c.CL_REDUZIDO, o.OD_CODIGO, v1.VE_CODIGO as VE1, v2.VE_CODIGO as VE2, "
                       "f.FO_CODIGO from PEDIDOVENDAS p left join CLIENTES c on c.CFCODIGO = p.CFCODIGO left join "
                       "OPSAIDA o on o.OD_REGISTRO = p.OD_REGISTRO left join VENDEDORES v1 on v1.VE_REGISTRO = "
                       "p.VE_REGISTRO left join VENDEDORES v2 on v2.VE_REGISTRO = p.VE_REGISTRO2 left join FORMAPAGTO "
                       "f on f.FO_REGISTRO = p.FO_REGISTRO where p.PV_REGISTRO = :P"),
        {{QStringLiteral("P"), pvRegistro}});
    if (r.isEmpty())
        return std::nullopt;
    const auto codigo = [&](const char* coluna) {
        const QVariant v = r.value(QString::fromLatin1(coluna));
        return v.isNull() ? QString() : v.toString().trimmed();
    };
    SaidaAvulsa s;
    s.pedido = codigo("PV_NUMERO");
    s.cliente = codigo("CL_REDUZIDO");
    s.operacao = codigo("OD_CODIGO");
    s.vendedor1 = codigo("VE1");
    s.vendedor2 = codigo("VE2");
    s.pagto = codigo("FO_CODIGO");
    return s;
}

QString vendedorDoCliente(const QString& reduzido)
{
    const auto c = clientePorReduzido(reduzido, empresaClientesSaida());
    if (!c || c->veRegistro <= 0)
        return {};
    const auto v = vendedorPorChave(c->veRegistro);
    return v ? QString::number(v->codigo) : QString();
}

namespace {
std::optional<SaidaAvulsaItem> produtoDaLinha(const OrderRow& r)
{
    if (r.isEmpty())
        return std::nullopt;
    SaidaAvulsaItem i;
    i.produto = integerOf(r, QStringLiteral("PR_REGISTRO"));
    i.codigo = trimmedText(r, "PR_CODIGO");
    i.descricao = trimmedText(r, "PR_DESCRICAO");
    i.unidade = trimmedText(r, "PR_UNDCOMPRA");
    return i;
}
}  // namespace

std::optional<SaidaAvulsaItem> produtoDaSaida(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    const QString c = FormatarCodigoProduto(codigo.trimmed());
    return produtoDaLinha(readRow(QStringLiteral("select first 1 PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_UNDCOMPRA from "
                                                 "PRODUTOS where PR_CODIGO = :C and CECODEMP = :E and PR_TIPO = 'P' "
                                                 "order by PR_REGISTRO"),
                                  {{QStringLiteral("C"), c.isEmpty() ? codigo.trimmed() : c.left(6)},
                                   {QStringLiteral("E"), EmpresaProduto()}}));
}

std::optional<SaidaAvulsaItem> produtoDaSaidaPorChave(int registro)
{
    return produtoDaLinha(readRow(QStringLiteral("select PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_UNDCOMPRA from PRODUTOS "
                                                 "where PR_REGISTRO = :R"),
                                  {{QStringLiteral("R"), registro}}));
}

QList<QVariantMap> titulosDaSaida(int registro)
{
    QList<QVariantMap> l;
    if (registro <= 0)
        return l;
    for (const OrderRow& r : readRows(QStringLiteral("select * from CLITITULOS where SA_REGISTRO = :K order by TI_REGISTRO"),
                                      {{QStringLiteral("K"), registro}}))
        l << r;
    return l;
}

Decimal totalDosTitulosDaSaida(int registro)
{
    if (registro <= 0)
        return {};
    return decimalOf(readRow(QStringLiteral("select sum(TI_VLRTITULO) as SOMA from CLITITULOS where SA_REGISTRO = :K"),
                             {{QStringLiteral("K"), registro}}),
                     QStringLiteral("SOMA"));
}

QString textoFalhaGravacao(const QString& servidor)
{
    return QStringLiteral("Não foi possível gravar este registro no momento.\n") + servidor;
}

QString textoFalhaExclusao(const QString& servidor)
{
    return QStringLiteral("Não foi possível excluir este registro no momento.") + servidor;
}

}  // namespace kv::sales
