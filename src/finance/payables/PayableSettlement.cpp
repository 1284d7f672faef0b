#include "finance/payables/PayableSettlement.h"

#include "finance/payables/PayableRemainderTitles.h"
#include "db/Statement.h"
#include "common/MonthClosingChecks.h"
#include "db/BrazilianNumber.h"
#include "db/StoredProcedure.h"
#include "finance/receivables/FinancialRoutines.h"
#include "finance/receivables/ReceivableSettlement.h"
#include "finance/receivables/TitleRounding.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/titles/PartPaymentShares.h"
#include "finance/titles/TitleSettlement.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kv::finance::payables {

using receivables::arredondarCentavos;
using receivables::executarTitulos;
using receivables::naTransacao;
using receivables::primeiroValor;
using titles::SettlementRefused;

namespace {

QString dinheiro(const Decimal& valor)
{
    return db::BrazilianNumber::format(QVariant(arredondarCentavos(valor).toString(2)));
}

}  // namespace

std::optional<QVariantMap> PayableSettlement::carregar(int registro)
{
    QSqlQuery q = executarTitulos(
        QStringLiteral(
            "select V.*, F.FO_ORIGEM, F.US_REGISTRO_BAIXA, F.TI_REPLICADO, F.TI_ORIGEM, "
            "F.DT_APURACAO_REC, F.REF_RECOLHIMENTO, F.FLG_TIPO_GUIAS "
            "from VW_TITULOSFORNECEDORES V left join FORTITULOS F on F.TI_REGISTRO = V.TI_REGISTRO "
            "where V.TI_REGISTRO = :R"),
        {{QStringLiteral("R"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    QVariantMap linha;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        linha.insert(r.fieldName(i).toUpper(), q.value(i));
    return linha;
}

bool PayableSettlement::temDespesaJuros()
{
    return titles::codigoConfigurado("CO_JURDESPESA");
}
bool PayableSettlement::temDespesaMulta()
{
    return titles::codigoConfigurado("CO_MULDESPESA");
}
bool PayableSettlement::temDespesaDesconto()
{
    return titles::codigoConfigurado("CO_DESDESPESA");
}

QString PayableSettlement::textoContaDeOutraEmpresa()
{
    return QString::fromUtf8("#          Atenção          #\n\n"
                             "Conta selecionada não pertence à empresa ATIVA!\n"
                             "Deseja continuar?");
}

QString PayableSettlement::jaBaixado(int registro)
{
    return titles::jaBaixado(QStringLiteral("FORTITULOS"), registro);
}

int PayableSettlement::tipoEmissaoCheque(const QString& empresa)
{
    return primeiroValor(
               QStringLiteral("select C.TP_REGISTRO_EMISSAO_CHEQUE from EMPRESAS E "
                              "join CODIGOS C on C.CO_REGISTRO = E.CO_REGISTRO where E.CECODEMP = :E"),
               {{QStringLiteral("E"), empresa}})
        .toInt();
}

Decimal PayableSettlement::centavosDoFormato(const Decimal& valor)
{
    const Decimal cortado = valor.truncated(2);
    const Decimal resto = valor - cortado;  // same sign as the value, below one cent
    const Decimal meio = Decimal::fromString(QStringLiteral("0.005"));
    const Decimal centavo =
        Decimal::fromString(valor.sign() < 0 ? QStringLiteral("-0.01") : QStringLiteral("0.01"));
    if (resto.abs() < meio)
        return cortado;
    if (resto.abs() > meio)
        return cortado + centavo;
    // An exact half: the even cent.
    const qint64 centavos = (cortado * 100).toInt64();
    return centavos % 2 == 0 ? cortado : cortado + centavo;
}

bool PayableSettlement::faltaValor(const Decimal& valorTitulo, const Decimal& valorBaixado)
{
    return centavosDoFormato(valorBaixado) < centavosDoFormato(valorTitulo);
}

std::optional<PayableSettlement::Recusa>
PayableSettlement::verificar(const Pedido& p,
                             const std::function<bool(const QString&)>& continuarComOutraEmpresa)
{
    const QString atencao = QString::fromUtf8("Atenção");
    auto recusa = [](const QString& texto, const char* campo, const QString& legenda = {},
                     MessageKind tipo = MessageKind::Error) {
        return Recusa{texto, QString::fromLatin1(campo), legenda, tipo, {}};
    };
    // 1. Settled meanwhile, perhaps from another workstation.
    if (const QString baixado = jaBaixado(p.registro); !baixado.isEmpty())
        return recusa(baixado, "");
    // 2. A tax title is paid only once the titles it was withheld from are.
    if (p.fornecedorOrigem != 0) {
        const int pendentes = retencoesPendentes(p.empresaTitulo, p.registro, p.fornecedorOrigem);
        if (pendentes != 0)
            return recusa(QString::fromUtf8(
                              "Título(s) referente a essa retenção ainda PENDENTE, baixa não permitida !"),
                          "", atencao);
    }
    // 3. and 4. The account.
    if (p.contaCodigo.trimmed().isEmpty())
        return recusa(QString::fromUtf8("Conta não Preenchida."), "MaConta");
    bool numero = false;
    const int codigo = p.contaCodigo.trimmed().toInt(&numero);
    const bool daEmpresa =
        numero &&
        primeiroValor(QStringLiteral("select count(*) from CONTAS where CT_CODIGO = :C and CECODEMP = :E"),
                      {{QStringLiteral("C"), codigo}, {QStringLiteral("E"), p.empresa}})
                .toInt() > 0;
    if (!daEmpresa && !(continuarComOutraEmpresa && continuarComOutraEmpresa(textoContaDeOutraEmpresa())))
        return recusa(QString(), "MaConta");
    // 5. An expense code for what is booked besides the title.
    if (p.juros.sign() > 0 && !temDespesaJuros())
        return recusa(QString::fromUtf8("Despesa de juros não cadastrada no Configurador do Sistema !"),
                      "NuJuros", atencao);
    if (p.multa.sign() > 0 && !temDespesaMulta())
        return recusa(QString::fromUtf8("Despesa de multa não cadastrada no Configurador do Sistema !"),
                      "NuMulta", atencao);
    if (p.desconto.sign() > 0 && !temDespesaDesconto())
        return recusa(QString::fromUtf8("Despesa de desconto não cadastrada no Configurador do Sistema !"),
                      "NuDesconto", atencao);
    // 6. Negative values: a negative amount received would book a discount
    // above the title and a negative bank movement.
    if (const QString negativo = receivables::ReceivableSettlement::baixadoNegativo(p.valorBaixado);
        !negativo.isEmpty())
        return recusa(negativo, "NuValorBaixado", atencao);
    if (p.desconto.sign() < 0)
        return recusa(QString::fromUtf8("Campo VALOR DESCONTO não pode ser negativo!"), "NuDesconto",
                      atencao);
    if (p.juros.sign() < 0)
        return recusa(QString::fromUtf8("Campo VALOR JUROS não pode ser negativo!"), "NuJuros", atencao);
    if (p.multa.sign() < 0)
        return recusa(QString::fromUtf8("Campo VALOR MULTA não pode ser negativo!"), "NuMulta", atencao);
    // 7. A date at all, and not far in the past.
    if (DataMuitoAntiga(10, p.dataBaixa))
        return recusa(QString::fromUtf8("Data de Baixa inválida."), "MaBaixa", {}, MessageKind::Warning);
    // 8. Every title of one cheque carries one settlement date.
    const QDate doCheque = receivables::PegarDataBaixaDocumento(p.cheque, p.contaRegistro, false);
    if (doCheque.isValid() && doCheque != p.dataBaixa) {
        Recusa r = recusa(QString::fromUtf8("A DATA DE BAIXA para o cheque nº ") + p.cheque +
                              QString::fromUtf8(" é inválida."),
                          "MaBaixa", {}, MessageKind::Information);
        r.dataForcada = doCheque;
        return r;
    }
    // 9. A cancelled cheque pays nothing more on its account.
    if (!p.cheque.trimmed().isEmpty()) {
        const auto tipo = receivables::ReceivableSettlement::tipo(p.empresaTitulo, p.tipoCodigo);
        const int emissao = tipoEmissaoCheque(p.empresaTitulo);
        if (tipo && emissao != 0 && tipo->registro == emissao &&
            primeiroValor(
                QStringLiteral("select count(*) from BANCOMOV where CT_REGISTRO = :C and MB_DOCUMENTO = :D "
                               "and MB_CHEQUE_CANCELADO = 'S' and MB_TIPO = 'C' and MB_ORIGEM = 'L' "
                               "and MB_EFETIVADO = 'S'"),
                {{QStringLiteral("C"), p.contaRegistro}, {QStringLiteral("D"), p.cheque.trimmed()}})
                    .toInt() > 0)
            return recusa(QString::fromUtf8("cheque já foi Cancelado."), "MaCheque");
    }
    // 10. The interest within the excess, both to cents.
    const Decimal excesso = p.valorBaixado - p.valorTitulo;
    if (excesso.sign() > 0 && arredondarCentavos(excesso) < arredondarCentavos(p.juros))
        return recusa(QStringLiteral("Total do  Juros ") + dinheiro(p.juros) +
                          QStringLiteral(" maior Diferenia entre Valor Baixado/Titulo ") + dinheiro(excesso),
                      "NuJuros");
    return std::nullopt;
}

void PayableSettlement::reduzirTitulo(int registro, const Decimal& valorTitulo, const Decimal& valorBaixado)
{
    titles::reduzirTitulo(QStringLiteral("FORTITULOS"), QStringLiteral("DESCPARCFORTIT"), registro, valorTitulo,
                          valorBaixado);
}

void PayableSettlement::baixar(Pedido p, int replica)
{
    naTransacao([&p, replica] {
        titles::travarEmAberto(QStringLiteral("FORTITULOS"), p.registro);
        if (p.gerarTitulos && faltaValor(p.valorTitulo, p.valorBaixado)) {
            reduzirTitulo(p.registro, centavosDoFormato(p.valorTitulo), centavosDoFormato(p.valorBaixado));
            p.valorTitulo = p.valorBaixado;
            p.desconto = Decimal();
        }
        executarTitulos(QStringLiteral("update FORTITULOS set REF_RECOLHIMENTO = :REF, DT_APURACAO_REC = :D "
                                       "where TI_REGISTRO = :R"),
                        {{QStringLiteral("REF"), p.referencia.trimmed()},
                         {QStringLiteral("D"), p.apuracao.isValid() ? p.apuracao : dataZero()},
                         {QStringLiteral("R"), p.registro}});
        db::StoredProcedure sp(QStringLiteral("SP_FORTITULOS_BAIXA"));
        titles::bindSettlement(sp, {p.empresa, p.registro, p.dataBaixa, p.valorBaixado, p.juros, p.multa, p.desconto,
                                    p.contaRegistro, p.historico});
        sp.setParam(QStringLiteral("CHEQUE"), p.cheque);
        sp.setParam(QStringLiteral("TP_REGISTRO"),
                    p.tipoRegistro > 0 ? QVariant(p.tipoRegistro) : QVariant());
        sp.setParam(QStringLiteral("DT_APURACAO_REC"),
                    p.apuracao.isValid() ? QVariant(p.apuracao) : QVariant());
        sp.execute();
        if (replica > 0)
            executarTitulos(QStringLiteral("update FORTITULOS set TI_REPLICADO = :C where TI_REGISTRO = :R"),
                            {{QStringLiteral("C"), replica}, {QStringLiteral("R"), p.registro}});
    });
}

std::optional<int> PayableSettlement::saldoDoPagamento(int registro, const Decimal& valorTitulo,
                                                       const Decimal& valorBaixado)
{
    if (!faltaValor(valorTitulo, valorBaixado))
        return std::nullopt;
    const Decimal titulo = centavosDoFormato(valorTitulo);
    const Decimal pago = centavosDoFormato(valorBaixado);
    int chave = 0;
    naTransacao([&] {
        PayableRemainderTitles::Titulo saldo = PayableRemainderTitles::iniciar(registro);
        saldo.vencimento =
            primeiroValor(QStringLiteral("select TI_DTAVENCIMENTO from FORTITULOS where TI_REGISTRO = :R"),
                          {{QStringLiteral("R"), registro}})
                .toDate();
        QList<titles::ValorDaLinha> linhas;
        QSqlQuery itens =
            executarTitulos(QStringLiteral("select IT_REGISTRO, coalesce(IT_VLRTOTAL, 0) from FORTITITENS "
                                           "where TI_REGISTRO = :R order by IT_REGISTRO"),
                            {{QStringLiteral("R"), registro}});
        while (db::nextRow(itens))
            linhas << titles::ValorDaLinha{itens.value(0).toInt(),
                                           Decimal::fromString(itens.value(1).toString())};
        if (linhas.isEmpty() || linhas.size() != saldo.linhas.size()) {
            PayableRemainderTitles::receberSaldo(saldo, titulo - pago);
            chave = PayableRemainderTitles::gravar(registro, saldo);
            reduzirTitulo(registro, titulo, pago);
            return;
        }
        // Nobody splits a bank's part payment by hand: each expense keeps its
        // share in both titles, so the document's lines by expense code still
        // add up to what they were.
        QList<Decimal> valores;
        for (const titles::ValorDaLinha& l : linhas)
            valores << l.valor;
        const titles::PartesDoPagamento partes = titles::repartirPagamento(valores, titulo, pago);
        for (int i = 0; i < linhas.size(); ++i) {
            saldo.linhas[i].valor = partes.restantes[i];
            linhas[i].valor = partes.pagas[i];
        }
        chave = PayableRemainderTitles::gravar(registro, saldo);
        titles::reduzirTituloNasLinhas(QStringLiteral("FORTITULOS"), QStringLiteral("FORTITITENS"), registro,
                                       titulo, pago, linhas);
    });
    return chave;
}

int PayableSettlement::retencoesPendentes(const QString& empresa, int registro, int fornecedorOrigem)
{
    if (fornecedorOrigem == 0)
        return 0;
    return primeiroValor(
               QStringLiteral(
                   "select count(*) from FORTITITENS I join FORTITULOS T on T.TI_REGISTRO = I.TI_REGISTRO "
                   "where T.CECODEMP = :E and T.TI_DTABAIXA is null and coalesce(T.TI_ORIGEM, 0) = 0 "
                   "and T.CFCODIGO = :F and I.IP_REGISTRO in (select L.IP_REGISTRO from FORTITITENS L "
                   "where L.TI_REGISTRO = :R and coalesce(L.RETENCAO, 'N') <> 'S')"),
               {{QStringLiteral("E"), empresa}, {QStringLiteral("F"), fornecedorOrigem}, {QStringLiteral("R"), registro}})
        .toInt();
}

}  // namespace kv::finance::payables
