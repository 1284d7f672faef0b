#include "finance/bank/MovementStatement.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "finance/bank/BankMovementEntry.h"
#include "finance/bank/BankSql.h"
#include "ui/NumberMask.h"

#include <QSqlQuery>
#include <QVariantMap>

#include <algorithm>

namespace kv::finance::bank {

namespace {

using Campo = MovementRefusal::Campo;

const QString kColunasMovimento = QStringLiteral(
    "MOV.MB_REGISTRO, MOV.CT_REGISTRO, MOV.MB_TIPO, MOV.MB_HISTORICO, MOV.MB_DOCUMENTO, MOV.MB_DATAEFETIVA, "
    "MOV.MB_DATALACTO, MOV.MB_VALOR, MOV.MB_EFETIVADO, MOV.TP_REGISTRO, MOV.MB_ORIGEM, MOV.MB_CHEQUE_CANCELADO, "
    "MOV.MB_TRANSF");

// A movement's amount as the statement's credit or debit column shows it.
QString coluna(const Decimal& valor)
{
    return PadL(ui::formatNumber(valor, QStringLiteral("#,###,##0.00")), 12);
}

QVariant timestamp(const QDate& d)
{
    return QVariant(d.startOfDay());
}

Decimal saldo(const QString& procedimento, int conta, const QDate& data)
{
    QSqlQuery q = consultarSegunda(QStringLiteral("select SALDOFINAL from %1(:DATA, :CONTA)").arg(procedimento),
                          {{QStringLiteral("DATA"), timestamp(data)}, {QStringLiteral("CONTA"), conta}});
    return db::nextRow(q) ? decimalLido(q.value(0)) : Decimal();
}

}  // namespace

QList<int> MovementStatement::Linha::chaves() const
{
    QList<int> r;
    for (const QString& t : registros.split(QLatin1Char(','), Qt::SkipEmptyParts))
        r << t.trimmed().toInt();
    return r;
}

void MovementStatement::validar(const Filtro& f)
{
    if (f.conta <= 0)
        throw MovementRefusal(Campo::Conta, QString::fromUtf8("Conta não Encontrada."));
    if (!f.inicio.isValid())
        throw MovementRefusal(Campo::Lancamento, QString::fromUtf8("Data Inválida."));
    if (!f.fim.isValid())
        throw MovementRefusal(Campo::Efetiva, QString::fromUtf8("Data Inválida."));
    if (f.selecao == Selecao::Codigo && f.receita == 0 && f.despesa == 0)
        throw MovementRefusal(Campo::Codigo, QString::fromUtf8("Código Inválido."));
}

QList<MovementStatement::Movimento> MovementStatement::movimentos(const Filtro& f)
{
    validar(f);
    QVariantMap v{{QStringLiteral("CONTA"), f.conta},
                  {QStringLiteral("INICIO"), f.inicio},
                  {QStringLiteral("FIM"), f.fim}};
    QStringList comuns;
    switch (f.selecao) {
    case Selecao::Identificador:
        comuns << QStringLiteral("MOV.MB_DOCUMENTO between :TEXTOI and :TEXTOF");
        v.insert(QStringLiteral("TEXTOI"), f.textoInicial);
        v.insert(QStringLiteral("TEXTOF"), f.textoFinal);
        break;
    case Selecao::Valor:
        comuns << QStringLiteral("MOV.MB_VALOR between :NUMI and :NUMF");
        v.insert(QStringLiteral("NUMI"), QVariant::fromValue(f.numeroInicial.rounded(2)));
        v.insert(QStringLiteral("NUMF"), QVariant::fromValue(f.numeroFinal.rounded(2)));
        break;
    case Selecao::Registro:
        comuns << QStringLiteral("MOV.MB_REGISTRO between :NUMI and :NUMF");
        v.insert(QStringLiteral("NUMI"), f.numeroInicial.rounded(0).toString(0).toLongLong());
        v.insert(QStringLiteral("NUMF"), f.numeroFinal.rounded(0).toString(0).toLongLong());
        break;
    case Selecao::Data:
    case Selecao::Codigo:
        break;
    }
    const QString dataColuna =
        f.ordem == Ordem::Pagamento ? QStringLiteral("MOV.MB_DATALACTO") : QStringLiteral("MOV.MB_DATAEFETIVA");
    comuns << dataColuna + QStringLiteral(" between :INICIO and :FIM");
    comuns << QStringLiteral("MOV.CT_REGISTRO = :CONTA");
    if (f.ordem == Ordem::Pagamento && f.soPendentes)
        comuns << QStringLiteral("MOV.MB_EFETIVADO <> 'S'");
    const QString condicao = comuns.join(QStringLiteral(" and "));
    const QString credito =
        QStringLiteral("select %1 from BANCOMOV MOV left join CLITITULOS C on C.MB_REGISTRO = MOV.MB_REGISTRO "
                       "left join CLITITITENS TC on TC.TI_REGISTRO = C.TI_REGISTRO where MOV.MB_TIPO = 'D' and %2")
            .arg(kColunasMovimento, condicao);
    const QString debito =
        QStringLiteral("select %1 from BANCOMOV MOV left join FORTITULOS F on F.MB_REGISTRO = MOV.MB_REGISTRO "
                       "left join FORTITITENS TF on TF.TI_REGISTRO = F.TI_REGISTRO where MOV.MB_TIPO = 'C' and %2")
            .arg(kColunasMovimento, condicao);
    const QString ordem = // Movements of one date come by key, so a line's keys are in entry order.
        f.ordem == Ordem::Pagamento ? QStringLiteral(" order by 7, 1") : QStringLiteral(" order by 6, 1");
    QString sql;
    if (f.selecao != Selecao::Codigo) {
        sql = credito + QStringLiteral(" union ") + debito + ordem;
    } else if (f.receita > 0) {
        sql = credito + QStringLiteral(" and TC.RE_REGISTRO = :CODIGO") + ordem;
        v.insert(QStringLiteral("CODIGO"), f.receita);
    } else {
        sql = debito + QStringLiteral(" and TF.DS_REGISTRO = :CODIGO") + ordem;
        v.insert(QStringLiteral("CODIGO"), f.despesa);
    }
    QSqlQuery q = consultar(sql, v);
    QList<Movimento> r;
    while (db::nextRow(q)) {
        Movimento m;
        m.registro = q.value(0).toInt();
        m.conta = q.value(1).toInt();
        m.tipo = q.value(2).toString();
        m.historico = q.value(3).toString();
        m.documento = q.value(4).toString();
        m.efetiva = q.value(5).toDate();
        m.lancamento = q.value(6).toDate();
        m.valor = decimalLido(q.value(7));
        m.efetivado = q.value(8).toString();
        m.tipoTitulo = q.value(9).toInt();
        m.origem = q.value(10).toString();
        m.chequeCancelado = q.value(11).toString();
        m.transferencia = q.value(12).toString();
        r << m;
    }
    return r;
}

QList<MovementStatement::Linha> MovementStatement::carregarMovimento(const QList<Movimento>& movimentos, Ordem ordem)
{
    QList<Linha> linhas;
    QList<bool> deTransferencia;  // per line: started by a transfer's movement
    for (const Movimento& m : movimentos) {
        const QString documento = m.documento.trimmed();
        const bool titulo = !documento.isEmpty() && m.origem == QLatin1String("B");
        if (titulo && m.transferencia.trimmed().isEmpty()) {
            // A transfer's line stays its own: no settlement joins it.
            int i = 0;
            auto it = std::find_if(linhas.begin(), linhas.end(), [&](const Linha& l) {
                return !deTransferencia.at(i++) && l.documento == documento && l.lancamento == m.lancamento &&
                       l.tipo == m.tipo && l.origem == QLatin1String("B");
            });
            if (it != linhas.end()) {
                // The sum is kept exact and formatted once, never re-read from text.
                it->valor += m.valor;
                if (m.tipo == QLatin1String("D"))
                    it->credito = coluna(it->valor);
                else
                    it->debito = coluna(it->valor);
                it->registros += QLatin1Char(',') + QString::number(m.registro);
                continue;
            }
        }
        Linha l;
        l.documento = documento;
        l.lancamento = m.lancamento;
        l.efetiva = m.efetiva;
        l.historico = m.historico.trimmed();
        l.registro = m.registro;
        l.conta = m.conta;
        l.valor = m.valor;
        l.tipo = m.tipo;
        l.efetivado = m.efetivado;
        l.origem = m.origem;
        l.tipoTitulo = m.tipoTitulo;
        if (m.tipo == QLatin1String("C"))
            l.debito = coluna(m.valor);
        else
            l.credito = coluna(m.valor);
        l.registros = QString::number(m.registro);
        linhas << l;
        deTransferencia << (titulo && !m.transferencia.trimmed().isEmpty());
    }
    std::stable_sort(linhas.begin(), linhas.end(), [ordem](const Linha& a, const Linha& b) {
        return ordem == Ordem::Pagamento ? a.lancamento < b.lancamento : a.efetiva < b.efetiva;
    });
    return linhas;
}

MovementStatement::SaldosCompensados MovementStatement::saldosCompensados(int conta, const QDate& inicio,
                                                                          const QDate& fim, const QDate& hoje)
{
    const QString p = QStringLiteral("SP_SALDOCOMPENSADO");
    return {saldo(p, conta, inicio), saldo(p, conta, fim.addDays(1)), saldo(p, conta, hoje.addDays(1))};
}

MovementStatement::SaldosPagamento MovementStatement::saldosPagamento(int conta, const QDate& inicio,
                                                                      const QDate& fim, const QDate& hoje)
{
    SaldosPagamento s;
    const QString p = QStringLiteral("SP_SALDOPAGAMENTO");
    s.anterior = saldo(p, conta, inicio);
    s.atual = saldo(p, conta, hoje.addDays(1));
    QSqlQuery q = consultarSegunda(
        QStringLiteral("select TOTALCREDITO, TOTALDEBITO from SP_TOTALDEBCRED_PAGTO(:INICIO, :CONTA, :FIM)"),
        {{QStringLiteral("INICIO"), timestamp(inicio)},
         {QStringLiteral("CONTA"), conta},
         {QStringLiteral("FIM"), timestamp(fim)}});
    if (db::nextRow(q)) {
        s.creditos = decimalLido(q.value(0));
        s.debitos = decimalLido(q.value(1));
    }
    return s;
}

int MovementStatement::codigoSelecao(const QString& digitado, bool creditos, int conta)
{
    QSqlQuery q = consultar(QStringLiteral("select CECODEMP from CONTAS where CT_REGISTRO = :CONTA"),
                            {{QStringLiteral("CONTA"), conta}});
    const QString empresa = db::nextRow(q) ? q.value(0).toString() : QString();
    const auto c = BankMovementEntry::codigo(digitado, creditos, empresa);
    return c ? c->registro : 0;
}

QList<MovementStatement::Titulo> MovementStatement::titulos(const Linha& l)
{
    QList<Titulo> r;
    if (l.origem != QLatin1String("B"))
        return r;
    const bool receber = l.tipo != QLatin1String("C");
    const QString vista = receber ? QStringLiteral("VW_TITULOSCLIENTES") : QStringLiteral("VW_TITULOSFORNECEDORES");
    const QString tabela = receber ? QStringLiteral("CLITITULOS") : QStringLiteral("FORTITULOS");
    const QString numero = receber ? QStringLiteral("TI_AVISO") : QStringLiteral("TI_CHEQUE");
    const QString fantasia = receber ? QStringLiteral("CL_FANTASIA") : QStringLiteral("FO_FANTASIA");
    QVariantMap v;
    QString condicao;
    if (!l.documento.isEmpty()) {
        condicao = QStringLiteral("V.MB_REGISTRO in (select T.MB_REGISTRO from %1 T where T.%2 = :DOCUMENTO and "
                                  "T.CT_REGISTRO = :CONTA)")
                       .arg(tabela, numero);
        v.insert(QStringLiteral("DOCUMENTO"), l.documento);
        v.insert(QStringLiteral("CONTA"), l.conta);
        if (l.lancamento.isValid()) {
            condicao += QStringLiteral(" and V.TI_DTABAIXA = :PAGAMENTO");
            v.insert(QStringLiteral("PAGAMENTO"), l.lancamento);
        }
    } else {
        condicao = QStringLiteral("V.MB_REGISTRO = :REGISTRO");
        v.insert(QStringLiteral("REGISTRO"), l.registro);
    }
    QSqlQuery q = consultar(QStringLiteral("select V.TI_REGISTRO, V.TI_DUPLICATA, V.TI_DTAEMISSAO, "
                                           "V.TI_DTAVENCIMENTO, V.TI_DTABAIXA, V.TP_CODIGO, V.TI_VLRTITULO, "
                                           "V.CECODEMP, V.%2 from %1 V where %3 and V.TI_BAIXADO = 'S' "
                                           "order by V.TI_REGISTRO")
                                .arg(vista, fantasia, condicao),
                            v);
    while (db::nextRow(q)) {
        Titulo t;
        t.registro = q.value(0).toInt();
        t.duplicata = q.value(1).toString();
        t.emissao = q.value(2).toDate();
        t.vencimento = q.value(3).toDate();
        t.pagamento = q.value(4).toDate();
        t.tipo = q.value(5).toString();
        t.valor = decimalLido(q.value(6));
        t.empresa = q.value(7).toString();
        t.fantasia = q.value(8).toString();
        r << t;
    }
    return r;
}

QList<MovementStatement::Item> MovementStatement::itens(int titulo, bool receber)
{
    QList<Item> r;
    QSqlQuery q = consultar(QStringLiteral("select IT_RECEITA, IT_DESCRICAO, IT_VLRTOTAL from %1 where "
                                           "TI_REGISTRO = :TITULO order by IT_REGISTRO")
                                .arg(receber ? QStringLiteral("CLITITITENS") : QStringLiteral("FORTITITENS")),
                            {{QStringLiteral("TITULO"), titulo}});
    while (db::nextRow(q))
        r << Item{q.value(0).toString(), q.value(1).toString(),
                  q.value(2).isNull() ? Decimal() : Decimal::fromDouble(q.value(2).toDouble())};
    return r;
}

}  // namespace kv::finance::bank
